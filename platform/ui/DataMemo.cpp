#include "platform/ui/DataMemo.h"

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"
#include "platform/ui/Properties.h"

#include <QFocusEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ui {

DataMemo::DataMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing())
            typed_ = true;
    });
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (!showing())
            dropBeyondMaxLength(position, added);
    });
}

// Only the characters just added go, the last of them first, so the text already there stays.
void DataMemo::dropBeyondMaxLength(int position, int added)
{
    // characterCount() includes the document's final paragraph separator, hence the - 1. With a
    // limit of 10, pasting 5 characters at position 3 into a text of 8 gives an excess of 3, and
    // positions 5 to 8 are removed.
    const int excess = document()->characterCount() - 1 - maxLength_;
    if (maxLength_ <= 0 || added <= 0 || excess <= 0)
        return;
    const int end = position + added;
    QTextCursor cursor(document());
    cursor.setPosition(end - std::min(excess, added));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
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

void DataMemo::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        showReadOnly(*this, isReadOnly());
}

} // namespace ui
