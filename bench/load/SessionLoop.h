#pragma once

#include <string>

namespace load {

// What one session of the load test does until its time is up: open the list,
// run a material lookup, or save a company's record through the editor's own button.
// Every save goes to the log, one line each:
//   SAVE <company> <token read> <token written> <delivery hour> <landed|refused|busy|failed> <ms> [message]
// (busy: another program held the database past the bounded wait; nothing was written)
// and every other action as LIST <ms> or LOOKUP <ms>.
struct SessionOptions {
    std::string database; // the server database's URI or the embedded folder
    std::string rolePassword;
    int index = 0;        // makes the session's tokens its own
    int seconds = 60;
    std::string log;
};

// Returns the process's exit code: 0 when the session could run its actions.
int runSession(const SessionOptions& options);

// The companies the sessions save; they share them, so saves meet.
inline constexpr int kCompanies[] = {1, 2, 3};

// The field each save marks with a token of its own, to follow who wrote what.
inline constexpr const char* kTokenField = "COMPLEMENTO_TITULO";

} // namespace load
