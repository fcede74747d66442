#include "platform/ui/DataEdit.h"

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"
#include "platform/ui/Properties.h"

#include <QFocusEvent>

#include <algorithm>

namespace ui {

namespace {

data::Variant textValue(const QString& text)
{
    return text.isEmpty() ? data::Variant() : data::Variant(toStdString(text));
}

// Leaving for a menu or another window is not leaving the box.
bool leavesTheBox(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

DataEdit::DataEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { typed(); });
}

void DataEdit::setEditMask(const QString& mask)
{
    maskText_ = mask;
    if (mask.isEmpty()) {
        mask_.reset();
        setInputMask({});
    } else {
        mask_.emplace(mask);
        setInputMask(mask_->inputMask());
    }
}

QString DataEdit::fieldText() const
{
    return mask_ ? mask_->fieldText(displayText()) : text();
}

void DataEdit::writeText()
{
    if (!typed_)
        return;
    write(textValue(fieldText()));
    typed_ = false;
}

void DataEdit::typed()
{
    typed_ = true;
    if (postOnChange_)
        guard([this] { writeText(); });
}

void DataEdit::showField()
{
    const data::Field* shown = field();
    const QString text = shown ? toQString(shown->text()) : QString();
    setText(mask_ ? mask_->shownText(text) : text);
    typed_ = false;
    // The field (and with it the room the box needs) is known once its query is open. A
    // box of a short field is not stretched across its page unless its form says so.
    if (maximumWidth() == QWIDGETSIZE_MAX && !widestText().isEmpty())
        setMaximumWidth(2 * minimumSizeHint().width());
    updateGeometry();
}

QString DataEdit::widestText() const
{
    constexpr int WidestCode = 6;
    constexpr int WidestShortText = 12;
    const data::Field* shown = field();
    if (!shown)
        return {};
    QString widest;
    if (shown->dataType() == data::FieldType::String && shown->size() > 0 && shown->size() <= WidestShortText)
        widest = QString(shown->size(), QLatin1Char('0'));
    else if (shown->dataType() == data::FieldType::Float || shown->dataType() == data::FieldType::Integer)
        widest = QString(WidestCode, QLatin1Char('9'));
    return mask_ && !widest.isEmpty() ? mask_->shownText(widest) : widest;
}

QSize DataEdit::minimumSizeHint() const
{
    QSize hint = QLineEdit::minimumSizeHint();
    const QString widest = widestText();
    if (widest.isEmpty())
        return hint;
    // The line edit's own hint makes room for one widest character.
    hint.setWidth(std::max(hint.width(), hint.width() - fontMetrics().maxWidth() + fontMetrics().horizontalAdvance(widest)));
    return hint;
}

void DataEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!leavesTheBox(event->reason()))
        return;
    try {
        writeText();
        if (onExit)
            onExit();
    } catch (...) {
        Application::instance().handleException(std::current_exception());
        showAndFocus(*this);
    }
}

void DataEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        showReadOnly(*this, isReadOnly());
}

} // namespace ui
