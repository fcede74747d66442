#include "platform/ui/DataSpinEdit.h"

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Properties.h"

#include <QEvent>

namespace ui {

DataSpinEdit::DataSpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
    connect(this, &QSpinBox::valueChanged, this, [this](int value) {
        if (!showing())
            guard([&] { writeChoice(data::Variant(value)); });
    });
}

void DataSpinEdit::showField()
{
    const data::Field* shown = field();
    setValue(shown && !shown->isNull() ? static_cast<int>(shown->asInteger()) : minimum());
}

void DataSpinEdit::changeEvent(QEvent* event)
{
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        showReadOnly(*this, isReadOnly());
}

} // namespace ui
