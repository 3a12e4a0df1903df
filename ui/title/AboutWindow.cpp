#include "ui/title/AboutWindow.h"

#include "look/Style.h"
#include "look/Twips.h"
#include "ui/services/ProgramVersion.h"
#include "ui/table/Deck.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace orvandel {

namespace {

constexpr double kClientWidthTwips = 5910;
constexpr double kClientHeightTwips = 4155;

// The notice as it is stored with the window; the load handler rewrites it in every year but the
// first.
const QString kStoredCopyright = QStringLiteral("Copyright \u00a9 2001 Orvandel Software");

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

QWidget* makeLine(QWidget* parent, const char* name, const QColor& colour, int thickness) {
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    const QRect span = twips::rect(120, 3120, 5760 - 120, 0);
    line->setGeometry(span.x(), span.y(), span.width(), thickness);
    return line;
}

} // namespace

AboutWindow::AboutWindow(TitleServices services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About MyApp"));
    buildControls();
    load();
}

void AboutWindow::buildControls() {
    setWindowIcon(QIcon(QStringLiteral(":/icon/orvandel-poker.png")));
    setFixedSize(twips::size(kClientWidthTwips, kClientHeightTwips));

    // Centred on the screen, not over the owner. Moving it here also keeps QDialog from
    // re-centring it over the owner when it is shown.
    style::centreOnScreen(this);

    style::paintTableGreen(this);

    // The ace of spades from a card-pictures control of the window's own, on the label green.
    const Deck deck(services_.messages);
    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    QPalette iconPalette = picIcon->palette();
    iconPalette.setColor(QPalette::Window, style::kLabelGreen);
    picIcon->setPalette(iconPalette);
    picIcon->setAutoFillBackground(true);
    picIcon->setPixmap(deck.face(1));
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setGeometry(twips::rect(120, 240, 1335, 1935));

    lblTitle_ = makeLabel(this, "lblTitle", QStringLiteral("Orvandel"), style::font(20.25, true),
                          twips::rect(1680, 360, 4125, 720));
    makeLabel(this, "Label5", QStringLiteral("Poker"), style::font(14.25, true),
              twips::rect(1680, 1080, 4125, 720));
    lblVersion_ = makeLabel(this, "lblVersion", QStringLiteral("Version"), style::font(9.75, true),
                            twips::rect(1800, 1680, 3885, 225));

    auto* lblDescription = makeLabel(
        this, "lblDescription",
        QStringLiteral("Warning: this program is protected by copyright law and international "
                       "treaties. Copying or passing on this program, or any part of it, without "
                       "the written permission of Orvandel Software may lead to civil and "
                       "criminal penalties and will be prosecuted as far as the law allows."),
        style::font(6.75), twips::rect(120, 2280, 5685, 810));
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setWordWrap(true);

    // The etched separator: a white line two pixels thick with a grey one drawn over its top
    // half.
    makeLine(this, "Line1_0", Qt::white, 2);
    makeLine(this, "Line1_1", QColor(128, 128, 128), 1);

    lblCopyright_ = makeLabel(this, "lblCopyright", kStoredCopyright, style::font(8.25),
                              twips::rect(240, 3360, 3855, 345));
    makeLabel(this, "lblAllRightsReserved", QStringLiteral("All rights reserved."),
              style::font(8.25), twips::rect(240, 3720, 3855, 255));

    // Default and cancel button: Enter presses it, and QDialog's own Esc handling rejects, which
    // closes the window the same way.
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setFont(style::font(8.25));
    btnOK->setGeometry(twips::rect(4245, 3360, 1260, 585));
    btnOK->setDefault(true);
    btnOK->setFocus();
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// The load handler: caption, title, version and copyright from the program and today's date.
void AboutWindow::load() {
    const QString title = QString::fromUtf8(kProgramTitle);
    setWindowTitle(QStringLiteral("About ") + title + QLatin1Char(' ') + versionNumberText());
    lblVersion_->setText(QStringLiteral("Version ") + versionNumberText());
    lblTitle_->setText(title);

    const int year = services_.clock.today().year();
    if (year != 2001) {
        lblCopyright_->setText(QStringLiteral("Copyright \u00a9 2000 - %1 Orvandel Software")
                                   .arg(year, 4, 10, QLatin1Char('0')));
    }
}

} // namespace orvandel
