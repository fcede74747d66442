#include "HostFixture.h"

#include <QDialog>

#include "platform/ui/Language.h"
#include "src/host/U_Erro.h"
#include "src/lookup/C_PesquisaGlobal.h"
#include "src/lookup/C_PesquisaGlobal2.h"
#include "src/lookup/C_PesquisaGlobal5.h"
#include "src/lookup/C_PesquisaGlobal5Report.h"
#include "suite/Suite.h"

namespace {

struct HandOffRow {
    const char* name;
    const char* value;
    int order;
};

struct HandOffCase {
    const char* label;
    std::vector<HandOffRow> rows;
    std::vector<std::string> params;
    ui::Language language;
};

class HandOffTest : public LibraryTest, public testing::WithParamInterface<HandOffCase> {
protected:
    void writeRow(const HandOffRow& row)
    {
        sql::Statement insert =
            session->prepare("INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES (:N, :C, :O)");
        insert.bind("N", std::string(row.name));
        insert.bind("C", std::string(row.value));
        insert.bind("O", std::int64_t{row.order});
        insert.step();
    }
};

TEST_P(HandOffTest, DBSyncTakesTheHostParametersAndConsumesTheRows)
{
    for (const HandOffRow& row : GetParam().rows)
        writeRow(row);
    writeRow({"OUTRA_BIBLIOTECA", "fica", 9}); // without the marker: not ours

    Biblioteca::DBSync(session);

    EXPECT_EQ(DataModule_Library->Database1.params(), GetParam().params);
    EXPECT_EQ(ui::LanguageDispatcher::instance().activeLanguage(), GetParam().language);
    const char* const march[] = {"Março", "Marzo", "March"}; // the session's month names follow its language
    EXPECT_EQ(scalar("select to_char(to_date('2024-03-05', 'YYYY-MM-DD'), 'FMMonth') from dual"),
              sql::Value{std::string(march[static_cast<int>(GetParam().language) - 1])});
    EXPECT_EQ(std::get<std::int64_t>(scalar("select count(*) from zelta.zelta_session where name like '*BDE*%'")), 0);
    EXPECT_EQ(std::get<std::int64_t>(scalar("select count(*) from zelta.zelta_session")), 1);
    // Data_Base now works inside the host's session.
    execute("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(7); END;");
    data::Query query("Data_Base");
    query.setSqlText("select ZELTA.PKG_ZELTA.GET_EMPRESA E from dual");
    query.open();
    EXPECT_EQ(query.fieldByName("E").asInteger(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOffTest,
    testing::Values(
        // Written out of order: N_VALUE decides.
        HandOffCase{"SpanishAndCompany",
                    {{"*BDE*DEFAULT COMPANY", "5", 2}, {"*BDE*LANGUAGE", "2", 1}},
                    {"LANGUAGE=2", "DEFAULT COMPANY=5"},
                    ui::Language::Spanish},
        HandOffCase{"MarkerTwice", {{"*BDE*SERVER*BDE* NAME", "zelta", 1}}, {"SERVER NAME=zelta"}, ui::Language::Portuguese},
        HandOffCase{"NoRows", {}, {}, ui::Language::Portuguese},
        HandOffCase{"LanguageNotANumber", {{"*BDE*LANGUAGE", "dois", 1}}, {"LANGUAGE=dois"}, ui::Language::Portuguese},
        HandOffCase{"LanguageOutOfRange", {{"*BDE*LANGUAGE", "7", 1}}, {"LANGUAGE=7"}, ui::Language::Portuguese},
        HandOffCase{"English", {{"*BDE*LANGUAGE", "3", 1}}, {"LANGUAGE=3"}, ui::Language::English}),
    [](const testing::TestParamInfo<HandOffCase>& info) { return info.param.label; });

TEST_F(LibraryTest, SecondDBSyncFindsNoRowsAndFallsBackToPortuguese)
{
    execute("INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '3', 1)");
    Biblioteca::DBSync(session);
    Biblioteca::DBSync(session);
    EXPECT_TRUE(DataModule_Library->Database1.params().empty());
    EXPECT_EQ(ui::LanguageDispatcher::instance().activeLanguage(), ui::Language::Portuguese);
}

struct ClockCase {
    const char* label;
    long long serverAheadMinutes;
    bool opens;
};

class ModalOpenTest : public LibraryTest, public testing::WithParamInterface<ClockCase> {
protected:
    void TearDown() override
    {
        suite::setClockOffsetMinutes(demoDatabase(), 0);
        LibraryTest::TearDown();
    }
};

TEST_P(ModalOpenTest, ChecksTheServerClockFirst)
{
    suite::setClockOffsetMinutes(demoDatabase(), GetParam().serverAheadMinutes);
    openNewSession();
    bool shown = false;
    dialogs->operate([&](QDialog& form) {
        shown = true;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Parâmetros do Módulo Suprimentos"));
        EXPECT_EQ(F_Parametros_Materiais, &form);
    });

    Biblioteca::ex_F_Parametros_Materiais(true);

    EXPECT_EQ(shown, GetParam().opens);
    if (!GetParam().opens) {
        ASSERT_EQ(dialogs->calls().size(), 1u);
        EXPECT_EQ(dialogs->calls()[0].kind, ui::TestDialogs::Kind::Warning);
        EXPECT_EQ(dialogs->calls()[0].text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    }
    EXPECT_EQ(F_Parametros_Materiais, nullptr); // freed either way
}

INSTANTIATE_TEST_SUITE_P(Cases, ModalOpenTest,
                         testing::Values(ClockCase{"Same", 0, true}, ClockCase{"Ahead2h59", 179, true},
                                         ClockCase{"Behind2h59", -179, true}, ClockCase{"Ahead3h01", 181, false},
                                         ClockCase{"Behind3h01", -181, false}),
                         [](const testing::TestParamInfo<ClockCase>& info) { return info.param.label; });

TEST_F(LibraryTest, NonModalOpenShowsTheFormWhateverTheClocksSay)
{
    suite::setClockOffsetMinutes(demoDatabase(), 600);
    openNewSession();
    Biblioteca::ex_F_Parametros_Materiais(false);
    suite::setClockOffsetMinutes(demoDatabase(), 0);

    ASSERT_NE(F_Parametros_Materiais, nullptr);
    EXPECT_TRUE(F_Parametros_Materiais->isVisible());
    EXPECT_TRUE(dialogs->calls().empty());

    // A second open makes a new form; the first stays until the library unloads.
    QDialog* first = F_Parametros_Materiais;
    Biblioteca::ex_F_Parametros_Materiais(false);
    EXPECT_NE(F_Parametros_Materiais, first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(LibraryTest, LibExitClearsEverySingleton)
{
    for (const void* singleton : std::initializer_list<const void*>{
             F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report, F_Erro, DataModule_Library})
        EXPECT_NE(singleton, nullptr);
    Biblioteca::DBSync(session);
    Biblioteca::LibExit();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(data::Database::find("Data_Base"), nullptr);
}

} // namespace
