/*
 * Gives the soft-edge calls bodies that ignore their arguments, keep no state and return false or
 * 0. A setter therefore never changes what a later query answers, and output arguments stay as the
 * caller left them. A fake that overrides one half of a set and query pair usually needs the other
 * half too. The override keyword turns a signature that no longer matches the interface into a
 * compile error.
 */
#pragma once
// An advanced soft-edge logic that answers every call with a zero value;
// fakes derive from it and override what a case reads.
#include "IAdvancedBlendlineLogic.h"

class CNullAdvancedBlendlineLogic : public IAdvancedBlendlineLogic {
public:
    virtual ~CNullAdvancedBlendlineLogic() = default;
    bool CurLineSelectedSendToRcv() override { return {}; }
    // The progress bar is not touched, so a null pointer works here.
    uint32_t SaveAllRecordToRcv(ICustomProgressbar*) override { return {}; }
    void SetLineDataReadEnable(bool, int, int) override {}
    void UpdateEdgeDataShow(bool) override {}
    bool ShowCross() override { return {}; }
    bool BlendlineFlicker() override { return {}; }
    bool SenderSetCurEdge(bool) override { return {}; }
    bool BlendlineEnable(void*) override { return {}; }
    bool BlendlineRelease(bool) override { return {}; }
    bool CheckDMX() override { return {}; }
    void ClearSenderShowLine() override {}
    // Stays false after SetEnterBlendlineMode(true); a fake that needs the mode to stick must
    // override both around one field.
    bool IsEnterBlendlineMode() override { return {}; }
    void SetEnterBlendlineMode(bool) override {}
    bool ResetSelectRcvBlendline() override { return {}; }
    uint32_t ResetBlendline(int, int, int, bool) override { return {}; }
    bool ModifySelectRcvBlendlineBorder(bool, bool, float, ICustomProgressbar*) override {
        return {};
    }
    bool ModifyRcvBlendlineBorder(bool, bool, float, int, int, int, bool, int, int) override {
        return {};
    }
    uint32_t ResetAllBlendline(int, int, int) override { return {}; }
    uint32_t SaveAllReset() override { return {}; }
    // Neither the int pointer nor the QString reference is written, so the caller sees its own
    // starting values beside a result of 0.
    uint32_t ReadCoefFromFileToRcv(const QString&, int*, int, QString&,
                                   ICustomProgressbar*) override {
        return {};
    }
    uint32_t SaveSenderSeamCoefToFile(const QString&, int, float*, int, QWidget*) override {
        return {};
    }
    uint32_t ReadSeamCoefFromRcvBySender(int, float*, int, QString&, ICustomProgressbar*) override {
        return {};
    }
    int GetMultiSeamBright(int) override { return {}; }
    uint32_t SetMultiSeamBright(int, int, int) override { return {}; }
    uint32_t GetMultiSeamInfoFormRcvInfo() override { return {}; }
    bool IsMultiSeamEnable() override { return {}; }
    bool IsSupportMultiSeam() override { return {}; }
    int GetMultiSeamCurLevel() override { return {}; }
    // A loop bounded by this count makes no pass, so per-seam calls such as GetMultiSeamBright are
    // not reached through it.
    int GetLevelSeamCount() override { return {}; }
    uint32_t SetMultiSeamEnable(int, bool) override { return {}; }
    uint32_t LoadSeamDataByManualSwitch(int, int) override { return {}; }
    uint32_t ReadMultiSeamBrightSwitch(int) override { return {}; }
    // The struct is taken by value, so its full definition has to arrive with the interface
    // header.
    uint32_t WriteMultiSeamBrightSwitch(int, SEepromMultiSeamData) override { return {}; }
};
