#include "platform/ui/DataLabel.h"

#include "platform/data/Field.h"
#include "platform/ui/Convert.h"

namespace ui {

DataLabel::DataLabel(QWidget* parent)
    : QLabel(parent)
{
    // A field's text takes the room left on its line, so captions stay beside their boxes.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void DataLabel::showField()
{
    const data::Field* shown = field();
    setText(shown ? toQString(shown->displayText()) : QString());
}

} // namespace ui
