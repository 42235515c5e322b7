#include "app/MainWindow.h"

namespace armorist::app {

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TFP"));
    setWindowTitle(QStringLiteral("ARMORIST"));
    resize(1024, 700);
}

} // namespace armorist::app
