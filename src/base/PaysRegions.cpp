/*
 * Builds the country-by-region membership matrix from the PY and RG records, changes its member
 * cells as boxes and mode buttons are clicked, and turns it into tsGeoSel, the set of codes that a
 * family's country codes are tested against. Cells are stored row-major in m_cells. setMembers
 * writes every selection and never touches a -1 cell. construire resets everything, the modes
 * included, before it reads.
 */
#include "base/PaysRegions.h"

#include "base/LoadReport.h"

namespace armorist::base {

namespace {

// A linear scan that returns the first match, so of two country names equal ignoring case the
// earlier one wins.
qsizetype indexOfIgnoringCase(const QStringList &list, QStringView text)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (QStringView(list[i]).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

void PaysRegions::construire(const text::TextTable &zTsPy, const text::TextTable &zTsRg,
                             LoadReport &report)
{
    *this = PaysRegions();
    // Records of fewer than 2 characters have no full code and are reported; each other record
    // splits into code and name, and its code starts out in tsGeoSel.
    for (qsizetype i = 0; i < zTsPy.size(); ++i) {
        const QStringView record = zTsPy.at(i);
        if (record.size() < 2) {
            report.skip(QStringLiteral("PY"), QStringLiteral("record shorter than its code"), i);
            continue;
        }
        m_codesPays.append(record.left(2).toString());
        m_nomsPays.append(record.mid(2).toString());
        m_geoSel.add(m_codesPays.last());
    }
    // Views into zTsRg, one for each kept region, so countries[j] lines up with region j.
    std::vector<QStringView> countries;
    for (qsizetype j = 0; j < zTsRg.size(); ++j) {
        const QStringView record = zTsRg.at(j);
        const qsizetype dollar = record.indexOf(u'$');
        if (dollar < 2) {
            report.skip(QStringLiteral("RG"),
                        dollar < 0 ? QStringLiteral("no '$' after the region name")
                                   : QStringLiteral("record shorter than its code"),
                        j);
            continue;
        }
        m_codesRegions.append(record.left(2).toString());
        m_nomsRegions.append(record.mid(2, dollar - 2).toString());
        m_geoSel.add(m_codesRegions.last());
        // E.g. "AAName$X$Y$" gives code "AA", name "Name", and "X$Y$" for the loop below.
        countries.push_back(record.mid(dollar + 1));
    }
    // Every pair starts as a non-member; only the country names found below become selected
    // members.
    m_cells.assign(std::size_t(nbPays()) * std::size_t(nbRegions()), -1);
    for (int j = 0; j < nbRegions(); ++j) {
        QStringView names = countries[std::size_t(j)];
        // Each country name is ended by "$"; what follows the last "$" is not a name.
        for (qsizetype dollar = names.indexOf(u'$'); dollar >= 0; dollar = names.indexOf(u'$')) {
            const qsizetype pays = indexOfIgnoringCase(m_nomsPays, names.left(dollar));
            // A name that matches no country is ignored without a report.
            if (pays >= 0)
                cell(int(pays), j) = 1;
            names = names.mid(dollar + 1);
        }
    }
}

int &PaysRegions::cell(int pays, int region)
{
    // Row-major: with 3 regions, cell(1, 2) is element 1 * 3 + 2 = 5.
    return m_cells[std::size_t(pays) * std::size_t(nbRegions()) + std::size_t(region)];
}

int PaysRegions::cell(int pays, int region) const
{
    return m_cells[std::size_t(pays) * std::size_t(nbRegions()) + std::size_t(region)];
}

int PaysRegions::etat(int pays, int region) const
{
    if (pays < 0 || pays >= nbPays() || region < 0 || region >= nbRegions())
        return -1;
    return cell(pays, region);
}

QString PaysRegions::tabPaysRegions(int row, int column) const
{
    if (row < 2 && column >= 2)
        return row == 0 ? codeRegion(column - 2) : nomRegion(column - 2);
    if (column < 2 && row >= 2)
        return column == 0 ? codePays(row - 2) : nomPays(row - 2);
    // In the corner, rows and columns below 2 give negative indices here, which etat turns into
    // -1.
    return QString::number(etat(row - 2, column - 2));
}

void PaysRegions::setMembers(int pays, int region, int value)
{
    for (int i = 0; i < nbPays(); ++i) {
        if (pays >= 0 && i != pays)
            continue;
        for (int j = 0; j < nbRegions(); ++j) {
            // Only member cells are written, so the -1 marks survive every selection change.
            if ((region < 0 || j == region) && cell(i, j) >= 0)
                cell(i, j) = value;
        }
    }
}

namespace {

Qt::CheckState typeSel(int sum, int count)
{
    // Tested before zero, so a row with no member cells (sum and count both 0) counts as checked.
    if (sum == count)
        return Qt::Checked;
    return sum == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

} // namespace

Qt::CheckState PaysRegions::PaysTypeSel(int pays) const
{
    int sum = 0;
    int count = 0;
    for (int j = 0; j < nbRegions(); ++j) {
        if (const int v = etat(pays, j); v >= 0) {
            sum += v;
            ++count;
        }
    }
    return typeSel(sum, count);
}

Qt::CheckState PaysRegions::RegiTypeSel(int region) const
{
    int sum = 0;
    int count = 0;
    for (int i = 0; i < nbPays(); ++i) {
        if (const int v = etat(i, region); v >= 0) {
            sum += v;
            ++count;
        }
    }
    return typeSel(sum, count);
}

void PaysRegions::PAction(int pays, bool coche)
{
    if (pays < 0 || pays >= nbPays())
        return;
    setMembers(pays, -1, coche ? 1 : 0);
    // In one-country mode a click also clears every other country, so only the clicked country can
    // stay selected.
    if (!m_modeUnPays)
        return;
    for (int i = 0; i < nbPays(); ++i) {
        if (i != pays)
            setMembers(i, -1, 0);
    }
}

void PaysRegions::RAction(int region, bool coche)
{
    if (region < 0 || region >= nbRegions())
        return;
    setMembers(-1, region, coche ? 1 : 0);
    if (!m_modeUnRegion)
        return;
    for (int j = 0; j < nbRegions(); ++j) {
        if (j != region)
            setMembers(-1, j, 0);
    }
}

void PaysRegions::d_UNPAYA()
{
    m_modeUnPays = true;
    // Entering one-country mode keeps only the first country's members selected.
    setMembers(-1, -1, 0);
    if (nbPays() > 0)
        setMembers(0, -1, 1);
}

void PaysRegions::d_UNPAYP()
{
    m_modeUnPays = false;
}

void PaysRegions::d_UNREGA()
{
    m_modeUnRegion = true;
    for (int j = 1; j < nbRegions(); ++j)
        setMembers(-1, j, 0);
    if (nbRegions() > 0)
        setMembers(-1, 0, 1);
}

void PaysRegions::d_UNREGP()
{
    m_modeUnRegion = false;
}

void PaysRegions::d_TSREG()
{
    // Leaves both single modes, then selects every member cell.
    m_modeUnPays = false;
    d_UNREGP();
    setMembers(-1, -1, 1);
}

void PaysRegions::d_TSPAY()
{
    d_UNPAYP();
    d_TSREG();
    setMembers(-1, -1, 1);
}

void PaysRegions::remplirGeoSel(int *total, int *members)
{
    m_geoSel.clear();
    *total = 0;
    *members = 0;
    for (int i = 0; i < nbPays(); ++i) {
        int sum = 0;
        int count = 0;
        for (int j = 0; j < nbRegions(); ++j) {
            const int v = cell(i, j);
            if (v < 0)
                continue;
            sum += v;
            ++count;
            if (v == 1)
                m_geoSel.add(m_codesRegions[j]);
        }
        // A country's own code is added when all its member cells are 1, and also when it has
        // none.
        if (sum == count)
            m_geoSel.add(m_codesPays[i]);
        *total += sum;
        *members += count;
    }
}

bool PaysRegions::Valider_PaysRegions()
{
    int total = 0;
    int members = 0;
    remplirGeoSel(&total, &members);
    // Without any member cell nothing can be unchecked: no reason to warn.
    if (members == 0 || total != 0)
        return false;
    // Reselects everything and rebuilds, so tsGeoSel matches the changed matrix.
    d_TSREG();
    remplirGeoSel(&total, &members);
    return true;
}

bool PaysRegions::FamilleDansPays(QStringView famPays) const
{
    // With neither countries nor regions loaded there is nothing to filter by.
    if (nbPays() + nbRegions() == 0)
        return true;
    // Reads two-character codes at even offsets and ignores a trailing odd character; e.g. "AABB"
    // passes when AA or BB is in tsGeoSel.
    for (qsizetype p = 0; p + 1 < famPays.size(); p += 2) {
        if (m_geoSel.contains(famPays.mid(p, 2)))
            return true;
    }
    return false;
}

} // namespace armorist::base
