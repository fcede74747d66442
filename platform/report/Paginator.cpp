/*
 * Lays out a report into pages. run() opens a page with its headers, places a detail band per row
 * and closes each page with the footer. A band first goes through arrange(), which positions its
 * elements relative to the band and grows it for memos, then through put(), which moves them to
 * sheet coordinates on the last page. y_ carries the vertical position between bands, and field
 * texts come from the source's current row, so a row must be arranged before the source advances.
 */
#include "platform/report/Paginator.h"

#include "platform/report/Fonts.h"
#include "platform/report/Report.h"

#include <algorithm>
#include <numeric>

namespace report {

namespace {
// The emission field, in the suite's date and time formats.
const QString kDateTimeFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");

bool isText(ElementKind kind)
{
    return kind != ElementKind::Image && kind != ElementKind::Line;
}

// The height the element was designed with; a text element without one takes a line.
double designHeight(const Element& element, const QFont& font)
{
    const double height = element.geometry.height();
    return isText(element.kind) && height <= 0.0 ? lineHeight(font) : height;
}

// How far each element moves down: by the growth of every memo that ends above it,
// plus however far that memo moved itself.
std::vector<double> shiftsBelowMemos(const std::vector<const Element*>& elements,
                                     const std::vector<PlacedElement>& placed)
{
    // Going from the top down makes a memo's own shift final before it is added to the elements
    // below.
    std::vector<std::size_t> topDown(elements.size());
    std::iota(topDown.begin(), topDown.end(), 0);
    std::ranges::stable_sort(topDown, {}, [&](std::size_t i) { return elements[i]->geometry.top(); });
    std::vector<double> shifts(elements.size(), 0.0);
    for (std::size_t i : topDown) {
        for (std::size_t memo : topDown) {
            const Element& above = *elements[memo];
            const double designed = designHeight(above, placed[memo].font);
            // A memo at 0 designed 20 high and grown to 50 moves an element at 25 down by 30; one
            // at 10 starts beside it and stays. If the element at 25 is itself a memo that grows
            // by 10, what lies below it moves 40. Taking the maximum keeps side-by-side memos from
            // adding up: growths of 30 and 10 give 30.
            if (above.kind == ElementKind::Memo && above.geometry.top() + designed <= elements[i]->geometry.top())
                shifts[i] = std::max(shifts[i], shifts[memo] + placed[memo].rect.height() - designed);
        }
    }
    return shifts;
}

std::vector<const Element*> enabledElements(const Band& band)
{
    std::vector<const Element*> enabled;
    // The pointers refer into the band, which must stay unchanged while they are in use.
    for (const Element& element : band.elements()) {
        if (element.enabled)
            enabled.push_back(&element);
    }
    return enabled;
}
} // namespace

// The report is held by reference and must outlive the paginator. The time is formatted once, so
// it reads the same on each page.
Paginator::Paginator(const Report& report, const QDateTime& printedAt)
    : report_(report), printedAt_(printedAt.toString(kDateTimeFormat)), printable_(report.printableRect())
{
    layout_.orientation = report.orientation();
    layout_.pageSize = report.pageSize();
}

Layout Paginator::run()
{
    const bool rows = hasRows();
    // Without rows the result has no pages, unless the report prints when empty: then it gets one
    // page of headers and footer.
    if (!rows && !report_.printIfEmpty())
        return layout_;
    startPage();
    if (rows)
        printRows();
    finishPage();
    return layout_;
}

bool Paginator::hasRows() const
{
    RowSource* rows = report_.rows();
    if (!rows)
        return false;
    // Rewinds the source although the method is const. This has to happen before startPage(),
    // whose headers may show fields of the first row, and printRows() relies on it instead of
    // rewinding again.
    rows->first();
    return !rows->eof();
}

void Paginator::printRows()
{
    const Band& detail = report_.band(BandKind::Detail);
    const double bodyBottom = printable_.bottom() - report_.band(BandKind::PageFooter).height();
    RowSource& rows = *report_.rows();
    for (; !rows.eof(); rows.next()) {
        Arranged arranged = arrange(detail);
        // With the body ending at 960, y_ at 940 and a 30-unit band, 970 breaks the page. The
        // second test fails for the first band of a page; without it an oversized first row would
        // leave behind a page with headers only.
        if (y_ + arranged.height > bodyBottom && y_ > bodyTop_) {
            finishPage();
            startPage();
        }
        put(detail, std::move(arranged), y_);
    }
}

void Paginator::startPage()
{
    // The page is added before its bands are arranged, because put() writes to the last page and
    // page numbers come from the page count.
    Page& page = layout_.pages.emplace_back();
    page.number = static_cast<int>(layout_.pages.size());
    y_ = printable_.top();
    for (BandKind kind : {BandKind::PageHeader, BandKind::ColumnHeader}) {
        const Band& band = report_.band(kind);
        put(band, arrange(band), y_);
    }
    // Marks where the headers end, which lets printRows() tell whether the page has a row yet.
    bodyTop_ = y_;
}

void Paginator::finishPage()
{
    const Band& footer = report_.band(BandKind::PageFooter);
    Arranged arranged = arrange(footer);
    // Anchored to the bottom of the printable area, wherever the rows stopped: a bottom of 1000
    // and a height of 40 give 960.
    const double top = printable_.bottom() - arranged.height;
    put(footer, std::move(arranged), top);
}

void Paginator::put(const Band& band, Arranged arranged, double top)
{
    Page& page = layout_.pages.back();
    const QPointF origin(printable_.left(), top);
    page.bands.push_back({band.kind(), QRectF(origin, QSizeF(printable_.width(), arranged.height)),
                          band.background(), band.topRule()});
    for (PlacedElement& element : arranged.elements) {
        // An element at (10, 5) in a band placed at (40, 200) ends up at (50, 205).
        element.rect.translate(origin);
        page.elements.push_back(std::move(element));
    }
    y_ = top + arranged.height;
}

Paginator::Arranged Paginator::arrange(const Band& band) const
{
    const std::vector<const Element*> elements = enabledElements(band);
    Arranged arranged;
    arranged.height = band.height();
    // All elements are placed before any is shifted, since the shifts depend on the measured memo
    // heights.
    for (const Element* element : elements)
        arranged.elements.push_back(place(band, *element));
    // Only what a memo grew or pushed down stretches the band; the rest is clipped to it.
    const std::vector<double> shifts = shiftsBelowMemos(elements, arranged.elements);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        PlacedElement& placed = arranged.elements[i];
        const double designed = designHeight(*elements[i], placed.font);
        placed.rect.translate(0.0, shifts[i]);
        // In a 40-unit band, a memo at 5 that grows from 30 to 50 ends at 55 and stretches the
        // band to 55. An unmoved label ending at 45 would leave it at 40.
        if (shifts[i] > 0.0 || placed.rect.height() > designed)
            arranged.height = std::max(arranged.height, placed.rect.bottom());
    }
    return arranged;
}

PlacedElement Paginator::place(const Band& band, const Element& element) const
{
    PlacedElement placed;
    placed.name = element.name;
    placed.band = band.kind();
    placed.kind = element.kind;
    placed.text = textOf(element);
    placed.font = fontOf(band, element);
    placed.alignment = element.alignment;
    placed.background = element.background;
    placed.image = element.image;
    // Needs the font chosen above, which sets the height of a text element designed without one.
    placed.rect = QRectF(leftOf(element), element.geometry.top(), element.geometry.width(),
                         designHeight(element, placed.font));
    // A memo grows but does not shrink: designed 20 high, it becomes 50 for 50 units of text and
    // stays 20 for 12.
    if (element.kind == ElementKind::Memo)
        placed.rect.setHeight(std::max(placed.rect.height(),
                                       wrappedTextHeight(placed.font, placed.rect.width(), placed.text)));
    return placed;
}

QString Paginator::textOf(const Element& element) const
{
    const RowSource* rows = report_.rows();
    switch (element.kind) {
    case ElementKind::Label:
        return element.text;
    case ElementKind::DataText:
    case ElementKind::Memo:
        // Blank without a source or past its last row, so no field is read when there is no
        // current row.
        return rows && !rows->eof() ? rows->displayText(element.field) : QString();
    case ElementKind::SystemData:
        // The number is the count of pages so far; startPage() adds the page first, so the first
        // header reads 1.
        return element.text
            + (element.systemData == SystemData::DateTime ? printedAt_
                                                           : QString::number(layout_.pages.size()));
    case ElementKind::Image:
    case ElementKind::Line:
        break;
    }
    return {};
}

QFont Paginator::fontOf(const Band& band, const Element& element) const
{
    return element.font.value_or(band.font().value_or(report_.font()));
}

double Paginator::leftOf(const Element& element) const
{
    if (!element.alignToBand)
        return element.geometry.left();
    // An element 100 wide in a printable width of 700 leaves 600: right alignment puts it at 600,
    // centre at 300, anything else at 0. The geometry's own left is ignored.
    const double room = printable_.width() - element.geometry.width();
    if (element.alignment & Qt::AlignRight)
        return room;
    if (element.alignment & Qt::AlignHCenter)
        return room / 2.0;
    return 0.0;
}

} // namespace report

