#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sql {

// What a caller may do about an error, so it branches on a kind, never on a message.
enum class ErrorKind {
    Failure,           // the engine or the translation refused the statement
    SaveNotCompleted,  // the server went away inside a write: it may or may not have been applied
    // The server stayed away through every try to connect again, or went away while a
    // read outside a transaction was handing its rows over: nothing was written, and the
    // same action may be tried again.
    ServerUnavailable,
    // Another session held the files or rows longer than the bounded wait; nothing of
    // the statement was done and the same action may simply be tried again.
    Busy,
};

// A failure of the engine or of the dialect translation. Carries the driver's
// text and the statement that failed, so a caller can show one and log both.
// The statement is kept with any role password masked.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, const std::string& statement = {}, const std::string& code = {},
                   ErrorKind kind = ErrorKind::Failure);
    // A Busy error's text is the one sentence the user reads, in the session's language;
    // the statement stays for the technical details.
    static Error busy(const std::string& statement, const std::string& code = {});

    const std::string& message() const noexcept { return message_; }
    const std::string& statement() const noexcept { return statement_; }
    // The server's SQLSTATE ("23505"); empty for the embedded engine and the translator.
    const std::string& code() const noexcept { return code_; }
    ErrorKind kind() const noexcept { return kind_; }

private:
    std::string message_;
    std::string statement_;
    std::string code_;
    ErrorKind kind_;
};

// The text with the word after every IDENTIFIED BY replaced by "***".
std::string redactSecrets(std::string_view text);

} // namespace sql
