#pragma once

#include "platform/ui/DataControl.h"

#include <QCheckBox>

namespace ui {

// A check box over a flag field: checked stores valueChecked ("1"), unchecked
// valueUnchecked ("0"); any other value, null included, shows unchecked.
// toggled() is its click event: it is emitted whenever the shown state changes, by a
// click or because the record changed (loading, scrolling, a handler assigning the
// field). A click has already written the field when handlers connected to toggled()
// run.
class DataCheckBox : public QCheckBox, public DataControl {
    Q_OBJECT
    Q_PROPERTY(QString valueChecked READ valueChecked WRITE setValueChecked)
    Q_PROPERTY(QString valueUnchecked READ valueUnchecked WRITE setValueUnchecked)

public:
    explicit DataCheckBox(QWidget* parent = nullptr);

    QString valueChecked() const { return valueChecked_; }
    void setValueChecked(const QString& value) { valueChecked_ = value; }
    QString valueUnchecked() const { return valueUnchecked_; }
    void setValueUnchecked(const QString& value) { valueUnchecked_ = value; }

protected:
    void showField() override;

private:
    void clickedByUser(bool checked);

    QString valueChecked_ = QStringLiteral("1");
    QString valueUnchecked_ = QStringLiteral("0");
};

} // namespace ui
