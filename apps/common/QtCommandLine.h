#pragma once

#include <QStringList>

class QCommandLineParser;

// The programs that read their options with Qt's parser read them before their
// QApplication exists (so --help and a wrong option need no display).
namespace tool {

QStringList argumentList(int argc, char** argv);

// Parses `arguments`; a wrong option is a UsageError naming it. Returns false when the
// user asked for --help, which is then printed on standard output for `program`.
bool parseOptions(QCommandLineParser& parser, const QStringList& arguments, const char* program);

} // namespace tool
