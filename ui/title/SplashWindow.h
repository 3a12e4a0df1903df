#pragma once

#include "game/Interfaces.h"
#include "ui/services/WindowServices.h"

#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace orvandel {

// What the splash is given from outside. Both must outlive the splash.
// The start-up window: the product's name and version on the table green, without a title bar
// and without a task-bar entry, centred on the screen. Timer1 fires once, `timerInterval`
// milliseconds after the splash was created; it then calls `loadMainWindow` (which creates and
// shows the main window while the splash stays on screen), stops itself and closes the splash.
//
// The splash deletes itself when it closes, so it must be created with new and never owned by
// anyone else.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTimerInterval = 2000;

    SplashWindow(TitleServices services, std::function<void()> loadMainWindow,
                 int timerInterval = kTimerInterval);

private:
    void buildControls();
    void load();
    void onTimer1();

    TitleServices services_;
    std::function<void()> loadMainWindow_;
    QTimer* timer1_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblCopyright_ = nullptr;
};

} // namespace orvandel
