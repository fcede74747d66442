#pragma once

#include <string>

namespace load {

// What one session of the load test does until its time is up: open the list,
// run a material lookup, or save a company's record through the editor's own button.
// Every line starts with the wall clock in milliseconds. Every save goes to the log:
//   <at> SAVE <company> <token read> <token written> <delivery hour> <landed|refused|busy|interrupted|failed> <ms> [message]
//   <at> SAVEAT <start, ms since the epoch> <ms>
// (busy: another program held the embedded files past the bounded wait; nothing was
// written) every other action as <at> LIST <ms> or <at> LOOKUP <ms>, one the server's going
// away cut short as <at> FAILED <ms> <message>, and the session's server memory at the
// start and the end as <at> MEMORY <start|end> <kB>. A holding session saves refused
// records only and keeps each refusal box or reservation question open for kHoldSeconds,
// as a user who reads it; it logs <at> HOLD <start, ms since the epoch> <end> <refusal|question>.
struct SessionOptions {
    std::string database; // the server database's URI or the embedded folder
    std::string rolePassword;
    int index = 0;        // makes the session's tokens its own
    int seconds = 60;
    std::string log;
    bool holdsBoxes = false;
};

inline constexpr int kHoldSeconds = 10;

// Returns the process's exit code: 0 when the session could run its actions.
int runSession(const SessionOptions& options);

// The companies the sessions save; they share them, so saves meet.
inline constexpr int kCompanies[] = {1, 2, 3};

// The field each save marks with a token of its own, to follow who wrote what.
inline constexpr const char* kTokenField = "COMPLEMENTO_TITULO";

} // namespace load
