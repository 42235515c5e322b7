#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

namespace armorist::text {

// An ordered list of text lines kept in one buffer: line i is a view into it.
// Large content files are held this way so that 400 000 lines cost one allocation,
// not 400 000.
class TextTable
{
  public:
    TextTable() = default;

    // Decodes a content file (see decodeContent) and cuts it into lines at CR LF, LF or CR.
    // A final line break does not make an empty last line.
    static TextTable fromContent(QByteArrayView bytes);
    static TextTable fromText(QString text);

    qsizetype size() const { return qsizetype(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }
    QStringView at(qsizetype i) const;
    QStringView operator[](qsizetype i) const { return at(i); }
    // The line, or an empty view when i is out of range.
    QStringView value(qsizetype i) const;

    void append(QStringView line);
    void reserve(qsizetype lines, qsizetype characters);
    void clear();
    // Bytes held, for the memory report.
    qsizetype memoryUsage() const;

  private:
    QString m_chars;
    std::vector<qsizetype> m_ends; // end of line i in m_chars; line i starts at m_ends[i - 1]
};

} // namespace armorist::text
