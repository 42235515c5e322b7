/*
 * Builds the about page: a logo, a doubled bold title, and a grid that holds the program's
 * version, the server's version, three memory rows and the language box. Caption labels carry an
 * integer "tag" property and value labels carry none. Everything is empty at construction.
 * ANEX_InfosMemoire fills the version and memory values, reading the memory figures afresh on each
 * call, and setVersionServeur fills the server row.
 */
#include "app/AboutPage.h"

#include "app/LanguageTable.h"
#include "app/MemoryStatus.h"
#include "app/ProgramInfo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace armorist::app {

namespace {

// Each label is a child of parent and is found by its object name. The "tag" property is set only
// for tag >= 0, so the default -1 leaves value labels without it.
QLabel *label(QWidget *parent, const QString &name, int tag = -1)
{
    auto *widget = new QLabel(parent);
    widget->setObjectName(name);
    if (tag >= 0)
        widget->setProperty("tag", tag);
    return widget;
}

// Mebibytes with one decimal, in the user's number format (no digit grouping).
QString megaOctets(quint64 bytes)
{
    // Example: 1610612736 bytes / 1024 / 1024 gives 1536.0. The locale's decimal sign is kept, but
    // the group separator is dropped, so the output is never "1 536,0".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(bytes) / 1024.0 / 1024.0, 'f', 1);
}

// Gives "available / total Mo", such as "512,0 / 1536,0 Mo" under a locale that uses a decimal
// comma.
QString disponibleSurTotal(quint64 available, quint64 total)
{
    return megaOctets(available) + QStringLiteral(" / ") + megaOctets(total) +
           QStringLiteral(" Mo");
}

} // namespace

AboutPage::AboutPage(QWidget *parent)
    : QWidget(parent), m_wclbv(label(this, QStringLiteral("wclbv"), 74)),
      m_lbvvers(label(this, QStringLiteral("lbvvers"))),
      m_lb_PhysMem(label(this, QStringLiteral("lb_PhysMem"))),
      m_lb_FreeRes(label(this, QStringLiteral("lb_FreeRes"))),
      m_lb_UseRes(label(this, QStringLiteral("lb_UseRes"))), m_cbLG(new QComboBox(this))
{
    setObjectName(QStringLiteral("ot_ApCL"));

    // The logo is scaled to fit within 128 by 128 pixels, keeping its aspect ratio.
    auto *image = label(this, QStringLiteral("img_APR"));
    image->setPixmap(QPixmap(QStringLiteral(":/armorist.png"))
                         .scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *titre = label(this, QStringLiteral("lbTitre"));
    titre->setText(QStringLiteral("ARMORIST"));
    // The title starts from the label's own font, doubles its point size and makes it bold.
    QFont grand = titre->font();
    grand.setPointSize(grand.pointSize() * 2);
    grand.setBold(true);
    titre->setFont(grand);

    m_cbLG->setObjectName(QStringLiteral("cbLG"));
    m_cbLG->addItems(LanguageTable::languageNames());
    m_cbLG->setCurrentIndex(0);

    auto *grille = new QGridLayout;
    grille->setHorizontalSpacing(12);
    grille->addWidget(m_wclbv, 0, 0, 1, 2);
    grille->addWidget(m_lbvvers, 1, 0, 1, 2);
    // Each entry pairs a caption label, with its name and tag (71 to 73), with the value label
    // created in the initialiser list. This sets the order of rows 2 to 4.
    const struct
    {
        const char *caption;
        int tag;
        QLabel *value;
    } memoire[] = {
        {"wcTxt3", 71, m_lb_PhysMem}, {"wcTxt4", 72, m_lb_FreeRes}, {"wcTxt5", 73, m_lb_UseRes}};
    // Rows 0 and 1 hold the two version labels, so the memory rows start at 2. The language row
    // lands on row 5 after the loop.
    int ligne = 2;
    for (const auto &m : memoire) {
        grille->addWidget(label(this, QLatin1String(m.caption), m.tag), ligne, 0);
        grille->addWidget(m.value, ligne++, 1);
    }
    grille->addWidget(label(this, QStringLiteral("wcLang"), 81), ligne, 0);
    grille->addWidget(m_cbLG, ligne, 1, Qt::AlignLeft);
    // Stretching the empty third column keeps the caption and value columns at their natural
    // widths, on the left.
    grille->setColumnStretch(2, 1);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(24, 24, 24, 24);
    page->addWidget(image, 0, Qt::AlignLeft);
    page->addWidget(titre);
    page->addSpacing(12);
    page->addLayout(grille);
    page->addStretch(1);
}

void AboutPage::ANEX_InfosMemoire(const QString &versionCaption)
{
    m_wclbv->setText(versionCaption + u' ' + programVersion());
    const MemoryStatus status = readMemoryStatus();
    // memoryLoad is shown as a plain integer followed by a percent sign.
    m_lb_UseRes->setText(QString::number(status.memoryLoad) + QStringLiteral(" %"));
    m_lb_PhysMem->setText(disponibleSurTotal(status.availPhys, status.totalPhys));
    // The free and total virtual figures go to lb_FreeRes, in the same "available / total Mo" form
    // as the physical ones.
    m_lb_FreeRes->setText(disponibleSurTotal(status.availVirtual, status.totalVirtual));
}

void AboutPage::setVersionServeur(const QString &vversdis)
{
    m_lbvvers->setText(vversdis);
}

} // namespace armorist::app
