#pragma once

#include <QString>

#include <deque>
#include <exception>
#include <memory>
#include <string>

#include "platform/ui/Form.h"

namespace Ui {
class TF_Erro;
}

// The dialog every unhandled exception ends in: it shows the readable text the
// database gives for the technical message and keeps the technical one for support.
// Errors of the online accounting open the inconsistency listing instead.
class TF_Erro : public ui::Form {
    Q_OBJECT

public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    void Translate(const std::exception& E);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    QString sMensagemTecnica;

protected:
    void retranslate() override;

private:
    static QString TextoDaConexao(const std::exception& E);
    void MostraMensagem(const std::string& mensagem, const QString& legivel);
    void ProcessaInconsistenciaContabil();

    std::unique_ptr<Ui::TF_Erro> ui_;
    // The message on screen first, then those waiting: the technical text and, when it
    // is known without the database, the readable one.
    std::deque<std::pair<std::string, QString>> aMostrar_;
};

extern TF_Erro* F_Erro;

// Opens the listing of the session's accounting inconsistencies when it has rows
// and frees it afterwards. The accounting module registers it when the library loads.
using TListagemInconsistencias = void (*)();
void RegistraListagemInconsistencias(TListagemInconsistencias listagem);
