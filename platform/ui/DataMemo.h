#pragma once

#include "platform/ui/DataControl.h"

#include <QPlainTextEdit>

namespace ui {

// A multi-line text over a field; Enter is a line break. The text is written when the
// focus leaves and before the record is posted. With a maximum length, what the user
// types or pastes beyond it is dropped; a longer stored text is shown whole.
class DataMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)

public:
    explicit DataMemo(QWidget* parent = nullptr);

    int maxLength() const { return maxLength_; } // 0: no limit
    void setMaxLength(int length) { maxLength_ = length; }

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showField() override;
    void writePending() override { writeText(); }

private:
    void writeText();
    void dropBeyondMaxLength(int position, int added);

    int maxLength_ = 0;
    bool typed_ = false;
};

} // namespace ui
