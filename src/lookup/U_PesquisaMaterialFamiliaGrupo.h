#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/Form.h"
#include "ui_U_PesquisaMaterialFamiliaGrupo.h"

class QLineEdit;

// Choosing many materials at once, narrowed by family, group and code, among those
// with no exit bar-code rule yet. The marked materials are kept, while the user marks
// them, under key 1 of ZELTA.CLAUSULA_IN, where the caller reads them after OK.
// The caller owns the form: it shows it modally and frees it.
class TF_PesquisaMaterialFamiliaGrupo : public ui::Form {
    Q_OBJECT

public:
    explicit TF_PesquisaMaterialFamiliaGrupo(QWidget* parent = nullptr);

    // Cached updates: the marks stay in the query and are never written to a table.
    data::Query Q_Material;
    data::DataSource DS_Material{&Q_Material};

    Ui::TF_PesquisaMaterialFamiliaGrupo ui;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override;

private:
    enum class Marca { Todos, Nenhum, Inverte };

    void declaraGrade();
    void tituloDasColunas();
    void Edit2Exit();
    void Edit3Exit();
    void Edit1Exit();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton1Click();
    void B_LocalizaClick();
    void registraMarca();
    void marca(Marca marca);

    bool registraCadaMarca_ = true;
};
