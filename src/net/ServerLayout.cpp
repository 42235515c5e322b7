/*
 * Builds the relative paths of the content server by joining a few fixed folder roots with file
 * names. Every root ends with "/", so plain concatenation gives well-formed paths. It also maps a
 * family number to the 1-based blazon chunk, and the line inside it, that hold the family's
 * record.
 */
#include "net/ServerLayout.h"

namespace armorist::net::layout {

QString programFolder()
{
    return QStringLiteral("integral/armorist/");
}

QString generalArmorialFolder()
{
    return QStringLiteral("integral/orvandel/");
}

QString dictionaryFolder()
{
    return QStringLiteral("integral/dico/");
}

QString helpFolder()
{
    return programFolder() + QStringLiteral("aide/");
}

QString versionsPath()
{
    return QStringLiteral("logiciels/versions.txt");
}

QString baseFile(int number)
{
    return programFolder() + QStringLiteral("bases/ARX") + QString::number(number);
}

QString blazonChunk(int k)
{
    return programFolder() + QStringLiteral("bases/oBLcombl") + QString::number(k) +
           QStringLiteral(".txt");
}

// Chunk k >= 2 holds families (k-1)*10000 .. (k-1)*10000 + 9998 on lines 0..9998 and, on its
// last line, family (k-1)*10000 - 1: the files were cut that way and the rule follows them.
int chunkOfFamily(int family)
{
    return (family + 1) / familiesPerChunk + 1;
}

int lineInChunk(int family)
{
    return family % familiesPerChunk;
}

QString drawingFile(const QString &name)
{
    return programFolder() + QStringLiteral("dessins/") + name;
}

QString helpPage(const QString &name)
{
    return helpFolder() + name;
}

QString dictionaryHome()
{
    return dictionaryFolder() + QStringLiteral("index.html");
}

QString generalArmorialFile(const QString &name)
{
    return generalArmorialFolder() + name;
}

QString drawingPicture(const QString &imageCode, bool original)
{
    // The subfolder is the first three characters of the code, or the whole code when it is
    // shorter, since left then returns the entire string.
    return generalArmorialFolder() +
           (original ? QStringLiteral("jpgorig/") : QStringLiteral("jpgmod/")) + imageCode.left(3) +
           u'/' + imageCode + QStringLiteral(".jpg");
}

} // namespace armorist::net::layout
