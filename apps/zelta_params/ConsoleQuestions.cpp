#include "apps/zelta_params/ConsoleQuestions.h"

#include <iostream>

namespace params {

bool ConsoleQuestions::Confirma(const QString& question)
{
    std::cout << "Pergunta: " << question.toStdString() << std::endl;
    std::cout << (answerYes_ ? "Resposta: Sim (--yes)" : "Resposta: Não (use --yes para responder Sim)") << std::endl;
    declined_ = declined_ || !answerYes_;
    return answerYes_;
}

void ConsoleQuestions::Informa(const QString& notice)
{
    std::cout << notice.toStdString() << std::endl;
}

} // namespace params
