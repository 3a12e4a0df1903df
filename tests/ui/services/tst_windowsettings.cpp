/*
 * Checks how the settings file carries the main window's place and size, the advisor switch and
 * the game file dialogs' last folder from one start to the next. Each Run builds WindowSettings on
 * a file, gives it to the main window on fakes, sizes the window, places it from the settings and
 * shows it. Closing a Run's window writes its geometry, and a later Run or WindowSettings on the
 * same file reads it back. Hand-written, damaged and unreadable files must fall back to defaults:
 * the window's own size, centred, with the advisor off. Each test works in its own QTemporaryDir.
 */
#include "tests/ui/MainWindowFixture.h"
#include "ui/records/RememberingFileDialogs.h"
#include "ui/services/WindowSettings.h"

#include <QFileDialog>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QTimer>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// One run of the program: the real main window on fakes, with its settings in the given file,
// placed as the program places it.
struct Run {
    // settings is declared before table, so it is built from the file before table takes its
    // address.
    WindowSettings settings;
    WindowOnFakes table{&settings};
    MainWindow& window = table.window;
    explicit Run(const QString& file) : settings(file) {
        // adjustSize gives the window its own size first; placeWindow keeps that size when nothing
        // sound is remembered.
        window.adjustSize();
        settings.placeWindow(window);
        window.show();
        // Waits until the window is on screen, so that its geometry is settled before tests read
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    bool advisorOn() {
        return window.findChild<QAction*>(QStringLiteral("mnuAdvisor"))->isChecked();
    }
};

// Centred on the screen, give or take the window frame.
bool centred(const QWidget& window) {
    // Compares the outer frame's centre with the centre of the screen's available area, allowing 8
    // pixels each way for the frame.
    const QPoint offset =
        window.frameGeometry().center() - window.screen()->availableGeometry().center();
    return std::abs(offset.x()) <= 8 && std::abs(offset.y()) <= 8;
}

// Answers the next file dialog with a file of the given folder, after noting where it started.
void answerDialog(QString& startedIn, const QString& file) {
    // The zero-delay timer fires once the dialog's own event loop runs, so the dialog is then the
    // active modal widget. startedIn is captured by reference and must outlive that call.
    QTimer::singleShot(0, [&startedIn, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // With no file dialog open, nothing is noted or answered.
        if (!dialog)
            return;
        // Noted before answering, so it is the folder the dialog opened in.
        startedIn = dialog->directory().absolutePath();
        if (file.isEmpty()) {
            // An empty file name cancels, as a user closing the dialog would.
            dialog->reject();
            return;
        }
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
    });
}

// Writes the bytes as the folder's settings file; a failed open or short write ends the whole run.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("orvandel-poker.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The size the window takes when nothing is remembered, the advisor off.
QSize defaultSize() {
    // A new folder holds no settings file, so this Run sees nothing remembered.
    QTemporaryDir dir;
    Run run(dir.filePath(QStringLiteral("orvandel-poker.conf")));
    return run.window.size();
}

} // namespace

class WindowSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void secondStartRestoresPlaceSizeAndAdvisor() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("orvandel-poker.conf"));
        const QRect left(40, 30, 640, 540);
        {
            Run first(file);
            QVERIFY(!first.advisorOn());
            first.window.setGeometry(left);
            // Ctrl+A toggles the advisor item.
            QTest::keyClick(&first.window, Qt::Key_A, Qt::ControlModifier);
            QVERIFY(first.advisorOn());
            first.window.close();
        }
        Run second(file);
        // The exact rectangle comes back, place and size.
        QCOMPARE(second.window.geometry(), left);
        QVERIFY(second.advisorOn());
        // Switched off, it stays off at the next start.
        QTest::keyClick(&second.window, Qt::Key_A, Qt::ControlModifier);
        // A fresh WindowSettings reads the file directly, so the switch must already be written
        // when toggled, without any close.
        QVERIFY(!WindowSettings(file).advisorOn());
    }

    void maximisedWindowRemembersItsNormalPlace() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("orvandel-poker.conf"));
        const QRect normal(40, 30, 600, 520);
        {
            Run first(file);
            first.window.setGeometry(normal);
            // The second run must get the rectangle set before maximising, not the maximised
            // geometry.
            first.window.showMaximized();
            QTRY_VERIFY(first.window.isMaximized());
            // Waits until maximising has changed the geometry, so the close happens in the
            // maximised state.
            QTRY_VERIFY(first.window.geometry() != normal);
            first.window.close();
        }
        Run second(file);
        QCOMPARE(second.window.geometry(), normal);
    }

    // Values put in the file by hand or by another program: each one out of range gives the
    // default: the window's own size, centred (a place means nothing without its size). What
    // the game writes back is sound.
    void valuesOutOfRangeGiveTheDefault_data() {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QSize>("size");   // none: the window's own size
        QTest::addColumn<QPoint>("place"); // none: centred
        const QSize none;
        // (-1, -1) in the place column marks a row whose window must be centred rather than placed
        // at a fixed point.
        const QPoint centred(-1, -1);
        QTest::newRow("sound") << QByteArray("x=40\ny=30\nwidth=640\nheight=540\n")
                               << QSize(640, 540) << QPoint(40, 30);
        // A place out of range keeps a sound size and only centres; a size out of range drops both
        // size and place.
        QTest::newRow("x at the top of int")
            << QByteArray("x=2147483647\ny=30\nwidth=640\nheight=540\n") << QSize(640, 540)
            << centred;
        QTest::newRow("y at the bottom of int")
            << QByteArray("x=40\ny=-2147483648\nwidth=640\nheight=540\n") << QSize(640, 540)
            << centred;
        QTest::newRow("width of 999999999")
            << QByteArray("x=40\ny=30\nwidth=999999999\nheight=540\n") << none << centred;
        QTest::newRow("height at the top of int")
            << QByteArray("x=40\ny=30\nwidth=640\nheight=2147483647\n") << none << centred;
        QTest::newRow("all four at once")
            << QByteArray("x=2147483647\ny=-2147483648\nwidth=999999999\nheight=2147483647\n")
            << none << centred;
        // This row relies on 5000 pixels being wider than the screen the test runs on.
        QTest::newRow("larger than the screen")
            << QByteArray("x=0\ny=0\nwidth=5000\nheight=540\n") << none << centred;
        // 100 by 80 is below the size the window can take, so it falls back to the default as
        // well.
        QTest::newRow("smaller than the window can be")
            << QByteArray("x=40\ny=30\nwidth=100\nheight=80\n") << none << centred;
    }
    void valuesOutOfRangeGiveTheDefault() {
        QFETCH(QByteArray, window);
        QFETCH(QSize, size);
        QFETCH(QPoint, place);
        // Rows with no size expect the size the window takes with nothing remembered, measured by
        // a separate Run.
        if (!size.isValid())
            size = defaultSize();
        QTemporaryDir dir;
        const QString file =
            writeFile(dir, "[games]\nfolder=/srv/games\n[window]\n" + window); // still read
        QRect placed;
        {
            Run run(file);
            QCOMPARE(run.settings.savedGamesFolder(), QStringLiteral("/srv/games"));
            QCOMPARE(run.window.size(), size);
            if (place == QPoint(-1, -1)) {
                QVERIFY(centred(run.window));
            } else {
                QCOMPARE(run.window.geometry().topLeft(), place);
            }
            // Whatever this run ended with, the centred default included, must survive the write
            // at close and the next read.
            placed = run.window.geometry();
            run.window.close();
        }
        // What was written at the close comes back as it was.
        Run next(file);
        QCOMPARE(next.window.geometry(), placed);
    }

    // Places are chosen against the primary screen's geometry; the size written is 600 × 520 in
    // every row.
    void placeOffEveryScreenIsCentred_data() {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("isCentred");
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTest::newRow("on the screen") << QPoint(10, 20) << false;
        QTest::newRow("far right") << QPoint(screen.right() + 500, 20) << true;
        QTest::newRow("far below") << QPoint(10, screen.bottom() + 500) << true;
        QTest::newRow("left of the screen") << QPoint(-5000, 20) << true;
        // From x = -400, a 600-pixel window spans -400 to 200 with its middle at -100, left of the
        // screen, so it is centred though part of it shows.
        QTest::newRow("middle off the left edge") << QPoint(-400, 20) << true;
        // y = -100 puts the top of the window, where its title bar sits, above the screen.
        QTest::newRow("title bar above the screen") << QPoint(10, -100) << true;
    }
    void placeOffEveryScreenIsCentred() {
        QFETCH(QPoint, place);
        QFETCH(bool, isCentred);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("orvandel-poker.conf"));
        // Written through the settings' own setter, so that only the place decides the outcome.
        WindowSettings(file).setWindowGeometry(QRect(place, QSize(600, 520)));

        Run run(file);
        if (isCentred) {
            QVERIFY(centred(run.window));
        } else {
            QCOMPARE(run.window.geometry().topLeft(), place);
        }
        // Centring moves the window but keeps the written size.
        QCOMPARE(run.window.size(), QSize(600, 520));
    }

    // Bytes with an explicit length of 11 so the embedded zero bytes are kept, a file cut mid-key,
    // words where numbers belong, and a zero and a negative size.
    void damagedFileGivesDefaults_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13[[[\x01=\xfe\n\x00", 11);
        QTest::newRow("cut short") << QByteArray("[window]\nx=40\ny=30\nwid");
        QTest::newRow("words for numbers")
            << QByteArray("[window]\nx=left\ny=top\nwidth=wide\nheight=tall\n"
                          "[advisor]\non=banana\n");
        QTest::newRow("no size") << QByteArray("[window]\nx=40\ny=30\nwidth=0\nheight=-7\n");
    }
    void damagedFileGivesDefaults() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString file = writeFile(dir, bytes);

        Run run(file);
        QCOMPARE(run.window.size(), defaultSize());
        QVERIFY(!run.advisorOn());
        // A damaged file also loses the saved games folder.
        QCOMPARE(run.settings.savedGamesFolder(), QString());
        QVERIFY(centred(run.window));
        // The next change is kept all the same.
        run.settings.setAdvisorOn(true);
        QVERIFY(WindowSettings(file).advisorOn());
    }

    // A file that holds no settings is replaced by the first settings written, whether the
    // settings reader took its bytes for keys or for a damaged file.
    void unreadableSettingsAreReplaced_data() {
        QTest::addColumn<QByteArray>("garbage");
        // Seeded generators give the same 4096 bytes on every run, so each row keeps landing in
        // the same reading.
        auto randomBytes = [](quint32 seed) {
            QRandomGenerator random(seed);
            QByteArray bytes(4096, '\0');
            for (char& byte : bytes)
                byte = static_cast<char>(random.bounded(256));
            return bytes;
        };
        QTest::newRow("random bytes read as keys") << randomBytes(2);
        QTest::newRow("random bytes read as damaged") << randomBytes(1);
        // The note key of this text must not survive the rewrite.
        QTest::newRow("text read as damaged") << QByteArray("[window\nx=40\nnote=kept\n");
    }
    void unreadableSettingsAreReplaced() {
        QFETCH(QByteArray, garbage);
        QTemporaryDir dir;
        const QString file = writeFile(dir, garbage);
        const QRect left(40, 30, 640, 540);
        {
            Run run(file);
            QVERIFY(!run.advisorOn());
            QVERIFY(centred(run.window));
            run.window.setGeometry(left);
            QTest::keyClick(&run.window, Qt::Key_A, Qt::ControlModifier);
            run.window.close();
        }
        // The rewritten file must read without error and hold exactly the five keys this run set.
        const QSettings written(file, QSettings::IniFormat);
        QCOMPARE(written.status(), QSettings::NoError);
        QCOMPARE(written.allKeys(),
                 QString::fromLatin1("advisor/on window/height window/width window/x window/y")
                     .split(u' '));
        QCOMPARE(written.value(QStringLiteral("advisor/on")).toString(), QStringLiteral("true"));
        QCOMPARE(written.value(QStringLiteral("window/x")).toInt(), 40);
        QCOMPARE(written.value(QStringLiteral("window/height")).toInt(), 540);
        QFile bytes(file);
        QVERIFY(bytes.open(QIODevice::ReadOnly));
        // Every byte must be printable ASCII or a newline, so no byte of the garbage is carried
        // over.
        for (const char byte : bytes.readAll())
            QVERIFY2(byte == '\n' || (byte >= ' ' && byte <= '~'), "a byte of the garbage");
        Run next(file);
        QCOMPARE(next.window.geometry(), left);
        QVERIFY(next.advisorOn());
    }

    void unreadableFileGivesDefaults() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("orvandel-poker.conf"));
        // A folder at the settings path can be neither read as a file nor written.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("orvandel-poker.conf"))); // a folder
        WindowSettings settings(file);
        QVERIFY(!settings.advisorOn());
        settings.setAdvisorOn(true); // cannot be written: this run goes on
        // The value is kept in memory for the rest of the run, though the write failed.
        QVERIFY(settings.advisorOn());
    }

    void dialogsStartInTheFolderLastUsed_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    // documents is where a dialog starts when nothing is remembered; what is remembered is the
    // folder of the last game chosen.
    void dialogsStartInTheFolderLastUsed() {
        QFETCH(bool, save);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("orvandel-poker.conf"));
        QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("documents")) && root.mkpath(QStringLiteral("games")));
        const QString documents = root.filePath(QStringLiteral("documents"));
        const QString games = root.filePath(QStringLiteral("games"));
        const QString game = QDir(games).filePath(QStringLiteral("hand.opg"));
        if (!save) // an existing game to open; a save goes to a new name, asking nothing
            QVERIFY(QFile(game).open(QIODevice::WriteOnly));
        auto ask = [save](GameFileDialogs& dialogs) {
            return save ? dialogs.saveGamePath(nullptr) : dialogs.openGamePath(nullptr);
        };

        QString startedIn;
        {
            WindowSettings settings(file);
            RememberingFileDialogs dialogs(settings, documents, dir.path());
            answerDialog(startedIn, QString()); // a cancel remembers nothing
            // A cancel returns no path.
            QVERIFY(!ask(dialogs));
            QCOMPARE(startedIn, documents);
            answerDialog(startedIn, game);
            QCOMPARE(ask(dialogs), std::optional<QString>(game));
            // This dialog still started in documents, since a folder is remembered only once a
            // file is chosen.
            QCOMPARE(startedIn, documents);
        }
        {
            WindowSettings settings(file); // the next start
            RememberingFileDialogs dialogs(settings, documents, dir.path());
            answerDialog(startedIn, QString());
            ask(dialogs);
            // The new WindowSettings read the games folder from the file.
            QCOMPARE(startedIn, games);
        }
        // Once the remembered folder is gone, the dialog falls back to documents.
        QVERIFY(QDir(games).removeRecursively());
        WindowSettings settings(file);
        RememberingFileDialogs dialogs(settings, documents, dir.path());
        answerDialog(startedIn, QString());
        ask(dialogs);
        QCOMPARE(startedIn, documents);
    }
};

QTEST_MAIN(WindowSettingsTest)
#include "tst_windowsettings.moc"
