#include "platform/ui/DataDateEdit.h"

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"
#include "platform/ui/Properties.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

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

// The blank is a special text, not a date, so digits typed there have no sections to
// fill. Each day of a 31-day month is valid, so the day typed first is kept.
void DataDateEdit::startTypedDate()
{
    setDate(QDate(QDate::currentDate().year(), 1, 1));
    setCurrentSection(QDateTimeEdit::DaySection);
    lineEdit()->setSelection(0, 2);
}

// A filled section moves on by itself, so the separator the user types after it is
// not a second move.
void DataDateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool digit = event->text().size() == 1 && event->text()[0].isDigit();
    const bool separator = event->text() == QStringLiteral("/");
    const bool erase = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (separator && std::exchange(sectionFilled_, false))
        return;
    sectionFilled_ = false;
    if (!isReadOnly() && digit && isBlank())
        startTypedDate();
    if (!isReadOnly() && erase && lineEdit()->selectedText() == lineEdit()->text()) {
        setBlank();
        return;
    }
    const Section before = currentSection();
    QDateEdit::keyPressEvent(event);
    sectionFilled_ = digit && currentSection() != before;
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

void DataDateEdit::changeEvent(QEvent* event)
{
    QDateEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        showReadOnly(*this, isReadOnly());
}

} // namespace ui
