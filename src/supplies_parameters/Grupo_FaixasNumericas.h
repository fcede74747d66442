#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "ui_Grupo_FaixasNumericas.h"

#include <QWidget>

#include <array>

class ContextoEditor;

// The numeric code ranges of supplies, products and services. They live in the suite's
// one-row configuration table, shared by every company, and are written as soon as the
// save button posts them, before (and whatever becomes of) the parameter record.
class Grupo_FaixasNumericas : public QWidget {
    Q_OBJECT

public:
    explicit Grupo_FaixasNumericas(ContextoEditor& editor);

    // Each showing reads the stored row again, dropping what was typed and not saved: the
    // query closed, for the show to open; then MostraConfiguracao.
    data::Query& ConfiguracaoPorAbrir();
    void MostraConfiguracao();
    // The save button's step: posts the row (checks and write) when it was changed.
    void GravaConfiguracaoAlterada();

    void cbControleFaixaNumAtivaClick();
    void Q_CONFIG_ZELTABeforePost();
    void Q_CONFIG_ZELTAAfterPost();

    data::Query Q_CONFIG_ZELTA;
    data::UpdateSQL upd_CONFIG_ZELTA;
    data::DataSource dsCONFIG_ZELTA{&Q_CONFIG_ZELTA};

    Ui::Grupo_FaixasNumericas tela;

private:
    void MontaConfiguracao();
    std::array<ui::DataEdit*, 6> EditsDasFaixas() const;
    void VerificaCadastroProdutoSuprimento();
    void VerificaConflitoEntreFaixas();
    void VerificaFaixasInformadas();
    void RecusaNoEdit(const QString& mensagem, QWidget& edit);

    ContextoEditor& editor_;
};
