#include "bench/load/SessionLoop.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "suite/Suite.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>

namespace load {
namespace {

using Clock = std::chrono::steady_clock;

// A user who answers Yes to every question and remembers the last message shown.
class YesDialogs : public ui::Dialogs {
public:
    std::function<void(QDialog&)> script;
    QString lastMessage;
    sql::ErrorKind lastKind = sql::ErrorKind::Failure;

    void error(const QString& text) override { lastMessage = text; }
    void information(const QString& text) override { lastMessage = text; }
    void warning(const QString& text) override { lastMessage = text; }
    bool confirmation(const QString&) override { return true; }
    void systemWarning(const QString& text) override { lastMessage = text; }
    ui::Answer yesNoCancel(const QString&) override { return ui::Answer::Yes; }
    void information(const QString&, const QString& text) override { lastMessage = text; }
    void message(const QString& text) override { lastMessage = text; }
    QString inputBox(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    // Runs no event loop: the script does its work synchronously and the call returns, so an
    // unattended session cannot hang on an open dialog.
    int showModal(QDialog& dialog) override
    {
        // Set beforehand so that a result left from an earlier showing cannot pass for an
        // acceptance.
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (script)
            script(dialog);
        // Still visible means the script did not get the dialog to close, as after a save that did
        // not go through.
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    }
};

// When a line was written, in milliseconds of the wall clock, to line the sessions up.
long long wallClockMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A user who reads every box for a while: the refusal, then the reservation question,
// answered No, so the holding session never writes.
class HoldingDialogs : public YesDialogs {
public:
    std::ofstream* log = nullptr;

    void warning(const QString& text) override
    {
        hold("refusal");
        YesDialogs::warning(text);
    }
    bool confirmation(const QString&) override
    {
        hold("question");
        return false;
    }

private:
    void hold(const char* what)
    {
        const long long start = wallClockMilliseconds();
        // As a box does: the event loop runs while the user reads, so what the session
        // holds of the database is let go of meanwhile.
        QEventLoop reading;
        QTimer::singleShot(kHoldSeconds * 1000, &reading, &QEventLoop::quit);
        reading.exec();
        const long long end = wallClockMilliseconds();
        *log << end << " HOLD " << start << " " << end << " " << what << "\n";
        log->flush();
    }
};

// The private memory of the server process behind this session, in kB, as the machine
// reports it (RssAnon: what its allocations hold, shared buffers left out); -1 when the
// server is not on this machine.
long long serverMemoryKb(sql::Connection& connection)
{
    if (connection.engine() != sql::Engine::Postgresql)
        return -1; // the embedded engine is this process itself
    sql::Statement pid = connection.prepare("SELECT pg_backend_pid() FROM DUAL");
    if (!pid.step())
        return -1;
    std::ifstream status("/proc/" + std::to_string(std::get<std::int64_t>(pid.column(0))) + "/status");
    std::string key;
    long long kb = -1;
    while (status >> key)
        if (key == "RssAnon:" && status >> kb)
            break;
    return kb;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Pads to the width of the stored hour, 7 to "07", so the later text comparison matches.
std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

class Session {
public:
    std::ofstream& log() { return log_; }

    Session(const SessionOptions& options, YesDialogs& dialogs, sql::Connection& connection)
        : options_(options), dialogs_(dialogs), connection_(connection), random_(static_cast<unsigned>(options.index) * 7919u + 17u),
          log_(options.log)
    {
        if (!log_)
            throw std::runtime_error("cannot write " + options.log);
    }

    void run()
    {
        const auto end = Clock::now() + std::chrono::seconds(options_.seconds);
        logMemory("start");
        form_.show(); // opens the list
        while (options_.holdsBoxes && Clock::now() < end)
            holdBoxes();
        while (Clock::now() < end) {
            switch (random_() % 4) {
            case 0: readAction("LIST", [this] { list(); }); break;
            case 1: readAction("LOOKUP", [this] { lookup(); }); break;
            default: save(); break;
            }
            waitForTheUser();
        }
        logMemory("end");
    }

private:
    // The shortest pause a user makes between two actions: the event loop sleeps once.
    static void waitForTheUser()
    {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // A refusal box (no attachment size), then the reservation question (an hour no other
    // session uses), each held open while the other sessions save.
    void holdBoxes()
    {
        data::Query& record = form_.Q_Parametros;
        const bool found = readAction(
            "HOLD LIST",
            [&] {
                record.close();
                record.open();
                if (!record.locate("CODIGO_EMPRESA", {data::Variant(std::int64_t{kCompanies[0]})}))
                    throw std::runtime_error("company " + std::to_string(kCompanies[0]) + " has no record");
            },
            false);
        if (!found)
            return;
        const bool question = ++saves_ % 2 == 0;
        dialogs_.script = [&](QDialog& editor) {
            if (question) {
                record.fieldByName("GERA_RESERVA_PREVENTIVA").setAsInteger(1);
                record.fieldByName("ALMOXARIFADO_RESERVA").setAsInteger(11);
                record.fieldByName("DIAS_EXECUCAO_RESERVA").setAsInteger(7);
                record.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(5.0 / 24);
            } else {
                record.fieldByName("TAMANHO_MAXIMO_ANEXO").setAsInteger(0);
            }
            editor.findChild<QToolButton*>("B_Grava")->click();
        };
        form_.findChild<QToolButton*>("B_Altera")->click();
        dialogs_.script = nullptr;
    }

    void logMemory(const char* when)
    {
        log_ << wallClockMilliseconds() << " MEMORY " << when << " " << serverMemoryKb(connection_) << "\n";
    }

    // A read the server's going away cut short is shown to the user, who carries on;
    // whether it went through is returned. A cut read is a fault unless the server went away.
    bool readAction(const char* name, const std::function<void()>& action, bool logged = true)
    {
        const auto start = Clock::now();
        try {
            action();
            if (logged)
                log_ << wallClockMilliseconds() << " " << name << " " << millisecondsSince(start) << "\n";
            return true;
        } catch (const std::exception& error) {
            log_ << wallClockMilliseconds() << " FAILED " << millisecondsSince(start) << " " << name << ": "
                 << QString::fromUtf8(error.what()).simplified().toStdString() << "\n";
            return false;
        }
    }

    void list()
    {
        form_.Q_Parametros.close();
        form_.Q_Parametros.open();
        form_.Q_Parametros.last(); // every row read, as a user scrolling to the end
    }

    void lookup()
    {
        static const char* const words[] = {"%CANETA%", "%PAPEL%", "%AZUL 1%", "%PARAFUSO%", "%CABO%"};
        data::Query query("Data_Base");
        query.setSqlText("SELECT * FROM (SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM ZELTA_MAT.MATERIAL) "
                         "WHERE Upper(\"Descrição\") LIKE :PESQUISA");
        query.paramByName("PESQUISA").setAsString(words[random_() % std::size(words)]);
        query.open();
        for (int row = 0; row < 30 && !query.eof(); ++row) // the first screen of the grid
            query.next();
    }

    // Opens the list as it stands now, then the company's record in the editor, writes
    // a token of this session and a delivery-notice hour (a job per company), now and
    // then a new common reservation hour (one job every reserving company shares),
    // and clicks save once.
    void save()
    {
        const int company = kCompanies[random_() % std::size(kCompanies)];
        const std::string token = "S" + std::to_string(options_.index) + "-" + std::to_string(++saves_);
        const std::string hour = twoDigits(static_cast<int>(random_() % 24)) + ":" + twoDigits(static_cast<int>(random_() % 60));
        const bool movesReservation = random_() % 4 == 0;
        const double reservationHour = (6 + static_cast<int>(random_() % 3)) / 24.0;

        data::Query& record = form_.Q_Parametros;
        // The list the save starts from, and the company's row in it, is a read like another.
        const bool found = readAction(
            "SAVE LIST",
            [&] {
                record.close();
                record.open();
                if (!record.locate("CODIGO_EMPRESA", {data::Variant(std::int64_t{company})}))
                    throw std::runtime_error("company " + std::to_string(company) + " has no record");
            },
            false);
        if (!found)
            return;
        const std::string read = record.fieldByName(kTokenField).asString();
        dialogs_.lastMessage.clear();
        dialogs_.lastKind = sql::ErrorKind::Failure;
        bool landed = false;
        const long long startedAt = wallClockMilliseconds();
        const auto start = Clock::now();
        dialogs_.script = [&](QDialog& editor) {
            record.fieldByName(kTokenField).setAsString(token);
            record.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsInteger(1);
            record.fieldByName("ID_AUTO_TEXTO_PRAZO_ENTREGA").setAsInteger(6);
            record.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString(hour);
            if (movesReservation) {
                record.fieldByName("GERA_RESERVA_PREVENTIVA").setAsInteger(1);
                record.fieldByName("ALMOXARIFADO_RESERVA").setAsInteger(32);
                record.fieldByName("DIAS_EXECUCAO_RESERVA").setAsInteger(7);
                record.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(reservationHour);
            }
            editor.findChild<QToolButton*>("B_Grava")->click();
            landed = !editor.isVisible();
        };
        form_.findChild<QToolButton*>("B_Altera")->click();
        dialogs_.script = nullptr;
        const double ms = millisecondsSince(start);
        const QString message = dialogs_.lastMessage.simplified();
        const char* outcome = landed ? "landed"
                              : message.contains(QStringLiteral("alterado ou excluído por outro usuário")) ? "refused"
                              : dialogs_.lastKind == sql::ErrorKind::SaveNotCompleted                      ? "interrupted"
                              : dialogs_.lastKind == sql::ErrorKind::ServerUnavailable                     ? "unavailable"
                              : message.contains(QStringLiteral("Outro programa está gravando"))            ? "busy"
                                                                                                             : "failed";
        log_ << wallClockMilliseconds() << " SAVE " << company << " " << (read.empty() ? "-" : read) << " " << token << " " << hour << " "
             << outcome << " " << ms << (landed ? "" : " " + message.toStdString()) << "\n";
        log_ << wallClockMilliseconds() << " SAVEAT " << startedAt << " " << ms << "\n";
        log_.flush();
    }

    const SessionOptions& options_;
    YesDialogs& dialogs_;
    sql::Connection& connection_;
    std::minstd_rand random_;
    std::ofstream log_;
    TF_Parametros_Materiais form_;
    int saves_ = 0;
};

} // namespace

int runSession(const SessionOptions& options)
{
    auto* dialogs = options.holdsBoxes ? new HoldingDialogs : new YesDialogs;
    auto previous = ui::installDialogs(std::unique_ptr<ui::Dialogs>(dialogs));
    // An error a handler leaves unhandled is what the user would see in the error dialog.
    ui::Application::instance().setExceptionHandler(
        [dialogs](const std::exception& error) {
            dialogs->lastMessage = QString::fromUtf8(error.what());
            const auto* failure = dynamic_cast<const sql::Error*>(&error);
            dialogs->lastKind = failure ? failure->kind() : sql::ErrorKind::Failure;
        });
    int code = 0;
    try {
        auto connection = suite::openSession(options.database, "ZELTA");
        connection->execute("SET ROLE ZELTA_USER IDENTIFIED BY " + options.rolePassword);
        data::Database database("Data_Base");
        database.attach(connection);
        {
            Session session(options, *dialogs, *connection);
            if (auto* holding = dynamic_cast<HoldingDialogs*>(dialogs))
                holding->log = &session.log();
            session.run();
        }
        database.close();
    } catch (const std::exception& error) {
        std::cerr << "session " << options.index << ": " << error.what() << std::endl;
        code = 1;
    }
    ui::Application::instance().setExceptionHandler({});
    ui::installDialogs(std::move(previous));
    return code;
}

} // namespace load
