#pragma once

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/ui/TestDialogs.h"
#include "tests/common/DemoDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A copy of the demo database, on the run's engine, with the library's Data_Base attached to a session
// of one user, and the test dialogs answering every message.
class BancoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        conecta("ZELTA");
        dialogosAnteriores_ = ui::installDialogs(std::make_unique<ui::TestDialogs>());
    }

    void TearDown() override
    {
        ui::installDialogs(std::move(dialogosAnteriores_));
        Data_Base.close();
    }

    // Restrictions come from the user: ZELTA has none, ALMOXARIFE may neither insert
    // nor delete (its NO_UPDATE is 2), CONSULTA may not update (the others NULL).
    void conecta(const std::string& usuario)
    {
        Data_Base.close();
        Data_Base.detach();
        sessao = banco_.openSession(usuario);
        Data_Base.attach(sessao);
    }

    ui::TestDialogs& dialogos() { return static_cast<ui::TestDialogs&>(ui::dialogs()); }

    bool perguntou(ui::TestDialogs::Kind tipo) const
    {
        for (const auto& chamada : static_cast<ui::TestDialogs&>(ui::dialogs()).calls())
            if (chamada.kind == tipo)
                return true;
        return false;
    }

    // The first column of the first row, as text; "<nenhum>" without rows.
    std::string valor(const std::string& sql)
    {
        data::Query consulta;
        consulta.setSqlText(sql);
        consulta.open();
        return consulta.isEmpty() ? "<nenhum>" : consulta.field(0).asString();
    }

    // Behind the forms' back, as another user of the database would.
    void executa(const std::string& sql) { sessao->execute(sql); }

    std::shared_ptr<sql::Connection> sessao;
    data::Database Data_Base{"Data_Base"};

private:
    demo_database::Copy banco_;
    std::unique_ptr<ui::Dialogs> dialogosAnteriores_;
};
