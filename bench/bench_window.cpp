// Speed of the table: from a press of Deal (or Draw) to the repainted window, offscreen.
#include "GameFileDialogs.h"
#include "MainWindow.h"
#include "SystemRandom.h"

#include <QApplication>
#include <QPushButton>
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

void BM_DealToRepaintedTable(benchmark::State& state) {
    SystemRandom random;
    QuietMessages messages;
    NoDialogs dialogs;
    MainWindow window({messages, random, dialogs});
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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
