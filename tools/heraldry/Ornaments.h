#pragma once

#include <QString>

#include <random>

// The exterior ornaments printed after some blazons: crest and supporters.
namespace armorist::content {

// "un lion issant d'or", "un vol de gueules", "une tête de licorne d'argent".
QString randomCrest(std::mt19937 &rng);

struct Supporters
{
    QString label; // "Supports" for beasts, "Tenants" for human figures
    QString text;  // "deux lions d'or", "deux sauvages armés de massues"
};

Supporters randomSupporters(std::mt19937 &rng);

} // namespace armorist::content
