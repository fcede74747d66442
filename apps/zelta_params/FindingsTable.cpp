#include "apps/zelta_params/FindingsTable.h"

#include <algorithm>
#include <array>
#include <string>

namespace params {

namespace {

std::size_t displayLength(const std::string& text)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives code points:
    // "ção" takes 5 bytes but counts as 3.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(const std::string& text, std::size_t width)
{
    // The min keeps the unsigned subtraction from wrapping when the text is wider than the column.
    return text + std::string(width - std::min(width, displayLength(text)), ' ');
}

// A message as the editor's box shows it, blanks kept; its further lines under the first.
std::string indentedLines(const std::string& message, const std::string& indent)
{
    std::string shown;
    for (const char c : message) {
        shown += c;
        if (c == '\n')
            shown += indent;
    }
    return shown;
}

} // namespace

std::vector<CompanyFinding> inCompany(std::int64_t company, std::vector<AchadoValidacao> findings)
{
    std::vector<CompanyFinding> rows;
    for (AchadoValidacao& finding : findings)
        rows.push_back({company, std::move(finding)});
    return rows;
}

void printFindings(std::ostream& out, const std::vector<CompanyFinding>& findings)
{
    using Row = std::array<std::string, 4>;
    std::vector<Row> rows = {{"Empresa", "Passo", "Campo", "Mensagem"}};
    for (const CompanyFinding& row : findings)
        rows.push_back({std::to_string(row.company), std::to_string(row.finding.passo), row.finding.campo,
                        row.finding.mensagem.toStdString()});
    std::array<std::size_t, 4> widths{};
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], displayLength(row[i]));
    const std::string continuation = std::string(widths[0], ' ') + " | " + std::string(widths[1], ' ') + " | "
                                     + std::string(widths[2], ' ') + " | ";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t i = 0; i < 3; ++i)
            out << padded(rows[r][i], widths[i]) << " | ";
        out << indentedLines(rows[r][3], continuation) << '\n';
        if (r == 0)
            out << std::string(widths[0], '-') << "-+-" << std::string(widths[1], '-') << "-+-"
                << std::string(widths[2], '-') << "-+-" << std::string(widths[3], '-') << '\n';
    }
}

} // namespace params
