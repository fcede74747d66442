#include "platform/ui/TestDialogs.h"

#include <QDialog>

#include <stdexcept>

namespace ui {

namespace {

std::logic_error unscripted(const char* what, const QString& text)
{
    return std::logic_error(std::string("no scripted answer for ") + what + ": " + text.toStdString());
}

} // namespace

void TestDialogs::error(const QString& text)
{
    calls_.push_back({Kind::Error, {}, shownText(text)});
}

void TestDialogs::information(const QString& text)
{
    calls_.push_back({Kind::Information, {}, shownText(text)});
}

void TestDialogs::warning(const QString& text)
{
    calls_.push_back({Kind::Warning, {}, shownText(text)});
}

bool TestDialogs::confirmation(const QString& text)
{
    calls_.push_back({Kind::Confirmation, {}, shownText(text)});
    return nextAnswer(text) == Answer::Yes;
}

void TestDialogs::systemWarning(const QString& text)
{
    calls_.push_back({Kind::SystemWarning, QStringLiteral("Atenção"), shownText(text)});
}

Answer TestDialogs::yesNoCancel(const QString& text)
{
    calls_.push_back({Kind::YesNoCancel, {}, shownText(text)});
    return nextAnswer(text);
}

void TestDialogs::information(const QString& caption, const QString& text)
{
    calls_.push_back({Kind::Information, shownText(caption), shownText(text)});
}

void TestDialogs::message(const QString& text)
{
    calls_.push_back({Kind::Message, {}, shownText(text)});
}

// The default text is neither recorded nor returned; only the scripted input counts.
QString TestDialogs::inputBox(const QString& title, const QString& prompt, const QString&)
{
    calls_.push_back({Kind::InputBox, title, prompt});
    if (inputs_.empty())
        throw unscripted("input box", title);
    QString typed = inputs_.front();
    inputs_.pop_front();
    return typed;
}

int TestDialogs::showModal(QDialog& dialog)
{
    // For a form, the text recorded is its objectName, which stays the same in every language.
    calls_.push_back({Kind::Modal, dialog.windowTitle(), dialog.objectName()});
    if (scripts_.empty())
        throw unscripted("modal form", dialog.objectName());
    // Taken off the queue before it runs, so a script that opens another modal form gets the next
    // script and not itself.
    ModalScript script = std::move(scripts_.front());
    scripts_.pop_front();
    // Clears a result left by an earlier showing of the same dialog.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    script(dialog);
    // A script that calls done(5) has hidden the form, so reject() is skipped and 5 is returned.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

Answer TestDialogs::nextAnswer(const QString& question)
{
    if (answers_.empty())
        throw unscripted("question", question);
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

} // namespace ui
