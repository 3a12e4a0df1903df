#pragma once

#include "ui/services/WindowServices.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace orvandel {

class HighScoreStore;
class HighScoresWindow;

// Shows a window modally and returns when it has closed. The game runs the window's own modal
// loop; tests pass a function that looks at the window and closes it.
using ShowModal = std::function<void(HighScoresWindow& window)>;

// Leaving the game: reads the tenth score, and when the final credit `total` beats it, shows the
// high-score window in entry mode, modal and owned by `owner`, and returns once it has closed
// (saved or not). Returns whether the window was shown. The caller then ends the program.
bool offerScoreOnLeaving(HighScoreStore& store, std::int32_t total, const WindowServices& services,
                         QWidget* owner, const ShowModal& show = {});

} // namespace orvandel
