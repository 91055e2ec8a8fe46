/*
 * Gives pages a table of pure virtual calls for editing soft-edge lines, saving or resetting them
 * on receivers, moving coefficients between files and receivers, and setting multi-level seam
 * brightness. The class holds no data, so the current line, the edit mode and the current level,
 * which many calls use without naming them, live in the implementing object. Calls are dispatched
 * by table position, so pages and library must be built from the same declaration order.
 */
#pragma once
// Advanced soft-edge logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class.
#include <cstdint>

#include "HwReceiverParamDefine.h"

class ICustomProgressbar;
class QString;
class QWidget;
// Slot 32 takes this struct by value. A forward declaration is enough to declare such a parameter,
// but code that calls or implements the slot needs the full definition.
struct SEepromMultiSeamData;

// A new call belongs after slot 32. One inserted at 5 would move BlendlineFlicker and the 27 slots
// behind it, and a page built with the old order would reach the new call when it asks for
// BlendlineFlicker.
class IAdvancedBlendlineLogic {
public:
    /* 0 */ virtual bool CurLineSelectedSendToRcv() = 0;
    /* 1 */ virtual uint32_t SaveAllRecordToRcv(ICustomProgressbar* bar) = 0;
    /* 2 */ virtual void SetLineDataReadEnable(bool on, int start, int count) = 0;
    /* 3 */ virtual void UpdateEdgeDataShow(bool on) = 0;
    /* 4 */ virtual bool ShowCross() = 0;
    /* 5 */ virtual bool BlendlineFlicker() = 0;
    /* 6 */ virtual bool SenderSetCurEdge(bool show) = 0;
    /* 7 */ virtual bool BlendlineEnable(void* host) = 0;
    /* 8 */ virtual bool BlendlineRelease(bool clearScreenInfo) = 0;
    /* 9 */ virtual bool CheckDMX() = 0;
    /* 10 */ virtual void ClearSenderShowLine() = 0;
    /* 11 */ virtual bool IsEnterBlendlineMode() = 0;
    /* 12 */ virtual void SetEnterBlendlineMode(bool on) = 0;
    /* 13 */ virtual bool ResetSelectRcvBlendline() = 0;
    /* 14 */ virtual uint32_t ResetBlendline(int sender, int port, int rcv, bool ask) = 0;
    /* 15 */ virtual bool ModifySelectRcvBlendlineBorder(bool reset, bool blank, float percent,
                                                         ICustomProgressbar* bar) = 0;
    /* 16 */ virtual bool ModifyRcvBlendlineBorder(bool reset, bool blank, float percent,
                                                   int sender, int port, int rcv, bool, int,
                                                   int) = 0;
    /* 17 */ virtual uint32_t ResetAllBlendline(int sender, int port, int rcv) = 0;
    /* 18 */ virtual uint32_t SaveAllReset() = 0;
    /* 19 */ virtual uint32_t ReadCoefFromFileToRcv(const QString& path, int* senders, int count,
                                                    QString& message, ICustomProgressbar* bar) = 0;
    /* 20 */ virtual uint32_t SaveSenderSeamCoefToFile(const QString& path, int sender,
                                                       float* image, int n, QWidget* parent) = 0;
    /* 21 */ virtual uint32_t ReadSeamCoefFromRcvBySender(int sender, float* image, int n,
                                                          QString& message,
                                                          ICustomProgressbar* bar) = 0;
    /* 22 */ virtual int GetMultiSeamBright(int level) = 0;
    /* 23 */ virtual uint32_t SetMultiSeamBright(int sender, int level, int brightness) = 0;
    /* 24 */ virtual uint32_t GetMultiSeamInfoFormRcvInfo() = 0;
    /* 25 */ virtual bool IsMultiSeamEnable() = 0;
    /* 26 */ virtual bool IsSupportMultiSeam() = 0;
    /* 27 */ virtual int GetMultiSeamCurLevel() = 0;
    /* 28 */ virtual int GetLevelSeamCount() = 0;
    /* 29 */ virtual uint32_t SetMultiSeamEnable(int sender, bool on) = 0;
    /* 30 */ virtual uint32_t LoadSeamDataByManualSwitch(int sender, int level) = 0;
    /* 31 */ virtual uint32_t ReadMultiSeamBrightSwitch(int sender) = 0;
    /* 32 */ virtual uint32_t WriteMultiSeamBrightSwitch(int sender, SEepromMultiSeamData data) = 0;

protected:
    // Protected, so deleting through a pointer to this interface does not compile; being
    // non-virtual, it takes no place in the table.
    ~IAdvancedBlendlineLogic() = default;
};
