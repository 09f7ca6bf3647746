// The least a Qt 6 Widgets program does to show a window: the start-up
// benchmark times it beside the game, on the same display in the same run.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Smallest Qt window"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
