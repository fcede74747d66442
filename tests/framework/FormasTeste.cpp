/*
 * Builds the test screens in their constructors: each first mounts its controls in the client
 * area, then sets up columns and attaches the grid to a data source. The list form owns the query,
 * the update statements and the record editor, and its buttons pass the query to that editor.
 * Editor and list share one data source, so both work at the same cursor. The destructors undo the
 * links before the members go.
 */
#include "FormasTeste.h"

#include "platform/ui/Application.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/framework/AreaCliente.h"

TF_EditorTeste::TF_EditorTeste(data::DataSource& fonte, QWidget* parent)
    : TF_DetailGrid2(parent)
{
    MontaAreaCliente(ClientArea(), tela);
    binder_.addSource(QStringLiteral("DS_Textos"), fonte);
    binder_.bind(*this);
    tela.DBGrid2->addColumn(coluna("colNome", "NOME", "Nome"));
    tela.DBGrid2->setDataSource(&fonte);
}

void TF_EditorTeste::FormShow(QObject* Sender)
{
    ++vezesMostrado;
    // Set before the base handler is called, so the base already finds the field in place.
    FirstTabField = tela.DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

TF_ListaTeste::TF_ListaTeste(const std::string& sql)
{
    MontaAreaCliente(ClientArea(), tela);
    Q_Textos.setSqlText(sql);
    // Posted changes stay in the query's cache; the three statements below are what writes them to
    // the table.
    Q_Textos.setCachedUpdates(true);
    Q_Textos.setUpdateObject(&Upd_Textos);
    Upd_Textos.setSqlText(data::UpdateKind::Insert,
                          "INSERT INTO ZELTA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ASSUNTO, ID_PROCESSO_NOTIFICACAO) "
                          "VALUES (:ID_AUTO_TEXTO, :NOME, :ASSUNTO, :ID_PROCESSO_NOTIFICACAO)");
    // The key is matched through the OLD_ parameter, apart from the new values, and
    // ID_PROCESSO_NOTIFICACAO is left as inserted.
    Upd_Textos.setSqlText(data::UpdateKind::Modify,
                          "UPDATE ZELTA.AUTO_TEXTO SET NOME = :NOME, ASSUNTO = :ASSUNTO "
                          "WHERE ID_AUTO_TEXTO = :OLD_ID_AUTO_TEXTO");
    Upd_Textos.setSqlText(data::UpdateKind::Delete,
                          "DELETE FROM ZELTA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :OLD_ID_AUTO_TEXTO");
    DS_Textos.setDataSet(&Q_Textos);
    MainTable = &Q_Textos;

    tela.DBGrid1->addColumn(coluna("colId", "ID_AUTO_TEXTO", "Código"));
    tela.DBGrid1->addColumn(coluna("colNome", "NOME", "Nome"));
    tela.DBGrid1->setDataSource(&DS_Textos);
    LigaCliqueTitulo(*tela.DBGrid1);

    editor = std::make_unique<TF_EditorTeste>(DS_Textos, this);
    ui::connectGuarded(baseUi.B_Novo, &QToolButton::clicked, this, [this] { editor->NovoRegistro(Q_Textos); });
}

TF_ListaTeste::~TF_ListaTeste()
{
    FormDestroy();
    // The editor is bound to DS_Textos, so it goes while that source still exists.
    editor.reset();
    tela.DBGrid1->setDataSource(nullptr);
}

void TF_ListaTeste::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    editor->AlteraRegistro(Q_Textos);
}

void TF_ListaTeste::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    editor->ExcluiRegistro(Q_Textos);
}

TF_FerramentaTeste::TF_FerramentaTeste(data::DataSource& fonte)
{
    MontaAreaCliente(ClientArea(), tela);
    tela.DBGrid1->addColumn(coluna("colId", "ID_AUTO_TEXTO", "Código"));
    tela.DBGrid1->addColumn(coluna("colNome", "NOME", "Nome"));
    tela.DBGrid1->setDataSource(&fonte);
}

TF_FerramentaTeste::~TF_FerramentaTeste()
{
    // The grid widget is deleted later, by the base class, so it lets go of the caller's source
    // here.
    tela.DBGrid1->setDataSource(nullptr);
}
