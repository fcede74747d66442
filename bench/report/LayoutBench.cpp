/*
 * Times the layout of a generated listing and, separately, the writing of that layout as a PDF.
 * The rows are computed from a counter as the report asks for them, so no database takes part in
 * the time. Both benchmarks build the same report: one repeats the layout, while the other lays
 * out once before its loop and repeats only the writing.
 */
#include "platform/report/Output.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace report;

namespace {
// Rows made up as they are read: code, name and a description long enough to wrap now and then.
class GeneratedRows : public RowSource {
public:
    explicit GeneratedRows(int count) : count_(count) {}
    // Rewinding only resets the counter, so one source can be read again for each layout.
    void first() override { row_ = 0; }
    bool eof() const override { return row_ >= count_; }
    void next() override { ++row_; }
    QString displayText(const QString& field) const override
    {
        if (field == "CODIGO")
            return QString::number(row_ + 1);
        if (field == "NOME")
            return QStringLiteral("Empresa número %1").arg(row_ + 1);
        // Answers for any field other than the two above. Rows 0, 5, 10 and so on get the long
        // text, 200 of 1,000.
        return row_ % 5 == 0 ? QStringLiteral("Descrição longa que quebra em mais de uma linha no relatório")
                             : QStringLiteral("curta");
    }

private:
    int count_;
    int row_ = 0;
};

// A listing shaped like the generated ones: a title, column titles and three fields, one a memo.
Report listing(int rows)
{
    Report report;
    report.setRows(std::make_unique<GeneratedRows>(rows));
    Band& header = report.band(BandKind::PageHeader);
    header.setHeight(49);
    header.add(label("title", "Listagem", QRectF(0, 10, 300, 0)));
    // The left edges 0, 70 and 280 are repeated in the detail band, so a column's title and data
    // must be moved together.
    Band& columns = report.band(BandKind::ColumnHeader);
    columns.setHeight(18);
    columns.add(label("codeTitle", "Código", QRectF(0, 0, 60, 0)));
    columns.add(label("nameTitle", "Nome", QRectF(70, 0, 200, 0)));
    columns.add(label("textTitle", "Descrição", QRectF(280, 0, 200, 0)));
    Band& detail = report.band(BandKind::Detail);
    detail.setHeight(14);
    detail.add(dataText("code", "CODIGO", QRectF(0, 0, 60, 0)));
    detail.add(dataText("name", "NOME", QRectF(70, 0, 200, 0)));
    detail.add(memo("text", "TEXTO", QRectF(280, 0, 200, 0)));
    Band& footer = report.band(BandKind::PageFooter);
    footer.setHeight(30);
    footer.add(systemField("emission", SystemData::DateTime, QRectF(0, 8, 200, 0)));
    footer.add(systemField("page", SystemData::PageNumber, QRectF(600, 8, 40, 0)));
    return report;
}

void BM_Layout(benchmark::State& state)
{
    Report report = listing(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(report.layout());
    // Gives a rate in rows per second, which makes the 1,000 and 10,000 row runs comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Layout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WritePdf(benchmark::State& state)
{
    // Removed with its contents when the benchmark returns. Each iteration writes the same file
    // name.
    QTemporaryDir dir;
    Report report = listing(static_cast<int>(state.range(0)));
    const Layout layout = report.layout();
    for (auto _ : state)
        writePdf(layout, dir.filePath("listing.pdf"));
    state.counters["pages"] = static_cast<double>(layout.pages.size());
}
BENCHMARK(BM_WritePdf)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
