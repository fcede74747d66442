#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/RolePassword.h"
#include "suite/DemoData.h"
#include "suite/Folder.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/SearchText.h"
#include "suite/ServerCreate.h"
#include "suite/Suite.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace suite {
namespace {

// The suite's data, the role's password hash among them, are the owner's alone; the
// engine gives each journal the permissions of its database file.
constexpr fs::perms kFolderPermissions = fs::perms::owner_all;
constexpr fs::perms kFilePermissions = fs::perms::owner_read | fs::perms::owner_write;

void restrictToOwner(const std::string& dir, const std::string& path, fs::perms permissions)
{
    std::error_code error;
    fs::permissions(path, permissions, fs::perm_options::replace, error);
    if (error)
        throwFolderError(dir, "não foi possível restringir as permissões de " + path + " (" + error.message() + ").");
}

// A fresh file needs no journal: on failure the whole folder content is removed.
void createSchemaFile(const std::string& dir, const SchemaFile& file)
{
    RawDb db(schemaFilePath(dir, file.name), RawDb::Mode::Create);
    restrictToOwner(dir, schemaFilePath(dir, file.name), kFilePermissions);
    db.execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;");
    db.execute(file.ddl);
    db.execute(file.embeddedDdl);
    db.execute("PRAGMA application_id = " + std::to_string(kApplicationId) + "; COMMIT;");
}

// Written last: a file without it was never finished.
void stampVersion(const std::string& dir)
{
    // Until this runs, user_version keeps SQLite's default of 0.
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
    installSearchText(db.handle());
    db.execute(setup + "BEGIN;");
    seedBaseData(db.handle(), options.rolePassword);
    if (options.demo)
        seedDemoData(db.handle(), options.scale);
    db.execute("COMMIT;");
}

// Needs seed to have committed. With demo rows a sequence starts past their ids, for example at 4
// instead of 1.
void createSequences(const std::string& dir, bool demo)
{
    auto connection = sql::Connection::openFolder(dir, "ZELTA");
    connection->begin();
    for (const auto& sequence : suiteSequences())
        connection->createSequence(sequence.name, demo ? sequence.demoStart : 1);
    connection->commit();
}

// The database files and what SQLite may have left beside them.
void removeSchemaFiles(const std::string& dir)
{
    // Errors are dropped so that one stubborn file does not keep the others from being removed.
    std::error_code ignored;
    for (const auto& file : schemaFiles()) {
        fs::remove(schemaFilePath(dir, file.name), ignored);
        fs::remove(schemaFilePath(dir, file.name) + "-journal", ignored);
    }
}

// The mark of an unfinished creation, held locked while this process creates: a
// creation that was killed leaves it unlocked and not empty.
class CreationMark {
public:
    explicit CreationMark(const std::string& dir) : dir_(dir), path_(creationMarkPath(dir))
    {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            throwFolderError(dir_, "não foi possível criar arquivos na pasta (" + std::string(std::strerror(errno))
                                       + ").");
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || !stillAtItsPath()) {
            ::close(fd_);
            throwFolderError(dir_, "outra criação do banco está em andamento nesta pasta.");
        }
        struct stat status {};
        resumed_ = ::fstat(fd_, &status) == 0 && status.st_size > 0;
    }
    ~CreationMark() { ::close(fd_); }
    CreationMark(const CreationMark&) = delete;
    CreationMark& operator=(const CreationMark&) = delete;

    // Left by a creation that was cut short.
    bool resumed() const { return resumed_; }

    // Must precede the first schema file; otherwise a killed run would look like a finished
    // database.
    void begin()
    {
        if (::write(fd_, "1", 1) != 1)
            throwFolderError(dir_, "não foi possível gravar na pasta (" + std::string(std::strerror(errno)) + ").");
    }

    // Removed while still locked, so no other creation takes it over halfway.
    void remove() { ::unlink(path_.c_str()); }

private:
    // A creation that ended between our open and our lock removed the file we hold.
    bool stillAtItsPath() const
    {
        // Device and inode together identify a file; a missing path also yields false.
        struct stat held {}, named {};
        return ::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 && held.st_ino == named.st_ino
               && held.st_dev == named.st_dev;
    }

    std::string dir_;
    std::string path_;
    int fd_ = -1;
    bool resumed_ = false;
};

// The folder exists afterwards and may be written. One made here is its owner's
// alone; one that existed keeps what its owner set (a folder shared with a group).
void prepareFolder(const std::string& dir)
{
    if (!folderExists(dir)) {
        std::error_code error;
        fs::create_directories(dir, error);
        if (error)
            throwFolderError(dir, "não foi possível criar a pasta (" + error.message() + ").");
        restrictToOwner(dir, dir, kFolderPermissions);
    }
    if (!isWritable(dir))
        throwFolderError(dir, "a pasta está somente leitura.");
}

[[noreturn]] void abandon(const std::string& dir, CreationMark& mark, const std::string& reason)
{
    // The mark goes last: if the process dies in between, the next run still knows to clean up.
    removeSchemaFiles(dir);
    mark.remove();
    throwFolderError(dir, "a criação falhou (" + reason + ").");
}

} // namespace

// Returns the message to show, or an empty string when the options are acceptable. An empty
// password passes.
std::string invalidCreateOption(const CreateOptions& options)
{
    if (options.scale < 1)
        return "a escala dos dados de demonstração deve ser 1 ou mais.";
    if (!options.rolePassword.empty() && !sql::isValidRolePassword(options.rolePassword))
        return "a senha do papel ZELTA_USER tem caracteres inválidos: use apenas letras e dígitos.";
    return {};
}

void createDatabase(const std::string& dir, const CreateOptions& options)
{
    if (sql::Connection::namesServer(dir))
        return createServerDatabase(dir, options);
    if (const std::string problem = invalidCreateOption(options); !problem.empty())
        throwFolderError(dir, problem);
    prepareFolder(dir);
    CreationMark mark(dir);
    if (mark.resumed()) {
        removeSchemaFiles(dir);
    } else if (anySchemaFileExists(dir)) {
        // Files without a begun mark belong to an existing database, so only the mark is
        // withdrawn.
        mark.remove();
        throwFolderError(dir, "já existe um banco da suíte nesta pasta; nada foi sobrescrito.");
    }
    try {
        mark.begin();
        for (const auto& file : schemaFiles())
            createSchemaFile(dir, file);
        seed(dir, options);
        createSequences(dir, options.demo);
        stampVersion(dir);
        mark.remove();
    } catch (const sql::Error& failure) {
        abandon(dir, mark, failure.message());
    } catch (const std::exception& failure) {
        abandon(dir, mark, failure.what());
    }
}

} // namespace suite
