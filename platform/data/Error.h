#pragma once

#include <stdexcept>
#include <string>

namespace data {

// A failure of the data-access layer itself (a conversion, a state that does not
// allow the call, a missing field or parameter). Carries the statement when one
// is involved, so the message names it (with any role password masked).
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, const std::string& statement = {});

    const std::string& message() const noexcept { return message_; }
    const std::string& statement() const noexcept { return statement_; }

private:
    std::string message_;
    std::string statement_;
};

// A save found its row no longer stored as it was read: another user changed or
// deleted it. Callers tell it from other failures by its type, never by its text.
class ChangedByAnotherUser : public Error {
public:
    explicit ChangedByAnotherUser(const std::string& statement = {});
};

} // namespace data
