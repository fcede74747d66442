#include "src/accounting/U_ProcessarContabilizacaoInconsistencia.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/FormatSettings.h"
#include "platform/report/Output.h"
#include "platform/report/QueryRows.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/framework/AreaCliente.h"
#include "src/host/U_Erro.h"
#include "src/host/U_RotinasBanco.h"

#include <QFrame>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

using report::BandKind;

namespace {

// nome is the key by which retranslate finds the column again, so it must stay unique within the
// grid. titulo is only marked for translation here; the translated text is fetched later through
// tr().
struct TColunaInconsistencia {
    const char* nome;
    const char* titulo;
    const char* campo;
    int largura;
};

// The grid's columns; the last one takes the rest of the window.
const TColunaInconsistencia kColunas[] = {
    {"cxGrid1DBTableView1CODIGO_EMPRESA",
     QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), "CODIGO_EMPRESA", 76},
    {"cxGrid1DBTableView1DATA",
     QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), "DATA", 84},
    {"cxGrid1DBTableView1CHAVE",
     QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), "CHAVE", 69},
    {"cxGrid1DBTableView1ESPECIE",
     QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), "ESPECIE", 126},
    {"cxGrid1DBTableView1DOCUMENTO",
     QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), "DOCUMENTO", 146},
    {"cxGrid1DBTableView1DESCRICAO",
     QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição"), "DESCRICAO", 360},
};

// The printed columns: left and width on the page, title and field, right-justified or not.
struct TColunaImpressa {
    // Positions and widths share one scale with kLarguraImpressa. A column ends at esquerda +
    // largura and the next one starts 10 further on: Empresa ends at 0 + 56 = 56 and Data starts
    // at 66.
    double esquerda;
    double largura;
    const char* titulo;
    const char* campo;
    bool direita;
};

// The description is taken from DESCRICAO_ERRO, not from the shortened DESCRICAO of the grid. This
// one table places both the headings and the detail fields, so a change here moves the two
// together.
const TColunaImpressa kColunasImpressas[] = {
    {0, 56, "Empresa", "CODIGO_EMPRESA", true},
    {66, 74, "Data", "DATA", false},
    {150, 56, "Chave", "CHAVE", true},
    {216, 120, "Espécie", "ESPECIE", false},
    {346, 110, "Documento", "DOCUMENTO", false},
    {466, 278, "Descrição", "DESCRICAO_ERRO", false},
};

// Right edge of the last printed column, 466 + 278 = 744. The horizontal rules are drawn to this
// width, so it has to follow any change to the columns.
constexpr double kLarguraImpressa = 744.0;

// The pattern is read from the format settings at each call, so the text follows whatever short
// date format is in force at that moment.
QString DataCurta(double dia)
{
    return QString::fromStdString(data::formatDateTime(data::formatSettings().shortDateFormat, dia));
}

report::Element Rotulo(const QString& nome, const QString& texto, const QRectF& lugar, bool direita = false)
{
    report::Element rotulo = report::label(nome, texto, lugar);
    if (direita)
        rotulo.alignment = Qt::AlignRight;
    return rotulo;
}

} // namespace

// B_Imprime is created on ToolBar1 in the initialiser list, which relies on the base constructor
// having already filled baseUi.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
    , B_Imprime(new QToolButton(baseUi.ToolBar1))
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // Fills tela, so it has to come before anything that touches the grid.
    MontaAreaCliente(ClientArea(), tela);
    resize(885, 560 + baseUi.Panel_ToolBar->minimumHeight());

    auto* divisor = new QFrame(baseUi.ToolBar1);
    divisor->setFrameShape(QFrame::VLine);
    divisor->setFrameShadow(QFrame::Sunken);
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    B_Imprime->setMinimumSize(65, 26);
    B_Imprime->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The divider goes right after B_Sair and the print button right after the divider: with
    // B_Sair at index 2 they land at 3 and 4. The divider must be inserted first for the second
    // index to be right.
    const int depoisDeSair = baseUi.ToolBar1Layout->indexOf(B_Sair) + 1;
    baseUi.ToolBar1Layout->insertWidget(depoisDeSair, divisor);
    baseUi.ToolBar1Layout->insertWidget(depoisDeSair + 1, B_Imprime);
    ui::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });

    // i.* brings the whole descricao_erro for the report, while the alias descricao carries its
    // first 250 characters for the grid column. The rows come by date and, within a date, by
    // especie.
    Q_Inconsistencia.setSql({"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                             "  from zelta_fis.inconsistencia_contabilizacao i", "order by i.data,",
                             "         i.especie"});
    MontaGrade();
    MontaRelatorio();
    retranslate();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // The data source is a member and is destroyed before the base class deletes the child
    // widgets. Detaching it here keeps the grid from holding a pointer to a destroyed object.
    tela.cxGrid1->setDataSource(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::retranslate()
{
    TF_Single_Form5::retranslate();
    // Puts back the Designer texts and the window title. The grid columns were added in code, so
    // the loop below has to caption them separately.
    TraduzAreaCliente(ClientArea(), tela);
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    for (const TColunaInconsistencia& coluna : kColunas)
        tela.cxGrid1->setColumnCaption(tela.cxGrid1->columnIndex(QString::fromLatin1(coluna.nome)),
                                       tr(coluna.titulo));
}

void TF_ProcessarContabilizacaoInconsistencia::MontaGrade()
{
    ui::DataGrid& cxGrid1 = *tela.cxGrid1;
    for (const TColunaInconsistencia& coluna : kColunas) {
        ui::GridColumn declarada;
        declarada.name = QString::fromLatin1(coluna.nome);
        declarada.fieldName = QString::fromLatin1(coluna.campo);
        // The untranslated title stands in until retranslate replaces it, which the constructor
        // does right after building the grid and the report.
        declarada.caption = QString::fromUtf8(coluna.titulo);
        declarada.width = coluna.largura;
        declarada.headerAlignment = Qt::AlignCenter;
        cxGrid1.addColumn(declarada);
    }
    cxGrid1.setReadOnly(true);
    cxGrid1.setLastColumnFills(true);
    cxGrid1.addFooterCount(0, QStringLiteral("Total:,0"));
    cxGrid1.setDataSource(&DS_Inconsistencia);
}

void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio()
{
    Relatorio.setMarginsMillimetres(QMarginsF(6.35, 6.35, 6.35, 19.05));
    Relatorio.setPrintIfEmpty(false);
    Relatorio.setRows(std::make_unique<report::QueryRows>(Q_Inconsistencia));
    Relatorio.setBeforePrint([this] { RelatorioBeforePrint(); });

    report::Band& cabecalho = Relatorio.band(BandKind::PageHeader);
    cabecalho.setHeight(104);
    report::Element titulo = Rotulo(QStringLiteral("ppLabelTitulo"),
                                    tr("Relação Inconsistências Contabilização"),
                                    QRectF(0, 2, 420, 0), true);
    titulo.alignToBand = true;
    QFont grande = Relatorio.font();
    grande.setPointSize(14);
    grande.setBold(true);
    titulo.font = grande;
    cabecalho.add(titulo);
    cabecalho.add(report::line(QStringLiteral("ppLineTitulo"), QRectF(0, 30, kLarguraImpressa, 4)));
    cabecalho.add(Rotulo(QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"), QRectF(0, 38, 62, 0)));
    cabecalho.add(Rotulo(QStringLiteral("pplbEmpresa"), QStringLiteral("-"), QRectF(66, 38, 500, 0)));
    cabecalho.add(Rotulo(QStringLiteral("ppLabelPeriodo"), QStringLiteral("Período:"), QRectF(0, 56, 62, 0)));
    cabecalho.add(Rotulo(QStringLiteral("pplbPeriodo"), QStringLiteral("-"), QRectF(66, 56, 300, 0)));
    cabecalho.add(report::line(QStringLiteral("ppLineColunasAcima"), QRectF(0, 76, kLarguraImpressa, 4)));
    QFont negrito = Relatorio.font();
    negrito.setBold(true);
    for (const TColunaImpressa& coluna : kColunasImpressas) {
        report::Element rotulo =
            Rotulo(QStringLiteral("ppLabelColuna") + QString::fromLatin1(coluna.campo),
                   QString::fromUtf8(coluna.titulo), QRectF(coluna.esquerda, 82, coluna.largura, 0), coluna.direita);
        rotulo.font = negrito;
        cabecalho.add(rotulo);
    }
    cabecalho.add(report::line(QStringLiteral("ppLineColunasAbaixo"), QRectF(0, 98, kLarguraImpressa, 4)));

    report::Band& detalhe = Relatorio.band(BandKind::Detail);
    detalhe.setHeight(18);
    for (const TColunaImpressa& coluna : kColunasImpressas) {
        const QString campo = QString::fromLatin1(coluna.campo);
        const QRectF lugar(coluna.esquerda, 2, coluna.largura, 0);
        report::Element texto = campo == QLatin1String("DESCRICAO_ERRO") ? report::memo(campo, campo, lugar)
                                                                         : report::dataText(campo, campo, lugar);
        if (coluna.direita)
            texto.alignment = Qt::AlignRight;
        detalhe.add(texto);
    }

    report::Band& rodape = Relatorio.band(BandKind::PageFooter);
    rodape.setHeight(26);
    rodape.add(report::line(QStringLiteral("ppLineRodape"), QRectF(0, 0, kLarguraImpressa, 4)));
    rodape.add(Rotulo(QStringLiteral("ppLabelFirma"), QStringLiteral("Zelta - Sistemas Corporativos - RB"),
                      QRectF(0, 8, 260, 0)));
    report::Element emissao =
        report::systemField(QStringLiteral("ppSystemVariableEmissao"), report::SystemData::DateTime,
                            QRectF(300, 8, 220, 0));
    emissao.text = tr("Emissão: ");
    rodape.add(emissao);
    report::Element pagina = report::systemField(QStringLiteral("ppSystemVariablePagina"),
                                                 report::SystemData::PageNumber, QRectF(0, 8, 100, 0));
    pagina.text = QStringLiteral("Pag.: ");
    pagina.alignment = Qt::AlignRight;
    pagina.alignToBand = true;
    rodape.add(pagina);
}

// Runs at the end of the constructor, so the header texts and the open query are ready before the
// window is first shown or printed.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = QString::fromStdString(NomeEmpresa(EmpresaAtual()));
    sPeriodoContabil = DataCurta(DataHoraServidor()) + QStringLiteral(" a ") + DataCurta(DataHoraServidor());
    Q_Inconsistencia.open();
}

// Called by the report through the hook set in MontaRelatorio. The result of find is used
// directly, so both names must exist in the page header.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio.find(QStringLiteral("pplbEmpresa"))->text = sEmpresaContabil;
    Relatorio.find(QStringLiteral("pplbPeriodo"))->text = sPeriodoContabil;
}

// Straight to the printer, which is asked for first (which one, which pages).
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // The pages are laid out before the dialog opens because their count sets the range the user
    // can choose from. The same layout is then printed, so the page numbers chosen there match the
    // paper.
    const report::Layout paginas = Relatorio.layout();
    QPrinter impressora(QPrinter::HighResolution);
    QPrintDialog escolha(&impressora, this);
    escolha.setMinMax(1, static_cast<int>(paginas.pages.size()));
    if (ui::showModal(escolha) == QDialog::Accepted)
        report::print(paginas, impressora);
}

// The form lives on the stack for the length of the modal showing. With no rows it is destroyed
// without ever appearing.
void MostraInconsistenciasContabeis()
{
    TF_ProcessarContabilizacaoInconsistencia form;
    // The constructor has already opened the query; closing and opening it runs the SELECT again
    // just before the test for rows.
    form.Q_Inconsistencia.close();
    form.Q_Inconsistencia.open();
    if (!form.Q_Inconsistencia.isEmpty())
        ui::showModal(form);
}

namespace {
// The comma expression makes the registration call and then yields true, which gives the call a
// constant to initialise and so lets it run at namespace scope, before any code here is called.
const bool listagemRegistrada = (RegistraListagemInconsistencias(MostraInconsistenciasContabeis), true);
} // namespace
