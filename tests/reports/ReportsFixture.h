/*
 * Gives each report test its own database session and a scripted replacement for the dialogs.
 * SetUp loads the library and binds its Database1 to the session, and TearDown undoes this, so a
 * derived fixture calls the base SetUp first and the base TearDown last.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sql/Connection.h"
#include "platform/ui/TestDialogs.h"
#include "src/host/U_Biblioteca.h"
#include "src/host/U_Datamodule_Library.h"
#include "tests/common/DemoDatabase.h"
#include "tests/common/TempFolder.h"


// The library as loaded, with Data_Base bound to a session of company 1 on a copy
// of the demo database, and every dialog answered by the test.
class ReportsTest : public testing::Test {
protected:
    void SetUp() override
    {
        session = database_.openSession("DEMO");
        setCompany(1);
        Biblioteca::CarregaBiblioteca();
        DataModule_Library->Database1.attach(session);
        // The installed pointer owns the TestDialogs, and dialogs is merely a view of it. It must
        // not be used once TearDown has put the previous dialogs back.
        previousDialogs_ = ui::installDialogs(std::unique_ptr<ui::Dialogs>(dialogs = new ui::TestDialogs));
    }

    void TearDown() override
    {
        Biblioteca::LibExit();
        ui::installDialogs(std::move(previousDialogs_));
    }

    void execute(const std::string& statement) { session->execute(statement); }

    void setCompany(int company) { execute("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(" + std::to_string(company) + "); END;"); }

    std::int64_t count(const std::string& table)
    {
        // The table name is pasted into the statement, so it must be a plain, valid name.
        sql::Statement s = session->prepare("select count(*) from " + table);
        s.step();
        return std::get<std::int64_t>(s.column(0));
    }

    std::string tempFile(const std::string& name) const { return folder_.sub(name); }

    std::shared_ptr<sql::Connection> session;
    ui::TestDialogs* dialogs = nullptr;

private:
    demo_database::Copy database_;
    TempFolder folder_;
    std::unique_ptr<ui::Dialogs> previousDialogs_;
};
