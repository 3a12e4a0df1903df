#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

namespace orvandel {

class MessageSink;

// A picture of the game's resources, sharp on the screens in use: where a screen has a device
// pixel ratio above 1 and the picture has a version drawn at twice its size (named "@2x" before
// the extension), that version, carrying a device pixel ratio of 2 so that layouts still see the
// picture's own size; otherwise the picture itself.
QPixmap loadPicture(const QString& resource);

// The card-pictures control: holds every picture the game can show for a card, all decoded once
// when the control is created, and hands out one on request. Picture number n (1 to 68) is
// element n - 1: 1 to 52 the card faces in card-number order, 53 and 54 the red and black jokers,
// 55 the blank placeholder, 56 the placeholder with a red cross, 57 the one with a green ring,
// 58 to 68 the card backs. The control itself only shows a small card-box picture and keeps a
// fixed size of 480 x 584 twips.
class Deck : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPictureCount = 68;
    static constexpr int kBlankPlaceholder = 55;

    // `messages` shows "Invalid Property Setting!" and must outlive the control.
    explicit Deck(MessageSink& messages, QWidget* parent = nullptr);

    // Selects picture number n. A number without a picture (0 or less, above 68) shows
    // "Invalid Property Setting!" and keeps the previous picture; the number is stored anyway.
    void setChangeCard(int n);
    int ChangeCard() const { return changeCard_; }

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture) { picture_ = picture; }

    // The stored picture of number n (1 to 68), for windows that show a card of their own.
    const QPixmap& face(int n) const { return faces_.at(static_cast<std::size_t>(n - 1)); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MessageSink& messages_;
    std::array<QPixmap, kPictureCount> faces_;
    QPixmap image1_; // the card box the control shows of itself
    int changeCard_ = 54;
    QPixmap picture_;
};

} // namespace orvandel
