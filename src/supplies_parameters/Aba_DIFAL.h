#pragma once

#include "platform/data/Query.h"
#include "platform/data/Variant.h"
#include "ui_Aba_DIFAL.h"

#include <QWidget>

#include <string>

class PesquisaCampoCodigo;
class ContextoEditor;

// "DIFAL": the interstate rate differential of receipt invoices, marked automatically
// or not, and the payable title generated for it: its supplier, its ledger account of
// the record's company, its cost object (bound to the account under a unified chart of
// accounts), its document prefix and due-date rules.
class Aba_DIFAL : public QWidget {
    Q_OBJECT

public:
    explicit Aba_DIFAL(ContextoEditor& editor);

    // The configuration the show reads again, closed, for the show to open; then FormShow.
    data::Query& ConfiguracaoPorAbrir();
    void FormShow();

    void Ckb_GerarTituloPagarDifalClick();
    void HabilitaTituloPagarDifal(bool habilita);
    void RdG_BuscaTipoImpostoDifalClick();

    void Edt_CodigoFornecedorDifalExit();
    void Edt_ContaContabilDifalExit();
    void Edt_CodigoObjetoCustoDifalExit();

    Ui::Aba_DIFAL tela;
    PesquisaCampoCodigo* codigos = nullptr;
    // The system configuration's unified chart of accounts (1: cost objects are bound
    // to the account), read at every show.
    int plano_contas_unificado = 0;
    // Off while a pick from the already bound list is checked.
    bool ValidaObjetoCustoDaContaContabil = true;

private:
    data::Query& Registro() const;
    data::Variant EmpresaDoRegistro() const;
    std::string EmpresaComoTexto() const;
    std::string CondicaoContaDaEmpresa() const;
    std::string ListaContaContabil() const;
    std::string ListaObjetoCusto() const;
    std::string VinculoObjetoCustoConta() const;

    ContextoEditor& editor_;
    data::Query Q_PlanoContasUnificado;
};
