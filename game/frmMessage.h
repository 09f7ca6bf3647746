#pragma once

#include <QDialog>
#include <QSet>

class ClickLabel;
class QLabel;
class QLineEdit;

// The game's own message box: a notice with "okay", a question with "yes" and
// "no", or the high-score name entry. The answer goes to MsgAnswer.
class frmMessage : public QDialog {
    Q_OBJECT
  public:
    static const QString NamePrompt;

    explicit frmMessage(QWidget* owner);

    // Text and answer labels; mode "yn" asks yes/no, anything else is a notice.
    void SetMessage(const QString& text, const QString& mode);
    // The name field with the stored last name, caret at its end.
    void ShowNameField(const QString& storedName);

    QLabel* lblMessage = nullptr;
    QLineEdit* txtName = nullptr;
    ClickLabel* lblYes = nullptr;
    ClickLabel* lblNo = nullptr;
    ClickLabel* lblOkay = nullptr;

    void lblYes_Click();
    void lblNo_Click();
    void lblOkay_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Form_KeyUp(int keyCode);
    void Form_Unload();
    void Unload();

    QPixmap background_;
    // Keys that went down in the box: only their release answers, not the
    // release of a key pressed before the box came up.
    QSet<int> keysDown_;
    void NoteKeyDown(const QKeyEvent& event);
};
