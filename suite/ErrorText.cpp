#include "suite/ErrorText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace suite {
namespace {

std::string lower(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for negative values, which
    // accented bytes would be as plain char. Each byte maps to one byte, so offsets found in the
    // result also fit the original text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What follows the marker on its line, trimmed ("T.C" of "UNIQUE constraint failed: T.C").
std::string detailAfter(const std::string& text, std::size_t markerEnd)
{
    std::size_t end = text.find('\n', markerEnd);
    std::string detail = text.substr(markerEnd, end == std::string::npos ? std::string::npos : end - markerEnd);
    const auto first = detail.find_first_not_of(" :");
    const auto last = detail.find_last_not_of(" .");
    // A rest of only spaces and colons gives an empty detail, which withDetail turns into the
    // sentence without parentheses.
    return first == std::string::npos ? std::string() : detail.substr(first, last - first + 1);
}

std::string withDetail(const std::string& sentence, const std::string& detail)
{
    return detail.empty() ? sentence + "." : sentence + " (" + detail + ").";
}

} // namespace

const std::vector<ErrorTextRule>& errorTextRules()
{
    static const std::vector<ErrorTextRule> table = {
        {{"unique constraint failed", "ora-00001", "violates unique constraint"}, "Registro duplicado: já existe um cadastro com os mesmos dados", true},
        {{"ora-02292"}, "O registro não pode ser excluído porque outros cadastros dependem dele", true},
        {{"ora-02291"}, "O registro faz referência a um cadastro que não existe", true},
        {{"foreign key constraint failed", "violates foreign key constraint"},
         "Operação não permitida: o registro faz referência a um cadastro que não existe "
         "ou outros cadastros dependem dele.",
         false},
        {{"not null constraint failed", "ora-01400", "violates not-null constraint"}, "Um campo obrigatório não foi informado", true},
        {{"check constraint failed", "ora-02290", "violates check constraint"}, "O valor informado não é permitido pela regra do cadastro", true},
        {{"no row affected", "no rows affected", "nenhum registro afetado", "changed by another user",
          "record not found"},
         "O registro foi alterado ou excluído por outro usuário. Atualize os dados e tente novamente.",
         false},
        {{"not authorized", "is prohibited", "permission denied", "ora-01031"},
         "O usuário não tem permissão para esta operação.", false},
        {{"no such table", "ora-00942", "relation \""}, "A tabela ou visão não existe no banco de dados", true},
        {{"no such function", "unknown routine", "pls-00201"}, "A rotina não existe no banco de dados", true},
    };
    return table;
}

std::string readableErrorText(const std::string& technical)
{
    const std::string lowered = lower(technical);
    for (const ErrorTextRule& rule : errorTextRules()) {
        for (const std::string& marker : rule.markers) {
            const auto at = lowered.find(marker);
            if (at == std::string::npos)
                continue;
            // "NOT NULL constraint failed: T.C" gives "Um campo obrigatório não foi informado
            // (T.C).". Sentences of rules without detail are returned as they are, so they carry
            // their own full stop in the table.
            return rule.withDetail ? withDetail(rule.sentence, detailAfter(technical, at + marker.size()))
                                   : rule.sentence;
        }
    }
    return technical;
}

} // namespace suite
