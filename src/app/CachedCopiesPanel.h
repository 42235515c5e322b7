#pragma once

#include "net/Fetcher.h"
#include "results/ListContext.h"

#include <QFrame>
#include <QList>

class QPlainTextEdit;

namespace armorist::app {

// pnCopiesCache, above the pages while files are read from the copies kept on disk because the
// content server could not be reached: one line per file (row 287) with the date of its copy,
// in memoCopiesCache. Hidden when there is none.
class CachedCopiesPanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CachedCopiesPanel)

  public:
    explicit CachedCopiesPanel(QWidget *parent = nullptr);

    void ajouter(const net::CachedCopy &copy, results::Textes texte);
    // A new start-up: no copy read yet.
    void vider();
    // The lines again, in the current language.
    void retraduire();

  private:
    QPlainTextEdit *m_memoCopies;
    QList<net::CachedCopy> m_copies;
    results::Textes m_texte;
};

} // namespace armorist::app
