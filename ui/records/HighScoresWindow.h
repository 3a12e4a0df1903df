#pragma once

#include "records/HighScoreFile.h"
#include "ui/records/RecordsDialog.h"

#include <QPointF>
#include <cstdint>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orvandel {

class HighScoreStore;

// How the high-score window opens: to look at the table (and perhaps clear it), or with a new
// score that the player is to put a name to.
struct HighScoresMode {
    static HighScoresMode view() { return {}; }
    static HighScoresMode entry(std::int32_t total) { return {total}; }
    std::optional<std::int32_t> newScore;
};

// Where the resize rule puts the controls (top-left corners, in twips) for an outer window size.
struct HighScoresLayout {
    QPointF fgHighScores;
    QPointF txtPlayer;
    QPointF btnClear;
    QPointF btnSave;
    QPointF btnOK;
};

// The high-score window, frmHighScores. It reads the table from the store when it is made; in
// entry mode it places the new score in the table and writes nothing until Save. Modal, owned by
// the window that opens it; made afresh for every showing.
class HighScoresWindow final : public RecordsDialog {
    Q_OBJECT

public:
    static constexpr double kClientWidth = 4680;
    static constexpr double kClientHeight = 4575;
    static constexpr double kMinOuterWidth = 4800;
    static constexpr double kMinOuterHeight = 5265;
    static constexpr double kGridWidth = 3255;
    static constexpr double kGridHeight = 2775;

    // The store and the services must outlive the window. In entry mode with a score that finds
    // no place in the table as read now, the window opens in view mode.
    HighScoresWindow(HighScoreStore& store, HighScoresMode mode, const WindowServices& services,
                     QWidget* owner);

    // The place (1 to 10) of the new score; none in view mode.
    std::optional<int> newPlace() const { return newPlace_; }

    static HighScoresLayout layoutFor(double outerWidth, double outerHeight);

protected:
    void layoutControls() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void save();
    void clear();
    void setClearEnabled(bool enabled);
    void showRecord(int place, const QString& score, const QString& name);

    HighScoreStore& store_;
    HighScoreTable table_;
    std::optional<int> newPlace_;

    QTableWidget* fgHighScores_;
    QLineEdit* txtPlayer_;
    QPushButton* btnSave_;
    QPushButton* btnClear_;
    QPushButton* btnOK_;
    QAction* mnuClear_;
};

} // namespace orvandel
