// Speed of the table: from a press of Deal (or Draw) to the repainted window, offscreen; and how
// long the window's event loop can go without a turn while the next hand's return is computed.
#include "game/CardCodes.h"
#include "game/SystemRandom.h"
#include "records/HighScoreStore.h"
#include "ui/advisor/NextHandReturn.h"
#include "ui/records/GameFileDialogs.h"
#include "ui/records/RecordsWindows.h"
#include "ui/table/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace orvandel;

namespace {

class QuietMessages final : public MessageSink {
public:
    void showMessage(const std::string&) override {}
};

class NoDialogs final : public GameFileDialogs {
public:
    std::optional<QString> openGamePath(QWidget*) override { return std::nullopt; }
    std::optional<QString> saveGamePath(QWidget*) override { return std::nullopt; }
};

// Help, web link, About and clock that do nothing: the benchmark never reaches them.
class NoWindows final : public HelpService, public WebLink, public AboutService, public Clock {
public:
    void help(HelpCommand, const QString&) override {}
    void HyperJump(const QString&) override {}
    void showAbout(QWidget*) override {}
    QDate today() const override { return QDate(2026, 12, 12); }
};

class NoRecordsWindows final : public RecordsWindows {
public:
    void showStatistics(QWidget*, const GameStats&) override {}
    void showHighScores(QWidget*) override {}
    void leaveGame(QWidget*, std::int32_t) override {}
};

void BM_DealToRepaintedTable(benchmark::State& state) {
    SystemRandom random;
    QuietMessages messages;
    NoDialogs dialogs;
    QTemporaryDir folder;
    HighScoreStore highScores(folder.path(), folder.path(), messages);
    NoWindows none;
    const WindowServices windows{none, none, none, none};
    NoRecordsWindows records;
    MainWindow window({messages, random, dialogs, highScores, records, windows});
    window.show();
    QApplication::processEvents();
    auto* deal = window.findChild<QPushButton*>(QStringLiteral("btnDeal"));
    for (auto _ : state) {
        if (!deal->isEnabled())
            window.findChild<QAction*>(QStringLiteral("mnuNewGame"))->trigger();
        deal->click();
        window.repaint(); // paints the whole window now, as the next frame would
    }
}
BENCHMARK(BM_DealToRepaintedTable)->Unit(benchmark::kMicrosecond);

// The longest gap between two turns of the event loop, in milliseconds, while a timer asks for a
// turn every millisecond. With `compute`, each iteration is one computation of the next hand's
// return on the worker, the decks alternating between the fresh deck and a 47-card deck with no
// two suits alike so that every request is new: the longest the window could have stayed
// unpainted. Without, each iteration idles for 50 ms: the pauses that the machine's other work
// causes anyway, for comparison.
void eventLoopGaps(benchmark::State& state, bool compute) {
    CardSet without = 0;
    for (const char* code : {"As", "5s", "2d", "3c", "4h"})
        without |= cardBit(*cardFromCode(code));
    const std::array<CardSet, 2> decks{kFullDeck, kFullDeck & ~without};
    NextHandReturn next;
    QElapsedTimer clock;
    qint64 lastTurn = 0;
    qint64 longestGap = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTurn);
        lastTurn = now;
    });
    clock.start();
    ticks.start();
    std::size_t request = 0;
    for (auto _ : state) {
        lastTurn = clock.nsecsElapsed();
        if (compute) {
            next.compute(decks[request++ % decks.size()]);
            while (next.status() != NextHandReturn::Status::Known)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            const qint64 end = lastTurn + 50'000'000;
            while (clock.nsecsElapsed() < end)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    state.counters["longest_gap_ms"] = static_cast<double>(longestGap) / 1e6;
}

void BM_EventLoopWhileComputing(benchmark::State& state) {
    eventLoopGaps(state, true);
}
BENCHMARK(BM_EventLoopWhileComputing)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_EventLoopIdle(benchmark::State& state) {
    eventLoopGaps(state, false);
}
BENCHMARK(BM_EventLoopIdle)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
