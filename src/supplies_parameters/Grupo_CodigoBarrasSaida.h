#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "ui_Grupo_CodigoBarrasSaida.h"

#include <QWidget>

#include <vector>

class ContextoEditor;

// The materials whose exit must be confirmed by reading their barcode, per company,
// grouped by family and group. The list is written to its own table at every change,
// outside the parameter record's save; the switches above it belong to the record.
class Grupo_CodigoBarrasSaida : public QWidget {
    Q_OBJECT

public:
    explicit Grupo_CodigoBarrasSaida(ContextoEditor& editor);

    // Reads the barcode types and the materials of the company chosen in the editor; the
    // show opens the queries it gets closed and bound.
    void ReabreMateriais();
    std::vector<data::Query*> MateriaisPorAbrir();
    void HabilitaLeituraCodBarras(bool ligado);
    void ExpandeGrupos();

    void cbUtilizaSaidaMateriaisLeituraCodBarrasClick();
    void btnIncluiMaterialLeituraCodBarrasObrigatorioClick();
    void btnExcluiMaterialLeituraCodBarrasObrigatorioClick();
    void Q_MaterialSaidaCodBarrasAfterPost();
    void Q_MaterialSaidaCodBarrasAfterDelete();

    data::Query Q_MaterialSaidaCodBarras;
    data::UpdateSQL UP_MaterialSaidaCodBarras;
    data::DataSource dsMaterialSaidaCodBarras{&Q_MaterialSaidaCodBarras};
    data::Query Q_TipoCodBarras;

    Ui::Grupo_CodigoBarrasSaida tela;

private:
    void MontaMateriais();
    void MontaGrade();
    void TraduzTextos();
    void InsereEscolhidos();
    void GravaMateriais();

    ContextoEditor& editor_;
};
