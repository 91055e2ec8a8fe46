#include "CaliFileIO.h"

#include <QTextCodec>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include "CalibrationData.h"
#include "ConstantData.h"
#include "ResultCode.h"

QByteArray QString2Char(const QString& path) {
    QTextCodec* codec = QTextCodec::codecForLocale();
    return codec ? codec->fromUnicode(path) : QByteArray();
}

CCaliFileIO::CCaliFileIO(CCalibrationData* data) : m_pData(data), m_pMutex(new QMutex) {}

CCaliFileIO::~CCaliFileIO() {
    delete m_pMutex;
}

bool CCaliFileIO::IsKnownKind(const QString& kind) {
    return kind == "9wCoef" || kind == "3wCoef" || kind == "9fCoef" || kind == "3fCoef";
}

QString CCaliFileIO::BackupPath() const {
    const bool chroma = m_pData != nullptr && m_pData->GetChroma();
    return CConstantData::GetSysConfigDir() + (chroma ? "1.chcc" : "1.ccc");
}

CColorCorrectCoef* CCaliFileIO::CurrentSet() const {
    return m_pData ? m_pData->GetColorCorrectCoef() : nullptr;
}

bool CCaliFileIO::TakeAndRelease() {
    if (!m_pMutex->tryLock(m_lockTimeoutMs)) return false;
    m_pMutex->unlock();
    return true;
}

bool CCaliFileIO::GetIsCanOpIO() {
    if (TakeAndRelease()) return true;
    m_result = kRcBusy;
    return false;
}

template <typename F>
uint32_t CCaliFileIO::RunTask(F&& task) {
    m_result = 0;
    QtConcurrent::run(QThreadPool::globalInstance(), [this, &task] { task(); }).waitForFinished();
    return uint32_t(m_result);
}

CColorCorrectCoef* CCaliFileIO::TaskSet(bool import) {
    if (m_pData == nullptr) {
        m_result = RC_BAD_ARGUMENT;
        return nullptr;
    }
    if (!TakeAndRelease()) {
        m_result = kRcBusy;
        return nullptr;
    }
    // A kind the worker does not know is refused: succeeding unread would
    // report a file as imported that was never looked at.
    if (import && !IsKnownKind(m_kind)) {
        m_result = RC_BAD_IMAGE;
        return nullptr;
    }
    CColorCorrectCoef* set = CurrentSet();
    if (set == nullptr) m_result = RC_BAD_ARGUMENT;
    return set;
}

void CCaliFileIO::ThreadImportCoef() {
    CColorCorrectCoef* set = TaskSet(true);
    if (set == nullptr) return;
    m_result = m_bArea ? ImportAreaFloatCoef(set) : ImportFloatCoef(set);
}

uint32_t CCaliFileIO::ImportFloatCoef(CColorCorrectCoef* set) {
    return set->ImportFromFile(QString2Char(m_path).constData());
}

uint32_t CCaliFileIO::ImportAreaFloatCoef(CColorCorrectCoef* set) {
    tagRECT r{m_area.left(), m_area.top(), int64_t(m_area.right()) + 1,
              int64_t(m_area.bottom()) + 1};
    const uint32_t rc = set->ImportFromFile(QString2Char(m_path).constData(), r, true);
    if (rc == RC_OK) m_area.setCoords(int(r.left), int(r.top), int(r.right - 1), int(r.bottom - 1));
    return rc;
}

void CCaliFileIO::ThreadExportCoef() {
    CColorCorrectCoef* set = TaskSet(false);
    if (set == nullptr) return;
    m_result = m_bArea ? ExportAreaFloatCoef(set) : ExportFloatCoef(set);
}

uint32_t CCaliFileIO::ExportFloatCoef(CColorCorrectCoef* set) {
    const SRect r{0, 0, set->GetWidth(), set->GetHeight()};
    return set->ExportToFile(QString2Char(m_path).constData(), r);
}

uint32_t CCaliFileIO::ExportAreaFloatCoef(CColorCorrectCoef* set) {
    const SRect r{m_area.left(), m_area.top(), int64_t(m_area.right()) + 1,
                  int64_t(m_area.bottom()) + 1};
    return set->ExportToFile(QString2Char(m_path).constData(), r);
}

void CCaliFileIO::ThreadBeginCali() {
    CColorCorrectCoef* set = CurrentSet();
    if (set == nullptr) {
        m_result = RC_BAD_ARGUMENT;
        return;
    }
    const uint32_t rc =
        set->AllocateCaliBuf(uint16_t(m_pData->GetWidth()), uint16_t(m_pData->GetHeight()));
    if (rc != RC_OK) {
        m_result = rc;
        return;
    }
    m_result = set->ImportFromFile(QString2Char(BackupPath()).constData());
}

void CCaliFileIO::ThreadEndCali() {
    CColorCorrectCoef* set = CurrentSet();
    if (set == nullptr) {
        m_result = RC_BAD_ARGUMENT;
        return;
    }
    set->ExportToFile(QString2Char(BackupPath()).constData());
}

void CCaliFileIO::BeginCali() {
    RunTask([this] { ThreadBeginCali(); });
}

void CCaliFileIO::EndCali() {
    RunTask([this] { ThreadEndCali(); });
}

uint32_t CCaliFileIO::ImportFile(const QString& path, const QString& kind, int, int) {
    m_path = path;
    m_kind = kind;
    m_bArea = false;
    return RunTask([this] { ThreadImportCoef(); });
}

uint32_t CCaliFileIO::ExportFile(const QString& path, const QString& kind) {
    m_path = path;
    m_kind = kind;
    m_bArea = false;
    return RunTask([this] { ThreadExportCoef(); });
}

uint32_t CCaliFileIO::ImportFileArea(const QString& path, const QString& kind, QRect& rect, bool) {
    m_path = path;
    m_kind = kind;
    m_bArea = true;
    m_area = rect;
    QThread::msleep(100);
    const uint32_t rc = RunTask([this] { ThreadImportCoef(); });
    rect = m_area;
    return rc;
}

uint32_t CCaliFileIO::ExportFileArea(const QString& path, const QString& kind, QRect& rect, bool) {
    m_path = path;
    m_kind = kind;
    m_bArea = true;
    m_area = rect;
    const uint32_t rc = RunTask([this] { ThreadExportCoef(); });
    rect = m_area;
    return rc;
}
