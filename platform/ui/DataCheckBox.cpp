#include "platform/ui/DataCheckBox.h"

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"

namespace ui {

DataCheckBox::DataCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    // Connected before any form handler, so the field holds the new value when they run.
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        if (!showing())
            clickedByUser(checked);
    });
}

void DataCheckBox::clickedByUser(bool checked)
{
    guard([&] { writeChoice(data::Variant(toStdString(checked ? valueChecked_ : valueUnchecked_))); });
}

void DataCheckBox::showField()
{
    const data::Field* shown = field();
    setChecked(shown && toQString(shown->asString()) == valueChecked_);
}

} // namespace ui
