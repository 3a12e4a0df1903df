/*
 * Each call makes a fresh window on the stack and returns only when its modal loop ends; leaveGame
 * ignores whether the high-score window was shown.
 */
#include "ui/records/RecordsWindows.h"

#include "ui/records/HighScoresWindow.h"
#include "ui/records/LeavingTheGame.h"
#include "ui/records/StatisticsWindow.h"

namespace orvandel {

void QtRecordsWindows::showStatistics(QWidget* owner, const GameStats& stats) {
    StatisticsWindow window(stats, services_, owner);
    window.exec();
}

void QtRecordsWindows::showHighScores(QWidget* owner) {
    HighScoresWindow window(store_, HighScoresMode::view(), services_, owner);
    window.exec();
}

void QtRecordsWindows::leaveGame(QWidget* owner, std::int32_t total) {
    offerScoreOnLeaving(store_, total, services_, owner);
}

} // namespace orvandel
