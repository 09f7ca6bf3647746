// Renders every look of a set of sample buttons into PNG files for review by eye:
// one file per look and sheet.png with all of them, in contact_sheet/ of the build folder.
#include "ButtonTestSupport.h"

#include "controls/FacePainter.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

using namespace testsupport;

namespace {

// One sample row: the name labels the row and prefixes each look's file name.
struct Sample {
    QString name;
    FaceInput face;
};

// A round glyph on a magenta key background.
PictureRef glyph(int size, const QColor& color) {
    // The disk is inset by one pixel, so a ring of key colour stays around it; the white spot is a
    // third of the size, e.g. at 5,5 with size 5 for a 16-pixel glyph.
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(kKey);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRect(1, 1, size - 2, size - 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(size / 3, size / 3, size / 3, size / 3));
    p.end();
    return MakeBitmapPicture(img);
}

// An 8x8 tile with one darker 4x4 quarter, so tiling of the background picture shows as a checker
// pattern.
PictureRef tile() {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(QColor(220, 230, 250));
    QPainter(&img).fillRect(QRect(0, 0, 4, 4), QColor(190, 205, 240));
    return MakeBitmapPicture(img);
}

// Every captioned sample shares this 120x32 face, its offsets, font and system colours; the normal
// and hover glyphs differ only in colour, so a swap to the hover picture is visible.
FaceInput captioned(const QString& caption, int style, int hAlign) {
    FaceInput in;
    in.size = QSizeF(120, 32);
    in.style = style;
    in.hAlign = hAlign;
    in.caption = caption;
    in.font = QFont(QApplication::font().family(), 10);
    in.imageOffset = 6;
    in.borderOffset = 8;
    in.picture = glyph(16, QColor(40, 90, 200));
    in.hovPicture = glyph(16, QColor(230, 120, 20));
    in.foreColor = kSysMenuText;
    in.backColor = kSysButtonFace;
    in.highlightColor = kSysHighlight;
    return in;
}

QList<Sample> samples() {
    QList<Sample> out;
    FaceInput game;
    game.size = QSizeF(86, 54);
    game.style = 48;
    game.hAlign = 2;
    // Like the game's buttons, the pictures cover the whole 86x54 face.
    game.picture = MakeBitmapPicture(keyedImage({86, 54}, QColor(200, 60, 60)));
    game.hovPicture = MakeBitmapPicture(keyedImage({86, 54}, QColor(60, 170, 60)));
    game.backColor = OleRgb(245, 245, 212);
    game.foreColor = OleRgb(128, 0, 128);
    out << Sample{"game_button", game};
    out << Sample{"style2_left", captioned("&Solve", 2, 0)};
    out << Sample{"style0_centre", captioned("Solve", 0, 1)};
    out << Sample{"style0_right", captioned("Solve", 0, 2)};
    out << Sample{"style1_flat", captioned("&Flat", 1, 0)};
    out << Sample{"style8_caption_highlight", captioned("Caption", 8, 0)};
    out << Sample{"style16_no_edge", captioned("No edge", 16, 0)};
    out << Sample{"style32_focus_border", captioned("Border", 32, 0)};
    FaceInput noHover = captioned("Border", 32, 0);
    // Without a hover picture, the style 32 sample shows what the hover look falls back to.
    noHover.hovPicture = nullptr;
    out << Sample{"style32_without_hover_picture", noHover};
    // 64 | 8 gives style 72, both flags at once.
    out << Sample{"style64_fill", captioned("Fill", 64 | 8, 1)};
    FaceInput tiled = captioned("Tiled", 2, 0);
    tiled.bgPicture = tile();
    out << Sample{"background_picture", tiled};
    FaceInput other = captioned("At zero", 2, 3);
    out << Sample{"halign3", other};
    return out;
}

struct Look {
    QString name;
    int state;
    bool focus;
    bool enabled;
};

// One column per look; state 0, 1 and 2 are the normal, hover and pressed states, and focus and
// enabled are set apart.
const Look kLooks[] = {{"normal", 0, false, true},
                       {"hover", 1, false, true},
                       {"pressed", 2, false, true},
                       {"focused", 0, true, true},
                       {"disabled", 0, false, false}};

} // namespace

class ContactSheet : public QObject {
    Q_OBJECT

  private slots:
    void writeSheet() {
        // mkpath(".") creates the output folder itself when it does not exist yet.
        QDir dir(CONTACT_SHEET_DIR);
        QVERIFY(dir.mkpath("."));
        const QList<Sample> all = samples();
        // With 5 looks and 12 samples the sheet is 200 + 140 * 5 = 900 wide and 20 + 70 * 12 = 860
        // high; the first 20 rows hold the column headers.
        const int cellW = 140, cellH = 70, labelW = 200;
        QImage sheet(labelW + cellW * int(std::size(kLooks)), 20 + cellH * all.size(),
                     QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        p.setPen(Qt::black);
        int col = 0;
        for (const Look& look : kLooks)
            p.drawText(labelW + cellW * col++ + 4, 14, look.name);
        int row = 0;
        for (const Sample& sample : all) {
            const int top = 20 + cellH * row++;
            p.drawText(4, top + 30, sample.name);
            col = 0;
            for (const Look& look : kLooks) {
                // A fresh copy per look, so the state, focus and enabled values of one look never
                // carry into the next.
                FaceInput in = sample.face;
                in.buttonState = look.state;
                in.hasFocus = look.focus;
                in.enabled = look.enabled;
                // Each face is saved on its own file and also drawn 4 pixels inside its cell of
                // the sheet.
                const QImage face = PaintFace(in);
                QVERIFY(!face.isNull());
                QVERIFY(face.save(dir.filePath(sample.name + "_" + look.name + ".png")));
                p.drawImage(labelW + cellW * col++ + 4, top + 4, face);
            }
        }
        p.end();
        QVERIFY(sheet.save(dir.filePath("sheet.png")));
    }
};

QTEST_MAIN(ContactSheet)
#include "controls_contact_sheet.moc"
