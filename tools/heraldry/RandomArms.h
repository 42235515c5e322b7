#pragma once

#include "heraldry/Arms.h"

#include <random>

namespace armorist::content {

// The generator speaks the vocabulary of the heraldry model.
using namespace armorist::heraldry;

// Random arms drawn with the frequencies of real French armorials (azure and gules fields,
// chevrons, lions, stars and merlettes common; purple and exotic charges rare), keeping the
// rule of tinctures most of the time.
Arms randomArms(std::mt19937 &rng);

} // namespace armorist::content
