#include "src/host/U_Erro.h"

#include "ui_U_Erro.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>

#include "platform/data/Query.h"
#include "platform/sql/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

TF_Erro* F_Erro = nullptr;

namespace {

TListagemInconsistencias listagemInconsistencias = nullptr;

// The word the database puts in every error of the online accounting.
constexpr const char* kMarcaContabilidade = "CTB_ONLINE";

QString TextoLegivel(const std::string& mensagem)
{
    try {
        data::Query query("Data_Base");
        query.setSqlText("select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual");
        query.paramByName("1").setAsString(mensagem);
        query.open();
        return QString::fromStdString(query.fieldByName("mensagem").asString());
    } catch (const std::exception&) {
        // Without the database the technical text is still better than nothing.
        return QString::fromStdString(mensagem);
    }
}

} // namespace

// When the server went away the database cannot translate; the dialog says it in the
// session's language.
QString TF_Erro::TextoDaConexao(const std::exception& E)
{
    const auto* erro = dynamic_cast<const sql::Error*>(&E);
    switch (erro ? erro->kind() : sql::ErrorKind::Failure) {
    case sql::ErrorKind::SaveNotCompleted:
        return tr("A gravação não foi concluída: a conexão com o servidor foi perdida. Os valores continuam na tela; "
                  "grave novamente.");
    case sql::ErrorKind::ServerUnavailable:
        return tr("Sem conexão com o servidor do banco de dados. Tente novamente em alguns instantes.");
    case sql::ErrorKind::Failure: break;
    }
    return {};
}

namespace {

// White with a navy frame and a light band at the foot, where the button sits.
QPixmap Fundo(const QSize& tamanho)
{
    QPixmap fundo(tamanho);
    fundo.fill(Qt::white);
    QPainter pintor(&fundo);
    pintor.fillRect(0, tamanho.height() - 52, tamanho.width(), 52, QColor(0xdf, 0xe7, 0xf5));
    pintor.setPen(QColor(0x1f, 0x3f, 0x7f));
    pintor.drawRect(0, 0, tamanho.width() - 1, tamanho.height() - 1);
    return fundo;
}

void Executa(std::vector<std::string> linhas)
{
    data::Query query("Data_Base");
    query.setSql(std::move(linhas));
    query.execSql();
}

void ZeraInconsistencias()
{
    Executa({"BEGIN", "  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;",
             "  DELETE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;", "END;"});
}

} // namespace

void RegistraListagemInconsistencias(TListagemInconsistencias listagem)
{
    listagemInconsistencias = listagem;
}

TF_Erro::TF_Erro(QWidget* parent) : ui::Form(parent), ui_(std::make_unique<Ui::TF_Erro>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());
    ui_->Image1->setPixmap(Fundo(size()));
    ui_->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    setContextMenu({ui_->Copiarinformaestcnicas1, ui_->Fechar1});
    contextMenu()->setObjectName("PopupMenu1");
    ui::connectGuarded(ui_->SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::connectGuarded(ui_->Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    ui::connectGuarded(ui_->Copiarinformaestcnicas1, &QAction::triggered, this,
                       [this] { Copiarinformaestcnicas1Click(); });
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::retranslate()
{
    ui_->retranslateUi(this);
}

void TF_Erro::Translate(const std::exception& E)
{
    const std::string mensagem = E.what();
    if (mensagem.find(kMarcaContabilidade) != std::string::npos && listagemInconsistencias)
        ProcessaInconsistenciaContabil();
    else
        MostraMensagem(mensagem, TextoDaConexao(E));
}

// One error at a time: an error raised while the dialog shows (often the same failure
// again, from a paint or a scroll) waits and is shown after it; a repeat of one on
// screen or waiting is not shown twice.
void TF_Erro::MostraMensagem(const std::string& mensagem, const QString& legivel)
{
    if (std::any_of(aMostrar_.begin(), aMostrar_.end(), [&](const auto& item) { return item.first == mensagem; }))
        return;
    aMostrar_.emplace_back(mensagem, legivel);
    if (aMostrar_.size() > 1)
        return;
    try {
        while (!aMostrar_.empty()) {
            const auto& [tecnica, legivel] = aMostrar_.front();
            sMensagemTecnica = QString::fromStdString(tecnica);
            ui_->Memo1->setPlainText(legivel.isEmpty() ? ui::shownText(TextoLegivel(tecnica)) : legivel);
            ui::showModal(*this);
            aMostrar_.pop_front();
        }
    } catch (...) {
        aMostrar_.clear();
        throw;
    }
}

void TF_Erro::ProcessaInconsistenciaContabil()
{
    // The recorded inconsistencies belong to this failure only: they go whether the listing opened or not,
    // also when recording them failed halfway.
    try {
        Executa({"BEGIN", "  ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;", "END;"});
        listagemInconsistencias();
    } catch (...) {
        ZeraInconsistencias();
        throw;
    }
    ZeraInconsistencias();
}

void TF_Erro::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    const QStringList linhas{"****** Mensagem Exibida ******", ui_->Memo1->toPlainText(), QString(),
                             "****** Mensagem Técnica ******", sMensagemTecnica};
    QString texto;
    for (const QString& linha : linhas)
        texto += QString(linha).replace('\n', "\r\n") + "\r\n";
    QGuiApplication::clipboard()->setText(texto);
}
