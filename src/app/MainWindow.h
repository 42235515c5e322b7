#pragma once

#include <QMainWindow>

namespace armorist::app {

// The program's one main window.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

  public:
    explicit MainWindow(QWidget *parent = nullptr);
};

} // namespace armorist::app
