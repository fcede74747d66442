#pragma once

#include "platform/ui/DataControl.h"

#include <QDateEdit>

namespace ui {

// A date (dd/MM/yyyy) over a date-time field; a null field shows blank. The date is
// written when the user finishes editing it. Typing a digit into a blank date starts
// a date from its day; Delete or Backspace over the whole date blanks it again.
class DataDateEdit : public QDateEdit, public DataControl {
    Q_OBJECT

public:
    explicit DataDateEdit(QWidget* parent = nullptr);

    bool isBlank() const { return date() == minimumDate(); }
    void setBlank() { setDate(minimumDate()); }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showField() override;
    void writePending() override { writeDate(); }

private:
    void writeDate();
    void startTypedDate();

    bool typed_ = false;
    bool sectionFilled_ = false;  // the last digit filled its section and moved on
};

} // namespace ui
