#pragma once

#include "platform/report/Report.h"

#include <QString>

class QWidget;

// What the two report bases share: the report itself, its elements by name, the
// company logo loaded once per report, and the preview.
class TRelatorio {
public:
    TRelatorio();
    virtual ~TRelatorio() = default;
    TRelatorio(const TRelatorio&) = delete;
    TRelatorio& operator=(const TRelatorio&) = delete;

    report::Report QuickRep;

    // An element of any band; a missing one is a programming error.
    report::Element& Elemento(const QString& nome);

    // Lays the report out now and shows it modally, opening fitted to the window.
    void Preview(QWidget* parent = nullptr);

protected:
    // Loads the session company's logo into QRImage1 the first time the report prints.
    // Without a logo the report prints all the same.
    void CarregaLogotipo();
    // QRLabel1, right-justified against the band's edge in either orientation.
    static report::Element Titulo(double topo);
    // The foot of both bases: the firm at the left, then emission and page number,
    // placed for portrait.
    void MontaRodape(const QString& firma);

private:
    int QRImage1Tag = 0;
};

// The suite's page frame: the logo and the title on top, the firm, the emission
// and the page number at the foot. A4 portrait, Arial 13 pixels, nothing printed
// when the data set is empty.
class TF_Relatorio_Default : public TRelatorio {
public:
    TF_Relatorio_Default();

protected:
    void F_Relatorio_DefaultBeforePrint() { CarregaLogotipo(); }
};
