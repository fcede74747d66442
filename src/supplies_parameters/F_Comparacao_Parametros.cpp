#include "src/supplies_parameters/F_Comparacao_Parametros.h"

#include "platform/report/RowSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/framework/U_Listagem.h"
#include "src/supplies_parameters/JanelaGravacao.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const QColor kCorDiferenca(255, 236, 179);
constexpr int kColunaCampo = 0;

// The comparison's rows as the window shows them, for the listing.
class LinhasImpressas : public report::RowSource {
public:
    explicit LinhasImpressas(std::vector<std::map<QString, QString>> linhas) : linhas_(std::move(linhas)) {}

    void first() override { atual_ = 0; }
    bool eof() const override { return atual_ >= linhas_.size(); }
    void next() override { ++atual_; }
    QString displayText(const QString& campo) const override
    {
        const auto& linha = linhas_.at(atual_);
        const auto achado = linha.find(campo);
        return achado == linha.end() ? QString() : achado->second;
    }

private:
    std::vector<std::map<QString, QString>> linhas_;
    std::size_t atual_ = 0;
};

QString ColunaEmpresa(std::size_t indice) { return QStringLiteral("EMPRESA_%1").arg(indice); }

void Negrito(QTreeWidgetItem& item, int coluna)
{
    QFont fonte = item.font(coluna);
    fonte.setBold(true);
    item.setFont(coluna, fonte);
}

} // namespace

TF_Comparacao_Parametros::TF_Comparacao_Parametros(std::vector<std::int64_t> empresas, QWidget* parent)
    : ui::Form(parent), empresas_(std::move(empresas))
{
    tela.setupUi(this);
    setObjectName(QStringLiteral("F_Comparacao_Parametros"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    ui::connectGuarded(tela.chkSoDiferencas, &QCheckBox::toggled, this, [this] { chkSoDiferencasClick(); });
    ui::connectGuarded(tela.B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    ui::connectGuarded(tela.B_Conferir, &QToolButton::clicked, this, [this] { B_ConferirClick(); });
    ui::connectGuarded(tela.B_Copiar, &QToolButton::clicked, this, [this] { B_CopiarClick(); });
    connect(tela.tvCampos, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int coluna) {
        ui::guard([&] { tvCamposItemChanged(*item, coluna); });
    });
    Compara();
    MontaEmpresas();
}

void TF_Comparacao_Parametros::retranslate()
{
    tela.retranslateUi(this);
    ui::guard([this] { Compara(); }); // captions, tabs and option texts in the new language
}

void TF_Comparacao_Parametros::Compara()
{
    const std::vector<const CampoEditor*> campos = CamposMarcados();
    const std::vector<ListaParametros> listas = ListasMarcadas();
    comparacao_ = ComparaEmpresas(empresas_);
    MontaArvore();
    for (std::size_t i = 0; i < itens_.size(); ++i) {
        const LinhaComparacao& linha = comparacao_.linhas[i];
        const bool marcado = linha.campo ? std::find(campos.begin(), campos.end(), linha.campo) != campos.end()
                             : linha.lista ? std::find(listas.begin(), listas.end(), *linha.lista) != listas.end()
                                           : false;
        if (marcado)
            itens_[i]->setCheckState(kColunaCampo, Qt::Checked);
    }
}

void TF_Comparacao_Parametros::MontaArvore()
{
    QTreeWidget& arvore = *tela.tvCampos;
    arvore.clear();
    itens_.clear();
    QStringList titulos{tr("Campo")};
    for (std::size_t i = 0; i < comparacao_.empresas.size(); ++i)
        titulos << QStringLiteral("%1 - %2").arg(comparacao_.empresas[i]).arg(comparacao_.nomes[i]);
    arvore.setColumnCount(int(titulos.size()));
    arvore.setHeaderLabels(titulos);

    QTreeWidgetItem* aba = nullptr;
    int diferencas = 0;
    for (const LinhaComparacao& linha : comparacao_.linhas) {
        if (!aba || aba->text(kColunaCampo) != linha.aba) {
            aba = new QTreeWidgetItem(&arvore, QStringList{linha.aba});
            aba->setFlags(Qt::ItemIsEnabled);
            Negrito(*aba, kColunaCampo);
        }
        auto* item = new QTreeWidgetItem(aba);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (linha.compartilhado) {
            item->setText(kColunaCampo, tr("%1 (compartilhado)").arg(linha.legenda));
            item->setText(1, linha.valores.front());
            item->setToolTip(kColunaCampo, tr("Vale para todas as empresas; não é copiado por empresa."));
            QFont italico = item->font(kColunaCampo);
            italico.setItalic(true);
            for (int coluna = 0; coluna < arvore.columnCount(); ++coluna)
                item->setFont(coluna, italico);
        } else {
            item->setText(kColunaCampo, linha.legenda);
            for (std::size_t i = 0; i < linha.valores.size(); ++i)
                item->setText(int(i) + 1, linha.valores[i]);
        }
        if (linha.lista)
            MontaLinhasDaLista(*item, linha);
        if ((linha.campo && CopiavelEntreEmpresas(*linha.campo)) || linha.lista) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(kColunaCampo, Qt::Unchecked);
            // A tab with fields to copy is marked whole through its own box (abaMarcada).
            aba->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            aba->setCheckState(kColunaCampo, Qt::Unchecked);
        }
        if (linha.difere) {
            ++diferencas;
            for (int coluna = 0; coluna < arvore.columnCount(); ++coluna) {
                item->setBackground(coluna, kCorDiferenca);
                if (coluna != kColunaCampo)
                    Negrito(*item, coluna);
            }
        }
        itens_.push_back(item);
    }
    tela.lblDiferencas->setText(diferencas == 1 ? tr("1 campo difere") : tr("%1 campos diferem").arg(diferencas));
    arvore.expandAll();
    // The companies share what the captions leave of the window's width.
    constexpr int kLarguraCampo = 360;
    const int largura = std::max(160, (width() - kLarguraCampo - 40) / std::max(1, arvore.columnCount() - 1));
    arvore.setColumnWidth(kColunaCampo, kLarguraCampo);
    for (int coluna = 1; coluna < arvore.columnCount(); ++coluna)
        arvore.setColumnWidth(coluna, largura);
    MostraSoDiferencas();
}

// The list's rows as the editor shows them, below its row; a list is copied whole.
void TF_Comparacao_Parametros::MontaLinhasDaLista(QTreeWidgetItem& item, const LinhaComparacao& linha)
{
    for (const LinhaComparacao& daLista : linha.linhasDaLista) {
        auto* filha = new QTreeWidgetItem(&item);
        filha->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        filha->setText(kColunaCampo, daLista.legenda);
        for (std::size_t i = 0; i < daLista.valores.size(); ++i)
            filha->setText(int(i) + 1, daLista.valores[i]);
        if (daLista.difere)
            for (int coluna = 0; coluna < tela.tvCampos->columnCount(); ++coluna)
                filha->setBackground(coluna, kCorDiferenca);
    }
}

void TF_Comparacao_Parametros::MontaEmpresas()
{
    tela.cmbOrigem->clear();
    tela.lstDestinos->clear();
    for (std::size_t i = 0; i < comparacao_.empresas.size(); ++i) {
        const QString nome = QStringLiteral("%1 - %2").arg(comparacao_.empresas[i]).arg(comparacao_.nomes[i]);
        tela.cmbOrigem->addItem(nome, QVariant::fromValue<qint64>(comparacao_.empresas[i]));
        auto* destino = new QListWidgetItem(nome, tela.lstDestinos);
        destino->setData(Qt::UserRole, QVariant::fromValue<qint64>(comparacao_.empresas[i]));
        destino->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        destino->setCheckState(i == 0 ? Qt::Unchecked : Qt::Checked);
    }
}

void TF_Comparacao_Parametros::chkSoDiferencasClick() { MostraSoDiferencas(); }

// A tab's box marks or clears every field of it that may be copied.
void TF_Comparacao_Parametros::tvCamposItemChanged(QTreeWidgetItem& item, int coluna)
{
    if (coluna != kColunaCampo || item.parent() || !(item.flags() & Qt::ItemIsUserCheckable))
        return;
    const QSignalBlocker semEco(tela.tvCampos);
    for (int filho = 0; filho < item.childCount(); ++filho)
        if (item.child(filho)->flags() & Qt::ItemIsUserCheckable)
            item.child(filho)->setCheckState(kColunaCampo, item.checkState(kColunaCampo));
    tela.tvCampos->viewport()->update();
}

void TF_Comparacao_Parametros::MostraSoDiferencas()
{
    const bool soDiferencas = tela.chkSoDiferencas->isChecked();
    for (std::size_t i = 0; i < itens_.size(); ++i) {
        const LinhaComparacao& linha = comparacao_.linhas[i];
        itens_[i]->setHidden(soDiferencas && !linha.difere);
        for (std::size_t filha = 0; filha < linha.linhasDaLista.size(); ++filha)
            itens_[i]->child(int(filha))->setHidden(soDiferencas && !linha.linhasDaLista[filha].difere);
    }
    QTreeWidget& arvore = *tela.tvCampos;
    for (int i = 0; i < arvore.topLevelItemCount(); ++i) {
        QTreeWidgetItem& aba = *arvore.topLevelItem(i);
        bool algumVisivel = false;
        for (int filho = 0; filho < aba.childCount(); ++filho)
            algumVisivel = algumVisivel || !aba.child(filho)->isHidden();
        aba.setHidden(!algumVisivel);
    }
}

bool TF_Comparacao_Parametros::Marcado(std::size_t linha) const
{
    return (itens_[linha]->flags() & Qt::ItemIsUserCheckable) && itens_[linha]->checkState(kColunaCampo) == Qt::Checked;
}

std::vector<const CampoEditor*> TF_Comparacao_Parametros::CamposMarcados() const
{
    std::vector<const CampoEditor*> campos;
    for (std::size_t i = 0; i < itens_.size(); ++i)
        if (Marcado(i) && comparacao_.linhas[i].campo)
            campos.push_back(comparacao_.linhas[i].campo);
    return campos;
}

std::vector<ListaParametros> TF_Comparacao_Parametros::ListasMarcadas() const
{
    std::vector<ListaParametros> listas;
    for (std::size_t i = 0; i < itens_.size(); ++i)
        if (Marcado(i) && comparacao_.linhas[i].lista)
            listas.push_back(*comparacao_.linhas[i].lista);
    return listas;
}

std::vector<std::int64_t> TF_Comparacao_Parametros::DestinosMarcados() const
{
    const std::int64_t origem = tela.cmbOrigem->currentData().toLongLong();
    std::vector<std::int64_t> destinos;
    for (int i = 0; i < tela.lstDestinos->count(); ++i) {
        const QListWidgetItem& item = *tela.lstDestinos->item(i);
        const std::int64_t empresa = item.data(Qt::UserRole).toLongLong();
        if (item.checkState() == Qt::Checked && empresa != origem)
            destinos.push_back(empresa);
    }
    return destinos;
}

void TF_Comparacao_Parametros::B_PrintClick()
{
    std::vector<std::map<QString, QString>> linhas;
    for (std::size_t i = 0; i < itens_.size(); ++i) {
        if (itens_[i]->isHidden())
            continue;
        const LinhaComparacao& linha = comparacao_.linhas[i];
        const auto imprime = [&](const LinhaComparacao& impressa, const QString& campo) {
            std::map<QString, QString> colunas{{"ABA", impressa.aba}, {"CAMPO", campo}};
            for (std::size_t empresa = 0; empresa < impressa.valores.size(); ++empresa)
                colunas[ColunaEmpresa(empresa)] =
                    (impressa.difere ? QStringLiteral("* ") : QString()) + impressa.valores[empresa];
            linhas.push_back(std::move(colunas));
        };
        imprime(linha, itens_[i]->text(kColunaCampo));
        for (std::size_t filha = 0; filha < linha.linhasDaLista.size(); ++filha)
            if (!itens_[i]->child(int(filha))->isHidden())
                imprime(linha.linhasDaLista[filha], QStringLiteral("    ") + linha.linhasDaLista[filha].legenda);
    }
    TF_Listagem listagem;
    listagem.Elemento(QStringLiteral("QRLabel1")).text = windowTitle();
    listagem.QuickRep.setRows(std::make_unique<LinhasImpressas>(std::move(linhas)));
    AdicionaColuna(listagem.QuickRep, {tr("Aba"), QStringLiteral("ABA"), 90});
    AdicionaColuna(listagem.QuickRep, {tr("Campo"), QStringLiteral("CAMPO"), 200});
    const double largura =
        std::max(90.0, (listagem.QuickRep.bandWidth() - 300) / double(std::max<std::size_t>(1, empresas_.size())));
    for (std::size_t empresa = 0; empresa < comparacao_.empresas.size(); ++empresa)
        AdicionaColuna(listagem.QuickRep,
                       {QString::number(comparacao_.empresas[empresa]), ColunaEmpresa(empresa), largura});
    listagem.Preview(this);
}

bool TF_Comparacao_Parametros::PreparaCopia(ValoresCopia& copia, std::vector<std::int64_t>& destinos)
{
    const std::vector<const CampoEditor*> campos = CamposMarcados();
    const std::vector<ListaParametros> listas = ListasMarcadas();
    if (campos.empty() && listas.empty()) {
        ui::dialogs().information(tr("Marque os campos ou as abas a copiar."));
        return false;
    }
    destinos = DestinosMarcados();
    if (destinos.empty()) {
        ui::dialogs().information(tr("Marque as empresas que recebem a cópia."));
        return false;
    }
    copia = ValoresDaEmpresa(tela.cmbOrigem->currentData().toLongLong(), campos, listas);
    return true;
}

void TF_Comparacao_Parametros::B_ConferirClick()
{
    ValoresCopia copia;
    std::vector<std::int64_t> destinos;
    if (!PreparaCopia(copia, destinos))
        return;
    CaixasGravacao perguntas;
    MostraResultados(AplicaEmEmpresas(copia, destinos, perguntas, true), true);
}

void TF_Comparacao_Parametros::B_CopiarClick()
{
    ValoresCopia copia;
    std::vector<std::int64_t> destinos;
    if (!PreparaCopia(copia, destinos))
        return;
    CaixasGravacao caixas;
    RespostasLembradas perguntas(caixas); // the save is not asked again what its dry run asked
    const std::vector<ResultadoCopia> ensaio = AplicaEmEmpresas(copia, destinos, perguntas, true);
    MostraResultados(ensaio, true);
    const auto gravaveis = std::count_if(ensaio.begin(), ensaio.end(), [](const ResultadoCopia& resultado) {
        return resultado.situacao == ResultadoCopia::Situacao::Gravada;
    });
    if (gravaveis == 0) {
        ui::dialogs().information(tr("Nenhuma empresa receberia a cópia."));
        return;
    }
    if (!ui::dialogs().confirmation(
            tr("Gravar a cópia em %1 empresa(s)? As que forem recusadas ficam como estão.").arg(gravaveis)))
        return;
    const std::vector<ResultadoCopia> resultados = AplicaEmEmpresas(copia, destinos, perguntas, false);
    MostraResultados(resultados, false);
    Compara();
    if (AposCopia)
        AposCopia();
}

void TF_Comparacao_Parametros::MostraResultados(const std::vector<ResultadoCopia>& resultados, bool ensaio)
{
    QStringList texto{ensaio ? tr("Conferência da cópia (nada foi gravado):") : tr("Resultado da cópia:")};
    for (const ResultadoCopia& resultado : resultados) {
        QString situacao;
        switch (resultado.situacao) {
        case ResultadoCopia::Situacao::Gravada:
            situacao = ensaio ? tr("seria gravada") : resultado.novoRegistro ? tr("incluída") : tr("gravada");
            break;
        case ResultadoCopia::Situacao::SemAlteracao: situacao = tr("nada a alterar"); break;
        case ResultadoCopia::Situacao::Recusada: situacao = tr("recusada; nada foi gravado nela"); break;
        }
        texto << tr("Empresa %1: %2").arg(resultado.empresa).arg(situacao);
        for (const AlteracaoCampo& alteracao : resultado.alteracoes)
            texto << QStringLiteral("    %1: %2 → %3").arg(alteracao.legenda, alteracao.antes, alteracao.depois);
        for (const AlteracaoLista& alteracao : resultado.listas) {
            const auto linhas = [](const LinhasLista& lista) {
                QStringList textos;
                for (const LinhaLista& linha : lista)
                    textos << linha.Texto();
                return textos.join(QStringLiteral("; "));
            };
            if (!alteracao.diferenca.ganha.empty())
                texto << QStringLiteral("    ") + tr("%1 ganha: %2").arg(alteracao.legenda, linhas(alteracao.diferenca.ganha));
            if (!alteracao.diferenca.perde.empty())
                texto << QStringLiteral("    ") + tr("%1 perde: %2").arg(alteracao.legenda, linhas(alteracao.diferenca.perde));
        }
        for (const AchadoValidacao& recusa : resultado.recusas)
            texto << QStringLiteral("    ") + TextoRecusa(recusa).replace(u'\n', u' ');
        if (!resultado.erro.isEmpty())
            texto << QStringLiteral("    ") + resultado.erro;
        if (resultado.falhaDoBanco)
            texto << QStringLiteral("    ") + tr("O banco parou a gravação; as empresas seguintes não foram tentadas.");
    }
    tela.txtResultado->setPlainText(texto.join(u'\n'));
}
