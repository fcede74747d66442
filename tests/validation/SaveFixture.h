#pragma once

#include "tests/common/ParamsDatabase.h"

#include "platform/ui/TestDialogs.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"

#include <QDialog>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The list form over a fresh demo database; saves go through the editor's own button.
class SaveFixture : public ParamsDatabase {
public:
    using Change = std::function<void(data::Query&)>;
    using Kind = ui::TestDialogs::Kind;

protected:
    struct Attempt {
        bool saved = false; // the editor closed after the click
        data::DataSetState state = data::DataSetState::Inactive;
    };

    void SetUp() override
    {
        ParamsDatabase::SetUp();
        previousDialogs_ = ui::installDialogs(std::make_unique<ui::TestDialogs>());
        login("ZELTA"); // sees every company
        form = std::make_unique<TF_Parametros_Materiais>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        ui::installDialogs(std::move(previousDialogs_));
        ParamsDatabase::TearDown(); // a table of cases sets up again in the same test
    }

    // A new session on the same database, as when the user starts the host again.
    void logInAgain()
    {
        form.reset();
        Data_Base.close();
        Data_Base.detach();
        session.reset();
        login("ZELTA");
        form = std::make_unique<TF_Parametros_Materiais>();
        form->show();
    }

    ui::TestDialogs& dialogs() { return static_cast<ui::TestDialogs&>(ui::dialogs()); }
    data::Query& Q() { return form->Q_Parametros; }

    // Opens the company's record in the editor, changes it and clicks save once;
    // `retry`, when given, runs in the still open editor after a refused save.
    Attempt save(long long company, const Change& change, const std::function<void(QDialog&)>& retry = {})
    {
        EXPECT_TRUE(Q().locate("CODIGO_EMPRESA", {data::Variant(static_cast<std::int64_t>(company))}));
        return run("B_Altera", change, retry);
    }
    Attempt saveNew(const Change& change, const std::function<void(QDialog&)>& retry = {})
    {
        return run("B_Novo", change, retry);
    }

    static void set(data::Query& record, const char* field, data::Variant value)
    {
        record.fieldByName(field).setValue(std::move(value));
    }
    static data::Variant n(double value) { return data::Variant(value); }
    static data::Variant s(const char* text) { return data::Variant(std::string(text)); }

    std::string snapshot() { return snapshotOf({"ZELTA_MAT.PARAMETRO_MATERIAIS", "DBA_JOBS"}); }

    bool jobExists(long long job) { return !sql::isNull(scalar("SELECT JOB FROM DBA_JOBS WHERE JOB = " + std::to_string(job))); }
    sql::Value stored(long long company, const std::string& column)
    {
        return scalar("SELECT " + column + " FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = " +
                      std::to_string(company));
    }

    // The message boxes shown, without the modal forms.
    std::vector<ui::TestDialogs::Call> messages()
    {
        std::vector<ui::TestDialogs::Call> shown;
        for (const auto& call : dialogs().calls())
            if (call.kind != Kind::Modal)
                shown.push_back(call);
        return shown;
    }

    // The messages shown, without the questions the user answered.
    std::vector<ui::TestDialogs::Call> refusals()
    {
        std::vector<ui::TestDialogs::Call> shown = messages();
        std::erase_if(shown, [](const auto& call) { return call.kind == Kind::Confirmation; });
        return shown;
    }

    // The texts of the message boxes shown, one per line, for failure reports.
    std::string shownTexts()
    {
        std::string texts;
        for (const auto& call : messages())
            texts += call.text.toStdString() + "\n";
        return texts;
    }

    static double number(const sql::Value& value)
    {
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            return static_cast<double>(*integer);
        if (const auto* real = std::get_if<double>(&value))
            return *real;
        return -1;
    }

    std::unique_ptr<TF_Parametros_Materiais> form;

private:
    Attempt run(const char* command, const Change& change, const std::function<void(QDialog&)>& retry)
    {
        Attempt attempt;
        dialogs().operate([&](QDialog& editor) {
            dialogs().clearCalls(); // only what the save shows
            change(Q());
            editor.findChild<QToolButton*>("B_Grava")->click();
            attempt.saved = !editor.isVisible();
            attempt.state = Q().state();
            if (!attempt.saved && retry)
                retry(editor);
        });
        form->findChild<QToolButton*>(command)->click();
        return attempt;
    }

    std::unique_ptr<ui::Dialogs> previousDialogs_;
};
