#pragma once

#include "base/SortedList.h"
#include "text/TextTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace armorist::base {

class LoadReport;

// Countries, regions and the selection of the pairs that a search keeps. The matrix holds, for
// country i and region j, -1 when the region does not belong to the country, else 1 selected or
// 0 not ("member cells"). Countries and regions are numbered from 0 here; their check boxes
// "kPays" + (i + 1) and "kRegi" + (j + 1) carry the number plus one.
class PaysRegions
{
  public:
    // From the PY records (code 1-2, name from 3) and the RG records (code 1-2, name up to the
    // first "$", then the names of its countries, each ended by "$"). Everything starts
    // selected and tsGeoSel holds every code.
    void construire(const text::TextTable &zTsPy, const text::TextTable &zTsRg, LoadReport &report);

    int nbPays() const { return int(m_codesPays.size()); }
    int nbRegions() const { return int(m_codesRegions.size()); }
    QString codePays(int i) const { return m_codesPays.value(i); }
    QString nomPays(int i) const { return m_nomsPays.value(i); }
    QString codeRegion(int j) const { return m_codesRegions.value(j); }
    QString nomRegion(int j) const { return m_nomsRegions.value(j); }
    // -1, 0 or 1; -1 out of range.
    int etat(int pays, int region) const;
    // The matrix as text, nbPays + 2 rows by nbRegions + 2 columns: row 0 / row 1 the region
    // codes / names from column 2, column 0 / column 1 the country codes / names from row 2,
    // "-1", "0" or "1" in the cells, "-1" in the unused corner.
    QString tabPaysRegions(int row, int column) const;

    // Check-box states: checked when every member cell is 1 (also with none), unchecked when
    // all are 0, partially checked otherwise.
    Qt::CheckState PaysTypeSel(int pays) const;
    Qt::CheckState RegiTypeSel(int region) const;

    // A country or region box was clicked and is now checked (or not).
    void PAction(int pays, bool coche);
    void RAction(int region, bool coche);

    // The mode buttons. The GUI shows x_btUnpP when modeUnPays() (else x_btUnaP) and x_btUnpR
    // when modeUnRegion() (else x_btUnaR).
    void d_UNPAYA();
    void d_UNPAYP();
    void d_UNREGA();
    void d_UNREGP();
    void d_TSREG();
    void d_TSPAY();
    bool modeUnPays() const { return m_modeUnPays; }
    bool modeUnRegion() const { return m_modeUnRegion; }

    // Rebuilds tsGeoSel from the matrix. When there are member cells and none is selected,
    // selects everything (d_TSREG), rebuilds, and returns true: the caller then shows the
    // warning of row 138.
    bool Valider_PaysRegions();
    const SortedList &tsGeoSel() const { return m_geoSel; }

    // Whether a family passes the filter, from its tsFamPays line: with no country and no
    // region every family passes; otherwise one of its two-character codes must be selected.
    bool FamilleDansPays(QStringView famPays) const;

  private:
    int &cell(int pays, int region);
    int cell(int pays, int region) const;
    void setMembers(int pays, int region, int value); // -1 = every country / region
    void remplirGeoSel(int *total, int *members);

    QStringList m_codesPays;
    QStringList m_nomsPays;
    QStringList m_codesRegions;
    QStringList m_nomsRegions;
    std::vector<int> m_cells; // nbPays rows of nbRegions
    SortedList m_geoSel;
    bool m_modeUnPays = false;
    bool m_modeUnRegion = false;
};

} // namespace armorist::base
