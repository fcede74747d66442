#pragma once

#include <string>
#include <vector>

namespace suite {

// Bumped whenever the DDL below changes, so an older folder is recognised and
// can be migrated instead of being misread.
inline constexpr int kSchemaVersion = 1;
// Marks a file as part of a suite database ("ZELT").
inline constexpr int kApplicationId = 0x5A454C54;

// One SQLite file of the folder: MAIN.db, or <SCHEMA>.db attached under SCHEMA.
struct SchemaFile {
    std::string name;
    const char* ddl;
};

// MAIN first, then the schemas in attach order.
const std::vector<SchemaFile>& schemaFiles();

std::string schemaFilePath(const std::string& dir, const std::string& schema);

} // namespace suite
