#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "ui_Aba_NotaEnergia.h"

#include <QWidget>

#include <vector>

class ContextoEditor;

// "Nota Energia Elétrica": the default connection type and voltage group of
// electric-energy invoices, each chosen from its list.
class Aba_NotaEnergia : public QWidget {
    Q_OBJECT

public:
    explicit Aba_NotaEnergia(ContextoEditor& editor);

    // The lists open at the first showing and stay open: those still closed, for the
    // show to open.
    std::vector<data::Query*> ListasPorAbrir();

    data::Query qryTipoLigacao;
    data::DataSource dsTipoLigacao{&qryTipoLigacao};
    data::Query qryGrupoTensao;
    data::DataSource dsGrupoTensao{&qryGrupoTensao};

    Ui::Aba_NotaEnergia tela;
};
