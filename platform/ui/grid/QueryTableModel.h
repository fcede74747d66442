#pragma once

#include "platform/ui/grid/GridColumn.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data {
class DataSource;
class Field;
class Query;
class Variant;
}  // namespace data

namespace ui {

// A row of the grid's query, read without moving the query's cursor. A field the
// query lacks reads as Null.
class GridRow {
public:
    GridRow(data::Query& query, int row) : query_(query), row_(row) {}
    int row() const { return row_; }
    data::Variant value(const std::string& fieldName) const;
    QString text(const std::string& fieldName) const;

private:
    data::Query& query_;
    int row_;
};

struct RowColors {
    std::optional<QColor> text;
    std::optional<QColor> background;
};
using RowColorsFunction = std::function<RowColors(const GridRow&)>;

// Serves the rows of a DataSource's query to a Qt view, one column per GridColumn.
// Contract: rowCount() is the number of rows the query has fetched; the view asks for
// more (canFetchMore/fetchMore) as it scrolls near the end, and only then does the query
// read the next batch, so a grid over a million rows reads one screen. Reading a cell
// never moves the query's cursor. The current row follows the cursor both ways:
// currentRowChanged() reports the cursor's moves, setCurrentRow() moves the cursor.
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // About two screens: a row of a list whose query carries description subqueries
    // costs far more to read than to show.
    static constexpr int FetchBatch = 64;

    explicit QueryTableModel(const std::vector<GridColumn>& columns, QObject* parent = nullptr);
    ~QueryTableModel() override;

    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const { return source_; }
    data::Query* query() const;

    void setRowColors(RowColorsFunction rowColors);
    void setReadOnly(bool readOnly);
    // Only a row being inserted takes typing; stored rows are never edited in place,
    // however the insert ended.
    void setEditsNewRowOnly(bool newRowOnly);
    void setPostTypedAtOnce(bool atOnce);

    // Call after the grid's column list changed.
    void columnsChanged();

    // Runs the view's commit of a cell editor. A post the cell calls for runs the
    // query's handlers, which may ask the user something or read the rows again; the
    // view must close the editor first, so that post waits for the event loop.
    void commitEditor(const std::function<void()>& commit);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    void fetchAll();
    int currentRow() const;
    void setCurrentRow(int row);
    QString displayText(int row, const std::string& fieldName) const;
    // The rows, all of them read first, whose field is not Null.
    int countValues(const std::string& fieldName);
    // The column's own alignment, or the field's: numbers right, the rest left.
    Qt::Alignment columnAlignment(int column) const;

signals:
    void currentRowChanged(int row);
    // Inside a reset: the rows, and maybe the fields, are being read again.
    void reloading();
    // The user's edit of a cell reached the record.
    void cellWritten(int column);
    // The query is about to post: an editor still open must write its text now.
    void typingToCommit();

private:
    class Link;

    void reload();
    void resolveFields();
    void rowChanged(int row);
    void cursorMoved();
    void commitTyping();
    void appendFetchedRows();
    const data::Field* fieldOf(const std::string& fieldName) const;
    data::Variant valueAt(int row, const data::Field* field) const;
    QString cellText(int row, int column) const;
    std::vector<std::pair<QString, QString>> lookupRows(const GridColumn& column) const;
    QString lookupText(const GridColumn& column, const QString& key) const;
    QVariant lookupChoices(const GridColumn& column) const;
    Qt::CheckState checkState(int row, int column) const;
    QVariant rowColor(int row, int role) const;
    bool writeField(int row, int column, const QString& text);
    void postAfterEditor();

    // A cell's post left for after its editor closed.
    struct PendingPost {
        int column;
        bool startsEdit;  // the cell put the record into edit state
    };

    const std::vector<GridColumn>& columns_;
    std::vector<const data::Field*> fields_;  // per column; null when the query lacks the field
    data::DataSource* source_ = nullptr;
    std::unique_ptr<Link> link_;
    RowColorsFunction rowColors_;
    bool readOnly_ = false;
    bool editsNewRowOnly_ = false;
    bool postTypedAtOnce_ = false;
    bool committingTyping_ = false;
    bool committingEditor_ = false;
    std::optional<PendingPost> pendingPost_;
    int shownRows_ = 0;
};

}  // namespace ui
