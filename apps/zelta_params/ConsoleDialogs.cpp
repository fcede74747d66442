/*
 * Writes messages to the terminal without waiting for input: errors and warnings go to standard
 * error, information and questions to standard output, and both kinds of question share one answer
 * fixed at construction.
 */
#include "apps/zelta_params/ConsoleDialogs.h"

#include <QDialog>

#include <iostream>

namespace params {

namespace {

void print(std::ostream& out, const char* kind, const QString& text)
{
    out << kind << text.toStdString() << std::endl;
}

} // namespace

void ConsoleDialogs::error(const QString& text)
{
    print(std::cerr, "Erro: ", text);
}

void ConsoleDialogs::information(const QString& text)
{
    print(std::cout, "", text);
}

void ConsoleDialogs::warning(const QString& text)
{
    print(std::cerr, "Aviso: ", text);
}

bool ConsoleDialogs::confirmation(const QString& text)
{
    return answer(text);
}

void ConsoleDialogs::systemWarning(const QString& text)
{
    warning(text);
}

ui::Answer ConsoleDialogs::yesNoCancel(const QString& text)
{
    // Without --yes the result is Cancel; No is never returned.
    return answer(text) ? ui::Answer::Yes : ui::Answer::Cancel;
}

void ConsoleDialogs::information(const QString& caption, const QString& text)
{
    print(std::cout, "", caption + ": " + text);
}

void ConsoleDialogs::message(const QString& text)
{
    information(text);
}

QString ConsoleDialogs::inputBox(const QString&, const QString&, const QString&)
{
    return {};
}

int ConsoleDialogs::showModal(QDialog&)
{
    // The dialog is not executed; the caller gets the result of a dismissed one.
    return QDialog::Rejected;
}

bool ConsoleDialogs::answer(const QString& question)
{
    print(std::cout, "Pergunta: ", question);
    std::cout << (answerYes_ ? "Resposta: Sim (--yes)" : "Resposta: Não (use --yes para responder Sim)") << std::endl;
    // Stays true after the first declined question, so the import can explain why a save was
    // abandoned.
    declined_ = declined_ || !answerYes_;
    return answerYes_;
}

} // namespace params
