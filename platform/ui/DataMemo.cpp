#include "platform/ui/DataMemo.h"

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"

#include <QFocusEvent>

namespace ui {

DataMemo::DataMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing())
            typed_ = true;
    });
}

void DataMemo::writeText()
{
    if (!typed_)
        return;
    const QString text = toPlainText();
    write(text.isEmpty() ? data::Variant() : data::Variant(toStdString(text)));
    typed_ = false;
}

void DataMemo::showField()
{
    const data::Field* shown = field();
    setPlainText(shown ? toQString(shown->text()) : QString());
    typed_ = false;
}

void DataMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        guard([this] { writeText(); });
}

} // namespace ui
