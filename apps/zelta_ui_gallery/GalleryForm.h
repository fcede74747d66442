#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/DataBinder.h"
#include "platform/ui/Form.h"
#include "ui_F_Galeria.h"

// One form with every kind of control of the toolkit, bound to the demo table.
class GalleryForm : public ui::Form {
    Q_OBJECT

public:
    GalleryForm();

    Ui::F_Galeria ui;

protected:
    void retranslate() override;

private:
    void declareGridColumns();

    void B_NovoClick();
    void B_GravaClick();
    void B_SairClick();
    void DBCheckBox1Click();

    data::Query Q_Galeria;
    data::Query Q_Empresa;
    data::UpdateSQL Upd_Galeria;
    data::DataSource DS_Galeria{&Q_Galeria};
    data::DataSource DS_Empresa{&Q_Empresa};
    ui::DataBinder binder; // after the sources: it unbinds the controls first
};
