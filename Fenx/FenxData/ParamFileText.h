#pragma once
// Value texts of the sender and processor parameter files: every value is
// the text of an element of its own, looked up by name.
#include <QByteArray>
#include <QDomElement>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "XmlDocumentWriter.h"

namespace paramtext {

inline QString Int(int v) {
    return QString::number(v);
}
inline QString UInt(uint32_t v) {
    return QString::number(v);
}
// A one-byte value in decimal.
inline QString Flag(uint32_t v) {
    return QString::number(v & 0xFFu);
}
inline QString Real(double v) {
    return QString::number(v, 'g', 6);
}
// "0" and the octal digits of the address.
inline QString Oct(uint32_t v) {
    return "0" + QString::number(v, 8);
}

// The UTF-8 bytes of the text, at most limit of them, never ending inside a
// character.
inline QByteArray Utf8Cut(const QString& text, int limit) {
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= limit) return bytes;
    int end = limit;
    while (end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80) --end;
    return bytes.left(end);
}

// A group name as its 32-byte field holds it: up to the first zero byte,
// without the characters an XML text cannot hold (a control character makes
// the file no XML, a non-character makes our reader refuse it).
inline QString GroupNameText(const QString& name) {
    const int zero = name.indexOf(QChar(0));
    const QString clean = CXmlDocumentWriter::CleanName(zero >= 0 ? name.left(zero) : name);
    return QString::fromUtf8(Utf8Cut(clean, 32));
}

// Every byte as two upper-case hexadecimal digits and a blank.
inline QString MaskText(const uint8_t* bytes, int count) {
    QString out;
    for (int i = 0; i < count; ++i)
        out += QString("%1 ").arg(unsigned(bytes[i]), 2, 16, QChar('0')).toUpper();
    return out;
}

// The first direct child of that name; null when there is none.
inline QDomElement Child(const QDomElement& e, const QString& name) {
    return e.namedItem(name).toElement();
}
// A missing element or a text that is not a whole number reads as 0.
inline int IntOf(const QDomElement& e, const QString& name) {
    return Child(e, name).text().toInt();
}
inline float FloatOf(const QDomElement& e, const QString& name) {
    return Child(e, name).text().toFloat();
}
inline bool SwitchOf(const QDomElement& e, const QString& name) {
    return IntOf(e, name) != 0;
}

// A sum or product of file values, held to the int range.
inline int ClampInt(int64_t v) {
    return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}
// A decimal fraction of a file truncated toward zero, held to the int range
// (a value beyond it, or not a number, would make the conversion undefined).
inline int TruncToInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return int(v);
}

// A rectangle from a file's left, top, width and height. QRect's own
// constructor overflows on a far edge beyond the int range; the edge is held
// to it instead (the width it reports then still fits).
inline QRect RectOf(int x, int y, int width, int height) {
    auto edge = [](int from, int size) {
        return int(std::clamp<int64_t>(int64_t(from) + size - 1, INT_MIN, INT_MAX));
    };
    return QRect(QPoint(x, y), QPoint(edge(x, width), edge(y, height)));
}

}  // namespace paramtext
