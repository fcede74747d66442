/*
 * Decides whether a folder can serve as the suite's database and throws at the first problem, with
 * a message naming the folder. The check narrows step by step: the folder itself, the mark of an
 * unfinished creation, write permission, then each schema file. A schema file is opened through
 * RawDb and the identifiers in its SQLite header are compared with the program's constants.
 */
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
        std::error_code error;
        const bool exists = fs::exists(schemaFilePath(dir, file.name), error);
        // A file that is merely missing leaves the error code clear, so an error here means the
        // question could not be answered. Treating that as "absent" could let a caller take an
        // unreadable folder for an empty one.
        if (error)
            throwFolderError(dir, "não foi possível ler a pasta (" + error.message() + ").");
        if (exists)
            return true;
    }
    return false;
}

bool folderExists(const std::string& dir)
{
    std::error_code error;
    const fs::file_status status = fs::status(dir, error);
    // Tested before the error code, because status also sets the code for a missing path; in the
    // other order a missing folder would throw instead of returning false.
    if (status.type() == fs::file_type::not_found)
        return false;
    if (error)
        throwFolderError(dir, "não foi possível acessar a pasta (" + error.message() + ").");
    if (status.type() != fs::file_type::directory)
        throwFolderError(dir, "não é uma pasta.");
    return true;
}

std::string creationMarkPath(const std::string& dir)
{
    return (fs::path(dir) / "CRIACAO_INCOMPLETA").string();
}

bool isWritable(const std::string& path)
{
    std::error_code error;
    const auto permissions = fs::status(path, error).permissions();
    const auto writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Both tests are needed. With mode 0444 a superuser passes access but fails the bits; with
    // 0644 owned by someone else the bits pass but access refuses.
    return !error && (permissions & writeBits) != fs::perms::none && ::access(path.c_str(), W_OK) == 0;
}

namespace {

int pragmaValue(sqlite3* db, const char* pragma)
{
    RawStatement statement(db, std::string("PRAGMA ") + pragma);
    return statement.step() ? static_cast<int>(statement.integer(0)) : 0;
}

// The tests run from the plainest cause to the most specific, so the message names the real one: a
// missing file would otherwise be reported as read-only.
void checkSchemaFile(const std::string& dir, const std::string& schema)
{
    const std::string path = schemaFilePath(dir, schema);
    const std::string fileName = schema + ".db";
    if (!fs::exists(path))
        throwFolderError(dir, "falta o arquivo " + fileName + "; crie o banco com \"create\".");
    if (!isWritable(path))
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
    // Compared before the version, since another application's user_version says nothing about
    // this schema.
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
    if (!folderExists(dir))
        throwFolderError(dir, "a pasta não existe.");
    std::error_code error;
    // Looked for before the schema files: an interrupted creation may have left some of them out,
    // and the user should hear about the interruption, not about one missing file.
    if (fs::exists(creationMarkPath(dir), error))
        throwFolderError(dir, "a criação do banco nesta pasta foi interrompida ou ainda está em andamento; "
                              "se foi interrompida, execute \"create\" de novo para recomeçar.");
    // SQLite creates its journal files beside the database, so writable schema files alone are not
    // enough.
    if (!isWritable(dir))
        throwFolderError(dir, "a pasta está somente leitura.");
    for (const auto& file : schemaFiles())
        checkSchemaFile(dir, file.name);
}

} // namespace suite
