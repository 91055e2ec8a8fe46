// Estimates of the time a send or save takes, in the milliseconds of the
// pauses its items make; progress is the elapsed part of this estimate.
#include <cstddef>

#include "BasicParamSendAndWriter.h"
#include "HWParamRcvGeneral.h"
#include "ShapeModuleManager.h"

namespace {

// The page count is the last entry of an image's directory.
template <unsigned D, unsigned E>
unsigned PageCount(const SFlashImage<D, E>* image) {
    const auto* p = reinterpret_cast<const uint8_t*>(image) + D + 2 * (E - 1);
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

unsigned SegmentLength(const SRcvParamBufForSPIFlash* image, int segment) {
    const auto* p = reinterpret_cast<const uint8_t*>(image) + 65536 + 4 * segment + 2;
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

unsigned Blocks(long long length) {
    return length <= 0 ? 0 : unsigned((length + 65534) / 65535);
}

}  // namespace

float CBasicParamSendAndWriter::FlashItemTime(unsigned pages) const {
    const float n = float(pages);
    if (IsBroadcastList()) return 3000.0f + 10.0f * n;
    const float r = float(m_rcvIndexList.size());
    return 5.0f * r + 3000.0f + n * (5.0f * r + 10.0f);
}

float CBasicParamSendAndWriter::GetTimeForGammaTable() {
    return FlashItemTime(PageCount(m_pGammaTableBuf));
}
float CBasicParamSendAndWriter::GetTimeForHDRGammaTable() {
    return FlashItemTime(PageCount(m_pHDRGammaTableBuf));
}
float CBasicParamSendAndWriter::GetTimeForHLG12BitGammaTable() {
    return FlashItemTime(PageCount(m_pHLG12BitGammaTableBuf));
}
float CBasicParamSendAndWriter::GetTimeForHLGInterpolationTable() {
    return FlashItemTime(PageCount(m_pHLGInterpolationBuf));
}
float CBasicParamSendAndWriter::GetTimeForSC6660Param() {
    return FlashItemTime(PageCount(m_pSC6660ParamBuf));
}
float CBasicParamSendAndWriter::GetTimeForSC6618Param() {
    return FlashItemTime(PageCount(m_pSC6618ParamBuf));
}
float CBasicParamSendAndWriter::GetTimeForSC6618MultiParam() {
    return FlashItemTime(PageCount(m_pSC6618MultiParamBuf));
}
float CBasicParamSendAndWriter::GetTimeForXM11202GParam() {
    return FlashItemTime(PageCount(m_pXM11202GParamBuf));
}
float CBasicParamSendAndWriter::GetTimeForDataRemappingParam() {
    return FlashItemTime(PageCount(m_pDataRemappingBuf));
}
float CBasicParamSendAndWriter::GetTimeForAntiPixelSequenceParam() {
    return FlashItemTime(PageCount(m_pAntiPixelSequenceBuf));
}
float CBasicParamSendAndWriter::GetTimeForGammaCaliTable() {
    return FlashItemTime(PageCount(m_pGammaCaliBuf));
}
float CBasicParamSendAndWriter::GetTimeForMultiModuleParam() {
    return FlashItemTime(PageCount(m_pMultiModuleBuf));
}
float CBasicParamSendAndWriter::GetTimeForBasicParamExOne() {
    return FlashItemTime(PageCount(m_pParamBackupExOneBuf));
}
float CBasicParamSendAndWriter::GetTimeForBasicParamExTwo() {
    return FlashItemTime(PageCount(m_pParamBackupExTwoBuf));
}

float CBasicParamSendAndWriter::GetTimeForRouteTableEx() {
    const unsigned n = PageCount(m_pRouteTableExBuf);
    return n == 0 ? 0.0f : FlashItemTime(n);
}

float CBasicParamSendAndWriter::GetTimeForSeparate() {
    static const int kCounted[] = {1, 2, 3, 4, 5, 9, 10, 13};
    unsigned pages = 0;
    for (int s : kCounted) pages += SegmentLength(m_pRcvParamBuf, s - 1) / 256;
    return FlashItemTime(pages);
}

float CBasicParamSendAndWriter::GetTimeForEeprom() {
    return IsBroadcastList() ? 140.0f : 140.0f * float(m_rcvIndexList.size());
}

float CBasicParamSendAndWriter::GetTimeForEepromEx() {
    const float one = CHWParamRcvGeneral::m_customID == 25 ? 1000.0f : 900.0f;
    return IsBroadcastList() ? one : one * float(m_rcvIndexList.size());
}

float CBasicParamSendAndWriter::GetTimeForLoadParam() {
    return IsBroadcastList() ? 100.0f : 5.0f * float(m_rcvIndexList.size()) + 100.0f;
}

float CBasicParamSendAndWriter::ShapeModuleSaveTime(bool serial, long long pixelLength,
                                                    long long pinLength) {
    const unsigned blocks = Blocks(pixelLength) + (serial ? Blocks(pinLength) : 0);
    return 1000.0f * float(blocks);
}

float CBasicParamSendAndWriter::GetTimeForSaveShapeModuleParam() {
    if (!m_pRcvGeneral || !m_pRcvGeneral->m_pShapeModule) return 0.0f;
    // The card tables were converted before the estimate is made.
    CShapeModuleManager& shape = *m_pRcvGeneral->m_pShapeModule;
    if (m_pRcvGeneral->GetSerialType() != 0) {
        const CShapeModuleSerialManager* s = shape.GetShapeModuleSerialManager();
        if (!s) return 0.0f;
        return ShapeModuleSaveTime(true, s->GetProtocolPixelDataLen(), s->GetProtocolPinDataLen());
    }
    const CShapeModuleParallelManager* p = shape.GetShapeModuleParallelManager();
    return p ? ShapeModuleSaveTime(false, p->GetProtocolPixelDataLen(), 0) : 0.0f;
}

uint32_t CBasicParamSendAndWriter::CalculateTimeEx(uint32_t /*flags*/) {
    m_totalTime = float(m_timePerPacket * int32_t(m_packets.size()));
    return 0;
}

uint32_t CBasicParamSendAndWriter::CalculateTime() {
    float e = float(m_timePerPacket * int32_t(m_packets.size()));
    if (m_opKind != 3 || !m_pRcvGeneral) {
        m_totalTime = e;
        return 0;
    }
    CHWParamRcvGeneral& g = *m_pRcvGeneral;
    const bool hdr = g.m_hdrByte != 0;
    const bool hlg = g.m_hdrSwitch != 0;
    e += GetTimeForGammaTable();
    if (hdr || hlg) e += GetTimeForHDRGammaTable();
    if (hlg) {
        if (g.GetVideoSoureBit() == 4) e += GetTimeForHLG12BitGammaTable();
        e += GetTimeForHLGInterpolationTable();
    }
    if (g.IsSC6660SeriesChip())
        e += GetTimeForSC6660Param();
    else if (g.IsSC6618SeriesChip())
        e += GetTimeForSC6618Param();
    else if (g.IsSC6618MultiChip())
        e += GetTimeForSC6618MultiParam();
    else if (g.IsXM11202GSeries())
        e += GetTimeForXM11202GParam();
    e += GetTimeForRouteTableEx();
    e += GetTimeForSeparate();
    e += GetTimeForEeprom();
    e += GetTimeForEepromEx();
    if (g.IsEnableGammaCalibration()) e += GetTimeForGammaCaliTable();
    if (IsSupportExtendFlashOne()) e += GetTimeForBasicParamExOne();
    if (IsSupportExtendFlashTwo()) e += GetTimeForBasicParamExTwo();
    if (IsSupportMultiModuleParam() && g.m_cabinetKind != 2) e += GetTimeForMultiModuleParam();
    if (g.m_cabinetKind == 2) e += GetTimeForSaveShapeModuleParam();
    if (IsSupportDataRemapping()) {
        e += GetTimeForDataRemappingParam();
        e += GetTimeForAntiPixelSequenceParam();
    }
    e += GetTimeForLoadParam();
    e += 380.0f;
    m_totalTime = e;
    return 0;
}
