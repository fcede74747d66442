#include "platform/sql/Error.h"

#include <QCoreApplication>

#include <cctype>

namespace sql {

namespace {

std::string describe(const std::string& message, const std::string& statement)
{
    return statement.empty() ? message : message + "\nStatement: " + statement;
}

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool startsWithWord(std::string_view text, std::size_t at, std::string_view upperWord)
{
    // Needs at <= text.size(), or the unsigned subtraction would wrap; skipBlanks() never goes
    // past the end.
    if (text.size() - at < upperWord.size()) return false;
    for (std::size_t i = 0; i < upperWord.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[at + i])) != upperWord[i]) return false;
    return true;
}

std::size_t skipBlanks(std::string_view text, std::size_t at)
{
    while (at < text.size() && isBlank(text[at])) ++at;
    return at;
}

} // namespace

std::string redactSecrets(std::string_view text)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!startsWithWord(text, at, "IDENTIFIED")) {
            out += text[at++];
            continue;
        }
        std::size_t p = skipBlanks(text, at + 10);
        // At least one blank must follow IDENTIFIED. Otherwise a single character is copied and
        // the search goes on from the next.
        if (p == at + 10 || !startsWithWord(text, p, "BY")) {
            out += text[at++];
            continue;
        }
        p = skipBlanks(text, p + 2);
        std::size_t end = p;
        while (end < text.size() && !isBlank(text[end]) && text[end] != ';') ++end;
        // The keywords and blanks are copied as written, so "identified by abc;" becomes
        // "identified by ***;". No stars appear when no word follows.
        out.append(text.substr(at, p - at)).append(end > p ? "***" : "");
        at = end;
    }
    return out;
}

Error::Error(const std::string& message, const std::string& statement, const std::string& code, ErrorKind kind)
    : std::runtime_error(describe(message, redactSecrets(statement))), message_(message),
      statement_(redactSecrets(statement)), code_(code), kind_(kind)
{
}

Error Error::busy(const std::string& statement, const std::string& code)
{
    const QString sentence = QCoreApplication::translate("sql::Error", "Outro programa está gravando; tente novamente.");
    Error error(sentence.toStdString(), {}, code);
    error.statement_ = redactSecrets(statement);
    error.kind_ = ErrorKind::Busy;
    return error;
}

} // namespace sql
