#pragma once

#include <stdexcept>
#include <string>

namespace sql {

// A failure of the engine or of the dialect translation. Carries the driver's
// text and the statement that failed, so a caller can show one and log both.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, const std::string& statement = {});

    const std::string& message() const noexcept { return message_; }
    const std::string& statement() const noexcept { return statement_; }

private:
    std::string message_;
    std::string statement_;
};

} // namespace sql
