#pragma once

#include "platform/ui/Dialogs.h"

namespace params {

// The messages a save shows, written to the terminal. Nobody is there to answer a
// question: it gets Yes only when the user said so beforehand (--yes).
class ConsoleDialogs : public ui::Dialogs {
public:
    explicit ConsoleDialogs(bool answerYes) : answerYes_(answerYes) {}

    void error(const QString& text) override;
    void information(const QString& text) override;
    void warning(const QString& text) override;
    bool confirmation(const QString& text) override;
    void systemWarning(const QString& text) override;
    ui::Answer yesNoCancel(const QString& text) override;
    void information(const QString& caption, const QString& text) override;
    void message(const QString& text) override;
    QString inputBox(const QString& title, const QString& prompt, const QString& defaultText) override;
    int showModal(QDialog& dialog) override;

    bool declinedQuestion() const { return declined_; }

private:
    bool answer(const QString& question);

    bool answerYes_;
    bool declined_ = false;
};

} // namespace params
