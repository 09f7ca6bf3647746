/*
 * Builds the help widgets on the host window and turns their clicks and keys into signals. The
 * constructor makes the page frame with its two link labels, the mascot, and the index of
 * page-name labels with the OK button. ShowPage swaps the frame's picture, highlights that page's
 * index entry and shows the links only on the last page. The event filter on the frame reports key
 * releases and swallows Tab.
 */
#include "game/HelpPanel.h"

#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/Platform.h"
#include "game/WebAddresses.h"
#include "services/KeyCodes.h"

#include <QKeyEvent>

namespace {
// Help page n is picture FirstPagePicture + n.
constexpr int FirstPagePicture = 201;
} // namespace

HelpPanel::HelpPanel(QWidget* host) : QObject(host) {
    frame_ = new ClickLabel(host);
    frame_->setObjectName(QStringLiteral("picFrame2"));
    frame_->resize(392, 392);
    frame_->setAutoFillBackground(true);
    frame_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // StrongFocus lets the frame take the keyboard, so this filter sees the arrow keys that page
    // through help.
    frame_->setFocusPolicy(Qt::StrongFocus);
    frame_->installEventFilter(this);
    frame_->hide();

    const QFont linkFont = Look::Font(QStringLiteral("Verdana"), 14.25, false, true);
    // Each link gets a fixed height of 23 and the link colour, and starts hidden until ShowPage
    // reaches the last page.
    auto link = [&](const char* name, const QString& caption, int x, int y, int w) {
        auto* label = new ClickLabel(caption, frame_);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(x, y, w, 23);
        label->setFont(linkFont);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setCursor(Platform::HandPointer());
        Look::SetTextColour(label, Look::FilledColor);
        Look::FitTextHeight(label);
        label->hide();
        return label;
    };
    support_ = link("lblSupport", QString::fromLatin1(WebAddresses::SupportMail), 84, 120, 222);
    // The address as the player reads it; the scheme goes only to the browser.
    QString article = QString::fromLatin1(WebAddresses::EncyclopediaHost) +
                      QString::fromLatin1(WebAddresses::EncyclopediaPath);
    article.remove(QStringLiteral("https://"));
    wiki_ = link("lblWiki", article, 18, 248, 355);
    connect(support_, &ClickLabel::clicked, this, &HelpPanel::supportClicked);
    connect(wiki_, &ClickLabel::clicked, this, &HelpPanel::wikiClicked);

    mascot_ = new QLabel(host);
    mascot_->setObjectName(QStringLiteral("imgHelpMonkey"));
    mascot_->setGeometry(8, 56, 110, 110);
    mascot_->setPixmap(Platform::LayoutPicture(QStringLiteral("help_mascot")));
    mascot_->hide();

    index_ = new QLabel(host);
    index_->setObjectName(QStringLiteral("picHelpNav"));
    index_->resize(112, 361);
    index_->setPixmap(Platform::LayoutPicture(QStringLiteral("help_index_bg")));
    index_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    index_->hide();
    // There is one name per page, in page order, so index i is also the page number its label
    // reports.
    static const char* const names[PageCount] = {"How to",    "How2",      "How3",  "solving",
                                                 "marks",     "eliminate", "pairs", "triples",
                                                 "tess-tips", "support"};
    const QFont japan14 = Look::Font(QStringLiteral("Japan"), 14.25, true);
    for (int i = 0; i < PageCount; ++i) {
        auto* label = new ClickLabel(QString::fromLatin1(names[i]), index_);
        label->setObjectName(QStringLiteral("lblHelpPages%1").arg(i));
        label->setFont(japan14);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setCursor(Platform::HandPointer());
        Look::SetTextColour(label, Look::FilledColor);
        label->adjustSize();
        // Each name is right-aligned to x = 110, one row 24 px apart from y = 16, so page 9 sits
        // at y = 232.
        label->move(110 - label->width(), 16 + 24 * i);
        // i is captured by value, so each label reports its own page.
        connect(label, &ClickLabel::clicked, this, [this, i] { emit pageClicked(i); });
        pages_[i] = label;
    }
    ok_ =
        Platform::MakeSkinnedButton(index_, QStringLiteral("cmdOK"), [this] { emit okClicked(); });
    ok_->setGeometry(16, 296, 86, 54);
}

void HelpPanel::ShowPage(int page) {
    // A page without its picture keeps the frame's last one; the rest still follows the page.
    const QPixmap picture = Platform::Picture(FirstPagePicture + page);
    if (!picture.isNull()) frame_->setPixmap(picture);
    // shown_ follows the page even when its picture was missing.
    shown_ = page;
    for (int i = 0; i < PageCount; ++i)
        Look::SetTextColour(pages_[i], i == page ? Look::ActiveColor : Look::FilledColor);
    // Only page 9, the last one, shows the two links.
    const bool last = page == PageCount - 1;
    support_->setVisible(last);
    wiki_->setVisible(last);
}

void HelpPanel::HideLinks() {
    support_->hide();
    wiki_->hide();
}

bool HelpPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_) {
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Auto-repeat releases are skipped, so a held arrow key pages once, when it is let go.
            if (!key->isAutoRepeat()) emit keyUp(Platform::KeyCodeOf(*key));
        } else if (event->type() == QEvent::KeyPress) {
            // The keyboard stays on the page while help is shown: Tab would hand it to a cell
            // under the panel, which would then take typed digits unseen.
            const int code = Platform::KeyCodeOf(*static_cast<QKeyEvent*>(event));
            if (code == KeyCode::Tab) return true;
        }
    }
    // Every other event, including any key press but Tab, goes on to the frame unchanged.
    return QObject::eventFilter(watched, event);
}
