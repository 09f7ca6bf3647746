#include "game/modMain.h"

#include "dialogs/clsDIALOGS.h"
#include "game/GameServices.h"
#include "game/Platform.h"
#include "game/frmTessary.h"
#include "services/MessageBox.h"
#include "services/ProgramEnd.h"
#include "services/SingleInstance.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
const char* programName = "tessary";
QtMessageHandler toolkitHandler = nullptr;

// The toolkit ends the program by abort() when it cannot reach the display;
// while the application object is being made, such a fatal message becomes
// a plain notice and exit status 1.
void DisplayFailureHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (toolkitHandler) toolkitHandler(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s: cannot open the display\n", programName);
    std::_Exit(1);
}
// What the window's first frame draws, each list in the order the window asks for them: the
// volume track, the faces of both skins and the start cover; the knob, the hand pointer and the
// buttons around the board with their hover pictures.
QList<int> FirstFramePictures() {
    return {103, 101, 102, 175};
}

QStringList FirstFrameLayoutPictures() {
    QStringList names{QStringLiteral("volume_knob"), QStringLiteral("hand_pointer")};
    QStringList buttons;
    for (const char* title : {"title_min", "title_max", "title_restore", "title_close"})
        buttons.append(QString::fromLatin1(title));
    for (int i = 0; i <= 8; ++i)
        buttons.append(QStringLiteral("sidenav%1").arg(i));
    buttons << QStringLiteral("tab_open") << QStringLiteral("tab_close");
    for (const QString& button : buttons)
        names << button << button + QStringLiteral("_hover");
    return names;
}
} // namespace

QString CommandLinePath() {
    QString path = CommandLineText();
    path.remove(QLatin1Char('"'));
    return path;
}

int Main(int argc, char** argv) {
    if (argc > 0 && argv[0] && *argv[0]) {
        const char* slash = std::strrchr(argv[0], '/');
        programName = slash ? slash + 1 : argv[0];
    }
    // The idle game redraws only its clock and score, once a second. Shared-memory images
    // make each such redraw wait for the X server's answer, which wakes the game twice; the
    // small window is sent as plain images instead, unless the user chose otherwise.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    toolkitHandler = qInstallMessageHandler(DisplayFailureHandler);
    // The font configuration is read, and the first frame's pictures are decoded, on threads of
    // their own while the toolkit starts and the window is made.
    Platform::StartFontSetUp();
    QApplication app(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    Platform::StartDecoding(FirstFramePictures(), FirstFrameLayoutPictures());
    // A termination signal leaves the event loops; the end below then runs
    // as after a normal close: the dialogs' file written, the lock released.
    EndOnTerminationSignals();
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setOrganizationName(QStringLiteral("Tessary"));

    if (AnotherInstanceRunning()) {
        MsgBox(QStringLiteral("Tessary Sudoku is already running."), MsgBoxStyle::OkOnly,
               QStringLiteral("Tessary Sudoku"));
        return 0;
    }
    // The other faces come with the parts of the window made after its first frame.
    Platform::LoadStartFonts();
    CommonDialogs = std::make_unique<clsDIALOGS>();
    int code = 0;
    {
        ProgramServices services;
        frmTessary window(services);
        window.setAttribute(Qt::WA_QuitOnClose);
        window.Form_Load();
        code = QApplication::exec();
    }
    // Its end writes the dialogs' INI file while the application still runs.
    CommonDialogs.reset();
    return code;
}
