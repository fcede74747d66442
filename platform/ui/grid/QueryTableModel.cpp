#include "platform/ui/grid/QueryTableModel.h"

#include "platform/data/DataSource.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"
#include "platform/ui/grid/GridRoles.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <limits>
#include <utility>

namespace ui {

namespace {

// Numbers and dates go through the field's display format, as Field::displayText
// does for the current record.
QString displayTextOf(const data::Field& field, const data::Variant& value)
{
    if (value.isNull() || field.displayFormat().empty())
        return toQString(value.toText());
    switch (value.type()) {
    case data::VariantType::Integer:
    case data::VariantType::Float:
        return toQString(data::formatFloat(field.displayFormat(), value.toFloat()));
    case data::VariantType::DateTime:
        return toQString(data::formatDateTime(field.displayFormat(), value.toDateTime()));
    default:
        return toQString(value.toText());
    }
}

bool isNumeric(const data::Field& field)
{
    return field.dataType() == data::FieldType::Integer || field.dataType() == data::FieldType::Float;
}

}  // namespace

// Row colours are asked for while painting, where nothing may throw.
data::Variant GridRow::value(const std::string& fieldName) const
{
    const data::Field* field = query_.findField(fieldName);
    return field ? query_.valueAt(row_, field->index()) : data::Variant();
}

QString GridRow::text(const std::string& fieldName) const
{
    const data::Field* field = query_.findField(fieldName);
    return field ? displayTextOf(*field, query_.valueAt(row_, field->index())) : QString();
}

// Relays the data source's notifications to the model.
class QueryTableModel::Link : public data::DataSourceObserver {
public:
    Link(QueryTableModel& model, data::DataSource& source) : model_(model), source_(&source)
    {
        source_->addObserver(*this);
    }
    ~Link() override
    {
        // Null once sourceDestroyed() has run, so a source that is going away is not called again.
        if (source_)
            source_->removeObserver(*this);
    }
    void sourceDestroyed() override
    {
        source_ = nullptr;
        model_.source_ = nullptr;
    }

    void dataChanged() override { model_.reload(); }
    // Both this and fieldChanged() refresh the cursor's row alone; on an empty query currentRow()
    // is -1, which rowChanged() ignores.
    void stateChanged() override { model_.rowChanged(model_.currentRow()); }
    void fieldChanged(data::Field&) override { model_.rowChanged(model_.currentRow()); }
    void scrolled() override { model_.cursorMoved(); }
    void updateData() override { model_.commitTyping(); }

private:
    QueryTableModel& model_;
    data::DataSource* source_;
};

// Keeps a reference to the caller's list, which must outlive the model; after the list changes,
// columnsChanged() has to run before fields_ is indexed by the new columns.
QueryTableModel::QueryTableModel(const std::vector<GridColumn>& columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns)
{
}

QueryTableModel::~QueryTableModel() = default;

void QueryTableModel::setDataSource(data::DataSource* source)
{
    // The old link goes first, so it unregisters from its source before the new one is observed; a
    // null source then leaves an empty model after reload().
    link_.reset();
    source_ = source;
    if (source_)
        link_ = std::make_unique<Link>(*this, *source_);
    reload();
}

data::Query* QueryTableModel::query() const
{
    // An inactive query counts as none, so callers need a single null test. The answer can change
    // between calls, when the query is closed.
    data::Query* query = source_ ? source_->dataSet() : nullptr;
    return query && query->active() ? query : nullptr;
}

void QueryTableModel::setRowColors(RowColorsFunction rowColors)
{
    rowColors_ = std::move(rowColors);
}

void QueryTableModel::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
}

void QueryTableModel::setEditsNewRowOnly(bool newRowOnly)
{
    editsNewRowOnly_ = newRowOnly;
}

void QueryTableModel::setPostTypedAtOnce(bool atOnce)
{
    postTypedAtOnce_ = atOnce;
}

void QueryTableModel::columnsChanged()
{
    reload();
}

void QueryTableModel::resolveFields()
{
    fields_.clear();
    const data::Query* source = query();
    // A missing field still takes a slot, or the later columns would read their neighbours'
    // fields.
    for (const GridColumn& column : columns_)
        fields_.push_back(source ? source->findField(column.fieldName.toStdString()) : nullptr);
}

// Keeps as many rows on show as before, so a refresh reads no further.
void QueryTableModel::reload()
{
    beginResetModel();
    emit reloading();
    resolveFields();
    const data::Query* source = query();
    // With 0 rows shown and 500 fetched this gives 64; with 200 shown and 150 fetched it gives
    // 150.
    shownRows_ = source ? int(std::min<std::size_t>(std::max(shownRows_, FetchBatch), source->fetchedRowCount())) : 0;
    endResetModel();
    // Comes after the reset, because this may insert rows, which is not allowed inside one.
    if (source)
        cursorMoved();
}

void QueryTableModel::rowChanged(int row)
{
    if (row >= 0 && row < shownRows_)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void QueryTableModel::cursorMoved()
{
    const int row = currentRow();
    // The query may have read past the shown rows to reach its cursor; they are added before the
    // signal, so a listener can select the row.
    if (row >= shownRows_)
        appendFetchedRows();
    emit currentRowChanged(row);
}

void QueryTableModel::commitTyping()
{
    // An editor that answers the signal by calling setData() lands in writeField(), which sees
    // this flag and writes without posting; the guard restores it even if a handler throws.
    const QScopedValueRollback guard(committingTyping_, true);
    emit typingToCommit();
}

void QueryTableModel::commitEditor(const std::function<void()>& commit)
{
    {
        const QScopedValueRollback guard(committingEditor_, true);
        commit();
    }
    if (pendingPost_)
        QMetaObject::invokeMethod(this, &QueryTableModel::postAfterEditor, Qt::QueuedConnection);
}

// The record may have been posted or cancelled meanwhile (a save, a scroll); then
// there is nothing left to post.
void QueryTableModel::postAfterEditor()
{
    const std::optional<PendingPost> pending = std::exchange(pendingPost_, std::nullopt);
    data::Query* target = query();
    if (!pending || !target || target->state() == data::DataSetState::Browse)
        return;
    const int row = currentRow();
    bool posted = false;
    ui::guard([&] {
        try {
            target->post();
            posted = true;
        } catch (...) {
            if (pending->startsEdit && target->active() && target->state() != data::DataSetState::Browse)
                target->cancel();
            throw;
        }
    });
    rowChanged(row);
    if (posted)
        emit cellWritten(pending->column);
}

void QueryTableModel::appendFetchedRows()
{
    const int fetched = query() ? int(query()->fetchedRowCount()) : 0;
    // This function only adds rows; a smaller count is handled by reload(). With 64 shown and 128
    // fetched, rows 64 to 127 are inserted.
    if (fetched <= shownRows_)
        return;
    beginInsertRows({}, shownRows_, fetched - 1);
    shownRows_ = fetched;
    endInsertRows();
}

int QueryTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownRows_;
}

int QueryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

bool QueryTableModel::canFetchMore(const QModelIndex& parent) const
{
    const data::Query* source = query();
    // There are two reasons for more: rows already fetched but held back by reload(), or a query
    // not yet read to its end.
    return !parent.isValid() && source
           && (std::size_t(shownRows_) < source->fetchedRowCount() || !source->allRowsFetched());
}

void QueryTableModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !query())
        return;
    // fetchUpTo() takes a row index, not a count: with 64 rows shown it is asked for row 127, the
    // last of the next batch.
    ui::guard([&] { query()->fetchUpTo(std::size_t(shownRows_) + FetchBatch - 1); });
    appendFetchedRows();
}

void QueryTableModel::fetchAll()
{
    if (!query())
        return;
    ui::guard([&] { query()->fetchUpTo(std::numeric_limits<std::size_t>::max() - 1); });
    appendFetchedRows();
}

int QueryTableModel::currentRow() const
{
    const data::Query* source = query();
    // recNo() counts from 1 and rows from 0; -1 means there is no current row.
    return source && !source->isEmpty() ? int(source->recNo()) - 1 : -1;
}

void QueryTableModel::setCurrentRow(int row)
{
    data::Query* source = query();
    // Skipping the row already current keeps a view that answers currentRowChanged() with this
    // call from moving the cursor again.
    if (source && row >= 0 && row != currentRow())
        source->setRecNo(std::size_t(row) + 1);
}

const data::Field* QueryTableModel::fieldOf(const std::string& fieldName) const
{
    const data::Query* source = query();
    return source ? source->findField(fieldName) : nullptr;
}

data::Variant QueryTableModel::valueAt(int row, const data::Field* field) const
{
    // Callers must have an active query whenever field is not null, as query() is not tested here.
    return field ? query()->valueAt(std::size_t(row), field->index()) : data::Variant();
}

QString QueryTableModel::displayText(int row, const std::string& fieldName) const
{
    const data::Field* field = fieldOf(fieldName);
    return field ? displayTextOf(*field, valueAt(row, field)) : QString();
}

int QueryTableModel::countValues(const std::string& fieldName)
{
    fetchAll();
    const data::Field* field = fieldOf(fieldName);
    int count = 0;
    for (int row = 0; field && row < shownRows_; ++row)
        count += valueAt(row, field).isNull() ? 0 : 1;
    return count;
}

// The rows of a drop-down's list query as {key, text}; lists are short, so read whole.
std::vector<std::pair<QString, QString>> QueryTableModel::lookupRows(const GridColumn& column) const
{
    std::vector<std::pair<QString, QString>> rows;
    data::Query* list = column.lookup.query;
    if (!list || !list->active())
        return rows;
    const data::Field* key = list->findField(column.lookup.keyField);
    const data::Field* text = list->findField(column.lookup.listField);
    if (!key || !text)
        return rows;
    for (std::size_t row = 0; list->fetchUpTo(row); ++row)
        rows.emplace_back(toQString(list->valueAt(row, key->index()).toText()),
                          displayTextOf(*text, list->valueAt(row, text->index())));
    return rows;
}

QString QueryTableModel::lookupText(const GridColumn& column, const QString& key) const
{
    // Keys are compared as plain text and the first match wins. The list is read through on each
    // call, so nothing here needs refreshing when the list query changes.
    for (const auto& [rowKey, text] : lookupRows(column))
        if (rowKey == key)
            return text;
    // A key missing from the list is shown itself rather than as a blank.
    return key.isEmpty() ? QString() : key;
}

QVariant QueryTableModel::lookupChoices(const GridColumn& column) const
{
    QVariantList choices;
    for (const auto& [key, text] : lookupRows(column))
        choices.push_back(QStringList{key, text});
    return choices;
}

QString QueryTableModel::cellText(int row, int column) const
{
    const data::Field* field = fields_[column];
    if (!field)
        return {};
    const data::Variant value = valueAt(row, field);
    // Takes the unformatted value, because lookupRows() lists its keys unformatted and a display
    // format would spoil the match.
    if (columns_[column].kind == ColumnKind::LookupDropDown)
        return lookupText(columns_[column], toQString(value.toText()));
    return displayTextOf(*field, value);
}

Qt::CheckState QueryTableModel::checkState(int row, int column) const
{
    const QString value = toQString(valueAt(row, fields_[column]).toText());
    return value == columns_[column].checkedValue ? Qt::Checked : Qt::Unchecked;
}

Qt::Alignment QueryTableModel::columnAlignment(int column) const
{
    if (columns_.at(column).alignment)
        return *columns_[column].alignment;
    // A drop-down shows the text of its choice, not the number it stores.
    const data::Field* field = fields_.at(column);
    const bool right = field && isNumeric(*field) && columns_[column].kind != ColumnKind::LookupDropDown;
    return Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft);
}

QVariant QueryTableModel::rowColor(int row, int role) const
{
    if (!rowColors_)
        return {};
    // The callback runs anew for each of the two colour roles, so it should be cheap. A colour
    // left unset gives an invalid QVariant, and the view keeps its own.
    const RowColors colors = rowColors_(GridRow(*query(), row));
    const std::optional<QColor>& color = role == Qt::ForegroundRole ? colors.text : colors.background;
    return color ? QVariant(*color) : QVariant();
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !query() || index.row() >= shownRows_)
        return {};
    const int row = index.row();
    const int column = index.column();
    const ColumnKind kind = columns_.at(column).kind;
    switch (role) {
    case Qt::DisplayRole:
        // A check box column has no text, or its stored value would be drawn beside the box.
        return kind == ColumnKind::CheckBox ? QVariant() : QVariant(cellText(row, column));
    case Qt::EditRole:
        // Unformatted, since setData() writes the edited text back with setAsString(); for a
        // drop-down this is the key, not the text shown.
        return fields_[column] ? QVariant(toQString(valueAt(row, fields_[column]).toText())) : QVariant();
    case Qt::CheckStateRole:
        return kind == ColumnKind::CheckBox ? QVariant(checkState(row, column)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columnAlignment(column));
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
        return rowColor(row, role);
    case LookupChoicesRole:
        return kind == ColumnKind::LookupDropDown ? lookupChoices(columns_[column]) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // The record being inserted is the one under the cursor, so both the state and the row have to
    // match.
    if (editsNewRowOnly_
        && !(query() && query()->state() == data::DataSetState::Insert && index.row() == currentRow()))
        return flags;
    if (!readOnly_ && !columns_.at(index.column()).readOnly && fields_[index.column()])
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const GridColumn& column = columns_[section];
    if (role == Qt::DisplayRole)
        return column.caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column.headerAlignment);
    return {};
}

bool QueryTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !query() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const GridColumn& column = columns_.at(index.column());
    QString text;
    if (role == Qt::CheckStateRole && column.kind == ColumnKind::CheckBox)
        text = value.toInt() == Qt::Checked ? column.checkedValue : column.uncheckedValue;
    else if (role == Qt::EditRole && column.kind != ColumnKind::CheckBox)
        text = value.toString();
    else
        return false;
    bool written = false;
    ui::guard([&] { written = writeField(index.row(), index.column(), text); });
    rowChanged(index.row());
    if (written && !pendingPost_)
        emit cellWritten(index.column());
    return written;
}

// Check boxes and drop-downs post at once; typed text too when the grid says so,
// otherwise it stays in the record until the query posts it (leaving the row, or the
// form's save). Nothing posts while the query is already posting and only collects
// what is being typed, and a cell editor's post waits until the editor closed.
bool QueryTableModel::writeField(int row, int column, const QString& text)
{
    const ColumnKind kind = columns_[column].kind;
    const bool chosen = kind == ColumnKind::CheckBox || kind == ColumnKind::LookupDropDown;
    const bool postAtOnce = (chosen || postTypedAtOnce_) && !committingTyping_;
    setCurrentRow(row);
    if (currentRow() != row)
        return false;  // the query stayed on a record it could not post
    data::Query& target = *query();
    const bool startsEdit = target.state() == data::DataSetState::Browse;
    if (startsEdit)
        target.edit();
    try {
        target.fieldByName(columns_[column].fieldName.toStdString()).setAsString(text.toStdString());
        if (postAtOnce && committingEditor_)
            pendingPost_ = PendingPost{column, startsEdit || (pendingPost_ && pendingPost_->startsEdit)};
        else if (postAtOnce)
            target.post();
    } catch (...) {
        // Undo only the edit this cell started; one the user began elsewhere stays.
        if (startsEdit && postAtOnce)
            target.cancel();
        throw;
    }
    return true;
}

}  // namespace ui
