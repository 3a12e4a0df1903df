#pragma once

#include "game/Interfaces.h"
#include "ui/services/WindowServices.h"

#include <QDialog>

class QLabel;

namespace orvandel {

// What the About window is given from outside. Both must outlive the window.
// The About window: the program's title, version and copyright on the table green. A fixed-size
// dialog with a close box, centred on the screen, owned by the window that opens it. Its caption,
// version and copyright are built when it is created, so a window made for each showing reads
// today's date each time. OK, Enter, Esc and the close box all close it.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    AboutWindow(TitleServices services, QWidget* owner);

private:
    void buildControls();
    void load();

    TitleServices services_;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblCopyright_ = nullptr;
};

} // namespace orvandel
