#pragma once

#include <exception>

namespace data {

// The silent abort: unwinds the current action after the user has already been
// told why (or needs not be told). Error handlers skip it; an event handler that
// throws it cancels the action it was called for.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override;
};

} // namespace data
