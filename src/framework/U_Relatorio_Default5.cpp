/*
 * Fills header and foot of the second page frame from the same TRelatorio pieces, and loads the
 * logo through the before-print hook.
 */
#include "src/framework/U_Relatorio_Default5.h"

using report::BandKind;

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    QuickRep.setBeforePrint([this] { QuickRepBeforePrint(); });
    const double largura = QuickRep.bandWidth();

    report::Band& QRBand2 = QuickRep.band(BandKind::PageHeader);
    QRBand2.setHeight(66);
    QRBand2.add(report::image(QStringLiteral("QRImage1"), QRectF(0, 2, 140, 50)));
    report::Element QRLabel1 = Titulo(16);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(14);
    QRLabel1.font = arial;
    QRLabel1.background = Qt::white;
    QRBand2.add(QRLabel1);
    // Here QRShape2 is the header rule, while in TF_Relatorio_Default that name belongs to the
    // foot.
    QRBand2.add(report::line(QStringLiteral("QRShape2"), QRectF(0, 58, largura, 4)));

    MontaRodape(QStringLiteral(" ZELTA - Sistemas Corporativos"));
    // Spans 20 to 22, inside the 24 that MontaRodape gave the foot.
    QuickRep.band(BandKind::PageFooter).add(report::line(QStringLiteral("ShapeRodape"), QRectF(0, 20, largura, 2)));
}
