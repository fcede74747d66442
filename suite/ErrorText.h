#pragma once

#include <string>

namespace suite {

// zelta.pkg_erro.mensagem_erro: a readable Portuguese sentence for the errors
// the engine raises (unique, foreign key, not null, check, no row affected,
// unknown table or routine); any other text comes back unchanged.
std::string readableErrorText(const std::string& technical);

} // namespace suite
