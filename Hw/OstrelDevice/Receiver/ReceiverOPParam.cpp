// Basic parameters and connection layouts sent to (or saved in) the cards:
// the receiver operations drive the two writers, on a worker thread or on
// the caller's thread.
#include <thread>

#include "BasicParamSendAndWriter.h"
#include "HwRcvSendParam.h"
#include "ProcessorOP.h"
#include "ProgressWatcher.h"
#include "RcvLayoutSendAndWriter.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

uint64_t CReceiverOP::SendOrSaveBasicParam(uint32_t sender, int port, int* receivers, int count,
                                           SSendSaveBasicParam& param) {
    const bool thread = param.bThread && param.pWatcher;
    return m_thread.Run(enTfBasicParam, thread, [this, sender, port, receivers, count, &param] {
        return uint32_t(DoSendOrSaveBasicParam(sender, port, receivers, count, param));
    });
}

uint64_t CReceiverOP::DoSendOrSaveBasicParam(uint32_t sender, int port, int* receivers, int count,
                                             SSendSaveBasicParam& param) {
    CBasicParamSendAndWriter writer(this);
    return writer.SendOrSave(param.pRcvGeneral, param.pWatcher, sender, uint8_t(port), receivers,
                             count, param.bReserved);
}

uint64_t CReceiverOP::SendOrSaveLayout(SSetLayoutParam& param) {
    const std::thread::id caller = std::this_thread::get_id();
    return m_thread.Run(enTfLayout, param.pWatcher != nullptr, [this, caller, &param] {
        if (std::this_thread::get_id() != caller)
            return uint32_t(DoSendOrSaveLayout(param));
        // On the caller's thread the writer gets a watcher of our own, so that
        // it never reports through the caller's callbacks; the caller's record
        // is left as it was (it must not keep a pointer to our stack).
        SProgressWatcherEx2 own;
        own.opKind = param.bSendOnly ? 2 : 1;
        SSetLayoutParam local = param;
        local.pWatcher = &own;
        return uint32_t(DoSendOrSaveLayout(local));
    });
}

uint64_t CReceiverOP::DoSendOrSaveLayout(SSetLayoutParam& param) {
    CRcvLayoutSendAndWriter writer(dynamic_cast<CProcessorOP*>(m_pProcessorOP), this,
                                   m_pDeviceInfo);
    return writer.SendOrSave(param.pRcvLayout, param.pWatcher, param.senderCount, param.bReserved,
                             param.bSendOnly, param.bSendRealTimePacks);
}
