#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orvandel::test {

// What a command-line program printed and returned, run as a user would run it.
struct ToolRun {
    bool endedNormally = false; // it finished in time and was not killed or crashed
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolRun
runTool(const QString& program, const QStringList& arguments, int timeoutMs,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    ToolRun run;
    run.endedNormally =
        tool.waitForFinished(timeoutMs) && tool.exitStatus() == QProcess::NormalExit;
    run.exitCode = tool.exitCode();
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

} // namespace orvandel::test
