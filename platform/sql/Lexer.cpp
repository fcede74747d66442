/*
 * Splits a statement into tokens and offers small tests on single tokens. Scanner walks the text
 * once from left to right: run notes where a token starts, scanOne picks a scanner from the next
 * one or two bytes, and that scanner moves pos_ past the token or throws. Token texts are views
 * into the caller's statement, so its buffer must outlive the tokens. The tests at the end keep no
 * state and go by a token's kind and text.
 */
#include "platform/sql/Lexer.h"

#include "platform/sql/Error.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace sql {

namespace {

// Bytes from 0x80 up count as letters, so an unquoted UTF-8 name such as código stays one word
// without being decoded.
bool isNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool isNameChar(unsigned char c) { return isNameStart(c) || std::isdigit(c) || c == '#' || c == '$'; }
bool isDigit(unsigned char c) { return std::isdigit(c) != 0; }

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        // Each scanOne call consumes at least one byte or throws, which is what ends this loop.
        while (pos_ < text_.size()) {
            const std::size_t start = pos_;
            const TokenKind kind = scanOne();
            tokens.push_back({kind, text_.substr(start, pos_ - start), start});
        }
        return tokens;
    }

private:
    // Yields '\0' past the end, which lets the scanners look one or two bytes ahead without a
    // bounds check of their own.
    unsigned char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    [[noreturn]] void fail(const std::string& what, std::size_t where) const
    {
        throw Error(what + " at position " + std::to_string(where + 1), std::string(text_));
    }

    TokenKind scanOne()
    {
        // The order matters. Comments are tested before symbols, since '-' and '/' are operators
        // too, and ':' starts a bind only when a name character follows, which leaves := to
        // scanSymbol.
        const unsigned char c = at(pos_);
        if (std::isspace(c)) return scanWhile(TokenKind::Space, [](unsigned char ch) { return std::isspace(ch) != 0; });
        if (c == '-' && at(pos_ + 1) == '-') return scanLineComment();
        if (c == '/' && at(pos_ + 1) == '*') return scanBlockComment();
        if (c == '\'') return scanQuoted('\'', TokenKind::String, "unterminated string");
        if (c == '"') return scanQuoted('"', TokenKind::QuotedName, "unterminated quoted name");
        if (isNameStart(c)) return scanWhile(TokenKind::Word, isNameChar);
        if (isDigit(c) || (c == '.' && isDigit(at(pos_ + 1)))) return scanNumber();
        if (c == ':' && isNameChar(at(pos_ + 1))) {
            ++pos_;
            return scanWhile(TokenKind::Bind, isNameChar);
        }
        return scanSymbol();
    }

    template <typename Pred>
    TokenKind scanWhile(TokenKind kind, Pred pred)
    {
        // The caller has already tested the first character, so it is taken without asking pred.
        ++pos_;
        while (pos_ < text_.size() && pred(at(pos_))) ++pos_;
        return kind;
    }

    TokenKind scanLineComment()
    {
        // The newline stays outside the comment and becomes part of the next blank token.
        const std::size_t end = text_.find('\n', pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end;
        return TokenKind::Comment;
    }

    TokenKind scanBlockComment()
    {
        const std::size_t end = text_.find("*/", pos_ + 2);
        if (end == std::string_view::npos) fail("unterminated comment", pos_);
        pos_ = end + 2;
        return TokenKind::Comment;
    }

    TokenKind scanQuoted(char quote, TokenKind kind, const char* unterminated)
    {
        const std::size_t start = pos_;
        ++pos_;
        for (;;) {
            const std::size_t end = text_.find(quote, pos_);
            if (end == std::string_view::npos) fail(unterminated, start);
            pos_ = end + 1;
            // 'it''s' is one token: the search stops at the quote after t, sees a second one,
            // skips it and goes on to the last. The token text keeps its quotes as written.
            if (at(pos_) != static_cast<unsigned char>(quote)) return kind;
            ++pos_; // doubled quote stands for one
        }
    }

    TokenKind scanNumber()
    {
        while (isDigit(at(pos_))) ++pos_;
        if (at(pos_) == '.' && at(pos_ + 1) != '.') {
            ++pos_;
            while (isDigit(at(pos_))) ++pos_;
        }
        // An e belongs to the number only when a digit follows, with or without a sign: 2E-10 is
        // one token, while 1em is the number 1 and the word em. Adding 2 skips the e and the sign
        // or first digit.
        if ((at(pos_) == 'e' || at(pos_) == 'E')
            && (isDigit(at(pos_ + 1)) || ((at(pos_ + 1) == '+' || at(pos_ + 1) == '-') && isDigit(at(pos_ + 2))))) {
            pos_ += 2;
            while (isDigit(at(pos_))) ++pos_;
        }
        return TokenKind::Number;
    }

    TokenKind scanSymbol()
    {
        static constexpr std::array<std::string_view, 7> pairs = {"||", "<=", ">=", "<>", "!=", ":=", "=>"};
        const std::string_view rest = text_.substr(pos_);
        // Two-character operators are tried first, or <= would come out as < and =.
        for (std::string_view pair : pairs) {
            if (rest.starts_with(pair)) {
                pos_ += pair.size();
                return TokenKind::Symbol;
            }
        }
        static constexpr std::string_view singles = "()+-*/,;.=<>%:|&~!@?[]{}^";
        if (singles.find(static_cast<char>(at(pos_))) == std::string_view::npos)
            fail("unexpected character '" + std::string(1, static_cast<char>(at(pos_))) + "'", pos_);
        ++pos_;
        return TokenKind::Symbol;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::vector<Token> tokenize(std::string_view text) { return Scanner(text).run(); }

std::string upperAscii(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// upperWord must be given in capitals, as only the token's side is converted. A quoted name fails
// the kind test, so "FROM" in quotes is not taken for the keyword.
bool equalsWord(const Token& token, std::string_view upperWord)
{
    if (token.kind != TokenKind::Word || token.text.size() != upperWord.size()) return false;
    for (std::size_t i = 0; i < upperWord.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(token.text[i])) != upperWord[i]) return false;
    return true;
}

bool isSymbol(const Token& t, std::string_view s) { return t.kind == TokenKind::Symbol && t.text == s; }
bool isName(const Token& t) { return t.kind == TokenKind::Word || t.kind == TokenKind::QuotedName; }
bool isSignificant(const Token& t) { return t.kind != TokenKind::Space && t.kind != TokenKind::Comment; }

bool isOperatorKeyword(const Token& t)
{
    static constexpr std::array<std::string_view, 24> words = {
        "SELECT", "WHERE", "AND",  "OR",     "NOT",      "ON",    "WHEN",   "THEN",
        "ELSE",   "CASE",  "BY",   "IN",     "IS",       "LIKE",  "BETWEEN", "SET",
        "VALUES", "HAVING", "DISTINCT", "ALL", "RETURN", "FROM", "UNION",  "AS"};
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return equalsWord(t, w); });
}

bool endsOperand(const Token& t)
{
    switch (t.kind) {
    case TokenKind::String:
    case TokenKind::Number:
    case TokenKind::Bind:
    case TokenKind::QuotedName: return true;
    // END is not among the operator keywords, so the minus in CASE ... END - 1 counts as binary,
    // while the one in THEN -1 is a sign.
    case TokenKind::Word: return !isOperatorKeyword(t);
    case TokenKind::Symbol: return t.text == ")";
    default: return false;
    }
}

void failAt(const std::string& what, const Token& t, std::string_view statement)
{
    throw Error(what + " near '" + std::string(t.text) + "' at position " + std::to_string(t.offset + 1),
                std::string(statement));
}

} // namespace sql
