// The soft-edge record log of the editor data: plain UTF-8 text with CR LF,
// written only when the feature-switch file turns it on.
#include <QDateTime>
#include <QDir>
#include <QSettings>

#include "BlendlineData.h"
#include "ConstantData.h"

namespace {

const char kCrLf[] = "\r\n";

QString Value(float v) {
    const QString text = QString("%1").arg(double(v), 10, 'f', 4);
    return (v < 0.0001f ? QString("*") : QString()) + text + "  ";
}

QString Side(const char* tag, const SBlendlineSide& s) {
    return QString("%1-%2-%3 %4  %5: ")
        .arg(s.sender)
        .arg(s.port)
        .arg(s.rcv)
        .arg(s.flags)
        .arg(QLatin1String(tag));
}

}  // namespace

QString CBlendlineData::RecordStamp() {
    return QDateTime::currentDateTime().toString("MM-dd hh:mm:ss:zzz");
}

bool CBlendlineData::RecordFile_Open() {
    const QString dataDir = CConstantData::GetDataDir();
    if (m_recordSwitch == 0) {
        QSettings ini(dataDir + "/LedConfig/SystemConfigUI.ini", QSettings::IniFormat);
        m_recordSwitch = ini.value("Config/RecordBlendline", "0").toInt() == 1 ? 1 : 2;
    }
    if (m_recordSwitch != 1) return false;
    RecordFile_Close();
    const QString logDir = dataDir + "/Log";
    if (!QDir(logDir).exists()) QDir().mkdir(logDir);
    const QString name = QString("BlendlineRecord%1.log")
                             .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd hhmmss"));
    auto file = std::make_unique<QFile>(logDir + "/" + name);
    if (file->open(QIODevice::ReadWrite | QIODevice::NewOnly)) m_pRecordFile = std::move(file);
    return true;
}

void CBlendlineData::RecordFile_Close() {
    if (!m_pRecordFile) return;
    m_pRecordFile->flush();
    m_pRecordFile->close();
    m_pRecordFile.reset();
}

bool CBlendlineData::RecordReady() {
    if (!m_pRecordFile && !RecordFile_Open()) return false;
    if (m_pRecordFile && m_pRecordFile->size() > kRecordFileLimit) {
        RecordFile_Close();
        RecordFile_Open();
    }
    return m_pRecordFile != nullptr;
}

void CBlendlineData::RecordWrite(const QString& text) {
    m_pRecordFile->write(text.toUtf8());
}

void CBlendlineData::RecordFile_AddText(const QString& text) {
    if (!RecordReady()) return;
    RecordWrite(RecordStamp() + "  Soft Edge Value:" + kCrLf);
    RecordWrite(text + kCrLf);
}

void CBlendlineData::RecordFile_SaveCurrentLine(const QString& text) {
    const SBlendlineLine* line = m_curLine.pLine;
    if (line == nullptr || !RecordReady()) return;
    RecordWrite(QString(kCrLf) + RecordStamp() + ": --------------------:" + kCrLf);
    RecordWrite(QString("%1   %2 %3  Start:%4  Length:%5{")
                    .arg(text, m_curLine.bVertical ? "|" : "---")
                    .arg(line->position)
                    .arg(line->start)
                    .arg(line->count) +
                kCrLf);
    for (int i = 0; i < line->count; ++i) {
        const SBlendlinePixel& p = line->pixels[size_t(i)];
        QString row = QString("  %1\t").arg(line->start + i);
        row += Side("LT", p.lt) + Value(p.lt.value[1]) + Value(p.lt.value[0]);
        row += Side("RB", p.rb) + Value(p.rb.value[0]) + Value(p.rb.value[1]);
        RecordWrite(row + kCrLf);
    }
    RecordWrite("}");
    m_pRecordFile->flush();
}

void CBlendlineData::RecordFile_SaveRectData(const QString& text, const QRect& rect,
                                             const uint8_t* codes) {
    if (!RecordReady()) return;
    const int left = rect.left(), top = rect.top();
    const int w = rect.right() - left, h = rect.bottom() - top;
    RecordWrite(QString(kCrLf) + RecordStamp() + ": --------------------:" + kCrLf);
    RecordWrite(QString("%1   Rect(%2,%3,W%4,H%5){").arg(text).arg(left).arg(top).arg(w).arg(h) +
                kCrLf);
    QString columns = QString::fromUtf8("行") + "\t";
    for (int x = left; x < left + w; ++x) columns += QString(" %1\t").arg(x);
    RecordWrite(columns + kCrLf);
    for (int j = 0; codes != nullptr && j < h; ++j) {
        QString row = QString("  %1\t").arg(top + j);
        for (int i = 0; i < w; ++i)
            row += QString(" %1\t").arg(codes[size_t(j) * size_t(w) + size_t(i)]);
        RecordWrite(row + kCrLf);
    }
    RecordWrite("}");
    m_pRecordFile->flush();
}
