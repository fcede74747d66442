#pragma once

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/ui/TestDialogs.h"
#include "suite/Suite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <stdlib.h>

// A folder under the system's temporary directory, removed with its content.
class PastaTemporaria {
public:
    PastaTemporaria()
    {
        std::string modelo = (std::filesystem::temp_directory_path() / "zelta_framework_XXXXXX").string();
        if (!mkdtemp(modelo.data()))
            throw std::runtime_error("mkdtemp failed");
        caminho_ = modelo;
    }
    ~PastaTemporaria()
    {
        std::error_code ignorado;
        std::filesystem::remove_all(caminho_, ignorado);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    std::string sub(const std::string& nome) const { return (caminho_ / nome).string(); }

private:
    std::filesystem::path caminho_;
};

// A copy of the demo database with the library's Data_Base attached to a session
// of one user, and the test dialogs answering every message.
class BancoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy(pastaModelo(), banco());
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
        sessao = suite::openSession(banco(), usuario);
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
    std::string banco() const { return pasta_.sub("banco"); }

    // Created once per test binary; each test works on its own copy.
    static std::string pastaModelo()
    {
        static PastaTemporaria pasta;
        static const std::string caminho = [] {
            const std::string destino = pasta.sub("modelo");
            suite::createDatabase(destino, {.demo = true});
            return destino;
        }();
        return caminho;
    }

    PastaTemporaria pasta_;
    std::unique_ptr<ui::Dialogs> dialogosAnteriores_;
};
