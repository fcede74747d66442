#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/report/Report.h"
#include "src/framework/C_Form5.h"
#include "ui_U_ProcessarContabilizacaoInconsistencia.h"

#include <QString>

class QToolButton;

// The accounting inconsistencies the last failed accounting recorded, to read and
// to print. It changes nothing in the database.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    void B_ImprimeClick();

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    data::Query Q_Inconsistencia;
    data::DataSource DS_Inconsistencia{&Q_Inconsistencia};
    // Printed over DS_Inconsistencia's query: each message in full, where the grid
    // shows its first 250 characters.
    report::Report Relatorio;

protected:
    void retranslate() override;

private:
    void FormCreate();
    void RelatorioBeforePrint();
    void MontaGrade();
    void MontaRelatorio();

    Ui::F_ProcessarContabilizacaoInconsistencia tela;
    QToolButton* B_Imprime;
};

// Lists the session's recorded inconsistencies when there are any; the error dialog
// calls it for errors of the online accounting.
void MostraInconsistenciasContabeis();
