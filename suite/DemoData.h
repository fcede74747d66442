#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace suite {

// Rows every suite database has: the role ZELTA_USER, the owner user ZELTA and
// the one row of ZELTA.CONFIG_ZELTA. Runs on a connection with all schemas attached.
void seedBaseData(sqlite3* db, const std::string& rolePassword);

// Demo data that lets a person try every screen and rule; scale multiplies the
// bulk tables (companies, materials, movement types, accounts).
void seedDemoData(sqlite3* db, int scale);

struct SuiteSequence {
    const char* name;
    long long demoStart; // first value handed out in a demo database
};
const std::vector<SuiteSequence>& suiteSequences();

} // namespace suite
