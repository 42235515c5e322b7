#pragma once

#include "orvandel/ArmorialModel.h"

#include <QString>
#include <QStringList>

namespace armorist::content {

// The words of a text as the drawing search cuts them: upper case; cut at space and
// ! " ' ( ) , . / : ; ? [ ] { }; words of two characters or more; sorted, without duplicates.
// "D'azur au lion d'or" -> AU, AZUR, LION, OR.
QStringList drawingWords(const QString &text);

// Writes integral/armorist/dessins/blasons.txt, codesmots.txt and motslst.txt: a catalogue of
// example drawings taken from the General Armorial, the two-character codes of the words of
// their blazons, and the word list of the picker. Returns the number of drawings.
int writeDrawingExamples(const QString &outRoot, const GeneralArmorial &armorial);

} // namespace armorist::content
