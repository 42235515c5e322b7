/*
 * The embedded table is decoded once into its raw lines (tsLangRes), and tsLang holds one text per
 * row for the current column, cut at the ¤ separators. Switching language only splits the kept raw
 * lines again; nothing is read a second time. The static lists are indexed 0 to 7 by combo item,
 * while table columns run 1 to 8.
 */
#include "app/LanguageTable.h"

#include "text/Encoding.h"

#include <QFile>

namespace armorist::app {

namespace {

constexpr QChar fieldSeparator = u'\u00A4';

QByteArray readEmbeddedTable()
{
    QFile file(QStringLiteral(":/armorlng"));
    // An unreadable resource gives empty bytes, which still go through the delegating constructor
    // and give an empty table.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lines end with CR LF; the break after the last line does not open another one.
QStringList splitLines(const QString &text)
{
    // Splitting empty text yields one empty string, which the removal below also drops, so empty
    // input gives no rows at all.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

LanguageTable::LanguageTable() : LanguageTable(readEmbeddedTable()) {}

LanguageTable::LanguageTable(QByteArrayView windows1252)
    : m_tsLangRes(splitLines(text::fromWindows1252(windows1252))),
      m_tsLang(splitTable(m_tsLangRes, French))
{
}

bool LanguageTable::setColumn(int column)
{
    // A refused column leaves both the current column and tsLang unchanged.
    if (column < 1 || column > LanguageCount)
        return false;
    m_column = column;
    m_tsLang = splitTable(m_tsLangRes, m_column);
    return true;
}

QString LanguageTable::text(int row) const
{
    return row >= 0 && row < m_tsLang.size() ? m_tsLang.at(row) : QString();
}

QString LanguageTable::columnText(QStringView line, int column)
{
    // Skips column − 1 fields. Once no separator is left, the line stays as it is, which is why a
    // short line yields its last field. A column of 0 or less skips nothing and gives the first
    // field.
    for (int dropped = 1; dropped < column; ++dropped) {
        const qsizetype end = line.indexOf(fieldSeparator);
        if (end >= 0)
            line = line.mid(end + 1);
    }
    const qsizetype end = line.indexOf(fieldSeparator);
    return (end < 0 ? line : line.first(end)).toString();
}

QStringList LanguageTable::splitTable(const QStringList &lines, int column)
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const QString &line : lines)
        texts.append(columnText(line, column));
    return texts;
}

const QStringList &LanguageTable::languageNames()
{
    static const QStringList names{
        QStringLiteral("Français"),    QStringLiteral("English"),
        QStringLiteral("Italiano"),    QStringLiteral("Deutsch"),
        QStringLiteral("Español"),     QStringLiteral("Nederlands"),
        QStringLiteral("Portugueses"), QStringLiteral("Português (Brasil)")};
    return names;
}

const QStringList &LanguageTable::windowTitles()
{
    static const QStringList titles{
        QStringLiteral("Choix de la langue"),    QStringLiteral("Choice of the language"),
        QStringLiteral("Scelta della lingua"),   QStringLiteral("Wahl der Sprache"),
        QStringLiteral("Elección de la lengua"), QStringLiteral("Keus van de taal"),
        QStringLiteral("Escolha da língua"),     QStringLiteral("Escolha da língua")};
    return titles;
}

const QStringList &LanguageTable::qtTranslations()
{
    // Qt ships no European Portuguese translation: the Brazilian one is the nearest.
    static const QStringList names{QStringLiteral("qtbase_fr"),    QStringLiteral("qtbase_en"),
                                   QStringLiteral("qtbase_it"),    QStringLiteral("qtbase_de"),
                                   QStringLiteral("qtbase_es"),    QStringLiteral("qtbase_nl"),
                                   QStringLiteral("qtbase_pt_BR"), QStringLiteral("qtbase_pt_BR")};
    return names;
}

} // namespace armorist::app
