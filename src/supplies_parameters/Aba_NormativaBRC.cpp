#include "src/supplies_parameters/Aba_NormativaBRC.h"

#include "platform/data/EAbort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "src/host/U_RotinasBanco.h"
#include "src/lookup/C_PesquisaGlobal5.h"
#include "src/supplies_parameters/PesquisaCampoCodigo.h"
#include "src/supplies_parameters/ContextoEditor.h"
#include "src/supplies_parameters/model/MateriaisBRC.h"

#include <QEvent>

#include <string>

namespace {

// The picked value is stored in CODIGO_LINHA, so the list offers codigo_linha and not the internal
// sequencial_linha.
const char* const ListaLinhas = "select l.codigo_linha \"Código\" ,            l.descricao \"Descrição\"         "
                                "from zelta_ven.linha l               order by l.codigo_linha            ";

// Grid columns, in the order the bands hold them.
enum ColunaBRC { CodigoFamilia, DescricaoFamilia, CodigoGrupo, DescricaoGrupo, CodigoLinha, DescricaoLinha };
// These values index the bands given to setBands, so their order must match the captions in
// TraduzTextos: 0 Família, 1 Grupo, 2 Linha Produto.
enum BandaBRC { BandaFamilia, BandaGrupo, BandaLinha };

QString qtexto(const std::string& texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// Responsible sector and block motive: their internal keys are what the record saves.
std::vector<TCampoCodigo> CamposBloqueioRecepcao()
{
    TCampoCodigo setor;
    setor.Edit = "edtSetorResponsavelBRC";
    setor.Botao = "btnSetorResponsavelBRC";
    setor.Lista = Texto("SELECT /*PRG #4773*/ CODIGO_SETOR \"Código\", DESCRICAO \"Descrição\" "
                        "FROM ZELTA_PCP.SETOR_INDUSTRIA WHERE ATIVO = 1");
    setor.Verificacao = TVerificacao::ObrigatorioComChave;
    setor.Tabela = "ZELTA_PCP.SETOR_INDUSTRIA";
    setor.Coluna = "ID_SETOR_INDUSTRIA, DESCRICAO";
    setor.ColunaBusca = "CODIGO_SETOR";
    setor.Condicao = Texto("ATIVO = 1");
    setor.ColunaCodigo = "CODIGO_BRC_BLOQ_REC_SETOR";
    setor.ColunaDescricao = "DESCRICAO_BRC_BLOQ_REC_SETOR";
    setor.ColunaChave = "BRC_BLOQUEIO_RECEPCAO_SETOR";
    setor.Mensagem = QT_TRANSLATE_NOOP("Dialogs", "Atenção! Setor Responsável não localizado. Por favor verifique!");

    TCampoCodigo motivo;
    motivo.Edit = "edtMotivoBloqueioBRC";
    motivo.Botao = "btnMotivoBloqueioBRC";
    motivo.Lista = Texto("SELECT /*PRG #4773*/ CODIGO_MOTIVO_BLOQUEIO \"Código\", DESCRICAO \"Descrição\" "
                         "FROM ZELTA_PCP.MOTIVO_BLOQUEIO WHERE ATIVO = 1 AND TIPO = 'B'");
    motivo.Verificacao = TVerificacao::ObrigatorioComChave;
    motivo.Tabela = "ZELTA_PCP.MOTIVO_BLOQUEIO";
    motivo.Coluna = "ID_MOTIVO_BLOQUEIO, DESCRICAO";
    motivo.ColunaBusca = "CODIGO_MOTIVO_BLOQUEIO";
    motivo.Condicao = Texto("ATIVO = 1 AND TIPO = 'B' ");
    motivo.ColunaCodigo = "CODIGO_BRC_BLOQ_REC_MOTIVO";
    motivo.ColunaDescricao = "DESCRICAO_BRC_BLOQ_REC_MOTIVO";
    motivo.ColunaChave = "BRC_BLOQUEIO_RECEPCAO_MOTIVO";
    motivo.Mensagem = QT_TRANSLATE_NOOP("Dialogs", "Atenção! Motivo Bloqueio não localizado. Por favor verifique!");
    return {setor, motivo};
}

} // namespace

Aba_NormativaBRC::Aba_NormativaBRC(ContextoEditor& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); TraduzTextos(); });
    MontaMateriaisBRC();
    MontaGrade();
    MontaPesquisas();
    TraduzTextos();
    ui::connectGuarded(tela.chkUtilizaBRC, &QCheckBox::toggled, this, [this] { chkUtilizaBRCClick(); });
    ui::connectGuarded(tela.ckbEnviaItensRecepcionadosControleQualidade, &QCheckBox::toggled, this,
                       [this] { ckbEnviaItensRecepcionadosControleQualidadeClick(); });
    ui::connectGuarded(tela.btnAlterarConfiguracoes, &QToolButton::clicked, this,
                       [this] { btnAlterarConfiguracoesClick(); });
}

// Defined here because unique_ptr needs the complete PesquisaCampoCodigo to delete it, and the
// header only declares that class.
Aba_NormativaBRC::~Aba_NormativaBRC() = default;

void Aba_NormativaBRC::MontaMateriaisBRC()
{
    SqlMateriaisBRC(Q_MateriaisBRC);
    // The line belongs to the group itself, so every company using it sees the change.
    upd_MateriaisBRC.setSql(data::UpdateKind::Modify, {"update zelta_mat.grupo ",
                                                       "  set sequencial_linha = :sequencial_linha ",
                                                       "  where codigo_grupo = :old_codigo_grupo",
                                                       "     and codigo_familia = :old_codigo_familia"});
    Q_MateriaisBRC.setCachedUpdates(true);
    Q_MateriaisBRC.setUpdateObject(&upd_MateriaisBRC);
    Q_MateriaisBRC.beforePost = [this](data::Query&) { Q_MateriaisBRCBeforePost(); };
    Q_MateriaisBRC.afterPost = [this](data::Query&) { Q_MateriaisBRCAfterPost(); };
}

void Aba_NormativaBRC::MontaGrade()
{
    ui::DataGrid& grade = *tela.cxGrid2;
    // Three bands without captions come first so that the columns can be assigned to them. The
    // addColumn calls below must keep the order of ColunaBRC, whose values are used as column
    // indexes throughout.
    grade.setBands({{}, {}, {}});
    auto coluna = [&grade](const char* nome, const char* campo, int largura, BandaBRC banda) {
        grade.addColumn({.name = nome, .fieldName = campo, .width = largura, .readOnly = true, .band = banda});
    };
    coluna("grdMateriaisBRCCodigoFamilia", "CODIGO_FAMILIA", 60, BandaFamilia);
    coluna("grdMateriaisBRCDescricaoFamilia", "DESCRICAO_FAMILIA", 180, BandaFamilia);
    coluna("grdMateriaisBRCCodigoGrupo", "CODIGO_GRUPO", 60, BandaGrupo);
    coluna("grdMateriaisBRCDescricaoGrupo", "DESCRICAO_GRUPO", 220, BandaGrupo);
    // The only column with a button, and the only one HabilitaBRC opens for typing; it starts
    // read-only like the rest.
    grade.addColumn({.name = "grdMateriaisBRCCodigoLinha", .fieldName = "CODIGO_LINHA", .width = 80,
                     .readOnly = true, .kind = ui::ColumnKind::ButtonEdit, .band = BandaLinha});
    coluna("grdMateriaisBRCDescricaoLinha", "DESCRICAO_LINHA", 180, BandaLinha);
    grade.setDataSource(&dsMateriaisBRC);
    grade.setPostTypedAtOnce(true);
    grade.setAutoColumnWidth(true);
    // The click handler posts the row, and that post can throw EAbort, so the call is wrapped in
    // ui::guard: exceptions must not travel through Qt's signal dispatch.
    connect(&grade, &ui::DataGrid::buttonClicked, this, [this](int coluna) {
        if (coluna == CodigoLinha)
            ui::guard([this] { grdMateriaisBRCCodigoLinhaPropertiesButtonClick(); });
    });
}

void Aba_NormativaBRC::MontaPesquisas()
{
    std::vector<TCampoCodigo> campos = CamposBloqueioRecepcao();
    campos.insert(campos.begin(),
                  AlmoxarifadoDaEmpresa("edtAlmoxarifadoRecepcao", "btnAlmoxarifadoRecepcao",
                                        "ALMOXARIFADO_RECEP_MATERIAL", "DESC_ALMOXARIFADO_RECEPCAO", [this] {
                                            return std::to_string(editor_.EmpresaSelecionada().toInteger());
                                        }));
    pesquisas_ = std::make_unique<PesquisaCampoCodigo>(
        *this, [this]() -> data::Query& { return editor_.Registro(); }, std::move(campos));
}

// The texts the Designer file does not hold.
void Aba_NormativaBRC::TraduzTextos()
{
    ui::DataGrid& grade = *tela.cxGrid2;
    grade.setBands({{tr("Família")}, {tr("Grupo")}, {tr("Linha Produto")}});
    // The three code columns share one caption, as do the three descriptions; the band above tells
    // them apart.
    for (int coluna : {CodigoFamilia, CodigoGrupo, CodigoLinha})
        grade.setColumnCaption(coluna, tr("Código"));
    for (int coluna : {DescricaoFamilia, DescricaoGrupo, DescricaoLinha})
        grade.setColumnCaption(coluna, tr("Descrição"));
}

void Aba_NormativaBRC::ReabreMateriaisBRC()
{
    MateriaisBRCPorAbrir().open();
}

data::Query& Aba_NormativaBRC::MateriaisBRCPorAbrir()
{
    Q_MateriaisBRC.close();
    Q_MateriaisBRC.paramByName("codigo_empresa").setValue(editor_.EmpresaSelecionada());
    return Q_MateriaisBRC;
}

void Aba_NormativaBRC::btnAlterarConfiguracoesClick()
{
    if (editor_.EmEdicao()) {
        editor_.GravaRegistro();
        editor_.Registro().edit();
    }
    EditaMateriaisBRC();
}

void Aba_NormativaBRC::EditaMateriaisBRC()
{
    // Edit mode needs a current row, so a closed or empty list is left alone.
    if (Q_MateriaisBRC.active() && !Q_MateriaisBRC.isEmpty())
        Q_MateriaisBRC.edit();
}

bool Aba_NormativaBRC::LinhaEditavel() const
{
    // The column's read-only flag is the one place where the permission is kept; HabilitaBRC sets
    // it.
    return !tela.cxGrid2->column(CodigoLinha).readOnly;
}

void Aba_NormativaBRC::HabilitaBRC(bool habilita)
{
    // Sector and motive are left out because they follow the quality-control box, not the BRC box
    // directly.
    tela.btnAlterarConfiguracoes->setEnabled(habilita);
    tela.cxGrid2->setColumnReadOnly(CodigoLinha, !habilita);
    tela.edtAlmoxarifadoRecepcao->setEnabled(habilita);
    tela.btnAlmoxarifadoRecepcao->setEnabled(habilita);
    tela.ckbEnviaItensRecepcionadosControleQualidade->setEnabled(habilita);
}

void Aba_NormativaBRC::chkUtilizaBRCClick()
{
    if (!editor_.Mostrado())
        return;
    const bool brc = tela.chkUtilizaBRC->isChecked();
    HabilitaBRC(brc);
    if (!brc && editor_.EmEdicao())
        LimpaRecepcao();
}

// Without BRC nothing is received under its rules: no reception warehouse, no quality control.
void Aba_NormativaBRC::LimpaRecepcao()
{
    editor_.Registro().fieldByName("ALMOXARIFADO_RECEP_MATERIAL").clear();
    pesquisas_->VerificaSaida("edtAlmoxarifadoRecepcao");
    if (tela.ckbEnviaItensRecepcionadosControleQualidade->isChecked())
        editor_.Registro().fieldByName("BRC_CONTROLE_QUALIDADE").setAsString("0"); // its click handler follows
    else
        ckbEnviaItensRecepcionadosControleQualidadeClick();
}

// Without quality control there is nobody to block a reception for, and no motive.
void Aba_NormativaBRC::ckbEnviaItensRecepcionadosControleQualidadeClick()
{
    if (!editor_.Mostrado())
        return;
    const bool controleQualidade = tela.ckbEnviaItensRecepcionadosControleQualidade->isChecked();
    if (!controleQualidade) {
        data::Query& registro = editor_.Registro();
        if (!editor_.EmEdicao())
            registro.edit();
        for (const char* coluna : {"BRC_BLOQUEIO_RECEPCAO_MOTIVO", "CODIGO_BRC_BLOQ_REC_MOTIVO",
                                   "DESCRICAO_BRC_BLOQ_REC_MOTIVO", "BRC_BLOQUEIO_RECEPCAO_SETOR",
                                   "CODIGO_BRC_BLOQ_REC_SETOR", "DESCRICAO_BRC_BLOQ_REC_SETOR"})
            registro.fieldByName(coluna).clear();
    }
    for (QWidget* controle : {static_cast<QWidget*>(tela.edtSetorResponsavelBRC),
                              static_cast<QWidget*>(tela.btnSetorResponsavelBRC),
                              static_cast<QWidget*>(tela.edtMotivoBloqueioBRC),
                              static_cast<QWidget*>(tela.btnMotivoBloqueioBRC)})
        controle->setEnabled(controleQualidade);
}

void Aba_NormativaBRC::grdMateriaisBRCCodigoLinhaPropertiesButtonClick()
{
    // The button is refused here as well when the column is read-only, and there must be a row to
    // receive the line.
    if (!LinhaEditavel() || Q_MateriaisBRC.isEmpty())
        return;
    const data::Variant linha = F_PesquisaGlobal5->Open(ListaLinhas, 1, 2, 3, pgWordSearch);
    // A null result means nothing was picked, and the row stays as it was.
    if (linha.isNull())
        return;
    // Only the code is set; the post takes the same path as a typed code, and
    // Q_MateriaisBRCBeforePost fills in key and description.
    Q_MateriaisBRC.edit();
    Q_MateriaisBRC.fieldByName("CODIGO_LINHA").setAsString(linha.toText());
    Q_MateriaisBRC.post();
    // The post ended edit mode and the list was read again, so the row is put back into edit mode
    // for further typing. If the post throws, this is not reached.
    Q_MateriaisBRC.edit();
}

void Aba_NormativaBRC::Q_MateriaisBRCBeforePost()
{
    data::Field& codigo = Q_MateriaisBRC.fieldByName("CODIGO_LINHA");
    const std::string texto = qtexto(codigo.asString()).trimmed().toStdString();
    if (texto.empty()) {
        codigo.clear();
        Q_MateriaisBRC.fieldByName("SEQUENCIAL_LINHA").clear();
        Q_MateriaisBRC.fieldByName("DESCRICAO_LINHA").clear();
        return;
    }
    const auto linha = BuscaRegistro("zelta_ven.linha", "sequencial_linha, descricao", "codigo_linha", {},
                                     data::Variant(texto));
    if (!linha) {
        ui::dialogs().error(QStringLiteral(QT_TRANSLATE_NOOP("Dialogs", "Atenção! Linha de Produto não Encontrada no Sistema! ")));
        Q_MateriaisBRC.cancel(); // the group keeps its line
        throw data::EAbort();
    }
    codigo.setAsString(texto);
    Q_MateriaisBRC.fieldByName("SEQUENCIAL_LINHA").setAsFloat((*linha)[0].value().toFloat());
    Q_MateriaisBRC.fieldByName("DESCRICAO_LINHA").setValue((*linha)[1].value());
}

// Written at once, without a commit of its own; the list is read again on the same row.
void Aba_NormativaBRC::Q_MateriaisBRCAfterPost()
{
    // Both calls come before the close, since the list read again below must already find the
    // change in the database.
    Q_MateriaisBRC.applyUpdates();
    Q_MateriaisBRC.commitUpdates();
    // Taken before the close, because the current row is lost with it. Both codes are needed: a
    // group is identified within its family, as in the update statement.
    const data::Variant familia = Q_MateriaisBRC.fieldByName("CODIGO_FAMILIA").value();
    const data::Variant grupo = Q_MateriaisBRC.fieldByName("CODIGO_GRUPO").value();
    Q_MateriaisBRC.close();
    // Reuses the company parameter from the last ReabreMateriaisBRC.
    Q_MateriaisBRC.open();
    Q_MateriaisBRC.locate("CODIGO_FAMILIA;CODIGO_GRUPO", {familia, grupo});
}
