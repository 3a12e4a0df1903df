#include "ui/title/SplashWindow.h"

#include "look/Style.h"
#include "look/Twips.h"
#include "ui/services/ProgramVersion.h"
#include "ui/table/Deck.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace orvandel {

namespace {

constexpr double kClientWidthTwips = 7380;
constexpr double kClientHeightTwips = 4245;

// Labels that size themselves to their text keep their top edge and the centre of their laid-out
// box, so a text wider than the box spreads evenly to both sides.
void placeAutoSizeLabel(QLabel* label, const QRect& box) {
    const QSize hint = label->sizeHint();
    const int growX = std::max(0, hint.width() - box.width());
    const int growY = std::max(0, hint.height() - box.height());
    label->setGeometry(box.adjusted(-growX / 2, 0, growX - growX / 2, growY));
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

SplashWindow::SplashWindow(TitleServices services, std::function<void()> loadMainWindow,
                           int timerInterval)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), services_(services),
      loadMainWindow_(std::move(loadMainWindow)) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    load();

    // The timer starts with the splash: nothing else ends it, not a click and not a key.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setSingleShot(true);
    // A coarse timer may fire up to 5 % early or late; the splash keeps its two seconds.
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(timerInterval);
    connect(timer1_, &QTimer::timeout, this, &SplashWindow::onTimer1);
    timer1_->start();
}

void SplashWindow::buildControls() {
    setFixedSize(twips::size(kClientWidthTwips, kClientHeightTwips));
    style::centreOnScreen(this);

    style::paintTableGreen(this);

    auto* fraSplash = new QFrame(this);
    fraSplash->setObjectName(QStringLiteral("fraSplash"));
    fraSplash->setFrameStyle(QFrame::Box | QFrame::Sunken); // the etched frame line
    fraSplash->setGeometry(twips::rect(150, 60, 7080, 4050));

    // The maker's logo, stretched to its box.
    auto* imgLogo = new QLabel(fraSplash);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(loadPicture(QStringLiteral(":/logo.png")));
    imgLogo->setScaledContents(true);
    imgLogo->setGeometry(twips::rect(120, 360, 2535, 3255));

    placeAutoSizeLabel(makeLabel(fraSplash, "lblCompanyProduct", QStringLiteral("Orvandel"),
                                 style::font(18, true)),
                       twips::rect(2640, 600, 2370, 525));
    placeAutoSizeLabel(
        makeLabel(fraSplash, "lblProductName", QStringLiteral("Poker"), style::font(32.25, true)),
        twips::rect(2760, 960, 2130, 825));

    lblVersion_ =
        makeLabel(fraSplash, "lblVersion", QStringLiteral("Version"), style::font(12, true));

    // The ace of spades from a card-pictures control of the splash's own.
    const Deck deck(services_.messages);
    auto* imgAceSpades = new QLabel(fraSplash);
    imgAceSpades->setObjectName(QStringLiteral("imgAceSpades"));
    imgAceSpades->setPixmap(deck.face(1));
    imgAceSpades->setGeometry(twips::rect(5520, 960, 1335, 1935));

    lblCopyright_ =
        makeLabel(fraSplash, "lblCopyright",
                  QStringLiteral("Copyright \u00a9 2001 Orvandel Software"), style::font(8.25));
    placeAutoSizeLabel(
        makeLabel(fraSplash, "lblCompany", QStringLiteral("Orvandel Software"), style::font(8.25)),
        twips::rect(2880, 3360, 1815, 255));

    auto* lblWarning = makeLabel(
        fraSplash, "lblWarning",
        QStringLiteral("Warning: this program is protected by copyright law and international "
                       "treaties. See Help, About for the details."),
        style::font(6.75));
    lblWarning->setWordWrap(true);
    lblWarning->setGeometry(twips::rect(120, 3720, 6855, 555));
}

// The load handler: the texts that depend on the program's version and today's date.
void SplashWindow::load() {
    lblVersion_->setText(QStringLiteral("Version ") + versionNumberText());
    placeAutoSizeLabel(lblVersion_, twips::rect(2760, 1800, 2130, 345));

    const int year = services_.clock.today().year();
    lblCopyright_->setText(QStringLiteral("Copyright \u00a9 2001 - %1 Orvandel Software")
                               .arg(year, 4, 10, QLatin1Char('0')));
    placeAutoSizeLabel(lblCopyright_, twips::rect(2400, 3120, 2775, 255));
}

void SplashWindow::onTimer1() {
    // The main window is created and shown while the splash is still on screen, so the desktop
    // is never empty in between.
    loadMainWindow_();
    timer1_->stop();
    close();
}

} // namespace orvandel
