#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataSource.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/TestDialogs.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/lookup/PesquisasGlobais.h"
#include "tests/common/DemoDatabase.h"

// One demo database for the run, with a material whose name holds a quote. Tests work
// in sessions of their own and change only session-private rows and cached marks.
inline void addQuotedMaterial(const std::string& location)
{
    demo_database::openSession(location, "DEMO")
        ->execute("insert into zelta_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, situacao) "
                  "values (9001, 'Válvula O''Brien', 1, 1, 'D')");
}

inline const std::string& demoDatabase() { return demo_database::model(addQuotedMaterial); }

// The shared lookups as the library creates them, over a session of the demo user;
// every message and modal form goes to the test's dialogs.
class LookupTest : public testing::Test {
protected:
    void SetUp() override
    {
        session = demo_database::openSession(demoDatabase(), "DEMO");
        database.attach(session);
        previousDialogs = ui::installDialogs(std::unique_ptr<ui::Dialogs>(dialogs = new ui::TestDialogs));
        ui::Application::instance().setExceptionHandler(
            [this](const std::exception& erro) { errors.push_back(erro.what()); });
        CriaPesquisasGlobais();
    }

    void TearDown() override
    {
        LiberaPesquisasGlobais();
        ui::Application::instance().setExceptionHandler({});
        ui::installDialogs(std::move(previousDialogs));
        database.close();
    }

    std::string scalar(const std::string& statement)
    {
        data::Query query;
        query.setSqlText(statement);
        query.open();
        return query.isEmpty() ? "<none>" : query.field(0).asString();
    }

    // The values of a field of every row of a grid's query, in order.
    static std::vector<std::string> column(ui::DataGrid& grid, const std::string& field)
    {
        data::Query& query = *grid.dataSource()->dataSet();
        std::vector<std::string> values;
        for (std::size_t row = 0; query.fetchUpTo(row); ++row)
            values.push_back(query.valueAt(row, query.fieldByName(field).index()).toText());
        return values;
    }

    // The texts of a combo box's entries.
    static std::vector<std::string> entries(const QComboBox& combo)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < combo.count(); ++i)
            texts.push_back(combo.itemText(i).toStdString());
        return texts;
    }

    std::shared_ptr<sql::Connection> session;
    data::Database database{"Data_Base"};
    ui::TestDialogs* dialogs = nullptr;
    std::unique_ptr<ui::Dialogs> previousDialogs;
    std::vector<std::string> errors;
};
