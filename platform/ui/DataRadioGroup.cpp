/*
 * Maps a field's text to one checked radio button and back. The button ids are item indexes, so
 * valueOf() gives the text to store for a button and showField() searches the same texts for the
 * field's value. Every newly checked button passes through the idToggled handler, which writes the
 * field unless showing() is true and then emits itemChanged. Rebuilding the buttons blocks that
 * path.
 */
#include "platform/ui/DataRadioGroup.h"

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace ui {

DataRadioGroup::DataRadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , buttons_(new QButtonGroup(this))
{
    new QGridLayout(this);
    // The field is written before the handlers of itemChanged run.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // Moving the choice toggles two buttons; the one being unchecked is ignored, so one change
        // is reported once.
        if (!checked)
            return;
        if (!showing())
            chosenByUser(index);
        emit itemChanged(index);
    });
}

void DataRadioGroup::setItems(const QStringList& items)
{
    // With an equal count the buttons stay and only their captions change, which keeps the checked
    // one without any signal.
    if (items.size() == items_.size()) {
        items_ = items;
        for (int i = 0; i < items_.size(); ++i)
            buttons_->button(i)->setText(items_[i]);
        return;
    }
    items_ = items;
    rebuild();
}

void DataRadioGroup::setValues(const QStringList& values)
{
    values_ = values;
    refresh();
}

void DataRadioGroup::setColumns(int columns)
{
    columns_ = std::max(columns, 1);
    rebuild();
}

int DataRadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

void DataRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    // No item: the group must let go of its checked button for a moment.
    buttons_->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked. The handler ignores
    // unchecking, so clearing the choice neither writes the field nor emits itemChanged.
    for (QAbstractButton* button : buttons_->buttons())
        button->setChecked(false);
    buttons_->setExclusive(true);
}

QString DataRadioGroup::value() const
{
    return valueOf(itemIndex());
}

QString DataRadioGroup::valueOf(int index) const
{
    if (index < 0)
        return {};
    // With items A, B, C and values 1, 2, index 1 gives "2" while index 2 falls back to its
    // caption "C".
    return index < values_.size() ? values_[index] : items_.value(index);
}

void DataRadioGroup::rebuild()
{
    const int chosen = itemIndex();
    // Without the blocker, checking the same item again on a new button would write the field and
    // emit itemChanged.
    const QSignalBlocker sameChoice(buttons_);
    for (QAbstractButton* button : buttons_->buttons()) {
        buttons_->removeButton(button);
        delete button;
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    // Rounded up, and filled column by column: 5 items in 2 columns make 3 rows, with items 0 to 2
    // in the first column and 3 and 4 in the second.
    const int rows = (static_cast<int>(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        buttons_->addButton(button, i);
        grid->addWidget(button, i % std::max(rows, 1), i / std::max(rows, 1));
    }
    setItemIndex(chosen);
}

void DataRadioGroup::chosenByUser(int index)
{
    guard([&] { writeChoice(data::Variant(toStdString(valueOf(index)))); });
}

void DataRadioGroup::showField()
{
    if (fieldName().isEmpty())
        return; // unbound groups keep the index code gave them
    const data::Field* shown = field();
    int index = -1;
    for (int i = 0; i < items_.size() && shown && index < 0; ++i) {
        if (valueOf(i) == toQString(shown->asString()))
            index = i;
    }
    setItemIndex(index);
}

} // namespace ui
