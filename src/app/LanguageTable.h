#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace armorist::app {

// The interface texts in eight languages, from the embedded table ARMORLNG: line n is row n,
// its fields (separated by "¤") are French, English, Italian, German, Spanish, Dutch,
// Portuguese and Brazilian Portuguese. Code that shows a text asks for its row in the
// current language.
class LanguageTable
{
  public:
    static constexpr int French = 1;
    static constexpr int English = 2;
    static constexpr int LanguageCount = 8;

    // Loads the embedded table with French current. A table that cannot be read leaves both
    // lists empty: every row then reads as an empty text.
    LanguageTable();
    // The same from the bytes of a table: Windows-1252, lines ended by CR LF.
    explicit LanguageTable(QByteArrayView windows1252);

    int column() const { return m_column; }
    // Makes column 1 to 8 current and rebuilds tsLang; any other column is refused.
    bool setColumn(int column);

    // Row n in the current language; empty for a row the table does not have.
    QString text(int row) const;

    const QStringList &tsLangRes() const { return m_tsLangRes; }
    const QStringList &tsLang() const { return m_tsLang; }

    // Field `column` (1-based) of a line. A line with fewer fields yields its last one:
    // ("a¤b¤c", 2) → "b"; ("a¤b", 5) → "b"; ("a", 3) → "a".
    static QString columnText(QStringView line, int column);
    // The column of every line, in order.
    static QStringList splitTable(const QStringList &lines, int column);

    // Items 0 to 7 of the language combo box, and the window title for each item.
    static const QStringList &languageNames();
    static const QStringList &windowTitles();
    // For each item, the name of Qt's own translation (qtbase_<name>.qm) in that language.
    static const QStringList &qtTranslations();

  private:
    QStringList m_tsLangRes;
    QStringList m_tsLang;
    int m_column = French;
};

} // namespace armorist::app
