/*
 * Test code sets public fields to script the answers, runs the interface code, then reads what was
 * recorded. Commands are written to string lists with their arguments, flags as 1 or 0, while
 * setters such as the one for chroma store the value so that the matching getter returns it. Card
 * data is keyed by CaliCardKey of sender, port and card, in the receiver's types as well as in the
 * coefficient logic's status map. Nothing here empties the lists between steps, so a case that
 * checks one step alone clears them first. Hooks run inside the call they belong to, which lets a
 * case change state halfway through an operation.
 */
#pragma once
// Recording fakes of the logic interfaces for the calibration page, over
// the layout tests' fakes and the shared null stubs.
#include <QMap>
#include <QPair>
#include <QStringList>
#include <functional>

#include "CalibrationDefine.h"
#include "FakeLogic.h"
#include "NullCaliBlendlineLogic.h"

namespace calitest {

class CCaliSenderLogic : public layouttest::CFakeSenderLogic {
public:
    // Keyed by sender and port; a pair that was not set answers (0, 0).
    QMap<QPair<int, int>, QPoint> offsets;
    // Whether the senders report picture adjustment on.
    bool pictureAdjust = false;
    // The senders whose picture adjustment was asked for.
    QList<int> pictureAsked;
    // Only bEnable is written, so the other fields of out keep what the caller put there.
    bool GetPictureAdjustParam(int s, SHwPictureAdjust& out) override {
        pictureAsked << s;
        out.bEnable = pictureAdjust;
        return true;
    }
    QPoint GetPortOffset(int i, int p) override { return offsets.value({i, p}); }
    int GetSenderCount() override { return senders.size(); }
    // The new name is only recorded; the sender list is left as it was.
    uint32_t SetSenderName(int i, QString name) override {
        calls << QString("SetSenderName(%1,%2)").arg(i).arg(name);
        return 0;
    }
};

class CCaliReceiverLogic : public layouttest::CFakeReceiverLogic {
public:
    // Cards detected per sender and port; port -1 sums a sender, sender -1
    // sums everything.
    QMap<QPair<int, int>, int> counts;
    // The position in the list is the card's number on that port, so the rectangles must be added
    // in card order.
    QMap<QPair<int, int>, QList<QRect>> areas;
    // Correction type per (sender, port, card) key; -1 when absent.
    QMap<unsigned int, int> types;
    // What SetSingleRcvCaliEnable answers per sender.
    QMap<int, uint32_t> enableResult;
    // Types the cards report after each verification detection.
    std::function<void(int attempt)> onDetect;
    // Counts DetectPortReceiver calls only; DetectModule leaves it alone.
    int detections = 0;

    // A negative sender or port matches every one, each on its own. With counts (0,0)=2, (0,1)=3
    // and (1,0)=4, asking (0,-1) gives 5, (-1,0) gives 6 and (-1,-1) gives 9. No match gives 0.
    int GetRcvCount(int s, int p) override {
        int n = 0;
        for (auto it = counts.begin(); it != counts.end(); ++it) {
            if ((s < 0 || it.key().first == s) && (p < 0 || it.key().second == p)) n += it.value();
        }
        return n;
    }
    // An unknown port gives an empty list and an unknown card a null rectangle, so no index has to
    // be checked first.
    QRect GetRcvControlArea(int s, int p, int k) override {
        return areas.value({s, p}).value(k, QRect());
    }
    int GetCalibrateType(int s, int p, int r) override {
        return types.value(CaliCardKey(s, p, r), -1);
    }
    // Counts failed reads too, because it is raised before infoFails is looked at.
    int infoReads = 0;
    // The card numbers behind positions 0, 1, ... of a port; the position
    // itself when not given.
    QList<int> cardNumbers;
    // Senders with valid modules.
    QList<int> validModules;
    bool FindValidModule(int s, int) override { return validModules.contains(s); }
    bool infoFails = false;
    // On entry ports[0] holds the port asked about, and it is copied to all n entries; both arrays
    // must have room for n. With cardNumbers {5, 7} and n = 3 the cards become 5, 7, 2. On failure
    // neither array is touched.
    bool GetRcvInfoArray(int, int* ports, int* cards, int n) override {
        ++infoReads;
        if (infoFails) return false;
        for (int i = 0; i < n; ++i) {
            cards[i] = cardNumbers.value(i, i);
            ports[i] = ports[0];
        }
        return true;
    }
    // What the card detection answers.
    uint32_t detectResult = 0;
    // The hook runs before the count goes up, so the first detection passes attempt 0. It also
    // runs before the return, so types it changes are in place when the caller reads them.
    uint32_t DetectPortReceiver(int s, int p, ICustomProgressbar*) override {
        calls << QString("DetectPortReceiver(%1,%2)").arg(s).arg(p);
        if (onDetect) onDetect(detections);
        ++detections;
        return detectResult;
    }
    uint32_t DetectModule(int s, int p, ICustomProgressbar*) override {
        calls << QString("DetectModule(%1,%2)").arg(s).arg(p);
        return 0;
    }
    // A sender without an entry in enableResult answers 0. Port and card are not recorded.
    uint32_t SetSingleRcvCaliEnable(int s, int, int, bool on, unsigned char*) override {
        calls << QString("SetSingleRcvCaliEnable(%1,%2)").arg(s).arg(on);
        return enableResult.value(s);
    }
    uint32_t SetRcvCoefSource(int s, int, int, bool modules, bool, ICustomProgressbar*) override {
        calls << QString("SetRcvCoefSource(%1,%2)").arg(s).arg(modules);
        return 0;
    }
    uint32_t ReadbackConnection(int s, int p, IAskRet*) override {
        calls << QString("ReadbackConnection(%1,%2)").arg(s).arg(p);
        return 0;
    }
    bool IsReceiverOver(int s, bool chroma, bool report) override {
        calls << QString("IsReceiverOver(%1,%2,%3)").arg(s).arg(chroma).arg(report);
        return true;
    }
};

class CFakeCaliLogic : public CNullCaliBlendlineLogic {
public:
    QStringList calls;
    // Both forms of SetValue add one entry here and one to values, so equal positions belong to
    // the same call. valueRects grows only with the form that takes a rectangle, so its positions
    // differ once the two are mixed.
    QList<int> ops;
    QList<QRect> valueRects;
    // Rectangles the previews were told to redraw from the coefficients.
    QList<QRect> redrawn;
    // Values passed with each SetValue, and the module sizes set with their flag.
    QList<float> values;
    QList<QPair<QSize, int>> moduleSizes;
    QList<QRect> moduleRects;
    bool moduleValid = false;
    // Each save and read-back: its target (cards or modules) and low grey.
    QStringList transfers;
    // Keeps call order and duplicates; ClearModifiedRcv adds to cleared and removes nothing here.
    QList<unsigned int> modified;
    QList<unsigned int> cleared;
    QMap<unsigned int, EnCaliDataStatus> status;
    bool chroma = false;
    int hwChroma = 0;
    int selType = 0;
    QRect rectSel;
    // Shared by all three send methods.
    uint32_t sendResult = 0;
    // Whether the run-time state paused auto detection during the send.
    std::function<void()> duringSend;
    // Fills the statuses of a read-back and gives its result.
    std::function<uint32_t(CFakeCaliLogic&)> onRead;

    bool Init() override {
        calls << "Init";
        return true;
    }
    // Low grey, PC simulation and module mode as the panel switches them.
    bool lowSupport = false;
    // Starts at 0; SetLowBrightCaliStatus can only make it 2 for on or 1 for off, so 0 means it
    // was not called unless a case sets the field.
    int lowGrey = 0;
    bool simulate = false;
    bool moduleMode = false;
    QRect simulateRect;
    // Holds only the latest request as "x,y,component".
    QString valueAsked;
    int screenShowType = 0;
    int GetScreenShowType() override { return screenShowType; }
    void SetScreenShowType(int t) override {
        calls << QString("SetScreenShowType(%1)").arg(t);
        screenShowType = t;
    }
    void NormalBlendlineFlagAdd(unsigned int f) override {
        calls << QString("NormalBlendlineFlagAdd(%1)").arg(f);
    }
    void SetShowScreen(bool on) override { calls << QString("SetShowScreen(%1)").arg(on); }
    void ClearCopiedCoef() override { calls << "ClearCopiedCoef"; }
    uint32_t SetCorrectCoefPtr(int s) override {
        calls << QString("SetCorrectCoefPtr(%1)").arg(s);
        return 0;
    }
    bool IsSupportLowBrightCali() override { return lowSupport; }
    int GetLowBrightCaliStatus() override { return lowGrey; }
    uint32_t SetLowBrightCaliStatus(bool on, bool reload) override {
        calls << QString("SetLowBrightCaliStatus(%1,%2)").arg(on).arg(reload);
        lowGrey = on ? 2 : 1;
        return 0;
    }
    bool IsEnablePCSimulate() override { return simulate; }
    void SetEanblePCSimulate(bool on) override { simulate = on; }
    void SetSimulateRect(QRect r) override { simulateRect = r; }
    int GetScreenHeight() override { return 1080; }
    bool IsModuleMode() override { return moduleMode; }
    void SetModuleMode(bool on) override { moduleMode = on; }
    // The answer is 0.25 for any point and component; a case checks which one was asked through
    // valueAsked.
    float GetValue(int x, int y, int component) override {
        valueAsked = QString("%1,%2,%3").arg(x).arg(y).arg(component);
        return 0.25f;
    }
    bool GetChroma() override { return chroma; }
    void SetChroma(bool on) override { chroma = on; }
    void SetHwChromaIndex(int i) override { hwChroma = i; }
    int GetHwChromaIndex() override { return hwChroma; }
    int GetSelType() override { return selType; }
    void SetSelType(int t) override { selType = t; }
    bool dataValid = true;
    bool IsCalibrationDataValid() override { return dataValid; }
    void SetCalibrationDataValid(bool on) override {
        calls << QString("SetCalibrationDataValid(%1)").arg(on);
        dataValid = on;
    }
    // The size is fixed and the pointer argument is never written.
    QSize GetModuleSize(int*) override { return QSize(64, 64); }
    QRect GetRectSel() override { return rectSel; }
    void SetRectSel(QRect& r) override { rectSel = r; }
    void SetSelRectEmpty() override { rectSel = QRect(); }
    QSize scrn{1920, 1080};
    int GetScrnWidth() override { return scrn.width(); }
    int GetScrnHeight() override { return scrn.height(); }
    bool SetValue(float v, EOperation op) override {
        values << v;
        ops << int(op);
        return true;
    }
    bool SetValue(float v, QRect rect, EOperation op) override {
        values << v;
        ops << int(op);
        valueRects << rect;
        return true;
    }
    bool IsMoudleValid() override { return moduleValid; }
    // Hands out the fake's own list, so a caller's edits show up in moduleRects; the pointer lives
    // no longer than the fake.
    QList<QRect>* GetModuleRectArray() override { return &moduleRects; }
    void CancelAllModuleSel() override { calls << "CancelAllModuleSel"; }
    bool CancelAllSel(bool line) override {
        calls << QString("CancelAllSel(%1)").arg(line);
        return true;
    }
    bool SetModuleSize(QSize size, int flag) override {
        moduleSizes << qMakePair(size, flag);
        return true;
    }
    void UpdateColorDatas(QRect& r) override { redrawn << r; }
    void ResetData(float v) override { calls << QString("ResetData(%1)").arg(double(v)); }
    void AddModifiedRcv(unsigned int k) override { modified << k; }
    void ClearModifiedRcv(unsigned int k) override { cleared << k; }
    EnCaliDataStatus GetRcvCalibrationStatus(int s, int p, int r) override {
        return status.value(CaliCardKey(s, p, r), enCDS_NULL);
    }
    // A negative index drops the call, so no key is built from a -1 that stands for no single
    // card.
    void SetRcvCalibrationStatus(int s, int p, int r, EnCaliDataStatus st) override {
        if (s >= 0 && p >= 0 && r >= 0) status[CaliCardKey(s, p, r)] = st;
    }
    // Both records are made before the hook, and sendResult is read after it, so the hook can
    // still change the outcome. Only the number of keys is recorded, not the keys.
    uint32_t SendCoefToRcvEx(int s, QList<unsigned int>& keys, bool low,
                             ICustomProgressbar*) override {
        calls << QString("SendCoefToRcvEx(%1,%2,%3)").arg(s).arg(keys.size()).arg(low);
        transfers << QString("save cards %1").arg(low);
        if (duringSend) duringSend();
        return sendResult;
    }
    // Leaves a trace in transfers only and does not run duringSend.
    uint32_t SendCoefToModuleEx(int, int, int, QList<unsigned int>&, bool low,
                                ICustomProgressbar*) override {
        transfers << QString("save modules %1").arg(low);
        return sendResult;
    }
    // The hook receives this object, so it can fill status before the caller looks at it; without
    // a hook the read returns 0.
    uint32_t ReadCoefFromModule(int, int, int, bool low, ICustomProgressbar*) override {
        transfers << QString("read modules %1").arg(low);
        return onRead ? onRead(*this) : 0;
    }
    // The single-card send is recorded in calls but not in transfers, and its low-grey flag is
    // dropped.
    uint32_t SendCoefToRcv(int s, int p, int r, bool, ICustomProgressbar*) override {
        calls << QString("SendCoefToRcv(%1,%2,%3)").arg(s).arg(p).arg(r);
        return sendResult;
    }
    uint32_t ReadCoefFromRcv(int s, int p, int r, bool low, ICustomProgressbar*) override {
        calls << QString("ReadCoefFromRcv(%1,%2,%3)").arg(s).arg(p).arg(r);
        transfers << QString("read cards %1").arg(low);
        return onRead ? onRead(*this) : 0;
    }
};

}  // namespace calitest
