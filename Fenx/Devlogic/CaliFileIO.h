#pragma once
// Coefficient-file worker: imports, exports and the coefficient backup run as
// tasks on Qt's global thread pool while the caller waits. Its mutex is only
// tried, so a second request is refused with 0xE0830013.
#include <QMutex>
#include <QRect>
#include <QString>
#include <cstdint>

#include "DevlogicExport.h"

class CCalibrationData;
class CColorCorrectCoef;

class DEVLOGIC_EXPORT CCaliFileIO {
public:
    static constexpr uint32_t kRcBusy = 0xE0830013u;
    static constexpr int kDefaultLockTimeoutMs = 300000;

    explicit CCaliFileIO(CCalibrationData* data);
    CCaliFileIO(const CCaliFileIO&) = delete;
    CCaliFileIO& operator=(const CCaliFileIO&) = delete;
    virtual ~CCaliFileIO();

    // Backup load (after sizing) and save; the result member holds the code.
    void BeginCali();
    void EndCali();
    uint32_t ImportFile(const QString& path, const QString& kind, int, int);
    uint32_t ExportFile(const QString& path, const QString& kind);
    // Reads the file into the rectangle: it comes back as the area written,
    // the file's size from the rectangle's top-left, clipped to the set.
    uint32_t ImportFileArea(const QString& path, const QString& kind, QRect& rect, bool);
    uint32_t ExportFileArea(const QString& path, const QString& kind, QRect& rect, bool);
    void SetResult(uint64_t code) { m_result = code; }
    uint64_t GetResult() const { return m_result; }
    bool GetIsCanOpIO();

    // "1.ccc" for the brightness set, "1.chcc" for the chroma set, in the
    // system-configuration folder.
    QString BackupPath() const;
    static bool IsKnownKind(const QString& kind);
    // Seams for tests: the try-lock time-out and the mutex itself.
    void SetLockTimeout(int ms) { m_lockTimeoutMs = ms; }
    QMutex* GetMutex() { return m_pMutex; }

private:
    template <typename F>
    uint32_t RunTask(F&& task);
    bool TakeAndRelease();
    CColorCorrectCoef* CurrentSet() const;
    // The set a file task works on, after its checks; none with the result
    // set when a check fails.
    CColorCorrectCoef* TaskSet(bool import);
    void ThreadImportCoef();
    void ThreadExportCoef();
    // The readers and writers the file tasks go through: the whole set, or
    // the stored area rectangle.
    uint32_t ImportFloatCoef(CColorCorrectCoef* set);
    uint32_t ImportAreaFloatCoef(CColorCorrectCoef* set);
    uint32_t ExportFloatCoef(CColorCorrectCoef* set);
    uint32_t ExportAreaFloatCoef(CColorCorrectCoef* set);
    void ThreadBeginCali();
    void ThreadEndCali();

    uint64_t m_result = 0;
    CCalibrationData* m_pData;
    QMutex* m_pMutex;
    int m_lockTimeoutMs = kDefaultLockTimeoutMs;
    QString m_path;
    QString m_kind;
    bool m_bArea = false;
    QRect m_area;
};

// A path as the coefficient sets take it: the locale's 8-bit form, empty
// without a locale codec.
QByteArray QString2Char(const QString& path);
