#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <stdlib.h>

#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/ui/TestDialogs.h"
#include "src/host/U_Biblioteca.h"
#include "src/host/U_Datamodule_Library.h"
#include "suite/Suite.h"
#include "tests/common/TempFolder.h"

inline constexpr const char* kRolePassword = "ROLE42SENHA";

// One demo database for the whole run: the tests only add session-private rows,
// consume sequence values or move the server clock (and put it back).
inline const std::string& demoDatabase()
{
    static TempFolder folder;
    static const std::string dir = [] {
        const std::string path = folder.sub("db");
        suite::createDatabase(path, {.demo = true, .rolePassword = kRolePassword});
        return path;
    }();
    return dir;
}

// The library as loaded, with Data_Base bound to a session of the demo user and
// every dialog answered by the test.
class LibraryTest : public testing::Test {
protected:
    void SetUp() override
    {
        session = suite::openSession(demoDatabase(), "DEMO");
        Biblioteca::CarregaBiblioteca();
        DataModule_Library->Database1.attach(session);
        previousDialogs = ui::installDialogs(std::unique_ptr<ui::Dialogs>(dialogs = new ui::TestDialogs));
    }

    void TearDown() override
    {
        Biblioteca::LibExit();
        ui::installDialogs(std::move(previousDialogs));
    }

    // Runs a statement on the session as the host would.
    void execute(const std::string& statement)
    {
        sql::Statement s = session->prepare(statement);
        s.step();
    }

    sql::Value scalar(const std::string& statement)
    {
        sql::Statement s = session->prepare(statement);
        return s.step() ? s.column(0) : sql::Value{};
    }

    std::shared_ptr<sql::Connection> session;
    ui::TestDialogs* dialogs = nullptr;
    std::unique_ptr<ui::Dialogs> previousDialogs;
};
