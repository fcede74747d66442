#pragma once

#include "tests/common/DemoDatabase.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

// zelta_params run as a user runs it from a terminal with no display (the tool needs
// none), with the deployment's role password; the test program defines ZELTA_PARAMS_PROGRAM.
struct ParamsToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline ParamsToolRun runParamsTool(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELTA_ROLE_PASSWORD", demo_database::kRolePassword);
    for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(display);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZELTA_PARAMS_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}
