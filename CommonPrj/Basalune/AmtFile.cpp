/*
 * Saves and loads nine coefficients as child elements of one XML root. Both writers share one
 * routine that builds the whole document before opening the output, and both readers share one
 * that parses the whole document before touching its output array. The public functions add only
 * what differs: null checks, clamping and cutting to four decimals.
 */
#include "AmtFile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QTextCodec>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "LockedSaveFile.h"
#include "XmlDocumentReader.h"

namespace {

// Position i is element i of the arrays for writing and reading alike; a new order would swap
// values in files already saved.
const char* const kNames[9] = {"Rr", "Rg", "Rb", "Gr", "Gg", "Gb", "Br", "Bg", "Bb"};

float Clamp01(float v) {
    // A value that is no number reads as 0.
    if (!(v >= 0.0f)) return 0.0f;
    return std::min(v, 1.0f);
}

// The document through a file put in place only once it is complete, so a
// failed write keeps the file that was there.
bool Write(const QString& path, const float* values) {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement("GamutCoefAdjustmentValue");
    doc.appendChild(root);
    for (int i = 0; i < 9; ++i) {
        QDomElement e = doc.createElement(kNames[i]);
        e.appendChild(doc.createTextNode(QString::number(double(values[i]), 'g', 6)));
        root.appendChild(e);
    }
    CLockedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    doc.save(out, 4);
    // The stream buffers, so its status covers the whole document only after the flush; commit
    // runs only when that status is good.
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}

bool Refuse(QString* reason, const QString& why) {
    if (reason) *reason = why;
    return false;
}

QString NotAnAmtFile() {
    return QCoreApplication::translate("AmtFile", "该文件不是调整值文件。");
}

bool Read(const QString& path, float* values, QString* reason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(reason, QCoreApplication::translate("AmtFile", "无法读取该文件。"));
    if (file.size() > kAmtMaxFileSize) return Refuse(reason, NotAnAmtFile());
    // One byte beyond the limit is asked for, so data longer than the size reported above still
    // shows up as too large.
    const QByteArray bytes = file.read(kAmtMaxFileSize + 1);
    if (bytes.size() > kAmtMaxFileSize) return Refuse(reason, NotAnAmtFile());
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!CXmlDocumentReader::Parse(bytes, doc, &error, &line))
        return Refuse(reason, CXmlDocumentReader::Message(error, line));
    const QDomElement root = doc.documentElement();
    if (root.isNull()) return Refuse(reason, NotAnAmtFile());
    for (int i = 0; i < 9; ++i) {
        const QDomElement e = root.namedItem(kNames[i]).toElement();
        bool ok = false;
        const float v = e.isNull() ? 0.0f : e.text().toFloat(&ok);
        values[i] = ok ? v : 0.0f;
    }
    return true;
}

}  // namespace

uint32_t AmtWriteAdvanced(const QString& path, float* coef) {
    if (coef == nullptr) return AMT_NOT_OPENED;
    if (path.isEmpty()) return AMT_NO_FILE;
    float cut[9];
    for (int i = 0; i < 9; ++i) {
        coef[i] = Clamp01(coef[i]);
        // The cast drops digits instead of rounding: 0.56789 becomes 5678 and is written as
        // 0.5678, while the caller's array keeps 0.56789.
        cut[i] = float(int(coef[i] * 10000.0f)) / 10000.0f;
    }
    return Write(path, cut) ? 0 : AMT_NOT_OPENED;
}

bool AmtWriteSimple(const QString& path, const float* coef) {
    if (coef == nullptr || path.isEmpty()) return false;
    return Write(path, coef);
}

bool AmtReadModule(const QString& path, float* coef, QString* reason) {
    if (reason) reason->clear();
    if (coef == nullptr) return false;
    float v[9];
    if (!Read(path, v, reason)) return false;
    for (int i = 0; i < 9; ++i) coef[i] = Clamp01(v[i]);
    return true;
}

bool AmtReadRaw(const QString& path, float* values, QString* reason) {
    if (reason) reason->clear();
    // A null array gives false with an empty reason, as Read is not reached.
    return values != nullptr && Read(path, values, reason);
}
