#include "apps/common/QtCommandLine.h"

#include "apps/common/Arguments.h"

#include <QCommandLineParser>

#include <iostream>

namespace tool {

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

bool parseOptions(QCommandLineParser& parser, const QStringList& arguments, const char* program)
{
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            unexpected("--" + parser.unknownOptionNames().front().toStdString());
        throw UsageError(parser.errorText().toStdString());
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::cout << parser.helpText().replace(QLatin1String("<executable_name>"), QLatin1String(program)).toStdString();
        return false;
    }
    if (!parser.positionalArguments().isEmpty())
        unexpected(parser.positionalArguments().front().toStdString());
    return true;
}

} // namespace tool
