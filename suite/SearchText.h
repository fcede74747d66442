#pragma once

#include <string>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace suite {

// ZELTA.TEXTO_PESQUISA: what lookups compare, on both engines, so a name is found
// however its case and accents were typed: the text upper-cased, then each accented
// Latin letter of kAccented replaced by the letter at the same place of kPlain (the
// server's translate() of the same two texts).
std::string searchText(const std::string& text);

// The same as the embedded engine's function, called on every row a lookup reads.
void searchTextFunction(sqlite3_context* context, int argc, sqlite3_value** argv);

// The function on a handle that writes the materials below the dialect layer (the
// creation's seeding), for the triggers of their search index.
void installSearchText(sqlite3* db);

inline constexpr const char* kAccented = "ÁÀÂÃÄÅáàâãäåÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñÝýÿŸ";
inline constexpr const char* kPlain = "AAAAAAAAAAAAEEEEEEEEIIIIIIIIOOOOOOOOOOUUUUUUUUCCNNYYYY";

} // namespace suite
