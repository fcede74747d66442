/*
 * Edits a date-time field as a date, with the minimum date standing for null. A change made while
 * showing() is false marks the box as typed; the end of editing, or writePending(), then writes it
 * through writeDate(), which does nothing when nothing was typed.
 */
#include "platform/ui/DataDateEdit.h"

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"

namespace ui {

namespace {

// The day before any real date stands for "no date" and shows blank.
const QDate blankDate(1899, 12, 30);

} // namespace

DataDateEdit::DataDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setMinimumDate(blankDate);
    setSpecialValueText(QStringLiteral(" "));
    setCalendarPopup(true);
    // Done before the signals are connected, so the initial blank does not count as typing.
    setBlank();
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!showing())
            typed_ = true;
    });
    connect(this, &QDateEdit::editingFinished, this, [this] { guard([this] { writeDate(); }); });
}

void DataDateEdit::writeDate()
{
    if (!typed_)
        return;
    write(isBlank() ? data::Variant() : data::Variant::dateTime(toDayNumber(QDateTime(date(), QTime()))));
    typed_ = false;
}

void DataDateEdit::showField()
{
    const data::Field* shown = field();
    if (shown && !shown->isNull())
        setDate(toQDateTime(shown->asDateTime()).date());
    else
        setBlank();
    typed_ = false;
}

} // namespace ui
