#pragma once

#include "platform/sql/Routines.h"
#include "platform/sql/TranslationTarget.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sql {

// What one statement of the dialect becomes for the engine.
struct Translation {
    std::vector<std::string> statements;  // run in this order
    std::string sqliteText;               // the statements joined by ";\n", as shown
    bool block = false;                   // a BEGIN ... END block: all statements or none
    bool hasSecret = false;               // carries a password: never cache or show it
    std::vector<std::string> parameters;  // upper-case, without ':', first appearance, once each
    // Values taken out of the text (a role password), bound by the statement itself to
    // the last parameters, so no statement text the engine sees or logs holds them.
    std::vector<std::string> carriedValues;
    std::vector<std::string> routines;    // registered routines the statements call
    std::vector<int> dateColumns;         // result columns that are date expressions (SYSDATE + 1, TO_DATE(...))
};

// A statement that draws sequence values: running it again draws others.
bool drawsSequenceValues(const Translation& translation);

using RoutineLookup = std::function<std::shared_ptr<const Routine>(const std::string& upperName)>;

// Rewrites the Oracle dialect into the target engine's. Pure text work: no engine needed,
// so it can be tested and fuzzed on its own. Text inside string literals,
// comments and quoted names is never changed. Anything it cannot translate
// faithfully is an sql::Error naming the token and its position.
class Translator {
public:
    explicit Translator(RoutineLookup lookup = findRoutine, const TranslationTarget& target = sqliteTarget());

    // One statement or one BEGIN ... END block; a trailing ';' is allowed.
    Translation translate(std::string_view text) const;

    // Cuts a script into its statements and blocks, comments kept with the statement they precede.
    std::vector<std::string> splitScript(std::string_view text) const;

private:
    RoutineLookup lookup_;
    const TranslationTarget* target_;
};

} // namespace sql
