#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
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
    // Characters of all the lines together.
    qsizetype characterCount() const { return m_chars.size(); }
    bool isEmpty() const { return m_ends.empty(); }
    QStringView at(qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < size());
        const std::uint32_t begin = i == 0 ? 0 : m_ends[std::size_t(i - 1)];
        return QStringView(m_chars.constData() + begin, m_ends[std::size_t(i)] - begin);
    }
    QStringView operator[](qsizetype i) const { return at(i); }
    // The line, or an empty view when i is out of range.
    QStringView value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QStringView(); }

    // Throws std::bad_alloc when the table would pass 4 Gi characters.
    void append(QStringView line);
    void reserve(qsizetype lines, qsizetype characters);
    void clear();
    // Bytes held, for the memory report.
    qsizetype memoryUsage() const;

  private:
    QString m_chars;
    // End of line i in m_chars; line i starts at m_ends[i - 1]. 32 bits: a table holds at most
    // 4 Gi characters, and the millions of lines of the base cost half as much.
    std::vector<std::uint32_t> m_ends;
};

} // namespace armorist::text
