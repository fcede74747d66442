#pragma once

#include "platform/ui/Language.h"

#include <QDialog>

#include <initializer_list>
#include <stdexcept>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QMenu;

namespace ui {

// Base of every form: a window built from a Designer file whose code holds only the
// handlers. It previews the keyboard the way the framework's forms expect (Enter moves
// to the next control), carries a context menu of command entries and retranslates
// itself when the language changes.
class Form : public QDialog {
    Q_OBJECT

public:
    enum class EnterKey {
        NextControl,       // list forms: Enter always moves on, whatever has the focus
        KeepInGridAndMemo, // editors and tool windows: a grid or a memo keeps its Enter
    };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    void setEnterKey(EnterKey rule) { enterKey_ = rule; }

    // A dialog's confirm and cancel buttons: wherever the focus is, Enter clicks the
    // first (a memo keeps its line break) and Esc the second, as in any dialog.
    void setDialogButtons(QAbstractButton& confirm, QAbstractButton& cancel);

    // The entries in order; a null entry is a separator. The entries' shortcuts work
    // whenever the form is active, also with the menu closed.
    void setContextMenu(std::initializer_list<QAction*> entries);
    QMenu* contextMenu() const { return contextMenu_; }

protected:
    // Descendants re-apply their Designer texts here (ui.retranslateUi(this)).
    virtual void retranslate() {}

    // Enter and Esc have no default meaning on our forms: commands come from shortcuts.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleEnter(QWidget* focused);
    bool keepsEnter(QWidget* focused) const;

    bool handleDialogKey(QWidget* focused, const QKeyEvent& key);
    void retranslateWithNames();

    EnterKey enterKey_ = EnterKey::KeepInGridAndMemo;
    QAbstractButton* confirm_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    Retranslation* retranslation_ = new Retranslation(*this, [this] { retranslateWithNames(); });
};

// A component of a form by its objectName; a missing one is a programming error.
template <typename T>
T& component(const QObject& owner, const char* name)
{
    T* found = owner.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(std::string("component not found: ") + name);
    return *found;
}

} // namespace ui
