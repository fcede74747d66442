#pragma once

#include "platform/ui/Dialogs.h"

#include <deque>
#include <functional>
#include <vector>

namespace ui {

// A Dialogs service for tests: records every call (its texts as shown, in the session's
// language) and answers from scripted queues.
// Asking a question whose queue is empty throws, so an unexpected prompt fails the test
// instead of blocking it.
class TestDialogs : public Dialogs {
public:
    enum class Kind { Error, Information, Warning, Confirmation, SystemWarning, YesNoCancel, Message, InputBox, Modal };

    struct Call {
        Kind kind;
        QString caption;
        QString text;
    };

    // Operates a modal form once shown; closes it with done(), accept() or reject().
    // A form the script leaves open is rejected.
    using ModalScript = std::function<void(QDialog&)>;

    void answer(Answer answer) { answers_.push_back(answer); }
    // What the next input box returns; an empty text is a cancelled box.
    void type(const QString& text) { inputs_.push_back(text); }
    void operate(ModalScript script) { scripts_.push_back(std::move(script)); }

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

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

private:
    Answer nextAnswer(const QString& question);

    std::vector<Call> calls_;
    std::deque<Answer> answers_;
    std::deque<QString> inputs_;
    std::deque<ModalScript> scripts_;
};

} // namespace ui
