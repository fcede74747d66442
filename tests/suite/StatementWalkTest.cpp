// Every statement the plug-in runs on the suite database prepares and runs on a
// demo database; the list lives in statements.sql beside this file.
#include "DemoSession.h"

#include "platform/sql/Error.h"

#include <fstream>
#include <sstream>

namespace {

struct Case {
    std::string name;
    std::vector<std::pair<std::string, sql::Value>> binds;
    std::string text;
    std::string first; // run before, in the same transaction
};

std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The form of the text picks the type: null is an empty value, '1.5' stays text because quotes are
// checked before the dot, 1.5 becomes a double and 12 an integer.
sql::Value parseValue(const std::string& text)
{
    if (text == "null")
        return {};
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
        return text.substr(1, text.size() - 2);
    if (text.find('.') != std::string::npos)
        return std::stod(text);
    return static_cast<std::int64_t>(std::stoll(text));
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // cannot loop for ever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<Case> loadCases()
{
    std::ifstream file(ZELTA_SUITE_STATEMENTS);
    std::vector<Case> cases;
    Case current;
    std::string line;
    while (std::getline(file, line)) {
        // The longer prefixes come first, since "--@ " would match these lines too. A name line
        // starts a fresh Case, so its first and bind lines must follow it.
        if (line.rfind("--@ first ", 0) == 0) {
            current.first = line.substr(10);
        } else if (line.rfind("--@ :", 0) == 0) {
            const auto equals = line.find('=');
            current.binds.emplace_back(trim(line.substr(5, equals - 5)), parseValue(trim(line.substr(equals + 1))));
        } else if (line.rfind("--@ ", 0) == 0) {
            current = Case{line.substr(4), {}, {}, {}};
        } else if (line == "/") {
            current.text = replaceAll(current.text, "@ROLE_PASSWORD@", kTestRolePassword);
            cases.push_back(current);
        } else if (!current.name.empty() && (line.rfind("--", 0) != 0 || !current.text.empty())) {
            // Comment lines are skipped until the statement has begun and kept as part of it
            // afterwards.
            current.text += (current.text.empty() ? "" : "\n") + line;
        }
    }
    return cases;
}

class StatementWalk : public EngineDemoSession {};

TEST_P(StatementWalk, EveryStatementPreparesAndRunsOnTheDemoDatabase)
{
    const auto cases = loadCases();
    // A statements file that cannot be opened yields no cases, and the walk would pass without
    // running anything.
    ASSERT_GT(cases.size(), 100u);
    run("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;", {{"empresa", 1.0}});
    for (const Case& statementCase : cases) {
        SCOPED_TRACE(statementCase.name);
        db->begin();
        try {
            if (!statementCase.first.empty())
                run(statementCase.first);
            sql::Statement statement = db->prepare(statementCase.text);
            // Every parameter starts as null, so one the case gives no value still has a binding.
            for (const auto& name : statement.parameterNames())
                statement.bind(name, sql::Value{});
            for (const auto& [name, value] : statementCase.binds)
                statement.bind(name, value);
            int rows = 0;
            while (statement.step())
                ++rows;
            // A statement with columns is a query and must find demo data; the others only have to
            // run.
            if (statement.columnCount() > 0) {
                EXPECT_GT(rows, 0) << statementCase.name << " returned no row";
            }
        } catch (const sql::Error& error) {
            ADD_FAILURE() << statementCase.name << ": " << error.what();
        }
        // Undoes the case, whether it failed or not, so that no case builds on the changes of
        // another.
        db->rollback();
    }
}

ZELTA_ON_BOTH_ENGINES(StatementWalk);

} // namespace
