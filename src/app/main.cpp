#include "app/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ARMORIST"));
    QApplication::setApplicationVersion(QStringLiteral(ARMORIST_VERSION));

    armorist::app::MainWindow window;
    window.show();
    return QApplication::exec();
}
