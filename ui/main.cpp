#include "game/SystemRandom.h"
#include "look/Style.h"
#include "records/HighScoreStore.h"
#include "ui/help/QtHelpService.h"
#include "ui/help/QtWebLink.h"
#include "ui/records/GameFileDialogs.h"
#include "ui/records/RecordsWindows.h"
#include "ui/records/RememberingFileDialogs.h"
#include "ui/services/ProgramVersion.h"
#include "ui/services/QtMessageBox.h"
#include "ui/services/SystemClock.h"
#include "ui/services/WindowSettings.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableAccessibility.h"
#include "ui/title/QtAboutService.h"
#include "ui/title/SplashWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace orvandel;

namespace {

// Whether Qt has a display to open: an X or Wayland session, or a platform chosen by hand (with
// QT_QPA_PLATFORM or -platform, such as offscreen).
bool displayAvailable(int argc, char* argv[]) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Without a display Qt would end the game with advice to reinstall it; say what is missing.
    if (!displayAvailable(argc, argv)) {
        std::fputs("orvandel-poker: the game needs a desktop session, and there is none here "
                   "(DISPLAY and WAYLAND_DISPLAY are not set)\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kProgramTitle));
    QApplication::setApplicationVersion(versionNumberText());
    QApplication::setOrganizationName(QStringLiteral("Orvandel Software"));
    style::installFontSubstitution();
    nameWindowsForAssistiveTechnology();

    const QString programFolder = QCoreApplication::applicationDirPath();
    SystemRandom random;
    QtMessageBox messages;
    WindowSettings settings(WindowSettings::userFilePath());
    RememberingFileDialogs fileDialogs(
        settings, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // A copy run from its own folder (a build, an unpacked copy) has its Help folder beside it and
    // keeps its high scores there too. An installed copy shares its program folder with every
    // other program, so its high scores live in the user's data folder.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const bool installed = !QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral("Help")));
    HighScoreStore highScores(installed ? dataFolder : programFolder, dataFolder, messages);
    SystemClock clock;
    QtHelpService help(QtHelpService::helpFileCandidates(programFolder));
    QtWebLink web(messages);
    QtAboutService about(messages, clock);
    const WindowServices windows{help, web, about, clock};
    QtRecordsWindows records(highScores, windows);

    // The splash shows first; its timer then loads the main window and closes the splash,
    // which deletes itself. The window is declared after the services, so it goes first.
    std::unique_ptr<MainWindow> window;
    auto* splash = new SplashWindow({messages, clock}, [&] {
        window = std::make_unique<MainWindow>(MainWindowServices{
            messages, random, fileDialogs, highScores, records, windows, &settings});
        messages.setParent(window.get());
        // Where the player left it, or centred on the screen.
        window->adjustSize();
        settings.placeWindow(*window);
        window->show();
    });
    splash->show();
    return app.exec();
}
