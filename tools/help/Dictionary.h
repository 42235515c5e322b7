#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace armorist::content {

// One term of the heraldic dictionary. seeAlso lists other terms of the dictionary,
// separated by '|'.
struct DictionaryEntry
{
    QStringView term;
    QStringView theme;
    QStringView definition;
    QStringView seeAlso;
};

std::span<const DictionaryEntry> dictionaryEntries();

// Writes integral/dico/: index.html (alphabetical), themes.html and one page per term in mots/.
// Returns the number of term pages written.
int writeDictionary(const QString &outRoot);

} // namespace armorist::content
