#pragma once

#include <string>
#include <vector>

namespace suite {

// Bumped whenever the DDL below changes, so an older folder is recognised and
// can be migrated instead of being misread.
inline constexpr int kSchemaVersion = 4;
// Marks a file as part of a suite database ("ZELT").
inline constexpr int kApplicationId = 0x5A454C54;

// One schema of the suite: on the embedded engine one SQLite file of the folder
// (MAIN.db, or <SCHEMA>.db attached under SCHEMA), on a server one PostgreSQL schema.
struct SchemaFile {
    std::string name;
    const char* ddl;         // both engines (serverDdl renders it for the server)
    const char* embeddedDdl; // the embedded engine only, run after ddl
};

// The session-private scratch list ZELTA.CLAUSULA_IN: a table of each connection
// (TEMP), created as the session opens.
inline constexpr const char* kClausulaInDdl =
    "CREATE TEMP TABLE CLAUSULA_IN (CHAVE NUMBER NOT NULL, NUMERO NUMBER, DATA DATE, CARACTER VARCHAR2(4000))";

// MAIN first, then the schemas in attach order.
const std::vector<SchemaFile>& schemaFiles();

std::string schemaFilePath(const std::string& dir, const std::string& schema);

// A schema's DDL as PostgreSQL reads it: the original's types by their server
// namesakes, quoted upper-case names by the server's lower-case ones.
std::string serverDdl(const std::string& ddl);
// Written last, as the comment of the server schema zelta: a database without it
// holds no finished suite.
std::string serverVersionStamp();
// The server schema of a suite schema (MAIN's objects live in public).
std::string serverSchemaName(const std::string& schema);

} // namespace suite
