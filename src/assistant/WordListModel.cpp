/*
 * Lists the first m_n words of a borrowed TextTable as display strings, read on demand.
 */
#include "assistant/WordListModel.h"

#include "text/TextTable.h"

#include <algorithm>

namespace armorist::assistant {

WordListModel::WordListModel(QObject *parent) : QAbstractListModel(parent) {}

void WordListModel::setMots(const text::TextTable *mots, int n)
{
    beginResetModel();
    m_mots = mots;
    // n = 50 on a 30-word table gives 30 rows, a negative n gives 0, and a null table gives 0
    // rows, so data never reads through a null pointer.
    m_n = mots ? std::clamp(n, 0, int(mots->size())) : 0;
    endResetModel();
}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: no item has children.
    return parent.isValid() ? 0 : m_n;
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_n)
        return {};
    return m_mots->at(index.row()).toString();
}

} // namespace armorist::assistant
