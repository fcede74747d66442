#include "suite/SearchText.h"

#include "suite/RawDb.h"

#include <QString>

#include <sqlite3.h>

#include <array>
#include <optional>

namespace suite {
namespace {

// What searchText makes of each of U+00C0..U+00FF (UTF-8 0xC3 0x80..0xBF): one byte of
// ASCII, or two of Latin-1; nothing for the few it turns into something else (ß).
struct LatinFold {
    std::array<std::string, 64> folded;

    LatinFold()
    {
        for (char32_t c = 0xC0; c <= 0xFF; ++c) {
            const std::string one = searchText(QString(QChar(c)).toStdString());
            if (one.size() <= 2 && (one.size() == 1 || static_cast<unsigned char>(one[0]) == 0xC3))
                folded[c - 0xC0] = one;
        }
    }
};

const LatinFold& latinFold()
{
    static const LatinFold table;
    return table;
}

// ASCII and the accented Latin letters of the names, in place; nothing for other text.
std::optional<std::string> foldCommonText(const unsigned char* text, int size)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        const unsigned char c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
        } else if (c == 0xC3 && i + 1 < size && (text[i + 1] & 0xC0) == 0x80) {
            const std::string& folded = latinFold().folded[text[++i] - 0x80];
            if (folded.empty())
                return std::nullopt;
            out += folded;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

std::string searchText(const std::string& text)
{
    static const QString accented = QString::fromUtf8(kAccented);
    static const QString plain = QString::fromUtf8(kPlain);
    QString folded = QString::fromStdString(text).toUpper();
    for (QChar& c : folded)
        if (const qsizetype at = accented.indexOf(c); at >= 0)
            c = plain[at];
    return folded.toStdString();
}

void searchTextFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_value* value = argv[0];
    if (sqlite3_value_type(value) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = sqlite3_value_text(value); // numbers and dates as their text
    const int size = sqlite3_value_bytes(value);
    std::optional<std::string> folded = foldCommonText(text, size);
    if (!folded)
        folded = searchText(std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)));
    if (folded->empty())
        sqlite3_result_null(context); // '' is NULL
    else
        sqlite3_result_text(context, folded->data(), static_cast<int>(folded->size()), SQLITE_TRANSIENT);
}

void installSearchText(sqlite3* db)
{
    if (sqlite3_create_function_v2(db, "ZELTA.TEXTO_PESQUISA", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   searchTextFunction, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throwEngineError(db);
}

} // namespace suite
