/*
 * Builds the program's four-part version text and finds one key's version in the server's list of
 * key/version lines.
 */
#include "app/ProgramInfo.h"

#include <QStringList>

namespace armorist::app {

QString programVersion()
{
    return fourPartVersion(QStringLiteral(ARMORIST_VERSION));
}

QString fourPartVersion(QStringView version)
{
    QStringList parts;
    for (QStringView part : version.split(u'.'))
        parts.append(part.toString());
    while (parts.size() < 4)
        parts.append(QStringLiteral("0"));
    return parts.join(u'.');
}

QString serverVersion(const text::TextTable &lines, QStringView key)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i);
        const qsizetype slash = line.indexOf(u'/');
        // The key ends at the first slash, so "a/b/c" gives "b/c" for key "a".
        if (slash >= 0 && line.first(slash) == key)
            return line.mid(slash + 1).toString();
    }
    return {};
}

} // namespace armorist::app
