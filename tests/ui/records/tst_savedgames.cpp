/*
 * Saves and opens games through the main window's Fixture. The deck is stacked so that deals are
 * known in advance. Paths queued in files.answers are what the fake file dialogs return.
 * files.saved and files.opened count the dialogs shown, and messages records what the player is
 * told. Tests cover a round trip, cancelling, refusal of damaged files, where the real Qt dialogs
 * start, a missing folder and a disk that fills mid-save.
 */
#include "records/SavedGameFile.h"
#include "tests/support/FileBytes.h"
#include "tests/ui/MainWindowFixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// Deals a known hand and holds cards 2 and 5.
void dealAndHold(Fixture& f) {
    // The five stacked cards are dealt by Return, and keys 2 and 5 mark cards 2 and 5 as held.
    f.deck.stack({2, 17, 33, 48, 9});
    f.key(Qt::Key_Return);
    f.key(Qt::Key_2);
    f.key(Qt::Key_5);
}

} // namespace

class SavedGamesTest : public QObject {
    Q_OBJECT

private slots:
    // Save between deal and draw, open in a fresh window, draw: the same deck, the same holds,
    // the same statistics.
    void roundTripThroughTheWindow() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hand.opg"));
        Fixture first;
        dealAndHold(first);
        // The queued path is what the save dialog returns; with nothing queued the dialog acts as
        // cancelled.
        first.files.answers.push_back(path);
        first.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(first.files.saved, 1);
        QVERIFY(first.messages.shown.empty());
        const QByteArray bytes = readFile(path);
        // A saved game is 640 bytes.
        QCOMPARE(bytes.size(), 640);
        // At byte 348 a two-byte little-endian count of 5 is followed by the five letters of
        // "dealt". damagedFilesAreRefused overwrites the same two bytes.
        QCOMPARE(bytes.mid(348, 7), QByteArray("\x05\x00"
                                               "dealt",
                                               7));

        Fixture second;
        second.files.answers.push_back(path);
        second.clickToolButton("OpenGame");
        QCOMPARE(second.files.opened, 1);
        QVERIFY(second.messages.shown.empty());
        QCOMPARE(second.button("btnDeal")->text(), QStringLiteral("Draw"));
        // 995 is the total as it stood after the deal, so the opened game has restored it.
        QCOMPARE(second.text("txtTotal"), QStringLiteral("995"));
        QCOMPARE(second.label("lblCard2")->text(), QStringLiteral("Held"));
        QCOMPARE(second.label("lblCard5")->text(), QStringLiteral("Held"));
        QVERIFY(second.action("mnuCard2")->isChecked() && second.action("mnuCard5")->isChecked());
        QVERIFY(second.button("btnCard1")->isEnabled());
        // Between deal and draw the card buttons stay enabled for holding, while raising the stake
        // is not.
        QVERIFY(!second.button("btnIncrease")->isEnabled());
        QCOMPARE(second.shown(1), second.face(2));

        // Both games get the same replacement cards, so after the draw their records and all five
        // cards must match.
        first.deck.stack({20, 30, 40});
        second.deck.stack({20, 30, 40});
        first.key(Qt::Key_Return);
        second.key(Qt::Key_Return);
        QCOMPARE(second.window.game().SaveRecord(), first.window.game().SaveRecord());
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(second.shown(p), first.shown(p));
    }

    // No answer is queued, so both dialogs are counted once but return nothing and change nothing.
    void cancelChangesNothing() {
        Fixture f;
        dealAndHold(f);
        const SavedGameRecord before = f.window.game().SaveRecord();
        f.key(Qt::Key_O, Qt::ControlModifier);
        f.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.files.opened, 1);
        QCOMPARE(f.files.saved, 1);
        QVERIFY(f.messages.shown.empty());
        QCOMPARE(f.window.game().SaveRecord(), before);
    }

    // Before any deal, Save is disabled, so neither the toolbar nor Ctrl+S reaches the save
    // dialog.
    void saveIsOnlyReachableWhileEnabled() {
        Fixture f;
        f.clickToolButton("SaveGame");
        f.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.files.saved, 0);
    }

    // A file that is not a game we can continue is refused with its reason, and the game in play
    // stays exactly as it was.
    void damagedFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The base record is consistent: five cards dealt, their CardDealt flags set, and 47 cards
        // left, which is 52 minus 5. Each row breaks one part of it.
        SavedGameRecord good;
        good.Bet = 5;
        good.Total = 1000;
        good.Card = {1, 2, 3, 4, 5};
        for (int card : good.Card)
            good.CardDealt[card - 1] = 1;
        good.CardsLeft = 47;
        good.HoldTag = {"0", "0", "0", "0", "0"};
        const auto encode = [](const SavedGameRecord& r) {
            return toQByteArray(encodeSavedGame(r));
        };
        QTest::newRow("empty file") << QByteArray() << "short";
        QTest::newRow("cut short") << encode(good).left(300) << "short";
        SavedGameRecord card = good;
        card.Card[2] = 53;
        QTest::newRow("card 53") << encode(card) << "card";
        SavedGameRecord deck = good;
        deck.CardsLeft = 40;
        // An empty reason matches any message, so this row only requires that the file is refused.
        QTest::newRow("count disagrees with the deck") << encode(deck) << "";
        SavedGameRecord bet = good;
        bet.Bet = 1000;
        QTest::newRow("bet 1000") << encode(bet) << "bet";
        QByteArray runaway = encode(good);
        // Sets the string count at bytes 348–349 far beyond what the 640-byte record can hold.
        runaway[348] = char(0xff);
        runaway[349] = char(0x7f);
        QTest::newRow("string count past the record") << runaway << "";
    }
    void damagedFilesAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.opg"));
        writeFile(path, bytes);
        Fixture f;
        dealAndHold(f);
        const SavedGameRecord before = f.window.game().SaveRecord();
        f.files.answers.push_back(path);
        f.key(Qt::Key_O, Qt::ControlModifier);
        // Exactly one message, and it gives the failure and the reason together.
        QCOMPARE(f.messages.shown.size(), size_t(1));
        const QString message = QString::fromStdString(f.messages.shown.front());
        QVERIFY2(message.contains(QLatin1String("could not be opened")), qPrintable(message));
        QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
        QCOMPARE(f.window.game().SaveRecord(), before);
        QCOMPARE(f.button("btnDeal")->text(), QStringLiteral("Draw"));
        QCOMPARE(f.label("lblCard2")->text(), QStringLiteral("Held"));
        QCOMPARE(f.shown(1), f.face(2));
    }

    // A home without a documents folder: the dialogs start in the home with an empty name, so
    // Enter chooses nothing.
    void dialogsStartInAFolderThatExists_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("open") << false;
    }

    void dialogsStartInAFolderThatExists() {
        QFETCH(bool, save);
        QTemporaryDir home;
        // The Documents path is never created inside the temporary home, so the dialogs must fall
        // back to the home folder.
        QtGameFileDialogs dialogs(home.filePath(QStringLiteral("Documents")), home.path());
        QString folder;
        QString name;
        bool stayedOpen = false;
        // The zero-delay timer runs inside the modal dialog's loop. It records the start folder
        // and name, presses Return, notes whether the dialog stayed open, then rejects it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            folder = dialog->directory().absolutePath();
            name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            QTest::keyClick(dialog, Qt::Key_Return);
            stayedOpen = dialog->isVisible();
            dialog->reject();
        });

        const std::optional<QString> chosen =
            save ? dialogs.saveGamePath(nullptr) : dialogs.openGamePath(nullptr);

        QCOMPARE(folder, QDir(home.path()).absolutePath());
        QCOMPARE(name, QString());
        QVERIFY(stayedOpen);
        QVERIFY(!chosen);
        // Nothing was created in the home, not even the missing Documents folder.
        QVERIFY(QDir(home.path()).isEmpty());
    }

    void missingFolderIsTold() {
        QTemporaryDir dir;
        Fixture f;
        dealAndHold(f);
        // Several folders on the path are missing, so the save cannot create the file and the
        // player is told.
        f.files.answers.push_back(dir.filePath(QStringLiteral("no/such/folder/hand.opg")));
        f.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.messages.shown.size(), size_t(1));
        QVERIFY(QString::fromStdString(f.messages.shown.front())
                    .startsWith(QLatin1String("The game was not saved")));
    }

    // The disk fills up halfway through a save over an earlier game: the earlier file stays whole
    // and the player is told.
    void failedSaveKeepsTheEarlierFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hand.opg"));
        Fixture f;
        dealAndHold(f);
        f.files.answers.push_back(path);
        f.key(Qt::Key_S, Qt::ControlModifier);
        const QByteArray earlier = readFile(path);
        QCOMPARE(earlier.size(), 640);

        f.key(Qt::Key_F2);
        f.deck.stack({40, 41, 42, 43, 44});
        f.key(Qt::Key_Return);
        f.files.answers.push_back(path);
        // Files may grow to 100 bytes from here on; a larger write fails as on a full device.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        // Only the soft limit is lowered, to 100 bytes, below the 640 bytes a save writes. The old
        // limit and signal handler are restored right after the save.
        limit.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        f.key(Qt::Key_S, Qt::ControlModifier);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(f.messages.shown.size(), size_t(1));
        QVERIFY(QString::fromStdString(f.messages.shown.front())
                    .startsWith(QLatin1String("The game was not saved")));
        // The earlier file is byte-identical, and it is the only file in the folder, so no partial
        // or temporary file was left behind.
        QCOMPARE(readFile(path), earlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("hand.opg")});
    }
};

QTEST_MAIN(SavedGamesTest)
#include "tst_savedgames.moc"
