/*
 * Fills the inclusion and exclusion class pickers from the PC records; both lists of each pair
 * receive the same lines. A class is numbered by its rank among the records that hold a '¤', and a
 * word by its rank among the accepted items of its class. Both numbers are cut to their last
 * digits.
 */
#include "base/ClassLists.h"

#include "base/LoadReport.h"

namespace armorist::base {

namespace {

const QString tableName = QStringLiteral("PC");

// The last `width` digits of n, zero-padded.
QString lastDigits(int n, int width)
{
    // 103 with width 2 gives "03"; 7 with width 3 gives "007".
    return QString::number(n).rightJustified(width, u'0').right(width);
}

} // namespace

void ClassLists::construire(const text::TextTable &zTsPC, LoadReport &report)
{
    *this = ClassLists();
    for (qsizetype i = 0; i < zTsPC.size(); ++i) {
        const QStringView record = zTsPC.at(i);
        const qsizetype sep = record.indexOf(u'¤');
        if (sep < 0) {
            report.skip(tableName, QStringLiteral("no '¤' after the class name"), i);
            continue;
        }
        ++nbClasses;
        if (nbClasses == 100)
            report.flag(tableName, QStringLiteral("class numbers past 99 repeat 00, 01 ..."), i);
        const QString numero = lastDigits(nbClasses, 2);
        const QString classe = u'0' + record.left(sep).toString();
        tsClassesA.append(classe);
        tsClassesE.append(classe);

        // Items end with "§"; text after the last one is not an item.
        QStringView items = record.mid(sep + 1);
        int m = 0;
        for (qsizetype end = items.indexOf(u'§'); end >= 0; end = items.indexOf(u'§')) {
            const QStringView item = items.left(end);
            items = items.mid(end + 1);
            // A skipped item takes no word number, so the numbers of the accepted items stay
            // consecutive.
            if (item.size() < 2) {
                report.skip(tableName, QStringLiteral("class word shorter than its code"), i);
                continue;
            }
            ++m;
            if (m == 1000)
                report.flag(tableName, QStringLiteral("word numbers past 999 repeat"), i);
            const QString line = numero + lastDigits(m, 3) + item.left(2) + u'0' + item.mid(2);
            tsSousClassesA.append(line);
            tsSousClassesE.append(line);
        }
    }
}

} // namespace armorist::base
