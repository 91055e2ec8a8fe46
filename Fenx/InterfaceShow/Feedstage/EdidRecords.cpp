#include "EdidRecords.h"

#include <QCoreApplication>

#include "CustomProgressbar.h"
#include "EdidConfig.h"
#include "FeedstageGlobal.h"
#include "ProcessorVDefine.h"
#include "ProcessorVEdidInfo.h"
#include "ProjectData.h"

namespace feedstage {

namespace {
int DepthIndex(int bits) {
    return bits == 8 ? 0 : bits == 10 ? 1 : bits == 12 ? 2 : 0;
}
}  // namespace

void EdidFromInputInfo(const SInputVideoEDIDInfo& e, CEdidConfig& cfg, SEdidData& d) {
    d.width = e.width;
    d.height = e.height;
    d.rate = e.rate / 100.0f;
    d.colorDepth = DepthIndex(static_cast<int>(e.bitDepth));
    d.supportRGB = e.bOption2;
    d.supportYCBCR444 = e.bOption3;
    d.supportYCBCR424 = e.bOption4;
    d.supportYCBCR420 = e.bOption5;
    if (e.timingMode == 1) {
        ApplyCustomTiming(d, e.CustomTiming());
    } else if (e.timingMode == 0) {
        d.standard = e.optionBit8 == 1 ? 1 : 0;
        cfg.CalculateTiming(d);
        d.pixelFreq = cfg.CalculatePixelFreq(d.width, d.HBlank, d.height, d.VBlank, d.rate);
    }
}

SVSetInputVideoEDID InputEdidRecord(const SEdidData& d, int slotNum, int sourceIndex, int rate) {
    SVSetInputVideoEDID out = {};
    out.slotNum = slotNum;
    out.videoIndex = sourceIndex;
    out.colorDepth = 0;
    out.rate = static_cast<uint16_t>(rate);
    out.width = static_cast<uint16_t>(d.width);
    out.height = static_cast<uint16_t>(d.height);
    out.supportRGB = d.supportRGB;
    out.supportYCbCr444 = d.supportYCBCR444;
    out.supportYCbCr422 = d.supportYCBCR424;
    out.supportYCbCr420 = d.supportYCBCR420;
    static const int kBits[3] = {8, 10, 12};
    if (d.colorDepth >= 0 && d.colorDepth < 3) out.colorDepth = kBits[d.colorDepth];
    out.extendedMode = false;
    if (d.standard == 2) {
        out.standard = 2;
        out.edidType = 1;
        out.hFrontPorch = static_cast<uint16_t>(d.HFrontPorch);
        out.vFrontPorch = static_cast<uint16_t>(d.VFrontPorch);
        out.hSyncWidth = static_cast<uint16_t>(d.HSyncWidth);
        out.vSyncWidth = static_cast<uint16_t>(d.VSyncWidth);
        out.hSyncPolarity = d.HsyncPol;
        out.vSyncPolarity = d.VsyncPol;
        out.hBackPorch = static_cast<uint16_t>(d.HBackPorch);
        out.vBackPorch = static_cast<uint16_t>(d.VBackPorch);
        out.hTotal = static_cast<uint16_t>(d.HTotal);
        out.vTotal = static_cast<uint16_t>(d.VTotal);
        // Rounded: 138.65 held as a float is 138.6499..., and cut short it
        // would go out as 13864.
        out.pixelFrequency = static_cast<uint32_t>(qRound(double(d.pixelFreq) * 100.0));
    } else {
        out.standard = d.standard == 1 ? 1 : 0;
        out.edidType = 0;
    }
    return out;
}

void RunEdidSettingWait(QWidget* parent, void* owner) {
    CCustomProgressbar bar(parent, false);
    bar.setLabelText(QCoreApplication::translate("CEdidSetListDlg", "设置中..."));
    bar.GetProgressWatcher()->pOwner = owner;
    bar.SetValue(4);
    if (!(g_pProjectData && g_pProjectData->GetDemoModeEnable()))
        for (int k = 0; k < 1000; ++k) {
            SleepMs(10);
            bar.SetValue(4 + 96 * k / 1000);
        }
    bar.End();
}

}  // namespace feedstage
