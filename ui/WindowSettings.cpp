/*
 * Keeps the main window's place and size, the advisor switch and the saved-games folder in an INI
 * file. The constructor reads the file once into the members. Each setter updates its member and
 * writes its own keys at once, leaving the others in the file. placeWindow and rememberWindow
 * carry the geometry between the window and the file.
 */
#include "ui/WindowSettings.h"

#include "look/Style.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace orvandel {

namespace {

const QString kX = QStringLiteral("window/x");
const QString kY = QStringLiteral("window/y");
const QString kWidth = QStringLiteral("window/width");
const QString kHeight = QStringLiteral("window/height");
const QString kAdvisor = QStringLiteral("advisor/on");
const QString kFolder = QStringLiteral("games/folder");

// Reads the value as text and parses it, so a missing or non-numeric entry gives nothing rather
// than 0.
std::optional<int> readInt(const QSettings& file, const QString& key) {
    bool ok = false;
    const int value = file.value(key).toString().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

WindowSettings::WindowSettings(QString filePath) : filePath_(std::move(filePath)) {
    const QSettings file(filePath_, QSettings::IniFormat);
    // An unreadable file leaves every setting at its default.
    if (file.status() != QSettings::NoError)
        return;
    const auto x = readInt(file, kX), y = readInt(file, kY);
    const auto width = readInt(file, kWidth), height = readInt(file, kHeight);
    // The geometry is taken only when all four numbers are present and the size is positive.
    if (x && y && width && height && *width > 0 && *height > 0)
        windowGeometry_ = QRect(*x, *y, *width, *height);
    // Anything but the exact text "true", including a missing key, leaves the advisor off.
    advisorOn_ = file.value(kAdvisor).toString() == QLatin1String("true");
    savedGamesFolder_ = file.value(kFolder).toString();
}

QString WindowSettings::userFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("orvandel-poker.conf"));
}

// All the pairs go through one QSettings object, which saves them when it goes out of scope.
void WindowSettings::write(std::initializer_list<std::pair<QString, QVariant>> values) {
    // What cannot be read is of no use to anyone: a damaged file is replaced by a fresh one.
    if (QSettings(filePath_, QSettings::IniFormat).status() == QSettings::FormatError)
        QFile::remove(filePath_);
    QSettings file(filePath_, QSettings::IniFormat);
    for (const auto& [key, value] : values)
        file.setValue(key, value);
}

void WindowSettings::setWindowGeometry(const QRect& geometry) {
    windowGeometry_ = geometry;
    write({{kX, geometry.x()},
           {kY, geometry.y()},
           {kWidth, geometry.width()},
           {kHeight, geometry.height()}});
}

void WindowSettings::setAdvisorOn(bool on) {
    advisorOn_ = on;
    write({{kAdvisor, on ? QStringLiteral("true") : QStringLiteral("false")}});
}

void WindowSettings::setSavedGamesFolder(const QString& folder) {
    savedGamesFolder_ = folder;
    write({{kFolder, folder}});
}

void WindowSettings::placeWindow(QWidget& window) const {
    if (windowGeometry_)
        window.resize(windowGeometry_->size()); // the window's minimum size still holds
    // The saved place is kept only if the centre of the window, at the size it took after
    // resizing, lies on some screen; otherwise the window is centred.
    if (windowGeometry_ &&
        QGuiApplication::screenAt(QRect(windowGeometry_->topLeft(), window.size()).center())) {
        window.setGeometry(QRect(windowGeometry_->topLeft(), window.size()));
        return;
    }
    style::centreOnScreen(&window);
}

// For a maximised, minimised or full-screen window the normal geometry is saved, so the next start
// opens at the size the window would return to.
void WindowSettings::rememberWindow(const QWidget& window) {
    setWindowGeometry(window.isMaximized() || window.isMinimized() || window.isFullScreen()
                          ? window.normalGeometry()
                          : window.geometry());
}

} // namespace orvandel
