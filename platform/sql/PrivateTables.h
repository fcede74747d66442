#pragma once

#include <string>

namespace sql {

// A session-private table: each connection keeps its own rows in a TEMP table of the
// same (unqualified) name, which its connection setup creates, so they never reach the
// database's files. Statements name it with its schema ("ZELTA.CLAUSULA_IN"); the
// dialect layer points that name at the connection's temp schema.
void registerPrivateTable(const std::string& qualifiedName);

// Whether the qualified name (any case) is a registered private table.
bool isPrivateTable(const std::string& qualifiedName);

} // namespace sql
