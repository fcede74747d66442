/*
 * Finds the ":NAME" markers in a statement and keeps a matching list of parameters. The scanner
 * hops over literals, quoted names and comments, collects distinct names, and deriveFrom rebuilds
 * the list from them, reusing entries whose name was already present.
 */
#include "platform/data/Params.h"

#include <algorithm>

#include "platform/data/Error.h"

namespace data {

namespace {

bool isNameChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as name characters, so an accented letter in UTF-8 does not cut a
    // name short.
    return std::isalnum(u) || c == '_' || c == '#' || c == '$' || u >= 0x80;
}

// Skips a literal, quoted name or comment starting at `pos`; false when none starts there.
bool skipNonCode(std::string_view text, std::size_t& pos)
{
    // Needs `pos` inside the text. An unterminated literal or block comment runs to the end of the
    // text.
    const char c = text[pos];
    if (c == '\'' || c == '"') {
        const std::size_t close = text.find(c, pos + 1);
        pos = close == std::string_view::npos ? text.size() : close + 1;
        return true; // a doubled quote just reopens the literal on the next call
    }
    if (text.compare(pos, 2, "--") == 0) {
        const std::size_t end = text.find('\n', pos);
        pos = end == std::string_view::npos ? text.size() : end;
        return true;
    }
    if (text.compare(pos, 2, "/*") == 0) {
        const std::size_t end = text.find("*/", pos + 2);
        pos = end == std::string_view::npos ? text.size() : end + 2;
        return true;
    }
    return false;
}

} // namespace

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

Param& Params::add(std::string name, FieldType dataType)
{
    // Held by pointer, so a returned reference survives when the vector grows.
    items_.push_back(std::make_unique<Param>(std::move(name), dataType));
    return *items_.back();
}

Param* Params::find(std::string_view name)
{
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const auto& p) { return sameName(p->name(), name); });
    return it == items_.end() ? nullptr : it->get();
}

const Param* Params::find(std::string_view name) const
{
    return const_cast<Params*>(this)->find(name);
}

Param& Params::byName(std::string_view name)
{
    if (Param* param = find(name))
        return *param;
    throw Error("Parâmetro '" + std::string(name) + "' não encontrado");
}

void Params::deriveFrom(std::string_view statement)
{
    std::vector<std::unique_ptr<Param>> derived;
    for (std::string& name : namesIn(statement)) {
        // Entries already moved to the new list are null in the old one, hence the test before
        // reading a name. A kept parameter retains its earlier spelling.
        const auto kept = std::find_if(items_.begin(), items_.end(), [&](const auto& p) {
            return p && sameName(p->name(), name);
        });
        derived.push_back(kept != items_.end() ? std::move(*kept)
                                               : std::make_unique<Param>(std::move(name)));
    }
    // Parameters not carried over are destroyed here, and references to them end.
    items_ = std::move(derived);
}

std::vector<std::string> Params::namesIn(std::string_view statement)
{
    std::vector<std::string> names;
    for (std::size_t pos = 0; pos < statement.size();) {
        if (skipNonCode(statement, pos))
            continue;
        if (statement[pos] != ':' || pos + 1 >= statement.size() || !isNameChar(statement[pos + 1])) {
            ++pos;
            continue;
        }
        std::size_t end = pos + 1;
        while (end < statement.size() && isNameChar(statement[end]))
            ++end;
        std::string name(statement.substr(pos + 1, end - pos - 1));
        // For "A = :ID AND B = ':X' OR C = :id" the result is just ID: ':X' is a literal and :id
        // repeats the first name.
        if (std::none_of(names.begin(), names.end(), [&](const auto& n) { return sameName(n, name); }))
            names.push_back(std::move(name));
        pos = end;
    }
    return names;
}

} // namespace data
