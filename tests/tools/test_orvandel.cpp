// The General Armorial, the drawing examples, the help and the dictionary written by the
// content generator: read back as the program reads them, and browsed the way its views
// browse them.

#include "help/HelpWriter.h"
#include "orvandel/ArmorialModel.h"
#include "orvandel/GeneralArmorialWriter.h"
#include "orvandel/IndexFiles.h"

#include "text/TextTable.h"

#include <QCollator>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

using namespace armorist;

const QCollator &collator()
{
    static const QCollator french = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return french;
}

// The program's sorted lists: locale order, a value equal to one already held (case ignored)
// is not added.
void addSorted(QStringList &list, const QString &value)
{
    // lower_bound needs the list already sorted by this same collator, which holds if every
    // insertion goes through addSorted. For example, with {"Anjou", "Berry"} the value "berry"
    // lands on "Berry", compares equal with case ignored, and is dropped. The value "Artois" lands
    // on "Berry", differs from it, and is inserted before it.
    const auto at =
        std::lower_bound(list.begin(), list.end(), value, [](const QString &a, const QString &b) {
            return collator().compare(a, b) < 0;
        });
    if (at == list.end() || collator().compare(*at, value) != 0)
        list.insert(at, value);
}

// Zero-pads to a minimum width and never truncates: digits(7, 5) gives "00007" and digits(123, 2)
// gives "123".
QString digits(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Only the JPEG header is decoded. Both an unreadable file and a header that fails to parse give a
// default, invalid QSize, so any comparison with a real size fails.
QSize jpegSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The tjDestroy deleter frees the decompressor on every return path, including the early
    // return after a bad header.
    const std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle.get(), reinterpret_cast<const unsigned char *>(bytes.data()),
                            static_cast<unsigned long>(bytes.size()), &width, &height, &subsampling,
                            &colourspace) != 0)
        return {};
    return {width, height};
}

// One combo box of the views. The field selected is -1 when nothing is chosen, and text() then
// returns an empty string because QStringList::value gives a default string for an index out of
// range.
struct Box
{
    QStringList items;
    int selected = -1;
    bool enabled = true;
    QString text() const { return items.value(selected); }
};

// The classes boxes of the pages tab, refilled as the program refills them when a box
// changes: the level below from the lines under the choice, the levels further down only
// along the values of the first line of zaL1, and the last level only with that line's value.
class ClassBoxes
{
  public:
    // The paths are held by reference, so the vector must outlive the boxes. Each line must have
    // at least six fields, which fields() guarantees by padding.
    explicit ClassBoxes(const std::vector<QStringList> &paths) : m_paths(paths)
    {
        // Start-up fill: the first branch, each level following the first value (in sorted
        // order) held so far by the level above.
        std::array<QStringList, 6> lists;
        for (const QStringList &line : m_paths) {
            for (int j = 0; j < 6; ++j) {
                addSorted(lists[j], line[j]);
                // The j == 5 test comes first, so line[j + 1] is never read past the sixth field.
                // A line stops feeding deeper levels once its value is not the current first entry
                // of its level, or, from the second level on, once the next field is empty.
                // Because a later line can insert a smaller value, "first" means first at the time
                // this line is read.
                if (j == 5 || line[j] != lists[j][0] || (j >= 1 && line[j + 1].isEmpty()))
                    break;
            }
        }
        // The first two boxes are always enabled. A deeper box is enabled, with its first item
        // selected, only if some line reached it; otherwise it is disabled with selection -1.
        for (int j = 0; j < 6; ++j)
            m_boxes[j] = {lists[j], lists[j].isEmpty() ? -1 : 0, j < 2 || !lists[j].isEmpty()};
    }

    // Levels are numbered from 1, so level 1 is m_boxes[0].
    const Box &box(int level) const { return m_boxes[level - 1]; }

    // Choosing in the sixth box changes nothing below it. Any other choice rebuilds every box
    // under the chosen one from the lines that match all chosen texts from box 1 to this level.
    void choose(int level, int item)
    {
        m_boxes[level - 1].selected = item;
        if (level == 6)
            return;
        const QStringList &first = m_paths.front();
        std::array<QStringList, 6> lists;
        for (const QStringList &line : m_paths) {
            bool under = true;
            for (int k = 0; k < level; ++k)
                under = under && line[k] == m_boxes[k].text();
            if (!under)
                continue;
            const QString below = line[level];
            // The box directly below takes this line's value, even an empty one, only when it is
            // box 2 or 3. Deeper boxes take only non-empty values. Box 6 takes only the value
            // equal to the sixth field of the first line of zaL1.
            if ((level <= 2 || !below.isEmpty()) && (level < 5 || below == first[5]))
                addSorted(lists[level], below);
            // Further boxes are fed only while this line still agrees with zaL1's first line level
            // by level. For example, after a choice in box 2, a line whose third field equals
            // first[2] adds its fourth field to box 4, but not if that field is empty.
            for (int j = level; j < 5; ++j) {
                const QString next = line[j + 1];
                if (line[j] != first[j] || next.isEmpty() || (j + 1 == 5 && next != first[5]))
                    break;
                addSorted(lists[j + 1], next);
            }
        }
        // Box 2 (k == 1) stays enabled with item 0 even when empty. Any other emptied box becomes
        // disabled with selection -1.
        for (int k = level; k < 6; ++k) {
            const bool filled = k == 1 || !lists[k].isEmpty();
            m_boxes[k] = {lists[k], filled ? 0 : -1, filled};
        }
    }

    QString pageName() const
    {
        // Page names use the 1-based position in each sorted box: two digits for box 1, five for
        // box 2, then two for each of boxes 3 to 6, with "01" standing in for a disabled box. At
        // start-up, with first items chosen and boxes 3 to 6 disabled, this gives "01" + "00001" +
        // "01010101".
        QString name = digits(m_boxes[0].selected + 1, 2) % digits(m_boxes[1].selected + 1, 5);
        for (int k = 2; k < 6; ++k)
            name += m_boxes[k].enabled ? digits(m_boxes[k].selected + 1, 2) : QStringLiteral("01");
        return name % QStringLiteral(".html");
    }

  private:
    // A reference, not a copy: the caller's vector must stay alive while the boxes are used.
    const std::vector<QStringList> &m_paths;
    std::array<Box, 6> m_boxes;
};

// The communities boxes of the pages tab: community, section, town.
class CommunityBoxes
{
  public:
    // Start-up fill: every community, but only the sections of the first line's community and only
    // the non-empty towns of the first line's community and section. This follows file order, not
    // sorted order.
    explicit CommunityBoxes(const std::vector<QStringList> &paths) : m_paths(paths)
    {
        QStringList communities, sections, towns;
        for (const QStringList &line : m_paths) {
            addSorted(communities, line[0]);
            if (line[0] == m_paths.front()[0]) {
                addSorted(sections, line[1]);
                if (line[1] == m_paths.front()[1] && !line[2].isEmpty())
                    addSorted(towns, line[2]);
            }
        }
        m_boxes = {Box{communities, 0, true}, Box{sections, 0, true},
                   Box{towns, towns.isEmpty() ? -1 : 0, !towns.isEmpty()}};
    }

    const Box &box(int level) const { return m_boxes[level - 1]; }

    // Sections are rebuilt from the chosen community. Towns come from lines whose section equals
    // sections[0] as held when each line is read; sections is never empty at that point, because
    // the line was just added. If the item is -1, text() is empty and nothing matches unless a
    // community is empty.
    void chooseCommunity(int item)
    {
        m_boxes[0].selected = item;
        QStringList sections, towns;
        for (const QStringList &line : m_paths) {
            if (line[0] != m_boxes[0].text())
                continue;
            addSorted(sections, line[1]);
            if (line[1] == sections[0] && !line[2].isEmpty())
                addSorted(towns, line[2]);
        }
        m_boxes[1] = {sections, 0, true};
        m_boxes[2] = {towns, towns.isEmpty() ? -1 : 0, !towns.isEmpty()};
    }

    // The section box gathers the towns of that section in every community.
    void chooseSection(int item)
    {
        m_boxes[1].selected = item;
        QStringList towns;
        for (const QStringList &line : m_paths) {
            if (line[1] == m_boxes[1].text() && !line[2].isEmpty())
                addSorted(towns, line[2]);
        }
        // The town box is disabled with selection -1 when the section has no non-empty town
        // anywhere.
        m_boxes[2] = {towns, towns.isEmpty() ? -1 : 0, !towns.isEmpty()};
    }

    void chooseTown(int item) { m_boxes[2].selected = item; }

    QString pageName() const
    {
        // The last three class levels are always "010101". For example, the second community,
        // third section and no towns give "02" + "00003" + "01" + "010101.html".
        return digits(m_boxes[0].selected + 1, 2) % digits(m_boxes[1].selected + 1, 5) %
               (m_boxes[2].enabled ? digits(m_boxes[2].selected + 1, 2) : QStringLiteral("01")) %
               QStringLiteral("010101.html");
    }

  private:
    const std::vector<QStringList> &m_paths;
    std::array<Box, 3> m_boxes;
};

// A single temporary tree is shared by all tests of the fixture. It is written once before the
// first of them and deleted after the last.
class GeneratedContent : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        s_root = std::make_unique<QTemporaryDir>();
        // An ASSERT here returns only from SetUpTestSuite, so the writers are skipped when the
        // directory could not be created.
        ASSERT_TRUE(s_root->isValid());
        content::writeGeneralArmorial(s_root->path(), 1696);
        content::writeHelpAndDictionary(s_root->path());
    }

    static void TearDownTestSuite() { s_root.reset(); }

    static QString path(const QString &relative) { return s_root->filePath(relative); }

    static QByteArray bytes(const QString &relative)
    {
        QFile file(path(relative));
        // A missing file reads as an empty array rather than an error, so callers see empty
        // content and report it themselves.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString page(const QString &relative) { return QString::fromUtf8(bytes(relative)); }

    // A data file as the program loads it. Data files end every line with CR LF.
    static QStringList lines(const QString &relative)
    {
        const QByteArray raw = bytes(relative);
        EXPECT_FALSE(raw.isEmpty()) << relative.toStdString();
        // Equal counts mean no bare LF: "a\r\nb\n" has two '\n' but only one "\r\n" and fails.
        EXPECT_EQ(raw.count('\n'), raw.count("\r\n")) << relative.toStdString();
        const text::TextTable table = text::TextTable::fromContent(raw);
        QStringList result;
        for (qsizetype i = 0; i < table.size(); ++i)
            result << table[i].toString();
        return result;
    }

    // A line with the wrong number of ¤-separated fields is reported, then padded with empty
    // strings, so callers can index every expected field without going out of range. A line with
    // extra fields keeps them.
    static std::vector<QStringList> fields(const QStringList &lines, int count)
    {
        std::vector<QStringList> split;
        for (const QString &line : lines) {
            split.push_back(line.split(u'¤'));
            EXPECT_EQ(split.back().size(), count) << line.toStdString();
            while (split.back().size() < count)
                split.back() << QString();
        }
        return split;
    }

    static void expectPageShows(const QString &relative, const QStringList &texts)
    {
        const QString html = page(relative);
        // This ASSERT leaves only this helper, so the remaining pages are still checked.
        ASSERT_FALSE(html.isEmpty()) << "missing page " << relative.toStdString();
        for (const QString &text : texts) {
            // Empty texts are skipped because a disabled box shows nothing. Each text is searched
            // in HTML-escaped form, as it appears in the page source.
            if (!text.isEmpty()) {
                EXPECT_TRUE(html.contains(text.toHtmlEscaped()))
                    << relative.toStdString() << " lacks " << text.toStdString();
            }
        }
    }

    // Every choice of the classes boxes, then of the communities boxes.
    static void expectClassPages();
    static void expectCommunityPages();

    // Held by unique_ptr so that reset() in TearDownTestSuite deletes the directory and its
    // contents.
    static inline std::unique_ptr<QTemporaryDir> s_root;
};

TEST_F(GeneratedContent, RegistersAndNamesFollowTheIndexLayouts)
{
    const QByteArray regionBytes = bytes(QStringLiteral("integral/orvandel/zaN1.txt"));
    // The raw byte 0xE9 in place of a UTF-8 pair is how the Windows-1252 encoding of zaN1 is
    // detected.
    EXPECT_TRUE(regionBytes.contains("Dauphin\xe9")) << "zaN1 is not Windows-1252";

    QSet<QString> regionCodes;
    for (const QString &line : lines(QStringLiteral("integral/orvandel/zaN1.txt"))) {
        ASSERT_GT(line.size(), 3);
        // The first three characters of a zaN1 line are the region code.
        regionCodes.insert(line.left(3));
    }
    const QStringList registers = lines(QStringLiteral("integral/orvandel/zaN2.txt"));
    ASSERT_FALSE(registers.isEmpty());
    // Register numbers are written with two digits, so there must be fewer than 100 registers.
    ASSERT_LT(registers.size(), 100);
    QHash<QString, QString> regionOfRegister;
    for (qsizetype i = 0; i < registers.size(); ++i) {
        const QString &line = registers[i];
        ASSERT_GT(line.size(), 6);
        EXPECT_TRUE(regionCodes.contains(line.left(3))) << line.toStdString();
        // The register code names its own line of zaN2.
        EXPECT_EQ(line.mid(4, 2), digits(int(i) + 1, 2)) << line.toStdString();
        // In zaN2, characters 0 to 2 are the region and characters 3 to 5 the register code. For
        // example, the fifth line's characters 4 and 5 must read "05".
        regionOfRegister.insert(line.mid(3, 3), line.left(3));
    }

    const QStringList names = lines(QStringLiteral("integral/orvandel/zaN3.txt"));
    EXPECT_GE(names.size(), 1000);
    QSet<QString> imageCodes;
    for (const QString &line : names) {
        // In zaN3, characters 0 to 2 are the region and characters 3 to 15 the image code, whose
        // first three characters are the register code. The name runs from character 16 to the
        // first ¤, and the blazon follows it.
        const QString image = line.mid(3, 13);
        const qsizetype separator = line.indexOf(u'¤');
        EXPECT_EQ(regionOfRegister.value(image.left(3)), line.left(3)) << line.toStdString();
        EXPECT_GT(separator, 16) << "no name: " << line.toStdString();
        EXPECT_GT(line.size(), separator + 1) << "no blazon: " << line.toStdString();
        EXPECT_FALSE(imageCodes.contains(image)) << image.toStdString();
        imageCodes.insert(image);
        // Every image code must have both pictures, each 150 by 180, under a folder named by its
        // register code.
        for (const char *set : {"jpgmod/", "jpgorig/"}) {
            const QString picture = QStringLiteral("integral/orvandel/") % QLatin1String(set) %
                                    image.left(3) % u'/' % image % QStringLiteral(".jpg");
            EXPECT_EQ(jpegSize(path(picture)), QSize(150, 180)) << picture.toStdString();
        }
    }
}

TEST_F(GeneratedContent, MembersPointIntoTheirPathsAndNamesInPathOrder)
{
    const qsizetype nameCount = lines(QStringLiteral("integral/orvandel/zaN3.txt")).size();
    struct Table
    {
        const char *paths;
        const char *members;
        int fieldCount;
    };
    for (const Table &table :
         {Table{"zaO1.txt", "zaO2.txt", 3}, Table{"zaL1.txt", "zaL2.txt", 6}}) {
        SCOPED_TRACE(table.members);
        const QStringList pathLines =
            lines(QStringLiteral("integral/orvandel/") % QLatin1String(table.paths));
        // Called only for its field-count checks; the split result is not kept.
        fields(pathLines, table.fieldCount);
        QSet<QString> distinct;
        // Paths are lowercased before the duplicate check, matching the case-blind collator used
        // by the boxes.
        for (const QString &line : pathLines)
            distinct.insert(line.toLower());
        EXPECT_EQ(distinct.size(), pathLines.size()) << "a path is written twice";

        int previous = 0;
        QSet<int> pathsWithMembers;
        QSet<int> namesSeen;
        const QStringList members =
            lines(QStringLiteral("integral/orvandel/") % QLatin1String(table.members));
        // Each member line holds a 1-based line number in the path file and a 1-based line number
        // in zaN3. Path numbers may repeat but never decrease.
        for (const QStringList &member : fields(members, 2)) {
            bool pathOk = false, nameOk = false;
            const int pathNumber = member[0].toInt(&pathOk);
            const int nameNumber = member[1].toInt(&nameOk);
            ASSERT_TRUE(pathOk && nameOk) << member.join(u'¤').toStdString();
            EXPECT_GE(pathNumber, previous) << "path numbers go down at " << pathNumber;
            EXPECT_GE(pathNumber, 1);
            EXPECT_LE(pathNumber, pathLines.size());
            EXPECT_GE(nameNumber, 1);
            EXPECT_LE(nameNumber, nameCount);
            previous = pathNumber;
            pathsWithMembers.insert(pathNumber);
            namesSeen.insert(nameNumber);
        }
        EXPECT_EQ(pathsWithMembers.size(), pathLines.size()) << "a path without members";
        // Only the classes table must cover every name; the communities table may leave names out.
        if (table.fieldCount == 6) {
            EXPECT_EQ(namesSeen.size(), nameCount) << "every arms has its class";
        }
    }
}

// The page of every choice the names, classes and communities views of the pages tab can
// make exists and shows what was chosen.
TEST_F(GeneratedContent, PagesExistForEveryChoiceOfTheViews)
{
    SCOPED_TRACE("names");
    const QStringList regions = lines(QStringLiteral("integral/orvandel/zaN1.txt"));
    const QStringList registers = lines(QStringLiteral("integral/orvandel/zaN2.txt"));
    const QStringList names = lines(QStringLiteral("integral/orvandel/zaN3.txt"));

    // Every page of a list of n names, and page 2 even of a short list: the next-page button
    // keeps its state when the region or register changes.
    auto expectList = [&](const QString &folder, const std::vector<int> &list) {
        // Lists hold 30 names per page, and at least two pages always exist. For example, 61 names
        // give (61 + 29) / 30 = 3 pages, and 10 names give 1, which is raised to 2.
        const int pages = std::max(2, int(list.size() + 29) / 30);
        for (int p = 1; p <= pages; ++p)
            EXPECT_TRUE(QFileInfo::exists(path(folder % digits(p, 5) % QStringLiteral(".html"))))
                << folder.toStdString() << p;
        // Every seventh name is sampled and looked for on its page: index 35 falls on page 35 / 30
        // + 1 = 2.
        for (std::size_t i = 0; i < list.size(); i += 7) {
            const QString &line = names[list[i]];
            expectPageShows(folder % digits(int(i) / 30 + 1, 5) % QStringLiteral(".html"),
                            {line.mid(16, line.indexOf(u'¤') - 16)});
        }
    };
    // The unfiltered list is every name in file order, kept in folder 00.
    std::vector<int> all(std::size_t(names.size()));
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    expectList(QStringLiteral("integral/orvandel/noms3/00/"), all);

    // A region's list contains the names whose register belongs to that region, in file order. Its
    // folder number is the region's 1-based line in zaN1.
    for (qsizetype r = 0; r < regions.size(); ++r) {
        QSet<QString> codes;
        for (const QString &reg : registers) {
            if (reg.left(3) == regions[r].left(3))
                codes.insert(reg.mid(3, 3));
        }
        std::vector<int> list;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (codes.contains(names[i].mid(3, 3)))
                list.push_back(int(i));
        }
        expectList(QStringLiteral("integral/orvandel/regions3/") % digits(int(r) + 1, 2) % u'/',
                   list);
    }
    for (const QString &reg : registers) {
        std::vector<int> list;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names[i].mid(3, 3) == reg.mid(3, 3))
                list.push_back(int(i));
        }
        // A register's folder is named by the two digits that also number its line in zaN2.
        expectList(QStringLiteral("integral/orvandel/registres3/") % reg.mid(4, 2) % u'/', list);
    }
    expectClassPages();
    expectCommunityPages();
}

void GeneratedContent::expectClassPages()
{
    SCOPED_TRACE("classes");
    const std::vector<QStringList> paths =
        fields(lines(QStringLiteral("integral/orvandel/zaL1.txt")), 6);
    ASSERT_FALSE(paths.empty());
    const QString folder = QStringLiteral("integral/orvandel/cl3/");
    EXPECT_TRUE(QFileInfo::exists(path(folder % ClassBoxes(paths).pageName())));
    // All first items chosen with boxes 3 to 6 disabled; see pageName for how this name is built.
    EXPECT_EQ(ClassBoxes(paths).pageName(), QStringLiteral("010000101010101.html"));

    // Choose, box after box, the values of each path, as far as the boxes offer them.
    for (const QStringList &target : paths) {
        ClassBoxes boxes(paths);
        for (int level = 1; level <= 5; ++level) {
            const Box &box = boxes.box(level);
            // A path's value can be missing from a box because deeper boxes follow only the first
            // line's values. The walk then stops, as it does at a disabled box.
            const int item = int(box.items.indexOf(target[level - 1]));
            if (!box.enabled || item < 0)
                break;
            boxes.choose(level, item);
            QStringList shown;
            // Only boxes 1 to 5 are checked; box 6 is never chosen here, and disabled boxes show
            // nothing.
            for (int k = 1; k <= 5; ++k) {
                if (boxes.box(k).enabled)
                    shown << boxes.box(k).text();
            }
            expectPageShows(folder % boxes.pageName(), shown);
        }
    }
}

void GeneratedContent::expectCommunityPages()
{
    SCOPED_TRACE("communities");
    const std::vector<QStringList> paths =
        fields(lines(QStringLiteral("integral/orvandel/zaO1.txt")), 3);
    ASSERT_FALSE(paths.empty());
    // At least one section must have no towns, so the disabled town box and its "01" page name are
    // exercised.
    EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [](const QStringList &p) {
        return p[2].isEmpty();
    })) << "no section without towns";
    const QString folder = QStringLiteral("integral/orvandel/co3/");
    EXPECT_TRUE(QFileInfo::exists(path(folder % CommunityBoxes(paths).pageName())));

    for (const QStringList &target : paths) {
        CommunityBoxes boxes(paths);
        // Always found, since the start-up fill lists every community.
        boxes.chooseCommunity(int(boxes.box(1).items.indexOf(target[0])));
        expectPageShows(folder % boxes.pageName(), {boxes.box(1).text(), boxes.box(2).text()});
        // chooseCommunity lists every section of the chosen community, so the target's section
        // must be offered.
        const int section = int(boxes.box(2).items.indexOf(target[1]));
        ASSERT_GE(section, 0) << target.join(u'¤').toStdString();
        boxes.chooseSection(section);
        expectPageShows(folder % boxes.pageName(), {target[0], target[1], boxes.box(3).text()});
        if (boxes.box(3).enabled) {
            boxes.chooseTown(int(boxes.box(3).items.indexOf(target[2])));
            expectPageShows(folder % boxes.pageName(), {target[0], target[1], target[2]});
        }
    }
}

TEST_F(GeneratedContent, DrawingExampleCodesSpellWordsOfTheirBlazon)
{
    QHash<QString, QString> wordOfCode;
    QHash<QString, QString> codeOfWord;
    // Each line is a two-character code followed by an uppercase word. Codes are unique; a word
    // listed twice keeps its last code in codeOfWord.
    for (const QString &line : lines(QStringLiteral("integral/armorist/dessins/codesmots.txt"))) {
        ASSERT_GT(line.size(), 3) << line.toStdString();
        EXPECT_EQ(line.mid(2), line.mid(2).toUpper()) << line.toStdString();
        EXPECT_FALSE(wordOfCode.contains(line.left(2))) << line.toStdString();
        wordOfCode.insert(line.left(2), line.mid(2));
        codeOfWord.insert(line.mid(2), line.left(2));
    }
    QSet<QString> imageCodes;
    for (const QString &line : lines(QStringLiteral("integral/orvandel/zaN3.txt")))
        imageCodes.insert(line.mid(3, 13));

    static const QRegularExpression separators(QStringLiteral("[ !\"'(),./:;?\\[\\]{}]"));
    const QStringList drawings = lines(QStringLiteral("integral/armorist/dessins/blasons.txt"));
    EXPECT_GE(drawings.size(), 100);
    for (const QString &line : drawings) {
        // The first 13 characters of a drawing line are an image code from zaN3. The rest splits
        // on ¤ into four parts: part 2 is the blazon and part 3 the code string.
        EXPECT_TRUE(imageCodes.contains(line.left(13))) << line.toStdString();
        const QStringList parts = line.mid(13).split(u'¤');
        ASSERT_EQ(parts.size(), 4) << line.toStdString();
        QSet<QString> blazonWords;
        // Blazon words are uppercased and cut at punctuation and spaces. Words shorter than two
        // characters are dropped.
        for (const QString &word : parts[2].toUpper().split(separators, Qt::SkipEmptyParts)) {
            if (word.size() >= 2)
                blazonWords.insert(word);
        }
        const QString &codes = parts[3];
        ASSERT_FALSE(codes.isEmpty()) << line.toStdString();
        ASSERT_EQ(codes.size() % 2, 0) << line.toStdString();
        QSet<QString> coded;
        // The code string is read two characters at a time. An unknown code maps to an empty word,
        // which no blazon word matches, so it fails.
        for (qsizetype p = 0; p < codes.size(); p += 2) {
            const QString word = wordOfCode.value(codes.mid(p, 2));
            EXPECT_TRUE(blazonWords.contains(word))
                << codes.mid(p, 2).toStdString() << " is not a word of " << line.toStdString();
            coded.insert(word);
        }
        // A word the vocabulary knows is never left out of the code string.
        for (const QString &word : blazonWords) {
            if (codeOfWord.contains(word)) {
                EXPECT_TRUE(coded.contains(word))
                    << word.toStdString() << " in " << line.toStdString();
            }
        }
    }

    // The picker list must have one entry per code and be in strictly increasing collator order,
    // which also rules out words that differ only in case.
    const QStringList picker = lines(QStringLiteral("integral/armorist/dessins/motslst.txt"));
    EXPECT_EQ(picker.size(), wordOfCode.size());
    for (qsizetype i = 0; i < picker.size(); ++i) {
        EXPECT_TRUE(codeOfWord.contains(picker[i].toUpper())) << picker[i].toStdString();
        if (i > 0) {
            EXPECT_LT(collator().compare(picker[i - 1], picker[i]), 0) << picker[i].toStdString();
        }
    }
}

TEST(HelpAndDictionary, PagesLinkOnlyToPagesThatExist)
{
    // Only the help and dictionary are written here, in a directory of their own.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    content::writeHelpAndDictionary(root.path());
    auto path = [&root](const QString &relative) { return root.filePath(relative); };
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("integral/armorist/aide/index.html"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("integral/armorist/aide/exemples.html"))));

    // The capture stops at a quote or '#', so anchors are dropped. An empty capture is a link
    // within the same page.
    static const QRegularExpression href(QStringLiteral("(?:href|src)=\"([^\"#]*)"));
    int pages = 0;
    for (const QString &folder :
         {QStringLiteral("integral/armorist/aide"), QStringLiteral("integral/dico")}) {
        QDirIterator it(path(folder), {QStringLiteral("*.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            const QByteArray raw = in.readAll();
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString html = utf8.decode(raw);
            // Every page must decode as UTF-8 without error and declare that charset.
            EXPECT_FALSE(utf8.hasError()) << file.toStdString();
            EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")))
                << file.toStdString();
            for (const QRegularExpressionMatch &m : href.globalMatch(html)) {
                const QString target = m.captured(1);
                // Any target beginning with "http" is treated as external and skipped; every other
                // target is resolved against the folder of the page that holds it.
                if (target.isEmpty() || target.startsWith(QStringLiteral("http")))
                    continue;
                EXPECT_TRUE(QFileInfo::exists(QFileInfo(file).dir().filePath(target)))
                    << file.toStdString() << " -> " << target.toStdString();
            }
            ++pages;
        }
    }
    EXPECT_GE(pages, 160);

    QFile index(path(QStringLiteral("integral/dico/index.html")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    QSet<QString> entries;
    // Links from the dictionary index to entry pages under mots/ are counted once each, however
    // often they appear.
    static const QRegularExpression entryLink(QStringLiteral("href=\"(mots/[^\"]+\\.html)\""));
    for (const QRegularExpressionMatch &m :
         entryLink.globalMatch(QString::fromUtf8(index.readAll())))
        entries.insert(m.captured(1));
    EXPECT_GE(entries.size(), 150);
}

TEST(GeneralArmorialModel, SameSeedWritesTheSameIndexFiles)
{
    QTemporaryDir first, second, other;
    // The same argument, 7, is built twice and must give byte-identical index files. A different
    // argument, 8, must change at least zaN3.
    content::writeIndexFiles(first.path(), content::buildGeneralArmorial(7));
    content::writeIndexFiles(second.path(), content::buildGeneralArmorial(7));
    content::writeIndexFiles(other.path(), content::buildGeneralArmorial(8));
    for (const char *name :
         {"zaN1.txt", "zaN2.txt", "zaN3.txt", "zaO1.txt", "zaO2.txt", "zaL1.txt", "zaL2.txt"}) {
        QFile a(first.filePath(QLatin1String(name))), b(second.filePath(QLatin1String(name)));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(a.readAll(), b.readAll()) << name;
    }
    QFile a(first.filePath(QStringLiteral("zaN3.txt"))),
        c(other.filePath(QStringLiteral("zaN3.txt")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && c.open(QIODevice::ReadOnly));
    EXPECT_NE(a.readAll(), c.readAll());
}

} // namespace
