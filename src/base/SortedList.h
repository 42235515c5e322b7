#pragma once

#include <QCollator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace armorist::base {

// The order of every list sorted "in the user's locale": French, letter case ignored.
const QCollator &localeCollator();

// Sorts in place in locale order; texts that compare equal keep their order.
void sortLocale(QStringList &list);

// A list kept in locale order that silently drops a text already present, letter case ignored.
class SortedList
{
  public:
    // False when the text was already present (letter case ignored) and was dropped.
    bool add(const QString &text);
    bool contains(QStringView text) const;
    void clear();

    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QString &at(qsizetype i) const { return m_items.at(i); }
    const QStringList &items() const { return m_items; }

  private:
    QStringList m_items;
    QSet<QString> m_folded; // case-folded items, for the duplicate test and contains()
};

} // namespace armorist::base
