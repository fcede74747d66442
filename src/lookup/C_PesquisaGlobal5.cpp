#include "src/lookup/C_PesquisaGlobal5.h"

#include "platform/ui/Commands.h"

#include <QComboBox>

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TPesquisaPorCampo(parent)
{
    ui.setupUi(this);
    liga({"B_Localiza", "DBGrid1", Colunas::DosCamposSemRowid,
          {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}});
    connect(ui.Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& texto) { ui.B_Localiza->setEnabled(!texto.isEmpty()); });
}

data::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style, const std::string& OrderField)
{
    FechaAoSair fecha(Query);
    std::vector<std::string> linhas = envolve("SELECT * FROM (", SQL, ")");
    const std::string ordem = QString::fromStdString(OrderField).trimmed().toStdString();
    if (!ordem.empty())
        linhas.push_back("ORDER BY \"" + ordem + "\"");
    Query.setSql(linhas);
    Query.open();

    mostraPainel(Style);
    if (Style == pgWordSearch) {
        preencheCampos(NomesDosCampos(Query));
        ui.ComboBox1->setCurrentIndex(DefaultField - 1);
        removeEntrada("ROWID");
        ui.ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    ui.B_Localiza->setEnabled(!ui.Word_Search->text().isEmpty());
    return executa(ResultField - 1);
}

void TF_PesquisaGlobal5::Pesquisa()
{
    pesquisa(Query.sql());
    if (TemUmaLinha(Query))
        ui::click(*ui.B_OK);
    else if (!Query.isEmpty())
        Query.first();
}
