#pragma once

#include "platform/data/Query.h"
#include "platform/ui/Form.h"
#include "src/framework/Extensoes.h"
#include "ui_C_FiltroGlobal.h"

#include <string>
#include <vector>

// The dialog with which a list form restricts and orders its rows: a selection
// criterion in the database's own SQL, typed or built with the operator buttons, and
// an ordering chosen from the query's columns. On OK it wraps the list's initial SQL
// with them, checks the statement against the database without fetching a row and
// hands it back. It keeps nothing between uses: the list form fills it before
// `Filtro` and reads it after.
class TF_FiltroGlobal : public ui::Form {
    Q_OBJECT

public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);

    // The statement to run: the composed one when the user confirms (always, when
    // Oculto), else the query's own SQL. Hidden, a rejected criterion has shown its
    // message and ends in data::EAbort.
    std::string Filtro(data::Query& Query, bool Oculto);

    // The text an operator button appends to the criterion; empty when nothing is.
    std::string Expressao(const QString& titulo, const std::string& operador);
    std::string ExpressaoLike(int opcao);

    void B_OKClick();
    void B_adicionaClick();
    void B_RemoveClick();
    void SpeedButton1Click() { ui.MemoWhere->clear(); }
    void SpeedButton2Click() { ui.MemoWhere->setPlainText(QString::fromStdString(StrWhere)); }
    void SpeedButton12Click();

    // The criterion memo and the chosen ordering, as the list form hands them over.
    std::string Criterio() const;
    void SetCriterio(const std::string& criterio);
    std::string OrdemCommaText() const;
    void SetOrdemCommaText(const std::string& commaText);

    data::Query* MTable = nullptr;
    std::string StrWhere;
    std::string ResultCommand;
    // Value, name and data type of each parameter of MTable, in order.
    std::vector<TParametroFiltro> ParametersValues;
    std::string SQL_MAINTABLE;
    std::string CONDICAO_EXTRA;
    data::Query Query1{"Data_Base"};

    Ui::TF_FiltroGlobal ui;

protected:
    void retranslate() override { ui.retranslateUi(this); }

private:
    void CapturaParametros();
    void ListaCampos();
    std::string CampoSelecionado() const;
    std::string FormataValor(const std::string& valor);
    void Acrescenta(const std::string& texto);
    void ConfirmaComando(const std::string& comandoTeste);
};

// Turns each quoted order item that ends in " desc" into the quoted name followed by
// desc: "NOME desc",CODIGO becomes "NOME" desc,CODIGO.
std::string AjustaOrdemDesc(std::string ordem);
