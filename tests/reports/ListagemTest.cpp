/*
 * Checks how a grid on screen becomes a printed listing. The fixture opens a query on the
 * accounting errors, addColumns describes grid columns over it, and CriaRelatorio turns these into
 * label and data pairs on a QuickRep report whose layout() the tests inspect. printedColumns pairs
 * each header with its detail again, so that titles, positions and alignments can be compared by
 * column. The column widths are chosen to fall on either side of the portrait and landscape
 * limits.
 */
#include "ReportsFixture.h"

#include <QImage>
#include <QProcess>
#include <QToolButton>

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewDialog.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/framework/C_EntryGrid2.h"
#include "src/framework/U_Listagem.h"
#include "src/framework/U_Listagem5.h"

namespace {

using report::BandKind;
using report::Orientation;

struct Printed {
    QString title;
    double left;
    double width;
    Qt::Alignment titleAlignment;
    Qt::Alignment detailAlignment;
};

// The printed columns of the first page: each header label with the detail text under it.
std::vector<Printed> printedColumns(const report::Layout& layout)
{
    // A detail belongs to a header when both have exactly the same left edge. The first match is
    // enough, since further rows repeat it, and a header without a match keeps an empty detail
    // alignment. A layout without pages makes at(0) throw.
    std::vector<Printed> columns;
    const report::Page& page = layout.pages.at(0);
    for (const report::PlacedElement& header : page.elements) {
        if (header.band != BandKind::ColumnHeader)
            continue;
        Printed column{header.text, header.rect.left(), header.rect.width(), header.alignment, {}};
        for (const report::PlacedElement& detail : page.elements)
            if (detail.band == BandKind::Detail && detail.rect.left() == header.rect.left()) {
                column.detailAlignment = detail.alignment;
                break;
            }
        columns.push_back(column);
    }
    return columns;
}

std::vector<QString> titles(const std::vector<Printed>& columns)
{
    std::vector<QString> found;
    for (const Printed& column : columns)
        found.push_back(column.title);
    return found;
}

class ListagemTest : public ReportsTest {
protected:
    void SetUp() override
    {
        // The base class attaches the database session, so the query can be opened only after it.
        ReportsTest::SetUp();
        errors.setSqlText("select codigo_empresa, data, chave, especie, documento, descricao_erro "
                          "from zelta_fis.erro_contabilizacao order by chave");
        errors.open();
    }

    void TearDown() override
    {
        // The grid lets go of the data source before the base class unloads the library.
        grid.setDataSource(nullptr);
        ReportsTest::TearDown();
    }

    // Columns over the accounting errors: title, field, width.
    void addColumns(std::initializer_list<std::tuple<const char*, const char*, int>> columns)
    {
        for (const auto& [title, field, width] : columns) {
            ui::GridColumn column;
            column.name = QStringLiteral("col") + field;
            column.caption = QString::fromUtf8(title);
            column.fieldName = field;
            column.width = width;
            grid.addColumn(column);
        }
        grid.setDataSource(&source);
    }

    // Order matters: source points to errors, and members are destroyed in reverse, so the grid
    // goes first and the query last.
    data::Query errors;
    data::DataSource source{&errors};
    ui::DataGrid grid;
};

TEST_F(ListagemTest, GridNarrowerThanThePagePrintsInPortraitWithTheFooterInPlace)
{
    addColumns({{"Empresa", "CODIGO_EMPRESA", 80}, {"Documento", "DOCUMENTO", 120}, {"Chave", "CHAVE", 60}});
    TF_Listagem listing;
    // Read before CriaRelatorio, which moves the footer fields when it turns the page to
    // landscape.
    const double emissionLeft = listing.Elemento("QRLabel5").geometry.left();
    listing.CriaRelatorio(grid);
    const report::Layout layout = listing.QuickRep.layout();

    EXPECT_EQ(layout.orientation, Orientation::Portrait);
    EXPECT_EQ(listing.Elemento("QRLabel5").geometry.left(), emissionLeft);
    const std::vector<Printed> columns = printedColumns(layout);
    ASSERT_EQ(titles(columns), (std::vector<QString>{"Empresa", "Documento", "Chave"}));
    const double bandLeft = listing.QuickRep.printableRect().left();
    EXPECT_DOUBLE_EQ(columns[0].left, bandLeft);
    // Empresa takes 80 and the gap 10, so Documento starts at 90 from the band's left edge.
    EXPECT_DOUBLE_EQ(columns[1].left, bandLeft + 80 + 10) << "pairs are laid out left to right, 10 apart";
    EXPECT_DOUBLE_EQ(columns[2].width, 60);
    EXPECT_EQ(layout.pages[0].find("QRDBTextColuna2")->text, "NF 4512");
}

TEST_F(ListagemTest, FirstColumnThatDoesNotFitTurnsLandscapeOnceAndShiftsTheFooterFields)
{
    // Espécie takes 0 to 300 and Documento 310 to 610. Descrição would run from 620 to 920, too
    // far for portrait, so it is the column that turns the page. Chave then ends at 1030 and still
    // fits.
    addColumns({{"Espécie", "ESPECIE", 300}, {"Documento", "DOCUMENTO", 300}, {"Descrição", "DESCRICAO_ERRO", 300},
                {"Chave", "CHAVE", 100}});
    TF_Listagem5 listing;
    const char* footerFields[] = {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"};
    std::vector<double> before;
    for (const char* name : footerFields)
        before.push_back(listing.Elemento(name).geometry.left());
    listing.CriaRelatorio(grid);

    EXPECT_EQ(listing.QuickRep.orientation(), Orientation::Landscape);
    // The shift is 328 once, although Chave also lies beyond the portrait width. Turning again for
    // it would move the fields by 656.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_DOUBLE_EQ(listing.Elemento(footerFields[i]).geometry.left(), before[i] + 328) << footerFields[i];
    EXPECT_EQ(titles(printedColumns(listing.QuickRep.layout())),
              (std::vector<QString>{"Espécie", "Documento", "Descrição", "Chave"}));
}

TEST_F(ListagemTest, ColumnTooWideEvenForLandscapeIsLeftOutAndANarrowerOneStillPrints)
{
    // Descrição would span 510 to 1210 and is dropped even in landscape. Documento takes its place
    // at 510 to 810, and Chave, which would then reach 1220, is dropped too.
    addColumns({{"Espécie", "ESPECIE", 500}, {"Descrição", "DESCRICAO_ERRO", 700}, {"Documento", "DOCUMENTO", 300},
                {"Chave", "CHAVE", 400}});
    TF_Listagem listing;
    listing.CriaRelatorio(grid);

    const std::vector<Printed> columns = printedColumns(listing.QuickRep.layout());
    ASSERT_EQ(titles(columns), (std::vector<QString>{"Espécie", "Documento"}));
    EXPECT_DOUBLE_EQ(columns[1].left - columns[0].left, 510) << "the left-out column leaves no gap";
    EXPECT_EQ(listing.QuickRep.orientation(), Orientation::Landscape);
}

TEST_F(ListagemTest, EachVariantPicksItsColumnsAndAlignments)
{
    // Data is hidden right after this, which separates the variants. TF_Listagem and the banded
    // view skip the hidden column, while TF_Listagem5 prints it from a data grid or table view.
    addColumns({{"Empresa", "CODIGO_EMPRESA", 60}, {"Data", "DATA", 80}, {"Espécie", "ESPECIE", 120}});
    grid.setColumnVisible(1, false);
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    struct Case {
        const char* variant;
        // Builds a new listing on each call, so columns added for one variant cannot show up in
        // the next.
        std::function<report::Layout()> print;
        std::vector<QString> titles;
        std::vector<Qt::Alignment> alignments; // title and detail alike
    };
    const Case cases[] = {
        {"data grid",
         [&] { TF_Listagem l; l.CriaRelatorio(grid); return l.QuickRep.layout(); },
         {"Empresa", "Espécie"}, {R, L}},
        {"data grid of the newer forms",
         [&] { TF_Listagem5 l; l.CriaRelatorio(grid); return l.QuickRep.layout(); },
         {"Empresa", "Data", "Espécie"}, {R, L, L}},
        {"table view",
         [&] { TF_Listagem5 l; l.CriaRelatorio(TVisaoTabela{grid}); return l.QuickRep.layout(); },
         {"Empresa", "Data", "Espécie"}, {R, R, R}},
        {"banded view",
         [&] { TF_Listagem5 l; l.CriaRelatorio(TVisaoBandas{grid}); return l.QuickRep.layout(); },
         {"Empresa", "Espécie"}, {R, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        const std::vector<Printed> columns = printedColumns(c.print());
        // Must be fatal: the loop below uses the column index on c.alignments, which has one entry
        // per expected title.
        ASSERT_EQ(titles(columns), c.titles);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // The mask drops the vertical flags, leaving left or right for the comparison.
            EXPECT_EQ(columns[i].detailAlignment & Qt::AlignHorizontal_Mask, c.alignments[i]) << i;
            // For the plain data grid of TF_Listagem just the detail alignment is checked, as its
            // titles are not held to the same value.
            if (std::string(c.variant) != "data grid")
                EXPECT_EQ(columns[i].titleAlignment & Qt::AlignHorizontal_Mask, c.alignments[i]) << i;
        }
    }
}

TEST_F(ListagemTest, AGridWithoutDataSetAddsNoColumnAndPrintsNothing)
{
    addColumns({{"Empresa", "CODIGO_EMPRESA", 60}});
    // The grid keeps its column definition and loses only its data. That alone must leave the
    // column header empty and the layout without pages.
    grid.setDataSource(nullptr);
    TF_Listagem5 listing;
    listing.CriaRelatorio(TVisaoTabela{grid});
    EXPECT_TRUE(listing.QuickRep.band(BandKind::ColumnHeader).elements().empty());
    EXPECT_TRUE(listing.QuickRep.layout().pages.empty());
}

TEST_F(ListagemTest, LogoOfTheSessionCompanyOrNone)
{
    addColumns({{"Empresa", "CODIGO_EMPRESA", 60}});
    for (const auto& [company, logo] : {std::pair{1, true}, {5, false}, {4, false}}) {
        SCOPED_TRACE(company);
        setCompany(company);
        // Created after setCompany, so that the listing is built under the company being tested.
        TF_Listagem listing;
        listing.CriaRelatorio(grid);
        const report::Layout layout = listing.QuickRep.layout();
        ASSERT_FALSE(layout.pages.empty());
        // The logo element is placed on the page in each case. Without a logo its image is null,
        // so find() still returns an element.
        EXPECT_EQ(!layout.pages[0].find("QRImage1")->image.isNull(), logo);
    }
}

TEST_F(ListagemTest, ListFormPrintsTheGridItNamesAndNothingWithoutOne)
{
    addColumns({{"Empresa", "CODIGO_EMPRESA", 60}, {"Documento", "DOCUMENTO", 120}});
    TF_EntryGrid2 list;
    list.setWindowTitle("Erros");
    list.B_PrintClick();
    EXPECT_TRUE(dialogs->calls().empty()) << "no grid reference prints nothing";

    list.cxGridTV = &grid;
    report::Layout previewed;
    // The layout is copied out while the preview is open, because the dialog is not available once
    // B_PrintClick returns.
    dialogs->operate([&](QDialog& preview) { previewed = dynamic_cast<report::PreviewDialog&>(preview).laidOut(); });
    list.B_PrintClick();
    ASSERT_EQ(previewed.pages.size(), 1u);
    // The title is the word Listagem followed by the list window's own title.
    EXPECT_EQ(previewed.pages[0].find("QRLabel1")->text, "Listagem Erros");
    EXPECT_EQ(titles(printedColumns(previewed)), (std::vector<QString>{"Empresa", "Documento"}));
}

TEST_F(ListagemTest, PdfOfTheListingOpensInAPdfReader)
{
    // The widths with their gaps come to 60 + 10 + 120 + 10 + 500 = 700, which still fits a
    // portrait page.
    addColumns({{"Empresa", "CODIGO_EMPRESA", 60}, {"Documento", "DOCUMENTO", 120}, {"Descrição", "DESCRICAO_ERRO", 500}});
    TF_Listagem listing;
    listing.CriaRelatorio(grid);
    listing.Elemento("QRLabel1").text = "Listagem Erros";
    const QString pdf = QString::fromStdString(tempFile("listagem.pdf"));
    report::writePdf(listing.QuickRep.layout(), pdf);

    const QString png = QString::fromStdString(tempFile("listagem"));
    QProcess pdftoppm;
    // With -singlefile pdftoppm adds no page number, so the image is the given name plus .png.
    pdftoppm.start("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", pdf, png});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    ASSERT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(page.width(), page.height()) << "portrait";
    int dark = 0;
    // Counts pixels darker than mid grey, so a blank page, being white, would give 0.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 200) << "the page has text on it";
}

} // namespace
