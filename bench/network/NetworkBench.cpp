// A users' office reaching its central server across a network: the session's start
// and the list, the editor's show, a save that schedules two jobs and a material
// lookup, run through DelayProxy at 0, 1 and 30 ms a round trip. Prints, per
// action, the round trips and the time beside the target at 30 ms.
//
// Run by bench/network/run.sh, which starts a server with a TCP listener on
// 127.0.0.1 in a temporary folder and stops it afterwards.
#include "bench/network/DelayProxy.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TestDialogs.h"
#include "src/host/U_Biblioteca.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "suite/Suite.h"
#include "tests/common/TestEngines.h"

#include <QApplication>
#include <QDialog>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kRolePassword = "BENCH42ROLE";
constexpr int kRepetitions = 3;
constexpr int kCompany = 1;
constexpr auto kProxyLimit = std::chrono::seconds(900); // the benchmark ends long before

struct Action {
    const char* name;
    double targetSeconds; // at 30 ms a round trip; 0 for none
};
const Action kActions[] = {{"session+list", 0.3}, {"editor show", 0.2}, {"save, two jobs", 0.4}, {"lookup", 0}};

struct Measure {
    double seconds = 0;
    long long roundTrips = 0;
};

// Times one action and counts the round trips it took.
class Meter {
public:
    explicit Meter(const DelayProxy& proxy) : proxy_(proxy) {}
    void start()
    {
        begin_ = Clock::now();
        trips_ = proxy_.roundTrips();
    }
    Measure stop() const
    {
        return {std::chrono::duration<double>(Clock::now() - begin_).count(), proxy_.roundTrips() - trips_};
    }

private:
    const DelayProxy& proxy_;
    Clock::time_point begin_;
    long long trips_ = 0;
};

// What the host does before the screen opens (apps/host): its session with the suite's
// role, the company checked, then set with the hand-off rows, then the library's own start.
std::shared_ptr<sql::Connection> startSession(const std::string& uri)
{
    std::shared_ptr<sql::Connection> session = suite::openSession(uri, "ZELTA");
    suite::requireSuiteRole(*session);
    sql::Statement company = session->prepare(
        "SELECT ZELTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA");
    company.bind("EMPRESA", static_cast<double>(kCompany));
    if (!company.step())
        throw std::runtime_error("the demo data has no company 1");
    // The session prepared and the host's hand-off rows written, as the host does: one block.
    sql::Statement prepare = session->prepare(
        "BEGIN ZELTA.SET_NLS_PARAMETERS; ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); "
        "INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '1', 1); "
        "INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*DEFAULT COMPANY', :EMPRESA, 2); "
        "INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*PATH', :CAMINHO, 3); "
        "INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*USER NAME', 'ZELTA', 4); END;");
    prepare.bind("EMPRESA", std::to_string(kCompany));
    prepare.bind("CAMINHO", uri);
    prepare.step();
    Biblioteca::DBSync(session);
    return session;
}

// The first screen of a word search over the materials.
void lookup()
{
    data::Query query("Data_Base");
    query.setSqlText("SELECT * FROM (SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM ZELTA_MAT.MATERIAL) "
                     "WHERE Upper(\"Descrição\") LIKE :PESQUISA");
    query.paramByName("PESQUISA").setAsString("%PARAFUSO%");
    query.open();
    for (int row = 0; row < 30 && !query.eof(); ++row)
        query.next();
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// One user's visit: start, list, the company's record in the editor, a save that
// moves the delivery-notice job and the reservation job, a lookup.
std::map<std::string, Measure> visit(const std::string& uri, const DelayProxy& proxy, int round)
{
    std::map<std::string, Measure> out;
    Meter meter(proxy);
    auto* dialogs = new ui::TestDialogs;
    for (int i = 0; i < 4; ++i) // the save asks before moving a job onto the hour of another
        dialogs->answer(ui::Answer::Yes);
    auto previous = ui::installDialogs(std::unique_ptr<ui::Dialogs>(dialogs));
    Biblioteca::CarregaBiblioteca();
    try {
        meter.start();
        std::shared_ptr<sql::Connection> session = startSession(uri);
        Biblioteca::ex_F_Parametros_Materiais(false);
        out["session+list"] = meter.stop();

        auto* form = dynamic_cast<TF_Parametros_Materiais*>(F_Parametros_Materiais);
        if (!form || !form->Q_Parametros.locate("CODIGO_EMPRESA", {data::Variant(std::int64_t{kCompany})}))
            throw std::runtime_error("the list has no record of company 1");
        bool saved = false;
        dialogs->operate([&](QDialog& editor) {
            out["editor show"] = meter.stop();
            data::Query& record = form->Q_Parametros;
            record.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsInteger(1);
            record.fieldByName("ID_AUTO_TEXTO_PRAZO_ENTREGA").setAsInteger(6);
            record.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString(twoDigits(6 + round % 12) + ":" + twoDigits(round % 60));
            record.fieldByName("GERA_RESERVA_PREVENTIVA").setAsInteger(1);
            record.fieldByName("ALMOXARIFADO_RESERVA").setAsInteger(32);
            record.fieldByName("DIAS_EXECUCAO_RESERVA").setAsInteger(7);
            record.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat((6 + round % 3) / 24.0);
            meter.start();
            editor.findChild<QToolButton*>("B_Grava")->click();
            out["save, two jobs"] = meter.stop();
            saved = !editor.isVisible();
        });
        meter.start();
        form->findChild<QToolButton*>("B_Altera")->click();
        if (!saved)
            throw std::runtime_error("the save did not go through: "
                                     + (dialogs->calls().empty() ? std::string("?")
                                                                 : dialogs->calls().back().text.toStdString()));
        meter.start();
        lookup();
        out["lookup"] = meter.stop();
    } catch (...) {
        Biblioteca::LibExit();
        ui::installDialogs(std::move(previous));
        throw;
    }
    Biblioteca::LibExit();
    ui::installDialogs(std::move(previous));
    return out;
}

int portFromEnvironment()
{
    const char* port = std::getenv("ZELTA_BENCH_PG_TCP_PORT");
    return port ? std::atoi(port) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int serverPort = portFromEnvironment();
    if (test_engines::serverUri().empty() || serverPort <= 0) {
        std::fprintf(stderr, "run bench/network/run.sh: it starts the server this benchmark needs\n");
        return 2;
    }
    try {
        test_engines::ServerDatabase database;
        suite::createDatabase(database.uri(), {.demo = true, .rolePassword = kRolePassword});
        // Across TCP the login proves itself with a password; a random one for this run.
        std::random_device random;
        const std::string password = "bench" + std::to_string(random()) + std::to_string(random());
        test_engines::runScript(database.uri(), "ALTER ROLE zelta PASSWORD '" + password + "'");
        setenv("PGPASSWORD", password.c_str(), 1);
        setenv("ZELTA_ROLE_PASSWORD", kRolePassword, 1);

        DelayProxy proxy(serverPort, kProxyLimit);
        const std::string uri = "postgresql://127.0.0.1:" + std::to_string(proxy.port()) + "/" + database.name();
        std::printf("%-16s %6s %12s %10s %10s\n", "action", "rtt ms", "round trips", "seconds", "target");
        int round = 0;
        for (int delay : {0, 1, 30}) {
            proxy.setRoundTrip(std::chrono::milliseconds(delay));
            std::map<std::string, std::vector<Measure>> runs;
            for (int i = 0; i < kRepetitions; ++i)
                for (const auto& [name, measure] : visit(uri, proxy, ++round))
                    runs[name].push_back(measure);
            for (const Action& action : kActions) {
                std::vector<Measure>& measures = runs[action.name];
                std::sort(measures.begin(), measures.end(),
                          [](const Measure& a, const Measure& b) { return a.seconds < b.seconds; });
                const Measure& median = measures[measures.size() / 2];
                std::printf("%-16s %6d %12lld %10.3f", action.name, delay, median.roundTrips, median.seconds);
                if (delay == 30 && action.targetSeconds > 0)
                    std::printf(" %9s%.1f %s", "< ", action.targetSeconds,
                                median.seconds < action.targetSeconds ? "met" : "NOT MET");
                std::printf("\n");
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "network_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
