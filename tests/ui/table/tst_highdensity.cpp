// Run with a scale factor of 2 (set by CTest): every picture of the game is shown from its version
// drawn at twice the size, so the table stays sharp, while every control keeps its own size.
#include "tests/support/OpaquePixels.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/title/AboutWindow.h"
#include "ui/title/SplashWindow.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QtTest>
#include <cstdlib>
#include <map>

using orvandel::AboutWindow;
using orvandel::SplashWindow;
using orvandel::test::FixedClock;
using orvandel::test::Fixture;
using orvandel::test::RecordingMessages;

namespace {

// Pixmaps hold their pictures premultiplied, so pictures are compared in that form.
QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString large(const QString& resource) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    return resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

// Mean difference per colour channel of two pictures of the same size, 0 to 255.
double difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const uchar*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const uchar*>(b.constScanLine(y));
        for (int x = 0; x < a.width() * 4; ++x)
            sum += std::abs(pa[x] - pb[x]);
    }
    return sum / (4.0 * a.width() * a.height());
}

// A label shows the given resource at twice the size, and is laid out at the picture's own size.
void verifySharp(const QLabel* label, const QString& resource) {
    const QPixmap shown = label->pixmap();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    const QImage original(resource);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(original.size()));
    QCOMPARE(argb(shown.toImage()), argb(QImage(large(resource))));
}

} // namespace

class TestHighDensity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cardImages_data();
    void cardImages();
    void toolBarPictures_data();
    void toolBarPictures();
    void deckShowsItsBoxSharp();
    void splashAndAboutPictures();
    void everyPictureHasItsLargeVersion();
};

void TestHighDensity::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestHighDensity::cardImages_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("resource");
    // A new game opens on the ace, king, queen, jack and ten of spades.
    QTest::newRow("imgCard1 ace of spades") << 1 << ":/cards/card01.jpg";
    QTest::newRow("imgCard2 king of spades") << 2 << ":/cards/card13.jpg";
    QTest::newRow("imgCard3 queen of spades") << 3 << ":/cards/card12.jpg";
    QTest::newRow("imgCard4 jack of spades") << 4 << ":/cards/card11.jpg";
    QTest::newRow("imgCard5 ten of spades") << 5 << ":/cards/card10.jpg";
}

void TestHighDensity::cardImages() {
    QFETCH(int, position);
    QFETCH(QString, resource);

    Fixture f;
    const QLabel* image = f.label(qPrintable(QStringLiteral("imgCard%1").arg(position)));
    verifySharp(image, resource);
    // 1335 x 1935 twips, in the window's own units whatever the screen.
    QCOMPARE(image->size(), QSize(89, 129));
}

void TestHighDensity::toolBarPictures_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("resource");
    QTest::newRow("NewGame") << "NewGame"
                             << ":/toolbar/newgame@2x.png";
    QTest::newRow("OpenGame") << "OpenGame"
                              << ":/toolbar/opengame@2x.png";
    QTest::newRow("SaveGame") << "SaveGame"
                              << ":/toolbar/savegame@2x.png";
    QTest::newRow("Statistics") << "Statistics"
                                << ":/toolbar/statistics@2x.png";
    QTest::newRow("HighScores") << "HighScores"
                                << ":/toolbar/highscores@2x.png";
    QTest::newRow("Help") << "Help"
                          << ":/toolbar/help@2x.png";
}

void TestHighDensity::toolBarPictures() {
    QFETCH(QString, key);
    QFETCH(QString, resource);

    Fixture f;
    const QAction* button = f.action(qPrintable(QStringLiteral("Toolbar1_") + key));
    const QPixmap shown = button->icon().pixmap(QSize(16, 16), 2.0);
    QCOMPARE(shown.size(), QSize(32, 32));
    QCOMPARE(argb(shown.toImage()), argb(QImage(resource)));
}

void TestHighDensity::deckShowsItsBoxSharp() {
    RecordingMessages messages;
    orvandel::Deck deck(messages);
    const QImage box = argb(QImage(QStringLiteral(":/cards/cardbox@2x.gif")));
    QCOMPARE(box.size(), QSize(64, 78));

    const QImage shown = argb(deck.grab().toImage());
    QCOMPARE(shown.size(), QSize(64, 78));
    QString problem;
    QVERIFY2(orvandel::test::showsOpaquePixels(shown, box, problem), qPrintable(problem));
}

void TestHighDensity::splashAndAboutPictures() {
    RecordingMessages messages;
    FixedClock clock;
    QPointer<SplashWindow> splash = new SplashWindow({messages, clock}, [] {});
    verifySharp(splash->findChild<QLabel*>(QStringLiteral("imgAceSpades")),
                QStringLiteral(":/cards/card01.jpg"));
    verifySharp(splash->findChild<QLabel*>(QStringLiteral("imgLogo")),
                QStringLiteral(":/logo.png"));
    delete splash;

    AboutWindow about({messages, clock}, nullptr);
    verifySharp(about.findChild<QLabel*>(QStringLiteral("picIcon")),
                QStringLiteral(":/cards/card01.jpg"));
    QVERIFY(messages.shown.empty());
}

// Each picture has a version at exactly twice its size, and that version, reduced, looks more like
// its own picture than like any other picture of the same size (so no card or back is mixed up).
void TestHighDensity::everyPictureHasItsLargeVersion() {
    std::map<QString, QImage> pictures;
    QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Qt's own resources live beside the game's.
        if (!path.endsWith(QLatin1String(".jpg")) && !path.endsWith(QLatin1String(".gif")) &&
            !path.endsWith(QLatin1String(".png")))
            continue;
        if (path.startsWith(QLatin1String(":/qt-project.org")) ||
            path.contains(QLatin1String("@2x")))
            continue;
        pictures[path] = argb(QImage(path));
        QVERIFY2(!pictures[path].isNull(), qPrintable(path));
    }
    QCOMPARE(pictures.size(), std::size_t{80});

    for (const auto& [path, picture] : pictures) {
        const QImage big = argb(QImage(large(path)));
        QVERIFY2(big.size() == picture.size() * 2, qPrintable(path));
        const QImage reduced =
            big.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double own = difference(picture, reduced);
        for (const auto& [other, otherPicture] : pictures) {
            if (other == path || otherPicture.size() != picture.size())
                continue;
            QVERIFY2(difference(otherPicture, reduced) > own,
                     qPrintable(path + QStringLiteral(" looks like ") + other));
        }
    }
}

QTEST_MAIN(TestHighDensity)
#include "tst_highdensity.moc"
