#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writing the files of the content tree. Every write failure throws std::runtime_error naming
// the file: a half-written tree must not pass for a good one.
namespace armorist::content {

// Creates the missing parent folders, then writes the bytes.
void writeContentFile(const QString &path, const QByteArray &bytes);

// Data files of the content server: Windows-1252, every line ended by CR LF.
void writeWindows1252Lines(const QString &path, const QStringList &lines);

// A complete UTF-8 page for the embedded web view. title and css are plain text; body is HTML.
void writeHtmlPage(const QString &path, const QString &title, const QString &css,
                   const QString &body);

// Escapes &, <, > and quotes for HTML text and attribute values.
QString html(const QString &text);

// A file name made of ASCII letters, digits and '-', from a French term: "Écartelé en
// sautoir" -> "ecartele-en-sautoir".
QString asciiSlug(const QString &text);

} // namespace armorist::content
