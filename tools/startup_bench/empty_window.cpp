// The smallest Qt Widgets program that shows a window: the yardstick for the
// start-up time and memory of the programs. Usage: empty_qt_window [width height]
// (the default is tivax's loading window, 401 x 201).
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int width = args.size() > 2 ? args[1].toInt() : 401;
    const int height = args.size() > 2 ? args[2].toInt() : 201;
    QWidget window;
    window.resize(width, height);
    window.show();
    return QApplication::exec();
}
