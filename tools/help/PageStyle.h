#pragma once

#include <QString>

namespace armorist::content {

// The look of the help and dictionary pages: a sober printed-book style.
QString bookCss();

} // namespace armorist::content
