#pragma once

#include "platform/ui/DataControl.h"

#include <QDateEdit>

namespace ui {

// A date (dd/MM/yyyy) over a date-time field; a null field shows blank. The date is
// written when the user finishes editing it.
class DataDateEdit : public QDateEdit, public DataControl {
    Q_OBJECT

public:
    explicit DataDateEdit(QWidget* parent = nullptr);

    bool isBlank() const { return date() == minimumDate(); }
    void setBlank() { setDate(minimumDate()); }

protected:
    void showField() override;
    void writePending() override { writeDate(); }

private:
    void writeDate();

    bool typed_ = false;
};

} // namespace ui
