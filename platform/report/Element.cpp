/*
 * Builds report elements of each kind from a name, a geometry and, where the kind has one, the
 * value it prints. The public builders share one local helper and then fill only their own field,
 * so font, alignment, background and the enabled flag keep the defaults declared in Element until
 * the caller changes them.
 */
#include "platform/report/Element.h"

namespace report {

namespace {
Element element(const QString& name, ElementKind kind, const QRectF& geometry)
{
    Element made;
    made.name = name;
    made.kind = kind;
    made.geometry = geometry;
    return made;
}
} // namespace

Element label(const QString& name, const QString& text, const QRectF& geometry)
{
    Element made = element(name, ElementKind::Label, geometry);
    made.text = text;
    return made;
}

Element dataText(const QString& name, const QString& field, const QRectF& geometry)
{
    Element made = element(name, ElementKind::DataText, geometry);
    made.field = field;
    return made;
}

Element memo(const QString& name, const QString& field, const QRectF& geometry)
{
    Element made = element(name, ElementKind::Memo, geometry);
    made.field = field;
    return made;
}

Element systemField(const QString& name, SystemData data, const QRectF& geometry)
{
    Element made = element(name, ElementKind::SystemData, geometry);
    made.systemData = data;
    return made;
}

Element image(const QString& name, const QRectF& geometry)
{
    // The picture stays null here and a null image draws nothing, so the caller must assign one
    // afterwards.
    return element(name, ElementKind::Image, geometry);
}

Element line(const QString& name, const QRectF& geometry)
{
    return element(name, ElementKind::Line, geometry);
}

} // namespace report
