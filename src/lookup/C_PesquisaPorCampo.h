#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Variant.h"
#include "platform/ui/Form.h"
#include "src/lookup/PesquisaIndexada.h"
#include "src/lookup/U_Pesquisa.h"

#include <string>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace ui {
class DataGrid;
}

// The lookups that search a column chosen by the user with an operator and a case
// mode (TF_PesquisaGlobal5, TF_PesquisaGlobal2, TF_PesquisaGlobal5Report). The caller's
// statement is wrapped by the dialog; each search replaces the previous condition.
class TPesquisaPorCampo : public ui::Form {
    Q_OBJECT

public:
    data::Query Query;
    data::DataSource DataSource1{&Query};

protected:
    // Where the grid's columns come from: the query's fields after every opening
    // (ROWID hidden or not), or the form's own declared columns.
    enum class Colunas { DosCampos, DosCamposSemRowid, DoFormulario };

    struct Controles {
        const char* botaoPesquisa; // B_Localiza or B_Pesquisa
        const char* grade;         // DBGrid1 or cxGrid1
        Colunas colunas;
        // Portuguese names of the operators in ComboBox2's order.
        std::vector<std::string> operadores;
    };

    explicit TPesquisaPorCampo(QWidget* parent = nullptr);
    // After the Designer file is set up: finds the controls and connects the handlers.
    void liga(Controles controles);

    // Puts the search panel up or away; the form's tag says whether it searches.
    void mostraPainel(pgStyle estilo);
    void preencheCampos(const std::vector<std::string>& nomes);
    // Removes the last entry of ComboBox1 with that name (any case), if any.
    void removeEntrada(const std::string& nome);
    // The query's lines around the caller's statement, which is kept for the searches:
    // `abertura`, the statement, `fecho` and the two markers.
    std::vector<std::string> envolve(const std::string& abertura, const std::string& comando, const std::string& fecho);
    // The chosen column, case mode and operator, and the typed text.
    PesquisaDigitada pesquisaDigitada() const;
    // Replaces the search condition of `linhas` (and an optional line after it) with
    // what the panel says and reopens the query; the hourglass shows meanwhile.
    void pesquisa(std::vector<std::string> linhas, const std::string& linhaSeguinte = {});
    // The value of a 0-based field of the current row, or Null when the user cancelled.
    data::Variant executa(int ResultField);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The search of B_Localiza / B_Pesquisa; the dialogs differ in what follows it.
    virtual void Pesquisa() = 0;
    virtual void aoMostrar();
    virtual void linhaClicadaDuasVezes();

    QAbstractButton* B_OK = nullptr;
    QAbstractButton* B_Cancela = nullptr;
    QAbstractButton* BotaoPesquisa = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QWidget* Panel1 = nullptr;
    ui::DataGrid* Grade = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* Localizar1 = nullptr;
    int Tag = 0;

private:
    void pesquisaEFocaGrade();
    void ordenaPorColuna(int coluna);

    std::vector<std::string> operadores_;
    // The caller's statement, as envolve put it among the query's lines.
    std::string comando_;
};
