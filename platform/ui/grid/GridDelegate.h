#pragma once

#include "platform/ui/grid/GridColumn.h"

#include <QStyledItemDelegate>

#include <vector>

namespace ui {

// Draws and edits the cells of the grid's special columns: check boxes toggled by a
// click or the space bar, a button inside button-edit cells, a drop-down for lookup
// columns. Plain text cells use the standard line edit.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(const std::vector<GridColumn>& columns, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    static bool hasButton(const GridColumn* column);
    static QRect buttonRect(const QRect& cell);

signals:
    void buttonClicked(const QModelIndex& index);

private:
    const GridColumn* columnOf(const QModelIndex& index) const;
    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintButton(QPainter* painter, const QStyleOptionViewItem& option) const;
    bool toggleCheckBox(QAbstractItemModel* model, const QModelIndex& index) const;

    const std::vector<GridColumn>& columns_;
};

}  // namespace ui
