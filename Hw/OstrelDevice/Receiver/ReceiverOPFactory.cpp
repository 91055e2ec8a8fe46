// The cards' factory copies: the receiver parameters and the calibration
// coefficients restored from them, and the switch to the factory area.
#include <memory>

#include "ControlPackBuilderHelper.h"
#include "DeviceManager.h"
#include "HwReceiverParamDefine.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

constexpr uint8_t kRestoreParam = 0x70;
constexpr uint8_t kRestoreCali = 0x71;
constexpr uint16_t kAllCards = 0xFFFF;
constexpr uint32_t kRestoreFinished = 4;  // bit 2 of info128
constexpr int kCaliEnd = 183864;          // the calibration restore's progress scale

void Progress(EnThreadFuncType type, double value) {
    CDeviceManager::getInstance()->SetCurrentProgressValue(type, float(value));
}

}  // namespace

uint64_t CReceiverOP::SendRestorePacket(uint32_t sender, int port, uint16_t receiver,
                                        uint8_t operation, bool* built) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc =
        BuildRcvCardFlashOperation(&len, &packet, receiver, operation, 0, 0, 0, nullptr, 0);
    *built = rc == RC_OK;
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::RestoreFactoryParam(uint32_t sender, int port, int* receivers, int count,
                                          SRestoreFactoryParam& param) {
    return RunLong(enTfBasicParam, param.pWatcher, [this, sender, port, receivers, count, &param] {
        return DoRestoreFactoryParam(sender, port, receivers, count, param);
    });
}

uint64_t CReceiverOP::DoRestoreFactoryParam(uint32_t sender, int port, int* receivers, int count,
                                            SRestoreFactoryParam&) {
    const bool everyCard = sender == 0xFFFFFFFFu || port == 0xFFFF;
    if (!everyCard) {
        if (count <= 0) return RC_NULL_OUTPUT;
        if (!receivers) return RC_NULL_OUTPUT;
    }
    const int portByte = everyCard ? 255 : port;
    uint64_t result = RC_OK;
    bool built = true;
    if (everyCard || uint16_t(receivers[0]) == kAllCards) {
        result = SendRestorePacket(sender, portByte, kAllCards, kRestoreParam, &built);
        if (!built) return result;
    } else {
        // Every listed card is asked even after a failure; the first failure
        // is the one reported.
        for (int i = 0; i < count; ++i) {
            const uint64_t rc =
                SendRestorePacket(sender, portByte, uint16_t(receivers[i]), kRestoreParam, &built);
            if (!built) return rc;
            if (result == RC_OK) result = rc;
        }
    }
    for (int k = 1; k <= 19; ++k) {
        ParamPause(200, false);
        Progress(enTfBasicParam, 200.0 * k / 3768.0);
    }
    return result;
}

uint64_t CReceiverOP::RestoreFactoryCalibrationCoef(uint32_t sender, int port, int receiver,
                                                    SRestoreFactoryCalibrationCoef& param) {
    return RunLong(enTfSaveCaliCoef, param.pWatcher, [this, sender, port, receiver, &param] {
        return DoRestoreFactoryCalibrationCoef(sender, port, receiver, param);
    });
}

uint64_t CReceiverOP::DoRestoreFactoryCalibrationCoef(uint32_t sender, int port, int receiver,
                                                      SRestoreFactoryCalibrationCoef&) {
    bool built = true;
    const uint64_t sent = SendRestorePacket(sender, port, uint16_t(receiver), kRestoreCali, &built);
    if (!built) return sent;
    for (int k = 1; k <= 15; ++k) {
        ParamPause(200, false);
        Progress(enTfSaveCaliCoef, 200.0 * k / kCaliEnd);
    }
    uint64_t flag = RC_GENERAL_FAILURE;
    int g = 3200;
    std::unique_ptr<SQuickDetectRcvsParam> detect(new SQuickDetectRcvsParam);
    for (int step = 0; g - 3200 < 180664; ++step, g += 200) {
        ParamPause(200, false);
        Progress(enTfSaveCaliCoef, double(g) / kCaliEnd);
        if (step % 5 != 0) continue;
        *detect = SQuickDetectRcvsParam();
        detect->useType = RcvInfoUseType(2);
        // No watcher: it runs here, on this thread. A failed round is polled
        // again; the record is finished only once, at the end.
        if (QuickDetectReceivers(sender, port, *detect) != RC_OK) continue;
        flag = DoReadRestoreCaliCoefFinishedFlag(sender, port, receiver);
        if (flag == RC_OK) break;
    }
    double position = g;
    for (int k = 0; k < 20; ++k) {
        ParamPause(100, false);
        position += (kCaliEnd - position) / 20.0;
        Progress(enTfSaveCaliCoef, position / kCaliEnd);
    }
    return flag;
}

uint64_t CReceiverOP::DoReadRestoreCaliCoefFinishedFlag(uint32_t sender, int port, int receiver) {
    if (!m_pProcessorInfo || !m_pReceiverInfo) return RC_GENERAL_FAILURE;
    const int processors = m_pProcessorInfo->GetProcessorCount();
    for (int i = 0; i < processors; ++i) {
        const uint32_t id = m_pProcessorInfo->GetIDByIndex(i);
        if (sender != 0xFFFFFFFFu && id != sender) continue;
        const int ports = m_pProcessorInfo->GetPortCountByIndex(i, true);
        for (int p = 0; p < ports; ++p) {
            if (port != -1 && p != port) continue;
            auto done = [](const SRcvCardInfo* r) { return r && (r->info128 & kRestoreFinished); };
            if (receiver != -1) {
                if (!done(m_pReceiverInfo->GetRcvInfoByIndex(id, p, receiver)))
                    return RC_GENERAL_FAILURE;
                continue;
            }
            const int cards = m_pReceiverInfo->GetRcvCountByIndex(id, p);
            for (int k = 0; k < cards; ++k)
                if (!done(m_pReceiverInfo->GetRcvInfoByIndex(id, p, k))) return RC_GENERAL_FAILURE;
        }
    }
    return RC_OK;
}

uint64_t CReceiverOP::SwitchToFactoryArea(uint32_t sender, int port, int* receivers, int count,
                                          SRcvParamSwitchToFactoryArea& param) {
    if (!receivers || count <= 0) return RC_NULL_OUTPUT;
    auto send = [&](uint16_t receiver) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        const uint32_t rc =
            BuildRcvCardParamSelectionPack(&len, &packet, receiver, 0, param.areaSelect);
        return rc == RC_OK ? SendBuilt(rc, sender, port, packet, len, 0) : uint64_t(rc);
    };
    if (receivers[0] == -1 || receivers[0] == 0xFFFF) return send(kAllCards);
    uint64_t first = RC_OK;
    for (int i = 0; i < count; ++i) {
        const uint64_t rc = send(uint16_t(receivers[i]));
        if (first == RC_OK) first = rc;
    }
    return first;
}
