#pragma once

#include "platform/ui/Form.h"
#include "src/supplies_parameters/model/ComparacaoParametros.h"
#include "ui_F_Comparacao_Parametros.h"

#include <cstdint>
#include <functional>
#include <vector>

class QTreeWidgetItem;

// The parameter records of the companies chosen in the list, side by side: one row per
// field under its tab, one per list with its rows below it, what differs marked, the
// shared settings once. From here the marked fields and lists (or whole tabs) of one
// company are copied to others: first what would change and what the rules would refuse,
// then, confirmed, the result of each company.
class TF_Comparacao_Parametros : public ui::Form {
    Q_OBJECT

public:
    TF_Comparacao_Parametros(std::vector<std::int64_t> empresas, QWidget* parent = nullptr);

    void chkSoDiferencasClick();
    void tvCamposItemChanged(QTreeWidgetItem& item, int coluna);
    void B_PrintClick();
    void B_ConferirClick();
    void B_CopiarClick();

    // The fields and the lists marked for the copy, in the comparison's order.
    std::vector<const CampoEditor*> CamposMarcados() const;
    std::vector<ListaParametros> ListasMarcadas() const;
    std::vector<std::int64_t> DestinosMarcados() const;

    // Runs after a copy wrote companies' records (the list reads them again).
    std::function<void()> AposCopia;

    Ui::F_Comparacao_Parametros tela;

protected:
    void retranslate() override;

private:
    void Compara();
    void MontaArvore();
    void MontaLinhasDaLista(QTreeWidgetItem& item, const LinhaComparacao& linha);
    bool Marcado(std::size_t linha) const;
    void MontaEmpresas();
    void MostraSoDiferencas();
    // The copy's outcome per company, in the result box; false when nothing can be copied.
    bool PreparaCopia(ValoresCopia& copia, std::vector<std::int64_t>& destinos);
    void MostraResultados(const std::vector<ResultadoCopia>& resultados, bool ensaio);

    std::vector<std::int64_t> empresas_;
    ComparacaoEmpresas comparacao_;
    std::vector<QTreeWidgetItem*> itens_; // per row of the comparison
};
