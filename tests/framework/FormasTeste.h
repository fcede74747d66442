/*
 * Declares a record editor, a list form and a tool window for the framework tests, with the column
 * helper and the query text they share. The editor and the tool window borrow a data source from
 * their caller, which must outlive them, while the list form owns its whole data chain.
 */
#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/DataBinder.h"
#include "platform/ui/grid/GridColumn.h"
#include "src/framework/C_DetailGrid2.h"
#include "src/framework/C_EntryGrid2.h"
#include "src/framework/C_Form5.h"
#include "ui_F_EditorTeste.h"
#include "ui_F_FerramentaTeste.h"
#include "ui_F_ListaTeste.h"

#include <memory>
#include <string>

// Small screens on the framework's bases over ZELTA.AUTO_TEXTO, shaped as the
// suite's list forms and record editors are.

// A plain text column of a grid.
inline ui::GridColumn coluna(const char* nome, const char* campo, const char* titulo)
{
    // Members not set here keep the defaults of GridColumn. The texts are read as UTF-8 because
    // captions such as "Código" hold accented letters.
    ui::GridColumn coluna;
    coluna.name = QString::fromUtf8(nome);
    coluna.fieldName = QString::fromUtf8(campo);
    coluna.caption = QString::fromUtf8(titulo);
    return coluna;
}

inline const std::string kSqlTextos =
    "SELECT ID_AUTO_TEXTO, NOME, ASSUNTO, ID_PROCESSO_NOTIFICACAO FROM ZELTA.AUTO_TEXTO";

class TF_EditorTeste : public TF_DetailGrid2 {
public:
    explicit TF_EditorTeste(data::DataSource& fonte, QWidget* parent = nullptr);

    // Goes up by one each time FormShow runs, before the base handler does.
    int vezesMostrado = 0;
    Ui::F_EditorTeste tela;

protected:
    void FormShow(QObject* Sender) override;

private:
    ui::DataBinder binder_;
};

class TF_ListaTeste : public TF_EntryGrid2 {
public:
    explicit TF_ListaTeste(const std::string& sql = kSqlTextos);
    ~TF_ListaTeste() override;

    void B_AlteraClick() override;
    void B_ExcluiClick() override;

    data::Query Q_Textos;
    data::UpdateSQL Upd_Textos;
    data::DataSource DS_Textos;
    Ui::F_ListaTeste tela;
    // Declared last, so even without the explicit reset it would be destroyed before the source
    // and query it uses.
    std::unique_ptr<TF_EditorTeste> editor;
};

class TF_FerramentaTeste : public TF_Single_Form5 {
public:
    explicit TF_FerramentaTeste(data::DataSource& fonte);
    ~TF_FerramentaTeste() override;

    Ui::F_FerramentaTeste tela;
};
