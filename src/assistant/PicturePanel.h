#pragma once

#include <QFrame>
#include <QImage>

class QLabel;

namespace armorist::assistant {

// A white panel showing the picture of the searched arms stretched to fit it (pnCritListe with
// imgChargee in the assistant, pnLstImag with imgChgAffLst on the lists tab); the picture is
// laid out again at every resize.
class PicturePanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PicturePanel)

  public:
    PicturePanel(const QString &name, const QString &imageName, QWidget *parent = nullptr);

    // A null image empties the panel.
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    // The image control, placed where the picture goes.
    QLabel *imageControl() const { return m_img; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void disposer();

    QImage m_image;
    QLabel *m_img;
};

} // namespace armorist::assistant
