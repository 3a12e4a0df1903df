#include "ui/services/WindowSettings.h"

#include "look/Style.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QWidget>

namespace orvandel {

namespace {

const QString kX = QStringLiteral("window/x");
const QString kY = QStringLiteral("window/y");
const QString kWidth = QStringLiteral("window/width");
const QString kHeight = QStringLiteral("window/height");
const QString kAdvisor = QStringLiteral("advisor/on");
const QString kAdviseFor = QStringLiteral("advisor/for");
const QString kCount = QStringLiteral("deck/countShown");
const QString kFolder = QStringLiteral("games/folder");

std::optional<int> readInt(const QSettings& file, const QString& key) {
    bool ok = false;
    const int value = file.value(key).toString().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Whether the file holds settings: text in the settings format. The settings reader takes most
// random bytes without complaint, as keys nobody wrote, so the bytes are looked at too. A missing
// file holds no settings but nothing worth keeping either.
bool readsAsSettings(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return true; // unreadable (a folder, no permission): there is nothing to replace
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    if (utf8.hasError())
        return false;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t')
            return false;
    return QSettings(path, QSettings::IniFormat).status() != QSettings::FormatError;
}

// The usable area of the screen that holds the point, if any. In 64 bits: a place read from the
// file may be anywhere in the range of an int, and a window's width is added to it.
const QScreen* screenHolding(qint64 x, qint64 y) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (x >= area.left() && x <= area.right() && y >= area.top() && y <= area.bottom())
            return screen;
    }
    return nullptr;
}

bool fitsAScreen(const QSize& size) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize area = screen->availableGeometry().size();
        if (size.width() <= area.width() && size.height() <= area.height())
            return true;
    }
    return false;
}

} // namespace

WindowSettings::WindowSettings(QString filePath) : filePath_(std::move(filePath)) {
    // Whether the file reads as settings is asked once, here: the settings reader keeps what it
    // read of a file for the whole run and reports a format error only the first time.
    if (!readsAsSettings(filePath_)) {
        replaceFile_ = true;
        return;
    }
    const QSettings file(filePath_, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return;
    const auto x = readInt(file, kX), y = readInt(file, kY);
    const auto width = readInt(file, kWidth), height = readInt(file, kHeight);
    if (x && y)
        windowPlace_ = QPoint(*x, *y);
    if (width && height)
        windowSize_ = QSize(*width, *height);
    advisorOn_ = file.value(kAdvisor).toString() == QLatin1String("true");
    adviseForTheDeck_ = file.value(kAdviseFor).toString() == QLatin1String("deck");
    countShown_ = file.value(kCount).toString() == QLatin1String("true");
    savedGamesFolder_ = file.value(kFolder).toString();
}

QString WindowSettings::userFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("orvandel-poker.conf"));
}

void WindowSettings::write(std::initializer_list<std::pair<QString, QVariant>> values) {
    // What cannot be read is of no use to anyone: a damaged file is replaced by a fresh one
    // rather than have the settings added to what was read of it.
    if (replaceFile_) {
        if (!QFile::remove(filePath_))
            return; // this run goes on with its own settings
        replaceFile_ = false;
    }
    QSettings file(filePath_, QSettings::IniFormat);
    for (const auto& [key, value] : values)
        file.setValue(key, value);
}

void WindowSettings::setWindowGeometry(const QRect& geometry) {
    windowPlace_ = geometry.topLeft();
    windowSize_ = geometry.size();
    write({{kX, geometry.x()},
           {kY, geometry.y()},
           {kWidth, geometry.width()},
           {kHeight, geometry.height()}});
}

void WindowSettings::setAdvisorOn(bool on) {
    advisorOn_ = on;
    write({{kAdvisor, on ? QStringLiteral("true") : QStringLiteral("false")}});
}

void WindowSettings::setAdviseForTheDeck(bool deck) {
    adviseForTheDeck_ = deck;
    write({{kAdviseFor, deck ? QStringLiteral("deck") : QStringLiteral("hand")}});
}

void WindowSettings::setCountShown(bool shown) {
    countShown_ = shown;
    write({{kCount, shown ? QStringLiteral("true") : QStringLiteral("false")}});
}

void WindowSettings::setSavedGamesFolder(const QString& folder) {
    savedGamesFolder_ = folder;
    write({{kFolder, folder}});
}

void WindowSettings::placeWindow(QWidget& window) const {
    const QSize minimum = window.minimumSize().expandedTo(window.minimumSizeHint());
    const bool sizeFits = windowSize_ && windowSize_->width() >= minimum.width() &&
                          windowSize_->height() >= minimum.height() && fitsAScreen(*windowSize_);
    if (sizeFits)
        window.resize(*windowSize_);
    // The title bar stands above the window's top edge; with the middle of that edge on a
    // screen, the player can reach the bar and move the window. A place remembered for a size
    // that is no longer used means nothing.
    if (sizeFits && windowPlace_ &&
        screenHolding(qint64(windowPlace_->x()) + window.width() / 2, windowPlace_->y())) {
        // On a screen, the place leaves the window's rectangle well inside the range of an int.
        window.setGeometry(QRect(*windowPlace_, window.size()));
        return;
    }
    style::centreOnScreen(&window);
}

void WindowSettings::rememberWindow(const QWidget& window) {
    setWindowGeometry(window.isMaximized() || window.isMinimized() || window.isFullScreen()
                          ? window.normalGeometry()
                          : window.geometry());
}

} // namespace orvandel
