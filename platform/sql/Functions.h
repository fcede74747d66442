#pragma once

#include <memory>

struct sqlite3;

namespace sql {

class Connection;
struct Routine;

// The original engine's functions (NVL, DECODE, TO_CHAR, ...), its arithmetic
// (ORA_ADD, ORA_SUB, ORA_MUL, ORA_DIV, which the translator calls for + - * /) plus
// SYSDATE, USER and sequence values, installed on a new connection.
void installFunctions(sqlite3* db, Connection& connection);

// Makes a registered routine callable as "QUALIFIED.NAME"(...) on this connection.
// A routine registered again later takes effect at its next call.
void installRoutine(sqlite3* db, Connection& connection, std::shared_ptr<const Routine> routine);

} // namespace sql
