#pragma once

#include <QString>

#include <array>

// Every relative path of the content server, in one place. All are relative to baseServeur.
namespace armorist::net::layout {

inline constexpr int blazonChunkCount = 42;
inline constexpr int familiesPerChunk = 10000;

QString programFolder();         // "integral/armorist/"
QString generalArmorialFolder(); // "integral/orvandel/"
QString dictionaryFolder();      // "integral/dico/"
QString helpFolder();            // "integral/armorist/aide/"
QString versionsPath();          // "logiciels/versions.txt" (on the unauthenticated address)

// "integral/armorist/bases/ARX1nn", n in 102..119
QString baseFile(int number);
// The file numbers of the base files, in fetch order (no 113, no 116).
inline constexpr std::array<int, 16> baseFileNumbers{102, 103, 104, 105, 106, 107, 108, 109,
                                                     110, 111, 112, 114, 115, 117, 118, 119};
// "integral/armorist/bases/oBLcombl<k>.txt", k from 1
QString blazonChunk(int k);
// The chunk (1-based) and its line that hold the blazon record of a family.
int chunkOfFamily(int family);
int lineInChunk(int family);

QString drawingFile(const QString &name);         // "integral/armorist/dessins/" + name
QString helpPage(const QString &name);            // "integral/armorist/aide/" + name
QString dictionaryHome();                         // "integral/dico/index.html"
QString generalArmorialFile(const QString &name); // "integral/orvandel/" + name
// "integral/orvandel/jpgmod/<first three of code>/<code>.jpg" (modern) or jpgorig
QString drawingPicture(const QString &imageCode, bool original);

} // namespace armorist::net::layout
