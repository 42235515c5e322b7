#pragma once

#include <QMessageBox>
#include <QStringList>

#include <functional>

namespace armorist::testing {

// Runs action and answers every message box it opens with answer; returns their texts.
QStringList boites(const std::function<void()> &action,
                   QMessageBox::StandardButton answer = QMessageBox::Ok);

} // namespace armorist::testing
