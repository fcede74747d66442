#include "src/supplies_parameters/U_Parametros_Materiais.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/framework/AreaCliente.h"
#include "src/host/U_RotinasBanco.h"
#include "src/supplies_parameters/F_Historico_Parametros.h"
#include "src/supplies_parameters/F_Comparacao_Parametros.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

#include <QItemSelectionModel>

#include <set>

TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe = nullptr;

namespace {

ui::GridColumn ColunaGrade(const char* nome, const char* campo, const QString& titulo, int largura)
{
    ui::GridColumn coluna;
    coluna.name = QString::fromUtf8(nome);
    coluna.fieldName = QString::fromUtf8(campo);
    coluna.caption = titulo;
    coluna.width = largura;
    coluna.headerAlignment = Qt::AlignCenter;
    return coluna;
}

} // namespace

TF_Parametros_Materiais::TF_Parametros_Materiais(QWidget* parent)
    : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Parametros_Materiais"));
    MontaAreaCliente(ClientArea(), tela);
    baseUi.B_Print->setEnabled(true);
    baseUi.ToolButton5->hide();
    baseUi.ToolButton6->hide();
    DS_Parametros.setDataSet(&Q_Parametros);
    MontaGrade();
    ui::connectGuarded(baseUi.B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    AdicionaComandoHistorico(*this, *baseUi.B_Print, [this] {
        if (!Q_Parametros.isEmpty())
            AbreHistorico(*this, Q_Parametros.fieldByName("CODIGO_EMPRESA").asInteger(), &Detalhe(),
                          [this] { AtualizaValueFields("ID_PARAMETRO_MATERIAIS"); });
    });
    // The comparison sits with the list's commands, after the listing.
    baseUi.ToolBar1Layout->insertWidget(baseUi.ToolBar1Layout->indexOf(baseUi.B_Print) + 1, tela.B_Comparar);
    ui::connectGuarded(tela.B_Comparar, &QToolButton::clicked, this, [this] { B_CompararClick(); });
    FormCreate();
}

TF_Parametros_Materiais::~TF_Parametros_Materiais()
{
    FormDestroy();
}

void TF_Parametros_Materiais::MontaGrade()
{
    tela.DBGrid1->addColumn(ColunaGrade("DBGrid1CODIGO_EMPRESA", "CODIGO_EMPRESA", tr("Empresa"), 80));
    tela.DBGrid1->addColumn(ColunaGrade("DBGrid1RAZAO_SOCIAL", "RAZAO_SOCIAL", tr("Razão Social"), 520));
    tela.DBGrid1->setReadOnly(true);
    tela.DBGrid1->setLastColumnFills(true);
    tela.DBGrid1->setDataSource(&DS_Parametros);
    tela.DBGrid1->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(tela.DBGrid1, &ui::DataGrid::titleClicked, this,
            [this](int coluna) { ui::guard([&] { OnCliqueTitulo(*tela.DBGrid1, coluna); }); });
    ui::connectGuarded(tela.DBGrid1, &ui::DataGrid::rowDoubleClicked, this, [this] { DBGrid1DblClick(); });
}

void TF_Parametros_Materiais::retranslate()
{
    TF_EntryGrid2::retranslate();
    TraduzAreaCliente(ClientArea(), tela);
    tela.DBGrid1->setColumnCaption(0, tr("Empresa"));
    tela.DBGrid1->setColumnCaption(1, tr("Razão Social"));
}

void TF_Parametros_Materiais::FormCreate()
{
    MainTable = &Q_Parametros;
}

void TF_Parametros_Materiais::FormDestroy()
{
    TF_EntryGrid2::FormDestroy();
    F_Parametros_Materiais_Detalhe = nullptr;
    detalhe_.reset();
    tela.DBGrid1->setDataSource(nullptr);
}

TF_Parametros_Materiais_Detalhe& TF_Parametros_Materiais::Detalhe()
{
    if (!detalhe_) {
        detalhe_ = std::make_unique<TF_Parametros_Materiais_Detalhe>(DS_Parametros, this);
        F_Parametros_Materiais_Detalhe = detalhe_.get();
    }
    return *detalhe_;
}

void TF_Parametros_Materiais::B_NovoClick()
{
    Detalhe().NovoRegistro(Q_Parametros);
}

void TF_Parametros_Materiais::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    Detalhe().AlteraRegistro(Q_Parametros);
}

void TF_Parametros_Materiais::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    if (PossuiUsuariosCompra()) {
        ui::dialogs().warning(QStringLiteral(QT_TRANSLATE_NOOP("Dialogs", "Não foi possível excluir! O Parâmetro desta empresa possui itens!\r"
                                             "Por favor, verifique na aba compras, sub-aba Usuários.")));
        return;
    }
    Detalhe().ExcluiRegistro(Q_Parametros);
}

// A company's purchasing users hang on its parameter record.
bool TF_Parametros_Materiais::PossuiUsuariosCompra()
{
    data::Query usuarios("Data_Base");
    usuarios.setSql({" select * ", "   from zelta_mat.parametro_materiais_usuario_cp ",
                     "  where codigo_empresa = :codigo_empresa "});
    usuarios.paramByName("codigo_empresa").setAsFloat(Q_Parametros.fieldByName("CODIGO_EMPRESA").asFloat());
    usuarios.open();
    return !usuarios.isEmpty();
}

void TF_Parametros_Materiais::B_PrintClick()
{
    Grid = tela.DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}

std::vector<std::int64_t> TF_Parametros_Materiais::EmpresasSelecionadas() const
{
    std::set<int> linhas;
    for (const QModelIndex& indice : tela.DBGrid1->view()->selectionModel()->selectedIndexes())
        linhas.insert(indice.row());
    std::vector<std::int64_t> empresas;
    const std::size_t coluna = Q_Parametros.fieldByName("CODIGO_EMPRESA").index();
    for (const int linha : linhas)
        empresas.push_back(Q_Parametros.valueAt(std::size_t(linha), coluna).toInteger());
    return empresas;
}

void TF_Parametros_Materiais::B_CompararClick()
{
    const std::vector<std::int64_t> empresas = EmpresasSelecionadas();
    if (empresas.size() < 2) {
        ui::dialogs().information(tr("Selecione duas ou mais empresas para comparar."));
        return;
    }
    TF_Comparacao_Parametros comparacao(empresas, this);
    comparacao.AposCopia = [this] { RelePreservandoPosicao(); };
    ui::showModal(comparacao);
}

// Records a copy wrote are read again, so the editor starts from what is stored.
void TF_Parametros_Materiais::RelePreservandoPosicao()
{
    const data::Variant empresa = Q_Parametros.fieldByName("CODIGO_EMPRESA").value();
    Q_Parametros.close();
    Q_Parametros.open();
    Q_Parametros.locate("CODIGO_EMPRESA", {empresa});
}
