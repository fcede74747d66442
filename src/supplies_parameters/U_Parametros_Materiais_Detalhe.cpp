#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

#include "platform/data/EAbort.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataLookupComboBox.h"
#include "platform/ui/Dialogs.h"
#include "src/framework/AreaCliente.h"
#include "src/host/U_RotinasBanco.h"
#include "src/supplies_parameters/Aba_Alcada.h"
#include "src/supplies_parameters/Aba_Compras.h"
#include "src/supplies_parameters/Aba_CustoMedio.h"
#include "src/supplies_parameters/Aba_DIFAL.h"
#include "src/supplies_parameters/Aba_Devolucao.h"
#include "src/supplies_parameters/Aba_Geral.h"
#include "src/supplies_parameters/Aba_NormativaBRC.h"
#include "src/supplies_parameters/Aba_NotaEnergia.h"
#include "src/supplies_parameters/Aba_Requisicoes.h"
#include "src/supplies_parameters/Aba_TipoMovimentacao.h"
#include "src/supplies_parameters/F_Historico_Parametros.h"
#include "src/supplies_parameters/Grupo_CodigoBarrasSaida.h"
#include "src/supplies_parameters/Grupo_FaixasNumericas.h"
#include "src/supplies_parameters/JanelaGravacao.h"
#include "src/supplies_parameters/model/RegistroParametros.h"
#include "src/supplies_parameters/PesquisaCampoCodigo.h"

#include <QLayout>

#include <functional>
#include <vector>

namespace {

// The label carries the code before the name: code 3 gives "( 03) " and the name, the blank being
// to_char's place for the sign. The sort names empresa.razao_social in full because the bare name
// would mean the label and sort by code.
const char* const SqlEmpresa =
    "select /*PRG #4773*/ codigo_empresa, razao_social nome,\n"
    "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
    "from zelta_fis.empresa\n"
    "where ZELTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1\n"
    "order by empresa.razao_social";

// The company of an existing record, which its editor shows and does not change.
const char* const SqlEmpresaDoRegistro =
    "select /*PRG #4773*/ codigo_empresa, razao_social nome,\n"
    "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
    "from zelta_fis.empresa\n"
    "where codigo_empresa = :codigo_empresa\n"
    "  and ZELTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1";

// The second condition leaves out the record being edited. That record needs its ID before the
// query runs, since <> against a null matches no row.
const char* const SqlOutroCadastroDaEmpresa =
    "SELECT P.* \n"
    "  FROM ZELTA_MAT.PARAMETRO_MATERIAIS P \n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA \n"
    "   AND P.ID_PARAMETRO_MATERIAIS <> :ID_PARAMETRO_MATERIAIS ";

} // namespace

TF_Parametros_Materiais_Detalhe::TF_Parametros_Materiais_Detalhe(data::DataSource& DS_Parametros, QWidget* parent)
    : TF_DetailGrid2(parent)
    , DS_Parametros_(DS_Parametros)
{
    setObjectName(QStringLiteral("F_Parametros_Materiais_Detalhe"));
    MontaAreaCliente(ClientArea(), tela);
    MontaQ_Empresa();
    contexto_ = std::make_unique<ContextoEditor>(ContextoEditor::Partes{
        DS_Parametros_, *this, [this] { return tela.DBLookupComboBox1->keyValue(); }, [this] { Grava(); }, binder_,
        *PopupMenu2});
    binder_.addSource(QStringLiteral("DS_Parametros"), DS_Parametros_);
    abaGeral = ColocaAba<Aba_Geral>(*tela.TabSheet1);
    abaTipoMovimentacao = ColocaAba<Aba_TipoMovimentacao>(*tela.TabSheet2);
    abaCustoMedio = ColocaAba<Aba_CustoMedio>(*tela.TabSheet3);
    abaAlcada = ColocaAba<Aba_Alcada>(*tela.TabSheet4);
    abaRequisicoes = ColocaAba<Aba_Requisicoes>(*tela.tbRequisicoes);
    abaNotaEnergia = ColocaAba<Aba_NotaEnergia>(*tela.tbNotaEnergia);
    abaNormativaBRC = ColocaAba<Aba_NormativaBRC>(*tela.tbNomativaBRC);
    abaCompras = ColocaAba<Aba_Compras>(*tela.Compra);
    abaDevolucao = ColocaAba<Aba_Devolucao>(*tela.tabDevolucao);
    abaDIFAL = ColocaAba<Aba_DIFAL>(*tela.TbS_DIFAL);

    binder_.addSource(QStringLiteral("DS_Empresa"), DS_Empresa);
    binder_.bind(*this);

    ui::connectGuarded(tela.DBLookupComboBox1, &ui::DataLookupComboBox::closeUp, this,
                       [this] { DBLookupComboBox1CloseUp(); });
    ui::connectGuarded(tela.DBLookupComboBox1, &ui::DataLookupComboBox::exited, this,
                       [this] { DBLookupComboBox1CloseUp(); });
    ui::connectGuarded(tela.PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    AdicionaComandoHistorico(*this, *baseUi.B_Grava, [this] {
        AbreHistorico(*this, DS_Parametros_.dataSet()->fieldByName("CODIGO_EMPRESA").asInteger(), this, {});
    });
}

TF_Parametros_Materiais_Detalhe::~TF_Parametros_Materiais_Detalhe() = default;

template <class Aba>
Aba* TF_Parametros_Materiais_Detalhe::ColocaAba(QWidget& pagina)
{
    auto* aba = new Aba(*contexto_);
    pagina.layout()->addWidget(aba);
    return aba;
}

// A new record picks its company from every one the user may see; the disabled
// selector of an existing record shows its own company only, with no list to read.
void TF_Parametros_Materiais_Detalhe::MontaQ_Empresa()
{
    const data::Query* registro = DS_Parametros_.dataSet();
    const bool escolhe = !registro || !registro->active() || registro->state() == data::DataSetState::Insert;
    Q_Empresa.setSqlText(escolhe ? SqlEmpresa : SqlEmpresaDoRegistro);
    if (!escolhe)
        Q_Empresa.paramByName("CODIGO_EMPRESA").setValue(registro->fieldByName("CODIGO_EMPRESA").value());
    DS_Empresa.setDataSet(&Q_Empresa);
}

void TF_Parametros_Materiais_Detalhe::retranslate()
{
    TF_DetailGrid2::retranslate();
    TraduzAreaCliente(ClientArea(), tela);
}

// What a show prepares, in order; every re-open closes its query first, so each showing
// reads fresh data.
void TF_Parametros_Materiais_Detalhe::FormShow(QObject* Sender)
{
    const std::function<void()> passos[] = {
        [this] { MostraPrimeirasPaginas(); },
        [this] { PreparaSeletorEmpresa(); },
        [&] { TF_DetailGrid2::FormShow(Sender); },
        [this] { MainTable = &Parametros(); },
        [this] { AbreListasDaMostra(); },
        [this] { abaCustoMedio->DBCheckBox3Click(); },
        // Switches left by the previous showing must not lock (or free) this record's fields.
        [this] { abaRequisicoes->HabilitaEditsCancelamento(); },
        [this] { abaGeral->HabilitaMotivos(); },
        [this] { CopiaToleranciaPrazoPagto(Parametros()); },
        [this] { abaCompras->FormShow(); },
        [this] { abaDevolucao->FormShow(); },
        [this] { abaRequisicoes->ckbGerarReservaMateriaisExecucaoPreventivasClick(); },
        [this] { abaGeral->grupoFaixasNumericas->MostraConfiguracao(); },
        [this] { abaNormativaBRC->chkUtilizaBRCClick(); },
        [this] { abaNormativaBRC->ckbEnviaItensRecepcionadosControleQualidadeClick(); },
        [this] { abaDIFAL->FormShow(); },
        [this] {
            abaRequisicoes->grupoCodigoBarrasSaida->HabilitaLeituraCodBarras(
                Parametros().fieldByName("CODIGO_BARRAS_SAIDA_MATERIAL").asInteger() == 1);
        },
    };
    for (const std::function<void()>& passo : passos)
        passo();
}

// The lists the show reads do not depend on one another: they are read again together,
// in the order the tabs show them.
void TF_Parametros_Materiais_Detalhe::AbreListasDaMostra()
{
    Q_Empresa.close();
    MontaQ_Empresa();
    std::vector<data::Query*> listas{&Q_Empresa};
    const auto junta = [&listas](const std::vector<data::Query*>& mais) {
        listas.insert(listas.end(), mais.begin(), mais.end());
    };
    junta(abaNotaEnergia->ListasPorAbrir());
    junta(abaCompras->ListasPorAbrir());
    junta({&abaNormativaBRC->MateriaisBRCPorAbrir(), &abaGeral->grupoFaixasNumericas->ConfiguracaoPorAbrir()});
    junta(abaRequisicoes->grupoCodigoBarrasSaida->MateriaisPorAbrir());
    junta({&abaDIFAL->ConfiguracaoPorAbrir()});
    data::openTogether(listas);
}

void TF_Parametros_Materiais_Detalhe::MostraPrimeirasPaginas()
{
    tela.PageControl1->setCurrentWidget(tela.TabSheet1);
    if (auto* tsGeral = findChild<QWidget*>(QStringLiteral("tsGeral")))
        ui::component<QTabWidget>(*this, "PageControl2").setCurrentWidget(tsGeral);
    if (auto* TabSheet5 = findChild<QWidget*>(QStringLiteral("TabSheet5")))
        ui::component<QTabWidget>(*this, "PageControl3").setCurrentWidget(TabSheet5);
}

// A new record chooses its company once; an existing one keeps it.
void TF_Parametros_Materiais_Detalhe::PreparaSeletorEmpresa()
{
    auto& DBLookupComboBox1 = *tela.DBLookupComboBox1;
    if (Parametros().state() == data::DataSetState::Insert) {
        FirstTabField = &DBLookupComboBox1;
        DBLookupComboBox1.setEnabled(true);
        DBLookupComboBox1.setKeyValue(-1);
    } else {
        FirstTabField = &ui::component<QWidget>(*this, "DBComboBox1");
        DBLookupComboBox1.setEnabled(false);
    }
}

void TF_Parametros_Materiais_Detalhe::DBLookupComboBox1CloseUp()
{
    // Disabling the selector (existing record) can take its focus away before the company
    // list is open; the user chose nothing there.
    if (!tela.DBLookupComboBox1->isEnabled())
        return;
    if (contexto_->EmpresaSelecionada().toFloat() > 0) {
        const data::Variant empresa = Q_Empresa.fieldByName("CODIGO_EMPRESA").value();
        if (EmpresaJaCadastrada(empresa))
            RecusaEmpresaDuplicada();
        Parametros().fieldByName("CODIGO_EMPRESA").setValue(empresa);
    }
    abaNormativaBRC->ReabreMateriaisBRC();
    abaRequisicoes->grupoCodigoBarrasSaida->ReabreMateriais();
}

// Asks the table rather than the loaded list, so a record saved by someone else after the list was
// opened counts too.
bool TF_Parametros_Materiais_Detalhe::EmpresaJaCadastrada(const data::Variant& empresa)
{
    data::Query outro;
    outro.setSqlText(SqlOutroCadastroDaEmpresa);
    outro.paramByName("CODIGO_EMPRESA").setValue(empresa);
    outro.paramByName("ID_PARAMETRO_MATERIAIS").setValue(Parametros().fieldByName("ID_PARAMETRO_MATERIAIS").value());
    outro.open();
    return !outro.isEmpty();
}

void TF_Parametros_Materiais_Detalhe::RecusaEmpresaDuplicada()
{
    ui::dialogs().error(QStringLiteral(QT_TRANSLATE_NOOP("Dialogs", "Já existe cadastro de Parâmetros Materiais para esta empresa !")));
    Parametros().fieldByName("CODIGO_EMPRESA").clear();
    tela.DBLookupComboBox1->setKeyValue(-1);
    tela.DBLookupComboBox1->setFocus();
    throw data::EAbort();
}

// "Normativa BRC" always opens on its first page; "Requisições" shows every barcode group open.
void TF_Parametros_Materiais_Detalhe::PageControl1Change()
{
    if (tela.PageControl1->currentWidget() == tela.tbNomativaBRC)
        ui::component<QTabWidget>(*this, "PageControl5").setCurrentIndex(0);
    else if (tela.PageControl1->currentWidget() == tela.tbRequisicoes)
        abaRequisicoes->grupoCodigoBarrasSaida->ExpandeGrupos();
}

// The record's own save (rules, questions, then one short transaction); the lists the
// base's commit hook writes go into that transaction.
void TF_Parametros_Materiais_Detalhe::Grava()
{
    ExecutaOnExit();
    MainTable = &Parametros();
    JanelaGravacao janela(*this, Q_Empresa);
    CaixasGravacao caixas;
    Gravacao.Grava(Parametros(), {janela, caixas, [this] { OnCommit(false); }});
}

void TF_Parametros_Materiais_Detalhe::B_GravaClick()
{
    JanelaGravacao janela(*this, Q_Empresa);
    ValidaNotificacoesReprovacao(Parametros(), janela);
    abaGeral->grupoFaixasNumericas->GravaConfiguracaoAlterada();
    if (abaRequisicoes->tela.DBCheckBox10->isChecked()) {
        abaRequisicoes->tela.edtHoraExecCancelaRequisicoes->writeText();
        abaRequisicoes->edtHoraExecCancelaRequisicoesExit();
    }
    TF_DetailGrid2::B_GravaClick();
}
