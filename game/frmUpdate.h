#pragma once

#include <QPixmap>
#include <QWidget>

class ClickLabel;
class QLabel;

// The update notice: a newer version exists. Its "download!" link opens the
// download page in the browser and ends the game; its close control only
// closes the notice. Not modal: the game stays usable beside it.
class frmUpdate : public QWidget {
    Q_OBJECT
  public:
    // `owner` keeps the notice in front of it. The link opens UpdateURL,
    // the page of the last version file read, only when it is a web page.
    explicit frmUpdate(QWidget* owner);

    ClickLabel* DownloadLink() const { return lblDownload_; }
    bool DownloadStarted() const { return downloadStarted_; }

    void lblDownload_Click();

  signals:
    // The notice closed after its link was clicked: the game ends.
    void downloadChosen();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool downloadStarted_ = false;
    QPixmap background_;
    QLabel* label2_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QLabel* label1_ = nullptr;
    ClickLabel* lblDownload_ = nullptr;
};
