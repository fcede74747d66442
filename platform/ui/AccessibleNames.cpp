#include "platform/ui/AccessibleNames.h"

#include "platform/ui/grid/DataGrid.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <set>

namespace ui {

namespace {

// Names this code gave, told apart from names a form set itself.
const char* const NamedHere = "zeltaAccessibleNameFromLabel";

bool isInput(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    if (qobject_cast<const QLineEdit*>(&widget))
        return parent && !qobject_cast<const QAbstractSpinBox*>(parent) && !qobject_cast<const QComboBox*>(parent)
               && !(parent->parentWidget() && qobject_cast<const QAbstractItemView*>(parent->parentWidget()));
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget)
           || qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget)
           || qobject_cast<const QAbstractItemView*>(&widget);
}

// The layout that holds `widget` as an item, and the item's index there.
QLayout* layoutHolding(QLayout* layout, const QWidget& widget, int& index)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == &widget) {
            index = i;
            return layout;
        }
        if (QLayout* found = item->layout() ? layoutHolding(item->layout(), widget, index) : nullptr)
            return found;
    }
    return nullptr;
}

// A grid's view sits in the grid's own layout: the grid is what the form places.
const QWidget& placed(const QWidget& input)
{
    const auto* grid = qobject_cast<const DataGrid*>(input.parentWidget());
    return grid && grid->view() == &input ? *grid : input;
}

QLabel* labelBeside(const QWidget& input)
{
    QWidget* parent = placed(input).parentWidget();
    int index = -1;
    QLayout* layout = parent ? layoutHolding(parent->layout(), placed(input), index) : nullptr;
    if (!layout)
        return nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(index, &row, &role);
        QLayoutItem* label = role == QFormLayout::FieldRole ? form->itemAt(row, QFormLayout::LabelRole) : nullptr;
        return label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (int left = column - 1; left >= 0; --left)
            if (QLayoutItem* item = grid->itemAtPosition(row, left))
                return qobject_cast<QLabel*>(item->widget());
        return nullptr;
    }
    for (int before = index - 1; before >= 0; --before)
        if (QWidget* widget = layout->itemAt(before)->widget())
            if (auto* label = qobject_cast<QLabel*>(widget))
                return label;
    return nullptr;
}

QString withoutAccelerator(QString text)
{
    static const QRegularExpression accelerator(QStringLiteral("&(?!&)"));
    return text.remove(accelerator).trimmed();
}

// The title of the group box, or the tab of the page, the input is on; the window's
// title for the one list of a window.
QString captionAround(const QWidget& input)
{
    for (const QWidget* holder = input.parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* group = qobject_cast<const QGroupBox*>(holder); group && !group->title().isEmpty())
            return withoutAccelerator(group->title());
        auto* stack = qobject_cast<const QStackedWidget*>(holder->parentWidget());
        auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(const_cast<QWidget*>(holder)) >= 0)
            return withoutAccelerator(tabs->tabText(tabs->indexOf(const_cast<QWidget*>(holder))));
    }
    return input.window()->windowTitle();
}

} // namespace

void nameInputsFromLabels(QWidget& window)
{
    std::set<const QWidget*> labelled;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy())
            labelled.insert(label->buddy());
    for (QWidget* input : window.findChildren<QWidget*>()) {
        if (!isInput(*input) || labelled.count(input))
            continue;
        const bool ownName = !input->accessibleName().isEmpty() && !input->property(NamedHere).toBool();
        if (ownName)
            continue;
        QLabel* label = labelBeside(*input);
        if (label && !label->buddy() && !label->text().isEmpty()) {
            label->setBuddy(input);
            input->setAccessibleName({});
            input->setProperty(NamedHere, {});
            continue;
        }
        const QString name = label && !label->text().isEmpty() ? withoutAccelerator(label->text()) : captionAround(*input);
        input->setAccessibleName(name);
        input->setProperty(NamedHere, !name.isEmpty());
    }
}

} // namespace ui
