#include "XmlDocumentWriter.h"

#include <QDomDocument>
#include <QHash>
#include <QIODevice>
#include <QMutex>
#include <QStringList>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>
#include <algorithm>
#include <memory>

namespace {

struct SKindOrder {
    QHash<QString, int> rank;
};

QMutex& BookMutex() {
    static QMutex mutex;
    return mutex;
}

QHash<QString, SKindOrder>& Book() {
    static QHash<QString, SKindOrder> book;
    return book;
}

QString Kind(const QString& tag) {
    QString kind;
    kind.reserve(tag.size());
    for (const QChar c : tag) {
        if (!c.isDigit() && c != '_') kind.append(c);
    }
    return kind;
}

bool NameChar(QChar c) {
    return !c.isSpace() && c != '>' && c != '/' && c != '=';
}

struct SAttr {
    QString text;  // ' name="value"' as the DOM wrote it
    QString name;
    int rank;
    int seen;
};

}  // namespace

namespace {
thread_local QString t_unwritable;

bool NonCharacter(uint code) {
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}
}  // namespace

void CXmlDocumentWriter::SetAttribute(QDomElement e, const QString& name, const QString& value) {
    e.setAttribute(name, value);
    NoteOrder(e.tagName(), name);
    if (t_unwritable.isEmpty() && UnwritableAt(value) >= 0) t_unwritable = value;
}

QString CXmlDocumentWriter::TakeUnwritable() {
    QString text;
    text.swap(t_unwritable);
    return text;
}

int CXmlDocumentWriter::UnwritableAt(const QString& text) {
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= 0xFFFE) return i;
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate()) return i;
    }
    return -1;
}

QString CXmlDocumentWriter::CleanName(const QString& name) {
    QString out;
    out.reserve(name.size());
    const int n = name.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < n && name[i + 1].isLowSurrogate()) {
            if (!NonCharacter(QChar::surrogateToUcs4(c, name[i + 1]))) {
                out.append(c);
                out.append(name[i + 1]);
            }
            ++i;
            continue;
        }
        if (c.isSurrogate() || c.unicode() < 0x20 || c.unicode() == 0x7F ||
            NonCharacter(c.unicode()))
            continue;
        out.append(c);
    }
    return out;
}

qint64 CXmlDocumentWriter::Utf8Size(const QString& text) {
    qint64 bytes = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // A pair is four bytes, two for each half.
        bytes += u < 0x80 ? 1 : u < 0x800 || c.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

void CXmlDocumentWriter::NoteOrder(const QString& tag, const QString& attribute) {
    QMutexLocker lock(&BookMutex());
    SKindOrder& order = Book()[Kind(tag)];
    if (!order.rank.contains(attribute)) order.rank.insert(attribute, order.rank.size());
}

namespace {

// Puts the attributes of each start tag of the DOM's output in their noted
// order, a piece of the output at a time: text runs through at once, a tag
// cut by the end of a piece waits for the next.
class CAttributeOrderer {
public:
    CAttributeOrderer() {
        QMutexLocker lock(&BookMutex());
        m_book = Book();
    }

    // Appends the ordered form of what has come so far to result; with last
    // the input is complete and nothing is held back.
    void Feed(const QString& piece, bool last, QString& result);

private:
    QHash<QString, SKindOrder> m_book;
    QString m_raw;  // the tag that waits for more input
    QVector<SAttr> m_attrs;
};

// The DOM's output is regular: a start tag is '<', the name, then
// ' name="value"' pieces whose values hold no '"' (written as &quot;), and
// '<' appears nowhere else but in markup. Only the pieces' order changes.
void CAttributeOrderer::Feed(const QString& piece, bool last, QString& result) {
    m_raw.append(piece);
    const QString& raw = m_raw;
    int i = 0;
    const int n = raw.size();
    QVector<SAttr>& attrs = m_attrs;
    while (i < n) {
        const int lt = raw.indexOf('<', i);
        if (lt < 0) {
            result.append(raw.midRef(i));
            i = n;
            break;
        }
        result.append(raw.midRef(i, lt - i));
        i = lt;
        if (lt + 1 >= n && !last) break;
        if (lt + 1 >= n || raw[lt + 1] == '/' || raw[lt + 1] == '?' || raw[lt + 1] == '!') {
            result.append(raw[i++]);
            continue;
        }
        int p = lt + 1;
        while (p < n && NameChar(raw[p])) ++p;
        if (p >= n && !last) break;
        const QString tag = raw.mid(lt + 1, p - lt - 1);
        attrs.clear();
        bool ok = true;
        bool more = false;  // the tag runs past what has come
        for (;;) {
            int q = p;
            while (q < n && raw[q].isSpace()) ++q;
            if (q >= n) {
                ok = false;
                more = true;
                break;
            }
            if (raw[q] == '>' || raw[q] == '/') break;
            int nameEnd = q;
            while (nameEnd < n && NameChar(raw[nameEnd])) ++nameEnd;
            if (nameEnd + 1 >= n || raw[nameEnd] != '=' || raw[nameEnd + 1] != '"') {
                ok = false;
                more = nameEnd + 1 >= n;
                break;
            }
            const int close = raw.indexOf('"', nameEnd + 2);
            if (close < 0) {
                ok = false;
                more = true;
                break;
            }
            const QString name = raw.mid(q, nameEnd - q);
            attrs.append({raw.mid(p, close + 1 - p), name, 0, attrs.size()});
            p = close + 1;
        }
        if (more && !last) break;
        if (!ok) {  // not the DOM's shape: left as it stands
            result.append(raw.midRef(lt, p - lt));
            i = p;
            continue;
        }
        const auto kind = m_book.constFind(Kind(tag));
        if (kind != m_book.constEnd() && attrs.size() > 1) {
            for (SAttr& a : attrs) a.rank = kind->rank.value(a.name, kind->rank.size());
            std::stable_sort(attrs.begin(), attrs.end(), [](const SAttr& a, const SAttr& b) {
                return a.rank != b.rank ? a.rank < b.rank : a.seen < b.seen;
            });
        }
        result.append('<');
        result.append(tag);
        for (const SAttr& a : attrs) {
            // Keep the DOM's separator: a space, or the line break and
            // indent of a wrapped tag.
            int s = 0;
            while (s < a.text.size() && a.text[s].isSpace()) ++s;
            result.append(s > 0 ? a.text.left(s) : QString(" "));
            result.append(a.text.midRef(s));
        }
        i = p;
    }
    m_raw.remove(0, i);
}

// Takes the DOM's output as the stream encodes it, orders it a piece at a
// time and hands each ordered piece to the target stream.
class CReorderDevice : public QIODevice {
public:
    explicit CReorderDevice(QTextStream& target) : m_target(target) { open(WriteOnly); }
    void SetSource(QTextStream* source) { m_source = source; }
    void Finish() {
        if (m_decoder) m_pending.append(m_decoder->toUnicode("", 0));
        Pass(true);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (!m_decoder) {
            QTextCodec* codec = m_source && m_source->codec() ? m_source->codec()
                                                              : QTextCodec::codecForName("UTF-8");
            m_decoder.reset(codec->makeDecoder());
        }
        m_pending.append(m_decoder->toUnicode(data, int(size)));
        Pass(false);
        return size;
    }

private:
    void Pass(bool last) {
        QString ordered;
        m_orderer.Feed(m_pending, last, ordered);
        m_pending.clear();
        m_target << ordered;
    }

    QTextStream& m_target;
    QTextStream* m_source = nullptr;
    std::unique_ptr<QTextDecoder> m_decoder;
    QString m_pending;
    CAttributeOrderer m_orderer;
};

}  // namespace

QString CXmlDocumentWriter::ToText(const QDomDocument& doc, int indent,
                                   QDomNode::EncodingPolicy policy) {
    QString raw;
    {
        QTextStream out(&raw);
        out.setCodec("UTF-8");
        doc.save(out, indent, policy);
    }
    QString result;
    result.reserve(raw.size());
    CAttributeOrderer().Feed(raw, true, result);
    return result;
}

QString CXmlDocumentWriter::OrderAttributes(const QString& text) {
    QString result;
    result.reserve(text.size());
    CAttributeOrderer().Feed(text, true, result);
    return result;
}

void CXmlDocumentWriter::Write(const QDomDocument& doc, int indent, QTextStream& out) {
    CReorderDevice device(out);
    QTextStream source(&device);
    source.setCodec("UTF-8");
    device.SetSource(&source);
    doc.save(source, indent, QDomNode::EncodingFromDocument);
    source.flush();
    device.Finish();
}
