/*
 * Holds the state of one sending device: its identity, output ports, canvas and the picture and
 * input settings. The settings sit in two parameter blocks that exist side by side in every
 * object, and the private helpers IsV, V and Z pick the block anew at each access. The device
 * class therefore has to be set before class-dependent settings are written, or they land in the
 * other block. Where a class lacks a setting, the inline getter gives a fixed value, and the
 * setter drops the input or returns false. The ports form a fixed array inside the object, beside
 * a separate count and the index of the current one.
 */
#pragma once
// One sending device of the project with its 160 output ports.
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUuid>

#include "FenxDataExport.h"
#include "Port.h"
#include "SenderParam.h"

// Sizes the port array inside each sender and is also the starting port count. The array never
// shrinks: a sender with a lower count still carries all of these port objects.
constexpr int SENDER_PORT_SLOTS = 160;

// Colour-space transform of a sender (a stored value may lie outside).
enum ETrasSpaceMode : int {
    // The underlying type is fixed to int, so casting a stored number such as 7 to this enum is
    // well defined and keeps the 7. A switch over the mode needs a default branch for that reason.
    TRAS_SPACE_DCI_P3 = 0,
    TRAS_SPACE_REC709 = 1,
    TRAS_SPACE_SCREEN = 2,  // the screen's own colours
};

// Input selection of a sender.
enum EVideoSelect : int {
    // Stored in the sender block only. A class 4 sender reports -1 through GetVideoSetInfo, which
    // matches none of these values.
    VIDEO_SELECT_AUTO = 0,
    VIDEO_SELECT_HDMI = 1,
    VIDEO_SELECT_DVI = 2,
};

// A sender can't be copied or assigned, so lists hold pointers to senders and duplicating a device
// means filling an existing object through CopySender or LayoutCopy. The inline accessors take no
// lock and announce no change, so threads that share a sender need their own locking, and views
// have to be refreshed by the caller.
class FENXDATA_EXPORT CSender {
public:
    CSender();
    CSender(const CSender&) = delete;
    CSender& operator=(const CSender&) = delete;
    // Virtual, so deleting a derived object through a CSender pointer runs the whole destructor
    // chain.
    virtual ~CSender();

    // Identity
    QUuid GetId() const { return m_id; }
    void SetId(const QUuid& id);
    void SetIndex(int index) { m_index = index; }
    QString GetSenderName() const { return m_senderName; }
    // Without what a name cannot hold (CXmlDocumentWriter::CleanName): such a
    // character would make the project file unreadable.
    void SetSenderName(const QString& name);
    int GetDeviceClass() const { return m_deviceClass; }
    // Switches which block later calls use, but moves no values. With class 2, SetBrightness(50)
    // writes the sender block; after SetDeviceClass(4), GetBrightness reads the other block's own
    // brightness, and the 50 shows up again once the class goes back to 2.
    void SetDeviceClass(int deviceClass) { m_deviceClass = deviceClass; }
    int GetProcessorType() const { return m_processorType; }
    void SetProcessorType(int type) { m_processorType = type; }
    bool IsExportConfig() const { return m_bExportConfig; }
    void SetExportConfig(bool on) { m_bExportConfig = on; }
    unsigned int GetNetSenderIP() const { return m_netSenderIP; }
    void SetNetSenderIP(unsigned int ip) { m_netSenderIP = ip; }
    int GetSignalFreq() const { return m_signalFreq; }
    void SetSignalFreq(int freq) { m_signalFreq = freq; }
    int GetColorDepth() const { return m_colorDepth; }
    void SetColorDepth(int depth) { m_colorDepth = depth; }
    // Background picture behind the canvas: shown, alpha (255 opaque), stretched.
    bool GetBKImgShow() const { return m_bBkImgShow; }
    void SetBKImgShow(bool on) { m_bBkImgShow = on; }
    unsigned char GetBKImgAlpha() const { return m_bkImgAlpha; }
    // The full range of unsigned char is valid, so nothing has to be clamped here. A larger int
    // passed in wraps on conversion: 256 becomes 0.
    void SetBKImgAlpha(unsigned char alpha) { m_bkImgAlpha = alpha; }
    bool GetBKImgStretch() const { return m_bBkImgStretch; }
    void SetBKImgStretch(bool on) { m_bBkImgStretch = on; }
    QRect GetMonitorRenderArea() const { return m_monitorRenderArea; }
    void SetMonitorRenderArea(QRect area) { m_monitorRenderArea = area; }
    int GetMonitorRenderRelativePos() const { return m_monitorRenderRelativePos; }
    void SetMonitorRenderRelativePos(int pos) { m_monitorRenderRelativePos = pos; }
    QPoint GetMonitorRcvOffsetPt() const { return m_monitorRcvOffsetPt; }
    void SetMonitorRcvOffsetPt(QPoint pt) { m_monitorRcvOffsetPt = pt; }
    void ResetMonitorRenderParam(bool resetPos);
    // Reads the flag and both port numbers together, so a caller can't see a pair that belongs to
    // another state of the flag.
    void GetMultiNetPortInfo(bool& on, int& first, int& second) const;
    void SetMultiNetPortInfo(bool on, int first, int second);

    // Ports
    int GetPortCount() const { return m_portCount; }
    void SetPortCount(int count);
    CPort* GetPort(int index);
    const CPort* GetPort(int index) const;
    // Goes through GetPort, so the recent index gets the same treatment as an index passed in by a
    // caller. Not const, because the port handed out may be changed.
    CPort* GetCurPort() { return GetPort(m_recentPortIndex); }
    int GetRecentPortIndex() const { return m_recentPortIndex; }
    // The index is public as a field too; going through this call lets the caller see from the
    // result whether the new index was taken.
    bool SetRecentPortIndex(int index);
    bool HaveBkPorts() const;
    bool ExistBackupDest(bool* selfBackup) const;
    void ClearAllTiles();
    bool LayoutCopy(const CSender& other);
    bool CopySender(const CSender& other);

    // Canvas and offset
    QSize GetCanvasSize() const { return m_canvasSize; }
    void SetCanvasSize(QSize size);
    QRect GetBound() const;
    // Not const, unlike GetCanvasSize and GetBound, so it can't be called through a const CSender.
    QSize GetOffset();
    void OffsetValid();
    // Stores the pair exactly as given, with no comparison to the canvas or to the ports.
    void SetOffset(QSize offset) { m_offset = offset; }

    // Layout queries over the ports in use
    bool GetTileSet(CTileSet& out);
    bool GetTileGroupSet(CTileGroupSet& out);
    bool GetAllGroupsFromTileSet(QList<QUuid>& ids, CTileSet& tiles);
    bool GetAllTileSetInGroup(CTileSet& out, QUuid groupId);
    bool GetAllTileSetInGroupPart(CTileSet& out, CTileGroupSet* subGroups);
    bool GetTileSetInGroupRecursive(CTileSet& out, QUuid groupId);
    bool RemoveGroupWhenTileOut(QList<QUuid>& ids, CTileSet& tiles);
    bool IsSelectMultiPortTile(int port);

    // Parameter blocks: class 4 uses the video-processor block, every other
    // class the sender block; the class is read at every call.
    int GetBrightness() const { return IsV() ? V().brightness : Z().brightness; }
    // Both arms are cast to void so that the conditional compiles even where the two blocks
    // declare a field with different types. The setters below use the same pattern.
    void SetBrightness(int v) { IsV() ? void(V().brightness = v) : void(Z().brightness = v); }
    bool IsAdjByColorTemp() const { return IsV() ? V().bAdjByColorTemp : Z().bAdjByColorTemp; }
    void SetAdjByColorTemp(bool v) {
        IsV() ? void(V().bAdjByColorTemp = v) : void(Z().bAdjByColorTemp = v);
    }
    int GetColorTempValue() const { return IsV() ? V().colorTemp : Z().colorTemp; }
    void SetColorTempValue(int v) { IsV() ? void(V().colorTemp = v) : void(Z().colorTemp = v); }
    QColor GetCurColorRGB() const { return IsV() ? V().curColor : Z().curColor; }
    void SetCurColorRGB(QColor v) { IsV() ? void(V().curColor = v) : void(Z().curColor = v); }
    int GetCurTestModel() const { return IsV() ? V().curTestModel : Z().curTestModel; }
    void SetCurTestModel(int v) { IsV() ? void(V().curTestModel = v) : void(Z().curTestModel = v); }
    // Picture adjustment can't be turned off for class 4: the getter answers true whatever is
    // stored, and the setter leaves both blocks alone. For other classes the stored flag decides.
    bool IsPicAdjEnable() const { return IsV() ? true : Z().bPicAdjEnable; }
    void SetPicAdjEnable(bool v) {
        if (!IsV()) Z().bPicAdjEnable = v;
    }
    int GetHueValue() const { return IsV() ? V().hue : Z().hue; }
    void SetHueValue(int v) { IsV() ? void(V().hue = v) : void(Z().hue = v); }
    int GetSatuValue() const { return IsV() ? V().saturation : Z().saturation; }
    void SetSatuValue(int v) { IsV() ? void(V().saturation = v) : void(Z().saturation = v); }
    int GetBrightCompValue() const { return IsV() ? V().brightComp : Z().brightComp; }
    void SetBrightCompValue(int v) { IsV() ? void(V().brightComp = v) : void(Z().brightComp = v); }
    int GetContrastValue() const { return IsV() ? V().contrast : Z().contrast; }
    void SetContrastValue(int v) { IsV() ? void(V().contrast = v) : void(Z().contrast = v); }
    // Returns int rather than the enum for two reasons: -1 stands for a class without this
    // setting, and the stored number may match none of the enumerators. Check for both before
    // casting the result.
    int GetColorSpaceTransMode() const { return IsV() ? -1 : Z().colorSpaceTransMode; }
    void SetColorSpaceTransMode(ETrasSpaceMode v) {
        if (!IsV()) Z().colorSpaceTransMode = v;
    }
    int GetHDRStatus() const { return IsV() ? V().exactColor.hdrStatus : Z().hdrStatus; }
    void SetHDRStatus(int v) {
        if (!IsV()) Z().hdrStatus = v;
    }
    bool IsHDRDynamicCali() const {
        return IsV() ? V().exactColor.bHdrDynamicCali : Z().bHdrDynamicCali;
    }
    void SetHDRDynamicCali(bool v) {
        IsV() ? void(V().exactColor.bHdrDynamicCali = v) : void(Z().bHdrDynamicCali = v);
    }
    // Class 4 reports false here even while its exact-colour record carries an HDR status, so this
    // flag alone says nothing about GetHDRStatus.
    bool IsHDREnable() const { return IsV() ? false : Z().bHdrEnable; }
    void SetHDREnable(bool v) {
        if (!IsV()) Z().bHdrEnable = v;
    }
    bool IsExactColorEnable() const { return IsV() ? V().exactColor.bExactColor : Z().bExactColor; }
    void SetExactColor(bool v) {
        IsV() ? void(V().exactColor.bExactColor = v) : void(Z().bExactColor = v);
    }
    int GetVideoSetInfo() const { return IsV() ? -1 : Z().videoSelect; }
    void SetVideoSetInfo(EVideoSelect v) {
        if (!IsV()) Z().videoSelect = v;
    }
    bool IsFreezed() const { return IsV() ? V().bFreezed : Z().bFreezed; }
    void SetFreezed(bool v) { IsV() ? void(V().bFreezed = v) : void(Z().bFreezed = v); }
    bool IsBlackout() const { return IsV() ? V().bBlackout : Z().bBlackout; }
    void SetBlackout(bool v) { IsV() ? void(V().bBlackout = v) : void(Z().bBlackout = v); }
    // The fade time exists for class 4 only. Other classes report 0 and ignore the setter,
    // although they do have a blackout flag of their own.
    float GetBlackoutFadeTime() const { return IsV() ? V().blackoutFadeTime : 0.f; }
    void SetBlackoutFadeTime(float v) {
        if (IsV()) V().blackoutFadeTime = v;
    }
    bool IsBetterGray() const { return IsV() ? V().bBetterGray : Z().bBetterGray; }
    void SetBetterGray(bool v) { IsV() ? void(V().bBetterGray = v) : void(Z().bBetterGray = v); }
    bool IsZeroLatency() const { return IsV() ? false : Z().bZeroLatency; }
    void SetZeroLatency(bool v) {
        if (!IsV()) Z().bZeroLatency = v;
    }
    bool IsLowLatency() const { return IsV() ? V().bLowLatency : Z().bLowLatency; }
    void SetLowLatency(bool v) { IsV() ? void(V().bLowLatency = v) : void(Z().bLowLatency = v); }
    // Needs HasBoardOptions and not merely a class other than 4. A class 1 sender keeps its
    // low-latency flag in the sender block, yet gets 0 here, and the setter leaves the stored byte
    // unchanged.
    uint8_t GetLowLatencyBoard() const { return HasBoardOptions() ? Z().lowLatencyBoard : 0; }
    void SetLowLatencyBoard(uint8_t v) {
        if (HasBoardOptions()) Z().lowLatencyBoard = v;
    }
    uint8_t GetNetPortConfig() const { return HasBoardOptions() ? Z().netPortConfig : 0; }
    void SetNetPortConfig(uint8_t v) {
        if (HasBoardOptions()) Z().netPortConfig = v;
    }
    // Follows the same board rule as the two settings above, so classes 1 and 4 both report false,
    // even if the flag was set earlier under another class.
    bool IsGostravinchange() const { return HasBoardOptions() ? Z().bRelayBoard : false; }
    void SetGostravinchange(bool v) {
        if (HasBoardOptions()) Z().bRelayBoard = v;
    }
    bool IsFiberout() const { return IsV() ? V().bFiberout : Z().bFiberout; }
    void SetFiberout(bool v) { IsV() ? void(V().bFiberout = v) : void(Z().bFiberout = v); }
    bool IsSyncSource() const { return IsV() ? false : Z().bSyncSource; }
    void SetSyncSource(bool v) {
        if (!IsV()) Z().bSyncSource = v;
    }
    // The reverse of the settings around it: only class 4 stores this state. Other classes report
    // false, and a value set for them is lost.
    bool IsSignalAbnormal() const { return IsV() ? V().bSignalAbnormal : false; }
    void SetSignalAbnormal(bool v) {
        if (IsV()) V().bSignalAbnormal = v;
    }
    uint8_t GetInputAudio() const { return IsV() ? 0 : Z().inputAudio; }
    // The result tells whether the value was stored. For class 4, SetInputAudio(3) returns false
    // and GetInputAudio stays at 0; that class describes its audio input with the position record
    // of SetInputAudioV instead.
    bool SetInputAudio(uint8_t v) {
        if (IsV()) return false;
        Z().inputAudio = v;
        return true;
    }
    int GetInputVolume() const { return IsV() ? V().inputVolume : Z().inputVolume; }
    bool SetInputVolume(int v) {
        IsV() ? void(V().inputVolume = v) : void(Z().inputVolume = v);
        return true;
    }
    // Reads the class 4 block without looking at the class, while the setter refuses other
    // classes. After a class change the getter can therefore still give the position stored
    // earlier under class 4.
    SSignalPosInfo GetInputAudioV() const { return V().inputAudio; }
    bool SetInputAudioV(const SSignalPosInfo& v) {
        if (!IsV()) return false;
        V().inputAudio = v;
        return true;
    }
    uint16_t GetFadeTime() const { return IsV() ? V().fadeTime : Z().fadeTime; }
    // The sender block is written for every class, and the class 4 block in addition when it is
    // active. Setting 500 under class 4 thus still reads 500 after a change to class 2. Setting
    // 500 under class 2 leaves the class 4 value as it was.
    bool SetFadeTime(uint16_t v) {
        Z().fadeTime = v;
        if (IsV()) V().fadeTime = v;
        return true;
    }
    uint32_t GetVsyncDelay() const { return IsV() ? V().vsyncDelay : Z().vsyncDelay; }
    bool SetVsyncDelay(uint32_t v) {
        IsV() ? void(V().vsyncDelay = v) : void(Z().vsyncDelay = v);
        return true;
    }
    // A 0 from class 4 can't be told from a stored 0. Only the false returned by the setter shows
    // that the class has no such setting; the two frequency settings below work the same way.
    int GetSyncLockSocue() const { return IsV() ? 0 : Z().syncLockSource; }
    bool SetSyncLockSocue(int v) {
        if (IsV()) return false;
        Z().syncLockSource = v;
        return true;
    }
    uint32_t GetVSyncFreq() const { return IsV() ? 0 : Z().vsyncFreq; }
    bool SetVSyncFreq(uint32_t v) {
        if (IsV()) return false;
        Z().vsyncFreq = v;
        return true;
    }
    int GetVSyncMultiFreq() const { return IsV() ? 0 : Z().vsyncMultiFreq; }
    bool SetVSyncMultiFreq(int v) {
        if (IsV()) return false;
        Z().vsyncMultiFreq = v;
        return true;
    }
    uint8_t GetVSyncMultiWay() const { return IsV() ? 0 : Z().vsyncMultiWay; }
    // From here through the virtual-pixel settings the setters return nothing, so a value given to
    // a class 4 sender is dropped without a sign to the caller.
    void SetVSyncMultiWay(uint8_t v) {
        if (!IsV()) Z().vsyncMultiWay = v;
    }
    uint8_t GetVSyncMultiFlag() const { return IsV() ? 0 : Z().vsyncMultiFlag; }
    void SetVSyncMultiFlag(uint8_t v) {
        if (!IsV()) Z().vsyncMultiFlag = v;
    }
    uint8_t GetVirtualPixStatus() const { return IsV() ? 0 : Z().virtualPixStatus; }
    void SetVirtualPixStatus(uint8_t v) {
        if (!IsV()) Z().virtualPixStatus = v;
    }
    uint8_t GetVirtualPixRouting() const { return IsV() ? 0 : Z().virtualPixRouting; }
    void SetVirtualPixRouting(uint8_t v) {
        if (!IsV()) Z().virtualPixRouting = v;
    }
    int GetVirtualPixRowOffset() const { return IsV() ? 0 : Z().virtualPixRowOffset; }
    void SetVirtualPixRowOffset(int v) {
        if (!IsV()) Z().virtualPixRowOffset = v;
    }
    int GetVirtualPixColOffset() const { return IsV() ? 0 : Z().virtualPixColOffset; }
    void SetVirtualPixColOffset(int v) {
        if (!IsV()) Z().virtualPixColOffset = v;
    }
    bool GetDynamicBrightnessEnabled() const {
        return IsV() ? false : Z().peakBrightness.bDynamicBrightness;
    }
    // Changes one field of the peak-brightness record and leaves its coefficients as they are, so
    // switching the feature off and on again loses no tuning.
    void SetDynamicBrightnessEnabled(bool v) {
        if (!IsV()) Z().peakBrightness.bDynamicBrightness = v;
    }
    void SetDynamicBrightnessSharpen(int v) {
        if (!IsV()) Z().peakBrightness.sharpen = v;
    }
    bool Get3DEnable() const { return IsV() ? V().sender3D.bEnable : Z().sender3D.bEnable; }
    // Touches only the enable flag inside the 3D record of the active block. The other 3D values
    // survive, which makes this the call for a plain on/off switch, while Set3D takes a complete
    // record.
    bool Set3DEnable(bool v) {
        IsV() ? void(V().sender3D.bEnable = v) : void(Z().sender3D.bEnable = v);
        return true;
    }
    bool GetColorCubeIsAllSignal() const {
        return IsV() ? V().bColorCubeAllSignal : Z().bColorCubeAllSignal;
    }
    bool SetColorCubeIsAllSignal(bool v) {
        IsV() ? void(V().bColorCubeAllSignal = v) : void(Z().bColorCubeAllSignal = v);
        return true;
    }
    bool GetColorCurveIsAllSignal() const {
        return IsV() ? V().bColorCurveAllSignal : Z().bColorCurveAllSignal;
    }
    bool SetColorCurveIsAllSignal(bool v) {
        IsV() ? void(V().bColorCurveAllSignal = v) : void(Z().bColorCurveAllSignal = v);
        return true;
    }
    bool SetSelSubBoardIndex(int index, int type);
    int GetSelSubBoardIndex() const { return IsV() ? V().selSubBoardIndex : Z().selSubBoardIndex; }
    int GetSelSubBoardType() const { return IsV() ? V().selSubBoardType : Z().selSubBoardType; }
    bool SetSelFeedstageIndex(int index, int second);
    void GetSelFeedstageIndex(int& index, int& second) const;
    // This and the accessors down to the video output mode use the class 4 block whatever the
    // class is. Values loaded before the class is known are kept, but a setter returning true
    // doesn't mean that the current class makes use of the value.
    int GetOriginalCanvaWidth() const { return V().originalCanvasWidth; }
    bool SetOriginalCanvaWidth(int v) {
        V().originalCanvasWidth = v;
        return true;
    }
    int GetOriginalCanvaHeight() const { return V().originalCanvasHeight; }
    bool SetOriginalCanvaHeight(int v) {
        V().originalCanvasHeight = v;
        return true;
    }
    uint8_t GetDeviceMode() const { return V().deviceMode; }
    bool SetDeviceMode(uint8_t v) {
        V().deviceMode = v;
        return true;
    }
    uint8_t GetFiberMode() const { return V().fiberMode; }
    bool SetFiberMode(uint8_t v) {
        V().fiberMode = v;
        return true;
    }
    uint8_t GetVideoOutputMode() const { return V().videoOutputMode; }
    bool SetVideoOutputMode(uint8_t v) {
        V().videoOutputMode = v;
        return true;
    }

    // Records
    void GetExactColorInfo(SExactColorParam& out) const;
    void SetExactColorInfo(SExactColorParam param);
    void GetCuttingLineInfo(SCuttingLineParam& out) const;
    void SetCuttingLineInfo(const SCuttingLineParam& param);
    // The pointer carries no element count, so caller and sender have to agree on the array length
    // beforehand. A plain pointer to a single record compiles just as well.
    void GetLayerInfo(SLayerWndParam* layers) const;
    void SetLayerInfo(SLayerWndParam* layers);
    bool GetPortGroupInfo(SPortGroupParam& out) const;
    void SetPortGroupInfo(const SPortGroupParam& param);
    bool GetVSyncInfo(SVSyncParam& out) const;
    void SetVSyncInfo(const SVSyncParam& param);
    bool GetFrequencyFrameMultiParam(SFrequencyFrameMultiParam* out) const;
    void SetFrequencyFrameMultiParam(const SFrequencyFrameMultiParam* param);
    // These single-field setters write straight into the record inside the active block, because
    // FreqFrame returns a reference. Each changes one byte and leaves the rest of the record, so
    // several calls in a row build up one record. A class change in between would split the values
    // over both blocks.
    void SetFrequencyFlag(uint8_t v) { FreqFrame().frequencyFlag = v; }
    void SetFrequencySetting(uint8_t v) { FreqFrame().frequencySetting = v; }
    void SetFrequencyCount(uint8_t v) { FreqFrame().frequencyCount = v; }
    void SetFrameFlag(uint8_t v) { FreqFrame().frameFlag = v; }
    void SetFrameCount(uint8_t v) { FreqFrame().frameCount = v; }
    void SetFrameSetting(const SFrameRemapping& entry, int index);
    uint8_t GetFrequencyFlag() const { return FreqFrame().frequencyFlag; }
    uint8_t GetFrequencySetting() const { return FreqFrame().frequencySetting; }
    uint8_t GetFrequencyCount() const { return FreqFrame().frequencyCount; }
    uint8_t GetFrameFlag() const { return FreqFrame().frameFlag; }
    uint8_t GetFrameCount() const { return FreqFrame().frameCount; }
    bool GetFrameSetting(SFrameRemapping* out, int index) const;
    bool Get3D(Sender3D& out) const;
    bool Set3D(const Sender3D& param);
    bool GetDMX(SenderDMX& out) const;
    bool SetDMX(const SenderDMX& param);
    bool GetSenderVideoInfo(SenderVideoInfo* out) const;
    bool SetSenderVideoInfo(const SenderVideoInfo* param);
    bool GetInputRange(int input) const;
    bool SetInputRange(int input, bool range);
    bool GetInputClipInfo(SenderVideoInputClip* out) const;
    bool SetInputClipInfo(const SenderVideoInputClip* param);
    bool GetInputJointOffsetInfo(SenderJointOffset* out) const;
    bool SetInputJointOffsetInfo(const SenderJointOffset* param);
    bool GetInputEDIDInfo(SenderEDID* out) const;
    bool SetInputEDIDInfo(const SenderEDID* param);
    bool GetPeakBrightnessCoef(SSenderPeakBrightness& out) const;
    void SetPeakBrightnessCoefTable(SSenderPeakBrightness& param);
    SInputVideoHotBackup GetHotBackupInfo(SInputVideoHotBackup& out) const;
    bool SetHotBackupInfo(SInputVideoHotBackup& param);
    bool GetProcessorSupportInfo(SSupportOptionsInfo& out) const;
    // Kept once per sender outside the two parameter blocks, so the stored record doesn't change
    // or switch when the device class does.
    void SetProcessorSupportInfo(const SSupportOptionsInfo& param) { m_supportOptions = param; }

    // Colour cube
    bool SetColorCubeEnable(bool enable, int slot, int source);
    bool GetColorCubeEnable(int slot, int source) const;
    bool SetColorCubeParam(int row, int column, float value, int slot, int source);
    float GetColorCubeParam(int row, int column, int slot, int source) const;
    bool SetColorCubeParam(SInputVideoColorCubeParam param);
    bool GetColorCubeParam(SInputVideoColorCubeParam& out, int slot, int source) const;
    bool SetColorCubeParams(const QList<SInputVideoColorCubeParam>& list);
    // Takes the same path as SetColorCubeParams, so a change to that method reaches callers of
    // both names.
    bool SetProcessorColorCubeInfo(const QList<SInputVideoColorCubeParam>& list) {
        return SetColorCubeParams(list);
    }
    bool GetColorCubeParams(QList<SInputVideoColorCubeParam>& out) const;
    bool GetProcessorColorCubeInfo(QList<SInputVideoColorCubeParam>& out) const;
    // Addressed by slot alone, unlike the rest of the cube settings, so a caller can't give a
    // different gamma for each source of a slot.
    bool SetColorCubeGamma(float gamma, int slot);
    float GetColorCubeGamma(int slot) const;

    // Colour curve
    bool SetColorCurveEnable(bool enable, int slot, int source);
    bool GetColorCurveEnable(int slot, int source) const;
    bool SetColorCurveLock(bool lock, int slot, int source);
    bool GetColorCurveLock(int slot, int source) const;
    bool SetColorCurveParam(SInputVideoColorCurveParam param);
    bool SetColorCurveParams(const QList<SInputVideoColorCurveParam>& list);
    bool GetColorCurveParams(QList<SInputVideoColorCurveParam>& out) const;
    bool SetProcessorColorCurveInfo(const QList<SInputVideoColorCurveParam>& list);
    // The list is taken by non-const reference, so a temporary can't be passed; the caller needs a
    // named list.
    bool SetColorCurveAdjPoint(int channel, QList<QPointF>& points, int slot, int source);
    bool GetColorCurveAdjPoint(int channel, QList<QPointF>& points, int slot, int source) const;

    // 3D LUT
    bool Set3DLUTEnable(bool enable, int slot, int source);
    bool Get3DLUTEnable(int slot, int source) const;
    bool Set3DLutStrength(float strength, int slot, int source);
    float Get3DLUTStrength(int slot, int source) const;
    bool Set3DLUTFileName(QString name, int slot, int source);
    QString Get3DLUTFileName(int slot, int source) const;
    bool Set3DLUTFileTitle(QString title, int slot, int source);
    QString Get3DLUTFileTitle(int slot, int source) const;
    // Hands out a writable pointer and isn't const. Code that holds a const CSender has to use the
    // single getters above, and edits made through the pointer pass none of the setters.
    SInputVideo3DLUTParam* Get3DLUTData(int slot, int source);
    bool Reset3DLUTData(int slot, int source);
    bool Set3DLUTData(const QList<SInputVideo3DLUTParam>& list);

    // Input video and balance lists
    bool GetInputVideoInfo(QList<SInputVideoParam>& out) const;
    void SetInputVideoInfo(const QList<SInputVideoParam>& list);
    bool GetSenderBalancedSetting(QList<SenderBalanced>& out) const;
    void SetSenderBalancedSetting(const QList<SenderBalanced>& list);

    // The fields are public, so code can write them directly. Doing so skips whatever the matching
    // setter does, which matters for the setters that are more than a plain assignment, such as
    // those for the name, canvas size, port count and recent port.
    int m_signalFreq = 60;
    int m_colorDepth = 8;
    QSize m_canvasSize{1920, 1080};
    QUuid m_id;
    QString m_senderName;
    QString m_printName;
    bool m_bPrintName = false;
    int m_portCount = SENDER_PORT_SLOTS;
    QUuid m_groupId;
    QSize m_offset{0, 0};
    int m_recentPortIndex = 0;
    // Held by value: the ports are created and destroyed with the sender, and a pointer to an
    // element must not outlive it. The array also makes the object large, so senders are better
    // created on the heap than on the stack.
    CPort m_ports[SENDER_PORT_SLOTS];
    // About half opacity, 127 of 255.
    unsigned char m_bkImgAlpha = 127;
    bool m_bBkImgShow = false;
    bool m_bBkImgStretch = false;
    unsigned int m_netSenderIP = 0;
    // A width and height of -1 make the rectangle invalid, so QRect::isValid returns false until
    // an area has been set.
    QRect m_monitorRenderArea{-1, -1, -1, -1};
    int m_monitorRenderRelativePos = -1;
    // Starts at (-1, -1) because (0, 0) is a usable offset. QPoint::isNull is no test for the
    // unset state, as it is true for (0, 0) only.
    QPoint m_monitorRcvOffsetPt{-1, -1};
    bool m_bMultiNetPort = false;
    int m_multiNetPortFirst = -1;
    int m_multiNetPortSecond = -1;
    // A new sender thus begins with the sender block and with the board options available: 2 is
    // neither 4 nor 1.
    int m_deviceClass = 2;
    int m_processorType = 0;
    int m_index = 0;
    bool m_bExportConfig = true;
    SProcessorVParam m_processorVParam;
    SProcessorZParam m_processorZParam;
    SSupportOptionsInfo m_supportOptions;

private:
    bool IsV() const { return m_deviceClass == 4; }
    // Narrower than "not class 4": class 1 uses the sender block as well but is excluded here.
    // Class 2 gives true, classes 1 and 4 give false.
    bool HasBoardOptions() const { return m_deviceClass != 4 && m_deviceClass != 1; }
    SProcessorVParam& V() { return m_processorVParam; }
    // The const overloads let the getters stay const and keep them from changing a block by
    // accident.
    const SProcessorVParam& V() const { return m_processorVParam; }
    SProcessorZParam& Z() { return m_processorZParam; }
    const SProcessorZParam& Z() const { return m_processorZParam; }
    SFrequencyFrameMultiParam& FreqFrame() {
        // Both arms are lvalues of the same type, so the result refers to the stored record and
        // not to a temporary copy. If one block declared this field with another type, that would
        // no longer hold and the setters built on it would break.
        return IsV() ? V().freqFrameMulti : Z().freqFrameMulti;
    }
    const SFrequencyFrameMultiParam& FreqFrame() const {
        return IsV() ? V().freqFrameMulti : Z().freqFrameMulti;
    }
    template <typename T>
    T* FindInput(QList<T>& list, int slot, int source, bool claim, bool claimSource);
    // Takes the list as const and has no claim arguments, so a lookup made by a getter can't alter
    // a record or add one.
    template <typename T>
    const T* FindInput(const QList<T>& list, int slot, int source) const;
    // Changes the record an input already has; false when it has none.
    template <typename T, typename Edit>
    bool EditInput(QList<T>& list, int slot, int source, Edit edit);
};

using CSenderArray = QList<CSender*>;
