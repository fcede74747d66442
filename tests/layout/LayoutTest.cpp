// Every window of the plug-in, on every tab and inner page, in the three languages,
// over the demo data: nothing the user reads may be cut, no edit may be too narrow for
// its field's text (the numeric fields filled to their widest) nor stretched across the
// page, grids fill their width and show their cells whole. Every input has a name a
// screen reader can say, every text shown in Spanish or English comes from that
// language's catalogue, and the editor fits a laptop screen on every page without
// changing its size.

#include "platform/data/Field.h"
#include "platform/ui/Commands.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/DataLabel.h"
#include "platform/ui/Language.h"
#include "platform/ui/grid/DataGrid.h"
#include "platform/ui/grid/GridRoles.h"
#include "src/accounting/U_ProcessarContabilizacaoInconsistencia.h"
#include "src/framework/C_FiltroGlobal.h"
#include "src/host/U_Erro.h"
#include "src/lookup/C_PesquisaGlobal.h"
#include "src/lookup/C_PesquisaGlobal2.h"
#include "src/lookup/C_PesquisaGlobal5.h"
#include "src/lookup/C_PesquisaGlobal5Report.h"
#include "src/lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "tests/common/EditorFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QXmlStreamReader>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// Room a line edit keeps around its text (frame and text margins).
constexpr int EditPadding = 8;
// Room a grid cell keeps around its text.
constexpr int CellPadding = 6;

// Drops each ampersand not followed by another: "&Abrir" becomes "Abrir", and "A && B" keeps one
// ampersand, as Qt draws it.
QString withoutAccelerator(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

std::string name(const QWidget& widget)
{
    // Widgets without an object name are reported by class, so a defect line still points at
    // something.
    return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName().toStdString();
}

// The defects found on one window, each once, however many pages show it.
class Inspection {
public:
    explicit Inspection(std::string where) : where_(std::move(where)) {}

    // Sets the page that later defects are filed under, so it has to be called before the page is
    // inspected.
    void page(const std::string& page) { page_ = page; }

    void defect(const QWidget& widget, const std::string& what)
    {
        // The set compares the complete line, page included, so a repeat under the same page path
        // is dropped and the report comes out sorted.
        defects_.insert(where_ + " / " + page_ + ": " + name(widget) + " " + what);
    }

    std::string report() const
    {
        std::ostringstream out;
        for (const std::string& defect : defects_)
            out << "\n  " << defect;
        return out.str();
    }
    bool clean() const { return defects_.empty(); }

private:
    std::string where_;
    std::string page_;
    std::set<std::string> defects_;
};

std::string measure(const QString& text, int needed, int has)
{
    // The needed width is the caller's figure with its padding, not the bare width of the text.
    return "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " px, has " + std::to_string(has);
}

void inspectLabels(QWidget& window, Inspection& found)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = withoutAccelerator(label->text());
        // Wrapped labels may use several lines, and rich text would be measured with its markup,
        // so neither fits a single-line measure. Hidden labels belong to other pages or states.
        if (!label->isVisible() || text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text))
            continue;
        // The label's own margin lies inside its contents rectangle on both sides: a 50 px text
        // with margin 2 needs 54 px.
        const int needed = label->fontMetrics().horizontalAdvance(text) + 2 * label->margin();
        const int has = label->contentsRect().width();
        if (needed > has)
            found.defect(*label, "cut: " + measure(text, needed, has));
    }
}

void inspectButtons(QWidget& window, Inspection& found)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Buttons placed directly on a tab bar are left out; inspectTabs judges the bar as a
        // whole.
        if (!button->isVisible() || button->text().isEmpty() || qobject_cast<QTabBar*>(button->parentWidget()))
            continue;
        const QString text = withoutAccelerator(button->text());
        const bool box = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        // A check box or radio button also needs room for its indicator, which its size hint
        // includes. Other buttons need the text plus 4 px.
        const int needed = box ? button->sizeHint().width() : button->fontMetrics().horizontalAdvance(text) + 4;
        if (needed > button->width())
            found.defect(*button, "cut: " + measure(text, needed, button->width()));
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        const QString title = withoutAccelerator(group->title());
        if (!group->isVisible() || title.isEmpty())
            continue;
        // The title needs room beyond its text, and more of it when the group box carries a check
        // indicator.
        const int needed = group->fontMetrics().horizontalAdvance(title) + (group->isCheckable() ? 30 : 12);
        if (needed > group->width())
            found.defect(*group, "title cut: " + measure(title, needed, group->width()));
    }
}

void inspectTabs(QWidget& window, Inspection& found)
{
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        // The bar's size hint is the width that shows its tabs side by side; when the tab widget
        // is narrower, the bar has to scroll.
        const int needed = tabs->tabBar()->sizeHint().width();
        if (needed > tabs->width())
            found.defect(*tabs, "tab bar scrolls: needs " + std::to_string(needed) + " px, has "
                                    + std::to_string(tabs->width()));
    }
}

// Short fields: numbers and texts of a dozen characters at most.
bool shortField(const data::Field& field)
{
    // Any type other than String counts as short, whatever its size; a string passes at size 12
    // and not at 13.
    return field.dataType() != data::FieldType::String || field.size() <= 12;
}

void inspectEdits(QWidget& window, Inspection& found)
{
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        // The data binding is a separate base class, so it is reached by a dynamic cast across the
        // object. Edits without a field are skipped.
        auto* bound = dynamic_cast<ui::DataControl*>(edit);
        if (!edit->isVisible() || !bound || !bound->field() || !shortField(*bound->field()))
            continue;
        const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + EditPadding;
        // An empty or very short text would make any edit look stretched, so the minimum size hint
        // sets a floor for the upper limit.
        const int widest = std::max(needed, edit->minimumSizeHint().width());
        if (needed > edit->width())
            found.defect(*edit, "too narrow: " + measure(edit->text(), needed, edit->width()));
        else if (edit->width() > std::max(3 * widest, widest + 160))
            found.defect(*edit, "stretched: " + measure(edit->text(), widest, edit->width()));
    }
}

// The first rows a user sees, group rows and rows of open groups alike.
std::vector<QModelIndex> shownRows(QTreeView& view)
{
    std::vector<QModelIndex> rows;
    // Starts at the row in the top left corner and walks down the expanded rows, going on below
    // the visible area up to 40 rows. An empty view gives an invalid index and so an empty list.
    for (QModelIndex row = view.indexAt(QPoint(1, 1)); row.isValid() && rows.size() < 40; row = view.indexBelow(row))
        rows.push_back(row);
    return rows;
}

void inspectGrid(ui::DataGrid& grid, Inspection& found)
{
    QTreeView& view = *grid.view();
    const QHeaderView& header = *view.header();
    if (view.horizontalScrollBar()->isVisible())
        found.defect(grid, "shows a horizontal scroll bar");
    int columnsWidth = 0;
    for (int column = 0; column < header.count(); ++column)
        if (!header.isSectionHidden(column))
            columnsWidth += header.sectionSize(column);
    // One pixel of difference is accepted. Columns that are too wide show up as the scroll bar
    // reported above.
    if (columnsWidth < view.viewport()->width() - 1)
        found.defect(grid, "leaves a blank strip: columns " + std::to_string(columnsWidth) + " px of "
                               + std::to_string(view.viewport()->width()));
    // Numbers go right under any title; a text goes to its title's side (a centred title
    // suits either).
    const auto side = [](Qt::Alignment alignment) { return alignment & (Qt::AlignLeft | Qt::AlignRight); };
    // Group rows carry a caption instead of record values, so the first real record stands for its
    // columns. With none among the rows examined, the index stays invalid and the alignment loop
    // does not run.
    const QModelIndex firstRecord = [&] {
        for (const QModelIndex& row : shownRows(view))
            if (!row.data(ui::GroupRowRole).toBool())
                return row;
        return QModelIndex();
    }();
    for (int column = 0; column < header.count() && firstRecord.isValid(); ++column) {
        const QModelIndex cell = firstRecord.siblingAtColumn(column);
        bool number = false;
        cell.data().toString().toDouble(&number);
        const Qt::Alignment title = Qt::Alignment(header.model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        const Qt::Alignment values = Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt());
        // A centred title or value has neither side flag, so side() gives zero and the column
        // passes. Only two explicit, opposite sides are a defect.
        if (!header.isSectionHidden(column) && !number && !cell.data().toString().isEmpty() && side(title)
            && side(values) && side(values) != side(title))
            found.defect(grid, "aligns the texts of column " + std::to_string(column) + " apart from its title");
    }
    for (int column = 0; column < header.count(); ++column) {
        const QString title = header.model()->headerData(column, Qt::Horizontal).toString();
        // The title gets padding on both sides, 12 px in all.
        const int needed = header.fontMetrics().horizontalAdvance(title) + 2 * CellPadding;
        if (!header.isSectionHidden(column) && needed > header.sectionSize(column))
            found.defect(grid, "cuts the title " + measure(title, needed, header.sectionSize(column)));
    }
    const QFontMetrics metrics = view.fontMetrics();
    for (const QModelIndex& row : shownRows(view)) {
        if (row.data(ui::GroupRowRole).toBool()) {
            const QString caption = row.siblingAtColumn(0).data().toString();
            // A group caption may run over the following columns, so its room is counted from the
            // tree column to the edge of the viewport instead of by its own cell.
            const int has = view.viewport()->width() - header.sectionViewportPosition(view.treePosition())
                            - view.visualRect(row).left() % view.indentation();
            // Two indentations are reserved beside the caption. With 400 px of room and an
            // indentation of 20, a caption of 350 px needs 396 and fits, while one of 355 needs
            // 401 and is reported.
            if (metrics.horizontalAdvance(caption) + CellPadding + 2 * view.indentation() > has)
                found.defect(grid, "cuts the group \"" + caption.toStdString() + "\"");
            // The caption is the only text checked on a group row; the cell checks below are for
            // records.
            continue;
        }
        for (int column = 0; column < header.count(); ++column) {
            if (header.isSectionHidden(column))
                continue;
            const QString text = row.siblingAtColumn(column).data().toString();
            // For the tree column this rectangle already leaves out the indentation, so the width
            // is what the text really gets.
            const int has = view.visualRect(row.siblingAtColumn(column)).width();
            const int needed = metrics.horizontalAdvance(text) + CellPadding;
            // Messages of a line or more end in an ellipsis; codes, names and dates may not.
            if (!text.isEmpty() && text.size() <= 40 && needed > has)
                found.defect(grid, "cuts a cell of column " + std::to_string(column) + ": " + measure(text, needed, has));
        }
    }
}

void inspectGrids(QWidget& window, Inspection& found)
{
    for (ui::DataGrid* grid : window.findChildren<ui::DataGrid*>())
        if (grid->isVisible())
            inspectGrid(*grid, found);
}

// Texts of neighbouring labels and controls on one line keep a gap between them.
QRect textRect(const QLabel& label)
{
    // Works out where the text is drawn inside the label, from its alignment and layout direction.
    // The result is in the label's own coordinates; the caller moves it to the window's.
    const QString text = withoutAccelerator(label.text());
    const QSize size(label.fontMetrics().horizontalAdvance(text), label.fontMetrics().height());
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), size, label.contentsRect());
}

void inspectGaps(QWidget& window, Inspection& found)
{
    struct Piece {
        QWidget* widget;
        QRect rect;
    };
    std::vector<Piece> pieces;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A child that is a window of its own, such as a popup, has no place in this window's
        // layout and is left out.
        if (!widget->isVisible() || widget->window() != &window)
            continue;
        // Labels count by their drawn text, since the blank part of a wide label may well lie
        // against its neighbour. Line edits count by their whole frame.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().isEmpty() && !label->wordWrap() && !Qt::mightBeRichText(label->text()))
                pieces.push_back({label, textRect(*label).translated(label->mapTo(&window, QPoint()))});
        } else if (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) {
            // The line edit inside a spin box is left out here, because it is part of another
            // control.
            pieces.push_back({widget, QRect(widget->mapTo(&window, QPoint()), widget->size())});
        }
    }
    for (const Piece& a : pieces)
        for (const Piece& b : pieces) {
            // Each pair is taken with the left piece first; when both start at the same place, it
            // is tried both ways.
            if (a.widget == b.widget || a.rect.left() > b.rect.left())
                continue;
            // Two pieces share a line when they overlap by at least half the height of the lower
            // one. Two of 20 px at tops 0 and 5 overlap by 19 - 5 = 14, more than the 10 needed;
            // pieces further apart give a negative number.
            const int shared = std::min(a.rect.bottom(), b.rect.bottom()) - std::max(a.rect.top(), b.rect.top());
            if (shared < std::min(a.rect.height(), b.rect.height()) / 2)
                continue;
            // Overlaps give a negative gap and are reported too. Only a label on the left is
            // blamed. QRect::right() is the last pixel inside, so with a text ending at 99 a
            // neighbour at 102 is reported and one at 103 passes.
            if (b.rect.left() - a.rect.right() < 4 && qobject_cast<QLabel*>(a.widget))
                found.defect(*a.widget, "touches " + name(*b.widget));
        }
}

// What a language's catalogue holds: the Portuguese texts it translates into something
// else, and every text it gives.
struct Catalogue {
    std::set<QString> translated;
    std::set<QString> texts;

    bool holds(const QString& text) const { return texts.count(text) > 0; }
    bool portuguese(const QString& text) const { return translated.count(text) > 0 && !holds(text); }
};

// An element's text; Linguist writes control characters as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QStringLiteral("byte"))
                text += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUShort(nullptr, 16));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

Catalogue readCatalogue(const QString& file)
{
    Catalogue catalogue;
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.toStdString());
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QStringLiteral("source")) {
            source = readText(xml);
        } else if (xml.name() == QStringLiteral("translation")) {
            const QString translation = readText(xml);
            catalogue.texts.insert(translation);
            if (translation != source)
                catalogue.translated.insert(source);
        }
    }
    if (xml.hasError())
        throw std::runtime_error(file.toStdString() + ": " + xml.errorString().toStdString());
    return catalogue;
}

// The catalogue of the language under test; none in Portuguese, the source language.
const Catalogue* shownLanguage = nullptr;

// Texts that are no words: numbers, codes, symbols and the button of a code lookup.
bool needsNoTranslation(const QString& text)
{
    static const QRegularExpression noWords(QStringLiteral("^[\\d\\W_]*$|^[A-Z]{1,5}$"));
    return noWords.match(text).hasMatch();
}

void inspectText(const QWidget& widget, const QString& shown, const std::string& what, Inspection& found)
{
    const QString text = withoutAccelerator(shown).trimmed();
    if (text.isEmpty() || needsNoTranslation(text))
        return;
    if (shownLanguage->portuguese(shown) || shownLanguage->portuguese(text))
        found.defect(widget, what + " stays Portuguese: \"" + text.toStdString() + "\"");
    else if (!shownLanguage->holds(shown) && !shownLanguage->holds(text))
        found.defect(widget, what + " is not in the catalogue: \"" + text.toStdString() + "\"");
}

// Words the form itself shows; data shown by bound labels and grids' cells is left out.
void inspectTranslations(QWidget& window, Inspection& found)
{
    if (!shownLanguage)
        return;
    inspectText(window, window.windowTitle(), "title", found);
    // The grid's navigator counts records ("Registro 1 de 198").
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !dynamic_cast<ui::DataControl*>(label) && label->objectName() != "navigatorInfo")
            inspectText(*label, label->text(), "label", found);
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && !qobject_cast<QTabBar*>(button->parentWidget())) {
            inspectText(*button, button->text(), "button", found);
            inspectText(*button, button->toolTip(), "hint", found);
        }
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        if (group->isVisible())
            inspectText(*group, group->title(), "group", found);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int tab = 0; tabs->isVisible() && tab < tabs->count(); ++tab)
            inspectText(*tabs, tabs->tabText(tab), "tab", found);
    for (ui::DataGrid* grid : window.findChildren<ui::DataGrid*>()) {
        const QHeaderView& header = *grid->view()->header();
        for (int column = 0; grid->isVisible() && column < header.count(); ++column)
            if (!header.isSectionHidden(column))
                inspectText(*grid, header.model()->headerData(column, Qt::Horizontal).toString(), "column title", found);
    }
}

// Each input says what it is (its label) to a screen reader.
void inspectAccessibleNames(QWidget& window, Inspection& found)
{
    for (QWidget* input : window.findChildren<QWidget*>()) {
        const bool lineEdit = qobject_cast<QLineEdit*>(input) && !qobject_cast<QAbstractSpinBox*>(input->parentWidget())
                              && !qobject_cast<QComboBox*>(input->parentWidget())
                              && !qobject_cast<QAbstractItemView*>(input->parentWidget()->parentWidget());
        const bool isInput = lineEdit || qobject_cast<QComboBox*>(input) || qobject_cast<QAbstractSpinBox*>(input)
                             || qobject_cast<QPlainTextEdit*>(input) || qobject_cast<ui::GridView*>(input);
        if (!isInput || !input->isVisible())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            found.defect(*input, "has no accessible name");
    }
}

void inspectPage(QWidget& window, Inspection& found)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    inspectLabels(window, found);
    inspectButtons(window, found);
    inspectTabs(window, found);
    inspectEdits(window, found);
    inspectGrids(window, found);
    inspectGaps(window, found);
    inspectTranslations(window, found);
    inspectAccessibleNames(window, found);
}

void inspectPages(QWidget& window, QTabWidget& tabs, const std::string& path, Inspection& found)
{
    for (int page = 0; page < tabs.count(); ++page) {
        if (!tabs.isTabVisible(page))
            continue;
        // The page has to be current before it is inspected, since the inspectors pass over hidden
        // widgets. The last visible page stays selected when the loop ends.
        tabs.setCurrentIndex(page);
        const std::string pagePath = path + "/" + tabs.widget(page)->objectName().toStdString();
        found.page(pagePath);
        inspectPage(window, found);
        // Inner tab widgets are looked up after the page is shown, and those still hidden are
        // skipped. The recursion adds the inner page's name to the path, so a defect can be traced
        // to the tabs that lead to it.
        for (QTabWidget* inner : tabs.widget(page)->findChildren<QTabWidget*>())
            if (inner->parentWidget() && inner->window() == &window && inner->isVisible())
                inspectPages(window, *inner, pagePath, found);
    }
}

// The outermost tab widgets of the window; none on a window without tabs.
void inspectWindow(QWidget& window, Inspection& found)
{
    // The first pass takes the window as it stands, before any tab is switched; for a window
    // without tabs it is the only one.
    found.page("-");
    inspectPage(window, found);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        QWidget* holder = tabs->parentWidget();
        // Climbs until it meets the window or another tab widget. Reaching the window means no tab
        // widget lies around this one; nested ones are left to inspectPages.
        while (holder != &window && !qobject_cast<QTabWidget*>(holder))
            holder = holder->parentWidget();
        if (holder == &window)
            inspectPages(window, *tabs, tabs->objectName().toStdString(), found);
    }
}

const char* languageName(ui::Language language)
{
    // These codes also end up in the test names, where GoogleTest accepts only letters, digits and
    // underscores.
    switch (language) {
    case ui::Language::Portuguese: return "pt";
    case ui::Language::Spanish: return "es";
    case ui::Language::English: return "en";
    }
    return "?";
}

class Layout : public EditorFixture, public testing::WithParamInterface<ui::Language> {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ui::LanguageDispatcher::instance().setActiveLanguage(GetParam());
        if (GetParam() != ui::Language::Portuguese) {
            catalogue_ = readCatalogue(QStringLiteral(ZELTA_TRANSLATIONS_DIR "/zelta_%1.ts").arg(languageName(GetParam())));
            shownLanguage = &catalogue_;
        }
        login("ZELTA");
    }

    void TearDown() override
    {
        shownLanguage = nullptr;
        ui::LanguageDispatcher::instance().setActiveLanguage(ui::Language::Portuguese);
        EditorFixture::TearDown();
    }

    Catalogue catalogue_;

    std::string where(const char* window) const { return std::string(window) + " (" + languageName(GetParam()) + ")"; }

    // Every numeric field of the record takes the widest whole number it accepts, up
    // to six digits, the widest code the suite stores.
    void fillNumbersToTheirWidth()
    {
        data::Query& record = Q_Parametros;
        for (std::size_t index = 0; index < record.fieldCount(); ++index) {
            data::Field& field = record.field(index);
            if (field.dataType() != data::FieldType::Float && field.dataType() != data::FieldType::Integer)
                continue;
            // Tries 999999, 99999 and so on down to 9, since (999999 - 9) / 10 = 99999. An
            // exception means the field refuses the number, and the next shorter one is tried; a
            // field that refuses even 9 keeps its value.
            for (double widest = 999999; widest >= 9; widest = (widest - 9) / 10) {
                try {
                    field.setAsFloat(widest);
                    break;
                } catch (const std::exception&) {
                }
            }
        }
    }
};

TEST_P(Layout, ParameterListShowsEverythingWhole)
{
    TF_Parametros_Materiais list;
    // Shown before the inspection, because invisible widgets are not measured.
    list.show();
    Inspection found(where("F_Parametros_Materiais"));
    inspectWindow(list, found);
    EXPECT_TRUE(found.clean()) << found.report();
}

// A 1366x768 laptop with a panel leaves 1366x728 for a window.
constexpr QSize LaptopScreen(1366, 728);

TEST_P(Layout, EditorShowsEverythingWholeOnEveryPage)
{
    abreEditor();
    Inspection demo(where("F_Parametros_Materiais_Detalhe, demo record"));
    Inspection widest(where("F_Parametros_Materiais_Detalhe, widest numbers"));
    altera(1, [&] {
        const QSize shown = editor->frameGeometry().size();
        EXPECT_LE(shown.width(), LaptopScreen.width());
        EXPECT_LE(shown.height(), LaptopScreen.height());
        inspectWindow(*editor, demo);
        EXPECT_EQ(editor->frameGeometry().size(), shown) << "the editor keeps its size from page to page";
        fillNumbersToTheirWidth();
        inspectWindow(*editor, widest);
    });
    EXPECT_TRUE(demo.clean()) << demo.report();
    EXPECT_TRUE(widest.clean()) << widest.report();
}

TEST_P(Layout, MaterialPickerShowsEverythingWhole)
{
    TF_PesquisaMaterialFamiliaGrupo picker;
    picker.show();
    // The search fills the grid; without rows the cell and alignment checks would have nothing to
    // measure.
    ui::click(*picker.ui.B_Localiza);
    Inspection found(where("F_PesquisaMaterialFamiliaGrupo"));
    inspectWindow(picker, found);
    EXPECT_TRUE(found.clean()) << found.report();
}

TEST_P(Layout, InconsistencyListingShowsEverythingWhole)
{
    // The procedure runs before the window is built, since an empty listing would pass the cell
    // checks untested.
    session->execute("BEGIN ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
    TF_ProcessarContabilizacaoInconsistencia listing;
    listing.show();
    Inspection found(where("F_ProcessarContabilizacaoInconsistencia"));
    inspectWindow(listing, found);
    EXPECT_TRUE(found.clean()) << found.report();
}

// The dialogs the editor and the list open, before a lookup fills its grid: their words
// are whole and translated, and their inputs named, on every page.
TEST_P(Layout, DialogsShowTheirWordsWholeAndNameTheirInputs)
{
    const auto inspect = [&](QWidget& dialog, const char* name) {
        dialog.show();
        Inspection found(where(name));
        const auto words = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
            inspectLabels(dialog, found);
            inspectButtons(dialog, found);
            inspectTabs(dialog, found);
            inspectTranslations(dialog, found);
            inspectAccessibleNames(dialog, found);
        };
        words();
        for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                found.page(tabs->widget(page)->objectName().toStdString());
                words();
            }
        EXPECT_TRUE(found.clean()) << found.report();
    };
    TF_FiltroGlobal filter;
    inspect(filter, "F_FiltroGlobal");
    TF_PesquisaGlobal lookup;
    inspect(lookup, "F_PesquisaGlobal");
    TF_PesquisaGlobal2 lookup2;
    inspect(lookup2, "F_PesquisaGlobal2");
    TF_PesquisaGlobal5 lookup5;
    inspect(lookup5, "F_PesquisaGlobal5");
    TF_PesquisaGlobal5Report lookupReport;
    inspect(lookupReport, "F_PesquisaGlobal5Report");
    TF_Erro error;
    inspect(error, "F_Erro");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Layout,
                         testing::Values(ui::Language::Portuguese, ui::Language::Spanish, ui::Language::English),
                         [](const testing::TestParamInfo<ui::Language>& info) {
                             return std::string(languageName(info.param));
                         });

} // namespace
