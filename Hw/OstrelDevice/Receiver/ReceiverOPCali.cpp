// Calibration coefficients to and from the cards: forwards to the set's
// calibration transfer object, which this object owns.
#include "CaliDataIO.h"
#include "DeviceInfo.h"
#include "HwReceiverParamDefine.h"
#include "ProcessorOP.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

CCaliDataIO* CReceiverOP::CaliDataIO() {
    if (!m_pCaliDataIO)
        m_pCaliDataIO = new CCaliDataIO(this, dynamic_cast<CProcessorOP*>(m_pProcessorOP),
                                        m_pDeviceInfo, m_pDeviceSetIO);
    return m_pCaliDataIO;
}

uint64_t CReceiverOP::SetCaliCoefSet(uint32_t sender, CColorCorrectCoef* set) {
    return CaliDataIO()->SetCorrectCoefPtr(sender, set);
}

uint64_t CReceiverOP::ReleaseCaliData() {
    // A worker may still use the object; it is dropped only after it ends.
    m_thread.Join();
    delete m_pCaliDataIO;
    m_pCaliDataIO = nullptr;
    return RC_OK;
}

uint64_t CReceiverOP::SetCaliScOffset(int x, int y) {
    return CaliDataIO()->SetScOffset(x, y);
}

uint64_t CReceiverOP::SetCaliPrcID(uint32_t sender) {
    return CaliDataIO()->ChangeSendCard(sender);
}

uint64_t CReceiverOP::CaliInit(uint32_t sender, int width, int height, bool chroma) {
    return CaliDataIO()->Init(width, height, sender, chroma);
}

uint64_t CReceiverOP::CaliSetCoef(int x, int y, int width, int height, S9FloatCoef* coef) {
    return CaliDataIO()->SetCoef(coef, x, y, width, height);
}

uint64_t CReceiverOP::SaveCaliCoefToRcv(int* ports, int* receivers, int count,
                                        SSendOrSaveCaliCoefParam& param) {
    return RunLong(enTfSaveCaliCoef, param.pWatcher, [this, ports, receivers, count, &param] {
        return DoSaveCaliCoefToRcv(ports, receivers, count, param);
    });
}

uint64_t CReceiverOP::DoSaveCaliCoefToRcv(int* ports, int* receivers, int count,
                                          SSendOrSaveCaliCoefParam& param) {
    if (!m_pCaliDataIO) return RC_BAD_ARGUMENT;
    if (count > 0 && (!ports || !receivers)) return RC_NULL_OUTPUT;
    return m_pCaliDataIO->WriteCoefToRcvEx(param.pWatcher, count, ports, receivers, param.bChroma,
                                           param.bOption1, param.optionByte, param.bOption3);
}

uint64_t CReceiverOP::ReadbackCaliCoefFromRcv(int* ports, int* receivers, int count,
                                              SReadCaliCoefParam& param) {
    return RunLong(enTfReadbackCaliCoef, param.pWatcher, [this, ports, receivers, count, &param] {
        return DoReadbackCaliCoefFromRcv(ports, receivers, count, param);
    });
}

uint64_t CReceiverOP::DoReadbackCaliCoefFromRcv(int* ports, int* receivers, int,
                                                SReadCaliCoefParam& param) {
    if (!m_pCaliDataIO) return RC_BAD_ARGUMENT;
    // Only the first card of the arrays is read.
    if (!ports || !receivers) return RC_NULL_OUTPUT;
    return m_pCaliDataIO->ReadCoefFromRcv(param.pWatcher, param.bReadOption1, ports[0],
                                          receivers[0], param.pCoef, param.bReadOption2,
                                          param.readOptionByte, param.bReadOption3);
}
