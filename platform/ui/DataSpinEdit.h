#pragma once

#include "platform/ui/DataControl.h"

#include <QSpinBox>

namespace ui {

// A whole number within minimum..maximum over a numeric field, written at every
// change. A null field shows the minimum.
class DataSpinEdit : public QSpinBox, public DataControl {
    Q_OBJECT

public:
    explicit DataSpinEdit(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void showField() override;
};

} // namespace ui
