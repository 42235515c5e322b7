#pragma once

#include "heraldry/Arms.h"

#include <QStringList>
#include <QStringView>

// Reads a French blazon into the model of arms.
namespace armorist::heraldry {

struct BlazonReading
{
    Arms arms;
    // The words that could not be placed in the model, in reading order. The arms hold what was
    // understood: "D'azur au griffon volant d'or" -> a griffon of or on azure, unread {"volant"}.
    QStringList unread;
};

// "Écartelé : aux 1 et 4 d'azur à trois fleurs de lys d'or, aux 2 et 3 de gueules" -> a quartered
// field whose parts are read as arms of their own. Case and accents do not matter; the
// expression markers "<", ">" of stored blazons are ignored.
BlazonReading readBlazon(QStringView blazon);

} // namespace armorist::heraldry
