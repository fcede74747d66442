#pragma once

#include "platform/ui/Form.h"
#include "ui_C_EntryGrid2.h"

#include <string>

namespace data {
class Query;
}
namespace ui {
class DataGrid;
}

// Base of the list screens: toolbar and context menu of commands, the session's
// restrictions, the filter state kept between uses of the filter dialog, ordering by a
// click on a column title, the listing of the grid and the refresh of one row.
//
// A descendant puts its own Designer form (a plain widget form holding its grid) into
// `ClientArea` with MontaAreaCliente, sets `MainTable` in its constructor, wires
// `B_Novo`, overrides `B_AlteraClick`/`B_ExcluiClick` (calling these first), hands
// its grid to `LigaCliqueTitulo`, sets a grid reference before calling
// `B_PrintClick`, and calls `FormDestroy` from its destructor, while its queries live.
class TF_EntryGrid2 : public ui::Form {
    Q_OBJECT

public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);

    // Every filter and the row refresh are built over this text, captured at show.
    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    // Comma text of the filter dialog's order list: names, optionally followed by
    // " desc", quoted when they hold a blank.
    std::string ULTIMO_ORDER_BY_Filtro;
    // Imposed on every filter by a program, never typed by the user.
    std::string ULTIMA_CONDICAO_EXTRA;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The query filtering and title-click ordering rewrite; MainTable unless set.
    data::Query* MainTableFiltro = nullptr;
    // The grid B_PrintClick prints: the first one set decides which listing.
    ui::DataGrid* Grid = nullptr;
    ui::DataGrid* cxGridTV = nullptr;
    ui::DataGrid* cxGridBandTV = nullptr;
    // The list's data set, owned by the descendant.
    data::Query* MainTable = nullptr;

    void SetMaintableFiltro(data::Query& query) { MainTableFiltro = &query; }
    const std::string& GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    const std::string& GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

    // The stored filter plus this extra condition, composed without showing the dialog.
    void AplicaFiltro(const std::string& Condicao);
    // Reads the current row of MainTable again from the database, writing nothing.
    void AtualizaValueFields(const std::string& pChaveUnica);
    void OnCliqueTitulo(ui::DataGrid& grid, int column);
    // Makes OnCliqueTitulo the grid's title-click handler.
    void LigaCliqueTitulo(ui::DataGrid& grid);

    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    void B_SairClick() { close(); }

protected:
    virtual void FormShow();
    void FormDestroy();
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

    QWidget& ClientArea() const { return *baseUi.ClientArea; }

    Ui::TF_EntryGrid2 baseUi;

private:
    void AplicaRestricoes();
    void Filtra(const std::string& condicaoExtra, bool oculto);
};
