#include "src/framework/U_Relatorio_Default.h"

#include "platform/report/PreviewDialog.h"
#include "platform/ui/Dialogs.h"
#include "src/host/U_RotinasBanco.h"

#include <QCoreApplication>

#include <stdexcept>

using report::BandKind;

TRelatorio::TRelatorio()
{
    // Runs before the frame constructors, which read bandWidth to size their rules.
    QuickRep.setMarginsMillimetres(QMarginsF(10, 10, 10, 10));
    QuickRep.setPrintIfEmpty(false);
}

report::Element& TRelatorio::Elemento(const QString& nome)
{
    report::Element* elemento = QuickRep.find(nome);
    // Throwing instead of returning null lets callers write straight through the result, as the
    // listings do when they switch off a rule.
    if (!elemento)
        throw std::logic_error("report element not found: " + nome.toStdString());
    return *elemento;
}

void TRelatorio::Preview(QWidget* parent)
{
    report::PreviewDialog preview(QuickRep.layout(), parent);
    ui::showModal(preview);
}

void TRelatorio::CarregaLogotipo()
{
    report::Element& QRImage1 = Elemento(QStringLiteral("QRImage1"));
    // A disabled logo leaves the tag at 0, so it can still load at a later print if it is enabled
    // by then.
    if (!QRImage1.enabled || QRImage1Tag != 0)
        return;
    // Set before the load, so neither a null logo nor a failed load is tried again by this report.
    QRImage1Tag = 1;
    QRImage1.image = LogotipoEmpresa(); // null when there is none: the report prints without it
}

report::Element TRelatorio::Titulo(double topo)
{
    report::Element QRLabel1 =
        report::label(QStringLiteral("QRLabel1"), QStringLiteral("Título do Relatório"), QRectF(0, topo, 560, 0));
    QRLabel1.alignment = Qt::AlignRight;
    QRLabel1.alignToBand = true;
    return QRLabel1;
}

void TRelatorio::MontaRodape(const QString& firma)
{
    report::Band& QRBand4 = QuickRep.band(BandKind::PageFooter);
    QRBand4.setHeight(24);
    QRBand4.add(report::label(QStringLiteral("QRLabel4"), firma, QRectF(0, 6, 240, 0)));
    QRBand4.add(report::label(QStringLiteral("QRLabel5"), QCoreApplication::translate("TF_Relatorio_Default", "Emissão:"), QRectF(330, 6, 60, 0)));
    QRBand4.add(report::systemField(QStringLiteral("QRSysData1"), report::SystemData::DateTime,
                                    QRectF(392, 6, 150, 0)));
    QRBand4.add(report::label(QStringLiteral("QRLabel6"), QCoreApplication::translate("TF_Relatorio_Default", "Página:"), QRectF(600, 6, 54, 0)));
    report::Element QRSysData2 =
        report::systemField(QStringLiteral("QRSysData2"), report::SystemData::PageNumber, QRectF(658, 6, 60, 0));
    QRSysData2.alignment = Qt::AlignRight;
    QRSysData2.alignToBand = true;
    QRBand4.add(QRSysData2);
}

TF_Relatorio_Default::TF_Relatorio_Default()
{
    // The callback keeps this; TRelatorio cannot be copied, so the pointer stays that of the
    // object owning QuickRep.
    QuickRep.setBeforePrint([this] { F_Relatorio_DefaultBeforePrint(); });
    const double largura = QuickRep.bandWidth();

    report::Band& QRBand2 = QuickRep.band(BandKind::PageHeader);
    QRBand2.setHeight(56);
    QRBand2.add(report::image(QStringLiteral("QRImage1"), QRectF(0, 2, 120, 40)));
    report::Element QRLabel1 = Titulo(10);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(14);
    QRLabel1.font = tahoma;
    QRBand2.add(QRLabel1);
    QRBand2.add(report::line(QStringLiteral("QRShape1"), QRectF(0, 48, largura, 4)));

    QuickRep.band(BandKind::PageFooter).add(report::line(QStringLiteral("QRShape2"), QRectF(0, 0, largura, 2)));
    MontaRodape(QStringLiteral("ZELTA - Sistemas Corporativos"));
}
