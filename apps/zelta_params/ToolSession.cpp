/*
 * Holds one suite connection for a command-line run, with Data_Base in front of it for as long as
 * the object lives. Construction opens the connection, requires the suite role and only then
 * attaches it. useCompany first queries whether the user may see the company, so a refused number
 * never reaches SET_EMPRESA.
 */
#include "apps/zelta_params/ToolSession.h"

#include "platform/data/Query.h"
#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "suite/Suite.h"

namespace params {

ToolSession::ToolSession(const std::string& folder, const std::string& user)
    : user_(user), connection_(suite::openSession(folder, user))
{
    // Only the role check is translated to ToolError here; openSession runs in the initializer
    // list, outside this try.
    try {
        suite::requireSuiteRole(*connection_);
    } catch (const sql::Error& error) {
        throw ToolError(error.message());
    }
    Data_Base.attach(connection_);
}

ToolSession::~ToolSession()
{
    Data_Base.close();
    Data_Base.detach();
}

void ToolSession::useCompany(std::int64_t company)
{
    data::Query visible;
    visible.setSql({"SELECT E.CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA E",
                    " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                    "   AND ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"});
    visible.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
    visible.open();
    if (visible.isEmpty())
        throw ToolError("a empresa " + std::to_string(company) + " não existe ou o usuário " + user_ +
                        " não tem acesso a ela");
    data::Query session;
    session.setSqlText("BEGIN ZELTA.SET_NLS_PARAMETERS; ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;");
    session.paramByName("EMPRESA").setAsFloat(static_cast<double>(company));
    session.execSql();
}

} // namespace params
