// Shaped-module card tables through the cards' SDRAM: opened, sent in
// 1024-byte chunks, closed; and the SC6618 multi-mode chip preparation.
#include <algorithm>
#include <vector>

#include "BasicParamSendAndWriter.h"
#include "ControlPackBuilderHelper.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SC6618MultiLib.h"
#include "ShapeModuleManager.h"

namespace {

constexpr uint32_t kPixelBase = 0x400000;
constexpr uint32_t kPinBase = 0x800000;
constexpr int kChunk = 1024;

// A copy of one card table of a shaped cabinet, from the manager of the
// wiring asked for; an empty table is sent as nothing.
std::vector<uint8_t> ShapeTable(CShapeModuleManager& shape, bool serial, bool pins) {
    std::vector<uint8_t> table;
    if (serial) {
        CShapeModuleSerialManager* m = shape.GetShapeModuleSerialManager();
        table.resize(size_t(pins ? m->GetProtocolPinDataLen() : m->GetProtocolPixelDataLen()));
        if (table.empty()) return table;
        if (pins)
            m->GetProtocolPinData(table.data(), int(table.size()));
        else
            m->GetProtocolPixelData(table.data(), int(table.size()));
        return table;
    }
    CShapeModuleParallelManager* m = shape.GetShapeModuleParallelManager();
    table.resize(size_t(m->GetProtocolPixelDataLen()));
    if (!table.empty()) m->GetProtocolPixelData(table.data(), int(table.size()));
    return table;
}

unsigned Blocks(int32_t length) {
    return length <= 0 ? 0 : unsigned((int64_t(length) + 65534) / 65535);
}

}  // namespace

uint32_t CBasicParamSendAndWriter::SendSdram(uint16_t receiver, uint8_t selector, int32_t type,
                                             uint32_t address, const uint8_t* data, int32_t length,
                                             bool realTime) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    if (BuildSDRAMOperation(&len, &packet, receiver, selector, type, address, data, length, 0,
                            false, realTime) != RC_OK)
        return RC_GENERAL_FAILURE;
    const uint32_t rc = SendToPort(packet, len);
    delete[] packet;
    return rc;
}

uint32_t CBasicParamSendAndWriter::SendSdramChunks(uint16_t receiver,
                                                   const SRcvShapeModuleParam& param) {
    for (int32_t at = 0; at < param.length; at += kChunk) {
        const int32_t n = std::min(kChunk, param.length - at);
        const uint32_t rc =
            SendSdram(receiver, 1, 0, param.baseAddress | uint32_t(at), param.data + at, n, false);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

uint32_t CBasicParamSendAndWriter::SendShapeModuleParamBySDRAM(SRcvShapeModuleParam param) {
    if (!param.data || param.length <= 0) return RC_OK;
    const uint16_t all = uint16_t(kAllReceivers);
    uint32_t rc = SendSdramChunks(all, param);
    if (rc != RC_OK) return rc;
    if (param.chained && !param.pinTable) return RC_OK;
    return SendSdram(all, 3, param.pinTable ? 14 : 13, 0, nullptr, param.length,
                     param.realTime != 0);
}

uint32_t CBasicParamSendAndWriter::SaveShapeModuleParamBySDRAM(SRcvShapeModuleParam param) {
    if (!param.data || param.length <= 0 || m_rcvIndexList.empty()) return RC_NULL_OUTPUT;
    // The cards' own time, on the writer's clock; the waits are not counted
    // pauses.
    const uint64_t limit = 1000ull * Blocks(param.length);
    const int32_t type = param.pinTable ? 14 : 13;
    const bool rt = param.realTime != 0;
    const std::vector<uint16_t> targets = Targets();
    uint64_t firstOpened = 0, lastOpened = 0;
    size_t closed = 0;
    uint32_t rc = RC_OK;
    for (size_t i = 0; i < targets.size(); ++i) {
        if ((rc = SendSdram(targets[i], 5, type, 0, nullptr, param.length, rt)) != RC_OK) return rc;
        const uint64_t now = m_nowMs();
        if (i == 0) firstOpened = now;
        if (i + 1 == targets.size()) lastOpened = now;
        if ((rc = SendSdramChunks(targets[i], param)) != RC_OK) return rc;
        // Cards whose block time has run out are closed while later ones load.
        if (m_nowMs() - firstOpened > limit) {
            if ((rc = SendSdram(targets[closed], 3, type, 0, nullptr, param.length, rt)) != RC_OK)
                return rc;
            ++closed;
        }
    }
    if (closed < targets.size()) {
        while (m_nowMs() - lastOpened < limit + 1000) m_sleep(200);
        for (size_t k = closed; k < targets.size(); ++k)
            if ((rc = SendSdram(targets[k], 3, type, 0, nullptr, param.length, rt)) != RC_OK)
                return rc;
    }
    return RC_OK;
}

uint32_t CBasicParamSendAndWriter::DoSendShapeModuleParam() {
    CShapeModuleManager* shape = m_pRcvGeneral ? m_pRcvGeneral->m_pShapeModule : nullptr;
    if (!shape) return RC_BAD_ARGUMENT;
    SRcvShapeModuleParam p;
    p.realTime = 1;
    if (m_pRcvGeneral->GetSerialType() != 0) {
        if (!shape->GetShapeModuleSerialManager()) return RC_BAD_ARGUMENT;
        std::vector<uint8_t> pixels = ShapeTable(*shape, true, false);
        p.data = pixels.data();
        p.length = int32_t(pixels.size());
        p.baseAddress = kPixelBase;
        p.chained = 1;
        const uint32_t rc = SendShapeModuleParamBySDRAM(p);
        if (rc != RC_OK) return rc;
        std::vector<uint8_t> pins = ShapeTable(*shape, true, true);
        p.data = pins.data();
        p.length = int32_t(pins.size());
        p.baseAddress = kPinBase;
        p.pinTable = 1;
        return SendShapeModuleParamBySDRAM(p);
    }
    std::vector<uint8_t> pixels = ShapeTable(*shape, false, false);
    p.data = pixels.data();
    p.length = int32_t(pixels.size());
    p.baseAddress = kPixelBase;
    return SendShapeModuleParamBySDRAM(p);
}

static uint32_t SaveShapeTable(CBasicParamSendAndWriter& w, CHWParamRcvGeneral* g, bool serial,
                               bool pins, const std::function<void(int)>& pause) {
    CShapeModuleManager* shape = g ? g->m_pShapeModule : nullptr;
    if (!shape || (serial && !shape->GetShapeModuleSerialManager())) return RC_BAD_ARGUMENT;
    std::vector<uint8_t> table = ShapeTable(*shape, serial, pins);
    if (table.empty()) return RC_OK;
    SRcvShapeModuleParam p;
    p.data = table.data();
    p.length = int32_t(table.size());
    p.baseAddress = pins ? kPinBase : kPixelBase;
    p.pinTable = pins ? 1 : 0;
    p.chained = serial ? 1 : 0;
    const uint32_t rc = w.SaveShapeModuleParamBySDRAM(p);
    if (rc != RC_OK) return rc;
    const int step = int(Blocks(p.length)) * 50;
    for (int i = 0; i < 20; ++i) pause(step);
    return RC_OK;
}

uint32_t CBasicParamSendAndWriter::WriteShapeParallelParam() {
    return SaveShapeTable(*this, m_pRcvGeneral, false, false, [this](int ms) { Pause(ms); });
}

uint32_t CBasicParamSendAndWriter::WriteShapeSerialPixelParam() {
    if (m_rcvIndexList.empty()) return RC_NULL_OUTPUT;
    return SaveShapeTable(*this, m_pRcvGeneral, true, false, [this](int ms) { Pause(ms); });
}

uint32_t CBasicParamSendAndWriter::WriteShapeSerialPinParam() {
    if (m_rcvIndexList.empty()) return RC_NULL_OUTPUT;
    return SaveShapeTable(*this, m_pRcvGeneral, true, true, [this](int ms) { Pause(ms); });
}

uint32_t CBasicParamSendAndWriter::DoWriteShapeModuleParam() {
    if (m_rcvIndexList.empty()) return RC_NULL_OUTPUT;
    if (!m_pRcvGeneral || !m_pRcvGeneral->m_pShapeModule) return RC_BAD_ARGUMENT;
    if (m_pRcvGeneral->GetSerialType() != 0) {
        const uint32_t rc = WriteShapeSerialPixelParam();
        return rc != RC_OK ? rc : WriteShapeSerialPinParam();
    }
    return WriteShapeParallelParam();
}

uint32_t CBasicParamSendAndWriter::PrepareLSChipParam() {
    if (!m_pRcvGeneral || !m_pRcvGeneral->IsSC6618MultiChip()) return RC_OK;
    CHWParamRcvGeneral& g = *m_pRcvGeneral;
    if (!g.m_pShapeModule) return RC_BAD_ARGUMENT;
    int shift = uint16_t(g.m_pShapeModule->GetPscFullMax());
    if ((g.m_outputMode & 0x0F) == 5) shift *= 2;
    CSC6618MultiLib* lib = g.GetSC6618MultiLib();
    if (!lib || lib->SetShiftLen6618Multi(shift) != 0) return RC_OK;
    std::vector<double> clocks(256, 0.0);
    int count = 0;
    lib->GetShiftClockList6618Multi(clocks.data(), &count);
    if (count > 0) {
        g.CalScanTable();
        g.FromChipCalGamaTable();
    }
    g.GenSC6618MultiParamToBuf();
    return RC_OK;
}

uint32_t CBasicParamSendAndWriter::PrepareShapeModuleParam() {
    if (!m_pRcvGeneral || m_pRcvGeneral->m_cabinetKind != 2) return RC_OK;
    CHWParamRcvGeneral& g = *m_pRcvGeneral;
    if (!g.m_pShapeModule) return RC_BAD_ARGUMENT;
    g.m_pShapeModule->SetIsUseChipRealPinNum(IsUseChipRealPinNum());
    g.ResetShapeModuleDataGroup();
    const uint32_t rc = g.DoShapeModuleDataConversion();
    if (rc != RC_OK) return rc;
    return PrepareLSChipParam();
}

int32_t CBasicParamSendAndWriter::GetMaxRcvIndex() {
    int32_t m = 0;
    for (int32_t r : m_rcvIndexList) m = std::max(m, r);
    return m;
}
