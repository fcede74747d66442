#pragma once

#include <string>
#include <vector>

// zelta_sql run DBDIR "<statement>" [NAME=VALUE ...]: one statement through the
// data layer; rows print as a table headed by the column names, other
// statements print the number of rows they touched.
int runStatement(const std::vector<std::string>& args);
