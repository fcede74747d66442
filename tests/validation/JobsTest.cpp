#include "SaveFixture.h"

#include "platform/ui/Application.h"
#include "src/framework/NaSaida.h"
#include "src/host/U_Erro.h"

#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>

#include <cmath>
#include <set>

namespace {

class Jobs : public SaveFixture {
protected:
    // Moves the server clock to `hhmm` today and returns that day as "YYYY-MM-DD". A
    // server's sessions take the clock when they open, so the user starts over each time.
    std::string serverTimeToday(int hours, int minutes)
    {
        // Measures the unshifted clock first, in a session opened after the reset; a shift left
        // from an earlier call would otherwise enter the sum.
        suite::setClockOffsetMinutes(dir(), 0);
        logInAgain();
        const auto now = std::get<std::string>(scalar("SELECT TO_CHAR(SYSDATE, 'HH24:MI') FROM DUAL"));
        const int current = std::stoi(now.substr(0, 2)) * 60 + std::stoi(now.substr(3, 2));
        // The shift is the wanted minute of the day minus the current one. At 10:20 the clock
        // reads 620, so 15:00 (900) gives +280 and 09:00 (540) gives -80. Both times lie within
        // one day, so the date does not change.
        suite::setClockOffsetMinutes(dir(), hours * 60 + minutes - current);
        logInAgain();
        return std::get<std::string>(scalar("SELECT TO_CHAR(SYSDATE, 'YYYY-MM-DD') FROM DUAL"));
    }
    std::string nextDate(long long job)
    {
        // std::get throws when the value is not text, so a NULL date ends the test with an error
        // instead of comparing as empty.
        return std::get<std::string>(scalar("SELECT NEXT_DATE FROM DBA_JOBS WHERE JOB = " + std::to_string(job)));
    }
    static std::string dayAfter(const std::string& day)
    {
        // Goes through QDate so that month and year ends carry over correctly.
        return QDate::fromString(QString::fromStdString(day), "yyyy-MM-dd").addDays(1).toString("yyyy-MM-dd").toStdString();
    }
    static Change deliveryNotices(const char* hour)
    {
        // Captures the pointer, not a copy of the text, so the argument must live until the save
        // runs; string literals do.
        return [hour](data::Query& record) {
            set(record, "ENVIA_NOTIF_PRAZO_ENTREGA", n(1));
            set(record, "ID_AUTO_TEXTO_PRAZO_ENTREGA", n(6));
            set(record, "HR_EXECUCAO_PRAZO_ENTREGA", s(hour));
        };
    }
    // The hour is set twice, as a fraction of a day and as text, and the two must agree: 0.5 * 24
    // is 12, hence "12:00". The days and the hour are also set when switching off, so that only
    // the flag tells the two saves apart.
    static Change cancellation(bool on)
    {
        return [on](data::Query& record) {
            set(record, "CANCELAR_REQUISICAO_AUTOMATIC", n(on ? 1 : 0));
            set(record, "DIAS_REQUISICAO", n(5));
            set(record, "HR_EXECUCAO_CANCELAMENTO_REQ", n(0.5));
            set(record, "DESC_HR_EXECUCAO_CANCELA_REQ", s("12:00")); // what the time edit shows
        };
    }
    // The hour is a fraction of a day, so 06:00 is 0.25 and 07:00 is 7.0 / 24.
    static Change reservationAt(double hour)
    {
        return [hour](data::Query& record) {
            set(record, "GERA_RESERVA_PREVENTIVA", n(1));
            set(record, "ALMOXARIFADO_RESERVA", n(32));
            set(record, "DIAS_EXECUCAO_RESERVA", n(7));
            set(record, "HR_EXECUCAO_RESERVA", n(hour));
        };
    }
    // The parameter row of `company` as the new record of a company that has none.
    Change copyOf(long long company)
    {
        // Copies names and values out of the row, because the row is deleted before the returned
        // function is used.
        std::vector<std::pair<std::string, sql::Value>> columns;
        sql::Statement row = session->prepare("SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = "
                                              + std::to_string(company));
        EXPECT_TRUE(row.step());
        for (int i = 0; i < row.columnCount(); ++i)
            columns.emplace_back(row.columnName(i), row.column(i));
        // Runs when copyOf() is called, not when the returned function is applied. The company is
        // therefore without a row by the time saveNew() starts.
        session->execute("DELETE FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = " + std::to_string(company));
        return [columns](data::Query& record) {
            for (const auto& [name, value] : columns) {
                data::Field* field = record.findField(name);
                // The new record keeps its own key, and NULL columns leave whatever the new record
                // already holds. Columns that the record has no field for are passed over.
                if (!field || name == "ID_PARAMETRO_MATERIAIS" || sql::isNull(value))
                    continue;
                // The field is set with the type that was read; a value that is neither integer,
                // real nor text is not copied.
                if (const auto* integer = std::get_if<std::int64_t>(&value))
                    field->setValue(data::Variant(*integer));
                else if (const auto* real = std::get_if<double>(&value))
                    field->setValue(data::Variant(*real));
                else if (const auto* text = std::get_if<std::string>(&value))
                    field->setValue(data::Variant(*text));
            }
        };
    }
    // Every company that reserves holds the number of one live job, which runs at the
    // hour they store.
    void expectOneLiveReservationJobAtTheCommonHour()
    {
        // The outer join keeps a company whose job number matches no job, with a NULL NEXT_DATE
        // that the loop reports. An inner join would drop that company from the result and hide
        // the error.
        sql::Statement rows = session->prepare(
            "SELECT P.CODIGO_EMPRESA, P.NUMERO_JOB_RESERVA, P.HR_EXECUCAO_RESERVA, J.NEXT_DATE"
            "  FROM ZELTA_MAT.PARAMETRO_MATERIAIS P LEFT JOIN DBA_JOBS J ON J.JOB = P.NUMERO_JOB_RESERVA"
            " WHERE P.GERA_RESERVA_PREVENTIVA = 1");
        // Equal job numbers collapse in the set, so a size of one means that all reserving
        // companies share a job. With no reserving company the set stays empty and the check fails
        // too.
        std::set<double> jobs;
        while (rows.step()) {
            const auto company = number(rows.column(0));
            const double hour = number(rows.column(2));
            // Rounds because a fraction such as 7.0 / 24 is not exact: times 1440 it should give
            // 420, but truncation could yield 419 and "06:59:00". From 420 come 7 and 0, hence
            // "07:00:00".
            const auto minutes = static_cast<int>(std::lround(hour * 1440));
            const QString expected = QString::asprintf("%02d:%02d:00", minutes / 60, minutes % 60);
            ASSERT_FALSE(sql::isNull(rows.column(3))) << "company " << company << " holds a dropped job\n" << dump("DBA_JOBS");
            EXPECT_EQ(QString::fromStdString(std::get<std::string>(rows.column(3))).mid(11), expected) << company;
            jobs.insert(number(rows.column(1)));
        }
        EXPECT_EQ(jobs.size(), 1u) << dump("ZELTA_MAT.PARAMETRO_MATERIAIS");
    }
    static Change both(Change first, Change second)
    {
        // The second change runs last and wins where both set the same field. This lets
        // reservationAt() replace the reservation values that copyOf() has just copied.
        return [first, second](data::Query& record) {
            first(record);
            second(record);
        };
    }
    static Change monitoring(bool on)
    {
        // Text, hours and recipient are filled in for both states, so only the flag differs
        // between switching on and off.
        return [on](data::Query& record) {
            set(record, "MONITORAR_PROCESSA_COMPRA", n(on ? 1 : 0));
            set(record, "ID_AUTO_TEXTO_MONITORAR", n(5));
            for (const char* hours : {"QTD_HORAS_SOLICITACAO_URGENTE", "QTD_HORAS_SOLICITACAO_NORMAL",
                                      "QTD_HORAS_PROCESSO_COMPRA", "QTD_HORAS_REQUISICAO_MATERIAL"})
                set(record, hours, n(2));
            set(record, "EMAIL_DESTINATARIO", s("compras@zelta.com.br"));
        };
    }
};

TEST_F(Jobs, DeliveryNoticeJobFirstRunsAtTheNextOccurrenceOfItsHour)
{
    // At 15:00 the hour 14:30 has passed and the first run falls on the next day; at 14:00 it is
    // still to come today.
    const struct {
        int hours;
        bool tomorrow;
    } cases[] = {{15, true}, {14, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        TearDown();
        SetUp();
        // Comes after SetUp() and before the save, which works out the first run from the shifted
        // clock.
        const std::string today = serverTimeToday(c.hours, 0);
        ASSERT_TRUE(save(2, deliveryNotices("14:30")).saved);
        EXPECT_EQ(number(stored(2, "NUMERO_JOB_PRAZO_ENTREGA")), 200001);
        EXPECT_EQ(nextDate(200001), (c.tomorrow ? dayAfter(today) : today) + " 14:30:00");
        EXPECT_EQ(std::get<std::string>(scalar("SELECT WHAT FROM DBA_JOBS WHERE JOB = 200001")),
                  " begin   zelta.set_nls_parameters;     zelta_mat.pkg_ordem_compra.notificar_prazo_oc(2);    COMMIT;  "
                  "      end;             ");
    }
}

TEST_F(Jobs, ChangingOnlyTheHourReplacesTheJobUnderANewNumber)
{
    // Company 1 already has job 1 for its notices. Only the hour changes, yet the job is replaced
    // rather than updated, so the number stored in the row must change with it.
    ASSERT_TRUE(save(1, [](data::Query& record) { set(record, "HR_EXECUCAO_PRAZO_ENTREGA", s("08:00")); }).saved);
    EXPECT_FALSE(jobExists(1));
    EXPECT_EQ(number(stored(1, "NUMERO_JOB_PRAZO_ENTREGA")), 200001);
    // Skips the 11 characters of the date and the space after it, leaving the time.
    EXPECT_EQ(nextDate(200001).substr(11), "08:00:00");
}

TEST_F(Jobs, SwitchingCancellationOffDropsItsJobAndClearsItsNumber)
{
    dialogs().answer(ui::Answer::Yes); // checking the box asks first
    ASSERT_TRUE(save(2, cancellation(true)).saved) << shownTexts();
    ASSERT_EQ(number(stored(2, "NUMERO_JOB_CANCELAMENTO_REQ")), 200001);
    EXPECT_EQ(nextDate(200001).substr(11), "12:00:00");

    // The number must be cleared together with the job; otherwise the row would name a job that no
    // longer exists.
    ASSERT_TRUE(save(2, cancellation(false)).saved);
    EXPECT_FALSE(jobExists(200001));
    EXPECT_TRUE(sql::isNull(stored(2, "NUMERO_JOB_CANCELAMENTO_REQ")));
}

TEST_F(Jobs, ANewReservationHourAsksAndOnYesMovesEveryReservingCompany)
{
    const double seven = 7.0 / 24;
    for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
        SCOPED_TRACE(answer == ui::Answer::Yes ? "Yes" : "No");
        TearDown();
        SetUp();
        // Puts company 1 on job 2 at 0.25, which is the 06:00 that the question quotes. Saving
        // company 2 at 07:00 then conflicts with that hour.
        session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET GERA_RESERVA_PREVENTIVA = 1, ALMOXARIFADO_RESERVA = 32,"
                         " DIAS_EXECUCAO_RESERVA = 7, HR_EXECUCAO_RESERVA = 0.25, NUMERO_JOB_RESERVA = 2"
                         " WHERE CODIGO_EMPRESA = 1");
        // Taken after the preparation above, so that the No case compares against the state just
        // before the save.
        const std::string before = snapshot();
        dialogs().answer(answer);
        const Attempt attempt = save(2, reservationAt(seven));

        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages()[0].kind, Kind::Confirmation);
        EXPECT_TRUE(messages()[0].text.startsWith(
            QStringLiteral("Atenção! Já existe um outro JOB cadastrado no horário: 06:00")))
            << messages()[0].text.toStdString();
        if (answer == ui::Answer::No) {
            EXPECT_FALSE(attempt.saved);
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        ASSERT_TRUE(attempt.saved);
        // Yes changes the stored hour of the other companies too, not just that of the record
        // being saved. The tolerance allows for a fraction that has no exact binary form.
        for (long long company : {1, 2, 3})
            EXPECT_NEAR(number(stored(company, "HR_EXECUCAO_RESERVA")), seven, 1e-9) << company;
        EXPECT_FALSE(jobExists(2));
        const auto job = static_cast<long long>(number(stored(2, "NUMERO_JOB_RESERVA")));
        EXPECT_EQ(job, 200001);
        EXPECT_EQ(nextDate(job).substr(11), "07:00:00");
    }
}

// Companies 1 and 3 reserve at 06:00 with job 2; company 2 switches reservations on,
// as an edited record or as a new one, at that hour or at another.
TEST_F(Jobs, EverySaveLeavesTheReservingCompaniesOnOneLiveJobAtTheirHour)
{
    const double six = 0.25;
    const double seven = 7.0 / 24;
    const struct {
        const char* name;
        bool newRecord;
        double hour;
    } cases[] = {
        {"edited record, common hour", false, six},
        {"edited record, new hour", false, seven},
        {"new record, common hour", true, six},
        {"new record, new hour", true, seven},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET GERA_RESERVA_PREVENTIVA = 1, ALMOXARIFADO_RESERVA = 32,"
                         " DIAS_EXECUCAO_RESERVA = 7, HR_EXECUCAO_RESERVA = 0.25, NUMERO_JOB_RESERVA = 2"
                         " WHERE CODIGO_EMPRESA = 1");
        // Queued for every case, though only a new hour leads to the question; at the common hour
        // the answer goes unused.
        dialogs().answer(ui::Answer::Yes);
        // A new record needs company 2's row gone first, which copyOf(2) sees to while the
        // arguments are evaluated.
        const Attempt attempt = c.newRecord ? saveNew(both(copyOf(2), reservationAt(c.hour)))
                                            : save(2, reservationAt(c.hour));
        ASSERT_TRUE(attempt.saved) << shownTexts();
        // Joining the others at 06:00 needs no consent, so nothing is shown; moving them to 07:00
        // asks once.
        EXPECT_EQ(messages().size(), c.hour == six ? 0u : 1u) << shownTexts();
        for (long long company : {1, 2, 3})
            EXPECT_NEAR(number(stored(company, "HR_EXECUCAO_RESERVA")), c.hour, 1e-9) << company;
        EXPECT_EQ(jobExists(2), c.hour == six); // the job at the common hour stays
        expectOneLiveReservationJobAtTheCommonHour();
    }
}

// A time that is not a time of day is refused with the time edit's message and
// schedules nothing, also when it reaches the save from the record itself.
TEST_F(Jobs, AnHourOutsideTheDaySchedulesNothing)
{
    // The three cases reach the check by different routes: a fraction above 1, a text converted on
    // saving, and a text stored as it is. 24:00 is refused as well, so the day ends before it.
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"reservation at 25:00", reservationAt(25.0 / 24)},
        {"cancellation at 99:99", [](data::Query& record) {
             // Starts from a valid cancellation and then replaces only the text. The fraction
             // stays at 0.5, so the refusal must come from "99:99".
             cancellation(true)(record);
             set(record, "DESC_HR_EXECUCAO_CANCELA_REQ", s("99:99")); // converted by the save button
         }},
        {"delivery notices at 24:00", deliveryNotices("24:00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string before = snapshot();
        dialogs().answer(ui::Answer::Yes); // checking cancellation asks first
        dialogs().answer(ui::Answer::Yes);
        const Attempt attempt = save(2, c.change);
        EXPECT_FALSE(attempt.saved);
        // The cancellation case also shows a question, so the count is taken from the refusals and
        // not from all messages.
        const auto shown = refusals();
        ASSERT_EQ(shown.size(), 1u) << shownTexts();
        EXPECT_EQ(shown[0].kind, Kind::Message);
        EXPECT_EQ(shown[0].text, QStringLiteral("não é uma hora válida!"));
        EXPECT_EQ(snapshot(), before);
    }
}

// One job, numbered 200000, serves all companies. A message appears only when a save creates or
// drops that job, not when a company merely joins or leaves the others.
TEST_F(Jobs, MonitoringJobLivesWhileAnyCompanyMonitors)
{
    const QString created = QStringLiteral("Serviço de monitoramento CRIADO com sucesso! (Job 200000)");
    const QString dropped = QStringLiteral("Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)");

    ASSERT_TRUE(save(1, monitoring(true)).saved); // job 200000 already there: no message
    EXPECT_TRUE(messages().empty());
    ASSERT_TRUE(save(3, monitoring(false)).saved); // company 1 still monitors
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(jobExists(200000));

    // Now the last monitoring company switches off, so this save is the one that drops the job.
    ASSERT_TRUE(save(1, monitoring(false)).saved);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].kind, Kind::Information);
    EXPECT_EQ(messages()[0].text, dropped);
    EXPECT_FALSE(jobExists(200000));

    // Forgets the message about the drop, so that the next save's message is at index 0 and the
    // count of one holds.
    dialogs().clearCalls();
    ASSERT_TRUE(save(3, monitoring(true)).saved);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, created);
    EXPECT_TRUE(jobExists(200000));
}

// A database error at any write of a save leaves the database as it was, reaches the
// error dialog and keeps the user's values in the open editor; the next save succeeds.
TEST_F(Jobs, AFailingWriteRollsTheWholeSaveBack)
{
    const struct {
        const char* write;
        const char* event;
        const char* table;
        const char* condition;
    } faults[] = {
        {"job creation", "INSERT", "DBA_JOBS", ""},
        {"job drop", "DELETE", "DBA_JOBS", ""},
        {"reservation hour of the others", "UPDATE", "ZELTA_MAT.PARAMETRO_MATERIAIS", "OLD.CODIGO_EMPRESA <> 2"},
        {"monitoring job after the post", "INSERT", "DBA_JOBS", "NEW.JOB = 200000"},
        {"apply of the record", "UPDATE", "ZELTA_MAT.PARAMETRO_MATERIAIS", "OLD.CODIGO_EMPRESA = 2"},
    };
    TF_Erro F_Erro;
    ui::Application::instance().setExceptionHandler([&](const std::exception& erro) { F_Erro.Translate(erro); });
    NaSaida restoresHandler([] { ui::Application::instance().setExceptionHandler({}); });
    QString errorShown;

    // A job no record names would run on unnoticed.
    const std::string unnamedJobs =
        "SELECT COUNT(*) FROM DBA_JOBS J WHERE J.JOB <> 200000 AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.PARAMETRO_MATERIAIS P"
        " WHERE J.JOB IN (P.NUMERO_JOB_PRAZO_ENTREGA, P.NUMERO_JOB_CANCELAMENTO_REQ, P.NUMERO_JOB_RESERVA))";
    const double seven = 7.0 / 24;
    const Change change = [&](data::Query& record) {
        cancellation(true)(record);
        set(record, "HR_EXECUCAO_PRAZO_ENTREGA", s("08:00"));
        reservationAt(seven)(record);
        monitoring(true)(record);
        dialogs().operate([&](QDialog& erro) { errorShown = erro.findChild<QPlainTextEdit*>("Memo1")->toPlainText(); });
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.write);
        TearDown();
        SetUp();
        asOwner("DELETE FROM DBA_JOBS WHERE JOB = 200000"); // the save creates it again
        // Company 2 takes over the delivery-notice job 1, which the save moves to 08:00.
        session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET NUMERO_JOB_PRAZO_ENTREGA = NULL WHERE CODIGO_EMPRESA = 1");
        session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET ENVIA_NOTIF_PRAZO_ENTREGA = 1,"
                         " ID_AUTO_TEXTO_PRAZO_ENTREGA = 6, HR_EXECUCAO_PRAZO_ENTREGA = '07:00',"
                         " NUMERO_JOB_PRAZO_ENTREGA = 1 WHERE CODIGO_EMPRESA = 2");
        Q().close();
        Q().open();
        const std::string before = snapshot();
        auto falha = failingWrites(fault.event, fault.table, "falha forçada", fault.condition);
        dialogs().answer(ui::Answer::Yes); // checking cancellation asks first
        dialogs().answer(ui::Answer::Yes); // the reservation question, before anything is written

        errorShown.clear();
        bool savedOnRetry = false;
        const Attempt attempt = save(2, change, [&](QDialog& editor) {
            EXPECT_EQ(snapshot(), before);
            EXPECT_TRUE(errorShown.contains(QStringLiteral("falha forçada"))) << errorShown.toStdString();
            EXPECT_EQ(Q().fieldByName("CANCELAR_REQUISICAO_AUTOMATIC").asInteger(), 1);
            EXPECT_NEAR(Q().fieldByName("HR_EXECUCAO_RESERVA").asFloat(), seven, 1e-9);
            // The job numbers shown are the stored ones, not those of the attempt.
            for (const auto& [column, label] : {std::pair{"NUMERO_JOB_PRAZO_ENTREGA", "DBText59"},
                                                {"NUMERO_JOB_CANCELAMENTO_REQ", "CancelaRequisicoesPendentesTxtJob"},
                                                {"NUMERO_JOB_RESERVA", "txtIDJobReserva"}}) {
                const sql::Value held = stored(2, column);
                const QString expected = sql::isNull(held) ? QString() : QString::number(number(held));
                EXPECT_EQ(editor.findChild<QLabel*>(label)->text(), expected) << column;
            }

            falha->remove();
            dialogs().answer(ui::Answer::Yes);
            editor.findChild<QToolButton*>("B_Grava")->click();
            savedOnRetry = !editor.isVisible();
        });
        EXPECT_FALSE(attempt.saved);
        EXPECT_EQ(attempt.state, data::DataSetState::Edit);
        EXPECT_TRUE(savedOnRetry);
        EXPECT_EQ(number(stored(2, "CANCELAR_REQUISICAO_AUTOMATIC")), 1);
        EXPECT_NEAR(number(stored(3, "HR_EXECUCAO_RESERVA")), seven, 1e-9);
        EXPECT_TRUE(jobExists(static_cast<long long>(number(stored(2, "NUMERO_JOB_CANCELAMENTO_REQ")))));
        EXPECT_TRUE(jobExists(static_cast<long long>(number(stored(2, "NUMERO_JOB_RESERVA")))));
        EXPECT_TRUE(jobExists(200000));
        EXPECT_EQ(number(scalar(unnamedJobs)), 0) << dump("DBA_JOBS");
    }
}

} // namespace
