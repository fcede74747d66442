/*
 * Keeps a band's elements in the order they were added, finds and removes them by name and
 * computes where the next one goes.
 */
#include "platform/report/Band.h"

#include <algorithm>

namespace report {

Element& Band::add(const Element& element)
{
    return elements_.emplace_back(element);
}

Element* Band::find(const QString& name)
{
    auto found = std::ranges::find(elements_, name, &Element::name);
    return found == elements_.end() ? nullptr : &*found;
}

const Element* Band::find(const QString& name) const
{
    return const_cast<Band*>(this)->find(name);
}

bool Band::remove(const QString& name)
{
    // Removes every element of that name, while find stops at the first.
    return std::erase_if(elements_, [&](const Element& element) { return element.name == name; }) > 0;
}

double Band::nextLeft() const
{
    // An element ending at 50 gives 60; with none enabled the result stays 0.
    double left = 0.0;
    for (const Element& element : elements_) {
        if (element.enabled)
            left = std::max(left, element.right() + kPlacementGap);
    }
    return left;
}

} // namespace report
