/*
 * Finds the running executable's path, through Qt's application object or else the /proc/self/exe
 * link.
 */
#include "net/ProgramFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace armorist::net {

QString programFilePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace armorist::net
