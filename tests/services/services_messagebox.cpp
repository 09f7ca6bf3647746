/*
 * Drives MsgBox against a real QMessageBox. answer() arms a TestSupport::BoxAnswerer that records
 * the shown box's text, title, icon, buttons and stays-on-top flag into a Seen, queues either a
 * click on one standard button or an Escape key, then calls MsgBox and returns its result. The
 * data-driven test maps each MsgBoxStyle button set and icon flag to the Qt buttons and icon it
 * expects, and to the MsgBoxResult that the press yields. A last test installs a handler through
 * SetMsgBoxHandler, which answers in place of any box, and then removes it.
 */
#include "AnswerBox.h"
#include "services/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// The real box, answered by a real click on one of its buttons or by Escape.
class MessageBoxTest : public QObject {
    Q_OBJECT

    struct Seen {
        // Filled by the callback in answer(), and left at these defaults if no box appears.
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QMessageBox::StandardButton> buttons;
        bool onTop = false;
    };

    // Shows the box and clicks `press` (or presses Escape when NoButton), as a player does.
    int answer(const QString& text, int style, const QString& title,
               QMessageBox::StandardButton press, Seen& seen) {
        TestSupport::BoxAnswerer<QMessageBox> boxes;
        boxes.OnShown([&](QMessageBox* box) {
            seen.text = box->text();
            seen.title = box->windowTitle();
            seen.icon = box->icon();
            // Only the stays-on-top hint is kept, so the test can compare it with the SystemModal
            // bit of the style.
            seen.onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
            // standardButton maps each shown button back to its StandardButton, so whole sets of
            // buttons can be compared.
            for (QAbstractButton* b : box->buttons())
                seen.buttons.append(box->standardButton(b));
        });
        // NoButton means no click is made and Escape answers instead, so the row "ok cancel,
        // critical, escape" expects MsgBoxResult::Cancel.
        if (press == QMessageBox::NoButton)
            boxes.Queue(Qt::Key_Escape);
        else
            boxes.Queue([press](QMessageBox* box) {
                // QVERIFY returns from this lambda only, so a missing button fails the test
                // without any click being made.
                QVERIFY(box->button(press));
                QTest::mouseClick(box->button(press), Qt::LeftButton);
            });
        const int result = MsgBox(text, style, title);
        // If MsgBox returns without the answerer having handled exactly one box, the queued answer
        // never reached a box.
        if (boxes.Answered() != 1) QTest::qFail("no box shown", __FILE__, __LINE__);
        return result;
    }

  private slots:
    void buttonsIconsAndAnswers_data() {
        using B = QMessageBox;
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("press");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("result");
        QTest::newRow("ok only, system modal")
            << (MsgBoxStyle::OkOnly | MsgBoxStyle::SystemModal) << int(B::Ok) << QList<int>{B::Ok}
            << int(B::NoIcon) << MsgBoxResult::Ok;
        QTest::newRow("yes no, question, no")
            << (MsgBoxStyle::YesNo | MsgBoxStyle::Question) << int(B::No)
            << QList<int>{B::Yes, B::No} << int(B::Question) << MsgBoxResult::No;
        QTest::newRow("yes no cancel, exclamation, yes")
            << (MsgBoxStyle::YesNoCancel | MsgBoxStyle::Exclamation) << int(B::Yes)
            << QList<int>{B::Yes, B::No, B::Cancel} << int(B::Warning) << MsgBoxResult::Yes;
        QTest::newRow("ok cancel, critical, escape")
            << (MsgBoxStyle::OkCancel | MsgBoxStyle::Critical) << int(B::NoButton)
            << QList<int>{B::Ok, B::Cancel} << int(B::Critical) << MsgBoxResult::Cancel;
        QTest::newRow("retry cancel, information, retry")
            << (MsgBoxStyle::RetryCancel | MsgBoxStyle::Information) << int(B::Retry)
            << QList<int>{B::Retry, B::Cancel} << int(B::Information) << MsgBoxResult::Retry;
    }
    void buttonsIconsAndAnswers() {
        QFETCH(int, style);
        QFETCH(int, press);
        QFETCH(QList<int>, buttons);
        QFETCH(int, icon);
        QFETCH(int, result);
        Seen seen;
        QCOMPARE(answer("Mode not supported on X", style, "Error",
                        QMessageBox::StandardButton(press), seen),
                 result);
        QCOMPARE(seen.text, QString("Mode not supported on X"));
        QCOMPARE(seen.title, QString("Error"));
        QCOMPARE(int(seen.icon), icon);
        QList<int> shown;
        for (auto b : seen.buttons)
            shown.append(int(b));
        // Both lists are sorted because the test compares which buttons appear, not their order.
        std::sort(shown.begin(), shown.end());
        std::sort(buttons.begin(), buttons.end());
        QCOMPARE(shown, buttons);
        QCOMPARE(seen.onTop, bool(style & MsgBoxStyle::SystemModal));
    }

    void handlerAnswersInstead() {
        QString got;
        // The handler receives the text, style and title, and its return value becomes MsgBox's
        // result; no box is shown, so no answerer is needed.
        SetMsgBoxHandler([&](const QString& text, int, const QString&) {
            got = text;
            return MsgBoxResult::Yes;
        });
        QCOMPARE(MsgBox("Replace?", MsgBoxStyle::YesNo, "Save As"), MsgBoxResult::Yes);
        QCOMPARE(got, QString("Replace?"));
        // Cleared so that later MsgBox calls show a box again.
        SetMsgBoxHandler(nullptr);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "services_messagebox.moc"
