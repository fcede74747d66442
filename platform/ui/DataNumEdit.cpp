#include "platform/ui/DataNumEdit.h"

#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/Convert.h"
#include "platform/ui/Properties.h"

#include <QFocusEvent>
#include <QLocale>
#include <QRegularExpressionValidator>

#include <stdexcept>

namespace ui {

namespace {

// Numbers are written the Brazilian way: 1.234,56.
QLocale brazilian()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

} // namespace

DataNumEdit::DataNumEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The pattern also lets through unfinished input such as "-" or ",", which number() refuses
    // later.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*,?[0-9]*")), this));
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
}

void DataNumEdit::setDecimals(int decimals)
{
    decimals_ = std::max(decimals, 0);
    refresh();
}

void DataNumEdit::setShowSeparator(bool show)
{
    showSeparator_ = show;
    refresh();
}

std::optional<double> DataNumEdit::number() const
{
    QString typed = text().trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    // Dots only group digits, so they go before parsing: "1.234,56" becomes "1234,56" and gives
    // 1234.56.
    typed.remove(QLatin1Char('.'));
    bool ok = false;
    const double value = brazilian().toDouble(typed, &ok);
    if (!ok)
        throw std::runtime_error("'" + toStdString(text()) + "' não é um valor numérico válido");
    return value;
}

void DataNumEdit::writeNumber()
{
    if (!typed_)
        return;
    // number() may throw; typed_ then stays set and the text is still pending for the next
    // attempt.
    const std::optional<double> typed = number();
    write(typed ? data::Variant(*typed) : data::Variant());
    typed_ = false;
}

QString DataNumEdit::shown(double number) const
{
    QLocale locale = brazilian();
    // With two decimals, 1234.5 shows as "1.234,50", or as "1234,50" without the separator.
    locale.setNumberOptions(showSeparator_ ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    return locale.toString(number, 'f', decimals_);
}

void DataNumEdit::showField()
{
    const data::Field* value = field();
    setText(value && !value->isNull() ? shown(value->asFloat()) : QString());
    typed_ = false;
}

void DataNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    try {
        writeNumber();
    } catch (...) {
        Application::instance().handleException(std::current_exception());
        showAndFocus(*this);
    }
}

void DataNumEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        showReadOnly(*this, isReadOnly());
}

} // namespace ui
