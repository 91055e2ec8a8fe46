/*
 * Two fakes override the null logic classes with in-memory behaviour: queries answer from public
 * fields that a case sets beforehand, and commands append a short text to a string list and return
 * a result code. Nothing sent feeds back into the answers, so after a layer is moved or deleted
 * the layer queries still report what the case stored. Where the text would lose detail, a typed
 * list keeps the full argument beside it. The texts are compared as written, so changing a format
 * string changes what the cases must expect.
 */
#pragma once
// Fakes of the logic interfaces for the video-source page's tests: the
// device's layers and reference lines as a case sets them, and a record of
// every call the page (or its worker) makes. Calls from the worker are
// recorded under a mutex; cases read the record after the worker stopped.
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>
#include <functional>

#include "NullFeedstageLogic.h"
#include "NullSenderLogic.h"
#include "SenderLoadCalculation.h"

// Sender-level half of the pair. The defaults describe one online Z-class sender with split lines
// and low delay on, so a case sets just the fields in which its device differs.
class CFakeSenderLogic : public CNullSenderLogic {
public:
    bool z = true;   // the set is Z-class
    bool v = false;  // the set is V-class
    QMap<int, uint32_t> typeCode;
    bool bypass = false;
    bool splitLines = true;
    int validGroups = 1;
    // Senders listed here count as offline; with the list empty, any index is reported online.
    QList<int> offline;
    bool lowDelay = true;
    bool has3D = false;
    SHwSender3D settings3D;
    QList<SHwSender3D> set3D;
    QList<bool> set3DSave;
    QList<int> detected;
    QList<int> shown;  // reference-line shown flags sent
    QStringList calls;
    QList<int> fibre;  // senders in fibre-transceiver mode
    uint32_t modeResult = 0;
    QList<int> modeRefusedBy;  // senders that refuse the mode whatever modeResult says
    bool edidColorSpace = false;
    bool depth10And12 = false;
    QList<int> detectFlags;  // flags of DetectSpecialSenderInfo, in order

    bool fixedPosition = false;
    bool fixedLeftTop = false;
    bool signalChange = true;
    bool videoOut = false;
    bool hasLoad = false;  // else the caller's preset stays
    SSenderLoadParameter load;
    void GetSenderLoadParameter(int, SSenderLoadParameter& out) override {
        if (hasLoad) out = load;
    }
    uint8_t videoOutputMode = 0;
    uint8_t GetVideoOutputMode(unsigned int) override { return videoOutputMode; }
    bool IsLayerFixedPosition(int) override { return fixedPosition; }
    bool IsLayerFixedLeftTop(int) override { return fixedLeftTop; }
    bool IsSupportSignalChange(int) override { return signalChange; }
    bool IsVideoOutProcessor(int) override { return videoOut; }
    bool IsSenderZ() override { return z; }
    bool IsSupportEDIDColorSpace(int) override { return edidColorSpace; }
    bool IsSupport10BitAnd12Bit(int) override { return depth10And12; }
    QList<int> detectSenders;  // their sender indexes, in order
    // The two lists grow in step, so entry k of both belongs to the same call. The third argument
    // and the variadic ones are ignored.
    uint32_t DetectSpecialSenderInfo(int sender, EnPrcVDetectFlag flag, int, ...) override {
        detectFlags << flag;
        detectSenders << sender;
        return 0;
    }
    bool IsSenderToFiber(int s) override { return fibre.contains(s); }
    // The attempt is recorded before the answer is chosen, so a refused mode still appears in the
    // calls. A sender in modeRefusedBy gets the fixed non-zero code even when modeResult is 0; the
    // others get modeResult.
    uint32_t SetDeviceMode(int s, uint8_t mode) override {
        Record(QString("mode %1 %2").arg(s).arg(mode));
        return modeRefusedBy.contains(s) ? 0xE0830001u : modeResult;
    }
    bool IsProcessorV() override { return v; }
    // A sender without an entry in typeCode reports 17, so a case fills the map just for senders
    // of another type.
    uint32_t GetSenderTypeValue(int s) override { return typeCode.value(s, 17); }
    bool IsSenderByPass(int) override { return bypass; }
    bool IsSupportSplitLine(int) override { return splitLines; }
    int GetValidGroupCount(int) override { return validGroups; }
    bool IsSenderOnline(int s) override { return !offline.contains(s); }
    bool IsLowDelayEffective(int) override { return lowDelay; }
    QList<QThread*> detectThreads;  // where each one-sender detection ran
    // The sender and the calling thread are appended together, so a case can match entry k of
    // detected with entry k of detectThreads to see where that detection ran.
    uint32_t DetectOneSender(int s) override {
        detected << s;
        detectThreads << QThread::currentThread();
        return 0;
    }
    // The settings are copied out even when has3D is false, so a caller has to go by the return
    // value and not by whether out changed.
    bool GetSender3DInfo(int, SHwSender3D& out) override {
        out = settings3D;
        return has3D;
    }
    // The recorded text holds no sender index. The settings and the save flag go to two lists with
    // matching positions, while the text marks where the call falls among the others.
    uint32_t SetSender3DInfo(int, const SHwSender3D& s, bool save) override {
        Record("3d");
        set3D << s;
        set3DSave << save;
        return 0;
    }
    uint32_t SetSpiltLineShow(uint8_t show, int* senders, int count) override {
        // One call adds three numbers: the flag, the sender count and the first sender, or -1 for
        // an empty list. Showing lines on senders 2 and 3 therefore appends 1, 2, 2, and the
        // second call starts at entry 3.
        shown << show << count << (count > 0 ? senders[0] : -1);
        return 0;
    }
    // The first sender is read without looking at count, so the array needs at least one element.
    // The rest of the list shows up in the text just as the count.
    uint32_t SetPictureAdj(int* s, int count, const SHwPictureAdjust& a, bool save) override {
        Record(QString("pic %1 %2 %3 %4").arg(s[0]).arg(count).arg(a.brightComp).arg(save));
        return 0;
    }
    uint32_t SetBlackFadeTime(int* s, int count, int ms) override {
        Record(QString("black %1 %2 %3").arg(s[0]).arg(count).arg(ms));
        return 0;
    }
    uint32_t SaveParamToSender(int s) override {
        Record(QString("save %1").arg(s));
        return 0;
    }
    // Takes the non-recursive mutex itself, so a caller must not already hold it or the call would
    // block forever.
    void Record(const QString& c) {
        QMutexLocker lock(&mutex);
        calls << c;
    }
    QMutex mutex;
};

// Feedstage-level half of the pair: layers, inputs, canvas rules, formats and finishing. Reads
// leave the stored state alone and commands don't alter it, so a case that wants the device to
// reflect a command has to change the fields itself.
class CFakeFeedstageLogic : public CNullFeedstageLogic {
public:
    QMap<int, QList<SHwSenderLayer>> layers;  // the device's layers per sender
    // Makes GetLayerInfo fail while GetLayerCount keeps reporting the stored number, which gives
    // the page a device that announces layers but won't describe them.
    bool layerInfoFails = false;
    SHwSenderSpiltLineData lines;
    QList<SHwSetSpiltLine> sentLines;
    QList<QList<int>> finished;  // sender lists of SetOutputFinish
    QStringList calls;
    QList<QThread*> countThreads;  // threads GetLayerCount ran on
    QRect keepRatio;
    QMap<int, QRect> keepRatioByMode;  // the answer for one mode, before keepRatio
    int screenGroup = 0;
    // A processor input's signal format and interface, the screen group's
    // output format, and the formats sent.
    bool hasInputEdid = true;
    SInputVideoEDIDInfo inputEdid = {};
    int interfaceType = 16;
    SGroupEDIDInfo groupEdid = {};
    QList<SVSetInputVideoEDID> sentEdid;
    uint32_t edidResult = 0;
    // Runs inside SetOutputFinish before it returns (the worker blocks there).
    std::function<void()> onFinish;

    // Canvas rules and inputs of the canvas view.
    bool evenLimit = false;
    bool sdiLimit = false;
    bool areaLimit = false;
    int boards = 0;  // entries of the board list
    QSize inputSize{1920, 1080};
    QMap<int, QSize> inputSizes;   // by source type
    QList<SSignalPosInfo> inputs;  // the accessible inputs
    bool moveTop = true, moveBottom = true;
    QSize cutSize;
    QList<unsigned char> syncSources;
    bool hasSignal = false;
    SHwSenderVideoInfo signalInfo;
    bool hasEdid = false;
    SHwEdidInfo edidInfo;
    // On false the caller's structure keeps its earlier contents, as it does in the EDID read
    // below.
    bool GetInputSignalInfo(int, const SSignalPosInfo&, SHwSenderVideoInfo& out) override {
        if (hasSignal) out = signalInfo;
        return hasSignal;
    }
    bool GetInputSignalEDIDInfo(int, const SSignalPosInfo&, SHwEdidInfo& out) override {
        if (hasEdid) out = edidInfo;
        return hasEdid;
    }
    SVSSidePanelInfo panel;
    void GetSidePanelInfo(int, SVSSidePanelInfo& out) override { out = panel; }
    bool IsLayerEvenLimit(int) override { return evenLimit; }
    bool IsLayerSDILimit(int) override { return sdiLimit; }
    bool IsLayerTotalMaxAreaLimit(int) override { return areaLimit; }
    // Replaces whatever the vector held with default entries, so a case controls the number of
    // boards but not their contents. The field must not be negative, because it is converted to
    // size_t.
    int GetBoardInfoForOskarelPRO(int, std::vector<SBoardSignalInfo>& out, int) override {
        out.assign(size_t(boards), SBoardSignalInfo());
        return boards;
    }
    // The size is looked up by source type alone, and types missing from inputSizes fall back to
    // inputSize, 1920 by 1080 unless a case changes it.
    QSize GetInputSignalAddToLayerSize(int, const SSignalPosInfo& p) override {
        return inputSizes.value(p.sourceType, inputSize);
    }
    int GetAccessibleInputSignalCount(int) override { return inputs.size(); }
    // An index outside the list yields a default-constructed entry instead of an assertion,
    // because value() is used rather than the subscript.
    SSignalPosInfo GetAccessibleInputSignalType(int, int k) override { return inputs.value(k); }
    QString GetInputSignalTypeString(int, const SSignalPosInfo& p, bool) override {
        return QString("IN%1").arg(p.sourceType);
    }
    bool IsSupportInputSignalChangeTo(int, const SSignalPosInfo&, const SSignalPosInfo&) override {
        return true;
    }
    bool IsSupportLayerMoveTop(int, int) override { return moveTop; }
    bool IsSupportLayerMoveBottom(int, int) override { return moveBottom; }
    QSize GetInputSignalCutSize(int, const SSignalPosInfo&) override { return cutSize; }
    uint32_t RealParamSetSyncSource(unsigned char src, bool, int) override {
        syncSources << src;
        return 0;
    }
    int GetLayerCount(int s) override {
        countThreads << QThread::currentThread();
        return layers.value(s).size();
    }
    // The position in the sender's list is the layer index. The bounds are checked before the
    // subscript, which requires a valid index, and out stays untouched on failure. With two layers
    // stored, index 1 succeeds and index 2 returns false.
    bool GetLayerInfo(int s, int layer, SHwSenderLayer& out) override {
        const QList<SHwSenderLayer> l = layers.value(s);
        if (layerInfoFails || layer < 0 || layer >= l.size()) return false;
        out = l[layer];
        return true;
    }
    // Three steps, first match wins: the entry for this mode, then keepRatio, then the caller's
    // own rectangle. An entry in the map is returned even if it is a null rectangle, while a null
    // keepRatio means no answer was set and r comes back unchanged.
    QRect GetKeepRatioWHRect(int, int, QRect r, EKeepRatioWH mode) override {
        if (keepRatioByMode.contains(mode)) return keepRatioByMode.value(mode);
        return keepRatio.isNull() ? r : keepRatio;
    }
    int GetCurScreenGroupIndex(int) override { return screenGroup; }
    bool cycleOn = false;  // a preset-scene cycle runs
    // Writes just the cycle flag, so the remaining fields hold whatever the caller put there.
    bool GetSceneCycleInfo(int, SVSceneCycleInfo& out) override {
        out.bCycleOn = cycleOn;
        return true;
    }
    bool GetInputVideoEDIDInfo(int, int, int, SInputVideoEDIDInfo* out) override {
        if (!hasInputEdid || !out) return false;
        *out = inputEdid;
        return true;
    }
    // Fills in the source type alone; the rest of the caller's structure is left as it was.
    bool GetInputVideoSignalInfo(int, int, int, SInputVideoSignalInfo* out) override {
        if (!hasInputEdid || !out) return false;
        out->mark.sourceType = interfaceType;
        return true;
    }
    bool GetGroupEDIDInfo(int, SGroupEDIDInfo& out) override {
        out = groupEdid;
        return true;
    }
    // The structure is copied before the answer is given, so a format refused through edidResult
    // is still found in sentEdid. The pointer must not be null.
    uint32_t SetInputVideoEDID(int s, SVSetInputVideoEDID* e) override {
        sentEdid << *e;
        Record(QString("edid %1").arg(s));
        return edidResult;
    }
    bool GetSplitLineInfo(int, SHwSenderSpiltLineData& out) override {
        out = lines;
        return true;
    }
    uint32_t SetSpiltLineData(int s, SHwSetSpiltLine* d) override {
        sentLines << *d;
        Record(QString("lines %1 %2 %3").arg(s).arg(d->bVert).arg(d->count));
        return 0;
    }
    // The array is copied into a list because the caller's pointer need not outlive the call. The
    // order is fixed: the list is stored, the text recorded, then onFinish runs, so the callback
    // already sees this finish in both records.
    uint32_t SetOutputFinish(int* s, int count, bool save) override {
        QList<int> list;
        for (int i = 0; i < count; ++i) list << s[i];
        {
            // The inner block ends the lock before Record takes the same mutex; holding it across
            // that call would deadlock.
            QMutexLocker lock(&mutex);
            finished << list;
        }
        Record(QString("finish %1 %2").arg(count > 0 ? s[0] : -1).arg(save));
        if (onFinish) onFinish();
        return 0;
    }
    uint32_t SetLayerPositionSize(int s, int layer, QRect r, unsigned char flags,
                                  bool save) override {
        // Layer 2 of sender 0 at 10,20 sized 640 by 360 with flags 3 and saving on gives "pos 0 2
        // 10,20 640x360 f3 1". The flags print as a number, since an unsigned char promotes to int
        // here.
        Record(QString("pos %1 %2 %3,%4 %5x%6 f%7 %8")
                   .arg(s)
                   .arg(layer)
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height())
                   .arg(flags)
                   .arg(save));
        return 0;
    }
    uint32_t SetLayerInput(int s, int layer, int input, bool save) override {
        Record(QString("input %1 %2 %3 %4").arg(s).arg(layer).arg(input).arg(save));
        return 0;
    }
    uint32_t SetLayerAlpha(int s, int layer, float a, bool save) override {
        // The number is written in its short form, so 0.5 gives "0.5" and a full 1.0 gives "1"
        // without decimals.
        Record(QString("alpha %1 %2 %3 %4").arg(s).arg(layer).arg(double(a)).arg(save));
        return 0;
    }
    uint32_t SetProcessorInputLayerCoordinate(int s, SVSetInputLayerCoordinate* c) override {
        // The three layer flags are written without separators, so flags 1, 0 and 1 read "101";
        // layerValue2 follows after the letter a.
        Record(QString("vcoord %1 g%2 l%3 %4%5%6 a%7 %8,%9 %10x%11")
                   .arg(s)
                   .arg(c->groupIndex)
                   .arg(c->layerIndex)
                   .arg(c->layerFlag0)
                   .arg(c->layerFlag1)
                   .arg(c->layerFlag2)
                   .arg(c->layerValue2)
                   .arg(c->window.x)
                   .arg(c->window.y)
                   .arg(c->window.width)
                   .arg(c->window.height));
        return 0;
    }
    uint32_t SetProcessorInputLayer(int s, int input, SVSetInputLayerFeedstage* in) override {
        // Letters mark the fields: g for the group, l for the layer, s for the slot and i for the
        // video index. The unmarked pair in front is the sender and the input.
        Record(QString("vinput %1 %2 g%3 l%4 s%5 i%6")
                   .arg(s)
                   .arg(input)
                   .arg(in->groupIndex)
                   .arg(in->layerIndex)
                   .arg(in->slotNum)
                   .arg(in->videoIndex));
        return 0;
    }
    uint32_t DeleteProcessorInputLayer(int s, SVDeleteLayer* d) override {
        Record(QString("vdelete %1 g%2 l%3").arg(s).arg(d->groupIndex).arg(d->layerIndex));
        return 0;
    }
    uint32_t DeleteAllSignalLayers(int s) override {
        Record(QString("delete all %1").arg(s));
        return 0;
    }
    uint32_t SetFadingEnable(int s, bool on, bool save) override {
        Record(QString("fade %1 %2 %3").arg(s).arg(on).arg(save));
        return 0;
    }
    uint32_t SetFadingTime(int s, int ms, bool save) override {
        Record(QString("fadetime %1 %2 %3").arg(s).arg(ms).arg(save));
        return 0;
    }
    uint32_t SetSenderCut(int s, SSenderVideoAndClipInfo& c) override {
        // Of the clip structure just the width enters the text, so a case can't tell two cuts of
        // equal width apart. The structure is passed by reference but left unchanged.
        Record(QString("cut %1 %2").arg(s).arg(c.cutWidth));
        return 0;
    }
    uint32_t SetInputVideoClip(int s, int slot, int index, SSenderVideoAndClipInfo& c) override {
        Record(QString("vcut %1 %2 %3 %4").arg(s).arg(slot).arg(index).arg(c.cutWidth));
        return 0;
    }
    // The canvas size's sends, what they answer, and the processor's answer
    // asked after them.
    QStringList canvasCalls;
    uint32_t sizeAnswer = 0, originalAnswer = 0, confirmAnswer = 0;
    // The canvas sends go to canvasCalls and not to calls, which keeps their order relative to
    // each other but not to the other commands. A saved full-HD size for sender 0 reads "size 0
    // 1920x1080 1". The text is added before sizeAnswer is returned, so a refused size is listed
    // too.
    uint32_t SetOutPutSize(int s, int w, int h, bool save) override {
        canvasCalls << QString("size %1 %2x%3 %4").arg(s).arg(w).arg(h).arg(save);
        return sizeAnswer;
    }
    uint32_t SetOutPutOriginalSize(int s, int w, int h, bool save) override {
        canvasCalls << QString("original %1 %2x%3 %4").arg(s).arg(w).arg(h).arg(save);
        return originalAnswer;
    }
    // Has its own answer, so a case can let both size sends succeed and still have the
    // confirmation fail, or the reverse.
    uint32_t ConfirmProcessorAnswers(int s) override {
        canvasCalls << QString("confirm %1").arg(s);
        return confirmAnswer;
    }
    void Record(const QString& c) {
        QMutexLocker lock(&mutex);
        calls << c;
    }
    // Guards calls and finished.
    QMutex mutex;
};
