/*
 * Shows one image in a white framed panel; disposer places the image label over the contents
 * rectangle again whenever the image changes or the frame is resized.
 */
#include "assistant/PicturePanel.h"

#include "assistant/ArmsPicture.h"

#include <QLabel>
#include <QPixmap>

namespace armorist::assistant {

PicturePanel::PicturePanel(const QString &name, const QString &imageName, QWidget *parent)
    : QFrame(parent), m_img(new QLabel(this))
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette blanc = palette();
    blanc.setColor(QPalette::Window, Qt::white);
    setPalette(blanc);
    m_img->setObjectName(imageName);
    m_img->setScaledContents(true);
}

void PicturePanel::setImage(const QImage &image)
{
    m_image = image;
    m_img->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    disposer();
}

void PicturePanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    disposer();
}

void PicturePanel::disposer()
{
    const QRect boite = contentsRect();
    // ajusterImage fits the image size into the box size from the origin; translating by the box's
    // top left keeps the picture inside the frame's border.
    m_img->setGeometry(ajusterImage(m_image.size(), boite.size()).translated(boite.topLeft()));
}

} // namespace armorist::assistant
