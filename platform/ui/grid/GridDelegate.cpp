/*
 * Paints grid cells and handles the input on them according to the kind of their column. The
 * columnOf() lookup gives that column, or null for group rows and undeclared columns, which get
 * the standard behaviour. Check boxes are painted centred and toggled straight in the model from
 * editorEvent(). Button cells use buttonRect() for painting, for hit testing and for placing the
 * editor, so the three agree. Drop-down cells get a combo box filled with keys and texts, from
 * which only the key is written back.
 */
#include "platform/ui/grid/GridDelegate.h"

#include "platform/ui/grid/GridRoles.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace ui {

namespace {

constexpr int ButtonWidth = 18;

// Centres a box of the style's own size in the cell. It serves the painting only; clicks count
// anywhere in the cell.
QRect checkBoxRect(const QStyleOptionViewItem& option)
{
    QStyleOptionButton box;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, option.widget);
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, indicator.size(), option.rect);
}

}  // namespace

GridDelegate::GridDelegate(const std::vector<GridColumn>& columns, QObject* parent)
    : QStyledItemDelegate(parent), columns_(columns)
{
}

// The pointer goes into columns_ and holds only until that vector changes, so callers use it at
// once and do not store it.
const GridColumn* GridDelegate::columnOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.data(GroupRowRole).toBool())
        return nullptr;
    const int column = index.column();
    return column < int(columns_.size()) ? &columns_[column] : nullptr;
}

// A read-only column offers nothing to pick, so it shows no button.
bool GridDelegate::hasButton(const GridColumn* column)
{
    return column && column->kind == ColumnKind::ButtonEdit && !column->readOnly;
}

QRect GridDelegate::buttonRect(const QRect& cell)
{
    // The right() of a QRect is its last pixel, hence the + 1. A cell 100 pixels wide starting at
    // 0 has right() 99, and the button covers 82 to 99.
    return QRect(cell.right() - ButtonWidth + 1, cell.top(), ButtonWidth, cell.height());
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GridColumn* column = columnOf(index);
    if (column && column->kind == ColumnKind::CheckBox) {
        paintCheckBox(painter, option, index);
        return;
    }
    if (hasButton(column)) {
        QStyleOptionViewItem textOption = option;
        // The text gives up the button's width, so a long value is cut before the button and not
        // painted under it.
        textOption.rect.setRight(buttonRect(option.rect).left() - 1);
        QStyledItemDelegate::paint(painter, textOption, index);
        paintButton(painter, option);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

void GridDelegate::paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Without the text and the style's own check indicator, drawing the item leaves just the
    // background and selection. The centred box is then drawn over it.
    cell.text.clear();
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionButton box;
    box.rect = checkBoxRect(option);
    box.state = QStyle::State_Enabled;
    // Anything other than Qt::Checked is drawn as an empty box.
    box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

void GridDelegate::paintButton(QPainter* painter, const QStyleOptionViewItem& option) const
{
    QStyleOptionButton button;
    button.rect = buttonRect(option.rect);
    button.text = QStringLiteral("…");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

bool GridDelegate::toggleCheckBox(QAbstractItemModel* model, const QModelIndex& index) const
{
    // No editor opens for a check box, so the edit triggers do not hold it back and this flag is
    // what keeps a read-only cell unchanged.
    if (!(model->flags(index) & Qt::ItemIsEditable))
        return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    const GridColumn* column = columnOf(index);
    if (!column)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // Set only for a button release. Since leftClick is false without it, the position is never
    // read from a null pointer, and a press alone neither toggles a box nor clicks a button.
    const auto* mouse = event->type() == QEvent::MouseButtonRelease ? static_cast<QMouseEvent*>(event) : nullptr;
    const bool leftClick = mouse && mouse->button() == Qt::LeftButton;
    if (column->kind == ColumnKind::CheckBox) {
        const bool space = event->type() == QEvent::KeyPress
                           && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        if ((leftClick && option.rect.contains(mouse->position().toPoint())) || space)
            return toggleCheckBox(model, index);
        // A double click would otherwise open a text editor over the box.
        return event->type() == QEvent::MouseButtonDblClick;
    }
    // The release is reported as handled, so the base class does not see it. Clicks on the rest of
    // the cell go on to the usual handling.
    if (hasButton(column) && leftClick
        && buttonRect(option.rect).contains(mouse->position().toPoint())) {
        emit buttonClicked(index);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const GridColumn* column = columnOf(index);
    if (!column || column->kind != ColumnKind::LookupDropDown)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    for (const QVariant& choice : index.data(LookupChoicesRole).toList()) {
        // Each choice is a key followed by its text. For 7 and Paid the list shows Paid and keeps
        // 7 as the item's data. A missing part becomes an empty string.
        const QStringList keyAndText = choice.toStringList();
        combo->addItem(keyAndText.value(1), keyAndText.value(0));
    }
    return combo;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // The keys were stored as strings, so the cell's value is compared as one. A key that is
        // not in the list gives -1, which leaves the combo box without a selection.
        combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // With nothing selected nothing is written, so a key missing from the list survives
        // opening and closing the editor.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentData(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const GridColumn* column = columnOf(index);
    QRect rect = option.rect;
    // The editor stops short of the button, which stays visible and can be clicked during editing.
    if (hasButton(column))
        rect.setRight(buttonRect(option.rect).left() - 1);
    editor->setGeometry(rect);
}

}  // namespace ui
