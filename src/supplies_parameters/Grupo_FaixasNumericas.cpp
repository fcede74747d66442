#include "src/supplies_parameters/Grupo_FaixasNumericas.h"


#include "platform/data/Database.h"
#include "platform/data/DateTime.h"
#include "platform/data/EAbort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Properties.h"
#include "platform/ui/Language.h"
#include "src/host/U_RotinasBanco.h"
#include "src/supplies_parameters/ContextoEditor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpressionValidator>

#include <cstdint>
#include <utility>

namespace {

const char* const ColunaAtivar = "FAIXA_NUMERICA_ATIVAR";
const char* const ColunaUsuario = "FAIXA_NUMERICA_USUARIO";
const char* const ColunaDataAtivacao = "FAIXA_NUMERICA_DATA_ATIVACAO";

// One range as the checks see it: an empty limit reads as 0.
struct Faixa {
    // foco is the edit that gets the focus when this range is refused. The references are not
    // owned, so a Faixa should not outlive the check that builds it.
    QString nome;
    QWidget& foco;
    const data::Field& inicio;
    const data::Field& fim;

    static std::int64_t Valor(const data::Field& limite) { return limite.isNull() ? 0 : limite.asInteger(); }
    // Both limits count as inside: 100 to 199 contains 199, so a range starting at 199 conflicts
    // with it.
    bool Contem(const data::Field& limite) const
    {
        return Valor(inicio) <= Valor(limite) && Valor(limite) <= Valor(fim);
    }
    // Looks just at the two ends of this range, so the test is not symmetric. For 1 to 999 against
    // 100 to 200 neither 1 nor 999 lies inside and the result is false; the other way round, 100
    // lies in 1 to 999 and the result is true. Callers have to test both directions.
    bool Conflita(const Faixa& outra) const { return outra.Contem(inicio) || outra.Contem(fim); }
    QString Texto() const
    {
        return QString::fromStdString(inicio.asString()) + " a " + QString::fromStdString(fim.asString());
    }
};

} // namespace

Grupo_FaixasNumericas::Grupo_FaixasNumericas(ContextoEditor& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); });
    // Codes are whole numbers of up to nine digits.
    for (ui::DataEdit* edit : EditsDasFaixas())
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edit));
    MontaConfiguracao();
    editor.Binder().addSource(QStringLiteral("dsCONFIG_ZELTA"), dsCONFIG_ZELTA);
    ui::connectGuarded(tela.cbControleFaixaNumAtiva, &QCheckBox::toggled, this,
                       [this] { cbControleFaixaNumAtivaClick(); });
}

void Grupo_FaixasNumericas::MontaConfiguracao()
{
    Q_CONFIG_ZELTA.setSql({"select c.FAIXA_NUMERICA_ATIVAR",
                           "     , c.FAIXA_NUMERICA_PRODUTO_INI",
                           "     , c.FAIXA_NUMERICA_PRODUTO_FIM",
                           "     , c.FAIXA_NUMERICA_SUPRIMENTO_INI",
                           "     , c.FAIXA_NUMERICA_SUPRIMENTO_FIM",
                           "     , c.FAIXA_NUMERICA_SERVICO_INI",
                           "     , c.FAIXA_NUMERICA_SERVICO_FIM",
                           "     , c.FAIXA_NUMERICA_USUARIO",
                           "     , c.FAIXA_NUMERICA_DATA_ATIVACAO",
                           "  from ZELTA.CONFIG_ZELTA c"});
    // The table holds exactly one row: the statement needs no condition.
    upd_CONFIG_ZELTA.setSql(data::UpdateKind::Modify,
                            {"update ZELTA.CONFIG_ZELTA ",
                             "   set  ",
                             "       FAIXA_NUMERICA_ATIVAR =:FAIXA_NUMERICA_ATIVAR,",
                             "       FAIXA_NUMERICA_PRODUTO_INI =:FAIXA_NUMERICA_PRODUTO_INI,",
                             "       FAIXA_NUMERICA_PRODUTO_FIM =:FAIXA_NUMERICA_PRODUTO_FIM,",
                             "       FAIXA_NUMERICA_SUPRIMENTO_INI =:FAIXA_NUMERICA_SUPRIMENTO_INI,",
                             "       FAIXA_NUMERICA_SUPRIMENTO_FIM =:FAIXA_NUMERICA_SUPRIMENTO_FIM,",
                             "       FAIXA_NUMERICA_SERVICO_INI =:FAIXA_NUMERICA_SERVICO_INI,",
                             "       FAIXA_NUMERICA_SERVICO_FIM =:FAIXA_NUMERICA_SERVICO_FIM,",
                             "       FAIXA_NUMERICA_USUARIO =:FAIXA_NUMERICA_USUARIO,",
                             "       FAIXA_NUMERICA_DATA_ATIVACAO =:FAIXA_NUMERICA_DATA_ATIVACAO"});
    // A post stays in memory until the after-post event applies it. The before-post event is the
    // place for the checks, since an exception there keeps the row from being posted.
    Q_CONFIG_ZELTA.setCachedUpdates(true);
    Q_CONFIG_ZELTA.setUpdateObject(&upd_CONFIG_ZELTA);
    Q_CONFIG_ZELTA.beforePost = [this](data::Query&) { Q_CONFIG_ZELTABeforePost(); };
    Q_CONFIG_ZELTA.afterPost = [this](data::Query&) { Q_CONFIG_ZELTAAfterPost(); };
}

// The single list of the six limit edits, shared by the validator, the read-only switch and the
// writing of typed text. An edit left out here would miss all three.
std::array<ui::DataEdit*, 6> Grupo_FaixasNumericas::EditsDasFaixas() const
{
    return {tela.edtSupIni, tela.edtSupFim, tela.edtProdIni, tela.edtProdFim, tela.edtServIni, tela.edtServFim};
}

data::Query& Grupo_FaixasNumericas::ConfiguracaoPorAbrir()
{
    Q_CONFIG_ZELTA.close();
    return Q_CONFIG_ZELTA;
}

void Grupo_FaixasNumericas::MostraConfiguracao()
{
    // Also when the stored switch leaves the box as it was.
    cbControleFaixaNumAtivaClick();
}

void Grupo_FaixasNumericas::GravaConfiguracaoAlterada()
{
    // A limit still being typed counts as changed.
    for (ui::DataEdit* edit : EditsDasFaixas())
        edit->writeText();
    // An untouched row is not posted, so a save without changes here runs no checks and keeps the
    // stored user and moment. When a check refuses, the exception passes through to the caller.
    if (Q_CONFIG_ZELTA.state() == data::DataSetState::Edit)
        Q_CONFIG_ZELTA.post();
}

void Grupo_FaixasNumericas::cbControleFaixaNumAtivaClick()
{
    if (!editor_.Mostrado())
        return;
    const bool ativa = tela.cbControleFaixaNumAtiva->isChecked();
    for (ui::DataEdit* edit : EditsDasFaixas())
        edit->setReadOnly(!ativa);
}

// The user and the moment are those of the last save with the ranges on.
void Grupo_FaixasNumericas::Q_CONFIG_ZELTABeforePost()
{
    data::Query& config = Q_CONFIG_ZELTA;
    // With the switch off the ranges are not checked at all and may stay incomplete. User and
    // moment are cleared, while the limits themselves are kept.
    if (config.fieldByName(ColunaAtivar).asInteger() != 1) {
        config.fieldByName(ColunaUsuario).clear();
        config.fieldByName(ColunaDataAtivacao).clear();
        return;
    }
    // Each check throws when it refuses, so the first failure is the one shown, and user and
    // moment are set only after all three have passed.
    VerificaCadastroProdutoSuprimento();
    VerificaConflitoEntreFaixas();
    VerificaFaixasInformadas();
    config.fieldByName(ColunaUsuario).setAsString(UsuarioBanco());
    config.fieldByName(ColunaDataAtivacao).setAsDateTime(data::localNow());
}

// Ranges only mean something with the current product, supply and service register.
void Grupo_FaixasNumericas::VerificaCadastroProdutoSuprimento()
{
    const data::Variant cadastro = ValorConfiguracao("ATIVA_CAD_PRODUTO_SUPRIMENTO");
    if (!cadastro.isNull() && cadastro.toFloat() == 0)
        RecusaNoEdit(QStringLiteral(QT_TRANSLATE_NOOP("Dialogs", "Atenção! para ativar o controle de faixas numéricas é necessario que esteja "
                                    "ativa a utilização da versão mais recente do cadastro de Produtos, Suprimentos "
                                    "e Serviços.")),
                     *tela.edtSupIni);
}

// Both ends of each range against both other ranges find every overlap, one range
// inside another included. A range whose first value passes its last is not refused.
void Grupo_FaixasNumericas::VerificaConflitoEntreFaixas()
{
    const data::Query& config = Q_CONFIG_ZELTA;
    const Faixa suprimentos{QCoreApplication::translate("Dialogs", "Suprimentos"), *tela.edtSupIni,
                            config.fieldByName("FAIXA_NUMERICA_SUPRIMENTO_INI"),
                            config.fieldByName("FAIXA_NUMERICA_SUPRIMENTO_FIM")};
    const Faixa produtos{QCoreApplication::translate("Dialogs", "Produtos"), *tela.edtProdIni, config.fieldByName("FAIXA_NUMERICA_PRODUTO_INI"),
                         config.fieldByName("FAIXA_NUMERICA_PRODUTO_FIM")};
    const Faixa servicos{QCoreApplication::translate("Dialogs", "Serviços"), *tela.edtServIni, config.fieldByName("FAIXA_NUMERICA_SERVICO_INI"),
                         config.fieldByName("FAIXA_NUMERICA_SERVICO_FIM")};
    const std::pair<const Faixa&, const Faixa&> ordem[] = {
        {suprimentos, produtos}, {suprimentos, servicos}, {servicos, produtos},
        {servicos, suprimentos}, {produtos, suprimentos}, {produtos, servicos},
    };
    for (const auto& [faixa, outra] : ordem) {
        if (faixa.Conflita(outra))
            RecusaNoEdit(QCoreApplication::translate("Dialogs", "Atenção! A Faixa numérica de %1 %2 conflita com a Faixa de %3.")
                             .arg(faixa.nome, faixa.Texto(), outra.nome),
                         faixa.foco);
    }
}

void Grupo_FaixasNumericas::VerificaFaixasInformadas()
{
    for (const char* coluna : {"FAIXA_NUMERICA_SUPRIMENTO_INI", "FAIXA_NUMERICA_SUPRIMENTO_FIM",
                               "FAIXA_NUMERICA_PRODUTO_INI", "FAIXA_NUMERICA_PRODUTO_FIM",
                               "FAIXA_NUMERICA_SERVICO_INI", "FAIXA_NUMERICA_SERVICO_FIM"}) {
        if (Q_CONFIG_ZELTA.fieldByName(coluna).isNull())
            RecusaNoEdit(QStringLiteral(QT_TRANSLATE_NOOP("Dialogs", "Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!")),
                         *tela.edtSupIni);
    }
}

// The row stays in edit state with what was typed; the save stops here.
void Grupo_FaixasNumericas::RecusaNoEdit(const QString& mensagem, QWidget& edit)
{
    ui::dialogs().error(mensagem);
    ui::showAndFocus(edit);
    throw data::EAbort();
}

// Written at once, outside the parameter record's save.
void Grupo_FaixasNumericas::Q_CONFIG_ZELTAAfterPost()
{
    // The changes are sent, the cache is cleared and the transaction is committed, in that order.
    // Closing and opening then shows the row as it is stored. An exception from applyUpdates skips
    // all the rest, so the row is not read again over what was typed.
    Q_CONFIG_ZELTA.applyUpdates();
    Q_CONFIG_ZELTA.commitUpdates();
    Q_CONFIG_ZELTA.database().commitIfActive();
    Q_CONFIG_ZELTA.close();
    Q_CONFIG_ZELTA.open();
}

