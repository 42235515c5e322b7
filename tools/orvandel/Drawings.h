#pragma once

#include "orvandel/ArmorialModel.h"

#include <QImage>
#include <QString>

namespace armorist::content {

// Size of the General Armorial drawings: under the 150-pixel width beyond which the plates
// view gives a drawing two cells.
constexpr int drawingWidth = 150;
constexpr int drawingHeight = 180;

// The "original" drawing: the modern one as faded colours over a brown ink wash on aged
// paper, with the grain of the sheet. seed varies the grain from one drawing to the next.
QImage originalStyle(const QImage &modern, quint32 seed);

// Writes jpgmod/<register>/<code>.jpg and jpgorig/<register>/<code>.jpg for every entry.
// Returns the number of pictures written.
int writeDrawings(const QString &folder, const GeneralArmorial &armorial);

} // namespace armorist::content
