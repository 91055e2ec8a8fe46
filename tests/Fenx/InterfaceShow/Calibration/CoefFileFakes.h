/*
 * Replaces the coefficient-file work with a log: an operation becomes one line of text and gets a
 * preset result, and no coefficient file is read or written. A test sets the result fields and
 * queues dialog answers, runs the code under test, then compares Calls(), Blocks() or the dialog
 * lists. File operations end in Io and size queries in Size; readers with a progress bar pass
 * through Reader first. One mutex guards the logs and thread pointers that a worker may write. The
 * fixture puts both fakes in place after the base set-up has bound the simpler ones.
 */
#pragma once
// A calibration logic that records its coefficient-file operations (also
// from a worker thread), and a fixture that puts it in place with seams for
// the file dialogs and the page's modal dialogs.
#include <QApplication>
#include <QDialog>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "CalibrationFixture.h"
#include "CustomProgressbar.h"

namespace calitest {

class CFileCaliLogic : public CFakeCaliLogic {
public:
    // Size the file-size queries report, their result and that of the
    // readers and writers.
    QSize fileSize{0, 0};
    uint32_t sizeResult = 0;
    // Read without the lock, so a test sets it before starting an operation that may run on
    // another thread.
    uint32_t ioResult = 0;
    QSize screen{1920, 1080};
    // What a text reader reports: the size read, or the area written.
    QSize readSize{0, 0};
    // Where and with what progress interface the VU and text readers ran.
    QThread* readerThread = nullptr;
    ICustomProgressbar* readerProgress = nullptr;
    // Where the last compressed-file read or write ran.
    QThread* ioThread = nullptr;
    // The logic hands out pointers to this list and the next, so the code under test edits them in
    // place.
    QList<QRect> moduleRects;
    QList<SModuleRectInfo> selectedModules;
    bool moduleMode = false;
    QSize moduleSize{64, 64};
    bool canCopy = false;
    bool canPaste = false;
    bool pasteResult = true;
    int showType = 0;
    bool pcSimulate = false;
    bool showScreen = true;
    bool dataModified = false;
    QList<QRect> updated;

    // The steps asked for, as "value,operation".
    QStringList steps;
    bool stepResult = true;
    bool SetValue(float v, EOperation op) override {
        // arg() prints six significant digits by default, so 0.1f is noted as "0.1" despite its
        // float error; with operation 2 the entry reads "0.1,2".
        steps << QString("%1,%2").arg(double(v)).arg(int(op));
        return stepResult;
    }

    // The start cell the views hand over (forced: what the logic answers
    // instead), the component shown and the value blocks asked for.
    int startX = 0;
    int startY = 0;
    // A value from 0 up overrides the start the view set; -1 turns this off. With startX 1915 and
    // 1917 here GetStartX answers 1917, which leaves three columns on a 1920 wide screen.
    int forcedStartX = -1;
    int showColor = 0;
    bool moduleValid = false;
    float cellValue = 0.873f;
    QStringList blocks;
    QThread* blockThread = nullptr;
    void SetStartX(int x) override { startX = x; }
    void SetStartY(int y) override { startY = y; }
    int GetStartX() override { return forcedStartX >= 0 ? forcedStartX : startX; }
    int GetStartY() override { return startY; }
    void SetShowColor(int c) override { showColor = c; }
    int GetShowColor() override { return showColor; }
    int GetCurScanWndComponent() override { return showColor; }
    QColor GetBackColor() override { return QColor(208, 53, 53); }
    bool IsMoudleValid() override { return moduleValid; }
    // Notes the request in the form "0:1915,5,5x5" and fills the buffer with cellValue. out must
    // have room for w * h floats, 25 in this example.
    void GetParamComponent(int component, int x, int y, int w, int h, float* out) override {
        {
            // Held for the log entry alone; the fill below runs after the braces have released it.
            QMutexLocker lock(&m_mutex);
            blocks << QString("%1:%2,%3,%4x%5").arg(component).arg(x).arg(y).arg(w).arg(h);
            blockThread = QThread::currentThread();
        }
        for (int i = 0; i < w * h; ++i) out[i] = cellValue;
    }
    QStringList Blocks() {
        // The copy is made under the lock, so a test can walk it while a worker adds blocks.
        QMutexLocker lock(&m_mutex);
        return blocks;
    }

    QStringList Calls() {
        QMutexLocker lock(&m_mutex);
        return calls;
    }
    // QMutex is not recursive by default: calling this with m_mutex held would block forever. Io
    // therefore locks for ioThread only after Record has returned.
    void Record(const QString& call) {
        QMutexLocker lock(&m_mutex);
        calls << call;
    }
    // QRect's right and bottom are inclusive: a 64 x 32 area at (64, 0) reads "64,0,127,31", and a
    // default QRect "0,0,-1,-1".
    static QString R(const QRect& r) {
        return QString("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
    }
    // One digit per flag in argument order: nine flags with the first, fifth and ninth set read
    // "100010001".
    static QString F(std::initializer_list<bool> flags) {
        QString s;
        for (bool f : flags) s += f ? '1' : '0';
        return s;
    }

    int GetScreenWidth() override { return screen.width(); }
    int GetScreenHeight() override { return screen.height(); }
    int GetWidth() override { return screen.width(); }
    int GetHeight() override { return screen.height(); }
    // Widened before multiplying so that a large size cannot overflow int. 4000 x 2500 is exactly
    // 10,000,000 and passes; 4000 x 2501 does not.
    bool GetSupportOldExport(int w, int h) override { return qint64(w) * h < 10000001; }
    // Rectangles go to updated while the overload without one goes to the call log, so a test can
    // tell the two apart.
    void UpdateColorDatas(QRect& r) override { updated << r; }
    void UpdateColorDatas() override { Record("UpdateColorDatas()"); }
    bool IsModuleMode() override { return moduleMode; }
    QSize GetModuleSize(int*) override { return moduleSize; }
    QList<QRect>* GetModuleRectArray() override { return &moduleRects; }
    QList<SModuleRectInfo>* GetSelectedModuleInfo() override { return &selectedModules; }
    bool IsCanCopyRegion() override { return canCopy; }
    bool IsCanPastetoRegion() override { return canPaste; }
    bool CopyCoef() override {
        Record("CopyCoef");
        return true;
    }
    bool PasteCoef(int x, int y, QRect*) override {
        Record(QString("PasteCoef(%1,%2)").arg(x).arg(y));
        return pasteResult;
    }
    void ClearCopiedCoef() override { Record("ClearCopiedCoef"); }
    int GetScreenShowType() override { return showType; }
    void SetScreenShowType(int t) override { showType = t; }
    bool IsEnablePCSimulate() override { return pcSimulate; }
    bool GetShowScreen() override { return showScreen; }
    void SetDataModified(bool on) override { dataModified = on; }
    // Answers 0 whatever ioResult holds, so a preset file result does not affect this step.
    uint32_t SetCorrectCoefPtr(int s) override {
        Record(QString("SetCorrectCoefPtr(%1)").arg(s));
        return 0;
    }

    // Logs "Size3F" without the path; w and h are filled whatever sizeResult says.
    uint32_t GetWHFromCompressed3FloatsCoefFile(QString, int& w, int& h) override {
        return Size("3F", w, h);
    }
    uint32_t GetWHFromCompressed9FloatsCoefFile(QString, int& w, int& h) override {
        return Size("9F", w, h);
    }
    uint32_t GetWHFromCompressed3BytesCoefFile(QString, int& w, int& h) override {
        return Size("3B", w, h);
    }
    uint32_t GetWHFromCompressed9BytesCoefFile(QString, int& w, int& h) override {
        return Size("9B", w, h);
    }
    uint32_t ImportFile(QString p, QString kind, int w, int h) override {
        // The two-string arg() fills %1 and %2 in one pass and each later arg() takes the lowest
        // marker left, so the chain must follow the marker order. A file m.bin of kind K at 128 x
        // 64 gives "ImportFile(m.bin,K,128,64)".
        return Io(QString("ImportFile(%1,%2,%3,%4)").arg(Name(p), kind).arg(w).arg(h));
    }
    uint32_t ImportFileArea(QString p, QString kind, QRect& r, bool limit) override {
        return Io(QString("ImportFileArea(%1,%2,%3,%4)").arg(Name(p), kind, R(r)).arg(limit));
    }
    uint32_t ImportFromFile(QString p, QRect& r, bool limit) override {
        return Io(QString("ImportFromFile(%1,%2,%3)").arg(Name(p), R(r)).arg(limit));
    }
    uint32_t ImportFromCompressed9BytesCoefFile(QString p) override {
        // The logged names are shorter than the method names, so an expected list has to use the
        // text written here.
        return Io("Import9Bytes(" + Name(p) + ")");
    }
    uint32_t ImportFromCompressed3BytesCoefFile(QString p) override {
        return Io("Import3Bytes(" + Name(p) + ")");
    }
    uint32_t ImportFromCompressed3FloatsTo9FloatsCoefFile(QString p) override {
        return Io("Import3FloatsTo9(" + Name(p) + ")");
    }
    uint32_t ImportFromCompressed9FloatsTo3FloatsCoefFile(QString p) override {
        return Io("Import9FloatsTo3(" + Name(p) + ")");
    }
    uint32_t ImportFromCompressed9BytesCoefFileByRegion(QString p, QRect& r, bool l, bool a, bool b,
                                                        bool c, bool d, bool e, bool f, bool g,
                                                        bool h, bool i) override {
        // The area takes four fields, l one, and a to i share the last:
        // "Region9Bytes(m.bin,0,0,63,31,1,111111111)".
        return Io(QString("Region9Bytes(%1,%2,%3,%4)")
                      .arg(Name(p), R(r))
                      .arg(l)
                      .arg(F({a, b, c, d, e, f, g, h, i})));
    }
    uint32_t ImportFromCompressed9FloatsCoefFileByRegion(QString p, QRect& r, bool l, bool a,
                                                         bool b, bool c, bool d, bool e, bool f,
                                                         bool g, bool h, bool i) override {
        return Io(QString("Region9Floats(%1,%2,%3,%4)")
                      .arg(Name(p), R(r))
                      .arg(l)
                      .arg(F({a, b, c, d, e, f, g, h, i})));
    }
    uint32_t ImportFromCompressed3FloatsCoefFileByRegion(QString p, QRect& r, bool l, bool a,
                                                         bool b, bool c) override {
        return Io(
            QString("Region3Floats(%1,%2,%3,%4)").arg(Name(p), R(r)).arg(l).arg(F({a, b, c})));
    }
    uint32_t ImportFromCompressed3BytesCoefFileByRegion(QString p, QRect& r, bool l, bool a, bool b,
                                                        bool c) override {
        return Io(QString("Region3Bytes(%1,%2,%3,%4)").arg(Name(p), R(r)).arg(l).arg(F({a, b, c})));
    }
    // w and h receive readSize even when it is 0 x 0 or ioResult is not 0. The two unnamed numbers
    // leave no trace in the log.
    uint32_t ImportFromVUCoefFile(ICustomProgressbar* bar, QString p, int, int, int& w, int& h,
                                  bool bright) override {
        Reader(bar);
        w = readSize.width();
        h = readSize.height();
        return Io(QString("VU(%1,%2)").arg(Name(p)).arg(bright));
    }
    uint32_t ImportFromTxtCoefFile(ICustomProgressbar* bar, QString p, int, int, int& w, int& h,
                                   bool bright) override {
        Reader(bar);
        w = readSize.width();
        h = readSize.height();
        return Io(QString("Txt(%1,%2)").arg(Name(p)).arg(bright));
    }
    uint32_t ImportFromVUCoefFileByRegion(QString p, QRect& r, bool l, bool a, bool b, bool c,
                                          bool d, bool e, bool f, bool g, bool h, bool i,
                                          ICustomProgressbar* bar) override {
        Reader(bar);
        // Built before r changes, since the entry has to show the area that was asked for.
        const QString call = QString("RegionVU(%1,%2,%3,%4)")
                                 .arg(Name(p), R(r))
                                 .arg(l)
                                 .arg(F({a, b, c, d, e, f, g, h, i}));
        // Hands back the size read and keeps the corner: with readSize 32 x 16 the area
        // "64,0,127,31" becomes "64,0,95,15". The default readSize is empty and leaves r alone.
        if (!readSize.isEmpty()) r.setSize(readSize);
        return Io(call);
    }
    uint32_t ImportFromTxtFileCoefFileByRegion(QString p, QRect& r, bool l, bool a, bool b, bool c,
                                               bool d, bool e, bool f, bool g, bool h, bool i,
                                               ICustomProgressbar* bar) override {
        Reader(bar);
        const QString call = QString("RegionTxt(%1,%2,%3,%4)")
                                 .arg(Name(p), R(r))
                                 .arg(l)
                                 .arg(F({a, b, c, d, e, f, g, h, i}));
        // One side at 0 already counts as empty, so a readSize of 32 x 0 leaves r as passed.
        if (!readSize.isEmpty()) r.setSize(readSize);
        return Io(call);
    }
    uint32_t ExportFile(QString p, QString kind, bool b) override {
        // Exports log the path as received, while imports cut it to the file name, so a test can
        // also check the folder chosen for an export.
        return Io(QString("ExportFile(%1,%2,%3)").arg(p, kind).arg(b));
    }
    uint32_t ExportFileArea(QString p, QString kind, QRect& r, bool b) override {
        return Io(QString("ExportFileArea(%1,%2,%3,%4)").arg(p, kind, R(r)).arg(b));
    }
    uint32_t ExportToFile(QString p, QRect r) override {
        return Io(QString("ExportToFile(%1,%2)").arg(p, R(r)));
    }
    uint32_t CompressTo9FloatsCoefFile(QString p) override {
        return Io("Compress9Floats(" + p + ")");
    }
    uint32_t CompressTo3FloatsCoefFile(QString p) override {
        return Io("Compress3Floats(" + p + ")");
    }
    // The unnamed pointer is not logged, whereas the region variant below does log its last
    // argument.
    uint32_t CompressTo9BytesCoefFile(QString p, void*) override {
        return Io("Compress9Bytes(" + p + ")");
    }
    uint32_t CompressTo3BytesCoefFile(QString p, void*) override {
        return Io("Compress3Bytes(" + p + ")");
    }
    uint32_t CompressTo9FloatsCoefFileByRegion(QString p, QRect& r) override {
        return Io(QString("Compress9FloatsRegion(%1,%2)").arg(p, R(r)));
    }
    uint32_t CompressTo3FloatsCoefFileByRegion(QString p, QRect& r) override {
        return Io(QString("Compress3FloatsRegion(%1,%2)").arg(p, R(r)));
    }
    uint32_t CompressTo9BytesCoefFileByRegion(QString p, QRect& r, int m) override {
        return Io(QString("Compress9BytesRegion(%1,%2,%3)").arg(p, R(r)).arg(m));
    }
    uint32_t CompressTo3BytesCoefFileByRegion(QString p, QRect& r, int m) override {
        return Io(QString("Compress3BytesRegion(%1,%2,%3)").arg(p, R(r)).arg(m));
    }

private:
    // Drops the folder, because the temporary one is named differently on each run.
    static QString Name(const QString& p) { return QFileInfo(p).fileName(); }
    uint32_t Size(const char* kind, int& w, int& h) {
        Record(QString("Size%1").arg(kind));
        w = fileSize.width();
        h = fileSize.height();
        return sizeResult;
    }
    // Logs the call even when ioResult is set to a failure. After several calls ioThread holds the
    // thread of the last one.
    uint32_t Io(const QString& call) {
        Record(call);
        {
            QMutexLocker lock(&m_mutex);
            ioThread = QThread::currentThread();
        }
        return ioResult;
    }
    void Reader(ICustomProgressbar* bar) {
        QMutexLocker lock(&m_mutex);
        readerThread = QThread::currentThread();
        // Kept without ownership: after the operation a test should compare the pointer, not call
        // through it.
        readerProgress = bar;
    }
    // Guards calls, blocks, the thread pointers and readerProgress. steps, updated and the preset
    // fields are used without it.
    QMutex m_mutex;
};

// Receiving cards in detection order, each with its control area.
class CFileRcvLogic : public CCaliReceiverLogic {
public:
    struct SCard {
        int sender, port, receiver;
    };
    // The index here is the number passed to GetRcvPosition, so the order of the AddCard calls
    // matters.
    QList<SCard> positions;
    bool fromModule = false;
    // r must be 0 or more, as it indexes the port's area list.
    void AddCard(int s, int p, int r, QRect area) {
        positions << SCard{s, p, r};
        // Counts calls, not the highest index: a port given only card 2 gains 1 here but has a
        // list of three areas.
        counts[{s, p}] += 1;
        QList<QRect>& list = areas[{s, p}];
        while (list.size() <= r) list << QRect();
        // The loop above has made index r exist; skipped cards keep an empty rectangle until their
        // own AddCard.
        list[r] = area;
    }
    bool GetRcvPosition(int n, int& s, int& p, int& r) override {
        // Out of range the outputs stay untouched, so a caller can count n up from 0 until it gets
        // false.
        if (n < 0 || n >= positions.size()) return false;
        s = positions[n].sender;
        p = positions[n].port;
        r = positions[n].receiver;
        return true;
    }
    bool IsCoefFromModule() override { return fromModule; }
};

class CCoefFileFixture : public CCalibrationFixture {
protected:
    void SetUp() override {
        CCalibrationFixture::SetUp();
        // A failure leaves SetUp at once; gtest then skips the test body but still runs TearDown.
        ASSERT_TRUE(dir.isValid());
        // Must follow the base SetUp, whose Bind stores cali and cr in these two globals. MakePage
        // runs Bind again and so puts those back.
        calibration::g_pCaliBlendlineLogic = &files;
        calibration::g_pReceiverLogic = &cards;
        calibration::SetFileRunners(
            [this](QWidget*, const QString& title, const QString&, const QString& filter) {
                opens << title + "|" + filter;
                // An exhausted queue answers with an empty string, as Qt's file dialogs do on
                // cancel.
                return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
            },
            [this](QWidget*, const QString& title, const QString& proposed, const QString& filter,
                   QString* selected) {
                saves << title + "|" + proposed + "|" + filter;
                // The filter is handed over even when no save answer is queued; selected may be
                // null.
                if (selected) *selected = chosenFilter;
                return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
            },
            [this](QWidget*, const QString& title, const QString&, const QString&) {
                folders << title;
                return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
            });
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar*) { ++bars; });
    }
    void TearDown() override {
        // The hook and the runners capture this fixture, so they go before the base is torn down.
        CCustomProgressbar::SetCreateHook(nullptr);
        calibration::SetFileRunners(nullptr, nullptr, nullptr);
        CCalibrationFixture::TearDown();
    }
    // A file of the given size in the temporary folder.
    QString MakeFile(const QString& name, qint64 size = 0) {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return QString();
        if (size > 0) f.resize(size);
        return path;
    }
    // Runs fn on the next modal dialog of type T once it is shown, then
    // accepts it (or rejects it when accept is false).
    template <class T>
    void OnDialog(std::function<void(T*)> fn, bool accept = true) {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, fn, accept]() {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                T* dlg = qobject_cast<T*>(w);
                // Other types and hidden dialogs are passed over, and the next try comes 5 ms
                // later.
                if (!dlg || !dlg->isVisible()) continue;
                // Stopped before fn runs: fn may process events, and another timeout would handle
                // the same dialog twice.
                timer->stop();
                // Not a plain delete, because the timer is still emitting the signal that runs
                // this lambda.
                timer->deleteLater();
                if (fn) fn(dlg);
                accept ? dlg->accept() : dlg->reject();
                return;
            }
        });
        timer->start();
    }
    // The selected cabinet of the calibration page on a sender.
    void SelectOnPage(CTile* t, bool on = true) { t->SetSelected(on, enCalibrationDlg, -1); }

    CFileCaliLogic files;
    CFileRcvLogic cards;
    QTemporaryDir dir;
    QStringList opens, saves, folders;
    // Used up from the front, one per dialog: with two paths queued, a third dialog counts as
    // cancelled.
    QStringList openAnswers, saveAnswers, folderAnswers;
    QString chosenFilter;
    int bars = 0;
};

}  // namespace calitest
