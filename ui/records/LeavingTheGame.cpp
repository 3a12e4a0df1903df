#include "ui/records/LeavingTheGame.h"

#include "records/HighScoreStore.h"
#include "ui/records/HighScoresWindow.h"

namespace orvandel {

bool offerScoreOnLeaving(HighScoreStore& store, std::int32_t total, const WindowServices& services,
                         QWidget* owner, const ShowModal& show) {
    // A credit equal to the tenth score does not enter the table.
    if (!entersHighScoreTable(store.read(), total))
        return false;
    HighScoresWindow window(store, HighScoresMode::entry(total), services, owner);
    if (show)
        show(window);
    else
        window.exec();
    return true;
}

} // namespace orvandel
