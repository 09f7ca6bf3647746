// The shared box answerer on plain Qt boxes: answers in turn by key and click, boxes opened from
// inside an answer, keys typed into the box's focused field, and a box its answer left open.
#include "AnswerBox.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using TestSupport::BoxAnswerer;

namespace {
// A yes/no question; its buttons are named "yes" and "no" as a form names its controls.
int Ask(const QString& text, QWidget* parent = nullptr) {
    QMessageBox box(QMessageBox::Question, "Tessary", text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.button(QMessageBox::Yes)->setObjectName("yes");
    box.button(QMessageBox::No)->setObjectName("no");
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec();
}
} // namespace

class AnswerBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void answersEachBoxInTurn() {
        BoxAnswerer<QMessageBox> boxes;
        QStringList shown;
        boxes.OnShown([&](QMessageBox* box) { shown << box->text(); });
        boxes.Queue(Qt::Key_Escape);
        boxes.Queue([](QMessageBox* box) { QVERIFY(TestSupport::ClickChild(box, "no")); });
        QCOMPARE(Ask("first"), int(QMessageBox::No));
        QCOMPARE(Ask("second"), int(QMessageBox::No));
        QCOMPARE(Ask("third"), int(QMessageBox::Yes)); // nothing queued: Enter
        QCOMPARE(shown, QStringList({"first", "second", "third"}));
        QCOMPARE(boxes.Answered(), 3);
        QCOMPARE(boxes.Pending(), 0);
    }

    // The answer of one box makes the code under test ask again before the first box closes.
    void answersABoxOpenedByAnAnswer() {
        BoxAnswerer<QMessageBox> boxes;
        int inner = 0;
        QMessageBox outer(QMessageBox::Question, "Tessary", "outer",
                          QMessageBox::Yes | QMessageBox::No);
        outer.button(QMessageBox::Yes)->setObjectName("yes");
        connect(outer.button(QMessageBox::Yes), &QPushButton::clicked, this,
                [&] { inner = Ask("inner", &outer); });
        boxes.Queue([](QMessageBox* box) { QVERIFY(TestSupport::ClickChild(box, "yes")); });
        boxes.Queue(Qt::Key_Escape); // the inner one
        QCOMPARE(outer.exec(), int(QMessageBox::Yes));
        QCOMPARE(inner, int(QMessageBox::No));
        QCOMPARE(boxes.Answered(), 2);
    }

    // Keys reach the field that holds the focus in the box, as a player's typing does.
    void typesIntoTheFocusedField() {
        QDialog dialog;
        auto* name = new QLineEdit(&dialog);
        auto* ok = new QPushButton("OK", &dialog);
        ok->setDefault(true);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(name);
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        BoxAnswerer<QDialog> boxes;
        boxes.Queue([](QDialog*) {
            QVERIFY(TestSupport::TypeText("Ann"));
            QVERIFY(TestSupport::PressKey(Qt::Key_Return));
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(name->text(), QString("Ann"));
    }

    // An answer that leaves the box open: the box is closed, so the code goes on, and the test
    // fails after.
    void closesABoxItsAnswerLeftOpen() {
        BoxAnswerer<QMessageBox> boxes;
        boxes.Queue([](QMessageBox*) {});
        // Should the answerer not close it, this does, so the test fails instead of hanging.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        watchdog.start(20000);
        QEXPECT_FAIL("", "the answer does nothing", Continue);
        const int answer = Ask("left open");
        QCOMPARE(answer, int(QMessageBox::No)); // closed as the window system closes it
        QCOMPARE(boxes.Answered(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(watchdog.isActive());
    }
};

QTEST_MAIN(AnswerBoxTest)
#include "support_answer_box.moc"
