#pragma once

#include <string>

namespace suite {

// ZELTA.TEXTO_PESQUISA: what lookups compare, on both engines, so a name is found
// however its case and accents were typed: the text upper-cased, then each accented
// Latin letter of kAccented replaced by the letter at the same place of kPlain (the
// server's translate() of the same two texts).
std::string searchText(const std::string& text);

inline constexpr const char* kAccented = "ÁÀÂÃÄÅáàâãäåÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñÝýÿ";
inline constexpr const char* kPlain = "AAAAAAAAAAAAEEEEEEEEIIIIIIIIOOOOOOOOOOUUUUUUUUCCNNYYY";

} // namespace suite
