#include "tests/common/TempFolder.h"

#include "platform/sql/Connection.h"
#include "suite/Schema.h"
#include "suite/Suite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Saves that change two of the folder's files at once, one after another, until killed.
[[noreturn]] void saveUntilKilled(const std::string& dir)
{
    try {
        auto session = sql::Connection::openFolder(dir, "ZELTA");
        for (;;) {
            session->begin();
            session->execute("UPDATE ZELTA.CONTADOR SET N = N + 1; UPDATE ZELTA_MAT.CONTADOR SET N = N + 1");
            session->commit();
        }
    } catch (...) {
        _exit(1);
    }
}

long long counter(sql::Connection& session, const std::string& schema)
{
    sql::Statement read = session.prepare("SELECT N FROM " + schema + ".CONTADOR");
    return read.step() ? std::get<std::int64_t>(read.column(0)) : -1;
}

int superJournals(const std::string& dir)
{
    int found = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        found += entry.path().filename().string().find("-mj") != std::string::npos;
    return found;
}

TEST(Crash, ASaveOverTwoFilesKilledAtAnyMomentIsWholeOrAbsentAndLeavesNothingBehindTheNextOpen)
{
    TempFolder folder;
    const std::string dir = folder.sub("banco");
    suite::createDatabase(dir, {});
    {
        auto session = sql::Connection::openFolder(dir, "ZELTA");
        session->execute("CREATE TABLE ZELTA.CONTADOR (N NUMBER); INSERT INTO ZELTA.CONTADOR VALUES (0);"
                         "CREATE TABLE ZELTA_MAT.CONTADOR (N NUMBER); INSERT INTO ZELTA_MAT.CONTADOR VALUES (0)");
    }
    std::mt19937 random(7);
    long long saved = 0;
    int leftBehind = 0;
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            saveUntilKilled(dir);
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 30));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself";

        leftBehind += superJournals(dir);
        auto session = sql::Connection::openFolder(dir, "ZELTA");
        EXPECT_EQ(superJournals(dir), 0) << "after kill " << kill;
        const long long main = counter(*session, "ZELTA");
        EXPECT_EQ(counter(*session, "ZELTA_MAT"), main) << "half a save after kill " << kill;
        EXPECT_GE(main, saved);
        saved = main;
    }
    EXPECT_GT(saved, 0) << "no save ever committed";
    RecordProperty("super_journals_left_by_kills", leftBehind);
}

} // namespace
