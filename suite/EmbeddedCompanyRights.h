#pragma once

namespace sql {
class Connection;
}

namespace suite {

// The company rules a server keeps as row rules, kept on an embedded session for what
// it writes: a user writes the supplies record and its lists only for the companies
// ZELTA.PERMISSAO_EMPRESA grants it; of another company's record taking part in the
// shared preventive reservation only the common hour may change (a save moves it with
// its own); who sees which company and the users' restrictions are written by the
// suite's user ZELTA alone. TEMP triggers of the session, which reach every file of
// the folder. Reading is not restricted: whoever may read the folder reads every company.
void installEmbeddedCompanyRights(sql::Connection& session);

} // namespace suite
