#pragma once

#include <QCache>
#include <QImage>
#include <QString>
#include <QTextFormat>
#include <QWidget>

class QTextEdit;

namespace armorist::results {

// The character property that marks the blazon line of a family in a text panel.
inline constexpr int blazonProperty = QTextFormat::UserProperty + 17;

// A strip along the left side of a text panel that draws, beside each blazon line in sight, the
// arms read from it. The text stays as it is: the strip only widens the document's left
// margin. Shields are drawn for the lines in sight only, and kept for the next time.
class ShieldGutterWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShieldGutterWidget)

  public:
    explicit ShieldGutterWidget(QTextEdit *texte);

    // Shown or hidden, with the margin that makes room for it.
    void montrer(bool visible);

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void placer();
    void appliquerMarge();
    const QImage &bouclier(const QString &blason);

    QTextEdit *m_texte;
    QCache<QString, QImage> m_boucliers{400};
};

} // namespace armorist::results
