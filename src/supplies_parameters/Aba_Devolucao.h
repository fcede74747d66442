#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Variant.h"
#include "ui_Aba_Devolucao.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class PesquisaCampoCodigo;
class ContextoEditor;
struct TCampoCodigo;

// "Devolução": the defaults of the return document of a received invoice and what a
// return does financially. Four options (deduction from the title, receivable title,
// advance, payable occurrence), each with its own fields; without the permission to
// change the treatment they exclude each other. The two default treatments offer only
// the codes the options allow, read from the scratch list key 10.
class Aba_Devolucao : public QWidget {
    Q_OBJECT

public:
    explicit Aba_Devolucao(ContextoEditor& editor);

    // What the editor's show sequence runs for this tab: the options' fields follow the
    // stored flags and the default lists are rebuilt.
    void FormShow();

    void ckUtilizaAbatimentotTituloClick();
    void chkGerarTituloReceberClick();
    void ckbGerarAdiantamentoDevolucaoClick();
    void ckbGeraOcorrenciaClick();
    void ckbPermiteAlterarDevFinanceiraClick();

    void HabilitaAbatimento(bool habilita);
    void HabilitaTituloReceber(bool habilita);
    void HabilitaAdiantamento(bool habilita);
    void HabilitaOcorrencia(bool habilita);
    // Each default is a treatment code, empty for none.
    void AtualizaDevolucaoFinanceiraDefault(const std::string& padrao, const std::string& padraoMP);
    void AplicaPermiteAlterarDevFinanceira();
    void VinculaObjetoCustoAdto(double conta);

    data::Query Q_DevolucaoFinanceiraDefault;
    data::Query Q_DevolucaoFinanceiraDefaultMP;
    data::DataSource DS_DevolucaoFinanceiraDefault{&Q_DevolucaoFinanceiraDefault};
    data::DataSource DS_DevolucaoFinanceiraDefaultMP{&Q_DevolucaoFinanceiraDefaultMP};

    Ui::Aba_Devolucao tela;
    PesquisaCampoCodigo* codigos = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One financial-return option: its box, its treatment code, its fields' enabler and
    // the refusal shown when another option is already checked.
    struct Opcao {
        ui::DataCheckBox* caixa;
        const char* codigo;
        void (Aba_Devolucao::*habilita)(bool);
        const char* recusa;
    };
    // In the order the default lists and the first checked option are taken.
    std::array<Opcao, 4> Opcoes() const;
    void RegraDaOpcao(const Opcao& opcao);
    bool OutraOpcaoMarcada(const Opcao& opcao) const;
    std::string PrimeiraOpcaoMarcada() const;

    data::Query& Registro() const;
    void MontaListasPadrao();
    void DeclaraCamposRecepcaoFisica(std::vector<TCampoCodigo>& campos);
    void DeclaraCamposTituloReceber(std::vector<TCampoCodigo>& campos);
    void DeclaraCamposAdiantamento(std::vector<TCampoCodigo>& campos);
    void DeclaraCamposAbatimentoEOcorrencia(std::vector<TCampoCodigo>& campos);
    void LigaHandlers();
    void EscrevePadrao(const char* coluna, const std::string& codigo);

    // Code-field checks beyond the shared kinds.
    void VerificaTipoBaixa(const data::Variant& codigo);
    void VerificaEspecieTitulo(const char* edit, const char* colunaCodigo, const char* colunaSequencial,
                               const char* colunaNome);
    struct ContaContabil;
    void VerificaContaContabil(const ContaContabil& conta);
    void TravaObjetoCustoAdto(bool trava);

    ContextoEditor& editor_;
};
