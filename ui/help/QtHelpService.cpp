#include "ui/help/QtHelpService.h"

#include "ui/help/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QTemporaryDir>

#ifndef ORVANDEL_HELP_FROM_BINDIR
#define ORVANDEL_HELP_FROM_BINDIR "../share/orvandel-poker/Help"
#endif

namespace orvandel {

QtHelpService::QtHelpService(QStringList helpFiles) : helpFiles_(std::move(helpFiles)) {}

QtHelpService::~QtHelpService() = default;

QStringList QtHelpService::helpFileCandidates(const QString& programFolder) {
    const QDir folder(programFolder);
    return {
        folder.filePath(QStringLiteral("Help/") + kHelpFileName),
        QDir::cleanPath(
            folder.filePath(QStringLiteral(ORVANDEL_HELP_FROM_BINDIR "/") + kHelpFileName)),
    };
}

void QtHelpService::help(HelpCommand command, const QString& topic) {
    if (!window_ && !open())
        return;
    switch (command) {
    case HelpCommand::DisplayTopic:
        window_->showTopic(topic);
        break;
    case HelpCommand::DisplayContents:
        window_->showContents(topic);
        break;
    case HelpCommand::DisplayIndex:
        window_->showIndex(QString());
        break;
    }
}

bool QtHelpService::open() {
    for (const QString& file : helpFiles_) {
        if (!QFileInfo(file).isFile())
            continue;
        // Reading the namespace is also the cheap test that the file is a compiled help file.
        const QString helpNamespace = QHelpEngineCore::namespaceName(file);
        if (helpNamespace.isEmpty())
            continue;
        auto dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            return false;
        auto engine =
            std::make_unique<QHelpEngine>(dir->filePath(QStringLiteral("orvandel-poker.qhc")));
        // Qt 6 opens a collection read-only unless told otherwise, and registering writes to it.
        engine->setReadOnly(false);
        engine->setUsesFilterEngine(true);
        if (!engine->setupData() || !engine->registerDocumentation(file))
            continue;
        // Registering asks for a new set-up, which starts building the contents and the index.
        engine->setupData();
        collectionDir_ = std::move(dir);
        window_ = std::make_unique<HelpWindow>(std::move(engine), helpNamespace);
        return true;
    }
    return false;
}

} // namespace orvandel
