#pragma once

#include <QString>

#include <memory>

class QDialog;

namespace ui {

enum class Answer { Yes, No, Cancel };

// Every message box, input box and modal form of the plug-in goes through this one
// service, so a test can record what was asked and answer it.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void error(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    // Yes and No; true for Yes.
    virtual bool confirmation(const QString& text) = 0;
    // The operating system's own box, titled "Atenção", warning icon.
    virtual void systemWarning(const QString& text) = 0;
    // Question icon with Yes, No and Cancel.
    virtual Answer yesNoCancel(const QString& text) = 0;
    // An information box with its own caption.
    virtual void information(const QString& caption, const QString& text) = 0;
    // A plain box with the application's title and an OK button.
    virtual void message(const QString& text) = 0;
    // The typed text, or empty when cancelled.
    virtual QString inputBox(const QString& title, const QString& prompt, const QString& defaultText) = 0;
    // Runs a modal form to its end and returns its result code.
    virtual int showModal(QDialog& dialog) = 0;
};

// A message in the session's language. Messages are written in Portuguese; a fixed one
// is marked for the catalogue with QT_TRANSLATE_NOOP("Dialogs", "...") where it is
// written and translated here, when it is shown. A text the catalogue does not hold
// (one its caller composed with tr("... %1 ...").arg(...)) is shown as given.
QString shownText(const QString& text);

// The installed service; QtDialogs until another is installed.
Dialogs& dialogs();
// Installs a service and returns the one it replaces (tests put it back).
std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> service);

// The seam every modal form runs through.
int showModal(QDialog& dialog);

} // namespace ui
