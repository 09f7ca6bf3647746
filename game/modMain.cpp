#include "game/modMain.h"

#include "dialogs/clsDIALOGS.h"
#include "game/Platform.h"
#include "game/frmTessary.h"
#include "services/MessageBox.h"
#include "services/SingleInstance.h"

#include <QApplication>

#include <memory>

// The one program-wide dialogs object; its end writes the dialogs' INI file.
std::unique_ptr<clsDIALOGS> CommonDialogs;

QString CommandLinePath() {
    QString path = CommandLineText();
    path.remove(QLatin1Char('"'));
    return path;
}

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setOrganizationName(QStringLiteral("Tessary"));

    if (AnotherInstanceRunning()) {
        MsgBox(QStringLiteral("Tessary Sudoku is already running."), MsgBoxStyle::OkOnly,
               QStringLiteral("Tessary Sudoku"));
        return 0;
    }
    Platform::LoadFonts();
    CommonDialogs = std::make_unique<clsDIALOGS>();
    int code = 0;
    {
        frmTessary window;
        window.setAttribute(Qt::WA_QuitOnClose);
        window.Form_Load();
        code = QApplication::exec();
    }
    CommonDialogs.reset();
    return code;
}
