// Speed of the table: from a press of Deal (or Draw) to the repainted window, offscreen.
#include "engine/SystemRandom.h"
#include "records/HighScoreStore.h"
#include "ui/GameFileDialogs.h"
#include "ui/MainWindow.h"
#include "ui/RecordsWindows.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvandel;

namespace {

// Swallows every message the window sends, so none is shown while timing.
class QuietMessages final : public MessageSink {
public:
    void showMessage(const std::string&) override {}
};

// Both file dialogs answer with no path, as if the player had cancelled.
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
    // A fixed day keeps the clock the same in every run.
    QDate today() const override { return QDate(2026, 12, 12); }
};

class NoRecordsWindows final : public RecordsWindows {
public:
    void showStatistics(QWidget*, const GameStats&) override {}
    void showHighScores(QWidget*) override {}
    void leaveGame(QWidget*, std::int32_t) override {}
};

// Builds the main window on the do-nothing services above, with a high-score store in a temporary
// folder that QTemporaryDir deletes when the benchmark returns.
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
    // Handles the events queued by show() before the timed loop starts.
    QApplication::processEvents();
    auto* deal = window.findChild<QPushButton*>(QStringLiteral("btnDeal"));
    // Each iteration times one click and a full repaint. The click is a deal or a draw, depending
    // on where the hand stands.
    for (auto _ : state) {
        // A disabled Deal button would make the click do nothing, so New Game is triggered first.
        // Its cost then falls inside the timed iteration.
        if (!deal->isEnabled())
            window.findChild<QAction*>(QStringLiteral("mnuNewGame"))->trigger();
        deal->click();
        window.repaint(); // paints the whole window now, as the next frame would
    }
}
BENCHMARK(BM_DealToRepaintedTable)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen when QApplication is constructed, so this must come first. It
    // lets the window paint with no display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    // Qt has already taken its own options from argv. The benchmark library now reads the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
