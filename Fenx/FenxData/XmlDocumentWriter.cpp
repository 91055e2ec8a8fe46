#include "XmlDocumentWriter.h"

#include <QDomDocument>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QTextStream>
#include <QVector>
#include <algorithm>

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

void CXmlDocumentWriter::NoteOrder(const QString& tag, const QString& attribute) {
    QMutexLocker lock(&BookMutex());
    SKindOrder& order = Book()[Kind(tag)];
    if (!order.rank.contains(attribute)) order.rank.insert(attribute, order.rank.size());
}

// The DOM's output is regular: a start tag is '<', the name, then
// ' name="value"' pieces whose values hold no '"' (written as &quot;), and
// '<' appears nowhere else but in markup. Only the pieces' order changes.
QString CXmlDocumentWriter::ToText(const QDomDocument& doc, int indent,
                                   QDomNode::EncodingPolicy policy) {
    QString raw;
    {
        QTextStream out(&raw);
        out.setCodec("UTF-8");
        doc.save(out, indent, policy);
    }
    QHash<QString, SKindOrder> book;
    {
        QMutexLocker lock(&BookMutex());
        book = Book();
    }
    QString result;
    result.reserve(raw.size());
    int i = 0;
    const int n = raw.size();
    QVector<SAttr> attrs;
    while (i < n) {
        const int lt = raw.indexOf('<', i);
        if (lt < 0) {
            result.append(raw.midRef(i));
            break;
        }
        result.append(raw.midRef(i, lt - i));
        i = lt;
        if (lt + 1 >= n || raw[lt + 1] == '/' || raw[lt + 1] == '?' || raw[lt + 1] == '!') {
            result.append(raw[i++]);
            continue;
        }
        int p = lt + 1;
        while (p < n && NameChar(raw[p])) ++p;
        const QString tag = raw.mid(lt + 1, p - lt - 1);
        attrs.clear();
        bool ok = true;
        for (;;) {
            int q = p;
            while (q < n && raw[q].isSpace()) ++q;
            if (q >= n) {
                ok = false;
                break;
            }
            if (raw[q] == '>' || raw[q] == '/') break;
            int nameEnd = q;
            while (nameEnd < n && NameChar(raw[nameEnd])) ++nameEnd;
            if (nameEnd + 1 >= n || raw[nameEnd] != '=' || raw[nameEnd + 1] != '"') {
                ok = false;
                break;
            }
            const int close = raw.indexOf('"', nameEnd + 2);
            if (close < 0) {
                ok = false;
                break;
            }
            const QString name = raw.mid(q, nameEnd - q);
            attrs.append({raw.mid(p, close + 1 - p), name, 0, attrs.size()});
            p = close + 1;
        }
        if (!ok) {  // not the DOM's shape: left as it stands
            result.append(raw.midRef(lt, p - lt));
            i = p;
            continue;
        }
        const auto kind = book.constFind(Kind(tag));
        if (kind != book.constEnd() && attrs.size() > 1) {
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
    return result;
}
