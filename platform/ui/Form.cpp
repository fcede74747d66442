#include "platform/ui/Form.h"

#include "platform/ui/AccessibleNames.h"
#include "platform/ui/Commands.h"
#include "platform/ui/WindowSize.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace ui {

namespace {

bool isEnterKey(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Key preview: the form sees a key before the focused control does, while it shows.
// Never from the form's constructor: a descendant's filter would then run before its
// own constructor had built the members it reads.
class KeyPreviewSwitch : public QObject {
public:
    explicit KeyPreviewSwitch(Form& form) : QObject(&form), form_(form) { form.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &form_ && event->type() == QEvent::Show) {
            if (!std::exchange(sized_, true)) {
                fitEveryPage(form_);
                restoreWindow(form_);
            }
            nameInputsFromLabels(form_);
            qApp->installEventFilter(&form_);
        }
        else if (watched == &form_ && event->type() == QEvent::Hide) {
            rememberWindow(form_);
            qApp->removeEventFilter(&form_);
        }
        return false;
    }

private:
    Form& form_;
    bool sized_ = false;
};

} // namespace

Form::Form(QWidget* parent)
    : QDialog(parent)
{
    new KeyPreviewSwitch(*this);
}

Form::~Form()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void Form::setContextMenu(std::initializer_list<QAction*> entries)
{
    delete contextMenu_;
    contextMenu_ = new QMenu(this);
    for (QAction* entry : entries) {
        if (!entry) {
            contextMenu_->addSeparator();
            continue;
        }
        contextMenu_->addAction(entry);
        addAction(entry);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, contextMenu_,
            [this](const QPoint& at) { contextMenu_->popup(mapToGlobal(at)); });
}

void Form::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget())
        return false;
    auto* focused = static_cast<QWidget*>(watched);
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (focused->window() != this)
        return false;
    if (confirm_ && handleDialogKey(focused, key))
        return true;
    return isEnterKey(key) && handleEnter(focused);
}

// Names taken from labels follow the labels into the new language.
void Form::retranslateWithNames()
{
    retranslate();
    nameInputsFromLabels(*this);
}

void Form::setDialogButtons(QAbstractButton& confirm, QAbstractButton& cancel)
{
    confirm_ = &confirm;
    cancel_ = &cancel;
}

bool Form::handleDialogKey(QWidget* focused, const QKeyEvent& key)
{
    QAbstractButton* button = nullptr;
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier)
        button = cancel_;
    else if (isEnterKey(key) && !qobject_cast<QPlainTextEdit*>(focused) && !qobject_cast<QTextEdit*>(focused))
        button = confirm_;
    if (!button)
        return false;
    if (button->isEnabled())
        click(*button);
    return true;
}

bool Form::handleEnter(QWidget* focused)
{
    if (enterKey_ == EnterKey::KeepInGridAndMemo && keepsEnter(focused))
        return false;
    focusNextChild();
    return true;
}

// A grid moves its selected column on Enter and a memo takes the line break; a cell
// editor inside a grid counts as the grid.
bool Form::keepsEnter(QWidget* focused) const
{
    for (QWidget* w = focused; w && w != this; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            return true;
    }
    return false;
}

} // namespace ui
