#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "suite/DemoData.h"
#include "suite/Folder.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/Suite.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace suite {
namespace {

// A fresh file needs no journal: on failure the whole folder content is removed.
void createSchemaFile(const std::string& dir, const SchemaFile& file)
{
    RawDb db(schemaFilePath(dir, file.name), RawDb::Mode::Create);
    db.execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;");
    db.execute(file.ddl);
    db.execute("PRAGMA application_id = " + std::to_string(kApplicationId) + "; COMMIT;");
}

// Written last, so a creation that was cut short reads as a folder of another version.
void stampVersion(const std::string& dir)
{
    for (const auto& file : schemaFiles()) {
        RawDb db(schemaFilePath(dir, file.name), RawDb::Mode::ReadWrite);
        db.execute("PRAGMA synchronous = OFF; PRAGMA user_version = " + std::to_string(kSchemaVersion));
    }
}

void seed(const std::string& dir, const CreateOptions& options)
{
    RawDb db(schemaFilePath(dir, "MAIN"), RawDb::Mode::ReadWrite);
    std::string setup = "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;";
    for (const auto& file : schemaFiles()) {
        if (file.name == "MAIN")
            continue;
        RawStatement attach(db.handle(), "ATTACH DATABASE ? AS " + file.name);
        attach.bind(1, schemaFilePath(dir, file.name)).run();
        setup += "PRAGMA " + file.name + ".journal_mode = OFF; PRAGMA " + file.name + ".synchronous = OFF;";
    }
    db.execute(setup + "BEGIN;");
    seedBaseData(db.handle(), options.rolePassword);
    if (options.demo)
        seedDemoData(db.handle(), options.scale);
    db.execute("COMMIT;");
}

void createSequences(const std::string& dir, bool demo)
{
    auto connection = sql::Connection::openFolder(dir, "ZELTA");
    connection->begin();
    for (const auto& sequence : suiteSequences())
        connection->createSequence(sequence.name, demo ? sequence.demoStart : 1);
    connection->commit();
}

void removeSchemaFiles(const std::string& dir)
{
    std::error_code ignored;
    for (const auto& file : schemaFiles())
        fs::remove(schemaFilePath(dir, file.name), ignored);
}

} // namespace

void createDatabase(const std::string& dir, const CreateOptions& options)
{
    if (options.scale < 1)
        throwFolderError(dir, "a escala dos dados de demonstração deve ser 1 ou mais.");
    if (anySchemaFileExists(dir))
        throwFolderError(dir, "já existe um banco da suíte nesta pasta; nada foi sobrescrito.");
    std::error_code error;
    fs::create_directories(dir, error);
    if (error)
        throwFolderError(dir, "não foi possível criar a pasta (" + error.message() + ").");
    try {
        for (const auto& file : schemaFiles())
            createSchemaFile(dir, file);
        seed(dir, options);
        createSequences(dir, options.demo);
        stampVersion(dir);
    } catch (const sql::Error& failure) {
        removeSchemaFiles(dir);
        throwFolderError(dir, "a criação falhou (" + failure.message() + ").");
    }
}

} // namespace suite
