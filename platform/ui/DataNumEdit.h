#pragma once

#include "platform/ui/DataControl.h"

#include <QLineEdit>

#include <optional>

namespace ui {

// A number over a numeric field, shown with a decimal comma and the given number of
// decimals, with or without the thousands dot. What was typed is written when the
// focus leaves (an empty box writes null); text that is not a number is refused with
// an error and the focus stays.
class DataNumEdit : public QLineEdit, public DataControl {
    Q_OBJECT
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(bool showSeparator READ showSeparator WRITE setShowSeparator)

public:
    explicit DataNumEdit(QWidget* parent = nullptr);

    int decimals() const { return decimals_; }
    void setDecimals(int decimals);
    bool showSeparator() const { return showSeparator_; }
    void setShowSeparator(bool show);

    // The typed number; throws with the framework's message when it is not one.
    std::optional<double> number() const;

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showField() override;
    void writePending() override { writeNumber(); }

private:
    void writeNumber();
    QString shown(double number) const;

    int decimals_ = 2;
    bool showSeparator_ = true;
    bool typed_ = false;
};

} // namespace ui
