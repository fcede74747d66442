#pragma once

#include <string>
#include <vector>

// zelta_sql run [--user NAME] DBDIR "<statement>" [NAME=VALUE ...]: one statement
// through the data layer, in a session of the suite database as NAME (ZELTA unless
// given); rows print as a table headed by the column names, other statements print
// the number of rows they touched.
int runStatement(const std::vector<std::string>& args);
