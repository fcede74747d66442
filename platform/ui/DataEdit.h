#pragma once

#include "platform/ui/DataControl.h"
#include "platform/ui/EditMask.h"

#include <QLineEdit>

#include <functional>
#include <optional>

namespace ui {

// An edit box over a field. What the user typed is written into the field when the
// focus leaves the box (or at every change with postOnChange), then the exit handler
// runs; if either throws, the error is reported (a silent abort is not) and the focus
// stays in the box. An optional edit mask in the framework's notation shapes the text.
class DataEdit : public QLineEdit, public DataControl {
    Q_OBJECT
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)
    Q_PROPERTY(bool postOnChange READ postOnChange WRITE setPostOnChange)

public:
    explicit DataEdit(QWidget* parent = nullptr);

    QString editMask() const { return maskText_; }
    void setEditMask(const QString& mask);
    bool postOnChange() const { return postOnChange_; }
    void setPostOnChange(bool post) { postOnChange_ = post; }

    // The text the field receives for what the box shows (the mask applied).
    QString fieldText() const;
    // Writes the typed text now, if anything was typed since the field was shown.
    void writeText();

    // Runs when the focus leaves the box, after the text was written. A form may take
    // it away for a while (std::exchange) to leave the box without running it.
    std::function<void()> onExit;

    // Room for the widest text of its field: numbers and codes of up to six digits, short
    // texts at their stored size; such a box grows to twice that at most. Longer texts
    // scroll, as the line edit does.
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showField() override;
    void writePending() override { writeText(); }

private:
    void typed();
    QString widestText() const;

    QString maskText_;
    std::optional<EditMask> mask_;
    bool postOnChange_ = false;
    bool typed_ = false;
};

} // namespace ui
