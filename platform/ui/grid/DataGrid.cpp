#include "platform/ui/grid/DataGrid.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"
#include "platform/ui/grid/BandedHeader.h"
#include "platform/ui/grid/GridDelegate.h"
#include "platform/ui/grid/GridFooter.h"
#include "platform/ui/grid/GridRoles.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace ui {

namespace {

// Typing into a cell starts editing it, as in the grids users know.
constexpr QAbstractItemView::EditTriggers TypingEdits =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;

}  // namespace

GridView::GridView(QWidget* parent) : QTreeView(parent)
{
    // Flat until grouped: attachViewModel() turns the root decoration on when there is a grouping.
    setRootIsDecorated(false);
    setIndentation(12);
    // The view measures one row and uses its height for the rest, so no row can have a height of
    // its own.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(TypingEdits);
}

// Steps through display positions rather than column numbers, so moved columns are followed as
// seen. With four columns, the current one at position 2 and position 3 hidden, step 1 gives 3,
// which is skipped, and step 2 gives (2 + 2) % 4 = 0. The last step comes back to the starting
// column, so a lone visible column stays selected.
void GridView::moveToNextColumn()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const QHeaderView* columns = header();
    for (int step = 1; step <= columns->count(); ++step) {
        const int visual = (columns->visualIndex(current.column()) + step) % columns->count();
        const int logical = columns->logicalIndex(visual);
        if (!columns->isSectionHidden(logical)) {
            setCurrentIndex(current.sibling(current.row(), logical));
            return;
        }
    }
}

// Writes what has been typed so far through the delegate but leaves the editor open. It runs on
// the model's typingToCommit signal and does nothing when the current cell has no editor.
void GridView::commitOpenEditor()
{
    if (QWidget* editor = indexWidget(currentIndex()))
        commitData(editor);
}

void GridView::commitData(QWidget* editor)
{
    if (recordModel_)
        recordModel_->commitEditor([&] { QTreeView::commitData(editor); });
    else
        QTreeView::commitData(editor);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    // Enter stops here, so the base class does not emit activated() for it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        moveToNextColumn();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// Moving up or down within one column emits nothing. An invalid index has column -1, so losing the
// current cell is reported as -1.
void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (current.column() != previous.column())
        emit selectedColumnChanged(current.column());
}

// Left and right move between columns as in a table, not in and out of the tree.
QModelIndex GridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (cursorAction == MoveLeft || cursorAction == MoveRight) {
        const QHeaderView* columns = header();
        const int direction = cursorAction == MoveRight ? 1 : -1;
        // Unlike moveToNextColumn(), this does not wrap: when only hidden columns or none are left
        // in that direction, the loop ends and the current cell is kept.
        for (int visual = columns->visualIndex(current.column()) + direction;
             visual >= 0 && visual < columns->count(); visual += direction) {
            const int logical = columns->logicalIndex(visual);
            if (!columns->isSectionHidden(logical))
                return current.sibling(current.row(), logical);
        }
        return current;
    }
    return QTreeView::moveCursor(cursorAction, modifiers);
}

void GridView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.data(GroupRowRole).toBool())
        drawGroupRow(painter, option, index);
    else
        QTreeView::drawRow(painter, option, index);
}

// A caption row is one item from the tree column to the last column: the tree's own
// spanning would draw it in the first column, blank when that column is hidden.
void GridView::drawGroupRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QHeaderView* columns = header();
    const int tree = treePosition();
    const int last = columns->logicalIndex(columns->count() - 1);
    // Viewport coordinates, so left is negative when the view is scrolled sideways. With left at
    // -30, columns ending at 500 and a viewport 600 wide, the caption row runs from -30 to 600.
    const int left = columnViewportPosition(tree);
    const int right = std::max(columnViewportPosition(last) + columns->sectionSize(last), viewport()->width());
    // The caption starts after the space for the branches. With the indentation of 12 and a
    // decorated root, a top group is indented 12 pixels and a group inside it 12 * (1 + 1) = 24.
    const int indent = indentation() * (depthOf(index) + (rootIsDecorated() ? 1 : 0));
    const QRect row(left, option.rect.top(), right - left, option.rect.height());

    QStyleOptionViewItem caption = option;
    caption.rect = row.adjusted(indent, 0, 0, 0);
    // The incoming state is dropped and worked out again for the row as a whole, because one
    // caption stands for all its cells: it counts as selected when the row is, or when its cell in
    // the current column is.
    caption.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (selectionModel()->isRowSelected(index.row(), index.parent())
        || selectionModel()->isSelected(index.siblingAtColumn(currentIndex().column())))
        caption.state |= QStyle::State_Selected;
    // Both sides are taken to column 0, so the row shows the focus whichever of its columns is
    // current.
    if (currentIndex().isValid() && currentIndex().siblingAtColumn(0) == index.siblingAtColumn(0) && hasFocus())
        caption.state |= QStyle::State_HasFocus;
    // The caption is the group row's column 0, hidden or not.
    itemDelegateForIndex(index)->paint(painter, caption, index.siblingAtColumn(0));
    // Fills the indent left free before the caption with the branch and its expand arrow.
    drawBranches(painter, QRect(left, row.top(), indent, row.height()), index);
}

// Counts the ancestors: 0 for a top row, 1 for a row directly inside a top group.
int GridView::depthOf(const QModelIndex& index) const
{
    int depth = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++depth;
    return depth;
}

DataGrid::DataGrid(QWidget* parent)
    : QWidget(parent),
      model_(std::make_unique<QueryTableModel>(columns_)),
      view_(new GridView(this)),
      header_(new BandedHeader(view_)),
      delegate_(new GridDelegate(columns_, this)),
      footer_(new GridFooter(header_, this)),
      loading_(new QLabel(view_->viewport())),
      navigatorInfo_(new QLabel(this))
{
    view_->setHeader(header_);
    view_->setRecordModel(model_.get());
    view_->viewport()->installEventFilter(this);
    // The tree view ties clickable titles to its sorting, which the grid leaves to the form.
    header_->setSectionsClickable(true);
    header_->setStretchLastSection(false);
    view_->setItemDelegate(delegate_);
    footer_->hide();
    loading_->setAlignment(Qt::AlignCenter);
    loading_->hide();
    navigatorInfo_->setObjectName(QStringLiteral("navigatorInfo"));
    navigatorInfo_->setContentsMargins(4, 2, 4, 2);
    navigatorInfo_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(footer_);
    layout->addWidget(navigatorInfo_);

    connect(header_, &QHeaderView::sectionClicked, this, &DataGrid::titleClicked);
    connect(view_, &GridView::selectedColumnChanged, this, &DataGrid::selectedColumnChanged);
    connect(view_, &QAbstractItemView::doubleClicked, this, &DataGrid::rowDoubleClicked);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
    connect(delegate_, &GridDelegate::buttonClicked, this, &DataGrid::onButtonClicked);
    connect(model_.get(), &QueryTableModel::currentRowChanged, this, &DataGrid::followCursor);
    connect(model_.get(), &QueryTableModel::typingToCommit, view_, &GridView::commitOpenEditor);
    connect(model_.get(), &QueryTableModel::reloading, this, &DataGrid::matchColumnsToFields);
    connect(model_.get(), &QueryTableModel::cellWritten, this, &DataGrid::cellEdited);
    connect(model_.get(), &QAbstractItemModel::modelReset, this, [this] {
        if (std::exchange(columnsReplaced_, false))
            applyColumns();
    });
    connect(model_.get(), &QAbstractItemModel::modelReset, this, &DataGrid::refreshFooter);
    connect(model_.get(), &QAbstractItemModel::dataChanged, this, &DataGrid::refreshFooter);
    connect(model_.get(), &QAbstractItemModel::modelReset, this, &DataGrid::refreshNavigatorInfo);
    connect(model_.get(), &QAbstractItemModel::rowsInserted, this, &DataGrid::refreshNavigatorInfo);
    connect(model_.get(), &QAbstractItemModel::rowsRemoved, this, &DataGrid::refreshNavigatorInfo);
    connect(model_.get(), &QueryTableModel::currentRowChanged, this, &DataGrid::refreshNavigatorInfo);
    attachViewModel();
}

// The model members are destroyed right after this body, while child widgets would go only later,
// in the QWidget destructor. Without the explicit delete the view would outlive its models.
DataGrid::~DataGrid()
{
    // The view goes before the models it shows.
    delete view_;
}

void DataGrid::setDataSource(data::DataSource* source)
{
    model_->setDataSource(source);
}

data::DataSource* DataGrid::dataSource() const
{
    return model_->dataSource();
}

// Rows and indexes of the view belong to this model. While grouped they differ from those of
// model_ and have to be mapped before they are used there.
QAbstractItemModel* DataGrid::viewModel() const
{
    return grouping_ ? static_cast<QAbstractItemModel*>(grouping_.get()) : model_.get();
}

void DataGrid::attachViewModel()
{
    // The view makes a selection model per model and keeps the old ones otherwise.
    const std::unique_ptr<QItemSelectionModel> previousSelection(view_->selectionModel());
    view_->setModel(viewModel());
    view_->setRootIsDecorated(bool(grouping_));
    // Giving the view another model brings a new selection model, so this connection is made here
    // and not once in the constructor.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { moveCursorTo(current); });
    // These connections must come after setModel(). The view's own reset handler is then connected
    // first and runs first, so the groups are opened again after the view has forgotten them and
    // not before. They end with the grouping object.
    if (grouping_) {
        connect(grouping_.get(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            expandedGroups_.clear();
            rememberExpandedGroups({}, {});
        });
        connect(grouping_.get(), &QAbstractItemModel::modelReset, this, [this] { restoreExpandedGroups({}, {}); });
    }
    // Hidden state, widths and tree position live in the view and its header, not in the model, so
    // they are pushed again for the new one.
    applyColumns();
}

// Goes through setColumns(), so every call refreshes the model and all the columns; a whole set is
// cheaper to pass there at once. The result is the new column's index, 2 for the third column.
int DataGrid::addColumn(GridColumn column)
{
    std::vector<GridColumn> columns = columns_;
    columns.push_back(std::move(column));
    setColumns(std::move(columns));
    return columnCount() - 1;
}

void DataGrid::setColumns(std::vector<GridColumn> columns)
{
    // The order matters: the model is told once columns_ holds the new set, and only then are
    // sections addressed by the new indexes. With automatic columns on, a reload replaces this set
    // if its field names or their order differ from the query's.
    columns_ = std::move(columns);
    model_->columnsChanged();
    applyBands();
    applyColumns();
}

void DataGrid::setAutoColumns(bool automatic)
{
    // Turning this off keeps the columns built so far; matchColumnsToFields() just stops replacing
    // them.
    autoColumns_ = automatic;
    model_->columnsChanged();
}

GridColumn DataGrid::columnForField(const data::Field& field) const
{
    constexpr int WidestInCharacters = 40;
    GridColumn column;
    column.name = toQString(field.fieldName());
    column.fieldName = column.name;
    column.caption = toQString(field.displayLabel());
    // Characters are converted to pixels by the width of a zero in the grid's font, plus 8. With a
    // zero 7 pixels wide, a field 10 characters wide gets 78 pixels, and one of 200 is cut to 40
    // characters and gets 288.
    column.width = std::min(field.displayWidth(), WidestInCharacters) * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 8;
    column.visible = field.visible();
    return column;
}

// Runs inside every reset of the model, before it reads the query's fields.
void DataGrid::matchColumnsToFields()
{
    data::Query* query = model_->query();
    if (!autoColumns_ || !query)
        return;
    std::vector<GridColumn> columns;
    for (std::size_t index = 0; index < query->fieldCount(); ++index)
        columns.push_back(columnForField(query->field(index)));
    // Only field names and their order are compared, so captions, widths and visibility set on
    // these columns survive a reload with the same fields. Going from id, name to name, id counts
    // as a change, and so does a different number of fields.
    const auto sameField = [](const GridColumn& a, const GridColumn& b) { return a.fieldName == b.fieldName; };
    if (std::equal(columns.begin(), columns.end(), columns_.begin(), columns_.end(), sameField))
        return;
    columns_ = std::move(columns);
    // Widths and visibility wait for the modelReset handler, because the model is still in the
    // middle of its reset here.
    columnsReplaced_ = true;
    applyBands();
}

// When several columns share a name, the first one wins.
int DataGrid::columnIndex(const QString& name) const
{
    for (int index = 0; index < columnCount(); ++index)
        if (columns_[index].name == name)
            return index;
    return -1;
}

void DataGrid::applyColumns()
{
    for (int index = 0; index < columnCount(); ++index)
        applyColumn(index);
}

void DataGrid::applyColumn(int index)
{
    const GridColumn& column = columns_[index];
    // Visibility goes first because placeTree() asks the header which sections are hidden.
    // Automatic width comes last, since it replaces the declared width just set.
    view_->setColumnHidden(index, !column.visible);
    placeTree();
    header_->resizeSection(index, column.width);
    if (autoWidth_)
        applyAutoWidth();
}

// The tree (indentation, expand arrows, group captions) goes in the first visible
// column that holds text: the first column may be hidden, and a check box has no room
// for the indentation.
void DataGrid::placeTree()
{
    int tree = -1;
    // Runs from right to left, so the leftmost text column is the last to be taken. For a check
    // box followed by texts A and B, it takes B, then A, and refuses the box. With check boxes
    // only, each replaces the one before and the leftmost stays.
    for (int visual = header_->count() - 1; visual >= 0; --visual) {
        const int logical = header_->logicalIndex(visual);
        if (logical >= columnCount() || header_->isSectionHidden(logical))
            continue;
        if (columns_[logical].kind != ColumnKind::CheckBox || tree < 0 || columns_[tree].kind == ColumnKind::CheckBox)
            tree = logical;
    }
    // With no visible column the tree falls back to column 0.
    view_->setTreePosition(std::max(tree, 0));
}

void DataGrid::setColumnCaption(int index, const QString& caption)
{
    // A bad index, negative ones included, makes at() throw std::out_of_range before anything
    // changes. The other column setters rely on the same check.
    columns_.at(index).caption = caption;
    model_->headerDataChanged(Qt::Horizontal, index, index);
}

void DataGrid::setColumnVisible(int index, bool visible)
{
    columns_.at(index).visible = visible;
    applyColumn(index);
}

void DataGrid::setColumnReadOnly(int index, bool readOnly)
{
    columns_.at(index).readOnly = readOnly;
    // The delegate shows the button of a button-edit column only while the column is editable, so
    // the cells are redrawn.
    view_->viewport()->update();
}

void DataGrid::setColumnField(int index, const QString& fieldName)
{
    columns_.at(index).fieldName = fieldName;
    model_->columnsChanged();
}

void DataGrid::setColumnWidth(int index, int width)
{
    columns_.at(index).width = width;
    applyColumn(index);
}

// A visible column reports the width it has on screen, including one dragged by the user or set by
// automatic width, not the declared one.
std::vector<ColumnLayout> DataGrid::columnLayout() const
{
    std::vector<ColumnLayout> layout;
    for (int visual = 0; visual < header_->count(); ++visual) {
        const int logical = header_->logicalIndex(visual);
        const GridColumn& column = columns_[logical];
        const bool hidden = header_->isSectionHidden(logical);
        // A hidden section measures 0: report the width the column shows with.
        const int width = hidden ? column.width : header_->sectionSize(logical);
        layout.push_back({column.caption, column.fieldName, width, !hidden, model_->columnAlignment(logical),
                          column.headerAlignment});
    }
    return layout;
}

void DataGrid::setBands(std::vector<GridBand> bands)
{
    bands_ = std::move(bands);
    applyBands();
}

// The header gets one band index per column, in the order of columns_, so this has to run again
// whenever the columns or the bands are replaced.
void DataGrid::applyBands()
{
    std::vector<int> bandOfSection;
    for (const GridColumn& column : columns_)
        bandOfSection.push_back(column.band);
    header_->setBands(bands_, std::move(bandOfSection));
}

void DataGrid::setBandHeadersVisible(bool visible)
{
    header_->setBandsVisible(visible);
}

void DataGrid::setGrouping(std::vector<GroupLevel> levels)
{
    // The old grouping goes only once the view has let go of it.
    const std::unique_ptr<GroupingModel> previous = std::move(grouping_);
    // The move above left grouping_ null, so with no levels viewModel() falls back to the plain
    // model.
    if (!levels.empty())
        grouping_ = std::make_unique<GroupingModel>(*model_, std::move(levels));
    // The remembered paths are made of captions of the old levels and mean nothing under the new
    // ones.
    expandedGroups_.clear();
    attachViewModel();
}

// Every post makes the query report new data and the grouping rebuild; the user's
// open groups must stay open through that.
void DataGrid::rememberExpandedGroups(const QModelIndex& parent, const QString& path)
{
    const QAbstractItemModel* model = viewModel();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // A closed group is not searched, so groups left open inside it are forgotten.
        if (!index.data(GroupRowRole).toBool() || !view_->isExpanded(index))
            continue;
        // A group is known by the captions from the top down to it, as indexes do not survive the
        // reset. The separator keeps the levels apart: North containing East differs from a single
        // caption NorthEast. A group whose caption changes comes back closed.
        const QString groupPath = path + QChar(0x1f) + index.data().toString();
        expandedGroups_.insert(groupPath);
        rememberExpandedGroups(index, groupPath);
    }
}

void DataGrid::restoreExpandedGroups(const QModelIndex& parent, const QString& path)
{
    const QAbstractItemModel* model = viewModel();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // Has to build the path exactly as rememberExpandedGroups() does, or no group is found
        // again.
        const QString groupPath = path + QChar(0x1f) + index.data().toString();
        if (index.data(GroupRowRole).toBool() && expandedGroups_.contains(groupPath)) {
            view_->expand(index);
            restoreExpandedGroups(index, groupPath);
        }
    }
}

void DataGrid::expandAll()
{
    view_->expandAll();
}

void DataGrid::collapseAll()
{
    view_->collapseAll();
}

void DataGrid::addFooterCount(int column, const QString& format)
{
    // Checked before anything is stored. The -1 that columnIndex() gives for an unknown name ends
    // up here as an exception.
    if (column < 0 || column >= columnCount())
        throw std::out_of_range("the grid has no column " + std::to_string(column));
    footerCounts_.push_back({column, format});
    footer_->show();
    refreshFooter();
}

QString DataGrid::footerText(int column) const
{
    return footer_->text(column);
}

void DataGrid::refreshFooter()
{
    // Inside an update nothing is counted; the outermost endUpdate() makes up for it.
    if (footerCounts_.empty() || updateDepth_ > 0)
        return;
    for (const FooterCount& summary : footerCounts_) {
        if (summary.column >= columnCount())
            continue;  // the query came back with fewer fields
        const int count = model_->countValues(toStdString(columns_[summary.column].fieldName));
        footer_->setText(summary.column, toQString(data::formatFloat(toStdString(summary.format), count)));
    }
}

void DataGrid::setLoadingText(const QString& text)
{
    loading_->setText(text);
}

QString DataGrid::loadingTextShown() const
{
    // The label counts as visible only if its parents are too, so a grid that is not on screen
    // reports no text.
    return loading_->isVisible() ? loading_->text() : QString();
}

void DataGrid::showLoading(bool shown)
{
    if (loading_->text().isEmpty())
        return;
    // The label is in no layout, so it is fitted to the viewport each time it is shown.
    loading_->setGeometry(view_->viewport()->rect());
    loading_->setVisible(shown);
    if (shown)
        loading_->repaint();
}

void DataGrid::setNavigatorInfoVisible(bool visible)
{
    // Shown first, because refreshNavigatorInfo() returns at once while the label is hidden.
    navigatorInfo_->setVisible(visible);
    refreshNavigatorInfo();
}

QString DataGrid::navigatorInfo() const
{
    // Asks only about visibility within the grid, so the text can be read even when the form
    // around it is not shown.
    return navigatorInfo_->isVisibleTo(this) ? navigatorInfo_->text() : QString();
}

void DataGrid::refreshNavigatorInfo()
{
    if (navigatorInfo_->isHidden())
        return;
    const int rows = model_->query() ? model_->rowCount() : 0;
    // Rows count from 0 and the text from 1: row 4 of 10 reads as 5. A current row of -1 is taken
    // as the first, and without rows both numbers are 0.
    const int current = rows > 0 ? std::max(model_->currentRow(), 0) + 1 : 0;
    navigatorInfo_->setText(tr("Registro %1 de %2").arg(current).arg(rows));
}

void DataGrid::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    // The edit triggers only keep editors from opening. A check box is toggled by the delegate
    // without an editor, after asking the model's flags, so the model is told as well.
    model_->setReadOnly(readOnly);
    view_->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers : TypingEdits);
}

void DataGrid::setEditsNewRowOnly(bool newRowOnly)
{
    model_->setEditsNewRowOnly(newRowOnly);
}

void DataGrid::setPostTypedAtOnce(bool atOnce)
{
    model_->setPostTypedAtOnce(atOnce);
}

void DataGrid::setRowSelect(bool wholeRow)
{
    view_->setSelectionBehavior(wholeRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void DataGrid::setAutoColumnWidth(bool fill)
{
    autoWidth_ = fill;
    // Turning it off brings back the declared widths.
    applyColumns();
}

// Declared widths are kept as proportions; the visible columns share the viewport.
void DataGrid::applyAutoWidth()
{
    int declared = 0;
    std::vector<int> shown;
    for (int index = 0; index < columnCount(); ++index)
        if (columns_[index].visible) {
            // Counting at least 1 for each column keeps the divisor below above zero, even when
            // every declared width is 0.
            declared += std::max(columns_[index].width, 1);
            shown.push_back(index);
        }
    if (shown.empty())
        return;
    const int available = view_->viewport()->width();
    int left = available;
    for (int index : shown) {
        // Integer division loses pixels, so the last column takes what is left. Widths 100, 50 and
        // 50 in a viewport of 401 become 200, 100 and 101.
        const int width = index == shown.back() ? left : std::max(columns_[index].width, 1) * available / declared;
        header_->resizeSection(index, width);
        left -= width;
    }
}

void DataGrid::setLastColumnFills(bool fills)
{
    header_->setStretchLastSection(fills);
}

void DataGrid::fitColumnsToContent()
{
    // Automatic width goes first, or the next resize of the viewport would undo the fit.
    setAutoColumnWidth(false);
    for (int index = 0; index < columnCount(); ++index)
        if (columns_[index].visible) {
            view_->resizeColumnToContents(index);
            // Stored as the declared width, so a later applyColumn() keeps the fitted size.
            columns_[index].width = header_->sectionSize(index);
        }
}

void DataGrid::setRowColors(RowColorsFunction rowColors)
{
    model_->setRowColors(std::move(rowColors));
    view_->viewport()->update();
}

void DataGrid::beginUpdate()
{
    // Updates nest: only the outermost call stops the painting, and only its matching endUpdate()
    // starts it again. After two begins, the first end brings the depth to 1 and returns.
    if (updateDepth_++ == 0)
        view_->setUpdatesEnabled(false);
}

void DataGrid::endUpdate()
{
    if (--updateDepth_ > 0)
        return;
    view_->setUpdatesEnabled(true);
    refreshFooter();
}

int DataGrid::selectedColumn() const
{
    // Gives -1 when no cell is current; followCursor() turns that into column 0.
    return view_->currentIndex().column();
}

void DataGrid::setSelectedColumn(int column)
{
    const QModelIndex current = view_->currentIndex();
    // With no current cell the first row is used, and a grid without rows is left as it is.
    const QModelIndex row = current.isValid() ? current : viewModel()->index(0, 0);
    if (row.isValid())
        view_->setCurrentIndex(row.sibling(row.row(), column));
}

void DataGrid::moveToNextColumn()
{
    view_->moveToNextColumn();
}

void DataGrid::followCursor(int row)
{
    if (syncing_)
        return;
    const QScopedValueRollback guard(syncing_, true);
    // The query knows only rows, so the column the user was in is kept.
    const int column = std::max(selectedColumn(), 0);
    QModelIndex index = model_->index(row, column);
    if (grouping_)
        index = grouping_->mapFromSource(index);
    // This makes the selection model report a new current cell, and moveCursorTo() ignores it
    // because syncing_ is set.
    view_->setCurrentIndex(index);
}

void DataGrid::moveCursorTo(const QModelIndex& current)
{
    if (syncing_)
        return;
    // A row with no record behind it maps to an invalid index and leaves the query's cursor where
    // it is.
    const QModelIndex record = grouping_ ? grouping_->mapToSource(current) : current;
    if (!record.isValid())
        return;
    {
        // The inner block ends the rollback before the check below; with syncing_ still set,
        // followCursor() would return without doing anything. If the user goes from record 3 to 5
        // and the query stays on 3, the view is taken back to 3.
        const QScopedValueRollback guard(syncing_, true);
        // The qualification is needed, as the local variable guard hides the function of that
        // name.
        ui::guard([&] { model_->setCurrentRow(record.row()); });
    }
    // A query that refused to leave its record (a failed post) keeps the grid on it.
    if (model_->currentRow() != record.row())
        followCursor(model_->currentRow());
}

void DataGrid::onButtonClicked(const QModelIndex& index)
{
    // The signal carries only the column, so the clicked record is made current before the
    // handlers look for it.
    view_->setCurrentIndex(index);
    emit buttonClicked(index.column());
}

// The columns share the viewport, whose width settles only after the grid's own resize
// (a scroll bar may come or go). The event's type comes first: the filter also sees the
// viewport's last events while the view around it is being destroyed.
bool DataGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && autoWidth_ && watched == view_->viewport())
        applyAutoWidth();
    return QWidget::eventFilter(watched, event);
}

}  // namespace ui
