#pragma once

#include "game/HandEvaluator.h"
#include "look/Twips.h"
#include "records/HighScoreStore.h"
#include "records/SavedGameStore.h"
#include "tests/support/ServiceFakes.h"
#include "tests/support/TestFakes.h"
#include "ui/records/GameFileDialogs.h"
#include "ui/records/RecordsWindows.h"
#include "ui/table/ClickableLabel.h"
#include "ui/table/Deck.h"
#include "ui/table/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <deque>

namespace orvandel::test {

// File dialogs that answer with the paths they are given (an empty path, or none left: the player
// cancels) and count how often they were shown.
class FakeFileDialogs final : public GameFileDialogs {
public:
    std::optional<QString> openGamePath(QWidget*) override { return next(opened); }
    std::optional<QString> saveGamePath(QWidget*) override { return next(saved); }
    std::deque<QString> answers;
    int opened = 0;
    int saved = 0;

private:
    std::optional<QString> next(int& count) {
        ++count;
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
};

// Records windows that only write what was asked of them into the shared log.
class FakeRecordsWindows final : public RecordsWindows {
public:
    explicit FakeRecordsWindows(QStringList& log) : log_(log) {}
    void showStatistics(QWidget* owner, const GameStats& stats) override {
        log_ << QStringLiteral("statistics %1 %2").arg(owner->objectName()).arg(stats.at(1, 1));
    }
    void showHighScores(QWidget* owner) override {
        log_ << QStringLiteral("high scores ") + owner->objectName();
    }
    void leaveGame(QWidget* owner, std::int32_t total) override {
        log_ << QStringLiteral("leave %1 %2").arg(owner->objectName()).arg(total);
    }

private:
    QStringList& log_;
};

// The first five cards left in the deck, in card order, that make no winning hand.
inline std::array<int, 5> firstLosingHand(const GameState& state) {
    std::vector<int> deck;
    for (int card = 1; card <= 52; ++card)
        if (state.CardDealt[card] == 0)
            deck.push_back(card);
    const int n = static_cast<int>(deck.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        const std::array<int, 5> hand{deck[a], deck[b], deck[c], deck[d], deck[e]};
                        if (classifyCards(hand) == NoWin)
                            return hand;
                    }
    qFatal("no losing hand left");
}

// The real main window on fakes, with the settings kept between runs if a test gives them.
struct WindowOnFakes {
    StackedDeck deck;
    RecordingMessages messages;
    FakeFileDialogs files;
    QTemporaryDir folder;
    HighScoreStore highScores{folder.path(), folder.filePath(QStringLiteral("data")), messages};
    FakeServices fakes;
    FakeRecordsWindows records{fakes.log};
    MainWindow window;
    explicit WindowOnFakes(WindowSettings* settings = nullptr)
        : window({messages, deck, files, highScores, records, fakes.services, settings}) {}
};

// The real main window on fakes, shown at its smallest size and active.
struct Fixture : WindowOnFakes {
    explicit Fixture(WindowSettings* settings = nullptr) : WindowOnFakes(settings) {
        deck.watch(window.game());
        window.show();
        window.resize(window.minimumSizeHint());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    template <typename T> T* find(const char* name) {
        T* w = window.findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    QAction* action(const char* name) { return find<QAction>(name); }
    QLabel* label(const char* name) { return find<QLabel>(name); }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&window, static_cast<Qt::Key>(key), modifiers);
    }
    void clickToolButton(const char* key) {
        auto* bar = find<QToolBar>("Toolbar1");
        for (QAction* a : bar->actions())
            if (a->data().toString() == QLatin1String(key))
                QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
    }
    // The card shown in an image, as the card-pictures control would give it.
    QImage shown(int position) {
        return find<QLabel>(qPrintable(QStringLiteral("imgCard%1").arg(position)))
            ->pixmap()
            .toImage();
    }
    QImage face(int card) { return find<Deck>("Deck1")->face(card).toImage(); }
    // Opens a saved game holding `record`, as the player would from Game, Open Game.
    void openRecord(const SavedGameRecord& record) {
        const QString path = folder.filePath(QStringLiteral("opened.opg"));
        QCOMPARE(writeSavedGame(path, record), QString());
        files.answers.push_back(path);
        key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY2(messages.shown.empty(), messages.shown.empty() ? "" : messages.shown[0].c_str());
    }
};

} // namespace orvandel::test
