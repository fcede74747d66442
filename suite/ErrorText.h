#pragma once

#include <string>
#include <vector>

namespace suite {

// zelta.pkg_erro.mensagem_erro: a readable Portuguese sentence for the errors
// either engine raises (unique, foreign key, not null, check, no row affected,
// unknown table or routine); any other text comes back unchanged.
std::string readableErrorText(const std::string& technical);

// The rules behind it, also rendered as the server's function: the first rule
// with a marker found in the lower-cased text applies.
struct ErrorTextRule {
    std::vector<std::string> markers; // lower case
    std::string sentence;
    // "sentence (what follows the marker on its line)." instead of "sentence." alone
    bool withDetail;
};
const std::vector<ErrorTextRule>& errorTextRules();

} // namespace suite
