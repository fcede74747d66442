#pragma once

#include "ui_Aba_Requisicoes.h"

#include <QWidget>

class Grupo_CodigoBarrasSaida;
class PesquisaCampoCodigo;
class ContextoEditor;

namespace ui {
class DataEdit;
}

// "Requisições": badge reading, the preventive-maintenance reservation and its job,
// the automatic cancellation of pending requisitions and its job.
class Aba_Requisicoes : public QWidget {
    Q_OBJECT

public:
    explicit Aba_Requisicoes(ContextoEditor& editor);

    void ckbGerarReservaMateriaisExecucaoPreventivasClick();
    void DBCheckBox10Click();
    void edtHoraExecucaoJobReservaExit();
    void edtHoraExecCancelaRequisicoesExit();
    // The number of days and the time of the cancellation can be edited only with it on.
    void HabilitaEditsCancelamento();

    Ui::Aba_Requisicoes tela;
    Grupo_CodigoBarrasSaida* grupoCodigoBarrasSaida = nullptr;
    PesquisaCampoCodigo* codigos = nullptr;

private:
    void ConverteHora(ui::DataEdit& edit, const char* coluna);

    ContextoEditor& editor_;
};
