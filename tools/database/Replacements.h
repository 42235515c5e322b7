#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

// The RM table: frequent words of the blazon lines are stored as short keys, which the program
// expands after restoring a line.
namespace armorist::content {

struct Replacement
{
    QChar kind; // '0' or '2': two-character key; '1': one-character key
    QString key;
    QString text;
};

const std::vector<Replacement> &replacements();

// The RM record of a replacement: kind, key, text.
QString replacementRecord(const Replacement &r);

// Replaces every replacement text by its key. Expanding the keys in table order gives `plain`
// back: keys use characters that plain lines never hold. Throws when `plain` holds one.
QString compressLine(QStringView plain);

} // namespace armorist::content
