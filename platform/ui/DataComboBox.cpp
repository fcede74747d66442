/*
 * Tracks in typed_ whether the text holds user input not yet in the field. Edits and picks set it;
 * showing the field or a successful write clears it.
 */
#include "platform/ui/DataComboBox.h"

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"

#include <QFocusEvent>

namespace ui {

DataComboBox::DataComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (!showing())
            typed_ = true;
    });
    connect(this, &QComboBox::activated, this, [this] {
        // Picking the item already shown changes no text, so the flag is set here too.
        typed_ = true;
        guard([this] { writeText(); });
    });
}

void DataComboBox::writeText()
{
    if (!typed_)
        return;
    const QString text = currentText();
    write(text.isEmpty() ? data::Variant() : data::Variant(toStdString(text)));
    // Reached only if write() did not throw; refused text stays pending for the next attempt.
    typed_ = false;
}

void DataComboBox::showField()
{
    const data::Field* shown = field();
    setEditText(shown ? toQString(shown->text()) : QString());
    typed_ = false;
}

void DataComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Opening a popup takes the focus without ending the edit.
    if (event->reason() != Qt::PopupFocusReason)
        guard([this] { writeText(); });
}

} // namespace ui
