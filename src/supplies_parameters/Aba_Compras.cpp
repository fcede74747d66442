#include "src/supplies_parameters/Aba_Compras.h"

#include "platform/data/Database.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/EAbort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "platform/ui/Properties.h"
#include "src/host/U_RotinasBanco.h"
#include "src/lookup/C_PesquisaGlobal.h"
#include "src/supplies_parameters/HoraDoDia.h"
#include "src/supplies_parameters/PesquisaCampoCodigo.h"
#include "src/supplies_parameters/ContextoEditor.h"
#include "src/supplies_parameters/model/ListasParametros.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include <stdexcept>
#include <string>

namespace {

const char* const ListaAutoTexto = "SELECT ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO \"Assunto\" "
                                   "FROM ZELTA.AUTO_TEXTO ATXT "
                                   "WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 2 "
                                   "ORDER BY ATXT.ID_AUTO_TEXTO ASC";
const char* const AutoTextoNaoLocalizado = QT_TRANSLATE_NOOP("Dialogs", "ATENÇÃO! Auto Texto não localizado. Por favor verifique.");
const char* const CondicaoAutoTexto = "ID_PROCESSO_NOTIFICACAO = 2";
const char* const CaptionAdvertencia = QT_TRANSLATE_NOOP("Dialogs", ".:: Adivertência ::.");

// Grid columns of the bands, in the order the checks name them.
enum ColunaFaixa { ColunaValorInicial, ColunaValorFinal, ColunaQuantidade };

// A text-template field. Its name is written into the record's name column too, so the
// label beside it keeps matching the code when the record is saved and shown again. The
// lookup stops at once while `habilitado` (the button when null) is disabled.
TCampoCodigo AutoTexto(const char* edit, const char* botao, const char* colunaCodigo, const char* colunaNome,
                       const char* habilitado = nullptr)
{
    // All template fields share the list, the table and the condition; only the control names and
    // the record's columns differ. A field that needs another check changes the result afterwards,
    // as MontaPesquisas does.
    TCampoCodigo campo;
    campo.Edit = edit;
    campo.Botao = botao;
    campo.Lista = Texto(ListaAutoTexto);
    campo.Verificacao = TVerificacao::Obrigatorio;
    campo.Tabela = "ZELTA.AUTO_TEXTO";
    campo.Coluna = "NOME";
    campo.ColunaBusca = "ID_AUTO_TEXTO";
    campo.Condicao = Texto(CondicaoAutoTexto);
    campo.ColunaCodigo = colunaCodigo;
    campo.ColunaDescricao = colunaNome;
    campo.Mensagem = AutoTextoNaoLocalizado;
    campo.CodigoNumerico = true;
    campo.SoHabilitado = true;
    campo.ControleHabilitado = habilitado;
    return campo;
}

void ColoreEdit(QWidget& edit, bool habilitado)
{
    ui::setColour(edit, habilitado ? ui::Colour::Window : ui::Colour::Menu);
}

QAction* EntradaDeMenu(QMenu& menu, const char* nome, const QKeySequence& atalho)
{
    // The title stays empty here, because TraduzTextos gives it now and at each language change.
    QAction* entrada = menu.addAction(QString());
    entrada->setObjectName(QString::fromLatin1(nome));
    entrada->setShortcut(atalho);
    entrada->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return entrada;
}

// The entries work by their shortcuts while the focus is in the grid, and pop up on it.
void PoeMenuNaGrade(QWidget& grade, QMenu& menu, const QList<QAction*>& entradas)
{
    for (QAction* entrada : entradas)
        entrada->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut with this context listens on the widgets its action was added to. Belonging to
    // the menu alone would not make it work while the focus is in the grid.
    grade.addActions(entradas);
    grade.setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the grid's coordinates, but a popup needs screen coordinates.
    QObject::connect(&grade, &QWidget::customContextMenuRequested, &menu,
                     [&grade, &menu](const QPoint& onde) { menu.popup(grade.mapToGlobal(onde)); });
}

} // namespace

Aba_Compras::Aba_Compras(ContextoEditor& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    ui.setupUi(this);
    new ui::Retranslation(*this, [this] { ui.retranslateUi(this); TraduzTextos(); });
    ui.edtSCompraR->setEnabled(false);
    ui.btnSCompraR->setEnabled(false);
    ui.txtSCompraR->setEnabled(false);
    ui.edtOCompraR->setEnabled(false);
    ui.btnOCompraR->setEnabled(false);
    ui.txtOCompraR->setEnabled(false);
    MontaParticipantes();
    MontaComprasUsuarios();
    MontaPesquisas();
    LigaMenus();
    LigaHandlers();
    TraduzTextos();
}

// Defined here, where PesquisaCampoCodigo is a complete type, as the unique_ptr holding it needs
// for its deletion.
Aba_Compras::~Aba_Compras() = default;

data::Query& Aba_Compras::Registro() const
{
    return editor_.Registro();
}

void Aba_Compras::MontaParticipantes()
{
    Q_Participantes.setSql({"SELECT P.ID_PARAMETRO_MATERIAIS, P.ID_PARAM_COTACAO_PARTICIPANTE, P.VALOR_INICIAL,",
                            "       P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE",
                            "  FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P",
                            " WHERE P.ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS",
                            " ORDER BY P.VALOR_INICIAL"});
    Q_Participantes.paramByName("ID_PARAMETRO_MATERIAIS").setDataType(data::FieldType::Float);
    // A post changes only the cache. AplicaParticipantes sends the rows to the database with the
    // statements of the update object below.
    Q_Participantes.setCachedUpdates(true);
    // The row is found by the OLD_ keys, kept apart from the new values because SET writes the key
    // columns too.
    updParticipantes.setSql(data::UpdateKind::Modify,
                            {"UPDATE ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE",
                             "   SET ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS,",
                             "       ID_PARAM_COTACAO_PARTICIPANTE = :ID_PARAM_COTACAO_PARTICIPANTE,",
                             "       VALOR_INICIAL = :VALOR_INICIAL,",
                             "       VALOR_FINAL = :VALOR_FINAL,",
                             "       QUANTIDADE_PARTICIPANTE = :QUANTIDADE_PARTICIPANTE",
                             " WHERE ID_PARAMETRO_MATERIAIS = :OLD_ID_PARAMETRO_MATERIAIS",
                             "   AND ID_PARAM_COTACAO_PARTICIPANTE = :OLD_ID_PARAM_COTACAO_PARTICIPANTE"});
    updParticipantes.setSql(data::UpdateKind::Insert,
                            {"INSERT INTO ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE",
                             "  (ID_PARAMETRO_MATERIAIS, ID_PARAM_COTACAO_PARTICIPANTE, VALOR_INICIAL, VALOR_FINAL,",
                             "   QUANTIDADE_PARTICIPANTE)",
                             "VALUES",
                             "  (:ID_PARAMETRO_MATERIAIS, :ID_PARAM_COTACAO_PARTICIPANTE, :VALOR_INICIAL, :VALOR_FINAL,",
                             "   :QUANTIDADE_PARTICIPANTE)"});
    updParticipantes.setSql(data::UpdateKind::Delete,
                            {"DELETE FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE",
                             " WHERE ID_PARAMETRO_MATERIAIS = :OLD_ID_PARAMETRO_MATERIAIS",
                             "   AND ID_PARAM_COTACAO_PARTICIPANTE = :OLD_ID_PARAM_COTACAO_PARTICIPANTE"});
    Q_Participantes.setUpdateObject(&updParticipantes);

    // The number put in %1 follows the order of ColunaFaixa. Take a stored band from 100 to 500: a
    // new one from 400 to 800 holds the stored end, 500, and gives 1, while one from 200 to 300 is
    // caught by the last SELECT and gives 0. BETWEEN includes both ends, so a new band starting at
    // exactly 500 conflicts too. The ordering puts the leftmost column to correct first.
    const char* const selecao = "SELECT %1 SITUACAO, P.VALOR_INICIAL, P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE";
    const char* const origem = "  FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P";
    const char* const doRegistro = " WHERE P.ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS";
    // SITUACAO is the grid column to correct. A stored band holding the whole new band
    // has neither end inside it, so it is looked for apart.
    Q_Confirmacao.setSql({QString(selecao).arg(0).toStdString(), origem, doRegistro,
                          "   AND P.VALOR_INICIAL BETWEEN :VALOR_INICIAL AND :VALOR_FINAL", "UNION",
                          QString(selecao).arg(1).toStdString(), origem, doRegistro,
                          "   AND P.VALOR_FINAL BETWEEN :VALOR_INICIAL AND :VALOR_FINAL", "UNION",
                          QString(selecao).arg(2).toStdString(), origem, doRegistro,
                          "   AND P.QUANTIDADE_PARTICIPANTE = :PARTICIPANTES", "UNION",
                          QString(selecao).arg(0).toStdString(), origem, doRegistro,
                          "   AND P.VALOR_INICIAL < :VALOR_INICIAL AND P.VALOR_FINAL > :VALOR_FINAL", " ORDER BY 1"});

    Q_Participantes.afterOpen = [this](data::Query&) { Q_ParticipantesAfterOpen(); };
    Q_Participantes.onNewRecord = [this](data::Query&) { Q_ParticipantesNewRecord(); };
    Q_Participantes.beforePost = [this](data::Query&) { Q_ParticipantesBeforePost(); };
    Q_Participantes.afterPost = [this](data::Query&) { Q_ParticipantesAfterPost(); };

    ui::DataGrid& grade = *ui.dbgParticipantes;
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;
    grade.addColumn({.name = "VALOR_INICIAL", .fieldName = "VALOR_INICIAL", .width = 140, .headerAlignment = centro});
    grade.addColumn({.name = "VALOR_FINAL", .fieldName = "VALOR_FINAL", .width = 140, .headerAlignment = centro});
    grade.addColumn({.name = "QUANTIDADE_PARTICIPANTE", .fieldName = "QUANTIDADE_PARTICIPANTE", .width = 160,
                     .headerAlignment = centro});
    grade.setDataSource(&dsParticipantes);
    grade.setReadOnly(true);
    grade.setEditsNewRowOnly(true);
    grade.setAutoColumnWidth(true);
    ui::setTabStop(*grade.view(), false);
}

void Aba_Compras::MontaComprasUsuarios()
{
    // The grid shows only USUARIO, but the query must also bring the row identifier, which
    // b_exclui_usuarioClick uses to delete.
    Q_Compras_Usuarios.setSql({"select * from zelta_mat.parametro_materiais_usuario_cp",
                               " where codigo_empresa = :codigo_empresa"});
    Q_Compras_Usuarios.paramByName("codigo_empresa").setDataType(data::FieldType::Float);

    ui::DataGrid& grade = *ui.cxGrid1;
    grade.addColumn({.name = "cxGrid1DBTableView1USUARIO", .fieldName = "USUARIO",
                     .headerAlignment = Qt::AlignHCenter | Qt::AlignVCenter});
    grade.setDataSource(&dsCompras_Usuarios);
    grade.setReadOnly(true);
    grade.setRowSelect(true);
    grade.setAutoColumnWidth(true);
}

void Aba_Compras::MontaPesquisas()
{
    TCampoCodigo processoWeb = AutoTexto("edtAutoTextoProcessoWEB", "btnAutoTextoProcessoWEB",
                                         "ID_AUTO_TEXTO_PROCESSO_WEB", "DESC_AUTO_TEXTO_PROCESSO_WEB");
    // An unknown code may stay here: the save check refuses it with its own message.
    processoWeb.Verificacao = TVerificacao::Especial;
    processoWeb.Especial = [this](const data::Variant& codigo) {
        data::Field& nome = Registro().fieldByName("DESC_AUTO_TEXTO_PROCESSO_WEB");
        // With no code there is nothing to look up, so the name is cleared without a warning.
        if (codigo.isNull()) {
            nome.clear();
            return;
        }
        // When no template matches, the name column ends up null, which is what triggers the
        // warning. Nothing is thrown, so the user can leave the field.
        nome.setValue(BuscaValor("ZELTA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", CondicaoAutoTexto, codigo));
        if (nome.isNull())
            ui::dialogs().warning(AutoTextoNaoLocalizado);
    };

    TCampoCodigo solicitacaoReprovada = AutoTexto("edtSCompraR", "btnSCompraR", "ID_AUTO_TEXTO_SOL_REPROVADA",
                                                  "DESC_AUTO_TEXTO_REPR");
    solicitacaoReprovada.TeclaF3 = false;
    TCampoCodigo ordemReprovada = AutoTexto("edtOCompraR", "btnOCompraR", "ID_AUTOTEXTO_COMPRAREPROVADA",
                                            "DESC_AUTO_TEXTO_COMPRE");
    ordemReprovada.TeclaF3 = false;

    std::vector<TCampoCodigo> campos;
    campos.push_back(AutoTexto("edtAutoTextoCotacao", "btnAutoTextoCotacao", "ID_AUTO_TEXTO_COTACAO",
                               "DESC_AUTO_TEXTO_COTACAO"));
    campos.push_back(AutoTexto("edtAutoTextoOrdemCompra", "btnAutoTextoOrdemCompra", "ID_AUTO_TEXTO_ORDEM_COMPRA",
                               "DESC_AUTO_TEXTO_ORDEM_COMPRA", "edtAutoTextoOrdemCompra"));
    campos.push_back(std::move(processoWeb));
    campos.push_back(AutoTexto("edtAutoTextoFollowUP", "btnAutoTextoOrdemFollowUP", "ID_AUTO_TEXTO_FOLLOW_UP",
                               "DESC_AUTO_TEXTO_FOLLOW_UP"));
    campos.push_back(AutoTexto("DBEAutoTextoMonitorar", "btnAutoTextoMonitorar", "ID_AUTO_TEXTO_MONITORAR",
                               "DESC_AUTO_TEXTO_MONITORAR", "DBEAutoTextoMonitorar"));
    campos.push_back(AutoTexto("DBEditautoenviarnot", "SpeedButtonautotextoenvnot", "ID_AUTO_TEXTO_PRAZO_ENTREGA",
                               "DESC_AUTO_TEXTO_NOTIF"));
    campos.push_back(AutoTexto("DBEditliaprovada", "SpeedButtonbtntextoAprovada", "ID_AUTO_TEXTO_SOL_APROVADA",
                               "DESC_AUTO_TEXTO_APROV"));
    campos.push_back(std::move(solicitacaoReprovada));
    campos.push_back(AutoTexto("DBEditocaprovada", "SpeedButtonautotextoocliberada", "ID_AUTO_TEXTO_PROC_LIBERADO",
                               "DESC_AUTO_TEXTO_OCLIB"));
    campos.push_back(AutoTexto("dbdtocaprovada", "SpeedButtonautotextonefec", "ID_AUTOTEXTO_COMPRAAPROVADA",
                               "DESC_AUTO_TEXTO_COMPAP"));
    campos.push_back(std::move(ordemReprovada));
    campos.push_back(AutoTexto("DBEditnot", "SpeedButtonautotextsoliAprov", "ID_AUTO_TEXTO_NOTA_FECHADA",
                               "DESC_AUTO_TEXTO_NEFEC"));
    // The lookup receives a function instead of the query itself, so it asks the editor for the
    // record whenever it needs it.
    pesquisas_ = std::make_unique<PesquisaCampoCodigo>(*this, [this]() -> data::Query& { return Registro(); },
                                                       std::move(campos));
}

void Aba_Compras::LigaMenus()
{
    QMenu& PopupMenu2 = editor_.MenuSubGrades();
    const auto entrada = [&](const char* nome) -> QAction& {
        for (QAction* acao : PopupMenu2.actions())
            if (acao->objectName() == QLatin1String(nome))
                return *acao;
        throw std::logic_error(std::string("no menu entry ") + nome);
    };
    QAction& Adiciona1 = entrada("Adiciona1");
    QAction& Modifica1 = entrada("Modifica1");
    QAction& Exclui1 = entrada("Exclui1");
    Modifica1.setVisible(false);
    PoeMenuNaGrade(*ui.dbgParticipantes, PopupMenu2, {&Adiciona1, &Exclui1});
    ui::connectGuarded(&Adiciona1, &QAction::triggered, this, [this] { Adiciona1Click(); });
    ui::connectGuarded(&Exclui1, &QAction::triggered, this, [this] { Exclui1Click(); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    MenuItem1 = EntradaDeMenu(*PopupMenu3, "MenuItem1", QKeySequence(Qt::Key_Insert));
    MenuItem2 = EntradaDeMenu(*PopupMenu3, "MenuItem2", QKeySequence(Qt::ALT | Qt::Key_Return));
    MenuItem3 = EntradaDeMenu(*PopupMenu3, "MenuItem3", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    MenuItem2->setVisible(false);
    MenuItem2->setEnabled(false);
    PoeMenuNaGrade(*ui.cxGrid1, *PopupMenu3, {MenuItem1, MenuItem3});
    ui::bindMenuEntry(*MenuItem1, *ui.b_adiciona_usuario);
    ui::bindMenuEntry(*MenuItem3, *ui.b_exclui_usuario);
}

void Aba_Compras::LigaHandlers()
{
    // A box emits toggled on every change of state, also when loading a record changes it and not
    // only on a click. A handler that writes to the record must therefore check first that the
    // record is being edited.
    const auto aoMarcar = [this](ui::DataCheckBox* caixa, void (Aba_Compras::*handler)()) {
        ui::connectGuarded(caixa, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
    };
    aoMarcar(ui.chbUnicaSolicitacao, &Aba_Compras::chbUnicaSolicitacaoClick);
    aoMarcar(ui.cxSCompraReprovada, &Aba_Compras::cxSCompraReprovadaClick);
    aoMarcar(ui.cxOrdemCompraR, &Aba_Compras::cxOrdemCompraRClick);
    aoMarcar(ui.chbUtilizaNotifyFollowUP, &Aba_Compras::chbUtilizaNotifyFollowUPClick);
    aoMarcar(ui.chbUtilizaProcessoWEB, &Aba_Compras::chbUtilizaProcessoWEBClick);
    aoMarcar(ui.dbcMonitorarProcessoCompra, &Aba_Compras::dbcMonitorarProcessoCompraClick);
    aoMarcar(ui.dbcReenviarMonitorarProcessoCompra, &Aba_Compras::dbcReenviarMonitorarProcessoCompraClick);
    aoMarcar(ui.DBCheckBox6, &Aba_Compras::DBCheckBox6Click);
    aoMarcar(ui.DBCheckBoxnotfc, &Aba_Compras::DBCheckBoxnotfcClick);
    ui::connectGuarded(ui.rdgPercentual, &ui::DataRadioGroup::itemChanged, this, [this] { rdgPercentualClick(); });

    ui.DBEUsuarioSolicitacaoAutomatica->onExit = [this] { DBEUsuarioSolicitacaoAutomaticaExit(); };
    ui.DBEUsuarioSolicitacaoAutomatica->installEventFilter(this);
    ui.edtHoraPrazo->onExit = [this] { edtHoraPrazoExit(); };
    // A plain label has no click signal, so its mouse release is caught in eventFilter.
    ui.Label29->installEventFilter(this);
    ui::connectGuarded(ui.sbPesquisaUserName, &QAbstractButton::clicked, this, [this] { sbPesquisaUserNameClick(); });

    ui::connectGuarded(ui.B_Adiciona, &QAbstractButton::clicked, this, [this] { B_AdicionaClick(); });
    ui::connectGuarded(ui.B_Exclui, &QAbstractButton::clicked, this, [this] { btnExcluirClick(); });
    ui::connectGuarded(ui.b_adiciona_usuario, &QAbstractButton::clicked, this, [this] { b_adiciona_usuarioClick(); });
    ui::connectGuarded(ui.b_exclui_usuario, &QAbstractButton::clicked, this, [this] { b_exclui_usuarioClick(); });
}

bool Aba_Compras::eventFilter(QObject* watched, QEvent* event)
{
    // F3 is handled here, but the event is not taken: every key still goes on to the edit, which
    // needs it for typing.
    if (watched == ui.DBEUsuarioSolicitacaoAutomatica && event->type() == QEvent::KeyPress)
        DBEUsuarioSolicitacaoAutomaticaKeyDown(static_cast<QKeyEvent*>(event)->key());
    if (watched == ui.Label29 && event->type() == QEvent::MouseButtonRelease) {
        // The handler writes to the record and may throw, and Qt does not support exceptions
        // leaving an event filter.
        ui::guard([this] { Label26Click(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The texts the Designer file does not hold.
void Aba_Compras::TraduzTextos()
{
    // The captions go by position, so ColunaFaixa must keep the order in which MontaParticipantes
    // adds the columns.
    ui.dbgParticipantes->setColumnCaption(ColunaValorInicial, tr("Valor Inicial"));
    ui.dbgParticipantes->setColumnCaption(ColunaValorFinal, tr("Valor Final"));
    ui.dbgParticipantes->setColumnCaption(ColunaQuantidade, tr("Quantidade Participantes"));
    ui.cxGrid1->setColumnCaption(0, tr("Usuário"));
    MenuItem1->setText(tr("&Adiciona"));
    MenuItem2->setText(tr("&Modifica"));
    MenuItem3->setText(tr("&Exclui"));
}

void Aba_Compras::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CompraShow();
}

// Regular weight whatever the page's font.
void Aba_Compras::CompraShow()
{
    QFont fonte = ui.DistribUtilCDireta->font();
    fonte.setBold(false);
    ui.DistribUtilCDireta->setFont(fonte);
}

// The hidden switch of price-table updating on purchase.
void Aba_Compras::Label26Click()
{
    data::Field& campo = Registro().fieldByName("COMPRA_ATUALIZA_TABELA_PRECO");
    // Null counts as off, and only exactly 1 as on. A record with no value therefore goes to 1 at
    // the first click and to 0 at the second.
    const bool ligado = !campo.isNull() && campo.asInteger() == 1;
    campo.setAsInteger(ligado ? 0 : 1);
}

void Aba_Compras::chbUnicaSolicitacaoClick()
{
    ui.rdgUnicaSolicitacao->setEnabled(ui.chbUnicaSolicitacao->isChecked());
}

// Clearing the notification drops its template from the record being edited.
void Aba_Compras::HabilitaReprovacao(bool marcado, ui::DataEdit& edit, QWidget& botao, ui::DataLabel& nome)
{
    edit.setEnabled(marcado);
    botao.setEnabled(marcado);
    nome.setEnabled(marcado);
    // Checking the box only enables the controls. Unchecking it also empties what they show, and
    // the steps below do the same to the record.
    if (marcado)
        return;
    edit.clear();
    nome.clear();
    // The box may also change because another record was loaded. Outside editing the stored
    // template must stay, so only the controls are cleared.
    if (!editor_.EmEdicao())
        return;
    // A control without a bound field gives null here and is passed over.
    for (data::Field* coluna : {edit.field(), nome.field()})
        if (coluna)
            coluna->clear();
}

void Aba_Compras::cxSCompraReprovadaClick()
{
    HabilitaReprovacao(ui.cxSCompraReprovada->isChecked(), *ui.edtSCompraR, *ui.btnSCompraR, *ui.txtSCompraR);
}

void Aba_Compras::cxOrdemCompraRClick()
{
    HabilitaReprovacao(ui.cxOrdemCompraR->isChecked(), *ui.edtOCompraR, *ui.btnOCompraR, *ui.txtOCompraR);
}

void Aba_Compras::chbUtilizaNotifyFollowUPClick()
{
    const bool marcado = ui.chbUtilizaNotifyFollowUP->isChecked();
    ui.edtAutoTextoFollowUP->setEnabled(marcado);
    ColoreEdit(*ui.edtAutoTextoFollowUP, marcado);
    ui.btnAutoTextoOrdemFollowUP->setEnabled(marcado);
    ui.txtAutoTextoOrdemFollowUP->setEnabled(marcado);
}

void Aba_Compras::chbUtilizaProcessoWEBClick()
{
    const bool marcado = ui.chbUtilizaProcessoWEB->isChecked();
    ui.gbUtilizaProcessoWEB->setEnabled(marcado);
    ui.btnAutoTextoProcessoWEB->setEnabled(marcado);
    ColoreEdit(*ui.edtLinkProcessoWEB, marcado);
    ColoreEdit(*ui.edtAutoTextoProcessoWEB, marcado);
}

// The template button keeps its state: its lookup runs only while the edit is enabled.
void Aba_Compras::dbcMonitorarProcessoCompraClick()
{
    const bool marcado = ui.dbcMonitorarProcessoCompra->isChecked();
    for (QWidget* controle : std::initializer_list<QWidget*>{
             ui.DBEAutoTextoMonitorar, ui.dbeQtdHrSolicitaUrgente, ui.dbeQtdHrSolicitaNormal,
             ui.dbeQtdHrProcessoCompra, ui.dbeQtdHrRequisicaoMaterial, ui.dbcReenviarMonitorarProcessoCompra,
             ui.dbeMonitorarEmailDest, ui.dbeMonitorarEmailDestCC})
        controle->setEnabled(marcado);
    // Disabling the resend box does not uncheck it, so its own signal would not fire. The call
    // brings the resend hours in line with the new state.
    dbcReenviarMonitorarProcessoCompraClick();
}

void Aba_Compras::dbcReenviarMonitorarProcessoCompraClick()
{
    // Both boxes must be checked: with monitoring off the hours stay disabled even when resending
    // is still checked.
    ui.dbeQtdHrReenvio->setEnabled(ui.dbcMonitorarProcessoCompra->isChecked()
                                   && ui.dbcReenviarMonitorarProcessoCompra->isChecked());
}

void Aba_Compras::DBCheckBox6Click()
{
    const bool marcado = ui.DBCheckBox6->isChecked();
    ui.b_adiciona_usuario->setEnabled(marcado);
    ui.b_exclui_usuario->setEnabled(marcado);
    ui.cxGrid1->setEnabled(marcado);
    // The menu entries follow the buttons, so that neither the popup nor a shortcut offers what
    // the buttons refuse.
    MenuItem1->setEnabled(marcado);
    MenuItem3->setEnabled(marcado);
}

void Aba_Compras::rdgPercentualClick()
{
    const int item = ui.rdgPercentual->itemIndex();
    // Only one of the two edits shows at a time, and with no item chosen neither does.
    ui.edtPercentualPrazo->setVisible(item == 0);
    ui.edtDiasPrazo->setVisible(item == 1);
}

// Changes data, so it acts only on the record the user is editing, and only on clearing.
void Aba_Compras::DBCheckBoxnotfcClick()
{
    if (!editor_.Mostrado() || !editor_.EmEdicao() || ui.DBCheckBoxnotfc->isChecked())
        return;
    for (const char* coluna : {"DESC_ULTIMA_EXEC", "DESC_PROXIMA_EXEC", "HR_EXECUCAO_PRAZO_ENTREGA"})
        Registro().fieldByName(coluna).clear();
}

void Aba_Compras::edtHoraPrazoExit()
{
    ExigeHoraDoDia(ui.edtHoraPrazo->fieldText().toStdString());
}

void Aba_Compras::DBEUsuarioSolicitacaoAutomaticaKeyDown(int key)
{
    if (key == Qt::Key_F3)
        ui::click(*ui.sbPesquisaUserName);
}

void Aba_Compras::sbPesquisaUserNameClick()
{
    ui.DBEUsuarioSolicitacaoAutomatica->setFocus();
    // The join limits the choice to employees whose entity exists in v_entidade. Result field 2 is
    // the employee code, which is what the record keeps.
    F_PesquisaGlobal->Query.setSql({"select f.nome \"Nome\", f.codigo_funcionario \"Código\"",
                                    "  from zelta_rh.funcionario f, zelta_ven.v_entidade e",
                                    " where f.id_entidade = e.id_entidade", "and f.nome like :wordsearch"});
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const data::Variant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    // A value set from code is not an exit from the box, so the check is called by hand. That
    // check reads the text of the box, not the field, and so relies on the bound control already
    // showing the new code.
    Registro().fieldByName("USUARIO_SOLICITACAO_AUTOMATICA").setValue(codigo);
    DBEUsuarioSolicitacaoAutomaticaExit();
}

void Aba_Compras::DBEUsuarioSolicitacaoAutomaticaExit()
{
    data::Field& nome = Registro().fieldByName("NOME_FUNCIONARIO_SOLIC_AUTOM");
    const QString texto = ui.DBEUsuarioSolicitacaoAutomatica->text().trimmed();
    if (texto.isEmpty()) {
        nome.clear();
        return;
    }
    bool numero = false;
    const qlonglong codigo = texto.toLongLong(&numero);
    data::Query funcionario;
    funcionario.setSql({"SELECT /*PRG #4773*/ Codigo_Funcionario, nome, id_entidade FROM ZELTA_RH.Funcionario",
                        "WHERE Codigo_Funcionario = :funcionario"});
    funcionario.paramByName("funcionario").setAsInteger(numero ? codigo : -1);
    funcionario.open();
    if (!numero || funcionario.isEmpty()) {
        ui::dialogs().error(QT_TRANSLATE_NOOP("Dialogs", "Funcionário Inexistente !"));
        ui.DBEUsuarioSolicitacaoAutomatica->setFocus();
        return;
    }
    nome.setValue(funcionario.fieldByName("NOME").value());
    if (EntidadeAtiva(funcionario.fieldByName("ID_ENTIDADE").asFloat()) == 0) {
        ui::dialogs().error(QT_TRANSLATE_NOOP("Dialogs", "Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de "
                            "Entidades! "));
        throw data::EAbort();
    }
}

std::vector<data::Query*> Aba_Compras::ListasPorAbrir()
{
    return {&ParticipantesPorAbrir(), &ComprasUsuariosPorAbrir()};
}

void Aba_Compras::FormShow()
{
    DBCheckBox6Click();
    chbUnicaSolicitacaoClick();
    chbUtilizaNotifyFollowUPClick();
    chbUtilizaProcessoWEBClick();
    dbcMonitorarProcessoCompraClick();
    rdgPercentualClick();
}

// Typing changes only a band being added: stored bands are not edited in place.
data::Query& Aba_Compras::ParticipantesPorAbrir()
{
    ui.dbgParticipantes->setReadOnly(true);
    Q_Participantes.close();
    Q_Participantes.paramByName("ID_PARAMETRO_MATERIAIS")
        .setAsFloat(Registro().fieldByName("ID_PARAMETRO_MATERIAIS").asFloat());
    return Q_Participantes;
}

void Aba_Compras::AbreParticipantes()
{
    ParticipantesPorAbrir().open();
}

data::Query& Aba_Compras::ComprasUsuariosPorAbrir()
{
    Q_Compras_Usuarios.close();
    Q_Compras_Usuarios.paramByName("codigo_empresa").setValue(editor_.EmpresaSelecionada());
    return Q_Compras_Usuarios;
}

void Aba_Compras::Q_ParticipantesAfterOpen()
{
    for (const char* coluna : {"VALOR_INICIAL", "VALOR_FINAL"}) {
        data::Field& valor = Q_Participantes.fieldByName(coluna);
        valor.setDisplayFormat(kFormatoValorFaixa);
        valor.setMinValue(1);
        valor.setMaxValue(999999999);
    }
    Q_Participantes.fieldByName("VALOR_INICIAL").setDisplayLabel("Valor Inicial");
    Q_Participantes.fieldByName("VALOR_FINAL").setDisplayLabel("Valor Final");
    data::Field& quantidade = Q_Participantes.fieldByName("QUANTIDADE_PARTICIPANTE");
    quantidade.setDisplayLabel("Quantidade");
    quantidade.setMinValue(1);
    quantidade.setMaxValue(5);
}

void Aba_Compras::B_AdicionaClick()
{
    // The hooks do the rest: Q_ParticipantesNewRecord unlocks the grid and fills the keys, and
    // posting runs the checks and the save.
    Q_Participantes.append();
}

void Aba_Compras::Adiciona1Click()
{
    ui::click(*ui.B_Adiciona);
}

void Aba_Compras::Exclui1Click()
{
    ui::click(*ui.B_Exclui);
}

// A new band belongs to the record on screen; its identifier is used up even if the
// band is abandoned.
void Aba_Compras::Q_ParticipantesNewRecord()
{
    // This is the one place that unlocks the grid. Applying the band or reopening the list locks
    // it again.
    ui.dbgParticipantes->setReadOnly(false);
    ui.dbgParticipantes->setSelectedColumn(ColunaValorInicial);
    Q_Participantes.fieldByName("ID_PARAMETRO_MATERIAIS")
        .setValue(Registro().fieldByName("ID_PARAMETRO_MATERIAIS").value());
    Q_Participantes.fieldByName("ID_PARAM_COTACAO_PARTICIPANTE")
        .setAsFloat(ProximoSequencial("ZELTA_MAT.SQ_PARAM_COTACAO_PARTICIPANTE"));
}

void Aba_Compras::RecusaFaixa(const QString& texto, int coluna)
{
    // This method does not return to its caller. The abort stops the post with the row still open,
    // and the selected column shows where to correct it, so the checks need no return after
    // calling it.
    ui::dialogs().information(CaptionAdvertencia, texto);
    ui.dbgParticipantes->setSelectedColumn(coluna);
    throw data::EAbort();
}

void Aba_Compras::Q_ParticipantesBeforePost()
{
    const data::Field& inicial = Q_Participantes.fieldByName("VALOR_INICIAL");
    const data::Field& final = Q_Participantes.fieldByName("VALOR_FINAL");
    const data::Field& quantidade = Q_Participantes.fieldByName("QUANTIDADE_PARTICIPANTE");
    if (inicial.isNull())
        RecusaFaixa(QT_TRANSLATE_NOOP("Dialogs", "Valor inicial deve ser informado."), ColunaValorInicial);
    if (final.isNull())
        RecusaFaixa(QT_TRANSLATE_NOOP("Dialogs", "Valor final deve ser informado."), ColunaValorFinal);
    if (quantidade.isNull())
        RecusaFaixa(QT_TRANSLATE_NOOP("Dialogs", "Quantidade participantes deve ser informado."), ColunaQuantidade);
    if (final.asFloat() <= inicial.asFloat())
        RecusaFaixa(tr(QT_TRANSLATE_NOOP("Dialogs", "Valor final deve ser maior que o valor inicial.")), ColunaValorInicial);
    VerificaConflitoFaixa();
}

// Stored bands that share values with the new band, or use its quantity.
void Aba_Compras::VerificaConflitoFaixa()
{
    Q_Confirmacao.close();
    Q_Confirmacao.paramByName("VALOR_INICIAL").setValue(Q_Participantes.fieldByName("VALOR_INICIAL").value());
    Q_Confirmacao.paramByName("VALOR_FINAL").setValue(Q_Participantes.fieldByName("VALOR_FINAL").value());
    Q_Confirmacao.paramByName("ID_PARAMETRO_MATERIAIS")
        .setValue(Q_Participantes.fieldByName("ID_PARAMETRO_MATERIAIS").value());
    Q_Confirmacao.paramByName("PARTICIPANTES")
        .setValue(Q_Participantes.fieldByName("QUANTIDADE_PARTICIPANTE").value());
    Q_Confirmacao.open();
    if (Q_Confirmacao.isEmpty())
        return;
    const auto valor = [this](const char* coluna) {
        return QString::fromStdString(data::formatFloat(kFormatoValorFaixa, Q_Confirmacao.fieldByName(coluna).asFloat()));
    };
    const QString texto = QCoreApplication::translate("Dialogs", "Operação não realizada! Dados conflitante com registros já cadastrados.")
                          + QChar(13)
                          + QCoreApplication::translate("Dialogs", "VALOR INICIAL %1  -  VALOR FINAL %2  -  PARTICIPANTES %3")
                                .arg(valor("VALOR_INICIAL"), valor("VALOR_FINAL"),
                                     QString::fromStdString(Q_Confirmacao.fieldByName("QUANTIDADE_PARTICIPANTE").asString()));
    const int coluna = int(Q_Confirmacao.fieldByName("SITUACAO").asInteger());
    Q_Confirmacao.close();
    ui::dialogs().information(texto);
    ui.dbgParticipantes->setSelectedColumn(coluna);
    throw data::EAbort();
}

void Aba_Compras::Q_ParticipantesAfterPost()
{
    AplicaParticipantes();
}

// Bands go to the database at once, outside the record's save.
void Aba_Compras::AplicaParticipantes()
{
    // The order matters. The cached rows are sent first, then the database commits them, and only
    // then does the cache drop them as done. If a step throws, the later ones do not run, so rows
    // that were not committed stay pending.
    Q_Participantes.applyUpdates();
    Q_Participantes.database().commitIfActive();
    Q_Participantes.commitUpdates();
    ui.dbgParticipantes->setReadOnly(true);
}

void Aba_Compras::btnExcluirClick()
{
    const data::DataSetState estado = Q_Participantes.state();
    if (estado == data::DataSetState::Edit || estado == data::DataSetState::Insert) {
        Q_Participantes.cancelUpdates();
    } else {
        if (!ui.dbgParticipantes->view()->hasFocus())
            return;
        if (!ui::dialogs().confirmation(QT_TRANSLATE_NOOP("Dialogs", "Deseja excluir registro?")))
            return;
        Q_Participantes.deleteRecord();
        AplicaParticipantes();
    }
    AbreParticipantes();
}

// A new record must exist in the database, with its company, before its first user.
void Aba_Compras::GravaRegistroEmEdicao()
{
    if (!editor_.EmEdicao())
        return;
    editor_.GravaRegistro();
    Registro().edit();
}

void Aba_Compras::b_adiciona_usuarioClick()
{
    // The save comes before the company is read, so the new user is tied to a record that already
    // exists.
    GravaRegistroEmEdicao();
    // The list offers database users who were granted the role ZELTA_USER directly and are not yet
    // listed for this company, so the same user is not offered twice.
    F_PesquisaGlobal->Query.setSql(
        {"select name \"Usuário\", user# \"Código\"",
         "  from sys.user$",
         " where exists (select 1",
         "                 from sys.sysauth$ privs, sys.user$ role",
         "                where privs.grantee# = user$.user#",
         "                  and privs.privilege# = role.user#",
         "                  and role.name = 'ZELTA_USER')",
         "   and name not in (select usuario",
         "                      from zelta_mat.parametro_materiais_usuario_cp",
         "                     where codigo_empresa = :codigo_empresa)",
         "    AND name like :WordSearch"});
    const data::Variant empresa = Registro().fieldByName("CODIGO_EMPRESA").value();
    F_PesquisaGlobal->Query.paramByName("codigo_empresa").setValue(empresa);
    // Here the first column is returned, the name and not the number, because the table stores the
    // user by name.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const data::Variant usuario = F_PesquisaGlobal->Open();
    if (usuario.isNull())
        return;
    data::Query insere;
    // The identifier comes from the sequence inside the statement, so an abandoned choice uses up
    // no number.
    insere.setSql({"insert into zelta_mat.parametro_materiais_usuario_cp ",
                   "(ID_PARAMETRO_MATERIAIS_USUARIO, USUARIO, CODIGO_EMPRESA)", "values ",
                   "(ZELTA_MAT.SQ_PARAMETRO_MATERIAIS_USUARIO.NEXTVAL, :USUARIO, :CODIGO_EMPRESA)"});
    insere.paramByName("USUARIO").setValue(usuario);
    insere.paramByName("CODIGO_EMPRESA").setValue(empresa);
    insere.execSql();
    ReabreComprasUsuarios();
}

void Aba_Compras::b_exclui_usuarioClick()
{
    if (!ui::dialogs().confirmation(QT_TRANSLATE_NOOP("Dialogs", "Deseja excluir registro?")))
        return;
    if (Q_Compras_Usuarios.active() && !Q_Compras_Usuarios.isEmpty()) {
        data::Query exclui;
        exclui.setSql({"DELETE zelta_mat.parametro_materiais_usuario_cp ",
                       " WHERE ID_PARAMETRO_MATERIAIS_USUARIO = :ID_PARAMETRO_MATERIAIS_USUARIO"});
        exclui.paramByName("ID_PARAMETRO_MATERIAIS_USUARIO")
            .setValue(Q_Compras_Usuarios.fieldByName("ID_PARAMETRO_MATERIAIS_USUARIO").value());
        exclui.execSql();
    }
    ReabreComprasUsuarios();
}

// After a change the list follows the record's company.
void Aba_Compras::ReabreComprasUsuarios()
{
    // The query is closed first, so that the new company takes effect when it opens and the rows
    // are read afresh.
    Q_Compras_Usuarios.close();
    Q_Compras_Usuarios.paramByName("codigo_empresa")
        .setValue(Registro().fieldByName("CODIGO_EMPRESA").value());
    Q_Compras_Usuarios.open();
}
