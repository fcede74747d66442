#pragma once

#include "platform/data/UpdateSQL.h"
#include "src/lookup/C_PesquisaPorCampo.h"
#include "ui_C_PesquisaGlobal5Report.h"

#include <optional>
#include <string>
#include <vector>

// What a caller of TF_PesquisaGlobal5Report sets before Open; back to these defaults
// after every use.
struct TParametrosPesquisa {
    std::string Sql;
    // From 1, not counting the selection column.
    data::Variant ResultField = 1;
    data::Variant DefaultField = 2;
    data::Variant DefaultOperator = 3; // "Contendo"
    // The column holding 1 for active rows and 0 for inactive ones.
    std::string nomeCampoAtivo;
    // Kept for the callers; the dialog always shows its search panel.
    pgStyle Style = pgWordSearch;
    // The caller's first column is then the selection column SEL.
    bool utilizaMultiplasSelecao = false;
};

// TF_PesquisaGlobal5 for listings: an active/inactive filter, optional selection of
// several rows, and a list of the chosen values as the result.
class TF_PesquisaGlobal5Report : public TPesquisaPorCampo {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    // On OK the chosen values as text, one per picked row; nothing on cancel. Any
    // failure ends it quietly, with the values gathered until then.
    std::optional<std::vector<std::string>> Open();

    TParametrosPesquisa parametrosPesquisa;
    // Empty: the selection marks stay in the query's cache and are never written.
    data::UpdateSQL UPD_Query;

    Ui::TF_PesquisaGlobal5Report ui;

protected:
    void Pesquisa() override;
    void aoMostrar() override;
    // Marks the row (with multiple selection) before the OK.
    void linhaClicadaDuasVezes() override;
    void retranslate() override { ui.retranslateUi(this); }

private:
    enum class Marca { Todos, Nenhum, Inverte };

    void declaraColunas();
    std::vector<std::string> sqlInicial();
    void preparaGrade();
    void ligaColunasAosCampos();
    void mostraColunas();
    std::string linhaSituacao() const;
    void marca(Marca marca);
    void escolhidos(std::vector<std::string>& lista);
    bool multiplaSelecao() const { return parametrosPesquisa.utilizaMultiplasSelecao; }
    bool filtraAtivos() const { return !parametrosPesquisa.nomeCampoAtivo.empty(); }
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
