/*
 * Writes the files of the generated content tree, all through writeContentFile: raw bytes,
 * Windows-1252 line files and UTF-8 HTML pages. It also builds the escaped text and ASCII file
 * names those pages use.
 */
#include "help/ContentFiles.h"

#include "text/Encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace armorist::content {

void writeContentFile(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also returns true when the folder already exists.
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create folder " + folder.toStdString());
    QFile file(path);
    // Truncate drops any older content. A short write or a failed flush throws, and the QFile
    // closes when it leaves scope.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeWindows1252Lines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += text::toWindows1252(line);
        // Every line, the last one included, ends with CR LF; an empty list gives an empty file.
        bytes += "\r\n";
    }
    writeContentFile(path, bytes);
}

void writeHtmlPage(const QString &path, const QString &title, const QString &css,
                   const QString &body)
{
    // Only the title is escaped here; css and body are inserted as given.
    const QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n"
                                        "<meta charset=\"utf-8\">\n<title>") %
                         html(title) % QStringLiteral("</title>\n<style>\n") % css %
                         QStringLiteral("</style>\n</head>\n<body>\n") % body %
                         QStringLiteral("\n</body>\n</html>\n");
    writeContentFile(path, page.toUtf8());
}

QString html(const QString &text)
{
    return text.toHtmlEscaped();
}

QString asciiSlug(const QString &text)
{
    // NFKD splits "é" into "e" plus a combining accent, which the loop drops without adding a
    // hyphen. "œ" is not split, so it is spelled out as "oe". Any other character adds one '-'
    // unless the slug is empty or already ends with one, so "d'or" gives "d-or".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toLower();
    QString slug;
    for (QChar c : decomposed) {
        if (c == u'œ')
            slug += QStringLiteral("oe");
        else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            slug += c;
        else if (c.category() != QChar::Mark_NonSpacing && !slug.isEmpty() && !slug.endsWith(u'-'))
            slug += u'-';
    }
    // Drops trailing separators, so "Lion " gives "lion".
    while (slug.endsWith(u'-'))
        slug.chop(1);
    return slug;
}

} // namespace armorist::content
