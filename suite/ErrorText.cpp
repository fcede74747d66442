#include "suite/ErrorText.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

namespace suite {
namespace {

std::string lower(std::string text)
{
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
    return first == std::string::npos ? std::string() : detail.substr(first, last - first + 1);
}

std::string withDetail(const std::string& sentence, const std::string& detail)
{
    return detail.empty() ? sentence + "." : sentence + " (" + detail + ").";
}

struct Rule {
    std::vector<std::string> markers; // lower case; the first one found applies
    std::function<std::string(const std::string& detail)> sentence;
};

const std::vector<Rule>& rules()
{
    static const std::vector<Rule> table = {
        {{"unique constraint failed", "ora-00001"},
         [](const std::string& detail) {
             return withDetail("Registro duplicado: já existe um cadastro com os mesmos dados", detail);
         }},
        {{"ora-02292"},
         [](const std::string& detail) {
             return withDetail("O registro não pode ser excluído porque outros cadastros dependem dele", detail);
         }},
        {{"ora-02291"},
         [](const std::string& detail) {
             return withDetail("O registro faz referência a um cadastro que não existe", detail);
         }},
        {{"foreign key constraint failed"},
         [](const std::string&) {
             return std::string("Operação não permitida: o registro faz referência a um cadastro que não existe "
                                "ou outros cadastros dependem dele.");
         }},
        {{"not null constraint failed", "ora-01400"},
         [](const std::string& detail) { return withDetail("Um campo obrigatório não foi informado", detail); }},
        {{"check constraint failed", "ora-02290"},
         [](const std::string& detail) {
             return withDetail("O valor informado não é permitido pela regra do cadastro", detail);
         }},
        {{"no row affected", "no rows affected", "nenhum registro afetado", "changed by another user",
          "record not found"},
         [](const std::string&) {
             return std::string("O registro foi alterado ou excluído por outro usuário. "
                                "Atualize os dados e tente novamente.");
         }},
        {{"no such table", "ora-00942"},
         [](const std::string& detail) {
             return withDetail("A tabela ou visão não existe no banco de dados", detail);
         }},
        {{"no such function", "unknown routine", "pls-00201"},
         [](const std::string& detail) { return withDetail("A rotina não existe no banco de dados", detail); }},
    };
    return table;
}

} // namespace

std::string readableErrorText(const std::string& technical)
{
    const std::string lowered = lower(technical);
    for (const Rule& rule : rules()) {
        for (const std::string& marker : rule.markers) {
            const auto at = lowered.find(marker);
            if (at != std::string::npos)
                return rule.sentence(detailAfter(technical, at + marker.size()));
        }
    }
    return technical;
}

} // namespace suite
