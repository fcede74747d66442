#pragma once

#include "platform/data/Variant.h"
#include "ui_Aba_DIFAL.h"

#include <QWidget>

#include <string>

class PesquisaCampoCodigo;
class TF_Parametros_Materiais_Detalhe;

// "DIFAL": the interstate rate differential of receipt invoices, marked automatically
// or not, and the payable title generated for it: its supplier, its ledger account of
// the record's company, its cost object (bound to the account under a unified chart of
// accounts), its document prefix and due-date rules.
class Aba_DIFAL : public QWidget {
    Q_OBJECT

public:
    explicit Aba_DIFAL(TF_Parametros_Materiais_Detalhe& editor);

    // What the editor's show sequence runs for this tab.
    void FormShow();

    void Ckb_GerarTituloPagarDifalClick();
    void HabilitaTituloPagarDifal(bool habilita);
    void RdG_BuscaTipoImpostoDifalClick();

    void Edt_CodigoFornecedorDifalExit();
    void Edt_ContaContabilDifalExit();
    void Edt_CodigoObjetoCustoDifalExit();

    Ui::Aba_DIFAL tela;
    PesquisaCampoCodigo* codigos = nullptr;

private:
    data::Query& Registro() const;
    data::Variant EmpresaDoRegistro() const;
    std::string EmpresaComoTexto() const;
    std::string CondicaoContaDaEmpresa() const;
    std::string ListaContaContabil() const;
    std::string ListaObjetoCusto() const;
    std::string VinculoObjetoCustoConta() const;

    TF_Parametros_Materiais_Detalhe& editor_;
};
