// tessary_assetgen: draws the game's pictures, synthesises its sounds and songs and writes the
// contact sheet. Deterministic: the same sources give the same files.
//
//   tessary_assetgen --fonts resources/fonts --out resources [--pictures] [--sounds] [--music]
//                    [--sheet build/contact_sheet.png]

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/PngFile.h"
#include "tools/assetgen/Sounds.h"

using namespace assetgen;

static std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    for (auto part : {Skins(), Panels(), HelpPages(), LayoutPictures(), ProgramIcons()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Only the fonts we ship may draw. The system's copies of the same families differ in version
// from machine to machine, so an empty fontconfig setup hides them all.
static bool HideSystemFonts(const QTemporaryDir& dir) {
    QFile conf(dir.filePath("fonts.conf"));
    if (!conf.open(QIODevice::WriteOnly)) return false;
    conf.write(QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig><cachedir>%1</cachedir></fontconfig>\n")
                   .arg(dir.filePath("cache"))
                   .toUtf8());
    conf.close();
    return qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());
}

int main(int argc, char* argv[]) {
    QTemporaryDir fontconfig;
    if (!fontconfig.isValid() || !HideSystemFonts(fontconfig)) {
        std::fprintf(stderr, "assetgen: cannot set up fontconfig\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({"fonts", "Folder of the embedded font files.", "dir"});
    cli.addOption({"out", "The resources folder to write into.", "dir"});
    cli.addOption({"pictures", "Write every picture."});
    cli.addOption({"sounds", "Write the sound effects."});
    cli.addOption({"music", "Write the songs (needs lame)."});
    cli.addOption({"sheet", "Write the contact sheet to this PNG.", "file"});
    cli.process(app);

    if (!cli.isSet("fonts") || !LoadFonts(cli.value("fonts"))) {
        std::fprintf(stderr, "assetgen: cannot load the fonts (give --fonts resources/fonts)\n");
        return 2;
    }
    const QString out = cli.value("out");
    bool ok = true;
    if (cli.isSet("pictures") || cli.isSet("sheet")) {
        const auto all = AllPictures();
        if (cli.isSet("pictures")) {
            for (const auto& pic : all) {
                const QString path = QDir(out).filePath(pic.path);
                QDir().mkpath(QFileInfo(path).absolutePath());
                if (!WritePng(pic.image, path)) {
                    std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
                    ok = false;
                }
            }
        }
        if (cli.isSet("sheet")) {
            const QString sheet = cli.value("sheet");
            ok = WriteContactSheet(all, sheet) && ok;
            std::printf("contact sheet: %s\n", qPrintable(QFileInfo(sheet).absoluteFilePath()));
        }
    }
    if (cli.isSet("sounds")) ok = WriteSounds(out) && ok;
    if (cli.isSet("music")) ok = WriteSongs(out) && ok;
    return ok ? 0 : 1;
}
