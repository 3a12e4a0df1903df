#pragma once

#include "ui/services/WindowServices.h"

#include <QStringList>
#include <memory>

class QTemporaryDir;

namespace orvandel {

class HelpWindow;

// The game's help, shown in a HelpWindow. The compiled help file is looked for when help is first
// asked for; while there is none (or none that opens), every request returns without a word and
// no window appears. The help engine needs a writable collection, which lives in a temporary
// folder for as long as the service. Create and destroy the service while the QApplication exists.
class QtHelpService final : public HelpService {
public:
    // `helpFiles`: where the compiled help may be, best first; the first one that opens is used.
    explicit QtHelpService(QStringList helpFiles);
    ~QtHelpService() override;

    // The places of the help of a game whose executable is in `programFolder`: Help/ beside the
    // executable, as in a build folder, then the shared data folder of an installed game.
    static QStringList helpFileCandidates(const QString& programFolder);

    void help(HelpCommand command, const QString& topic) override;

private:
    bool open();

    QStringList helpFiles_;
    std::unique_ptr<QTemporaryDir> collectionDir_;
    std::unique_ptr<HelpWindow> window_; // declared last: closed before its collection goes
};

// The name of the compiled help file.
inline const QString kHelpFileName = QStringLiteral("Orvandel Poker Help.qch");

} // namespace orvandel
