#pragma once

#include <array>
#include <string>

namespace data {

// How numbers and dates turn into text and back. The library keeps one set of
// its own (Brazilian Portuguese), independent of the process locale.
struct FormatSettings {
    char decimalSeparator = ',';
    char thousandSeparator = '.';
    char dateSeparator = '/';
    char timeSeparator = ':';
    std::string shortDateFormat = "dd/mm/yyyy";
    std::string longTimeFormat = "hh:nn:ss";
    std::array<std::string, 12> shortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun",
                                                "jul", "ago", "set", "out", "nov", "dez"};
    std::array<std::string, 12> longMonthNames{"janeiro", "fevereiro", "março",    "abril",
                                               "maio",    "junho",     "julho",    "agosto",
                                               "setembro", "outubro",  "novembro", "dezembro"};
    std::array<std::string, 7> shortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::array<std::string, 7> longDayNames{"domingo",      "segunda-feira", "terça-feira",
                                            "quarta-feira", "quinta-feira",  "sexta-feira",
                                            "sábado"};

    static FormatSettings brazilian() { return {}; }
};

// The library-wide settings every conversion uses unless given others.
FormatSettings& formatSettings();

} // namespace data
