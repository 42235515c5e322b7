/*
 * Tests LanguageTable on its embedded resource ":/armorlng" and on small tables built in the
 * tests. The resource checks read the raw bytes: Windows-1252, CR LF breaks, and 301 lines of
 * eight fields split by byte 0xA4, which is ¤ (U+00A4) in Windows-1252. Spot checks then cover the
 * French and English texts and the placeholder rows of "-". The built tables cover column
 * extraction on short lines, a missing table, and refused columns, which leave the current column
 * and its texts unchanged.
 */
#include "app/LanguageTable.h"
#include "text/Encoding.h"

#include <gtest/gtest.h>

#include <QFile>

#include <ostream>

using armorist::app::LanguageTable;

// Readable texts in failure messages.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Checked both on the raw lines and on the lists the table loads.
constexpr int tableRows = 301;
// The field separator as the resource stores it, compared with the signed char read by bytes.at().
constexpr char separatorByte = '\xA4';

// An unreadable resource gives an empty array, which the first test rejects.
QByteArray embeddedBytes()
{
    QFile file(QStringLiteral(":/armorlng"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(LanguageTableResource, IsWindows1252WithCrLfAndEightFieldsPerLine)
{
    const QByteArray bytes = embeddedBytes();
    ASSERT_FALSE(bytes.isEmpty());
    // Because the file ends with CR LF, every CR has a following byte to read, and counting LFs
    // counts every line.
    ASSERT_TRUE(bytes.endsWith("\r\n"));

    int lineCount = 0;
    int separators = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        // Bytes with no character in Windows-1252, and controls other than the line breaks.
        const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
                               byte == 0x9D || byte == 0x7F ||
                               (byte < 0x20 && byte != '\r' && byte != '\n');
        // Stops at the first bad byte and reports its offset.
        ASSERT_FALSE(undefined) << "byte " << int(byte) << " at offset " << i;
        if (byte == '\r') {
            ASSERT_EQ(bytes.at(i + 1), '\n') << "lone CR at offset " << i;
        }
        if (byte == '\n') {
            // i > 0 is tested first so that an LF at offset 0 fails instead of reading before the
            // buffer.
            ASSERT_TRUE(i > 0 && bytes.at(i - 1) == '\r') << "lone LF at offset " << i;
            // Seven separators make eight fields. The count is checked at each LF and then reset,
            // so separators never carry over to the next line.
            EXPECT_EQ(separators, 7) << "line " << lineCount;
            ++lineCount;
            separators = 0;
        }
        if (bytes.at(i) == separatorByte)
            ++separators;
    }
    // Each line ends at an LF, so the lines counted here are all the lines of the file.
    EXPECT_EQ(lineCount, tableRows);

    // The default constructor must load the same 301 rows into both the raw list and the list for
    // the current column.
    const LanguageTable table;
    EXPECT_EQ(table.tsLangRes().size(), tableRows);
    EXPECT_EQ(table.tsLang().size(), tableRows);
}

TEST(LanguageTableResource, FrenchColumnHoldsTheInterfaceTextsAsWritten)
{
    // Accents, doubled apostrophes, inner quotes, doubled and edge spaces are kept as they are.
    const struct
    {
        int row;
        const char *french;
    } cases[] = {
        {0, "ARMORIST - Recherches sur Armoriaux"},
        {2, "ARMORIST : CHARGEMENT EN COURS ..."},
        {3, "Recherche en cours......"},
        {14, "Quitter"},
        {61, "Saisie des  critères de recherche :"},
        {74, "Version :"},
        {102, "Ajouter les mots décrivant les blasons"},
        {138, "Aucun pays ni région n''étant coché, tous les pays sont sélectionnés."},
        {139, " familles"},
        {142, "Aucun blason n'a été trouvé."},
        {144, "Un même mot a été tapé dans les deux zones. Corrigez et relancez la recherche."},
        {145, "Aucun armorial n''étant coché, tous les armoriaux sont sélectionnés."},
        {154, " disponibles . . . . . . . . . . . . . . "},
        {166, "Il est impossible d'utiliser les critères \"PAYS\" et \"ARMORIAUX\" seuls."},
        {244, "Création du fichier "},
        {266, "Initialiser les zones de recherche"},
    };
    const LanguageTable table;
    // French is the default column, so text(row) gives the French field.
    ASSERT_EQ(table.column(), LanguageTable::French);
    for (const auto &c : cases)
        EXPECT_EQ(table.text(c.row), QString::fromUtf8(c.french)) << "row " << c.row;
}

TEST(LanguageTableResource, RowsAreEitherFullyTranslatedOrPlaceholders)
{
    const LanguageTable table;
    ASSERT_EQ(table.tsLangRes().size(), tableRows);
    for (int row = 0; row < tableRows; ++row) {
        // Each row must split into exactly LanguageCount fields. A row whose first field is "-"
        // must have "-" in every field; any other row may have no empty field and no "-".
        const QStringList fields = table.tsLangRes().at(row).split(u'\u00A4');
        ASSERT_EQ(fields.size(), LanguageTable::LanguageCount) << "row " << row;
        const bool placeholder = fields.first() == u"-";
        for (const QString &field : fields) {
            if (placeholder)
                EXPECT_EQ(field, u"-") << "row " << row;
            else
                EXPECT_TRUE(!field.isEmpty() && field != u"-") << "row " << row;
        }
    }
    // A sample of placeholder rows, read in the default French column.
    for (int row : {4, 9, 16, 100, 267, 300})
        EXPECT_EQ(table.text(row), u"-") << "row " << row;
}

TEST(LanguageTable, ColumnExtractionYieldsTheLastFieldOfAShortLine)
{
    const struct
    {
        const char16_t *line;
        int column;
        const char16_t *expected;
    } cases[] = {
        {u"a¤b¤c", 1, u"a"}, {u"a¤b¤c", 2, u"b"}, {u"a¤b¤c", 3, u"c"}, {u"a¤b¤c", 5, u"c"},
        {u"a¤b", 8, u"b"},   {u"a", 3, u"a"},     {u"a¤¤c", 2, u""},   {u"a¤b¤", 3, u""},
        {u"a¤b¤", 8, u""},   {u"", 2, u""},
    };
    // Columns count from 1, and a column past the last field gives the last field ("a¤b", column 8
    // gives "b"). An empty field stays empty rather than falling back ("a¤b¤", column 3 gives "").
    for (const auto &c : cases)
        EXPECT_EQ(LanguageTable::columnText(QStringView(c.line), c.column),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.line).toStdString() << " column " << c.column;
}

TEST(LanguageTable, LoadsLinesAndFallsBackOnShortRows)
{
    // Row 1 has no translation at all, row 2 stops after Italian.
    const QByteArray bytes = armorist::text::toWindows1252(
        u"Oui¤Yes¤Sì¤Ja¤Sí¤Ja¤Sim¤Sim\r\nNon\r\nCarré¤Square¤Quadrato\r\n");
    // Column 4 gives "Ja" for row 0. Row 1 has one field, so it falls back to "Non". Row 2 has
    // three fields, so it falls back to "Quadrato".
    LanguageTable table(bytes);
    ASSERT_EQ(table.tsLangRes().size(), 3);

    ASSERT_TRUE(table.setColumn(4));
    EXPECT_EQ(table.tsLang(), QStringList({QStringLiteral("Ja"), QStringLiteral("Non"),
                                           QStringLiteral("Quadrato")}));
    EXPECT_EQ(table.text(2), u"Quadrato");
    // Rows 3 and -1 lie outside the three rows and read as a null string.
    EXPECT_EQ(table.text(3), QString());
    EXPECT_EQ(table.text(-1), QString());

    // The break after the last line is optional.
    EXPECT_EQ(LanguageTable(bytes.chopped(2)).tsLangRes(), table.tsLangRes());
}

TEST(LanguageTable, MissingTableReadsAsEmptyTexts)
{
    // Braces pick the constructor taking a QByteArrayView. An empty one gives no rows and only
    // empty texts, and setColumn still accepts English.
    LanguageTable table{QByteArrayView()};
    EXPECT_TRUE(table.tsLangRes().isEmpty());
    EXPECT_TRUE(table.tsLang().isEmpty());
    EXPECT_EQ(table.text(74), QString());
    EXPECT_TRUE(table.setColumn(LanguageTable::English));
    EXPECT_EQ(table.text(0), QString());
}

TEST(LanguageTable, SwitchingToEnglishAndBackRestoresFrench)
{
    LanguageTable table;
    // Kept to show that going back to French rebuilds exactly the same list.
    const QStringList french = table.tsLang();

    ASSERT_TRUE(table.setColumn(LanguageTable::English));
    EXPECT_EQ(table.column(), LanguageTable::English);
    EXPECT_EQ(table.text(14), u"Quit");
    EXPECT_EQ(table.text(142), u"No blazon was found.");
    // Row 300 is a placeholder in English as well.
    EXPECT_EQ(table.text(300), u"-");

    ASSERT_TRUE(table.setColumn(LanguageTable::French));
    EXPECT_EQ(table.tsLang(), french);
    EXPECT_EQ(table.text(14), u"Quitter");
}

TEST(LanguageTable, RefusesColumnsOutsideTheEightLanguages)
{
    LanguageTable table;
    // Column 4 is German, as the "LÄNDER" check and the "Ja" of the built table show.
    ASSERT_TRUE(table.setColumn(4));
    const QString german = table.text(166);
    EXPECT_TRUE(german.contains(u"LÄNDER")) << german.toStdString();
    // Each refused column returns false and keeps column 4 and its texts.
    for (int column : {0, -1, LanguageTable::LanguageCount + 1}) {
        EXPECT_FALSE(table.setColumn(column));
        EXPECT_EQ(table.column(), 4);
        EXPECT_EQ(table.text(166), german);
    }
    // One language name and one window title per column.
    EXPECT_EQ(LanguageTable::languageNames().size(), LanguageTable::LanguageCount);
    EXPECT_EQ(LanguageTable::windowTitles().size(), LanguageTable::LanguageCount);
}
