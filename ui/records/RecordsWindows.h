#pragma once

#include "game/GameStats.h"
#include "ui/services/WindowServices.h"

#include <cstdint>

class QWidget;

namespace orvandel {

class HighScoreStore;

// The main window's ways into the records windows, each shown modally and owned by `owner`.
// Tests replace them with fakes that record the calls.
class RecordsWindows {
public:
    virtual ~RecordsWindows() = default;
    virtual void showStatistics(QWidget* owner, const GameStats& stats) = 0;
    virtual void showHighScores(QWidget* owner) = 0;
    // Leaving the game: offers the final credit to the high-score table, which asks for the
    // player's name when the credit beats the tenth score. Returns once that is done.
    virtual void leaveGame(QWidget* owner, std::int32_t total) = 0;
};

// The real windows on the high-score file. The store and the services must outlive this.
class QtRecordsWindows final : public RecordsWindows {
public:
    QtRecordsWindows(HighScoreStore& store, const WindowServices& services)
        : store_(store), services_(services) {}
    void showStatistics(QWidget* owner, const GameStats& stats) override;
    void showHighScores(QWidget* owner) override;
    void leaveGame(QWidget* owner, std::int32_t total) override;

private:
    HighScoreStore& store_;
    const WindowServices& services_;
};

} // namespace orvandel
