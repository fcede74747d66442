#pragma once

#include "platform/ui/DataControl.h"

#include <QComboBox>

namespace ui {

// An editable combo box over a text field: the items are suggestions, any text may be
// typed. A picked item is written at once, typed text when the focus leaves.
class DataComboBox : public QComboBox, public DataControl {
    Q_OBJECT

public:
    explicit DataComboBox(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void showField() override;
    void writePending() override { writeText(); }

private:
    void writeText();

    bool typed_ = false;
};

} // namespace ui
