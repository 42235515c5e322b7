#pragma once

#include "heraldry/Arms.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace armorist::heraldry {

// The shield drawn into target, a box of 5:6 (width:height) that it fills: the field, its parts,
// ordinaries and chief exactly, common charges as figures, other charges as labelled roundels.
// Charges with a name of their own need a QGuiApplication (fonts).
void paintShield(QPainter &painter, const Arms &arms, const QRectF &target);

// The shield filling an image width pixels wide and shieldHeight(width) high; pixels outside
// the shield are transparent.
QImage shieldImage(const Arms &arms, int width);
int shieldHeight(int width);

// The shield painted on a white background, width x height pixels (a 5:6 ratio suits it).
QImage paintArms(const Arms &arms, int width, int height);

} // namespace armorist::heraldry
