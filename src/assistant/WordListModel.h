#pragma once

#include <QAbstractListModel>

namespace armorist::text {
class TextTable;
}

namespace armorist::assistant {

// The words of a word picker as a list model, read in place from the base's table: the tens of
// thousands of words cost no copy, and a view asks only for the rows it shows.
class WordListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordListModel)

  public:
    explicit WordListModel(QObject *parent = nullptr);

    // The first n words of the table (all of them when it has fewer); the table must outlive
    // the model or the next call.
    void setMots(const text::TextTable *mots, int n);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

  private:
    const text::TextTable *m_mots = nullptr;
    int m_n = 0;
};

} // namespace armorist::assistant
