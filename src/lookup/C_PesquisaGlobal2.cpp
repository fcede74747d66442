#include "src/lookup/C_PesquisaGlobal2.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TPesquisaPorCampo(parent)
{
    ui.setupUi(this);
    liga({"B_Pesquisa", "DBGrid1", Colunas::DosCampos,
          {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}});
}

data::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style)
{
    FechaAoSair fecha(Query);
    Query.setSql(envolve("SELECT * FROM (", SQL, ")"));
    Query.open();

    mostraPainel(Style);
    if (Style == pgWordSearch) {
        preencheCampos(NomesDosCampos(Query));
        ui.ComboBox1->setCurrentIndex(DefaultField - 1);
        ui.ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    return executa(ResultField - 1);
}

void TF_PesquisaGlobal2::Pesquisa()
{
    pesquisa(Query.sql());
}

void TF_PesquisaGlobal2::aoMostrar()
{
    if (ui.Word_Search->isVisibleTo(this) && ui.Word_Search->isEnabled()) {
        ui.Word_Search->setFocus();
        // Selecting the old text lets new typing replace it.
        ui.Word_Search->selectAll();
    }
}
