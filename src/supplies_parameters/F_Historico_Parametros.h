#pragma once

#include "platform/ui/Form.h"
#include "src/supplies_parameters/historico/HistoricoParametros.h"
#include "ui_F_Historico_Parametros.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// The history of one company's parameters: its change sets, newest first, each opening
// to the fields it changed, with the editor's captions and values as the editor shows
// them; filtered by field, user and period; printed or saved as PDF through the preview;
// a change set restored through the record's save.
class TF_Historico_Parametros : public ui::Form {
    Q_OBJECT

public:
    // `editor`: the window whose controls give the fields their captions (none: the
    // column names). `restaurado`: called once a restore is saved; none: no restore from
    // here (the editor, whose record is being edited, offers none).
    TF_Historico_Parametros(std::int64_t empresa, const QWidget* editor, std::function<void()> restaurado,
                            QWidget* parent = nullptr);

    void B_FiltraClick();
    void B_PrintClick();
    void B_RestauraClick();

    Ui::F_Historico_Parametros tela;

protected:
    void retranslate() override;

private:
    void LeLegendas();
    void PreencheFiltros();
    void MostraConjuntos();
    QString Campo(const AlteracaoHistorico& alteracao) const;
    QString Valor(const std::string& coluna, const std::optional<std::string>& valor) const;
    QString Descricao(const std::string& coluna, const std::string& codigo) const;
    bool Restaura(std::int64_t conjunto);

    std::int64_t empresa_;
    QPointer<const QWidget> editor_;
    std::function<void()> restaurado_;
    std::map<std::string, QString> legendas_;
    std::set<std::string> marcacoes_;
    mutable std::map<std::pair<std::string, std::string>, QString> descricoes_; // (column, code)
    std::vector<ConjuntoHistorico> conjuntos_;
};

// Shows the company's history over `janela`, modal.
void AbreHistorico(QWidget& janela, std::int64_t empresa, const QWidget* editor, std::function<void()> restaurado);

// The history command of a window: a "Histórico" button after `depoisDe` in its toolbar
// and an entry with Ctrl+H in its context menu, both running `abre`.
void AdicionaComandoHistorico(ui::Form& janela, QWidget& depoisDe, std::function<void()> abre);
