#pragma once

#include <sqlite3.h>

#include <string>

namespace suite {

// Dates as the original engine counts them: days since 1899-12-30, the time of
// day as the fraction. Stored as ISO text "YYYY-MM-DD HH:MM:SS".
std::string isoDate(double dayNumber);
double dayNumberFromIso(const std::string& iso);

// The workstation's local clock, whole seconds.
double machineNowDays();

// SYSDATE: the machine clock plus the offset kept in MAIN.db (main schema of db).
double serverNowDays(sqlite3* db);
long long clockOffsetMinutes(sqlite3* db);

} // namespace suite
