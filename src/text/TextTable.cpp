#include "text/TextTable.h"

#include "text/Encoding.h"

namespace armorist::text {

TextTable TextTable::fromContent(QByteArrayView bytes)
{
    return fromText(decodeContent(bytes));
}

TextTable TextTable::fromText(QString text)
{
    // The separators are squeezed out in place: the buffer then holds the lines back to back
    // and m_ends records where each one stops.
    TextTable table;
    QChar *buffer = text.data();
    const qsizetype n = text.size();
    qsizetype out = 0;
    bool lineOpen = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = buffer[i].unicode();
        if (c == u'\n' || c == u'\r') {
            table.m_ends.push_back(out);
            if (c == u'\r' && i + 1 < n && buffer[i + 1] == u'\n')
                ++i;
            lineOpen = false;
        } else {
            buffer[out++] = buffer[i];
            lineOpen = true;
        }
    }
    if (lineOpen)
        table.m_ends.push_back(out);
    text.truncate(out);
    text.squeeze();
    table.m_chars = std::move(text);
    return table;
}

QStringView TextTable::at(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    const qsizetype begin = i == 0 ? 0 : m_ends[std::size_t(i - 1)];
    return QStringView(m_chars).mid(begin, m_ends[std::size_t(i)] - begin);
}

QStringView TextTable::value(qsizetype i) const
{
    return i >= 0 && i < size() ? at(i) : QStringView();
}

void TextTable::append(QStringView line)
{
    m_chars.append(line);
    m_ends.push_back(m_chars.size());
}

void TextTable::reserve(qsizetype lines, qsizetype characters)
{
    m_ends.reserve(std::size_t(lines));
    m_chars.reserve(characters);
}

void TextTable::clear()
{
    m_chars.clear();
    m_ends.clear();
}

qsizetype TextTable::memoryUsage() const
{
    return m_chars.capacity() * qsizetype(sizeof(QChar)) +
           qsizetype(m_ends.capacity() * sizeof(qsizetype));
}

} // namespace armorist::text
