/*
 * Builds the assistant page: on the left, a 300-pixel panel with an instruction and a checkbox
 * with a caption for each criterion; on the right, a title over a stack of empty criterion pages.
 * The list rows and the stack pages are created in the same loop, in the order of criteres. So
 * stack index k and list row k + 1 both belong to criteres[k], and their names share its two-digit
 * number.
 */
#include "app/AssistantPage.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace armorist::app {

namespace {
// The criteria in list order; the row of criterion n is 100 + n.
constexpr int criteres[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16};
} // namespace

AssistantPage::AssistantPage(QWidget *parent)
    : QWidget(parent), m_wc_lbTP(new QLabel(this)), m_pcCRI(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("ot_Assist"));

    auto *pnLstCri = new QFrame(this);
    pnLstCri->setObjectName(QStringLiteral("pnLstCri"));
    pnLstCri->setFrameShape(QFrame::StyledPanel);
    auto *liste = new QGridLayout(pnLstCri);
    auto *instruction = new QLabel(pnLstCri);
    instruction->setObjectName(QStringLiteral("wcp00lb01"));
    instruction->setProperty("tag", 90);
    instruction->setWordWrap(true);
    QFont gras = instruction->font();
    gras.setBold(true);
    instruction->setFont(gras);
    liste->addWidget(instruction, 0, 0, 1, 2);

    int ligne = 1;
    // Example: n = 15 gives "15", so the widgets are ck15, wcr15 with tag 115, and page ot_R15. n
    // = 1 gives "01", with tag 101.
    for (int n : criteres) {
        const QString numero = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        auto *coche = new QCheckBox(pnLstCri);
        coche->setObjectName(QStringLiteral("ck") + numero);
        auto *libelle = new QLabel(pnLstCri);
        libelle->setObjectName(QStringLiteral("wcr") + numero);
        libelle->setProperty("tag", 100 + n);
        libelle->setWordWrap(true);
        liste->addWidget(coche, ligne, 0, Qt::AlignTop);
        liste->addWidget(libelle, ligne++, 1);

        auto *critere = new QWidget(m_pcCRI);
        critere->setObjectName(QStringLiteral("ot_R") + numero);
        m_pcCRI->addWidget(critere);
    }
    // The stretch on the row after the last criterion keeps the criterion rows packed at the top
    // of the panel.
    liste->setRowStretch(ligne, 1);
    liste->setColumnStretch(1, 1);
    pnLstCri->setFixedWidth(300);

    // The title shows row 0 until the start-up gives it the row of the blazon-words page.
    m_wc_lbTP->setObjectName(QStringLiteral("wc_lbTP"));
    m_wc_lbTP->setProperty("tag", 0);
    m_pcCRI->setObjectName(QStringLiteral("pcCRI"));

    auto *droite = new QVBoxLayout;
    droite->addWidget(m_wc_lbTP);
    droite->addWidget(m_pcCRI, 1);

    auto *page = new QHBoxLayout(this);
    page->addWidget(pnLstCri);
    page->addLayout(droite, 1);
}

} // namespace armorist::app
