#include "platform/ui/DataLabel.h"

#include "platform/data/Field.h"
#include "platform/ui/Convert.h"

namespace ui {

DataLabel::DataLabel(QWidget* parent)
    : QLabel(parent)
{
}

void DataLabel::showField()
{
    const data::Field* shown = field();
    setText(shown ? toQString(shown->displayText()) : QString());
}

} // namespace ui
