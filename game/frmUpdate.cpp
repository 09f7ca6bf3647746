/*
 * Builds the update notice as a fixed-size tool window over its owner: three captions and a
 * "download!" link, each widened and heightened to fit its text. Clicking the link opens UpdateURL
 * in the browser when it is a web page, marks the download as started and closes the notice. Any
 * close, by the link or by the close control, reaches closeEvent, which emits downloadChosen only
 * when that mark is set. With WA_DeleteOnClose the notice deletes itself once closed.
 */
#include "game/frmUpdate.h"

#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/Platform.h"
#include "game/VersionFile.h"
#include "game/modTessary.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QPainter>
#include <QUrl>

namespace {

// The substitute fonts run a little wider than the faces the layout was drawn for: a one-line
// centred caption grows to both sides, keeping its middle, so that no letter is cut off.
void FitWidthKeepingCentre(QLabel* label) {
    // A wrapping label breaks its text over lines, so a one-line width says nothing about it; only
    // single-line captions are widened.
    if (label->wordWrap()) return;
    // The text's one-line width plus the label's margins and frame, that is, the space outside its
    // contents rect.
    const int needed = label->fontMetrics().size(0, label->text()).width() + label->width() -
                       label->contentsRect().width();
    if (needed <= label->width()) return;
    // For a label 163 wide at x 159 whose text needs 170, the centre is 240 and the label becomes
    // 171 wide at x 155.
    const int centre = label->x() + label->width() / 2;
    label->setGeometry(centre - (needed + 1) / 2, label->y(), needed + 1, label->height());
}

} // namespace

frmUpdate::frmUpdate(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmUpdate"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   Click DOWNLOAD to begin Auto-Update."));
    setFixedSize(392, 160);
    // The same mascot and cream area as the message box.
    background_ = Platform::LayoutPicture(QStringLiteral("message_bg"));

    const QFont heading = Look::Font(QStringLiteral("Verdana"), 11.25, true);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    label2_ = Look::MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("New Version Found."),
                              159, 16, 163, 18, heading, Qt::black, centred);
    lblStatus_ =
        Look::MakeLabel(this, QStringLiteral("lblStatus"), QStringLiteral("PLEASE SAVE YOUR WORK."),
                        125, 44, 231, 18, heading, Qt::black, centred);
    label1_ = Look::MakeLabel(this, QStringLiteral("Label1"),
                              QStringLiteral("Clicking Download will close this program and begin "
                                             "download the new version."),
                              101, 72, 279, 33, Look::Font(QStringLiteral("Verdana"), 9, true),
                              Qt::black, centred);
    label1_->setWordWrap(true);
    for (QLabel* label : {label2_, lblStatus_, label1_}) {
        FitWidthKeepingCentre(label);
        Look::FitTextHeight(label);
    }

    lblDownload_ = new ClickLabel(QStringLiteral("download!"), this);
    lblDownload_->setObjectName(QStringLiteral("lblDownload"));
    lblDownload_->setGeometry(144, 116, 185, 25);
    lblDownload_->setFont(Look::Font(QStringLiteral("Japan"), 20.25, true, true));
    lblDownload_->setAlignment(centred);
    lblDownload_->setAttribute(Qt::WA_TranslucentBackground);
    lblDownload_->setCursor(Platform::HandPointer());
    Look::SetTextColour(lblDownload_, Look::ActiveColor);
    FitWidthKeepingCentre(lblDownload_);
    Look::FitTextHeight(lblDownload_);
    connect(lblDownload_, &ClickLabel::clicked, this, &frmUpdate::lblDownload_Click);
}

void frmUpdate::lblDownload_Click() {
    // Without a page to open, the game is not ended for nothing.
    if (!VersionFile::IsWebPage(UpdateURL)) return;
    QDesktopServices::openUrl(QUrl(UpdateURL, QUrl::StrictMode));
    // The mark is set before close() so that closeEvent, which close() runs, sees it and emits
    // downloadChosen.
    downloadStarted_ = true;
    close();
}

void frmUpdate::closeEvent(QCloseEvent* event) {
    event->accept();
    if (downloadStarted_) emit downloadChosen();
}

void frmUpdate::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Without the picture the notice is filled with a plain cream colour.
    if (!background_.isNull())
        painter.drawPixmap(0, 0, background_);
    else
        painter.fillRect(rect(), QColor(255, 252, 232));
    QWidget::paintEvent(event);
}
