#include "src/supplies_parameters/F_Historico_Parametros.h"

#include "platform/data/DateTime.h"
#include "platform/data/EAbort.h"
#include "platform/data/TextConversion.h"
#include "platform/report/PreviewDialog.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Dialogs.h"
#include "src/supplies_parameters/JanelaGravacao.h"
#include "src/supplies_parameters/PesquisaCampoCodigo.h"
#include "src/supplies_parameters/historico/RestauracaoParametros.h"
#include "src/supplies_parameters/model/RegistroParametros.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <regex>

namespace {

QString SemAtalho(QString texto)
{
    texto.remove(QLatin1Char('&'));
    while (texto.endsWith(QLatin1Char(':')) || texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    return texto;
}

// The caption a user reads beside a control: its own text, the label that names it,
// or the title of the group around it.
QString LegendaDoControle(const QWidget& controle, const QList<QLabel*>& rotulos)
{
    if (const auto* marcacao = qobject_cast<const QAbstractButton*>(&controle); marcacao && !marcacao->text().isEmpty())
        return SemAtalho(marcacao->text());
    for (const QLabel* rotulo : rotulos)
        if (rotulo->buddy() == &controle && !rotulo->text().isEmpty())
            return SemAtalho(rotulo->text());
    for (const QWidget* pai = controle.parentWidget(); pai; pai = pai->parentWidget())
        if (const auto* grupo = qobject_cast<const QGroupBox*>(pai); grupo && !grupo->title().isEmpty())
            return SemAtalho(grupo->title());
    return {};
}

QString LegendaDaLista(const std::string& tabela)
{
    if (tabela == "PARAMETRO_COTACAO_PARTICIPANTE")
        return TF_Historico_Parametros::tr("Faixa de cotação");
    if (tabela == "PARAMETRO_MATERIAIS_USUARIO_CP")
        return TF_Historico_Parametros::tr("Usuário de compra");
    if (tabela == "MATERIAL_SAIDA_CODBARRAS")
        return TF_Historico_Parametros::tr("Material de saída por código de barras");
    if (tabela == "GRUPO")
        return TF_Historico_Parametros::tr("Linha do grupo");
    if (tabela == "CONFIG_ZELTA")
        return TF_Historico_Parametros::tr("Configuração comum");
    return {};
}

QString OperacaoDaLista(const std::string& operacao)
{
    if (operacao == "I")
        return TF_Historico_Parametros::tr("incluído");
    if (operacao == "D")
        return TF_Historico_Parametros::tr("excluído");
    return {};
}

// The rows a printed history walks: one per field changed.
class LinhasHistorico : public report::RowSource {
public:
    explicit LinhasHistorico(std::vector<std::map<QString, QString>> linhas) : linhas_(std::move(linhas)) {}
    void first() override { atual_ = 0; }
    bool eof() const override { return atual_ >= linhas_.size(); }
    void next() override { ++atual_; }
    QString displayText(const QString& campo) const override
    {
        const auto encontrado = linhas_.at(atual_).find(campo);
        return encontrado == linhas_.at(atual_).end() ? QString() : encontrado->second;
    }

private:
    std::vector<std::map<QString, QString>> linhas_;
    std::size_t atual_ = 0;
};

} // namespace

TF_Historico_Parametros::TF_Historico_Parametros(std::int64_t empresa, const QWidget* editor,
                                                 std::function<void()> restaurado, QWidget* parent)
    : ui::Form(parent), empresa_(empresa), editor_(editor), restaurado_(std::move(restaurado))
{
    tela.setupUi(this);
    setObjectName(QStringLiteral("F_Historico_Parametros"));
    tela.B_Restaura->setVisible(static_cast<bool>(restaurado_));
    const QDate hoje = QDate::currentDate();
    tela.DT_Desde->setDate(hoje.addMonths(-1));
    tela.DT_Ate->setDate(hoje);
    connect(tela.CK_Periodo, &QCheckBox::toggled, tela.DT_Desde, &QWidget::setEnabled);
    connect(tela.CK_Periodo, &QCheckBox::toggled, tela.DT_Ate, &QWidget::setEnabled);
    ui::connectGuarded(tela.B_Filtra, &QToolButton::clicked, this, [this] { B_FiltraClick(); });
    ui::connectGuarded(tela.B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    ui::connectGuarded(tela.B_Restaura, &QToolButton::clicked, this, [this] { B_RestauraClick(); });
    ui::connectGuarded(tela.B_Sair, &QToolButton::clicked, this, [this] { close(); });
    LeLegendas();
    PreencheFiltros();
    B_FiltraClick();
}

void TF_Historico_Parametros::retranslate()
{
    tela.retranslateUi(this);
    LeLegendas();
    PreencheFiltros();
    MostraConjuntos();
}

void TF_Historico_Parametros::LeLegendas()
{
    legendas_.clear();
    marcacoes_.clear();
    if (!editor_)
        return;
    const QList<QLabel*> rotulos = editor_->findChildren<QLabel*>();
    for (const QWidget* controle : editor_->findChildren<QWidget*>()) {
        const QVariant campo = controle->property("dataField");
        if (!campo.isValid() || campo.toString().isEmpty())
            continue;
        const std::string coluna = campo.toString().toUpper().toStdString();
        if (qobject_cast<const QCheckBox*>(controle))
            marcacoes_.insert(coluna);
        const QString legenda = LegendaDoControle(*controle, rotulos);
        if (!legenda.isEmpty() && !legendas_.count(coluna))
            legendas_[coluna] = legenda;
    }
}

// The fields and users the company's history holds, each once, kept as chosen.
void TF_Historico_Parametros::PreencheFiltros()
{
    const QString campo = tela.CB_Campo->currentData().toString();
    const QString usuario = tela.CB_Usuario->currentData().toString();
    std::map<QString, QString> campos; // caption -> column
    std::set<std::string> usuarios;
    for (const ConjuntoHistorico& conjunto : LeHistorico({.empresa = empresa_})) {
        usuarios.insert(conjunto.usuario);
        for (const AlteracaoHistorico& alteracao : conjunto.alteracoes) {
            const auto legenda = legendas_.find(alteracao.coluna);
            campos[legenda == legendas_.end() ? QString::fromStdString(alteracao.coluna) : legenda->second] =
                QString::fromStdString(alteracao.coluna);
        }
    }
    tela.CB_Campo->clear();
    tela.CB_Campo->addItem(tr("(todos)"), QString());
    for (const auto& [legenda, coluna] : campos)
        tela.CB_Campo->addItem(legenda, coluna);
    tela.CB_Campo->setCurrentIndex(std::max(0, tela.CB_Campo->findData(campo)));
    tela.CB_Usuario->clear();
    tela.CB_Usuario->addItem(tr("(todos)"), QString());
    for (const std::string& nome : usuarios)
        tela.CB_Usuario->addItem(QString::fromStdString(nome), QString::fromStdString(nome));
    tela.CB_Usuario->setCurrentIndex(std::max(0, tela.CB_Usuario->findData(usuario)));
}

void TF_Historico_Parametros::B_FiltraClick()
{
    FiltroHistorico filtro{.empresa = empresa_};
    filtro.coluna = tela.CB_Campo->currentData().toString().toStdString();
    filtro.usuario = tela.CB_Usuario->currentData().toString().toStdString();
    if (tela.CK_Periodo->isChecked()) {
        const QDate desde = tela.DT_Desde->date();
        const QDate ate = tela.DT_Ate->date();
        filtro.desde = data::encodeDateTime({desde.year(), desde.month(), desde.day()});
        filtro.ate = data::encodeDateTime({ate.year(), ate.month(), ate.day(), 23, 59, 59});
    }
    conjuntos_ = LeHistorico(filtro);
    MostraConjuntos();
}

QString TF_Historico_Parametros::Campo(const AlteracaoHistorico& alteracao) const
{
    const auto legenda = legendas_.find(alteracao.coluna);
    const QString campo = legenda == legendas_.end() ? QString::fromStdString(alteracao.coluna) : legenda->second;
    const QString lista = LegendaDaLista(alteracao.tabela);
    if (lista.isEmpty())
        return campo;
    QString linha = lista;
    if (!alteracao.chave.empty())
        linha += QStringLiteral(" ") + QString::fromStdString(alteracao.chave);
    if (const QString operacao = OperacaoDaLista(alteracao.operacao); !operacao.isEmpty())
        linha += QStringLiteral(" (") + operacao + QStringLiteral(")");
    return linha + QStringLiteral(": ") + campo;
}

// As the editor shows it: a flag as its box, a code with its description, a date and a
// number in the session's formats.
QString TF_Historico_Parametros::Valor(const std::string& coluna, const std::optional<std::string>& valor) const
{
    if (!valor)
        return {};
    if (const QString descricao = Descricao(coluna, *valor); !descricao.isEmpty())
        return QString::fromStdString(*valor) + QStringLiteral(" - ") + descricao;
    if (marcacoes_.count(coluna) && (*valor == "0" || *valor == "1"))
        return *valor == "1" ? tr("Sim") : tr("Não");
    static const std::regex data(R"(\d{4}-\d{2}-\d{2}[ T]\d{2}:\d{2}:\d{2})");
    if (std::regex_match(*valor, data)) {
        const data::Variant dia = ValorGuardado(valor, true, false);
        return QString::fromStdString(data::dateTimeToText(dia.toDateTime()));
    }
    char* fim = nullptr;
    const double numero = std::strtod(valor->c_str(), &fim);
    const bool zeroAEsquerda = valor->size() > 1 && (*valor)[0] == '0' && (*valor)[1] != '.';
    if (!valor->empty() && fim && *fim == '\0' && !zeroAEsquerda)
        return QString::fromStdString(data::floatToText(numero));
    return QString::fromStdString(*valor);
}

QString TF_Historico_Parametros::Descricao(const std::string& coluna, const std::string& codigo) const
{
    if (!editor_)
        return {};
    const auto chave = std::make_pair(coluna, codigo);
    if (const auto lida = descricoes_.find(chave); lida != descricoes_.end())
        return lida->second;
    QString descricao;
    for (QObject* filho : editor_->findChildren<QObject*>()) {
        const auto* campos = dynamic_cast<const PesquisaCampoCodigo*>(filho);
        if (!campos)
            continue;
        if (const auto achada = campos->Descricao(coluna, ValorGuardado(codigo, false, true))) {
            descricao = QString::fromStdString(achada->toText());
            break;
        }
    }
    descricoes_[chave] = descricao;
    return descricao;
}

void TF_Historico_Parametros::MostraConjuntos()
{
    tela.TV_Historico->clear();
    for (const ConjuntoHistorico& conjunto : conjuntos_) {
        auto* item = new QTreeWidgetItem(tela.TV_Historico);
        item->setText(0, QString::fromStdString(data::dateTimeToText(conjunto.dataHora)) + QStringLiteral("  ")
                             + tr("conjunto %1").arg(conjunto.conjunto));
        item->setData(0, Qt::UserRole, static_cast<qlonglong>(conjunto.conjunto));
        item->setText(3, QString::fromStdString(conjunto.usuario));
        item->setText(4, QString::fromStdString(conjunto.programa));
        for (const AlteracaoHistorico& alteracao : conjunto.alteracoes) {
            auto* coluna = new QTreeWidgetItem(item);
            coluna->setText(0, Campo(alteracao));
            coluna->setText(1, Valor(alteracao.coluna, alteracao.anterior));
            coluna->setText(2, Valor(alteracao.coluna, alteracao.novo));
        }
    }
    if (auto* primeiro = tela.TV_Historico->topLevelItem(0)) {
        primeiro->setExpanded(true);
        tela.TV_Historico->setCurrentItem(primeiro);
    }
    // Wide enough for what they hold, and never so wide that the user goes out of sight.
    for (int coluna = 0; coluna < 3; ++coluna) {
        tela.TV_Historico->resizeColumnToContents(coluna);
        tela.TV_Historico->setColumnWidth(coluna, std::min(tela.TV_Historico->columnWidth(coluna), 240));
    }
    tela.B_Restaura->setEnabled(!conjuntos_.empty());
}

void TF_Historico_Parametros::B_PrintClick()
{
    std::vector<std::map<QString, QString>> linhas;
    for (const ConjuntoHistorico& conjunto : conjuntos_) {
        for (const AlteracaoHistorico& alteracao : conjunto.alteracoes) {
            linhas.push_back({{QStringLiteral("QUANDO"), QString::fromStdString(data::dateTimeToText(conjunto.dataHora))},
                              {QStringLiteral("CONJUNTO"), QString::number(conjunto.conjunto)},
                              {QStringLiteral("USUARIO"), QString::fromStdString(conjunto.usuario)},
                              {QStringLiteral("CAMPO"), Campo(alteracao)},
                              {QStringLiteral("ANTERIOR"), Valor(alteracao.coluna, alteracao.anterior)},
                              {QStringLiteral("NOVO"), Valor(alteracao.coluna, alteracao.novo)}});
        }
    }
    report::Report relatorio;
    relatorio.setOrientation(report::Orientation::Landscape);
    relatorio.setPrintIfEmpty(true);
    relatorio.setRows(std::make_unique<LinhasHistorico>(std::move(linhas)));
    report::Band& cabecalho = relatorio.band(report::BandKind::PageHeader);
    cabecalho.setHeight(30);
    report::Element titulo = report::label(QStringLiteral("QRTitulo"),
                                           windowTitle() + QStringLiteral(" - ") + tr("Empresa") + QStringLiteral(" ")
                                               + QString::number(empresa_),
                                           QRectF(0, 4, relatorio.bandWidth(), 0));
    QFont fonte = relatorio.font();
    fonte.setBold(true);
    titulo.font = fonte;
    cabecalho.add(titulo);
    report::Band& colunas = relatorio.band(report::BandKind::ColumnHeader);
    colunas.setHeight(18);
    colunas.setBackground(Qt::lightGray);
    report::Band& detalhe = relatorio.band(report::BandKind::Detail);
    detalhe.setHeight(14);
    const struct {
        const char* campo;
        QString titulo;
        double parte; // of the band's width
    } colunasRelatorio[] = {{"QUANDO", tr("Data e hora"), 0.15},      {"CONJUNTO", tr("Conjunto"), 0.08},
                            {"USUARIO", tr("Usuário"), 0.09},         {"CAMPO", tr("Campo"), 0.32},
                            {"ANTERIOR", tr("Valor anterior"), 0.18}, {"NOVO", tr("Valor novo"), 0.18}};
    double esquerda = 0;
    for (const auto& coluna : colunasRelatorio) {
        const double largura = coluna.parte * relatorio.bandWidth();
        report::Element rotulo = report::label(QStringLiteral("QRLabel_") + QLatin1String(coluna.campo), coluna.titulo,
                                               QRectF(esquerda, 2, largura, 0));
        rotulo.font = fonte;
        colunas.add(rotulo);
        detalhe.add(report::dataText(QStringLiteral("QRDBText_") + QLatin1String(coluna.campo),
                                     QLatin1String(coluna.campo), QRectF(esquerda, 0, largura, 0)));
        esquerda += largura;
    }
    report::PreviewDialog visualizacao(relatorio.layout(), this);
    ui::showModal(visualizacao);
}

void TF_Historico_Parametros::B_RestauraClick()
{
    const QTreeWidgetItem* item = tela.TV_Historico->currentItem();
    while (item && item->parent())
        item = item->parent();
    if (!item || !restaurado_ || !Restaura(item->data(0, Qt::UserRole).toLongLong()))
        return;
    restaurado_();
    PreencheFiltros();
    B_FiltraClick();
}

namespace {

// A refusal of the restore's save as the editor shows one: a box, and the save stops.
class CaixaRecusa : public DestinoValidacao {
public:
    [[noreturn]] void Recusa(const AchadoValidacao& achado) override
    {
        ui::dialogs().error(achado.mensagem);
        throw data::EAbort();
    }
};

} // namespace

// A dry run first: what the rules refuse is listed and nothing is saved; otherwise the
// user confirms what moves, and the record's save runs for real.
bool TF_Historico_Parametros::Restaura(std::int64_t conjunto)
{
    RegistroParametros registro;
    if (!registro.EditaEmpresa(empresa_))
        return false;
    PlanoRestauracao plano;
    try {
        plano = PlanejaConjunto(registro, empresa_, conjunto);
    } catch (const RestauracaoRecusada& recusa) {
        registro.Abandona();
        ui::dialogs().warning(tr("Não é possível restaurar: %1.").arg(QString::fromStdString(recusa.what())));
        return false;
    }
    if (plano.passos.empty()) {
        registro.Abandona();
        ui::dialogs().information(tr("Nada a restaurar: os parâmetros já estão assim."));
        return false;
    }
    CaixasGravacao perguntas;
    ColetaAchados ensaio;
    try {
        AplicaRestauracao(registro, empresa_, plano, ensaio, perguntas, true);
    } catch (const data::EAbort&) {
    }
    if (!ensaio.achados.empty()) {
        registro.Abandona();
        QStringList recusas;
        for (const AchadoValidacao& achado : ensaio.achados)
            recusas << achado.mensagem;
        ui::dialogs().error(tr("A restauração seria recusada:") + QStringLiteral("\n\n") + recusas.join(QStringLiteral("\n")));
        return false;
    }
    QStringList mudancas;
    for (const PassoRestauracao& passo : plano.passos) {
        const AlteracaoHistorico campo{passo.tabela, passo.chave, passo.coluna.empty() ? "" : "U", passo.coluna, {}, {}};
        if (passo.coluna.empty())
            mudancas << Campo(campo) + (passo.existe ? tr(" volta a existir") : tr(" é excluído"));
        else
            mudancas << Campo(campo) + QStringLiteral(": ") + Valor(passo.coluna, passo.atual) + QStringLiteral(" → ")
                            + Valor(passo.coluna, passo.alvo);
    }
    if (!ui::dialogs().confirmation(tr("Restaurar o conjunto %1? Muda:").arg(conjunto) + QStringLiteral("\n\n")
                                    + mudancas.join(QStringLiteral("\n")))) {
        registro.Abandona();
        return false;
    }
    CaixaRecusa recusa;
    try {
        AplicaRestauracao(registro, empresa_, plano, recusa, perguntas, false);
    } catch (...) {
        registro.Abandona();
        throw;
    }
    return true;
}

void AbreHistorico(QWidget& janela, std::int64_t empresa, const QWidget* editor, std::function<void()> restaurado)
{
    TF_Historico_Parametros historico(empresa, editor, std::move(restaurado), &janela);
    ui::showModal(historico);
}

void AdicionaComandoHistorico(ui::Form& janela, QWidget& depoisDe, std::function<void()> abre)
{
    auto* barra = qobject_cast<QBoxLayout*>(depoisDe.parentWidget()->layout());
    auto* botao = new QToolButton(depoisDe.parentWidget());
    botao->setObjectName(QStringLiteral("B_Historico"));
    botao->setMinimumSize(67, 26);
    if (barra)
        barra->insertWidget(barra->indexOf(&depoisDe) + 1, botao);
    auto* entrada = new QAction(&janela);
    entrada->setObjectName(QStringLiteral("Historico1"));
    entrada->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    entrada->setShortcutContext(Qt::WindowShortcut);
    janela.addAction(entrada);
    if (QMenu* menu = janela.contextMenu()) {
        const QList<QAction*> entradas = menu->actions();
        const auto imprime = std::find_if(entradas.begin(), entradas.end(), [](const QAction* outra) {
            return outra->objectName() == QLatin1String("Imprime1");
        });
        menu->insertAction(imprime == entradas.end() || imprime + 1 == entradas.end() ? nullptr : *(imprime + 1), entrada);
    }
    const auto traduz = [botao, entrada] {
        botao->setText(TF_Historico_Parametros::tr("&Histórico"));
        botao->setToolTip(TF_Historico_Parametros::tr("Quem alterou os parâmetros da empresa, quando, e o que eram antes"));
        entrada->setText(TF_Historico_Parametros::tr("Histórico"));
    };
    traduz();
    new ui::Retranslation(*botao, traduz);
    ui::bindMenuEntry(*entrada, *botao);
    ui::connectGuarded(botao, &QToolButton::clicked, &janela, std::move(abre));
}
