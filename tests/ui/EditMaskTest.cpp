/*
 * Checks how EditMask converts between the stored text and the text an editor shows, first as
 * plain string calls and then through a real QLineEdit. The mask decides whether separators are
 * part of the stored text, and a mask made of letters throws on construction.
 */
#include "platform/ui/EditMask.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {

const char* const timeMask = "!90:00;1; ";

struct MaskCase {
    const char* stored;
    const char* shown;
};

TEST(EditMaskTest, TimeMaskShowsStoredTextsAndWritesWhatIsShown)
{
    const ui::EditMask mask(timeMask);
    const MaskCase cases[] = {
        {":", "  :  "}, {"9:30", " 9:30"}, {"12:30", "12:30"}, {"1:", " 1:  "}, {"12:3", "12:3 "},
    };
    // Hours pad on the left and an unfinished minute on the right: "9:30" shows as " 9:30", "12:3"
    // as "12:3 ".
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(mask.shownText(c.stored), c.shown);
        EXPECT_EQ(mask.fieldText(c.shown), c.stored);
    }
    EXPECT_EQ(mask.shownText(""), "  :  ");
}

TEST(EditMaskTest, BlankAndPartlyTypedTimeInARealEdit)
{
    const ui::EditMask mask(timeMask);
    QLineEdit edit;
    edit.setInputMask(mask.inputMask());

    EXPECT_EQ(edit.displayText(), "  :  ");
    EXPECT_EQ(mask.fieldText(edit.displayText()), ":");

    QTest::keyClicks(&edit, "1");
    EXPECT_EQ(mask.fieldText(edit.displayText()), "1:");

    // Continues after the "1" already typed; the edit steps over the colon itself.
    QTest::keyClicks(&edit, "230");
    EXPECT_EQ(edit.displayText(), "12:30");
    EXPECT_EQ(mask.fieldText(edit.displayText()), "12:30");
}

TEST(EditMaskTest, LiteralsAreLeftOutWhenTheMaskDoesNotSaveThem)
{
    const ui::EditMask mask("00/00;0;_");
    EXPECT_EQ(mask.shownText("1205"), "12/05");
    EXPECT_EQ(mask.fieldText("12/05"), "1205");
    EXPECT_EQ(mask.fieldText("__/__"), "");
}

TEST(EditMaskTest, LetterMasksAreRefused)
{
    EXPECT_THROW(ui::EditMask(">LL;1;_"), std::invalid_argument);
}

} // namespace
