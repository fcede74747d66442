// The jobs the parameter editor's save schedules, run by the scheduler's own command
// (`zelta_suite_db jobs run`, what the server's pg_cron entry calls too), on a copy
// of the demo database: the work done, the run log and the moved dates.
#include "tests/common/EditorFixture.h"

#include "platform/ui/Commands.h"
#include "suite/Suite.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDateTime>
#include <QToolButton>

#include <cstdlib>
#include <string>

namespace {

// The list form over a copy of the demo database; each save opens the company's
// record in the real editor, works its widgets and presses its save button.
class JobRun : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        login("ZELTA"); // sees every company
        leitor = otherSession();
        form = std::make_unique<TF_Parametros_Materiais>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        leitor.reset(); // its session rows go once no cursor of ours holds the database
        EditorFixture::TearDown();
    }

    // Runs `roteiro` in the editor opened on the company's record.
    void editaEmpresa(long long empresa, const std::function<void()>& roteiro)
    {
        ASSERT_TRUE(form->Q_Parametros.locate("CODIGO_EMPRESA", {data::Variant(static_cast<std::int64_t>(empresa))}));
        bool mostrado = false;
        dialogs().operate([&](QDialog& janela) {
            mostrado = true;
            aberto_ = &janela;
            janela.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
            roteiro();
            aberto_ = nullptr;
        });
        form->findChild<QToolButton*>("B_Altera")->click();
        ASSERT_TRUE(mostrado);
    }

    template <class T>
    T& no(const char* nome) const
    {
        return ui::component<T>(*aberto_, nome);
    }
    // Types `texto` over an edit's content (a spin edit's value) and leaves it.
    template <class T>
    void digitaEm(const char* nome, const QString& texto)
    {
        auto& edit = no<T>(nome);
        mostraAbaDe(edit);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, texto);
        edit.clearFocus();
    }
    void marcaCaixa(const char* nome)
    {
        auto& caixa = no<QCheckBox>(nome);
        mostraAbaDe(caixa);
        if (!caixa.isChecked())
            caixa.click();
    }
    // The save button; the editor closes once the record is saved.
    void grava()
    {
        ui::click(no<QAbstractButton>("B_Grava"));
        EXPECT_FALSE(aberto_->isVisible()) << "the save was refused";
    }

    std::unique_ptr<TF_Parametros_Materiais> form;
    std::shared_ptr<sql::Connection> leitor;

    // Every row's columns as text, "|" between columns and "\n" after each row, as
    // another session sees them (only what was committed).
    std::string rows(const std::string& statement)
    {
        sql::Statement query = leitor->prepare(statement);
        std::string out;
        while (query.step()) {
            for (int i = 0; i < query.columnCount(); ++i)
                out += (i ? "|" : "") + text(query.column(i));
            out += "\n";
        }
        return out;
    }
    std::string value(const std::string& statement)
    {
        std::string all = rows(statement);
        return all.empty() ? "<none>" : all.substr(0, all.find('\n'));
    }
    static std::string text(const sql::Value& value)
    {
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            return std::to_string(*integer);
        if (const auto* real = std::get_if<double>(&value))
            return QString::number(*real, 'g', 15).toStdString();
        if (const auto* string = std::get_if<std::string>(&value))
            return *string;
        return "<null>";
    }

    // The suite's clock moved on by `minutes` from the machine's.
    void clockAhead(long long minutes) { suite::setClockOffsetMinutes(dir(), minutes); }
    // The suite's clock: this machine's, which the test server shares, plus the offset.
    QDateTime now() { return QDateTime::currentDateTime().addSecs(suite::clockOffsetMinutes(dir()) * 60); }
    static QDateTime when(const std::string& iso)
    {
        return QDateTime::fromString(QString::fromStdString(iso).left(19), "yyyy-MM-dd HH:mm:ss");
    }

    // What a cron line or a timer runs; the number of jobs it ran.
    std::string schedulerRun()
    {
        const std::string command = std::string(ZELTA_SUITE_DB) + " jobs run '" + dir() + "' 2>&1";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        if (!pipe)
            return {};
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        EXPECT_EQ(::pclose(pipe), 0) << output;
        return output;
    }

    std::string jobOf(int record, const char* column)
    {
        return value("SELECT " + std::string(column) + " FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE ID_PARAMETRO_MATERIAIS = "
                     + std::to_string(record));
    }
    std::string logOf(const std::string& job)
    {
        return rows("SELECT CODIGO_EMPRESA, SITUACAO, LINHAS_AFETADAS, MENSAGEM_ERRO FROM LOG_EXECUCAO_JOB WHERE JOB = " + job);
    }
    // LAST_DATE is the run's start, and NEXT_DATE the first time after now at the job's
    // time of day (`timeOfDay`) or, for an hourly job, within the coming hour.
    void expectMovedOn(const std::string& job, const char* timeOfDay, const QDateTime& after)
    {
        SCOPED_TRACE("job " + job);
        const std::string dates = value("SELECT J.LAST_DATE, J.NEXT_DATE, L.INICIO FROM DBA_JOBS J JOIN LOG_EXECUCAO_JOB L "
                                        "ON L.JOB = J.JOB WHERE J.JOB = " + job);
        const QStringList parts = QString::fromStdString(dates).split('|');
        ASSERT_EQ(parts.size(), 3) << dates;
        EXPECT_EQ(parts[0], parts[2]);
        const QDateTime next = when(parts[1].toStdString());
        EXPECT_GT(next, after);
        if (timeOfDay) {
            EXPECT_EQ(next.time().toString("HH:mm:ss"), timeOfDay);
            EXPECT_LE(next, after.addDays(1));
        } else {
            EXPECT_LE(next, after.addSecs(3600 + 60)); // the run takes moments after `after`
        }
    }
private:
    QDialog* aberto_ = nullptr;
};

// Delivery notices and the cancellation for company 1, the reservation and the
// monitoring shared by company 3, each saved in the editor; two days later the
// scheduler runs each of them once, however long ago it was due.
TEST_F(JobRun, EachKindOfJobSavedInTheEditorRunsOnceWhenDue)
{
    asOwner("DELETE FROM DBA_JOBS WHERE JOB = 200000"); // company 3's save creates it again
    editaEmpresa(1, [&] {
        digitaEm<ui::DataEdit>("edtHoraPrazo", "1430");
        dialogs().answer(ui::Answer::Yes);
        marcaCaixa("DBCheckBox10");
        digitaEm<QAbstractSpinBox>("DBEdit20", "5");
        digitaEm<ui::DataEdit>("edtHoraExecCancelaRequisicoes", "1500");
        grava();
    });
    editaEmpresa(3, [&] {
        digitaEm<ui::DataEdit>("edtHoraExecucaoJobReserva", "0700");
        grava();
    });
    ASSERT_FALSE(chamadas().empty());
    EXPECT_EQ(chamadas().back().text, "Serviço de monitoramento CRIADO com sucesso! (Job 200000)");
    form.reset(); // the user leaves the screen: the embedded files' other writers go on
    const std::string delivery = jobOf(1, "NUMERO_JOB_PRAZO_ENTREGA");
    const std::string cancellation = jobOf(1, "NUMERO_JOB_CANCELAMENTO_REQ");
    const std::string reservation = jobOf(3, "NUMERO_JOB_RESERVA");
    std::string listed;
    for (const std::string& job : {delivery, cancellation, reservation, std::string("200000")})
        listed += value("SELECT JOB FROM DBA_JOBS WHERE JOB = " + job) + "\n";
    ASSERT_EQ(listed, delivery + "\n" + cancellation + "\n" + reservation + "\n200000\n");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DBA_JOBS"), "4") << "the old delivery and reservation jobs are gone";

    clockAhead(2 * 24 * 60);
    const QDateTime before = now();
    EXPECT_EQ(schedulerRun(), "4 job(s) executado(s).\n");

    EXPECT_EQ(logOf(delivery), "1|OK|1|<null>\n");
    EXPECT_EQ(logOf(cancellation), "1|OK|1|<null>\n");
    EXPECT_EQ(logOf(reservation), "<null>|OK|1|<null>\n");
    EXPECT_EQ(logOf("200000"), "<null>|OK|2|<null>\n");
    expectMovedOn(delivery, "14:30:00", before);
    expectMovedOn(cancellation, "15:00:00", before);
    expectMovedOn(reservation, "07:00:00", before);
    expectMovedOn("200000", nullptr, before);

    // The work: the order past 80% of its term noticed; the requisition older than five
    // days cancelled, the younger one kept; the preventive within seven days reserved in
    // the reservation warehouse; the order and requisition waiting too long monitored.
    EXPECT_EQ(rows("SELECT CODIGO_EMPRESA, ORIGEM, DOCUMENTO, ID_AUTO_TEXTO, ASSUNTO, DESTINATARIO, ENVIOS "
                   "FROM ZELTA_MAT.NOTIFICACAO_SAIDA ORDER BY ORIGEM, DOCUMENTO"),
              "3|M|OC 4|5|Prazos de compra excedidos|compras@zeltaalimentos.com.br|1\n"
              "3|M|REQ 4|5|Prazos de compra excedidos|compras@zeltaalimentos.com.br|1\n"
              "1|P|OC 1|6|Prazo de entrega atingido|Atacadista Central Ltda|1\n");
    EXPECT_EQ(rows("SELECT NUMERO_REQUISICAO, SITUACAO, CASE WHEN DATA_CANCELAMENTO IS NULL THEN 0 ELSE 1 END "
                   "FROM ZELTA_MAT.REQUISICAO WHERE TIPO = 'N' AND CODIGO_EMPRESA = 1 ORDER BY 1"),
              "1|C|1\n2|P|0\n3|A|0\n");
    EXPECT_EQ(rows("SELECT CODIGO_EMPRESA, SITUACAO, CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, QUANTIDADE, ID_PREVENTIVA "
                   "FROM ZELTA_MAT.REQUISICAO WHERE TIPO = 'R'"),
              "3|P|32|3|4|1\n");

    for (const auto& job : suite::listJobs(dir()))
        EXPECT_EQ(job.lastOutcome, "OK") << job.job;
    EXPECT_EQ(schedulerRun(), "0 job(s) executado(s).\n") << "nothing is due until the next dates";
}

// The scheduler runs only the calls it knows: any other body fails, runs nothing and
// keeps its place in the queue; an interval it cannot read is refused when saved.
TEST_F(JobRun, BodiesTheSchedulerDoesNotKnowFailWithoutRunning)
{
    const char* const bodies[] = {
        " begin   delete from zelta_mat.requisicao;    COMMIT;        end;             ",
        " begin   zelta_mat.pkg_requisicao.cancelar_requisicao_automatica(1); delete from zelta_mat.requisicao; end; ",
        " begin   zelta_mat.pkg_ordem_compra.notificar_prazo_oc(1 + (select count(*) from zelta_mat.requisicao)); end; ",
        "zelta_mat.pkg_monitoramento_compra.monitorar",
    };
    int job = 50;
    for (const char* body : bodies) {
        sql::Statement create = session->prepare(
            "BEGIN ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job, SYSDATE, 'SYSDATE + 1', :what); END;");
        create.bind("JOB", static_cast<double>(job++));
        create.bind("WHAT", std::string(body));
        while (create.step()) {
        }
    }
    const std::string requisitions = rows("SELECT NUMERO_REQUISICAO, SITUACAO FROM ZELTA_MAT.REQUISICAO ORDER BY 1");

    EXPECT_EQ(suite::runDueJobs(dir()), 4);
    EXPECT_EQ(rows("SELECT JOB, SITUACAO, LINHAS_AFETADAS, SUBSTR(MENSAGEM_ERRO, 1, 43) FROM LOG_EXECUCAO_JOB ORDER BY JOB"),
              "50|ERRO|0|Corpo de job não reconhecido pelo agendador\n"
              "51|ERRO|0|Corpo de job não reconhecido pelo agendador\n"
              "52|ERRO|0|Corpo de job não reconhecido pelo agendador\n"
              "53|ERRO|0|Corpo de job não reconhecido pelo agendador\n");
    EXPECT_EQ(rows("SELECT NUMERO_REQUISICAO, SITUACAO FROM ZELTA_MAT.REQUISICAO ORDER BY 1"), requisitions);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_MAT.NOTIFICACAO_SAIDA"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB BETWEEN 50 AND 53 AND NEXT_DATE > SYSDATE AND BROKEN = 'N'"),
              "4");

    std::string refused;
    try {
        session->execute("BEGIN ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(60, SYSDATE, 'ADD_MONTHS(SYSDATE, 1)', "
                         "' begin zelta_mat.pkg_monitoramento_compra.monitorar; end; '); END;");
    } catch (const sql::Error& error) {
        refused = error.message();
    }
    EXPECT_NE(refused.find("Intervalo de job não suportado pelo agendador: ADD_MONTHS(SYSDATE, 1)"), std::string::npos)
        << refused;
}

// A job whose routine fails leaves its error in the log and undoes its own writes
// only; its dates move on like the others'.
TEST_F(JobRun, AFailingJobUndoesOnlyItsOwnWork)
{
    const auto fullOutbox = failingWrites("INSERT", "ZELTA_MAT.NOTIFICACAO_SAIDA", "caixa de saida cheia");
    clockAhead(2 * 24 * 60);
    const QDateTime before = now();
    EXPECT_EQ(suite::runDueJobs(dir()), 3);

    EXPECT_EQ(rows("SELECT JOB, SITUACAO, LINHAS_AFETADAS FROM LOG_EXECUCAO_JOB ORDER BY JOB"),
              "1|ERRO|0\n2|OK|1\n200000|ERRO|0\n");
    EXPECT_NE(value("SELECT MENSAGEM_ERRO FROM LOG_EXECUCAO_JOB WHERE JOB = 1").find("caixa de saida cheia"),
              std::string::npos);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_MAT.NOTIFICACAO_SAIDA"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_MAT.REQUISICAO WHERE TIPO = 'R'"), "1");
    expectMovedOn("1", "07:00:00", before);
    expectMovedOn("2", "06:00:00", before);
    expectMovedOn("200000", nullptr, before);
    for (const auto& job : suite::listJobs(dir()))
        EXPECT_EQ(job.lastOutcome.substr(0, 4), job.job == 2 ? "OK" : "ERRO") << job.job << " " << job.lastOutcome;
}

} // namespace
