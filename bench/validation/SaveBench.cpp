// Saving a parameter record that passes every check and creates two daily jobs
// (target under 50 ms), on the demo database.
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/TestDialogs.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "suite/Suite.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

namespace {

std::string freshFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zelta_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern + "/banco";
}

// The editor's save: post (validation and jobs) and apply in one transaction.
void Grava(data::Query& record)
{
    data::Database& banco = record.database();
    banco.startTransaction();
    try {
        record.post();
        record.applyUpdates();
        banco.commit();
    } catch (...) {
        banco.rollback();
        throw;
    }
    record.commitUpdates();
}

void SaveWithTwoJobs(benchmark::State& state)
{
    const std::string dir = freshFolder();
    suite::createDatabase(dir, {.demo = true});
    data::Database Data_Base{"Data_Base"};
    Data_Base.attach(suite::openSession(dir, "ZELTA"));
    ui::installDialogs(std::make_unique<ui::TestDialogs>());
    {
        TF_Parametros_Materiais form;
        form.show(); // opens the record query
        data::Query& record = form.Q_Parametros;
        record.locate("CODIGO_EMPRESA", {data::Variant(std::int64_t{2})});
        int minute = 0;
        for (auto _ : state) {
            // A new hour each time, so both jobs are dropped and created again.
            minute = (minute + 1) % 60;
            const std::string hour = "14:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute);
            record.edit();
            record.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsInteger(1);
            record.fieldByName("ID_AUTO_TEXTO_PRAZO_ENTREGA").setAsInteger(6);
            record.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString(hour);
            record.fieldByName("CANCELAR_REQUISICAO_AUTOMATIC").setAsInteger(1);
            record.fieldByName("DIAS_REQUISICAO").setAsInteger(5);
            record.fieldByName("HR_EXECUCAO_CANCELAMENTO_REQ").setAsFloat(0.5 + minute / 1440.0);
            Grava(record);
        }
    }
    Data_Base.close();
    Data_Base.detach();
    std::filesystem::remove_all(std::filesystem::path(dir).parent_path());
}

BENCHMARK(SaveWithTwoJobs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
