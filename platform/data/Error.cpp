#include "platform/data/Error.h"

namespace data {

namespace {
std::string describe(const std::string& message, const std::string& statement)
{
    return statement.empty() ? message : message + "\nComando: " + statement;
}
} // namespace

Error::Error(const std::string& message, const std::string& statement)
    : std::runtime_error(describe(message, statement)), message_(message), statement_(statement)
{
}

} // namespace data
