/*
 * Builds the failure panel hidden; montrer then fills it from a load report and shows it.
 * retraduire sets every label and the button from the stored text source, so it changes nothing
 * until montrer has run once. The report's fetch failures and its error go into a read-only list.
 * The server address and settings path are kept so that a language change can rebuild the texts.
 * The retry button only emits reessayer, and whatever is connected to that signal decides what
 * happens next.
 */
#include "app/StartupFailurePanel.h"

#include "app/NoticePanel.h"
#include "base/LoadReport.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace armorist::app {

namespace {

QLabel *ligne(QWidget *parent, const char *name)
{
    // Word wrap keeps long addresses and paths inside the panel, and selectable text lets the user
    // copy them.
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

StartupFailurePanel::StartupFailurePanel(QWidget *parent)
    : QFrame(parent), m_lbEchec(ligne(this, "lbEchec")), m_lbAdresse(ligne(this, "lbEchecAdresse")),
      m_lbFichiers(ligne(this, "lbEchecFichiers")), m_memoFichiers(new QPlainTextEdit(this)),
      m_lbReglages(ligne(this, "lbEchecReglages")), m_btReessayer(new QPushButton(this))
{
    setObjectName(QStringLiteral("pnEchecDemarrage"));
    peindreAvis(*this, QColor(255, 236, 230));

    QFont gras = m_lbEchec->font();
    gras.setBold(true);
    m_lbEchec->setFont(gras);
    m_memoFichiers->setObjectName(QStringLiteral("memoEchecFichiers"));
    m_memoFichiers->setReadOnly(true);
    // Without wrapping, each failure stays on one line and the list scrolls sideways; the 110
    // pixel cap keeps a long list from pushing the pages down.
    m_memoFichiers->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memoFichiers->setMaximumHeight(110);
    m_btReessayer->setObjectName(QStringLiteral("btReessayer"));
    connect(m_btReessayer, &QPushButton::clicked, this, &StartupFailurePanel::reessayer);

    auto *textes = new QVBoxLayout;
    textes->addWidget(m_lbEchec);
    textes->addWidget(m_lbAdresse);
    textes->addWidget(m_lbFichiers);
    textes->addWidget(m_memoFichiers);
    textes->addWidget(m_lbReglages);
    auto *panneau = new QHBoxLayout(this);
    panneau->addLayout(textes, 1);
    panneau->addWidget(m_btReessayer, 0, Qt::AlignTop);
    // The panel starts hidden; only montrer makes it visible.
    setVisible(false);
}

void StartupFailurePanel::montrer(const base::LoadReport &report, const QString &baseServeur,
                                  const QString &fichierReglages, results::Textes texte)
{
    // The text source and both strings are stored because retraduire rebuilds every label from
    // them later, not only here.
    m_texte = std::move(texte);
    m_baseServeur = baseServeur;
    m_fichierReglages = fichierReglages;
    // The files that failed and why (the failures hold no credentials), then why loading
    // stopped.
    QStringList lignes;
    for (const net::FetchFailure &failure : report.fetchFailures)
        lignes.append(failure.url + QStringLiteral(" : ") + failure.reason);
    if (!report.error.isEmpty())
        lignes.append(report.error);
    m_memoFichiers->setPlainText(lignes.join(u'\n'));
    // The files heading shows only when some fetch failed; a report with only an error still fills
    // the list, but without that heading.
    m_lbFichiers->setVisible(!report.fetchFailures.isEmpty());
    retraduire();
    setVisible(true);
}

void StartupFailurePanel::retraduire()
{
    // Before the first montrer the text source is empty, so a language change leaves a panel that
    // was never shown untouched.
    if (!m_texte)
        return;
    m_lbEchec->setText(m_texte(147) + u'\n' + m_texte(282));
    m_lbAdresse->setText(m_texte(286) + m_baseServeur);
    m_lbFichiers->setText(m_texte(283));
    // The settings path replaces %1 in the text, written with the platform's native separators.
    m_lbReglages->setText(m_texte(284).arg(QDir::toNativeSeparators(m_fichierReglages)));
    m_btReessayer->setText(m_texte(285));
}

} // namespace armorist::app
