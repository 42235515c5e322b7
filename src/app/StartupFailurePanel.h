#pragma once

#include "results/ListContext.h"

#include <QFrame>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace armorist::base {
class LoadReport;
}

namespace armorist::app {

// pnEchecDemarrage, above the pages when the start-up could not load the base: what failed
// (the files and why), the server address, the settings to check, and the "Réessayer" button
// (btReessayer) that runs the start-up again. Hidden while the base is loaded.
class StartupFailurePanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartupFailurePanel)

  public:
    explicit StartupFailurePanel(QWidget *parent = nullptr);

    // Shows the failure of a start-up on baseServeur; fichierReglages is the settings file.
    void montrer(const base::LoadReport &report, const QString &baseServeur,
                 const QString &fichierReglages, results::Textes texte);
    // The texts again, in the current language.
    void retraduire();

  signals:
    void reessayer();

  private:
    QLabel *m_lbEchec;
    QLabel *m_lbAdresse;
    QLabel *m_lbFichiers;
    QPlainTextEdit *m_memoFichiers;
    QLabel *m_lbReglages;
    QPushButton *m_btReessayer;

    results::Textes m_texte;
    QString m_baseServeur;
    QString m_fichierReglages;
};

} // namespace armorist::app
