#include "suite/Folder.h"

#include "platform/sql/Error.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/Suite.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace suite {

void throwFolderError(const std::string& dir, const std::string& problem)
{
    throw sql::Error("Banco de dados da suíte em \"" + dir + "\": " + problem);
}

bool anySchemaFileExists(const std::string& dir)
{
    for (const auto& file : schemaFiles()) {
        if (fs::exists(schemaFilePath(dir, file.name)))
            return true;
    }
    return false;
}

namespace {

// The permission bits count too: a superuser may write anything, but a folder
// someone marked read-only must not be changed behind their back.
bool writable(const std::string& path)
{
    std::error_code error;
    const auto permissions = fs::status(path, error).permissions();
    const auto writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return !error && (permissions & writeBits) != fs::perms::none && ::access(path.c_str(), W_OK) == 0;
}

int pragmaValue(sqlite3* db, const char* pragma)
{
    RawStatement statement(db, std::string("PRAGMA ") + pragma);
    return statement.step() ? static_cast<int>(statement.integer(0)) : 0;
}

void checkSchemaFile(const std::string& dir, const std::string& schema)
{
    const std::string path = schemaFilePath(dir, schema);
    const std::string fileName = schema + ".db";
    if (!fs::exists(path))
        throwFolderError(dir, "falta o arquivo " + fileName + "; crie o banco com \"create\".");
    if (!writable(path))
        throwFolderError(dir, "o arquivo " + fileName + " está somente leitura.");
    int applicationId = 0;
    int version = 0;
    try {
        RawDb db(path, RawDb::Mode::ReadWrite);
        applicationId = pragmaValue(db.handle(), "application_id");
        version = pragmaValue(db.handle(), "user_version");
        pragmaValue(db.handle(), "schema_version"); // parses the schema: a damaged one fails here
    } catch (const sql::Error& error) {
        throwFolderError(dir, "o arquivo " + fileName + " está corrompido ou não é um banco SQLite ("
                                  + error.message() + ").");
    }
    if (applicationId != kApplicationId)
        throwFolderError(dir, "o arquivo " + fileName + " não pertence a um banco da suíte.");
    if (version != kSchemaVersion)
        throwFolderError(dir, "o arquivo " + fileName + " tem a versão de esquema "
                                  + std::to_string(version) + "; esta versão do programa usa a "
                                  + std::to_string(kSchemaVersion) + ".");
}

} // namespace

void checkDatabaseFolder(const std::string& dir)
{
    std::error_code error;
    if (!fs::is_directory(dir, error))
        throwFolderError(dir, "a pasta não existe.");
    if (!writable(dir))
        throwFolderError(dir, "a pasta está somente leitura.");
    for (const auto& file : schemaFiles())
        checkSchemaFile(dir, file.name);
}

} // namespace suite
