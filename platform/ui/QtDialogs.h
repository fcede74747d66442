/*
 * Implements the Dialogs interface with on-screen boxes and keeps no state between calls.
 */
#pragma once

#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

namespace ui {

// Real message boxes with the icon and buttons of each kind.
class QtDialogs : public Dialogs {
    // Supplies tr() with the context "QtDialogs" without making the class a QObject. The macro
    // declares it public, which lets the file-local helpers call it; renaming the context would
    // lose the catalogue's translations.
    Q_DECLARE_TR_FUNCTIONS(QtDialogs)

public:
    void error(const QString& text) override;
    void information(const QString& text) override;
    void warning(const QString& text) override;
    bool confirmation(const QString& text) override;
    void systemWarning(const QString& text) override;
    Answer yesNoCancel(const QString& text) override;
    void information(const QString& caption, const QString& text) override;
    void message(const QString& text) override;
    QString inputBox(const QString& title, const QString& prompt, const QString& defaultText) override;
    int showModal(QDialog& dialog) override;
};

} // namespace ui
