#include "LongOperation.h"

#include <exception>

#include "DeviceManager.h"
#include "ResultCode.h"

CLongOperation::~CLongOperation() {
    Join();
}

void CLongOperation::Join() {
    std::lock_guard<std::mutex> g(m_mutex);
    if (m_worker.joinable()) m_worker.join();
}

uint32_t CLongOperation::RunBody(EnThreadFuncType type, const Body& body) {
    uint32_t rc = RC_GENERAL_FAILURE;
    // A body that throws must still leave its record finished; otherwise
    // every later operation and discovery would read as busy for ever.
    try {
        if (body) rc = body();
    } catch (...) {
        rc = RC_GENERAL_FAILURE;
    }
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetCurrentProgressOpRet(type, rc);
    m->SetCurrentProgressbFinish(type, true);
    return rc;
}

uint32_t CLongOperation::Run(EnThreadFuncType type, bool bThread, Body body) {
    bool others = false;
    if (!CDeviceManager::getInstance()->TryStartProgress(type, &others)) return RC_BUSY;
    // Not under the lock: a body may run further operations of this object.
    if (!bThread || others) return RunBody(type, body);
    std::lock_guard<std::mutex> g(m_mutex);
    // The previous worker has finished its record but may still be winding
    // down; its thread object is about to be replaced.
    if (m_worker.joinable()) m_worker.join();
    try {
        m_worker = std::thread([type, body] { RunBody(type, body); });
    } catch (...) {
        // No thread: the record was started and must not stay running.
        CDeviceManager* m = CDeviceManager::getInstance();
        m->SetCurrentProgressOpRet(type, RC_GENERAL_FAILURE);
        m->SetCurrentProgressbFinish(type, true);
        return RC_GENERAL_FAILURE;
    }
    return RC_OK;
}
