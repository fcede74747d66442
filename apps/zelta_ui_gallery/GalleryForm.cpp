/*
 * Shows the demo rows in bound controls and a grid, and lets the user add, edit and save them. The
 * constructor connects the buttons, prepares both queries and binds the controls before it opens
 * the data. Edits then gather in Q_Galeria as cached updates, and B_GravaClick sends them through
 * Upd_Galeria's statements in one transaction.
 */
#include "GalleryForm.h"

#include "platform/data/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Properties.h"

GalleryForm::GalleryForm()
{
    ui.setupUi(this);
    setEnterKey(EnterKey::KeepInGridAndMemo);
    setContextMenu({ui.Novo1, ui.Grava1, nullptr, ui.Sair1});
    ui::bindMenuEntry(*ui.Novo1, *ui.B_Novo);
    ui::bindMenuEntry(*ui.Grava1, *ui.B_Grava);
    ui::bindMenuEntry(*ui.Sair1, *ui.B_Sair);
    ui::connectGuarded(ui.B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ui::connectGuarded(ui.B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    ui::connectGuarded(ui.B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // toggled, unlike clicked, also fires when code changes the box, so moving to a record with a
    // different ATIVO updates the value field too.
    ui::connectGuarded(ui.DBCheckBox1, &QCheckBox::toggled, this, [this] { DBCheckBox1Click(); });

    ui::setColour(*ui.edtJanela, ui::Colour::Window);
    ui::setColour(*ui.edtMenu, ui::Colour::Menu);
    ui::setColour(*ui.edtFaceBotao, ui::Colour::ButtonFace);
    for (QLineEdit* sample : {ui.edtJanela, ui.edtMenu, ui.edtFaceBotao}) {
        sample->setReadOnly(true);
        ui::setTabStop(*sample, false); // colour samples, nothing to type
    }

    Q_Empresa.setSqlText("SELECT CODIGO_EMPRESA, NOME FROM EMPRESA_DEMO ORDER BY CODIGO_EMPRESA");
    Q_Galeria.setSqlText("SELECT * FROM DEMO_GALERIA ORDER BY ID");
    Q_Galeria.setCachedUpdates(true);
    // The query selects *, but the column lists here and in the insert are fixed: a column added
    // to the table is read at once and saved only after it is added to both. OLD_ID stands for the
    // key before editing and finds the stored row.
    Upd_Galeria.setSqlText(data::UpdateKind::Modify,
                           "UPDATE DEMO_GALERIA SET NOME = :NOME, PORTA = :PORTA, CODIGO_EMPRESA = :CODIGO_EMPRESA,"
                           " ATIVO = :ATIVO, TIPO = :TIPO, DATA_CADASTRO = :DATA_CADASTRO, HORA = :HORA,"
                           " DIAS = :DIAS, VALOR = :VALOR, OBSERVACAO = :OBSERVACAO WHERE ID = :OLD_ID");
    Upd_Galeria.setSqlText(data::UpdateKind::Insert,
                           "INSERT INTO DEMO_GALERIA (ID, NOME, PORTA, CODIGO_EMPRESA, ATIVO, TIPO, DATA_CADASTRO,"
                           " HORA, DIAS, VALOR, OBSERVACAO) VALUES (:ID, :NOME, :PORTA, :CODIGO_EMPRESA, :ATIVO,"
                           " :TIPO, :DATA_CADASTRO, :HORA, :DIAS, :VALOR, :OBSERVACAO)");
    Q_Galeria.setUpdateObject(&Upd_Galeria);
    // A new row starts with ATIVO 1, which ticks the check box and so keeps the value field
    // editable.
    Q_Galeria.onNewRecord = [](data::Query& query) {
        query.fieldByName("ID").setAsInteger(static_cast<std::int64_t>(query.recordCount()) + 1);
        query.fieldByName("ATIVO").setAsInteger(1);
    };

    // The queries open last, when grid, sources and controls are already connected to receive the
    // first records.
    declareGridColumns();
    binder.addSource("DS_Galeria", DS_Galeria);
    binder.addSource("DS_Empresa", DS_Empresa);
    binder.bind(*this);
    Q_Empresa.open();
    Q_Galeria.open();
}

// Column names serve as keys: the footer and retranslate find their columns by them through
// columnIndex, so a renamed column must change there as well.
void GalleryForm::declareGridColumns()
{
    ui::DataGrid& grid = *ui.cxGrid1;
    grid.addColumn({.name = "cxGrid1ID", .fieldName = "ID", .width = 50});
    grid.addColumn({.name = "cxGrid1NOME", .fieldName = "NOME", .width = 200});
    grid.addColumn({.name = "cxGrid1ATIVO", .fieldName = "ATIVO", .width = 60, .kind = ui::ColumnKind::CheckBox});
    grid.addColumn({.name = "cxGrid1VALOR", .fieldName = "VALOR", .width = 90});
    grid.addFooterCount(grid.columnIndex("cxGrid1NOME"), "Total:,0");
    grid.setDataSource(&DS_Galeria);
    // The columns were added without captions; this sets them, and needs all four to exist.
    retranslate();
}

// Column captions live in code, so they are translated here with the Designer texts.
void GalleryForm::retranslate()
{
    ui.retranslateUi(this);
    ui::DataGrid& grid = *ui.cxGrid1;
    grid.setColumnCaption(grid.columnIndex("cxGrid1ID"), tr("Código"));
    grid.setColumnCaption(grid.columnIndex("cxGrid1NOME"), tr("Nome"));
    grid.setColumnCaption(grid.columnIndex("cxGrid1ATIVO"), tr("Ativo"));
    grid.setColumnCaption(grid.columnIndex("cxGrid1VALOR"), tr("Valor"));
}

// Nothing reaches the database yet; the new row waits for B_GravaClick.
void GalleryForm::B_NovoClick()
{
    Q_Galeria.append();
    ui.DBEdit1->setFocus();
}

void GalleryForm::B_GravaClick()
{
    data::Database& database = Q_Galeria.database();
    database.startTransaction();
    try {
        // A row still being edited or inserted has to be posted first to join the cached changes
        // that applyUpdates writes.
        if (Q_Galeria.state() != data::DataSetState::Browse)
            Q_Galeria.post();
        Q_Galeria.applyUpdates();
        database.commit();
    } catch (...) {
        // Undoes every row of this save, then passes the error on. commitUpdates is skipped, so
        // the cached changes are not marked as saved.
        database.rollback();
        throw;
    }
    // Only after the commit has succeeded may the cache treat its changes as stored.
    Q_Galeria.commitUpdates();
}

void GalleryForm::B_SairClick()
{
    close();
}

// Runs also when the record changes: the value field is editable only for active rows.
void GalleryForm::DBCheckBox1Click()
{
    ui.DBNumEdit1->setReadOnly(!ui.DBCheckBox1->isChecked());
    ui::setColour(*ui.DBNumEdit1, ui.DBCheckBox1->isChecked() ? ui::Colour::Window : ui::Colour::ButtonFace);
}
