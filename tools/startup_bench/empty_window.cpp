// The smallest Qt Widgets program that shows a window: the yardstick for the
// start-up time and memory of the programs.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(401, 201);
    window.show();
    return QApplication::exec();
}
