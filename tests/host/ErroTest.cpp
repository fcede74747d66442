#include "HostFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include <stdexcept>
#include <vector>

#include "platform/data/EAbort.h"
#include "platform/sql/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Language.h"
#include "src/host/U_Erro.h"

namespace {

class ErroTest : public LibraryTest {
protected:
    void TearDown() override
    {
        RegistraListagemInconsistencias(nullptr);
        LibraryTest::TearDown();
    }

    // Shows the error the way an unhandled exception reaches it and returns the memo's text.
    QString shownText(const std::exception& error)
    {
        QString text;
        dialogs->operate([&](QDialog& form) {
            EXPECT_EQ(&form, F_Erro);
            text = ui::component<QPlainTextEdit>(form, "Memo1").toPlainText();
        });
        F_Erro->Translate(error);
        return text;
    }

    std::string readable(const std::string& technical)
    {
        sql::Statement s = session->prepare("select zelta.pkg_erro.mensagem_erro(:1) from dual");
        s.bind("1", technical);
        s.step();
        return std::get<std::string>(s.column(0));
    }

    std::int64_t inconsistencies()
    {
        return std::get<std::int64_t>(scalar("select count(*) from ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    }
};

TEST_F(ErroTest, ShowsTheReadableTextAndKeepsTheTechnicalOne)
{
    const std::string technical = "UNIQUE constraint failed: PARAMETRO_MATERIAIS.CODIGO_EMPRESA";
    const QString shown = shownText(std::runtime_error(technical));
    EXPECT_EQ(shown, QString::fromStdString(readable(technical)));
    EXPECT_NE(shown, QString::fromStdString(technical)) << "the suite gave no readable text for the test error";
    EXPECT_EQ(F_Erro->sMensagemTecnica, QString::fromStdString(technical));
}

// The server went away: the dialog does not ask it, and speaks the session's language.
TEST_F(ErroTest, TellsALostSaveAndAServerAwayInTheSessionsLanguage)
{
    const struct {
        sql::ErrorKind kind;
        ui::Language language;
        const char* shown;
    } cases[] = {
        {sql::ErrorKind::SaveNotCompleted, ui::Language::Portuguese,
         "A gravação não foi concluída: a conexão com o servidor foi perdida. Os valores continuam na tela; grave "
         "novamente."},
        {sql::ErrorKind::SaveNotCompleted, ui::Language::English,
         "The save did not complete: the connection to the server was lost. Your values are still on the screen; "
         "save again."},
        {sql::ErrorKind::ServerUnavailable, ui::Language::Spanish,
         "Sin conexión con el servidor de la base de datos. Inténtelo de nuevo en unos instantes."},
    };
    for (const auto& c : cases) {
        ui::LanguageDispatcher::instance().setActiveLanguage(c.language);
        const sql::Error error("server closed the connection unexpectedly", "UPDATE X SET Y = 1", "", c.kind);
        EXPECT_EQ(shownText(error), QString::fromUtf8(c.shown));
        EXPECT_EQ(F_Erro->sMensagemTecnica, QString::fromStdString(error.what()));
    }
    ui::LanguageDispatcher::instance().setActiveLanguage(ui::Language::Portuguese);
}

TEST_F(ErroTest, ShowsTheTechnicalTextWhenTheTranslationFails)
{
    DataModule_Library->Database1.close(); // and no parameters to connect with
    EXPECT_EQ(shownText(std::runtime_error("falha técnica")), QStringLiteral("falha técnica"));
}

TEST_F(ErroTest, EnterClosesTheDialog)
{
    int result = -1;
    dialogs->operate([&](QDialog& form) {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        result = form.isVisible() ? -1 : form.result();
    });
    F_Erro->Translate(std::runtime_error("falha"));
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST_F(ErroTest, CopiesBothMessagesForSupport)
{
    shownText(std::runtime_error("falha técnica"));
    F_Erro->Copiarinformaestcnicas1Click();
    const QString memo = ui::component<QPlainTextEdit>(*F_Erro, "Memo1").toPlainText();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "****** Mensagem Exibida ******\r\n" + memo + "\r\n\r\n****** Mensagem Técnica ******\r\nfalha técnica\r\n");
}

TEST_F(ErroTest, AccountingErrorsOpenTheListingInsteadAndClearTheInconsistencies)
{
    static std::int64_t seenByListing = -1;
    static sql::Connection* connection = nullptr;
    connection = session.get();
    RegistraListagemInconsistencias([] {
        sql::Statement count = connection->prepare("select count(*) from ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO");
        count.step();
        seenByListing = std::get<std::int64_t>(count.column(0));
    });

    F_Erro->Translate(std::runtime_error("ORA-20001: CTB_ONLINE: lançamento sem conta"));

    EXPECT_GT(seenByListing, 0);
    EXPECT_TRUE(dialogs->calls().empty());
    EXPECT_EQ(inconsistencies(), 0);
}

TEST_F(ErroTest, AFailingListingStillClearsTheInconsistencies)
{
    RegistraListagemInconsistencias([] { throw std::runtime_error("listagem falhou"); });
    EXPECT_THROW(F_Erro->Translate(std::runtime_error("CTB_ONLINE")), std::runtime_error);
    EXPECT_EQ(inconsistencies(), 0);
}

TEST_F(ErroTest, LowerCaseMarkerIsAnOrdinaryError)
{
    RegistraListagemInconsistencias([] { FAIL() << "listing opened for ctb_online"; });
    EXPECT_EQ(shownText(std::runtime_error("ctb_online")), QString::fromStdString(readable("ctb_online")));
}

TEST_F(ErroTest, AnErrorRaisedWhileTheDialogShowsIsShownAfterItAndARepeatOnlyOnce)
{
    const std::string first = "ORA-01000: primeira falha";
    const std::string second = "Não é possível executar esta operação em um conjunto de dados fechado";
    std::vector<QString> shown;
    dialogs->operate([&](QDialog&) {
        shown.push_back(F_Erro->sMensagemTecnica);
        F_Erro->Translate(std::runtime_error(second));
        F_Erro->Translate(std::runtime_error(first));
        F_Erro->Translate(std::runtime_error(second));
        EXPECT_EQ(dialogs->calls().size(), 1u) << "the dialog was opened again while it showed";
    });
    dialogs->operate([&](QDialog& form) {
        shown.push_back(F_Erro->sMensagemTecnica);
        EXPECT_EQ(ui::component<QPlainTextEdit>(form, "Memo1").toPlainText(), QString::fromStdString(readable(second)));
    });

    F_Erro->Translate(std::runtime_error(first));

    EXPECT_EQ(shown, (std::vector<QString>{QString::fromStdString(first), QString::fromStdString(second)}));
    dialogs->operate([](QDialog&) {});
    F_Erro->Translate(std::runtime_error(first));
    EXPECT_EQ(dialogs->calls().size(), 3u) << "an error shown and closed is shown again when it happens again";
}

TEST_F(ErroTest, DBSyncMakesItTheHandlerOfUnhandledExceptions)
{
    Biblioteca::DBSync(session);
    ui::Application::instance().handleException(std::make_exception_ptr(data::EAbort()));
    EXPECT_TRUE(dialogs->calls().empty());

    dialogs->operate([](QDialog&) {});
    ui::Application::instance().handleException(std::make_exception_ptr(std::runtime_error("sem tratamento")));
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(dialogs->calls()[0].text, QStringLiteral("TF_Erro"));
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("sem tratamento"));
}

} // namespace
