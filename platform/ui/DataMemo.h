#pragma once

#include "platform/ui/DataControl.h"

#include <QPlainTextEdit>

namespace ui {

// A multi-line text over a field; Enter is a line break. The text is written when the
// focus leaves and before the record is posted.
class DataMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT

public:
    explicit DataMemo(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void showField() override;
    void writePending() override { writeText(); }

private:
    void writeText();

    bool typed_ = false;
};

} // namespace ui
