#include "ui/table/Deck.h"

#include "game/Interfaces.h"
#include "look/Twips.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

namespace orvandel {

namespace {

constexpr double kWidthTwips = 480;
constexpr double kHeightTwips = 584;

// Faces 1 to 52 are photographs of the cards (JPEG); the jokers, placeholders and backs are
// drawn pictures (GIF).
QString resourcePath(int n) {
    return QStringLiteral(":/cards/card%1.%2")
        .arg(n, 2, 10, QLatin1Char('0'))
        .arg(n <= 52 ? QStringLiteral("jpg") : QStringLiteral("gif"));
}

} // namespace

QPixmap loadPicture(const QString& resource) {
    // The highest ratio of all screens, as QIcon chooses its "@2x" files: a window can move to
    // any screen, and a picture is only ever reduced there, never blown up.
    const auto* app = qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
    if (app != nullptr && app->devicePixelRatio() > 1) {
        const int dot = static_cast<int>(resource.lastIndexOf(QLatin1Char('.')));
        const QString large = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
        // The reader gives a file named "@2x" a device pixel ratio of 2.
        if (QFile::exists(large))
            return QPixmap(large);
    }
    return QPixmap(resource);
}

Deck::Deck(MessageSink& messages, QWidget* parent)
    : QWidget(parent), messages_(messages),
      image1_(loadPicture(QStringLiteral(":/cards/cardbox.gif"))) {
    // Decode everything now, so that showing a card later is only a copy of a shared pixmap.
    for (int n = 1; n <= kPictureCount; ++n)
        faces_[static_cast<std::size_t>(n - 1)] = loadPicture(resourcePath(n));
    picture_ = face(kBlankPlaceholder);

    // A fixed size both ways: layouts and resize() calls cannot stretch the control.
    setFixedSize(twips::size(kWidthTwips, kHeightTwips));
}

void Deck::setChangeCard(int n) {
    changeCard_ = n;
    if (n < 1 || n > kPictureCount) {
        messages_.showMessage("Invalid Property Setting!");
        return;
    }
    setPicture(face(n));
}

QSize Deck::sizeHint() const {
    return twips::size(kWidthTwips, kHeightTwips);
}

void Deck::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, image1_);
}

} // namespace orvandel
