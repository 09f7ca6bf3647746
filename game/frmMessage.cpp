#include "game/frmMessage.h"

#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/Platform.h"
#include "game/modTessary.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

const QString frmMessage::NamePrompt = QStringLiteral("Score High!  Enter your name:");

frmMessage::frmMessage(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmMessage"));
    // A blank, not an empty title: window systems fill an empty one with the
    // program's name.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(392, 160);
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
    background_ = Platform::LayoutPicture(QStringLiteral("message_bg"));

    const QFont verdana = Look::Font(QStringLiteral("Verdana"), 11.25, true);
    lblMessage = Look::MakeLabel(this, QStringLiteral("lblMessage"), QString(), 104, 32, 265, 81,
                                 verdana, Qt::black, Qt::AlignHCenter | Qt::AlignTop);
    lblMessage->setWordWrap(true);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(152, 72, 169, 25);
    txtName->setFont(verdana);
    txtName->setMaxLength(20);
    QPalette palette = txtName->palette();
    palette.setColor(QPalette::Base, Look::FromBgr(0x00D6FEFE));
    txtName->setPalette(palette);
    txtName->hide();
    txtName->installEventFilter(this);

    const QFont link = Look::Font(QStringLiteral("Japan"), 20.25, true, true);
    auto answer = [&](const char* name, const char* caption, int x, int w) {
        auto* label = new ClickLabel(QString::fromLatin1(caption), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(x, 116, w, 28);
        label->setFont(link);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setCursor(Platform::HandPointer());
        Look::SetTextColour(label, Look::ActiveColor);
        Look::FitTextHeight(label);
        return label;
    };
    lblYes = answer("lblYes", "yes", 184, 41);
    lblNo = answer("lblNo", "no", 263, 27);
    lblOkay = answer("lblOkay", "okay", 208, 57);
    connect(lblYes, &ClickLabel::clicked, this, &frmMessage::lblYes_Click);
    connect(lblNo, &ClickLabel::clicked, this, &frmMessage::lblNo_Click);
    connect(lblOkay, &ClickLabel::clicked, this, &frmMessage::lblOkay_Click);

    // Each showing starts without an answer.
    MsgAnswer.clear();
}

void frmMessage::SetMessage(const QString& text, const QString& mode) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lblMessage->setText(shown);
    const bool question = mode == QLatin1String("yn");
    lblYes->setVisible(question);
    lblNo->setVisible(question);
    lblOkay->setVisible(!question);
}

void frmMessage::ShowNameField(const QString& storedName) {
    txtName->setText(storedName);
    txtName->setCursorPosition(storedName.size());
    txtName->deselect();
    txtName->show();
    txtName->setFocus();
}

void frmMessage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once the dialog is up, the caret goes behind the stored name (showing
    // the dialog may have selected the whole field).
    if (!txtName->isHidden())
        QTimer::singleShot(0, txtName, [field = txtName] {
            field->setFocus();
            field->end(false);
        });
}

void frmMessage::lblYes_Click() {
    MsgAnswer = QStringLiteral("yes");
    Unload();
}

void frmMessage::lblNo_Click() {
    MsgAnswer = QStringLiteral("no");
    Unload();
}

void frmMessage::lblOkay_Click() {
    MsgAnswer = txtName->isHidden() ? QStringLiteral("okay") : txtName->text();
    Unload();
}

void frmMessage::Form_KeyUp(int keyCode) {
    if (keyCode == 13) {
        if (!txtName->isHidden() || !lblOkay->isHidden())
            lblOkay_Click();
        else
            lblYes_Click();
        return;
    }
    if (!txtName->isHidden()) return; // the keys belong to the name field
    switch (keyCode) {
    case 32:
        if (!lblOkay->isHidden())
            lblOkay_Click();
        else
            lblYes_Click();
        break;
    case 78:
        if (!lblNo->isHidden()) lblNo_Click();
        break;
    case 79:
        if (!lblOkay->isHidden()) lblOkay_Click();
        break;
    case 89:
        if (!lblYes->isHidden()) lblYes_Click();
        break;
    default:
        break;
    }
}

void frmMessage::Form_Unload() {
    if (!MsgAnswer.isEmpty()) return;
    if (!lblYes->isHidden())
        MsgAnswer = QStringLiteral("no");
    else if (!txtName->isHidden())
        MsgAnswer = txtName->text();
}

void frmMessage::Unload() {
    Form_Unload();
    done(QDialog::Accepted);
}

void frmMessage::NoteKeyDown(const QKeyEvent& event) {
    keysDown_.insert(Platform::KeyCodeOf(event));
}

bool frmMessage::eventFilter(QObject* watched, QEvent* event) {
    // However the field gets the keyboard (the dialog showing, the window
    // system activating it late), the caret goes behind the stored name:
    // a field taking focus by tab would select it all, and the first letter
    // typed would replace the name.
    if (watched == txtName && event->type() == QEvent::FocusIn) {
        txtName->event(event);
        txtName->end(false);
        return true;
    }
    // Keys in the name field reach the dialog's handlers first.
    if (watched == txtName && event->type() == QEvent::KeyPress)
        NoteKeyDown(*static_cast<QKeyEvent*>(event));
    if (watched == txtName && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && keysDown_.remove(Platform::KeyCodeOf(*key)))
            Form_KeyUp(Platform::KeyCodeOf(*key));
        return isHidden(); // an answer closed the dialog: the field is done with it
    }
    return QDialog::eventFilter(watched, event);
}

void frmMessage::keyPressEvent(QKeyEvent* event) {
    // Escape and Enter act only on release (Escape not at all).
    NoteKeyDown(*event);
    event->accept();
}

void frmMessage::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && keysDown_.remove(Platform::KeyCodeOf(*event)))
        Form_KeyUp(Platform::KeyCodeOf(*event));
    event->accept();
}

void frmMessage::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    QDialog::closeEvent(event);
}

void frmMessage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!background_.isNull())
        painter.drawPixmap(0, 0, background_);
    else
        painter.fillRect(rect(), QColor(255, 252, 232));
    QDialog::paintEvent(event);
}
