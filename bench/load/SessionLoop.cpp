#include "bench/load/SessionLoop.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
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

    void error(const QString& text) override { lastMessage = text; }
    void information(const QString& text) override { lastMessage = text; }
    void warning(const QString& text) override { lastMessage = text; }
    bool confirmation(const QString&) override { return true; }
    void systemWarning(const QString& text) override { lastMessage = text; }
    ui::Answer yesNoCancel(const QString&) override { return ui::Answer::Yes; }
    void information(const QString&, const QString& text) override { lastMessage = text; }
    void message(const QString& text) override { lastMessage = text; }
    QString inputBox(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    int showModal(QDialog& dialog) override
    {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (script)
            script(dialog);
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    }
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

class Session {
public:
    Session(const SessionOptions& options, YesDialogs& dialogs)
        : options_(options), dialogs_(dialogs), random_(static_cast<unsigned>(options.index) * 7919u + 17u),
          log_(options.log)
    {
        if (!log_)
            throw std::runtime_error("cannot write " + options.log);
    }

    void run()
    {
        const auto end = Clock::now() + std::chrono::seconds(options_.seconds);
        form_.show(); // opens the list
        while (Clock::now() < end) {
            switch (random_() % 4) {
            case 0: list(); break;
            case 1: lookup(); break;
            default: save(); break;
            }
            waitForTheUser();
        }
    }

private:
    // The shortest pause a user makes between two actions: the event loop sleeps once.
    static void waitForTheUser()
    {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void list()
    {
        const auto start = Clock::now();
        form_.Q_Parametros.close();
        form_.Q_Parametros.open();
        form_.Q_Parametros.last(); // every row read, as a user scrolling to the end
        log_ << "LIST " << millisecondsSince(start) << "\n";
    }

    void lookup()
    {
        static const char* const words[] = {"%CANETA%", "%PAPEL%", "%AZUL 1%", "%PARAFUSO%", "%CABO%"};
        const auto start = Clock::now();
        data::Query query("Data_Base");
        query.setSqlText("SELECT * FROM (SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM ZELTA_MAT.MATERIAL) "
                         "WHERE Upper(\"Descrição\") LIKE :PESQUISA");
        query.paramByName("PESQUISA").setAsString(words[random_() % std::size(words)]);
        query.open();
        for (int row = 0; row < 30 && !query.eof(); ++row) // the first screen of the grid
            query.next();
        log_ << "LOOKUP " << millisecondsSince(start) << "\n";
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
        record.close();
        record.open();
        if (!record.locate("CODIGO_EMPRESA", {data::Variant(std::int64_t{company})}))
            throw std::runtime_error("company " + std::to_string(company) + " has no record");
        const std::string read = record.fieldByName(kTokenField).asString();
        dialogs_.lastMessage.clear();
        bool landed = false;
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
                              : message.contains(QStringLiteral("Outro programa está gravando")) ? "busy"
                                                                                                 : "failed";
        log_ << "SAVE " << company << " " << (read.empty() ? "-" : read) << " " << token << " " << hour << " "
             << outcome << " " << ms << (landed ? "" : " " + message.toStdString()) << "\n";
        log_.flush();
    }

    const SessionOptions& options_;
    YesDialogs& dialogs_;
    std::minstd_rand random_;
    std::ofstream log_;
    TF_Parametros_Materiais form_;
    int saves_ = 0;
};

} // namespace

int runSession(const SessionOptions& options)
{
    auto* dialogs = new YesDialogs;
    auto previous = ui::installDialogs(std::unique_ptr<ui::Dialogs>(dialogs));
    // An error a handler leaves unhandled is what the user would see in the error dialog.
    ui::Application::instance().setExceptionHandler(
        [dialogs](const std::exception& error) { dialogs->lastMessage = QString::fromUtf8(error.what()); });
    int code = 0;
    try {
        auto connection = suite::openSession(options.database, "ZELTA");
        connection->execute("SET ROLE ZELTA_USER IDENTIFIED BY " + options.rolePassword);
        data::Database database("Data_Base");
        database.attach(connection);
        {
            Session session(options, *dialogs);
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
