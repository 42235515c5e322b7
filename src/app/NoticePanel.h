#pragma once

#include <QColor>

class QFrame;

namespace armorist::app {

// The look of the notices shown above the pages (a failed start-up, files read from their
// copies): a framed panel on a pale background, in black whatever the theme.
void peindreAvis(QFrame &panneau, const QColor &fond);

} // namespace armorist::app
