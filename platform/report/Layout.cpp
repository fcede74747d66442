/*
 * Finds a placed element by name with a linear scan; null when none matches.
 */
#include "platform/report/Layout.h"

#include <algorithm>

namespace report {

const PlacedElement* Page::find(const QString& name) const
{
    auto found = std::ranges::find(elements, name, &PlacedElement::name);
    return found == elements.end() ? nullptr : &*found;
}

} // namespace report
