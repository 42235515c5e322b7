/*
 * Keeps lists in French collation order, letter case ignored. One collator, built once on first
 * use, serves both the stable in-place sort and SortedList. SortedList refuses a text whose
 * case-folded form is already in its set, and otherwise inserts it after every entry that compares
 * equal.
 */
#include "base/SortedList.h"

#include <QLocale>

#include <algorithm>

namespace armorist::base {

const QCollator &localeCollator()
{
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

void sortLocale(QStringList &list)
{
    const QCollator &collator = localeCollator();
    std::stable_sort(list.begin(), list.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
}

bool SortedList::add(const QString &text)
{
    QString folded = text.toCaseFolded();
    if (m_folded.contains(folded))
        return false;
    m_folded.insert(std::move(folded));
    const QCollator &collator = localeCollator();
    // upper_bound rather than lower_bound, so texts the collator calls equal stay in the order
    // they were added.
    const auto at = std::upper_bound(
        m_items.begin(), m_items.end(), text,
        [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    m_items.insert(at, text);
    return true;
}

bool SortedList::contains(QStringView text) const
{
    return m_folded.contains(text.toString().toCaseFolded());
}

void SortedList::clear()
{
    m_items.clear();
    m_folded.clear();
}

} // namespace armorist::base
