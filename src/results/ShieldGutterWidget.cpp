/*
 * Draws a shield image beside each visible text block marked with blazonProperty, as a child strip
 * laid over the left edge of a QTextEdit's viewport. An event filter on the viewport keeps the
 * strip matched to the viewport's geometry. Scrolling and document changes trigger repaints. While
 * the strip is visible, the root frame's left margin is widened to its width so the text clears
 * it; hidden, the margin goes back to the document margin. Each shield is built from its block's
 * text and cached under that text.
 */
#include "results/ShieldGutterWidget.h"

#include "heraldry/ArmsPainter.h"
#include "heraldry/BlazonReader.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

namespace armorist::results {

namespace {

constexpr int largeurBouclier = 26;
// The strip width is the 26-pixel shield plus 8. Drawn at x 4, a shield ends at 30, leaving 4
// pixels before the text.
constexpr int marge = largeurBouclier + 8;

bool estBlason(const QTextBlock &block)
{
    // Only the format of the block's first fragment is checked, and an empty block is never a
    // blazon line.
    return block.begin() != block.end() &&
           block.begin().fragment().charFormat().boolProperty(blazonProperty);
}

} // namespace

ShieldGutterWidget::ShieldGutterWidget(QTextEdit *texte) : QWidget(texte), m_texte(texte)
{
    setObjectName(texte->objectName() + QStringLiteral("_ecus"));
    // Clicks and wheel events pass through to the text beneath the strip.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The viewport is laid out after the panel's own resize: follow the viewport.
    texte->viewport()->installEventFilter(this);
    connect(texte->verticalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
    // Clearing the panel makes a new root frame: the margin is set again on the first text.
    connect(texte->document(), &QTextDocument::contentsChanged, this, [this] {
        // While hidden, the margin is left alone here, so text changes never widen it. Only
        // montrer decides visibility.
        if (isVisibleTo(m_texte))
            appliquerMarge();
        update();
    });
    placer();
    // The strip starts hidden: montrer(true) must be called to show it and make room for it.
    hide();
}

void ShieldGutterWidget::montrer(bool visible)
{
    setVisible(visible);
    // Applied both ways: shown gives marge, hidden restores documentMargin.
    appliquerMarge();
    raise();
}

void ShieldGutterWidget::appliquerMarge()
{
    QTextFrame *racine = m_texte->document()->rootFrame();
    QTextFrameFormat format = racine->frameFormat();
    const qreal gauche = isVisibleTo(m_texte) ? marge : m_texte->document()->documentMargin();
    // The frame format is written back only when the margin differs, so repeated calls leave the
    // layout as it is.
    if (format.leftMargin() != gauche) {
        format.setLeftMargin(gauche);
        racine->setFrameFormat(format);
    }
}

void ShieldGutterWidget::placer()
{
    const QRect vue = m_texte->viewport()->geometry();
    setGeometry(vue.left(), vue.top(), marge, vue.height());
    raise(); // above the viewport, which the panel may restack when it lays itself out
}

bool ShieldGutterWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_texte->viewport() && event->type() == QEvent::Resize)
        placer();
    return QWidget::eventFilter(watched, event);
}

const QImage &ShieldGutterWidget::bouclier(const QString &blason)
{
    if (QImage *image = m_boucliers.object(blason))
        return *image;
    // Shields are rendered in device pixels and tagged with the ratio. At ratio 2, for example,
    // the image is 52 pixels wide but draws 26 logical pixels wide.
    const qreal echelle = devicePixelRatioF();
    auto *image = new QImage(heraldry::shieldImage(heraldry::readBlazon(blason).arms,
                                                   qRound(largeurBouclier * echelle)));
    image->setDevicePixelRatio(echelle);
    // The cache takes ownership of the image. It holds up to 400 shields and drops the least
    // recently used beyond that.
    m_boucliers.insert(blason, image);
    return *m_boucliers.object(blason);
}

void ShieldGutterWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QTextDocument *document = m_texte->document();
    const QAbstractTextDocumentLayout *mise = document->documentLayout();
    const int defilement = m_texte->verticalScrollBar()->value();
    // The first block in sight, by halves, then down to the bottom of the strip.
    int bas = 0;
    // Finds the last block whose top is at or above the scroll value. For tops 0, 20 and 40 with
    // scroll 25: milieu 1 (top 20) gives bas 1, then milieu 2 (top 40) gives haut 1, so painting
    // starts at block 1. Rounding milieu up makes bas move at each step, so the loop ends.
    int haut = document->blockCount() - 1;
    while (bas < haut) {
        const int milieu = (bas + haut + 1) / 2;
        if (mise->blockBoundingRect(document->findBlockByNumber(milieu)).top() <= defilement)
            bas = milieu;
        else
            haut = milieu - 1;
    }
    for (QTextBlock block = document->findBlockByNumber(bas); block.isValid();
         block = block.next()) {
        // Block rectangles are in document coordinates; subtracting the scroll value puts them in
        // strip coordinates.
        const QRectF cadre = mise->blockBoundingRect(block).translated(0, -defilement);
        if (cadre.top() > height())
            break;
        if (estBlason(block))
            painter.drawImage(QPointF(4, cadre.top() + 1), bouclier(block.text()));
    }
}

} // namespace armorist::results
