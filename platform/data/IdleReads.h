#pragma once

namespace data {

// Whenever the program waits for its user (its event loop is about to sleep), every
// statement of every connected database that stopped part-way through its rows lets
// go of what it holds on the database: a list or a lookup left open never holds
// another program's save back. Takes effect once a QCoreApplication exists; each
// call after that is cheap.
void releaseIdleReadsWhileWaiting();

// The same at once, for callers that wait in other ways.
void releaseIdleReads();

} // namespace data
