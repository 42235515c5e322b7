#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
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

// Lines of 8-bit text in one buffer, for the posting lists: their characters are base-129
// digits, not words, and they make up the largest files of the base. Held as the files hold
// them (Windows-1252), they cost half the memory of text and no decoding.
class ByteTable
{
  public:
    ByteTable() = default;

    // Cuts a content file into lines at CR LF, LF or CR, in the buffer it came in. A file with
    // a byte-order mark is decoded and written back in Windows-1252 first.
    static ByteTable fromContent(QByteArray bytes);
    // Each line in Windows-1252.
    static ByteTable fromLines(const TextTable &lines);
    // What a character that Windows-1252 cannot hold becomes: no base-129 digit, so that a
    // posting list reads as it would from its text.
    static constexpr char replacement = '\x7F';

    qsizetype size() const { return qsizetype(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }
    QByteArrayView at(qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < size());
        const std::uint32_t begin = i == 0 ? 0 : m_ends[std::size_t(i - 1)];
        return QByteArrayView(m_bytes.constData() + begin, m_ends[std::size_t(i)] - begin);
    }
    QByteArrayView operator[](qsizetype i) const { return at(i); }
    QByteArrayView value(qsizetype i) const
    {
        return i >= 0 && i < size() ? at(i) : QByteArrayView();
    }

    // Keeps of every line its bytes from keepFrom(i, line) on, in place; a negative answer
    // drops the line. keepFrom sees each line, with its number, before anything moves it.
    void trimLines(const std::function<qsizetype(qsizetype, QByteArrayView)> &keepFrom);

    // Bytes held, for the memory report.
    qsizetype memoryUsage() const;

  private:
    QByteArray m_bytes;
    std::vector<std::uint32_t> m_ends; // as in TextTable
};

} // namespace armorist::text
