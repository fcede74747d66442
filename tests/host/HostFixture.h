#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/ui/TestDialogs.h"
#include "src/host/U_Biblioteca.h"
#include "src/host/U_Datamodule_Library.h"
#include "suite/Suite.h"
#include "tests/common/DemoDatabase.h"

inline constexpr const char* kRolePassword = demo_database::kRolePassword;

// One demo database for the whole run: the tests only add session-private rows,
// consume sequence values or move the server clock (and put it back).
inline const std::string& demoDatabase() { return demo_database::model(nullptr); }

// The library as loaded, with Data_Base bound to a session of the demo user and
// every dialog answered by the test.
class LibraryTest : public testing::Test {
protected:
    void SetUp() override
    {
        Biblioteca::CarregaBiblioteca();
        openNewSession();
        previousDialogs = ui::installDialogs(std::unique_ptr<ui::Dialogs>(dialogs = new ui::TestDialogs));
    }

    void TearDown() override
    {
        Biblioteca::LibExit();
        ui::installDialogs(std::move(previousDialogs));
    }

    // Data_Base bound to a new session, as a host that opens one now binds it: a
    // server takes its database's settings (the clock offset) as a session opens.
    void openNewSession()
    {
        session = demo_database::openSession(demoDatabase(), "DEMO");
        DataModule_Library->Database1.attach(session);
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
