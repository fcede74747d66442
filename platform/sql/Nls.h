#pragma once

#include <string>

namespace sql {

// The session's national settings, which the original engine keeps per session:
// how dates and numbers are written and read as text where a statement names no
// format (a date in ||, TO_CHAR(date), TO_DATE(text)) or names the session's
// characters (D and G of a number mask, L for the currency).
struct Nls {
    std::string dateFormat = "DD/MM/YYYY HH24:MI:SS";
    char decimal = '.';
    char group = ',';
    std::string currency = "R$";
};

} // namespace sql
