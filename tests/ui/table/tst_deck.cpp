/*
 * Tests the Deck widget, which stores a card number and shows a matching picture. Each case builds
 * a Deck on a RecordingMessages sink, writes a number with setChangeCard, and checks ChangeCard,
 * Picture and the messages raised. Picture is checked by pixels against the independently decoded
 * resource and by cacheKey against face(n). The cases check that a new Deck reports 54 while
 * showing picture 55, that numbers 1 to 52 give 89 x 129 faces and higher numbers 71 x 96
 * pictures, that a bad number raises one message and keeps the last picture, and that the widget
 * itself stays 32 x 39 showing the card box.
 */
#include "tests/support/OpaquePixels.h"
#include "tests/support/TestFakes.h"
#include "ui/table/Deck.h"

#include <QImage>
#include <QTest>
#include <string>
#include <vector>

using orvandel::Deck;
using orvandel::test::RecordingMessages;

namespace {

// Converts to ARGB32 so both sides of each QCOMPARE hold their pixels in the same format.
QImage argb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Decodes the resource without going through Deck, giving the expected pixels.
QImage decoded(const QString& resource) {
    const QImage image(resource);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Ink in the rank-and-suit index at a face's top-left corner: red for diamonds and hearts,
// black for spades and clubs. (The court pictures use both colours, so only the index tells.)
struct Ink {
    int red = 0;
    int black = 0;
};

// Counts pixels in the 16 x 32 corner that are strongly red (red above 150, green and blue below
// 100) or dark (every channel below 90). No pixel counts as both, since its red must be above 150
// for one and below 90 for the other, but many pixels count as neither.
Ink cornerInk(const QImage& face) {
    Ink ink;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor c = face.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                ++ink.red;
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                ++ink.black;
        }
    }
    return ink;
}

} // namespace

class TestDeck : public QObject {
    Q_OBJECT

private slots:
    void startsWithBlankPlaceholder();
    void selectsFace_data();
    void selectsFace();
    void pictureSizes();
    void earlierCopiesKeepTheirPicture();
    void invalidNumber_data();
    void invalidNumber();
    void sizeIsFixed_data();
    void sizeIsFixed();
    void showsCardBox();
};

void TestDeck::startsWithBlankPlaceholder() {
    RecordingMessages messages;
    Deck deck(messages);
    // A new deck reports 54 yet shows face 55. The cacheKey check proves Picture hands out
    // face(55) itself rather than a separately decoded copy.
    QCOMPARE(deck.ChangeCard(), 54);
    QCOMPARE(argb(deck.Picture()), decoded(":/cards/card55.gif"));
    QCOMPARE(deck.Picture().cacheKey(), deck.face(55).cacheKey());
    QVERIFY(messages.shown.empty());
}

void TestDeck::selectsFace_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("red");

    // Rows take the first and last number of the suit blocks the names give: 1 to 13 spades, 14 on
    // diamonds, up to 39 clubs, 40 to 52 hearts.
    QTest::newRow("ace of spades") << 1 << ":/cards/card01.jpg" << false;
    QTest::newRow("king of spades") << 13 << ":/cards/card13.jpg" << false;
    QTest::newRow("ace of diamonds") << 14 << ":/cards/card14.jpg" << true;
    QTest::newRow("king of clubs") << 39 << ":/cards/card39.jpg" << false;
    QTest::newRow("ace of hearts") << 40 << ":/cards/card40.jpg" << true;
    QTest::newRow("king of hearts") << 52 << ":/cards/card52.jpg" << true;
}

void TestDeck::selectsFace() {
    QFETCH(int, number);
    QFETCH(QString, resource);
    QFETCH(bool, red);

    RecordingMessages messages;
    Deck deck(messages);
    deck.setChangeCard(number);
    QCOMPARE(deck.ChangeCard(), number);
    QCOMPARE(deck.Picture().cacheKey(), deck.face(number).cacheKey());

    const QImage picture = argb(deck.Picture());
    QCOMPARE(picture.size(), QSize(89, 129));
    QCOMPARE(picture, decoded(resource));

    // The index must show more than 20 pixels of its own colour and fewer than 5 of the other; the
    // failure text prints the count of the expected colour.
    const Ink ink = cornerInk(picture);
    if (red) {
        QVERIFY2(ink.red > 20 && ink.black < 5, qPrintable(QString::number(ink.red)));
    } else {
        QVERIFY2(ink.black > 20 && ink.red < 5, qPrintable(QString::number(ink.black)));
    }
    QVERIFY(messages.shown.empty());
}

void TestDeck::pictureSizes() {
    RecordingMessages messages;
    Deck deck(messages);
    // Walks every picture number: 1 to 52 must be 89 x 129 faces, every higher number a 71 x 96
    // picture, and the failing number is printed.
    for (int n = 1; n <= Deck::kPictureCount; ++n) {
        deck.setChangeCard(n);
        const QSize expected = n <= 52 ? QSize(89, 129) : QSize(71, 96);
        QVERIFY2(deck.Picture().size() == expected, qPrintable(QString::number(n)));
    }
    QVERIFY(messages.shown.empty());
}

void TestDeck::earlierCopiesKeepTheirPicture() {
    // A new game shows the ace, king, queen, jack and ten of spades by writing the numbers in turn
    // and copying the picture after each write.
    RecordingMessages messages;
    Deck deck(messages);
    QList<QPixmap> shown;
    // Each picture is copied before the next write, so the later comparison shows that a new
    // setChangeCard leaves pixmaps already handed out unchanged.
    for (const int n : {1, 13, 12, 11, 10}) {
        deck.setChangeCard(n);
        shown << deck.Picture();
    }
    const QStringList files = {"card01.jpg", "card13.jpg", "card12.jpg", "card11.jpg",
                               "card10.jpg"};
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(argb(shown[i]), decoded(":/cards/" + files[i]));
}

void TestDeck::invalidNumber_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("zero") << 0;
    QTest::newRow("69") << 69;
    QTest::newRow("negative") << -1;
}

void TestDeck::invalidNumber() {
    QFETCH(int, number);

    RecordingMessages messages;
    Deck deck(messages);
    // Setting 40 first gives a known picture whose cacheKey can be compared after the bad write.
    deck.setChangeCard(40);
    const qint64 before = deck.Picture().cacheKey();

    deck.setChangeCard(number);
    // The bad number raises exactly one message, is still returned by ChangeCard, and the previous
    // picture stays on show with the same cacheKey.
    QCOMPARE(messages.shown, std::vector<std::string>{"Invalid Property Setting!"});
    QCOMPARE(deck.ChangeCard(), number);
    QCOMPARE(deck.Picture().cacheKey(), before);
}

void TestDeck::sizeIsFixed_data() {
    QTest::addColumn<QSize>("requested");
    QTest::newRow("larger") << QSize(300, 200);
    QTest::newRow("smaller") << QSize(5, 5);
    QTest::newRow("wider only") << QSize(100, 39);
}

void TestDeck::sizeIsFixed() {
    QFETCH(QSize, requested);

    RecordingMessages messages;
    QWidget host;
    Deck deck(messages, &host);
    host.show();
    // 480 x 584 twips
    QCOMPARE(deck.size(), QSize(32, 39));
    // Neither resize nor setGeometry, whether larger, smaller or wider only, may move the widget
    // off 32 x 39.
    deck.resize(requested);
    QCOMPARE(deck.size(), QSize(32, 39));
    deck.setGeometry(QRect(QPoint(10, 10), requested));
    QCOMPARE(deck.size(), QSize(32, 39));
}

void TestDeck::showsCardBox() {
    RecordingMessages messages;
    Deck deck(messages);
    const QImage box = decoded(":/cards/cardbox.gif");
    QCOMPARE(box.size(), QSize(32, 39));

    // grab paints the widget into a pixmap; showsOpaquePixels compares it with the card box and
    // fills problem with the text shown on failure.
    const QImage shown = deck.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(32, 39));
    QString problem;
    QVERIFY2(orvandel::test::showsOpaquePixels(shown, box, problem), qPrintable(problem));
}

// QTEST_MAIN creates the application object that Deck, as a widget, needs.
QTEST_MAIN(TestDeck)
#include "tst_deck.moc"
