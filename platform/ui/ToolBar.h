#pragma once

#include <QFrame>

namespace ui {

// The white command panel at the top of a form: flat buttons with bold navy captions.
// Each button's caption carries its & accelerator and its tool tip is its hint.
class ToolBar : public QFrame {
    Q_OBJECT

public:
    explicit ToolBar(QWidget* parent = nullptr);

protected:
    void childEvent(QChildEvent* event) override;
};

} // namespace ui
