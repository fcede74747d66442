// zelta_suite_db as a user runs it: exit codes and what ends up in the folder.
#include "tests/common/TempFolder.h"

#include "suite/Suite.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

Outcome runTool(const std::string& arguments)
{
    const std::string command = std::string(ZELTA_SUITE_DB) + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe.get()))
        output += buffer.data();
    const int status = pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CommandLine, CreatesListsJobsAndMovesTheClock)
{
    TempFolder folder;
    const std::string dir = folder.sub("demo");
    EXPECT_EQ(runTool("create " + dir + " --demo --scale 2").exitCode, 0);
    const Outcome jobs = runTool("jobs " + dir);
    EXPECT_EQ(jobs.exitCode, 0);
    EXPECT_NE(jobs.output.find("200000\t"), std::string::npos) << jobs.output;
    EXPECT_EQ(runTool("clock " + dir + " --offset-minutes -45").exitCode, 0);
    EXPECT_EQ(suite::clockOffsetMinutes(dir), -45);
}

TEST(CommandLine, RefusesBadArgumentsAndBadFolders)
{
    TempFolder folder;
    const std::string dir = folder.sub("demo");
    const std::vector<std::pair<std::string, int>> cases = {
        {"create " + dir + " --scale 0", 2},
        {"create " + dir + " --demo --scale", 2},
        {"clock " + dir + " --offset-minutes x", 2},
        {"jobs", 2},
        {"jobs " + dir, 1},
    };
    for (const auto& [arguments, exitCode] : cases)
        EXPECT_EQ(runTool(arguments).exitCode, exitCode) << arguments;
    const Outcome missing = runTool("jobs " + dir);
    EXPECT_NE(missing.output.find("\"" + dir + "\": a pasta não existe."), std::string::npos) << missing.output;
}

} // namespace
