#pragma once

#include "ui/services/WindowServices.h"

#include <QDialog>
#include <QKeySequence>

class QAction;
class QMenu;
class QMenuBar;

namespace orvandel {

// What the two records windows share: a modal dialog owned by the window that opens it, with a
// menu bar over a green client area whose controls are placed in twips, a File menu that ends in
// Exit, the Help menu of every game window, and a smallest outer size.
class RecordsDialog : public QDialog {
    Q_OBJECT

public:
    // The outer size the layout works with: the client area plus the frame allowance of every
    // game window (see twips::outerSize).
    double outerWidthTwips() const;
    double outerHeightTwips() const;

protected:
    // The services must outlive the window. `helpTopic` is the page F1 opens.
    RecordsDialog(const WindowServices& services, const QString& helpTopic, QWidget* owner);

    // The parent of every control.
    QWidget* client() const { return client_; }
    // The File menu; the derived window adds its own items before finishWindow() adds Exit.
    QMenu* fileMenu() const { return fileMenu_; }

    static QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& key = {});

    // Ends the construction of the derived window: adds Exit and the Help menu, sets the size of
    // the client area and the smallest outer size (twips), lays the controls out and centres the
    // window on the screen.
    void finishWindow(double clientWidth, double clientHeight, double minOuterWidth,
                      double minOuterHeight);

    // Places the controls for the current outer size; runs whenever the client area is resized.
    virtual void layoutControls() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addExitAndHelpMenu();

    WindowServices services_;
    QString helpTopic_;
    QMenuBar* menuBar_;
    QMenu* fileMenu_;
    QWidget* client_;
    bool finished_ = false;
};

} // namespace orvandel
