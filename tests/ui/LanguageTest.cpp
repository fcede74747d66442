/*
 * Checks two separate sources of translated text: the LanguageDispatcher, which retranslates open
 * forms when the active language changes, and the GridLocalizer, which reads grid texts from
 * sections of an ini file. The dispatcher is one shared instance, so its fixture puts the language
 * back after each test. The localizer tests use local objects and need no such care.
 */
#include "TestForm.h"

#include "platform/ui/GridLocalizer.h"
#include "platform/ui/Language.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

class LanguageTest : public ::testing::Test {
protected:
    LanguageTest() { dispatcher.addCatalogue(":/i18n/ui_tests"); }
    // Without this, a test that ends in another language, or fails halfway, would pass that
    // language on to the tests after it.
    ~LanguageTest() override { dispatcher.setActiveLanguage(ui::Language::Portuguese); }

    ui::LanguageDispatcher& dispatcher = ui::LanguageDispatcher::instance();
};

TEST_F(LanguageTest, SwitchingRetranslatesAnOpenFormAndBack)
{
    TestForm form;
    form.show();

    dispatcher.setActiveLanguage(2);
    EXPECT_EQ(form.windowTitle(), "Formulario de prueba");
    EXPECT_EQ(form.ui.B_Novo->text(), "&Nuevo");
    EXPECT_EQ(form.ui.B_Novo->toolTip(), "Crea un nuevo registro");
    EXPECT_EQ(form.ui.B_Sair->text(), "&Sair") << "a text without translation keeps its source";

    dispatcher.setActiveLanguage(1);
    EXPECT_EQ(form.windowTitle(), "Formulário de teste");
    EXPECT_EQ(form.ui.B_Novo->text(), "&Novo");
}

TEST_F(LanguageTest, LanguageNumbersOutsideOneToThreeAreRefused)
{
    EXPECT_THROW(dispatcher.setActiveLanguage(0), std::invalid_argument);
    EXPECT_THROW(dispatcher.setActiveLanguage(4), std::invalid_argument);
    // A refused number must leave the active language as it was.
    EXPECT_EQ(dispatcher.activeLanguage(), ui::Language::Portuguese);
}

struct LocalizerCase {
    const char* contents;
    const char* expectedLanguage;
    const char* expectedText;
};

TEST(GridLocalizerTest, SelectsTheSecondLanguageOrTheLastOneTheFileHas)
{
    // The index 1 asks for the second section. With a single section the last one, English, is
    // used instead; in the third case Spanish is chosen but lacks the key, so the caller's own
    // text comes back.
    const LocalizerCase cases[] = {
        {"[Portuguese]\nGroupByBox=Agrupe aqui\n[Spanish]\nGroupByBox=Agrupe aquí\n[English]\nGroupByBox=Group here\n",
         "Spanish", "Agrupe aquí"},
        {"; only one\n[English]\nGroupByBox = Group here\n", "English", "Group here"},
        {"[Portuguese]\n[Spanish]\nOther=x\n", "Spanish", "built-in"},
    };
    QTemporaryDir folder;
    for (const LocalizerCase& c : cases) {
        SCOPED_TRACE(c.expectedLanguage);
        const QString path = folder.filePath("traducaodevexpress.ini");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // load() reads it. Opening also truncates what the previous case wrote.
        std::ofstream(path.toStdString()) << c.contents;
        ui::GridLocalizer localizer;

        ASSERT_TRUE(localizer.load(path, 1));
        EXPECT_EQ(localizer.languageName(), c.expectedLanguage);
        EXPECT_EQ(localizer.text("GroupByBox", "built-in"), c.expectedText);
    }
}

TEST(GridLocalizerTest, MissingFileLeavesTheBuiltInTexts)
{
    ui::GridLocalizer localizer;
    EXPECT_FALSE(localizer.load("/nonexistent/traducaodevexpress.ini", 1));
    EXPECT_FALSE(localizer.isActive());
    EXPECT_EQ(localizer.text("GroupByBox", "built-in"), "built-in");
}

} // namespace
