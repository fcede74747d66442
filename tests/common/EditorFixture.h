#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDialogs.h"
#include "src/host/U_RotinasBanco.h"
#include "src/lookup/PesquisasGlobais.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"
#include "tests/common/ParamsDatabase.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The real parameter editor over the list's query, on a copy of the demo database.
// Every message box and modal form goes to the test's dialogs, every unhandled error
// of a handler to `erros`. Each test logs in, opens the editor and works inside it.
class EditorFixture : public ParamsDatabase {
protected:
    using Kind = ui::TestDialogs::Kind;

    void SetUp() override
    {
        ParamsDatabase::SetUp();
        previousDialogs_ = ui::installDialogs(std::make_unique<ui::TestDialogs>());
        ui::Application::instance().setExceptionHandler(
            [this](const std::exception& erro) { erros.push_back(erro.what()); });
    }

    void TearDown() override
    {
        editor.reset();
        Q_Parametros.close();
        LiberaPesquisasGlobais();
        ui::Application::instance().setExceptionHandler({});
        ui::installDialogs(std::move(previousDialogs_));
        ParamsDatabase::TearDown();
    }

    // The list's query and the editor over it, for the session logged in.
    void abreEditor()
    {
        CriaPesquisasGlobais();
        MontaQ_Parametros(Q_Parametros, Upd_Parametros);
        Q_Parametros.afterInsert = [](data::Query& query) {
            query.fieldByName("ID_PARAMETRO_MATERIAIS").setAsFloat(ProximoSequencial("ZELTA_MAT.SQ_PARAMETRO_MATERIAIS"));
        };
        DS_Parametros.setDataSet(&Q_Parametros);
        Q_Parametros.open();
        editor = std::make_unique<TF_Parametros_Materiais_Detalhe>(DS_Parametros);
    }

    // Runs `roteiro` in the editor shown on the record whose `coluna` holds `valor`.
    void altera(const char* coluna, const data::Variant& valor, const std::function<void()>& roteiro)
    {
        ASSERT_TRUE(Q_Parametros.locate(coluna, {valor})) << coluna;
        mostraEditor(roteiro, [&] { editor->AlteraRegistro(Q_Parametros); });
    }

    // Runs `roteiro` in the editor shown on record `id`.
    void altera(int id, const std::function<void()>& roteiro)
    {
        altera("ID_PARAMETRO_MATERIAIS", data::Variant(id), roteiro);
    }

    // Runs `roteiro` in the editor shown on a new record.
    void novo(const std::function<void()>& roteiro)
    {
        mostraEditor(roteiro, [&] { editor->NovoRegistro(Q_Parametros); });
    }

    template <class T = QWidget>
    T& controle(const char* nome) const
    {
        return ui::component<T>(*editor, nome);
    }

    // Brings the page holding `controle` (and the pages holding that one) to the front,
    // as a user does before working there.
    static void mostraAbaDe(QWidget& controle)
    {
        for (QWidget* w = &controle; w && w->parentWidget(); w = w->parentWidget())
            if (qobject_cast<QStackedWidget*>(w->parentWidget()))
                if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                    abas->setCurrentWidget(w);
    }

    // Types `texto` over the edit's content and leaves it; an empty text clears it.
    void digita(const char* nome, const QString& texto)
    {
        auto& edit = controle<ui::DataEdit>(nome);
        mostraAbaDe(edit);
        ativa(*edit.window()); // a lookup dialog shown before may have taken the activation
        edit.setFocus();
        edit.selectAll();
        if (texto.isEmpty())
            QTest::keyClick(&edit, Qt::Key_Delete);
        else
            QTest::keyClicks(&edit, texto);
        edit.clearFocus();
    }

    void clica(const char* nome)
    {
        auto& botao = controle<QAbstractButton>(nome);
        mostraAbaDe(botao);
        botao.click();
    }

    void marca(const char* nome, bool marcado)
    {
        auto& caixa = controle<QCheckBox>(nome);
        mostraAbaDe(caixa);
        if (caixa.isChecked() != marcado)
            caixa.click();
    }

    data::Field& campo(const char* coluna) { return Q_Parametros.fieldByName(coluna); }
    std::string valor(const char* coluna) { return campo(coluna).asString(); }

    ui::TestDialogs& dialogs() { return static_cast<ui::TestDialogs&>(ui::dialogs()); }

    // The message boxes shown so far, modal forms left out.
    std::vector<ui::TestDialogs::Call> chamadas()
    {
        std::vector<ui::TestDialogs::Call> mostradas;
        for (const auto& chamada : dialogs().calls())
            if (chamada.kind != Kind::Modal)
                mostradas.push_back(chamada);
        return mostradas;
    }

    data::Query Q_Parametros;
    data::UpdateSQL Upd_Parametros;
    data::DataSource DS_Parametros;
    std::unique_ptr<TF_Parametros_Materiais_Detalhe> editor;
    std::vector<std::string> erros;

private:
    static void ativa(QWidget& janela)
    {
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    // The editor is the active window while `roteiro` runs, so focus moves as for a
    // user; changes left unsaved are dropped when it closes.
    void mostraEditor(const std::function<void()>& roteiro, const std::function<void()>& comando)
    {
        bool mostrado = false;
        dialogs().operate([&](QDialog& janela) {
            mostrado = true;
            ativa(janela);
            erros.clear(); // only what the test's own actions raise
            roteiro();
            dialogs().answer(ui::Answer::No);
        });
        comando();
        ASSERT_TRUE(mostrado);
    }

    std::unique_ptr<ui::Dialogs> previousDialogs_;
};
