#include "tests/suite/SuiteTestSupport.h"
#include "tests/common/TempFolder.h"

#include "platform/sql/Error.h"
#include "suite/Folder.h"
#include "suite/RawDb.h"
#include "suite/Schema.h"
#include "suite/Suite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using suite_test::failureOf;

// Opens its own connection for each call, so it sees what is stored in the file. The table text is
// pasted unquoted after FROM, which lets a caller add quoted names or a WHERE clause to it.
// COUNT(*) yields exactly one row, so a single step is enough.
long long count(const std::string& dir, const std::string& schema, const std::string& table)
{
    suite::RawDb db(suite::schemaFilePath(dir, schema), suite::RawDb::Mode::ReadWrite);
    suite::RawStatement statement(db.handle(), "SELECT COUNT(*) FROM " + table);
    statement.step();
    return statement.integer(0);
}

TEST(CreateDatabase, DemoAtScaleMultipliesBulkTablesAndPassesTheFolderCheck)
{
    TempFolder one;
    TempFolder three;
    suite::createDatabase(one.path(), {.demo = true, .scale = 1});
    suite::createDatabase(three.path(), {.demo = true, .scale = 3});
    EXPECT_NO_THROW(suite::checkDatabaseFolder(one.path()));
    for (const auto& file : suite::schemaFiles())
        EXPECT_TRUE(fs::exists(suite::schemaFilePath(one.path(), file.name))) << file.name;

    struct Bulk {
        const char* schema;
        const char* table;
    };
    for (const Bulk& bulk : {Bulk{"ZELTA_FIS", "EMPRESA"}, Bulk{"ZELTA_MAT", "MATERIAL"},
                             Bulk{"ZELTA_FIS", "CONTA_CONTABIL"}}) {
        EXPECT_GT(count(one.path(), bulk.schema, bulk.table), 0) << bulk.table;
        // Bulk tables must grow by exactly the scale: 10 companies at scale 1 mean 30 at scale 3.
        EXPECT_EQ(count(three.path(), bulk.schema, bulk.table), 3 * count(one.path(), bulk.schema, bulk.table))
            << bulk.table;
    }
    // This table has to grow with the scale, but no exact factor is demanded of it.
    EXPECT_GT(count(three.path(), "ZELTA_MAT", "TIPO_MOVIMENTACAO"), count(one.path(), "ZELTA_MAT", "TIPO_MOVIMENTACAO"));
    EXPECT_EQ(count(one.path(), "ZELTA", "CONFIG_ZELTA"), 1);
}

TEST(CreateDatabase, WithoutDemoHoldsOnlyTheBaseRows)
{
    TempFolder folder;
    suite::createDatabase(folder.path(), {});
    EXPECT_EQ(count(folder.path(), "ZELTA_FIS", "EMPRESA"), 0);
    EXPECT_EQ(count(folder.path(), "ZELTA", "CONFIG_ZELTA"), 1);
    EXPECT_EQ(count(folder.path(), "MAIN", "DUAL"), 1);
    // The WHERE clause travels inside the table argument, so the count covers just the role's own
    // row.
    EXPECT_EQ(count(folder.path(), "SYS", "\"USER$\" WHERE NAME = 'ZELTA_USER' AND \"TYPE#\" = 0"), 1);
}

TEST(CreateDatabase, RefusesAFolderThatHoldsADatabaseAndChangesNothing)
{
    TempFolder folder;
    suite::createDatabase(folder.path(), {.demo = true});
    const auto mainFile = suite::schemaFilePath(folder.path(), "MAIN");
    // Time and row count are taken before the second attempt, as the reference for "nothing
    // changed".
    const auto before = fs::last_write_time(mainFile);
    const long long companies = count(folder.path(), "ZELTA_FIS", "EMPRESA");

    // The second call asks for no demo data on purpose: had it overwritten the folder, the company
    // count would drop to 0 and the last check would catch it.
    const std::string message = failureOf([&] { suite::createDatabase(folder.path(), {}); });
    EXPECT_NE(message.find(folder.path()), std::string::npos) << message;
    EXPECT_NE(message.find("nada foi sobrescrito"), std::string::npos) << message;
    EXPECT_EQ(fs::last_write_time(mainFile), before);
    EXPECT_EQ(count(folder.path(), "ZELTA_FIS", "EMPRESA"), companies);
}

TEST(CreateDatabase, RefusesEvenWhenOnlyOneSchemaFileIsThere)
{
    TempFolder folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // createDatabase runs. The content is not a database at all; the presence of a file with that
    // name must be enough for a refusal.
    std::ofstream(folder.sub("ZELTA_MAT.db")) << "dados de outro programa";
    EXPECT_NE(failureOf([&] { suite::createDatabase(folder.path(), {}); }).find("nada foi sobrescrito"),
              std::string::npos);
    std::ifstream kept(folder.sub("ZELTA_MAT.db"));
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content, "dados de outro programa");
}

// Each case damages a good demo folder; the check must name the folder and the problem.
struct BadFolder {
    const char* name;
    std::function<std::string(const std::string& dir)> damage; // returns the folder to check
    // Fragment the error message must contain, besides the quoted folder path.
    const char* problem;
};

void setUserVersion(const std::string& file, int version)
{
    suite::RawDb db(file, suite::RawDb::Mode::ReadWrite);
    db.execute("PRAGMA user_version = " + std::to_string(version));
}

TEST(CheckDatabaseFolder, BadFoldersGiveOneClearMessage)
{
    const std::vector<BadFolder> cases = {
        {"missing", [](const std::string& dir) { return dir + "/nao_existe"; }, "a pasta não existe"},
        {"read-only folder",
         [](const std::string& dir) {
             // permissions() replaces the whole mode by default, so the write bit goes; the
             // execute bit stays so that the files inside can still be reached.
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
             return dir;
         },
         "somente leitura"},
        {"read-only file",
         [](const std::string& dir) {
             fs::permissions(suite::schemaFilePath(dir, "ZELTA_MAT"), fs::perms::owner_read);
             return dir;
         },
         "ZELTA_MAT.db está somente leitura"},
        {"other version",
         [](const std::string& dir) {
             // One above the current constant, so the case stays a mismatch whenever the schema
             // version is raised.
             setUserVersion(suite::schemaFilePath(dir, "ZELTA_FIS"), suite::kSchemaVersion + 1);
             return dir;
         },
         "versão de esquema"},
        {"corrupt",
         [](const std::string& dir) {
             // 8192 bytes of 'x' lack the header every SQLite file starts with.
             std::ofstream(suite::schemaFilePath(dir, "ZELTA"), std::ios::trunc) << std::string(8192, 'x');
             return dir;
         },
         "ZELTA.db está corrompido"},
        {"foreign database",
         [](const std::string& dir) {
             const auto file = suite::schemaFilePath(dir, "ZELTA_VEN");
             // The suite's file goes first, so the replacement is a valid SQLite database that
             // holds only table T.
             fs::remove(file);
             suite::RawDb other(file, suite::RawDb::Mode::Create);
             other.execute("CREATE TABLE T (X); PRAGMA user_version = 1;");
             return dir;
         },
         "não pertence a um banco da suíte"},
        {"missing schema file",
         [](const std::string& dir) {
             fs::remove(suite::schemaFilePath(dir, "SYS"));
             return dir;
         },
         "falta o arquivo SYS.db"},
    };
    for (const auto& bad : cases) {
        // A new folder for each case keeps one damage from hiding the next.
        TempFolder folder;
        const std::string dir = folder.sub("banco");
        suite::createDatabase(dir, {.demo = true});
        const std::string checked = bad.damage(dir);
        const std::string message = failureOf([&] { suite::checkDatabaseFolder(checked); });
        // The message must quote the path that was checked, which for the "missing" case is the
        // subfolder nao_existe and not dir.
        EXPECT_NE(message.find("\"" + checked + "\""), std::string::npos) << bad.name << ": " << message;
        EXPECT_NE(message.find(bad.problem), std::string::npos) << bad.name << ": " << message;
        // Gives the write permission back, without which the entries of the read-only folder could
        // not be deleted.
        fs::permissions(dir, fs::perms::owner_all);
    }
}

TEST(CreateDatabase, RejectsAScaleBelowOne)
{
    TempFolder folder;
    EXPECT_NE(failureOf([&] { suite::createDatabase(folder.path(), {.demo = true, .scale = 0}); }).find("escala"),
              std::string::npos);
    // The scale must be refused before the first file is written.
    EXPECT_FALSE(fs::exists(suite::schemaFilePath(folder.path(), "MAIN")));
}

// What a creation killed halfway leaves: its mark, some files, no version stamp.
void leaveAnInterruptedCreation(const std::string& dir)
{
    suite::createDatabase(dir, {.demo = true});
    // Written after createDatabase returns, because a creation that completes leaves no mark
    // behind.
    std::ofstream(suite::creationMarkPath(dir)) << "1";
    // Zero is what SQLite reports for a file that was never stamped.
    setUserVersion(suite::schemaFilePath(dir, "ZELTA_MAT"), 0);
    fs::remove(suite::schemaFilePath(dir, "SYS"));
}

TEST(CreateDatabase, AnInterruptedCreationIsReportedAsSuchAndCreateStartsOver)
{
    TempFolder folder;
    leaveAnInterruptedCreation(folder.path());
    const std::string message = failureOf([&] { suite::checkDatabaseFolder(folder.path()); });
    EXPECT_NE(message.find("foi interrompida"), std::string::npos) << message;

    // Nobody holds a lock on the mark, so the creation counts as dead and may be replaced. Leaving
    // out the demo makes leftovers visible: a surviving company row would give a count above 0.
    suite::createDatabase(folder.path(), {});
    EXPECT_NO_THROW(suite::checkDatabaseFolder(folder.path()));
    EXPECT_FALSE(fs::exists(suite::creationMarkPath(folder.path())));
    EXPECT_EQ(count(folder.path(), "ZELTA_FIS", "EMPRESA"), 0) << "the demo rows of the cut creation stayed";
}

TEST(CreateDatabase, LeavesACreationStillRunningAlone)
{
    TempFolder folder;
    leaveAnInterruptedCreation(folder.path());
    const int running = ::open(suite::creationMarkPath(folder.path()).c_str(), O_RDWR);
    ASSERT_GE(running, 0);
    // An flock lock belongs to the open file description, so a second open of the mark conflicts
    // with this one even inside the same process. That lets the test play the other, still running
    // creation; the lock lasts until the descriptor is closed.
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    const auto before = fs::last_write_time(suite::schemaFilePath(folder.path(), "MAIN"));

    const std::string message = failureOf([&] { suite::createDatabase(folder.path(), {}); });
    ::close(running);
    EXPECT_NE(message.find("em andamento"), std::string::npos) << message;
    EXPECT_EQ(fs::last_write_time(suite::schemaFilePath(folder.path(), "MAIN")), before);
}

TEST(CreateDatabase, RefusesWithoutWritingAReadOnlyFolderOrAPasswordThePluginCannotUse)
{
    struct Refusal {
        const char* name;
        std::function<void(const std::string& dir)> prepare;
        suite::CreateOptions options;
        const char* problem;
    };
    // The two password cases leave the folder writable, so only the password can cause their
    // refusal.
    const Refusal cases[] = {
        {"read-only folder (even for root)",
         [](const std::string& dir) { fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec); },
         {},
         "somente leitura"},
        {"password with a quote", [](const std::string&) {}, {.rolePassword = "X1'; DELETE"}, "caracteres inválidos"},
        {"password with an accent", [](const std::string&) {}, {.rolePassword = "senhaçã1"}, "caracteres inválidos"},
    };
    for (const Refusal& refusal : cases) {
        TempFolder folder;
        const std::string dir = folder.sub("banco");
        // The folder exists and is empty beforehand, so anything found in it afterwards was
        // written by the refused call.
        fs::create_directory(dir);
        refusal.prepare(dir);
        const std::string message = failureOf([&] { suite::createDatabase(dir, refusal.options); });
        EXPECT_NE(message.find(refusal.problem), std::string::npos) << refusal.name << ": " << message;
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_TRUE(fs::is_empty(dir)) << refusal.name;
    }
    TempFolder folder;
    // Counterpart to the refused passwords: letters and digits alone are accepted.
    EXPECT_NO_THROW(suite::createDatabase(folder.path(), {.rolePassword = "Senha2024"}));
}

} // namespace

namespace {

TEST(CreateDatabase, ANewFolderAndItsFilesAreTheOwnersAloneAndAnExistingFolderKeepsItsPermissions)
{
    TempFolder parent;
    const std::string fresh = parent.sub("novo");
    suite::createDatabase(fresh, {});
    EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(fresh))
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();

    const std::string shared = parent.sub("grupo");
    fs::create_directory(shared);
    const fs::perms group = fs::perms::owner_all | fs::perms::group_all;
    fs::permissions(shared, group);
    suite::createDatabase(shared, {});
    EXPECT_EQ(fs::status(shared).permissions(), group);
}

} // namespace
