// The stored layouts of the game window's sixteen buttons, loaded through the property store.
// Also writes their looks to button_sheet/sheet.png of the build folder for review by eye.
#include "controls/FacePainter.h"
#include "controls/HoverCommand.h"
#include "controls/OleColor.h"
#include "game/ButtonLayouts.h"
#include "resources/Catalogue.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

// Checks each stored layout against the loaded button's properties and painted faces, then writes
// the faces to image files.
class ButtonLayoutsTest : public QObject {
    Q_OBJECT

  private slots:
    // Fonts are loaded once, before any test, so Catalogue::FontFamily can resolve the stored
    // family.
    void initTestCase() { Catalogue::LoadFonts(); }

    void loadsEveryButton_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<quint32>("backColor");
        // The side buttons and OK share the cream back colour, while the title and option-tab
        // buttons use white.
        const quint32 cream = 0x00D4F5F5, white = 0x00FFFFFF;
        for (int i = 0; i < 9; ++i)
            QTest::addRow("cmdSideNav%d", i)
                << QString("cmdSideNav%1").arg(i) << QSize(86, 54) << cream;
        QTest::newRow("cmdOK") << "cmdOK" << QSize(86, 54) << cream;
        QTest::newRow("cmdMinimize") << "cmdMinimize" << QSize(28, 16) << white;
        QTest::newRow("cmdRestoreDown") << "cmdRestoreDown" << QSize(27, 16) << white;
        QTest::newRow("cmdMaximize") << "cmdMaximize" << QSize(27, 16) << white;
        QTest::newRow("cmdClose") << "cmdClose" << QSize(42, 16) << white;
        QTest::newRow("cmdShowOptions") << "cmdShowOptions" << QSize(16, 42) << white;
        QTest::newRow("cmdHideOptions") << "cmdHideOptions" << QSize(16, 42) << white;
    }
    void loadsEveryButton() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(quint32, backColor);
        QVERIFY(ButtonLayouts::Names().contains(name));

        // Stored as a saved layout holds it: lower-case keys, defaults left out.
        const PropertyBag bag = ButtonLayouts::Layout(name);
        for (const QString& key : bag.Keys())
            QCOMPARE(key, key.toLower());
        for (const char* key : {"enabled", "grabbg", "bgpicture", "highlightcolor"})
            QVERIFY2(!bag.Contains(key), key);

        QWidget host;
        // host is the parent, so the button is deleted along with host.
        HoverCommand& b = *new HoverCommand(&host);
        QVERIFY(ButtonLayouts::Load(b, name));
        QCOMPARE(b.objectName(), name);
        QCOMPARE(b.size(), size);
        QCOMPARE(b.Caption(), QString(""));
        QCOMPARE(b.Style(), 48);
        QCOMPARE(b.HAlign(), 2);
        QCOMPARE(int(b.ImageOffset()), 0);
        QCOMPARE(int(b.BorderOffset()), 0);
        QCOMPARE(b.ForeColor(), 0x00800080u);
        QCOMPARE(b.BackColor(), backColor);
        QCOMPARE(b.HighlightColor(), kSysHighlight);
        QVERIFY(b.Enabled());
        QVERIFY(!b.GrabBG());
        QVERIFY(!b.BGPicture());
        QCOMPARE(b.Font().family(), QFont(Catalogue::FontFamily("Arial")).family());
        QCOMPARE(b.Font().pointSize(), 18);
        QCOMPARE(b.Font().weight(), QFont::Normal);
        // Both pictures exist at the button's own size and differ, so hovering must change the
        // face.
        QVERIFY(b.Picture() && b.HovPicture());
        QCOMPARE(b.Picture()->image.size(), size);
        QCOMPARE(b.HovPicture()->image.size(), size);
        QVERIFY(b.Picture()->image != b.HovPicture()->image);

        // Normal and hover looks: each picture over the back colour where it has its key colour.
        const QColor back = TranslateColor(backColor, b.palette());
        // The host must be shown and exposed before mouse moves can change the button's state.
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (int look = 0; look < 2; ++look) {
            if (look == 1) {
                QTest::mouseMove(&b, QPoint(0, 0)); // the corner is outside: a fresh start
                QTest::mouseMove(&b, QPoint(size.width() / 2, size.height() / 2));
            }
            // State 0 is the normal look and 1 the hover look.
            QCOMPARE(int(b.ButtonState()), look);
            const QImage face = b.RenderFace();
            const QImage pic = (look == 0 ? b.Picture() : b.HovPicture())->image;
            // The top-left pixel gives the picture's key colour. Every pixel of that colour must
            // show the back colour, and every other pixel must show the picture.
            const QRgb key = pic.pixel(0, 0);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    QCOMPARE(face.pixel(x, y),
                             pic.pixel(x, y) == key ? back.rgb() : pic.pixel(x, y));
        }
    }

    void namesAndUnknownButtons() {
        QCOMPARE(ButtonLayouts::Names().size(), 16);
        HoverCommand b;
        // A name with the index in parentheses loads the same layout and sets the plain name.
        QVERIFY(ButtonLayouts::Load(b, "cmdSideNav(3)"));
        QCOMPARE(b.objectName(), QString("cmdSideNav3"));
        HoverCommand untouched;
        untouched.setObjectName("keep");
        // An unknown name returns false and leaves the button's name and style untouched, and its
        // layout is an empty bag.
        QVERIFY(!ButtonLayouts::Load(untouched, "cmdNothing"));
        QCOMPARE(untouched.objectName(), QString("keep"));
        QCOMPARE(untouched.Style(), 0);
        QCOMPARE(ButtonLayouts::Layout("cmdNothing").Count(), 0);
    }

    // The game window's sixteen buttons as stored, in their normal, hover and pressed looks.
    void writeGameButtons() {
        QDir dir(BUTTON_SHEET_DIR);
        QVERIFY(dir.mkpath("."));
        const QStringList names = ButtonLayouts::Names();
        // Each row has a 130-pixel name column and three 100 x 62 cells below a 20-pixel header,
        // so 16 buttons give a 430 x 1012 sheet.
        const int cellW = 100, cellH = 62, labelW = 130;
        QImage sheet(labelW + cellW * 3, 20 + cellH * names.size(), QImage::Format_RGB32);
        sheet.fill(QColor(90, 90, 90)); // dark, so white and cream faces stand out
        QPainter p(&sheet);
        p.setPen(Qt::white);
        const char* looks[] = {"normal", "hover", "pressed"};
        for (int look = 0; look < 3; ++look)
            p.drawText(labelW + cellW * look + 4, 14, looks[look]);
        int row = 0;
        for (const QString& name : names) {
            HoverCommand b;
            QVERIFY(ButtonLayouts::Load(b, name));
            const int top = 20 + cellH * row++;
            p.drawText(4, top + 20, name);
            for (int look = 0; look < 3; ++look) {
                // The face is painted from a FaceInput copied from the loaded button, so each
                // look, including pressed (state 2), is drawn without hovering or clicking.
                FaceInput in;
                in.size = b.size();
                in.buttonState = look;
                in.style = b.Style();
                in.enabled = b.Enabled();
                in.picture = b.Picture();
                in.hovPicture = b.HovPicture();
                in.caption = b.Caption();
                in.font = b.Font();
                in.hAlign = b.HAlign();
                in.foreColor = b.ForeColor();
                in.backColor = b.BackColor();
                in.highlightColor = b.HighlightColor();
                in.palette = b.palette();
                const QImage face = PaintFace(in);
                // Each face is also saved on its own as name_look.png beside the sheet.
                QVERIFY(face.save(dir.filePath(name + "_" + looks[look] + ".png")));
                p.drawImage(labelW + cellW * look + 4, top + 4, face);
            }
        }
        p.end();
        QVERIFY(sheet.save(dir.filePath("sheet.png")));
    }
};

QTEST_MAIN(ButtonLayoutsTest)
#include "game_button_layouts.moc"
