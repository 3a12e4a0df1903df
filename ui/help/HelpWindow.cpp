#include "ui/help/HelpWindow.h"

#include "ui/help/HelpBrowser.h"

#include <QAction>
#include <QApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace orvandel {

namespace {

const QString kStartTopic = QStringLiteral("Welcome.htm");

// Room on the screen for the desktop's title bar, which the window's size leaves out.
constexpr int kTitleBarRoom = 40;

// The item of the table of contents whose address is `url`, anchor included.
QModelIndex findContentsItem(QHelpContentModel& model, const QModelIndex& parent, const QUrl& url) {
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (const QHelpContentItem* item = model.contentItemAt(index); item && item->url() == url)
            return index;
        if (QModelIndex found = findContentsItem(model, index, url); found.isValid())
            return found;
    }
    return {};
}

// Contents on the left, the page on the right. When the window narrows, the contents give up
// their width first, down to their smallest; only then the page, down to its own smallest.
class ContentsAndPage final : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    void resizeEvent(QResizeEvent* event) override {
        const QList<int> before = sizes(); // the panes have not moved yet
        QSplitter::resizeEvent(event);
        const int narrower = event->oldSize().width() - event->size().width();
        if (count() != 2 || event->oldSize().width() <= 0 || narrower <= 0)
            return;
        const int contentsSpare = std::max(0, before[0] - widget(0)->minimumSizeHint().width());
        const int fromContents = std::min(narrower, contentsSpare);
        setSizes({before[0] - fromContents, before[1] - (narrower - fromContents)});
    }
};

} // namespace

HelpWindow::HelpWindow(std::unique_ptr<QHelpEngine> engine, const QString& helpNamespace,
                       QWidget* parent)
    : QMainWindow(parent), engine_(std::move(engine)), namespace_(helpNamespace) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Orvandel Poker Help"));
    // The game ends when its table is closed, whether or not the help is still open.
    setAttribute(Qt::WA_QuitOnClose, false);

    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setRootIsDecorated(true);
    contentsTab_ = contents;

    indexTab_ = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexTab_);
    indexLayout->setContentsMargins(6, 8, 6, 6);
    auto* lookFor = new QLabel(QStringLiteral("&Type the word you are looking for:"));
    indexFilter_ = new QLineEdit;
    indexFilter_->setObjectName(QStringLiteral("helpIndexFilter"));
    indexFilter_->setClearButtonEnabled(true);
    lookFor->setBuddy(indexFilter_);
    QHelpIndexWidget* index = engine_->indexWidget();
    index->setObjectName(QStringLiteral("helpIndex"));
    indexLayout->addWidget(lookFor);
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(index, 1);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("helpTabs"));
    tabs_->addTab(contentsTab_, QStringLiteral("&Contents"));
    tabs_->addTab(indexTab_, QStringLiteral("&Index"));

    page_ = new HelpBrowser(*engine_);
    page_->setObjectName(QStringLiteral("helpPage"));
    page_->setFrameShape(QFrame::NoFrame);
    page_->document()->setDocumentMargin(14);
    // However narrow the window, the page keeps lines of some forty characters.
    page_->setMinimumWidth(40 * page_->fontMetrics().averageCharWidth());

    auto* splitter = new ContentsAndPage;
    splitter->addWidget(tabs_);
    splitter->addWidget(page_);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({290, 690});
    setCentralWidget(splitter);

    auto* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The desktop's icons where it has a theme, the style's own elsewhere.
    const auto icon = [this](const char* themeName, QStyle::StandardPixmap fallback) {
        return QIcon::fromTheme(QLatin1String(themeName), style()->standardIcon(fallback));
    };
    QAction* back = bar->addAction(icon("go-previous", QStyle::SP_ArrowBack),
                                   QStringLiteral("Back"), page_, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    QAction* forward = bar->addAction(icon("go-next", QStyle::SP_ArrowForward),
                                      QStringLiteral("Forward"), page_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    bar->addAction(icon("go-home", QStyle::SP_DirHomeIcon), QStringLiteral("Welcome"), this,
                   [this] { showPage(topicUrl(kStartTopic)); });
    // Closing from the keyboard, whatever the desktop offers: Escape, Ctrl+W or Ctrl+F4.
    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("helpClose"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
                         QKeySequence(Qt::CTRL | Qt::Key_F4)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    connect(page_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(page_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    // Contents: a click opens the page; the tree follows the page shown. The engine builds the
    // tree in the background, so the page is looked up again once it is complete.
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    connect(contents, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (const QHelpContentItem* item = engine_->contentModel()->contentItemAt(i))
            showPage(item->url());
    });
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        contents->expandAll();
        selectInContents(page_->source());
        fitContents();
    });
    connect(page_, &QTextBrowser::sourceChanged, this, &HelpWindow::selectInContents);

    // Index: the list narrows as the player types; Enter or a click opens the keyword's page.
    connect(indexFilter_, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(indexFilter_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QAbstractItemView::clicked, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link) { openIndexLink(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links) {
                if (!links.isEmpty())
                    openIndexLink(links.first().url);
            });
    connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this,
            [this, index] { index->filterIndices(indexFilter_->text()); });
    indexFilter_->installEventFilter(this);

    // Opens in the middle of the screen on nine tenths of it at most, title bar included: the
    // position is that of the frame, the title bar's top.
    const QRect screen = this->screen()->availableGeometry();
    const QSize size(std::min(1000, screen.width() * 9 / 10),
                     std::min({720, screen.height() * 9 / 10, screen.height() - kTitleBarRoom}));
    resize(size);
    move(screen.left() + (screen.width() - size.width()) / 2,
         screen.top() + (screen.height() - kTitleBarRoom - size.height()) / 2);
}

HelpWindow::~HelpWindow() {
    // The engine's models go before the views the engine made for them: a view copes with its
    // model going away, while the engine would still reach into a deleted view.
    indexFilter_->removeEventFilter(this);
    engine_.reset();
}

QUrl HelpWindow::topicUrl(const QString& topic) const {
    const QUrl folder(QStringLiteral("qthelp://%1/doc/").arg(namespace_));
    const QUrl url = folder.resolved(QUrl(topic));
    if (!engine_->fileData(url.adjusted(QUrl::RemoveFragment)).isEmpty())
        return url;
    return folder.resolved(QUrl(kStartTopic)); // a topic the help lacks: its first page
}

void HelpWindow::showTopic(const QString& topic) {
    tabs_->setCurrentWidget(contentsTab_); // where the topic is marked
    showPage(topicUrl(topic));
    present();
}

void HelpWindow::showContents(const QString& topic) {
    showTopic(topic);
}

void HelpWindow::showIndex(const QString& keyword) {
    tabs_->setCurrentWidget(indexTab_);
    if (indexFilter_->text() == keyword)
        engine_->indexWidget()->filterIndices(keyword);
    else
        indexFilter_->setText(keyword);
    if (page_->source().isEmpty())
        showPage(topicUrl(kStartTopic));
    present();
    indexFilter_->setFocus();
}

void HelpWindow::showPage(const QUrl& url) {
    page_->setSource(url);
}

void HelpWindow::openIndexLink(const QUrl& url) {
    showPage(url);
    page_->setFocus();
}

void HelpWindow::present() {
    // While a modal window is open (the statistics, say, whose F1 asks for help), every other
    // window is blocked unless the modal window is its transient parent. The help is made its
    // transient for as long as it is open, so that it can still be read and clicked.
    QWidget* modal = QApplication::activeModalWidget();
    winId(); // makes the native window, so that windowHandle() exists
    windowHandle()->setTransientParent(modal && modal != this ? modal->windowHandle() : nullptr);
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void HelpWindow::selectInContents(const QUrl& url) {
    QHelpContentModel* model = engine_->contentModel();
    if (url.isEmpty() || model->isCreatingContents())
        return;
    QHelpContentWidget* contents = engine_->contentWidget();
    QModelIndex item = findContentsItem(*model, {}, url);
    if (!item.isValid())
        item = contents->indexOf(url); // an anchor without an entry of its own: its page
    if (item.isValid()) {
        contents->setCurrentIndex(item);
        contents->scrollTo(item);
    }
}

void HelpWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once the panes have their sizes.
    QMetaObject::invokeMethod(this, &HelpWindow::fitContents, Qt::QueuedConnection);
}

// The first time the window shows its contents, the contents pane is made as wide as its longest
// entry, at its depth and beside the scroll bar the tree may need, taking the width from the page
// down to the page's smallest. Afterwards the panes stay as the player leaves them.
void HelpWindow::fitContents() {
    QHelpContentWidget* contents = engine_->contentWidget();
    if (contentsFitted_ || !isVisible() || engine_->contentModel()->isCreatingContents() ||
        contents->model()->rowCount() == 0)
        return;
    contentsFitted_ = true;
    // The tree's own width hint takes each entry's depth into account.
    const QAbstractItemView* tree = contents;
    const int entries =
        tree->sizeHintForColumn(0) + 2 * contents->frameWidth() +
        contents->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, contents);
    const int wanted = entries + tabs_->width() - contents->width(); // and the tabs' frame
    auto* splitter = static_cast<QSplitter*>(centralWidget());
    const QList<int> sizes = splitter->sizes();
    const int spare = std::max(0, sizes[1] - page_->minimumSizeHint().width());
    const int wider = std::min(wanted - sizes[0], spare);
    if (wider > 0)
        splitter->setSizes({sizes[0] + wider, sizes[1] - wider});
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The arrow and page keys in the search line move through the keyword list.
    if (watched == indexFilter_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QApplication::sendEvent(engine_->indexWidget(), event);
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace orvandel
