#pragma once

#include "platform/ui/grid/GridColumn.h"
#include "platform/ui/grid/GroupingModel.h"
#include "platform/ui/grid/QueryTableModel.h"

#include <QSet>
#include <QTreeView>

class QLabel;
#include <QWidget>

#include <memory>
#include <vector>

namespace data {
class DataSource;
class Field;
}

namespace ui {

class BandedHeader;
class GridDelegate;
class GridFooter;

// The view inside a DataGrid. Enter moves the selected column right, wrapping from the
// last visible column to the first, as Enter moves to the next control on the forms.
class GridView : public QTreeView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    void moveToNextColumn();
    void commitOpenEditor();
    // The model whose posts wait for the editor being committed to close.
    void setRecordModel(QueryTableModel* model) { recordModel_ = model; }

signals:
    void selectedColumnChanged(int column);

protected slots:
    void commitData(QWidget* editor) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void drawGroupRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    int depthOf(const QModelIndex& index) const;

    QueryTableModel* recordModel_ = nullptr;
};

// A data grid over the query of a DataSource: declared columns (plain, check box,
// button-edit, drop-down), optional bands over the columns, grouping by one or two
// fields, a footer of count summaries and per-row colours. Rows come from the query
// as the view scrolls (see QueryTableModel); the current row follows the query's cursor.
class DataGrid : public QWidget {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const;

    int addColumn(GridColumn column);
    // Replaces every column at once, for grids whose columns follow their query.
    void setColumns(std::vector<GridColumn> columns);
    // Without declared columns a grid shows every field of its query, titled by the
    // field's label, and follows the query when it opens with other fields.
    void setAutoColumns(bool automatic);
    int columnCount() const { return int(columns_.size()); }
    const GridColumn& column(int index) const { return columns_.at(index); }
    int columnIndex(const QString& name) const;  // -1 when no column has that name
    void setColumnCaption(int index, const QString& caption);
    void setColumnVisible(int index, bool visible);
    void setColumnReadOnly(int index, bool readOnly);
    void setColumnWidth(int index, int width);
    void setColumnField(int index, const QString& fieldName);

    // The columns as shown now, in display order, for code that reproduces the grid.
    std::vector<ColumnLayout> columnLayout() const;

    void setBands(std::vector<GridBand> bands);
    void setBandHeadersVisible(bool visible);

    void setGrouping(std::vector<GroupLevel> levels);
    void expandAll();
    void collapseAll();

    // Count of the non-null values of the column's field, shown under the column as the
    // format renders it (e.g. "Total:,0"). Counting reads the query to its end.
    void addFooterCount(int column, const QString& format);
    QString footerText(int column) const;

    void setReadOnly(bool readOnly);
    bool readOnly() const { return readOnly_; }
    // Only the row being inserted takes typing (see QueryTableModel).
    void setEditsNewRowOnly(bool newRowOnly);
    // Typed cells post when the editor closes instead of when the row is left.
    void setPostTypedAtOnce(bool atOnce);
    void setRowSelect(bool wholeRow);
    void setAutoColumnWidth(bool fill);
    // The last visible column takes the width the others leave.
    void setLastColumnFills(bool fills);
    void fitColumnsToContent();
    void setRowColors(RowColorsFunction rowColors);

    // The text shown over the rows while the grid's query opens (see GridLoading).
    void setLoadingText(const QString& text);
    QString loadingTextShown() const;
    // The navigator under the grid, reduced to its information panel.
    void setNavigatorInfoVisible(bool visible);
    QString navigatorInfo() const;

    // Paired calls; the grid repaints and recounts once at the last endUpdate().
    void beginUpdate();
    void endUpdate();

    int selectedColumn() const;
    void setSelectedColumn(int column);
    void moveToNextColumn();

    GridView* view() const { return view_; }
    QueryTableModel* model() const { return model_.get(); }

signals:
    void titleClicked(int column);
    void buttonClicked(int column);
    void rowDoubleClicked();
    // The user changed a cell and the grid wrote it into the record (and posted it
    // where the column posts at once).
    void cellEdited(int column);
    void selectedColumnChanged(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FooterCount {
        int column;
        QString format;
    };

    QAbstractItemModel* viewModel() const;
    void attachViewModel();
    void applyColumn(int index);
    void applyColumns();
    void matchColumnsToFields();
    GridColumn columnForField(const data::Field& field) const;
    void applyBands();
    void applyAutoWidth();
    void placeTree();
    void rememberExpandedGroups(const QModelIndex& parent, const QString& path);
    void restoreExpandedGroups(const QModelIndex& parent, const QString& path);
    void followCursor(int row);
    void moveCursorTo(const QModelIndex& current);
    void refreshFooter();
    void refreshNavigatorInfo();
    void showLoading(bool shown);
    void onButtonClicked(const QModelIndex& index);

    std::vector<GridColumn> columns_;
    std::vector<GridBand> bands_;
    std::unique_ptr<QueryTableModel> model_;
    std::unique_ptr<GroupingModel> grouping_;
    GridView* view_;
    BandedHeader* header_;
    GridDelegate* delegate_;
    GridFooter* footer_;
    QLabel* loading_;
    QLabel* navigatorInfo_;
    std::vector<FooterCount> footerCounts_;
    QSet<QString> expandedGroups_;  // caption paths, kept across the grouping's rebuilds
    bool readOnly_ = false;
    bool autoWidth_ = false;
    bool autoColumns_ = false;
    bool columnsReplaced_ = false;
    bool syncing_ = false;
    int updateDepth_ = 0;

    friend class GridLoading;
};

// Shows the grid's loading text from construction to destruction, painted at once,
// for an open that keeps the event loop waiting.
class GridLoading {
public:
    explicit GridLoading(DataGrid& grid) : grid_(grid) { grid_.showLoading(true); }
    ~GridLoading() { grid_.showLoading(false); }
    GridLoading(const GridLoading&) = delete;
    GridLoading& operator=(const GridLoading&) = delete;

private:
    DataGrid& grid_;
};

// Holds a grid's update from construction to destruction.
class GridUpdate {
public:
    explicit GridUpdate(DataGrid& grid) : grid_(grid) { grid_.beginUpdate(); }
    ~GridUpdate() { grid_.endUpdate(); }
    GridUpdate(const GridUpdate&) = delete;
    GridUpdate& operator=(const GridUpdate&) = delete;

private:
    DataGrid& grid_;
};

}  // namespace ui
