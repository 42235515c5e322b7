/*
 * Builds one browsing page, for the help or for the dictionary as chosen at construction. The page
 * is a row of command buttons above a content web widget that takes the rest of the height. The
 * button slots forward to the web widget, and the widget's history signals switch the back and
 * forward buttons on and off. Call configurer before accueil or exemples, because both put the
 * stored server base in front of a layout path and the base is empty until then.
 */
#include "help/BrowserPage.h"

#include "net/ContentWebWidget.h"
#include "net/ServerLayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace armorist::help {

BrowserPage::BrowserPage(Sorte sorte, QWidget *parent)
    : QWidget(parent), m_sorte(sorte), m_navigateur(new net::ContentWebWidget(this))
{
    // The page kind chooses every object name below, so the widgets of a help page and a
    // dictionary page never share a name.
    const bool aide = m_sorte == Sorte::Aide;
    setObjectName(aide ? QStringLiteral("ot_Aide") : QStringLiteral("ot_Dico"));
    m_navigateur->setObjectName(aide ? QStringLiteral("wbAide") : QStringLiteral("wbDico"));

    auto *commandes = new QWidget(this);
    commandes->setObjectName(aide ? QStringLiteral("pnCdesAide") : QStringLiteral("pnCdesDico"));
    auto *barre = new QHBoxLayout(commandes);
    barre->setContentsMargins(4, 2, 4, 2);
    QPushButton *pre = bouton(aide ? "btWpreA" : "btWpre", QStringLiteral("Précédent"));
    QPushButton *acc = bouton(aide ? "btWaccA" : "btWacc", QStringLiteral("Accueil"));
    QPushButton *sui = bouton(aide ? "btWsuiA" : "btWsui", QStringLiteral("Suivant"));
    // The braced list fixes the order of the buttons, left to right.
    for (QPushButton *b : {pre, acc, sui})
        barre->addWidget(b);
    // Only the help page gets the examples button, set 16 pixels apart from the history buttons.
    if (aide) {
        QPushButton *exemples = bouton("btExempA", QStringLiteral("Exemples de recherche"));
        barre->addSpacing(16);
        barre->addWidget(exemples);
        connect(exemples, &QPushButton::clicked, this, &BrowserPage::exemples);
    }
    // The stretch takes up the free width, so the buttons stay packed on the left.
    barre->addStretch(1);
    // Back and forward start disabled; only the web widget's availability signals turn them on.
    pre->setEnabled(false);
    sui->setEnabled(false);
    connect(pre, &QPushButton::clicked, this, &BrowserPage::precedent);
    connect(acc, &QPushButton::clicked, this, &BrowserPage::accueil);
    connect(sui, &QPushButton::clicked, this, &BrowserPage::suivant);
    // The signal's bool goes straight into setEnabled, so each button follows the browser's
    // history.
    connect(m_navigateur, &net::ContentWebWidget::precedentDisponible, pre,
            &QPushButton::setEnabled);
    connect(m_navigateur, &net::ContentWebWidget::suivantDisponible, sui, &QPushButton::setEnabled);

    auto *page = new QVBoxLayout(this);
    // With no margins and no spacing, the command bar sits flush on top of the browser.
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(commandes);
    // Stretch factor 1 gives all extra height to the browser and none to the command bar.
    page->addWidget(m_navigateur, 1);
}

QPushButton *BrowserPage::bouton(const char *name, const QString &texte)
{
    // The page is the parent, so Qt deletes the button with the page; the caller still has to put
    // it in a layout.
    auto *b = new QPushButton(texte, this);
    b->setObjectName(QLatin1String(name));
    return b;
}

void BrowserPage::configurer(const QString &baseServeur, const net::FetchSettings &fetch)
{
    m_baseServeur = baseServeur;
    m_navigateur->configurer(fetch);
}

void BrowserPage::accueil()
{
    // The help home is index.html among the help pages, and the dictionary has its own home path;
    // both are appended to the stored base.
    m_navigateur->naviguer(m_baseServeur +
                           (m_sorte == Sorte::Aide
                                ? net::layout::helpPage(QStringLiteral("index.html"))
                                : net::layout::dictionaryHome()));
}

void BrowserPage::exemples()
{
    // This always loads a help page, whatever the page kind.
    m_navigateur->naviguer(m_baseServeur + net::layout::helpPage(QStringLiteral("exemples.html")));
}

void BrowserPage::precedent()
{
    m_navigateur->precedent();
}

void BrowserPage::suivant()
{
    m_navigateur->suivant();
}

} // namespace armorist::help
