#include "platform/data/Error.h"

#include "platform/sql/Error.h"

namespace data {

namespace {
// Without a statement, the message stands alone.
std::string describe(const std::string& message, const std::string& statement)
{
    return statement.empty() ? message : message + "\nComando: " + statement;
}
} // namespace

Error::Error(const std::string& message, const std::string& statement)
    : std::runtime_error(describe(message, sql::redactSecrets(statement))), message_(message),
      statement_(sql::redactSecrets(statement))
{
}

ChangedByAnotherUser::ChangedByAnotherUser(const std::string& statement)
    : Error("O registro foi alterado ou excluído por outro usuário", statement)
{
}

} // namespace data
