// How long the first press of F1 takes: from the help call on a cold help service to the first
// paint of the page. One cold start per process, so this is a plain program rather than a
// repeated benchmark. Run it under an X server, for example:
//   xvfb-run -s "-screen 0 1280x1024x24" ./build/bench/help/bench_help_cold_start
// An optional argument names another help file.

#include "ui/help/QtHelpService.h"
#include "ui/services/WindowServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>

namespace {

// Notes the first paint of a widget and ends the event loop.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}
    qint64 nanoseconds = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && nanoseconds < 0) {
            nanoseconds = clock_.nsecsElapsed();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString file =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ORVANDEL_HELP_FILE);

    // The game's table is already on screen when F1 is pressed: the toolkit is warm.
    QLabel table(QStringLiteral("Orvandel Poker"));
    table.resize(540, 430);
    table.show();
    QTimer::singleShot(300, &app, &QCoreApplication::quit);
    app.exec();

    QElapsedTimer clock;
    clock.start();
    orvandel::QtHelpService help({file});
    help.help(orvandel::HelpCommand::DisplayTopic, orvandel::kWelcomeTopic);
    const qint64 returned = clock.nsecsElapsed();

    QTextBrowser* page = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HelpWindow"))
            page = w->findChild<QTextBrowser*>(QStringLiteral("helpPage"));
    if (!page) {
        std::fprintf(stderr, "no help window: is %s there?\n", qPrintable(file));
        return 1;
    }
    FirstPaint painted(clock);
    page->viewport()->installEventFilter(&painted);
    QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    app.exec();

    std::printf("help(DisplayTopic, \"Welcome.htm\") returned after %.1f ms\n", returned / 1e6);
    std::printf("the page was first painted after   %.1f ms\n", painted.nanoseconds / 1e6);
    return painted.nanoseconds < 0 ? 1 : 0;
}
