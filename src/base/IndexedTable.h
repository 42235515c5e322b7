#pragma once

#include "text/TextTable.h"

#include <QStringView>
#include <QtGlobal>

#include <vector>

namespace armorist::base {

// A line table of codes or words with the lookup every dictionary needs: the first line equal
// to a text, letter case ignored (Unicode simple case folding; accents count). The lookup is a
// hash table of line numbers, so it costs a few bytes per line and no copy of the text.
class IndexedTable
{
  public:
    IndexedTable() = default;
    explicit IndexedTable(text::TextTable lines);

    const text::TextTable &lines() const { return m_lines; }
    qsizetype size() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    QStringView at(qsizetype i) const { return m_lines.at(i); }
    QStringView value(qsizetype i) const { return m_lines.value(i); }

    // The first line equal to text, letter case ignored; -1 when there is none.
    // {"Lion", "LION", "aigle"}: IndexOf("lion") == 0, IndexOf("Aigle") == 2.
    qsizetype IndexOf(QStringView text) const;

    qsizetype memoryUsage() const;

  private:
    text::TextTable m_lines;
    // Open addressing: line numbers, -1 for a free slot; the size is a power of two at least
    // twice the number of distinct lines. A line equal to an earlier one is not entered.
    std::vector<qint32> m_slots;
};

} // namespace armorist::base
