// tessary_assetcompare: tells whether freshly generated assets are the committed ones, within
// the tolerance anti-aliasing and floating point need from one CPU to the next.
//
//   tessary_assetcompare [--keyed <wildcard>]... <made dir> <committed dir> <relative path>...

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

#include "tools/assetcompare/AssetCompare.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption(
        {"keyed", "Pictures whose top-left colour is transparent (repeatable).", "wildcard"});
    cli.addPositionalArgument("made", "Folder of the generated files.");
    cli.addPositionalArgument("committed", "Folder of the committed files.");
    cli.addPositionalArgument("files", "Paths relative to both folders.");
    cli.process(app);
    const QStringList args = cli.positionalArguments();
    // Fewer than two folders plus one file prints the help and exits with code 2.
    if (args.size() < 3) cli.showHelp(2);

    std::vector<QRegularExpression> keyed;
    // Each --keyed wildcard becomes a regular expression, and a file is keyed when any of them
    // matches its relative path.
    for (const QString& w : cli.values("keyed"))
        keyed.emplace_back(QRegularExpression::wildcardToRegularExpression(w));
    const QDir made(args[0]), committed(args[1]);
    int differing = 0, close = 0;
    for (const QString& file : args.mid(2)) {
        const bool isKeyed = std::any_of(keyed.begin(), keyed.end(),
                                         [&](const auto& re) { return re.match(file).hasMatch(); });
        const auto verdict =
            assetcompare::CompareFiles(made.filePath(file), committed.filePath(file), isKeyed);
        // A passing verdict whose detail does not start with "identical" was within tolerance but
        // not exact, so it is counted as close.
        if (!verdict.same)
            ++differing;
        else if (!verdict.detail.startsWith(QLatin1String("identical")))
            ++close;
        // Only files that differ or are merely close get a line; identical files stay silent.
        if (!verdict.same || !verdict.detail.startsWith(QLatin1String("identical")))
            std::printf("%s %s: %s\n", verdict.same ? "close" : "DIFFERS", qPrintable(file),
                        qPrintable(verdict.detail));
    }
    // The identical count is whatever remains of the file count after the close and differing
    // files are taken away.
    std::printf("%lld files: %d identical, %d within tolerance, %d differ\n",
                static_cast<long long>(args.size() - 2), int(args.size() - 2) - close - differing,
                close, differing);
    // Exits with 1 when any file differs; close files still pass.
    return differing == 0 ? 0 : 1;
}
