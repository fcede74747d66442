#pragma once

#include <sqlite3.h>

#include <string>

// The history of the supplies parameters: every insert, update and delete of a
// company's parameter record, of its lists and of the shared settings it uses (the
// numeric code ranges, the product lines of groups), one row per column changed, kept
// by the database itself in ZELTA_MAT.HISTORICO_PARAMETROS. Users read it (on a server
// only for the companies they may see); only the database's own triggers write it,
// and a row is removed only once it is older than the retention setting
// (ZELTA_MAT.CONFIG_HISTORICO.DIAS_RETENCAO, days; the database owner changes it).
//
// Who, when and which save: the session's login (on a server session_user, never a
// name the client sends), the suite's clock (SYSDATE), the program (on a server its
// application_name) and a change-set number shared by every row of one transaction
// (on a server txid_current()).
//
// On the embedded engine a persistent trigger can write only into its own file, and the
// parameter tables and the shared settings live in different files; the triggers that
// write the history are therefore TEMP triggers every suite session creates as it opens
// (they reach every attached file and the session's own functions: user, clock, change
// set, program). The persistent triggers in the history's file refuse every update and
// the delete of a row still within retention to any writer, and the session's
// authorizer refuses writes to the history that do not come from a trigger. A program
// that opens the files without the suite's session (a plain sqlite3 shell) is not
// recorded: on the embedded engine the files belong to whoever holds the folder.
namespace suite {

inline constexpr const char* kChangeLogTable = "HISTORICO_PARAMETROS";

// Tables of both engines, appended to ZELTA_MAT's description.
const char* changeLogDdl();
// The embedded engine's guards, in ZELTA_MAT's file.
const char* changeLogEmbeddedDdl();
// The server's trigger function, triggers and row rule; run once the rows are in.
std::string serverChangeLogDdl();
// The server's grants: read for the role, writes for nobody.
const char* serverChangeLogGrants();

// Session setup: the embedded session's functions, hooks and TEMP triggers. Its rule for
// the authorizer is changeLogAuthorization, which the session's authorizer applies.
void installChangeLog(sqlite3* db);

// The authorizer's rule for the history (EmbeddedRights applies it to every user, the
// suite's role or not): SQLITE_OK or SQLITE_DENY.
int changeLogAuthorization(int action, const char* first, const char* second, const char* database,
                           const char* trigger);

} // namespace suite
