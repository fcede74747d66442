#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Variant.h"
#include "platform/ui/DataBinder.h"
#include "src/framework/C_DetailGrid2.h"
#include "src/supplies_parameters/ContextoEditor.h"
#include "src/supplies_parameters/model/GravacaoParametros.h"
#include "ui_U_Parametros_Materiais_Detalhe.h"

#include <memory>

class Aba_Geral;
class Aba_TipoMovimentacao;
class Aba_CustoMedio;
class Aba_Alcada;
class Aba_Requisicoes;
class Aba_NotaEnergia;
class Aba_NormativaBRC;
class Aba_Compras;
class Aba_Devolucao;
class Aba_DIFAL;

// The editor of one parameter record, over the list form's own query: the company
// selector, the tabs (each one its own widget class) and what runs when it shows and
// saves. Every data-aware control of every tab is bound to the list's DS_Parametros.
// The tabs see it only as their editor context.
class TF_Parametros_Materiais_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Parametros_Materiais_Detalhe(data::DataSource& DS_Parametros, QWidget* parent = nullptr);
    ~TF_Parametros_Materiais_Detalhe() override;

    void Grava() override;
    void B_GravaClick() override;
    void DBLookupComboBox1CloseUp();
    void PageControl1Change();

    // The record being edited (the list's query).
    data::Query& Parametros() const { return *DS_Parametros_.dataSet(); }
    // What the tabs see of the editor.
    ContextoEditor& Contexto() { return *contexto_; }

    data::Query Q_Empresa;
    data::DataSource DS_Empresa;
    // The save of the record, with its job routines.
    GravacaoParametros Gravacao;

    Ui::TF_Parametros_Materiais_Detalhe tela;
    Aba_Geral* abaGeral = nullptr;
    Aba_TipoMovimentacao* abaTipoMovimentacao = nullptr;
    Aba_CustoMedio* abaCustoMedio = nullptr;
    Aba_Alcada* abaAlcada = nullptr;
    Aba_Requisicoes* abaRequisicoes = nullptr;
    Aba_NotaEnergia* abaNotaEnergia = nullptr;
    Aba_NormativaBRC* abaNormativaBRC = nullptr;
    Aba_Compras* abaCompras = nullptr;
    Aba_Devolucao* abaDevolucao = nullptr;
    Aba_DIFAL* abaDIFAL = nullptr;

protected:
    void FormShow(QObject* Sender) override;
    void retranslate() override;

private:
    template <class Aba>
    Aba* ColocaAba(QWidget& pagina);
    void AbreListasDaMostra();
    void MostraPrimeirasPaginas();
    void PreparaSeletorEmpresa();
    void MontaQ_Empresa();
    void RecusaEmpresaDuplicada();
    bool EmpresaJaCadastrada(const data::Variant& empresa);

    data::DataSource& DS_Parametros_;
    ui::DataBinder binder_; // after the sources it binds
    std::unique_ptr<ContextoEditor> contexto_;
};
