#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <stdlib.h>

#include "platform/sql/Connection.h"
#include "platform/ui/TestDialogs.h"
#include "src/host/U_Biblioteca.h"
#include "src/host/U_Datamodule_Library.h"
#include "suite/Suite.h"
#include "tests/common/TempFolder.h"


// The library as loaded, with Data_Base bound to a session of company 1 on a copy
// of the demo database, and every dialog answered by the test.
class ReportsTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy(modelDatabase(), folder_.sub("db"));
        session = suite::openSession(folder_.sub("db"), "DEMO");
        setCompany(1);
        Biblioteca::CarregaBiblioteca();
        DataModule_Library->Database1.attach(session);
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
        sql::Statement s = session->prepare("select count(*) from " + table);
        s.step();
        return std::get<std::int64_t>(s.column(0));
    }

    std::string tempFile(const std::string& name) const { return folder_.sub(name); }

    std::shared_ptr<sql::Connection> session;
    ui::TestDialogs* dialogs = nullptr;

private:
    // Created once per run; each test works on its own copy.
    static std::string modelDatabase()
    {
        static TempFolder folder;
        static const std::string path = [] {
            const std::string dir = folder.sub("model");
            suite::createDatabase(dir, {.demo = true});
            return dir;
        }();
        return path;
    }

    TempFolder folder_;
    std::unique_ptr<ui::Dialogs> previousDialogs_;
};
