#pragma once

namespace sql {
class Connection;
}

namespace suite {

// The rights a server gives a suite login, kept on an embedded session: the suite's
// tables, sequences and routines are for the holders of ZELTA_USER; every user
// reaches the session's own hand-off view, DUAL, its private tables and the
// routines a host calls before the role is set. What the suite's routines and
// the hand-off view's triggers do inside runs with the suite's rights, as a
// server's owner-rights functions do. Checked as each statement is prepared.
//
// On the files this keeps the tools as honest as the server keeps them; it is no
// lock against whoever may read the files themselves (the folder's permissions are).
void installEmbeddedRights(sql::Connection& session);

// Whether the embedded session's user holds ZELTA_USER.
bool holdsSuiteRole(const sql::Connection& session);

} // namespace suite
