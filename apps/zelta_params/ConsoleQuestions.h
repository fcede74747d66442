#pragma once

#include "src/supplies_parameters/model/JobsParametros.h"

namespace params {

// The questions and notices of a save, on the terminal. Nobody is there to answer a
// question: it gets Yes only when the user said so beforehand (--yes).
class ConsoleQuestions : public PerguntasGravacao {
public:
    explicit ConsoleQuestions(bool answerYes) : answerYes_(answerYes) {}

    bool Confirma(const QString& question) override;
    void Informa(const QString& notice) override;

    bool declinedQuestion() const { return declined_; }

private:
    bool answerYes_;
    bool declined_ = false;
};

} // namespace params
