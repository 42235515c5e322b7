#pragma once

#include <QWidget>

class QPushButton;

namespace armorist::net {
class ContentWebWidget;
struct FetchSettings;
} // namespace armorist::net

namespace armorist::help {

// ot_Aide or ot_Dico: a content-server browser (wbAide, wbDico) under its command bar
// (pnCdesAide, pnCdesDico) with "Précédent", "Accueil" and "Suivant", whose enabled state
// follows the browser's history; the help adds "Exemples de recherche".
class BrowserPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserPage)

  public:
    enum class Sorte
    {
        Aide,
        Dico
    };

    explicit BrowserPage(Sorte sorte, QWidget *parent = nullptr);

    // The content base the start pages are under, and the credentials for its origin.
    void configurer(const QString &baseServeur, const net::FetchSettings &fetch);

    // W_Aide, W_Dico: the home page.
    void accueil();
    // W_AideExem: the search examples (help only).
    void exemples();
    void precedent();
    void suivant();

    net::ContentWebWidget *navigateur() const { return m_navigateur; }

  private:
    QPushButton *bouton(const char *name, const QString &texte);

    Sorte m_sorte;
    QString m_baseServeur;
    net::ContentWebWidget *m_navigateur;
};

} // namespace armorist::help
