#include "SaveFixture.h"

#include <QTabWidget>

#include <chrono>
#include <future>
#include <optional>

namespace {

// Adds nothing to the fixture; it gives the tests their suite name.
class Validacao : public SaveFixture {};

TEST_F(Validacao, NewRecordWithOnlyTheRequiredFieldsStopsAtTheFinancialReturnKind)
{
    const Attempt attempt = saveNew([](data::Query& record) {
        set(record, "CODIGO_EMPRESA", n(4));
        set(record, "PORTA_IMPRESSAO_ETIQUETAS", s("LPT1"));
        set(record, "DIAS_FUTUROS_ESTOQUE", n(30));
        set(record, "TIPO_MOV_DEVOLUCAO_ENTRADA", n(21));
        set(record, "TIPO_MOV_CANCEL_DEVOL_ENTRADA", n(17));
        set(record, "TIPO_MOV_CANCEL_DEVOL_SAIDA", n(22));
    });
    // The refusal must leave the new record pending: the editor stays open and the query stays in
    // Insert, so nothing typed is lost.
    EXPECT_FALSE(attempt.saved);
    EXPECT_EQ(attempt.state, data::DataSetState::Insert);
    // ASSERT rather than EXPECT, because the next line indexes the first message and would read
    // past an empty vector.
    ASSERT_EQ(messages().size(), 1u);
    const auto refusal = messages()[0];
    EXPECT_EQ(refusal.kind, Kind::Error);
    EXPECT_EQ(refusal.text, QStringLiteral("Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. "
                                           "Por favor verifique."));
    // Company 4 must have no stored id, so the refused insert left nothing behind.
    EXPECT_TRUE(sql::isNull(stored(4, "ID_PARAMETRO_MATERIAIS")));
}

TEST_F(Validacao, WithoutThePermissionTheFirstOptionOnGivesBothDefaultKinds)
{
    // Optional, so that a save that unexpectedly goes through leaves both empty and fails the
    // comparisons below.
    std::optional<std::string> suprimentos, materiaPrima;
    // The two kinds go in as "AB" and are read back as "TR" from the open editor. The cleared
    // currency index makes the save fail after they were replaced; without a refusal the callback
    // would not run.
    save(2, [&](data::Query& record) {
        set(record, "DEVOLUCAO_FINANCEIRA_DEFAULT", s("AB"));
        set(record, "DEVOLUCAO_MT_PRIMA_DEFAULT", s("AB"));
        set(record, "CODIGO_INDICE_TIT", {}); // refused later: no currency given
    }, [&](QDialog&) {
        suprimentos = Q().fieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").asString();
        materiaPrima = Q().fieldByName("DEVOLUCAO_MT_PRIMA_DEFAULT").asString();
    });
    EXPECT_EQ(suprimentos, "TR");
    EXPECT_EQ(materiaPrima, "TR");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text,
              QStringLiteral("Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Moeda. Verifique!"));
}

// Filled by position in the table below, so the field order matters: a case that names a page must
// also spell out the kind and the confirmation flag.
struct Case {
    const char* name;
    SaveFixture::Change change;
    // Empty: the save goes through.
    QString message;
    SaveFixture::Kind kind = SaveFixture::Kind::Warning;
    // Checking automatic cancellation asks first; the user says Yes.
    bool confirmsCancellation = false;
    // Where the refusal leaves the user: the page shown and the control with the cursor.
    const char* page = nullptr;
    const char* focus = nullptr;
};

TEST_F(Validacao, RulesRefuseOrPassSingleValues)
{
    const QString tooBig = QStringLiteral("Tamanho do anexo não pode ser maior que 100 Mb!");
    const QString notPositive = QStringLiteral("Tamanho do anexo não pode ser menor ou igual a 0 Mb!");
    const QString days = QStringLiteral("Ao marcar a opção \"Gerar Reserva Materiais para Execução Preventivas\", o "
                                        "campo de Dias para Reservas torna-se obrigatório!");
    // Returns the change itself, holding the number by value because it runs long after this call
    // has ended. The parameter hides the message of the same name, so in "reservation(-1), days"
    // the second item is the expected text.
    const auto reservation = [](double days) {
        return [days](data::Query& record) {
            set(record, "GERA_RESERVA_PREVENTIVA", n(1));
            set(record, "ALMOXARIFADO_RESERVA", n(32));
            set(record, "HR_EXECUCAO_RESERVA", n(0.25)); // the hour company 3 already uses
            set(record, "DIAS_EXECUCAO_RESERVA", n(days));
        };
    };
    // Only the pointer is captured, so pass a string literal or other text that outlives the
    // table.
    const auto monitoring = [](const char* email) {
        return [email](data::Query& record) {
            set(record, "MONITORAR_PROCESSA_COMPRA", n(1));
            set(record, "ID_AUTO_TEXTO_MONITORAR", n(5));
            for (const char* hours : {"QTD_HORAS_SOLICITACAO_URGENTE", "QTD_HORAS_SOLICITACAO_NORMAL",
                                      "QTD_HORAS_PROCESSO_COMPRA", "QTD_HORAS_REQUISICAO_MATERIAL"})
                set(record, hours, n(2));
            set(record, "EMAIL_DESTINATARIO", s(email));
        };
    };
    // Neighbouring cases pin the limits: an attachment of 100 is saved, 100.5 is too big and 0
    // gets the other message; 0 reservation days pass and -1 is refused. An empty message means
    // the save must succeed.
    const Case cases[] = {
        {"attachment 100", [](data::Query& r) { set(r, "TAMANHO_MAXIMO_ANEXO", n(100)); }, {}},
        {"attachment 100.5", [](data::Query& r) { set(r, "TAMANHO_MAXIMO_ANEXO", n(100.5)); }, tooBig},
        {"attachment 0", [](data::Query& r) { set(r, "TAMANHO_MAXIMO_ANEXO", n(0)); }, notPositive},
        {"reservation 0 days", reservation(0), {}},
        {"reservation -1 days", reservation(-1), days},
        {"unknown referenced-invoice movement",
         [](data::Query& r) { set(r, "TIPO_MOV_NOTA_REFERENCIADA", n(99999)); }, {}},
        {"unknown label layout", [](data::Query& r) { set(r, "ID_LAYOUT_ETQ_MATERIAL", n(999)); },
         QStringLiteral("O Layout (999) encontra-se inativo! Por favor, verifique! "), SaveFixture::Kind::Error},
        {"monitoring with an e-mail", monitoring("compras@zelta.com.br"), {}},
        {"monitoring with an empty e-mail", monitoring(""),
         QStringLiteral("O campo e-mail Destinatário deve estar preenchido. Por favor, verifique.")},
        {"unknown agent of returns", [](data::Query& r) { set(r, "CODIGO_REPRESENTANTE_DEV", n(999)); },
         QStringLiteral("ATENÇÃO! Agente não encontrado. Por favor verifique.")},
        {"inactive employee for automatic requests",
         [](data::Query& r) { set(r, "USUARIO_SOLICITACAO_AUTOMATICA", n(3)); },
         QStringLiteral("Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
         SaveFixture::Kind::Error},
        {"unknown employee for automatic requests: no entity to test",
         [](data::Query& r) { set(r, "USUARIO_SOLICITACAO_AUTOMATICA", n(999)); },
         QStringLiteral("'' não é um valor de ponto flutuante válido"), SaveFixture::Kind::Error},
        {"cancellation without days",
         [](data::Query& r) {
             set(r, "CANCELAR_REQUISICAO_AUTOMATIC", n(1));
             set(r, "HR_EXECUCAO_CANCELAMENTO_REQ", n(0.5));
             set(r, "DESC_HR_EXECUCAO_CANCELA_REQ", s("12:00"));
         },
         QStringLiteral("Informe os dados corretamente ! Informe o campo \"Dias\" maior que zero \"0\" !"),
         SaveFixture::Kind::Information, true},
        {"delivery notices switched on with the hour cleared",
         [](data::Query& r) {
             set(r, "ENVIA_NOTIF_PRAZO_ENTREGA", n(1));
             set(r, "ID_AUTO_TEXTO_PRAZO_ENTREGA", n(6));
             r.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").clear();
         },
         QStringLiteral("não é uma hora válida!"), SaveFixture::Kind::Message},
        {"payable DIFAL title without a supplier",
         [](data::Query& r) {
             set(r, "GERAR_TITULO_PAGAR_DIFAL", n(1));
             r.fieldByName("CODIGO_FORNECEDOR_DIFAL").clear();
         },
         QStringLiteral("Atenção! Ao marcar a opção \"Gerar Titulo a Pagar para o Diferencial de Alíquota\", o "
                        "Fornecedor torna-se obrigatório!"),
         SaveFixture::Kind::Warning, false, "TbS_DIFAL", "Edt_CodigoFornecedorDifal"},
        {"workflow with an unknown inclusion reason",
         [](data::Query& r) {
             set(r, "UTILIZA_WORKFLOW_PRODUTOS", n(1));
             set(r, "ID_MOTIVO_INATIVAR_INCLUSAO", n(999));
         },
         QStringLiteral("Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for this test, so each case first undoes the
        // previous one. A second SetUp without it would overwrite the saved dialogs with test
        // ones, and the originals could not be put back. The last case is cleaned up by the
        // framework's own TearDown.
        TearDown();
        SetUp();
        // Taken after SetUp, so it describes the same fresh database that the refused save is
        // compared with.
        const std::string before = snapshot();
        // Has to follow SetUp, which installs a new dialogs object; an answer given earlier would
        // go to the discarded one.
        if (c.confirmsCancellation)
            dialogs().answer(ui::Answer::Yes);
        std::string page, focus;
        const Attempt attempt = save(2, c.change, [&](QDialog& editor) {
            page = editor.findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName().toStdString();
            // Asks the editor for its own focus widget, which Qt keeps even when the window is not
            // the active one. It may be null, and the name then stays empty.
            if (QWidget* focused = editor.focusWidget())
                focus = focused->objectName().toStdString();
        });
        EXPECT_EQ(attempt.saved, c.message.isEmpty());
        // Questions are left out, so the cancellation case still counts a single message although
        // the user was asked first.
        const auto shown = refusals();
        if (c.message.isEmpty()) {
            // An accepted save may not show anything but questions; the text of an unexpected
            // message goes into the failure report.
            for (const auto& call : shown)
                ADD_FAILURE() << call.text.toStdString();
            continue;
        }
        // A wrong count ends the whole test, including the cases still to come, since the checks
        // below index the first entry.
        ASSERT_EQ(shown.size(), 1u) << shownTexts();
        EXPECT_EQ(shown[0].kind, c.kind);
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(attempt.state, data::DataSetState::Edit);
        // Covers the parameter table and the scheduled jobs, so a refusal that had already touched
        // a job would show up here.
        EXPECT_EQ(snapshot(), before);
        // The null check is needed because comparing a std::string with a null pointer is
        // undefined.
        if (c.page)
            EXPECT_EQ(page, c.page);
        if (c.focus)
            EXPECT_EQ(focus, c.focus);
    }
}

TEST_F(Validacao, SavedRecordKeepsTheDerivedToleranceAndTheCompanyName)
{
    ASSERT_TRUE(save(2, [](data::Query& record) {
        set(record, "TIPO_TOLERANCIA_PRAZO_PAGTO", s("D"));
        set(record, "DIAS_TOLERANCIA_PRAZO_PAGTO", n(15));
        set(record, "PERC_TOLERANCIA_PRAZO_PAGTO", n(2.5));
    }).saved);
    // With type "D" the 15 days are stored as the tolerance, not the 2.5 percent. A null or text
    // value would come back from number as -1 and fail too.
    EXPECT_EQ(number(stored(2, "VALOR_TOLERANCIA_PRAZO_PAGTO")), 15);
    EXPECT_EQ(std::get<std::string>(scalar("SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2")),
              Q().fieldByName("RAZAO_SOCIAL").asString());
}

// Two users saving one record: the second is refused, writes nothing and keeps
// their values in the open editor, instead of overwriting the first's changes.
TEST_F(Validacao, ASaveIsRefusedWhenAnotherUserSavedTheRecordSinceItWasOpened)
{
    const std::string others = "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET DIAS_EXECUCAO_RESERVA = 9"
                               " WHERE CODIGO_EMPRESA = 2";
    const sql::Value tolerance = stored(2, "VALOR_TOLERANCIA_PRAZO_PAGTO");
    const Attempt attempt = save(2, [&](data::Query& record) {
        set(record, "TIPO_TOLERANCIA_PRAZO_PAGTO", s("D"));
        set(record, "DIAS_TOLERANCIA_PRAZO_PAGTO", n(15));
        session->execute(others);
    }, [&](QDialog&) {
        EXPECT_EQ(Q().fieldByName("TIPO_TOLERANCIA_PRAZO_PAGTO").asString(), "D") << "the user's values stay";
    });
    EXPECT_FALSE(attempt.saved);
    EXPECT_EQ(attempt.state, data::DataSetState::Edit);
    ASSERT_EQ(refusals().size(), 1u) << shownTexts();
    EXPECT_EQ(refusals()[0].kind, Kind::Error);
    EXPECT_TRUE(refusals()[0].text.contains(QStringLiteral("O registro foi alterado ou excluído por outro usuário")))
        << shownTexts();
    EXPECT_EQ(number(stored(2, "DIAS_EXECUCAO_RESERVA")), 9) << "the first user's save stays";
    EXPECT_EQ(stored(2, "VALOR_TOLERANCIA_PRAZO_PAGTO"), tolerance) << "nothing of the refused save is written";
}

// A stored NULL in a column the record reads through NVL is shown as its default; saving
// is no other user's change: it goes through and stores the default.
TEST_F(Validacao, AStoredNullInADefaultedColumnSavesAndStoresTheDefault)
{
    const struct {
        const char* column;
        std::string stored; // as text
    } defaulted[] = {
        {"FORMATO_CONDICAO_PAGAMENTO", "0"},     {"MARCAR_AUTO_NOTA_ENTRADA_DIFAL", "0"},
        {"GERAR_TITULO_PAGAR_DIFAL", "0"},       {"BUSCA_TIPO_IMPOSTO_DIFAL", "N"},
        {"PREFIXO_DOCUMENTO_DIFAL", "DIFAL NF:"}, {"DIA_VENCIMENTO_DIFAL", "10"},
        {"FATO_GERADOR_VENCIMENTO_DIFAL", "C"},  {"VENCIMENTO_PROXIMO_MES_DIFAL", "1"},
        {"ANTECIPA_VENCIMENTO_DIFAL", "0"},      {"CODIGO_BARRAS_SAIDA_MATERIAL", "0"},
        {"BLOQUEAR_REQUISI_ERRO_LEITURA", "0"},
    };
    const auto asText = [](const sql::Value& value) -> std::string {
        if (const auto* text = std::get_if<std::string>(&value))
            return *text;
        return sql::isNull(value) ? "NULL" : QString::number(number(value)).toStdString();
    };
    for (const auto& column : defaulted) {
        SCOPED_TRACE(column.column);
        session->execute(std::string("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET ") + column.column +
                         " = NULL WHERE CODIGO_EMPRESA = 2");
        Q().close();
        Q().open();
        const Attempt attempt = save(2, [](data::Query& record) { set(record, "COMPLEMENTO_TITULO", s("NVL")); });
        EXPECT_TRUE(attempt.saved) << shownTexts();
        EXPECT_EQ(asText(stored(2, column.column)), column.stored);
    }
}

// A save that moves the common reservation hour writes it into the other reserving
// companies' rows; the list reads those rows again, so saving one of them next from the
// same list is no conflict with another user.
TEST_F(Validacao, TheOtherCompaniesRowsASaveWroteAreReadBackIntoTheList)
{
    const double seven = 7.0 / 24;
    dialogs().answer(ui::Answer::Yes); // move the others' hour
    ASSERT_TRUE(save(2, [&](data::Query& record) {
        set(record, "GERA_RESERVA_PREVENTIVA", n(1));
        set(record, "ALMOXARIFADO_RESERVA", n(21));
        set(record, "DIAS_EXECUCAO_RESERVA", n(7));
        set(record, "HR_EXECUCAO_RESERVA", n(seven));
    }).saved) << shownTexts();
    ASSERT_NEAR(number(stored(3, "HR_EXECUCAO_RESERVA")), seven, 1e-9);

    const Attempt next = save(3, [](data::Query& record) { set(record, "COMPLEMENTO_TITULO", s("depois")); });
    EXPECT_TRUE(next.saved) << shownTexts();
    EXPECT_EQ(std::get<std::string>(stored(3, "COMPLEMENTO_TITULO")), "depois");
    EXPECT_NEAR(number(stored(3, "HR_EXECUCAO_RESERVA")), seven, 1e-9);
}

// A user who reads a box: while it is open another user saves another company's record.
class ReadingDialogs : public ui::TestDialogs {
public:
    std::function<void()> whileOpen;

    void warning(const QString& text) override
    {
        whileOpen();
        TestDialogs::warning(text);
    }
    bool confirmation(const QString& text) override
    {
        whileOpen();
        return TestDialogs::confirmation(text);
    }
};

// Nothing waits on a person inside a transaction: while one user reads a refusal or the
// reservation question, another user's save of another company goes through at once.
TEST_F(Validacao, NoSaveWaitsOnABoxAnotherUserHasOpen)
{
    auto* reading = new ReadingDialogs;
    auto fixtures = ui::installDialogs(std::unique_ptr<ui::Dialogs>(reading));
    int saved = 0;
    reading->whileOpen = [&] {
        auto other = std::async(std::launch::async, [&] {
            session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET COMPLEMENTO_TITULO = 'outro " +
                             std::to_string(++saved) + "' WHERE CODIGO_EMPRESA = 1");
        });
        // Were the box shown inside the save's transaction, the other save would wait for it.
        if (other.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
            ADD_FAILURE() << "the other save waits while the box is open";
            if (Data_Base.inTransaction())
                Data_Base.rollback(); // lets it go, so the test ends
        }
        other.get();
    };
    const Attempt refused = save(2, [](data::Query& record) { set(record, "TAMANHO_MAXIMO_ANEXO", n(0)); });
    EXPECT_FALSE(refused.saved);
    reading->answer(ui::Answer::No);
    const Attempt declined = save(2, [](data::Query& record) {
        set(record, "GERA_RESERVA_PREVENTIVA", n(1));
        set(record, "ALMOXARIFADO_RESERVA", n(21));
        set(record, "DIAS_EXECUCAO_RESERVA", n(7));
        set(record, "HR_EXECUCAO_RESERVA", n(7.0 / 24));
    });
    EXPECT_FALSE(declined.saved);
    EXPECT_EQ(saved, 2);
    EXPECT_EQ(std::get<std::string>(stored(1, "COMPLEMENTO_TITULO")), "outro 2");
    ui::installDialogs(std::move(fixtures));
}

// The reservation question is asked on what was read, before the write transaction. When
// another user moves the common hour while the question is open, the save asks again
// about the hour that now stands before it writes.
TEST_F(Validacao, AQuestionOverTakenByAnotherUsersSaveIsAskedAgain)
{
    auto* reading = new ReadingDialogs;
    auto fixtures = ui::installDialogs(std::unique_ptr<ui::Dialogs>(reading));
    int asked = 0;
    reading->whileOpen = [&] {
        if (++asked == 1)
            session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET HR_EXECUCAO_RESERVA = 0.375"
                             " WHERE CODIGO_EMPRESA = 3");
    };
    reading->answer(ui::Answer::Yes);
    reading->answer(ui::Answer::Yes);
    const double seven = 7.0 / 24;
    const Attempt attempt = save(2, [&](data::Query& record) {
        set(record, "GERA_RESERVA_PREVENTIVA", n(1));
        set(record, "ALMOXARIFADO_RESERVA", n(21));
        set(record, "DIAS_EXECUCAO_RESERVA", n(7));
        set(record, "HR_EXECUCAO_RESERVA", n(seven));
    });
    EXPECT_TRUE(attempt.saved) << shownTexts();
    std::vector<QString> questions;
    for (const auto& call : reading->calls())
        if (call.kind == Kind::Confirmation)
            questions.push_back(call.text);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("06:00"))) << questions[0].toStdString();
    EXPECT_TRUE(questions[1].contains(QStringLiteral("09:00"))) << questions[1].toStdString();
    EXPECT_NEAR(number(stored(3, "HR_EXECUCAO_RESERVA")), seven, 1e-9);
    ui::installDialogs(std::move(fixtures));
}

} // namespace

