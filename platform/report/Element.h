#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

namespace report {

enum class ElementKind {
    Label,      // fixed text
    DataText,   // one line: the display text of a field of the current row
    Memo,       // word-wrapped display text of a field; grows the band to fit
    SystemData, // emission date/time or page number, after an optional prefix
    Image,
    Line,       // horizontal rule across the element's width
};

enum class SystemData { DateTime, PageNumber };

// One thing printed on a band. Geometry is in report units, relative to the band.
// A text element with no height takes one line of its font.
struct Element {
    QString name;
    ElementKind kind = ElementKind::Label;
    QRectF geometry;
    QString text;  // caption of a label, prefix of a system field
    QString field; // source field of a data text or memo
    SystemData systemData = SystemData::DateTime;
    std::optional<QFont> font; // unset: the band's font, else the report's
    Qt::Alignment alignment = Qt::AlignLeft;
    bool alignToBand = false; // placed at the band's left, centre or right edge by alignment
    QColor background;        // invalid: transparent
    QImage image;
    bool enabled = true;

    double right() const { return geometry.right(); }
};

Element label(const QString& name, const QString& text, const QRectF& geometry);
Element dataText(const QString& name, const QString& field, const QRectF& geometry);
Element memo(const QString& name, const QString& field, const QRectF& geometry);
Element systemField(const QString& name, SystemData data, const QRectF& geometry);
Element image(const QString& name, const QRectF& geometry);
Element line(const QString& name, const QRectF& geometry);

} // namespace report
