#pragma once

#include "platform/ui/DataControl.h"

#include <QLabel>

namespace ui {

// Shows a field's display text; read-only by nature.
class DataLabel : public QLabel, public DataControl {
    Q_OBJECT

public:
    explicit DataLabel(QWidget* parent = nullptr);

protected:
    void showField() override;
};

} // namespace ui
