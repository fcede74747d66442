#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

#include "src/framework/AreaCliente.h"

TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe = nullptr;

TF_Parametros_Materiais_Detalhe::TF_Parametros_Materiais_Detalhe(data::DataSource& DS_Parametros, QWidget* parent)
    : TF_DetailGrid2(parent)
    , DS_Parametros_(DS_Parametros)
{
    MontaAreaCliente(ClientArea(), tela);
    Q_Empresa.setSql({"select /*PRG #4773*/ codigo_empresa, razao_social nome,",
                      "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social",
                      "from zelta_fis.empresa", "where ZELTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1",
                      "order by empresa.razao_social"});
    DS_Empresa.setDataSet(&Q_Empresa);
    binder_.addSource(QStringLiteral("DS_Parametros"), DS_Parametros_);
    binder_.addSource(QStringLiteral("DS_Empresa"), DS_Empresa);
    binder_.bind(*this);
}

TF_Parametros_Materiais_Detalhe::~TF_Parametros_Materiais_Detalhe() = default;

void TF_Parametros_Materiais_Detalhe::retranslate()
{
    TF_DetailGrid2::retranslate();
    TraduzAreaCliente(ClientArea(), tela);
}

void TF_Parametros_Materiais_Detalhe::FormShow(QObject* Sender)
{
    tela.PageControl1->setCurrentWidget(tela.TabSheet1);
    MostraEmpresa(DS_Parametros_.dataSet()->state() == data::DataSetState::Insert);
    TF_DetailGrid2::FormShow(Sender);
    MainTable = DS_Parametros_.dataSet();
    Q_Empresa.close();
    Q_Empresa.open();
}

// The company of a saved record cannot change; a new one starts with none chosen.
void TF_Parametros_Materiais_Detalhe::MostraEmpresa(bool registroNovo)
{
    tela.DBLookupComboBox1->setEnabled(registroNovo);
    if (registroNovo) {
        FirstTabField = tela.DBLookupComboBox1;
        tela.DBLookupComboBox1->setKeyValue(-1);
    } else {
        FirstTabField = tela.DBComboBox1;
    }
}
