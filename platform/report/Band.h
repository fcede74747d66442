#pragma once

#include "platform/report/Element.h"

#include <QColor>
#include <QFont>

#include <optional>
#include <vector>

namespace report {

enum class BandKind { PageHeader, ColumnHeader, Detail, PageFooter };

// A horizontal strip of the page that prints its elements: the page header and
// column header at the top of every page, the detail once per row, the page footer
// at the bottom of every page. It spans the page between the side margins.
class Band {
public:
    // Gap a band leaves between a new element and those already on it.
    static constexpr double kPlacementGap = 10.0;

    explicit Band(BandKind kind) : kind_(kind) {}

    BandKind kind() const { return kind_; }

    double height() const { return height_; }
    void setHeight(double height) { height_ = height; }

    const std::optional<QFont>& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }

    QColor background() const { return background_; }
    void setBackground(const QColor& colour) { background_ = colour; }

    // A rule along the band's top edge, as wide as the band in either orientation.
    bool topRule() const { return topRule_; }
    void setTopRule(bool rule) { topRule_ = rule; }

    // The element is copied; the returned reference lives until the next add or remove.
    Element& add(const Element& element);
    Element* find(const QString& name);
    const Element* find(const QString& name) const;
    bool remove(const QString& name);
    const std::vector<Element>& elements() const { return elements_; }

    // Left edge for a new element to the right of the enabled ones already placed.
    double nextLeft() const;

private:
    BandKind kind_;
    double height_ = 0.0;
    std::optional<QFont> font_;
    QColor background_;
    bool topRule_ = false;
    std::vector<Element> elements_;
};

} // namespace report
