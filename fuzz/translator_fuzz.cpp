// Feeds arbitrary text to the dialect translator: it must either translate or
// throw sql::Error, never crash, hang or read out of bounds.
#include "platform/sql/Error.h"
#include "platform/sql/Translator.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A few registered names so routine calls, arities and procedures are exercised.
std::shared_ptr<const sql::Routine> routines(const std::string& name)
{
    if (name == "ZELTA.PKG_ZELTA.GET_EMPRESA" || name == "F")
        return std::make_shared<const sql::Routine>(sql::Routine{name, sql::RoutineKind::Function, 0, {}});
    if (name == "ZELTA.P" || name == sql::kSetRoleProcedure)
        return std::make_shared<const sql::Routine>(sql::Routine{name, sql::RoutineKind::Procedure, -1, {}});
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sql::Translator translator(routines);
    try {
        translator.translate(text);
    } catch (const sql::Error&) {
    }
    try {
        for (const std::string& statement : translator.splitScript(text)) {
            try {
                translator.translate(statement);
            } catch (const sql::Error&) {
            }
        }
    } catch (const sql::Error&) {
    }
    return 0;
}
