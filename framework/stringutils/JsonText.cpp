#include "framework/stringutils/JsonText.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QLocale>
#include <QtConcurrentMap>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace hx::jsontext {
namespace {

constexpr int kIndentWidth = 4;
/// Bytes that one UTF-16 unit can take at most: a control character written as \u00XX.
constexpr qsizetype kMostBytesPerUnit = 6;
/// An array this long, such as the items of a large board, is written on several threads, in slices of this many.
constexpr qsizetype kSharedWritingElements = 256;
constexpr qsizetype kElementsPerSlice = 64;

/// Writes the indented form of Qt's JSON writer: one member or element a line, an empty container opened and closed on
/// lines of its own, numbers stored as integers in full and the others in their shortest form.
class Writer
{
public:
    QByteArray Finish()
    {
        m_text.resize(m_used);
        return std::move(m_text);
    }

    void Object(const QCborMap& object, int level)
    {
        Append("{\n");
        qsizetype left = object.size();
        for (auto it = object.cbegin(); it != object.cend(); ++it) {
            Indent(level + 1);
            String(it.key().toString());
            Append(": ");
            Value(it.value(), level + 1);
            Append(--left ? ",\n" : "\n");
        }
        Indent(level);
        Append('}');
    }

private:
    void Array(const QCborArray& array, int level)
    {
        Append("[\n");
        if (m_mayShare && array.size() >= kSharedWritingElements)
            ShareElements(array, level + 1);
        else
            Elements(array, 0, array.size(), level + 1);
        Indent(level);
        Append(']');
    }

    void Elements(const QCborArray& array, qsizetype first, qsizetype end, int level)
    {
        for (qsizetype i = first; i < end; ++i) {
            Indent(level);
            Value(array.at(i), level);
            Append(i + 1 < array.size() ? ",\n" : "\n");
        }
    }

    /// Writes slices of the elements on the pool's threads and joins them in order: the text of an element depends on
    /// nothing but the element and its depth. The slices write their own arrays alone.
    void ShareElements(const QCborArray& array, int level)
    {
        QList<qsizetype> firsts;
        for (qsizetype first = 0; first < array.size(); first += kElementsPerSlice)
            firsts.append(first);
        const QList<QByteArray> slices = QtConcurrent::blockingMapped(firsts, [&](qsizetype first) {
            Writer slice;
            slice.m_mayShare = false;
            slice.Elements(array, first, std::min(first + kElementsPerSlice, array.size()), level);
            return slice.Finish();
        });
        for (const QByteArray& slice : slices)
            Append(slice);
    }

    void Value(const QCborValue& value, int level)
    {
        switch (value.type()) {
        case QCborValue::True:
            Append("true");
            break;
        case QCborValue::False:
            Append("false");
            break;
        case QCborValue::Integer:
            Integer(value.toInteger());
            break;
        case QCborValue::Double:
            Real(value.toDouble());
            break;
        case QCborValue::String:
            String(value.toString());
            break;
        case QCborValue::Array:
            Array(value.toArray(), level);
            break;
        case QCborValue::Map:
            Object(value.toMap(), level);
            break;
        default:
            Append("null");
        }
    }

    /// Room for `bytes` more, at the end of the buffer.
    char* Reserve(qsizetype bytes)
    {
        if (m_text.size() < m_used + bytes)
            m_text.resize(std::max(m_used + bytes, 2 * m_text.size()));
        return m_text.data() + m_used;
    }

    void Append(const char* bytes, qsizetype count)
    {
        std::memcpy(Reserve(count), bytes, count);
        m_used += count;
    }

    template <qsizetype N>
    void Append(const char (&literal)[N])
    {
        Append(literal, N - 1);
    }

    void Append(char byte) { Append(&byte, 1); }

    void Append(const QByteArray& bytes) { Append(bytes.constData(), bytes.size()); }

    void Indent(int level)
    {
        static const QByteArray spaces(64 * kIndentWidth, ' ');
        for (qsizetype left = qsizetype(level) * kIndentWidth; left > 0; left -= spaces.size())
            Append(spaces.constData(), std::min(left, spaces.size()));
    }

    void Integer(qint64 number)
    {
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        Append(digits, end - digits);
    }

    void Real(double number)
    {
        // Neither infinity nor NaN has a JSON form.
        if (std::isfinite(number))
            Append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
        else
            Append("null");
    }

    void String(const QString& string)
    {
        char* const start = Reserve(2 + string.size() * kMostBytesPerUnit);
        char* cursor = start;
        *cursor++ = '"';
        const char16_t* unit = reinterpret_cast<const char16_t*>(string.constData());
        const char16_t* const end = unit + string.size();
        while (unit != end) {
            const char16_t u = *unit++;
            if (u >= 0x20 && u < 0x80 && u != '"' && u != '\\')
                *cursor++ = char(u);
            else if (u < 0x80)
                cursor = Escaped(u, cursor);
            else if (u < 0x800)
                cursor = Utf8({char(0xc0 | (u >> 6)), char(0x80 | (u & 0x3f))}, cursor);
            else if (!QChar::isSurrogate(u))
                cursor =
                    Utf8({char(0xe0 | (u >> 12)), char(0x80 | ((u >> 6) & 0x3f)), char(0x80 | (u & 0x3f))}, cursor);
            else if (QChar::isHighSurrogate(u) && unit != end && QChar::isLowSurrogate(*unit))
                cursor = CodePoint(QChar::surrogateToUcs4(u, *unit++), cursor);
            else
                cursor = Hex(u, cursor); // Half a pair has no UTF-8 form.
        }
        *cursor++ = '"';
        m_used += cursor - start;
    }

    static char* Escaped(char16_t u, char* cursor)
    {
        char letter = 0;
        switch (u) {
        case '"':
        case '\\':
            letter = char(u);
            break;
        case '\b':
            letter = 'b';
            break;
        case '\f':
            letter = 'f';
            break;
        case '\n':
            letter = 'n';
            break;
        case '\r':
            letter = 'r';
            break;
        case '\t':
            letter = 't';
            break;
        default:
            return Hex(u, cursor);
        }
        *cursor++ = '\\';
        *cursor++ = letter;
        return cursor;
    }

    static char* Hex(char16_t u, char* cursor)
    {
        static constexpr char kDigits[] = "0123456789abcdef";
        *cursor++ = '\\';
        *cursor++ = 'u';
        for (const int shift : {12, 8, 4, 0})
            *cursor++ = kDigits[(u >> shift) & 0xf];
        return cursor;
    }

    static char* CodePoint(char32_t c, char* cursor)
    {
        return Utf8({char(0xf0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3f)), char(0x80 | ((c >> 6) & 0x3f)),
                     char(0x80 | (c & 0x3f))},
                    cursor);
    }

    static char* Utf8(std::initializer_list<char> bytes, char* cursor)
    {
        for (const char byte : bytes)
            *cursor++ = byte;
        return cursor;
    }

    QByteArray m_text; ///< Its size is what has been made room for, and only the first `m_used` bytes are written.
    qsizetype m_used = 0;
    bool m_mayShare = true;
};

} // namespace

QByteArray Indented(const QJsonObject& object)
{
    Writer writer;
    writer.Object(QCborMap::fromJsonObject(object), 0);
    QByteArray text = writer.Finish();
    text.append('\n');
    return text;
}

} // namespace hx::jsontext
