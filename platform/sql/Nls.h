#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sql {

// The session's national settings, which the original engine keeps per session:
// how dates and numbers are written and read as text where a statement names no
// format (a date in ||, TO_CHAR(date), TO_DATE(text)) or names the session's
// characters (D and G of a number mask, L for the currency), and the names of
// months and days (MONTH, MON, DAY, DY) in the session's date language.
struct Nls {
    std::string dateFormat = "DD/MM/YYYY HH24:MI:SS";
    char decimal = '.';
    char group = ',';
    std::string currency = "R$";
    std::array<std::string, 12> months = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                          "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    std::array<std::string, 12> monthAbbreviations = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                                      "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    std::array<std::string, 7> days = {"Domingo",      "Segunda-feira", "Terça-feira", "Quarta-feira",
                                       "Quinta-feira", "Sexta-feira",   "Sábado"}; // from Sunday
    std::array<std::string, 7> dayAbbreviations = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
};

// The settings of a session in a language ("pt", "es" or "en"; any other is "pt"):
// the names of its months and days, the rest as the suite's sessions have them.
Nls nlsOfLanguage(std::string_view language);

} // namespace sql
