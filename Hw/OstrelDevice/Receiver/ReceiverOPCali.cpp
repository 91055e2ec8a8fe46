// The calibration operations of the receiver operations: forwards to the
// transfer object, the saves under progress record 9 and the read-backs
// under record 11, the picture data under record 14.
#include "DeviceManager.h"
#include "HwRcvCaliParam.h"
#include "ReceiverCaliBridge.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

// Returned when EnsureCali yields no object, and by a worker that finds m_pCaliDataIO null when it
// runs.
constexpr uint32_t kNoTransfer = 0xE0830001;
// Returned by the workers that read element 0 themselves. They test the transfer object first, so
// kNoTransfer wins when both conditions hold.
constexpr uint32_t kBadArgument = 0xE0830000;

// One maker shared by all CReceiverOP objects. While it is null no transfer object can be made, so
// the forwards answer kNoTransfer.
CReceiverOP::CaliBridgeMaker s_caliMaker = nullptr;

}  // namespace

// Returns the replaced maker so that a caller can put it back later. An object that already exists
// is kept: the new maker is used only after ReleaseCaliData has cleared the field.
CReceiverOP::CaliBridgeMaker CReceiverOP::SetCaliBridgeMaker(CaliBridgeMaker maker) {
    const CaliBridgeMaker previous = s_caliMaker;
    s_caliMaker = maker;
    return previous;
}

// Makes the transfer object on first use and keeps it for later calls. The maker gets the pointers
// as they are at that moment; a later change to them is not passed on from here. A null result is
// not remembered, so the next call tries the maker again.
CReceiverOP::CaliBridge* CReceiverOP::EnsureCali() {
    if (!m_pCaliDataIO && s_caliMaker)
        m_pCaliDataIO = s_caliMaker(this, m_pProcessorOP, m_pDeviceInfo, m_pDeviceSetIO);
    return m_pCaliDataIO;
}

// ---- synchronous forwards -------------------------------------------------------------

uint64_t CReceiverOP::SetCaliCoefSet(uint32_t sender, CColorCorrectCoef* set) {
    CaliBridge* b = EnsureCali();
    return b ? b->SetCorrectCoefPtr(sender, set) : kNoTransfer;
}

// Also discards whatever the earlier setters left in the object. The next synchronous forward
// makes a new one through EnsureCali. Calling this twice in a row does no harm, as deleting null
// does nothing.
uint64_t CReceiverOP::ReleaseCaliData() {
    // A transfer still running on the worker uses the object: wait for it.
    m_thread.Join();
    delete m_pCaliDataIO;
    // Without this, EnsureCali would hand out the deleted object and the workers' null test would
    // pass.
    m_pCaliDataIO = nullptr;
    return 0;
}

uint64_t CReceiverOP::SetCaliScOffset(int x, int y) {
    CaliBridge* b = EnsureCali();
    return b ? b->SetScOffset(x, y) : kNoTransfer;
}

uint64_t CReceiverOP::SetModuleLineDir(int direction) {
    CaliBridge* b = EnsureCali();
    // The bridge call's outcome is not looked at here: 0 means only that there was an object to
    // call.
    if (!b) return kNoTransfer;
    b->SetModuleLineDir(direction);
    return 0;
}

uint64_t CReceiverOP::SetCaliPrcID(uint32_t sender) {
    CaliBridge* b = EnsureCali();
    return b ? b->ChangeSendCard(sender) : kNoTransfer;
}

uint64_t CReceiverOP::CaliInit(uint32_t sender, int width, int height, bool chroma) {
    CaliBridge* b = EnsureCali();
    // The argument order changes on the way: sender comes first here but third in Init. The
    // compiler would not object to swapped integers.
    return b ? b->Init(width, height, sender, chroma) : kNoTransfer;
}

uint64_t CReceiverOP::CaliSetCoef(int x, int y, int width, int height, S9FloatCoef* coef) {
    CaliBridge* b = EnsureCali();
    return b ? b->SetCoef(coef, x, y, width, height) : kNoTransfer;
}

uint64_t CReceiverOP::CaliGetSizeFromCoefFile(const char* path, bool nine, int& width,
                                              int& height) {
    CaliBridge* b = EnsureCali();
    // width and height are references; on kNoTransfer they keep the values the caller had in them.
    return b ? b->GetSizeFromCoefFile(path, width, height, nine) : kNoTransfer;
}

uint64_t CReceiverOP::CaliLoadCoefFromFile(const char* path, int width, int height, bool nine,
                                           S9FloatCoef* coef) {
    CaliBridge* b = EnsureCali();
    return b ? b->LoadCoefFromFile(coef, width, height, nine, path) : kNoTransfer;
}

uint64_t CReceiverOP::CaliSaveCoefToFile(const char* path, int width, int height, int left, int top,
                                         int regionWidth, int regionHeight, bool nine,
                                         S9FloatCoef* coef) {
    CaliBridge* b = EnsureCali();
    return b ? b->SaveCoefToFile(coef, width, height, left, top, regionWidth, regionHeight, nine,
                                 path)
             : kNoTransfer;
}

// Runs on the caller's thread and reports its result directly, unlike the overload with arrays,
// which goes through RunLong and record 9.
uint64_t CReceiverOP::SaveCaliCoefToModule(int port, int receiver,
                                           SSendOrSaveCaliCoefParam& param) {
    CaliBridge* b = EnsureCali();
    return b ? b->WriteCoefToMoudle(param.pWatcher, port, receiver, param.bChroma, param.bOption1,
                                    param.optionByte)
             : kNoTransfer;
}

// The synchronous read. The long overload makes the same bridge call when its count is -1.
uint64_t CReceiverOP::ReadbackCaliCoefFromModule(int port, int receiver,
                                                 SReadCaliCoefParam& param) {
    CaliBridge* b = EnsureCali();
    return b ? b->ReadCoefFromMoudle(param.pWatcher, param.bReadOption1, port, receiver,
                                     param.pCoef, param.bReadOption2, param.readOptionByte)
             : kNoTransfer;
}

// ---- long operations --------------------------------------------------------------------
// Each worker (Do...) takes the transfer object when it runs; the arrays and
// records are the caller's until the record reports finished.

uint64_t CReceiverOP::SaveCaliCoefToRcv(int* ports, int* receivers, int count,
                                        SSendOrSaveCaliCoefParam& param) {
    // The capture copies the pointers and the count but takes param by reference. A param on the
    // caller's stack must therefore outlive the worker, not just this call.
    return RunLong(enTfSaveCaliCoef, param.pWatcher,
                   [=, &param] { return DoSaveCaliCoefToRcv(ports, receivers, count, param); });
}

uint64_t CReceiverOP::DoSaveCaliCoefToRcv(int* ports, int* receivers, int count,
                                          SSendOrSaveCaliCoefParam& param) {
    // Reads the field instead of calling EnsureCali, so the worker itself never makes the object.
    // After ReleaseCaliData it answers kNoTransfer until something has made a new one.
    CaliBridge* b = m_pCaliDataIO;
    if (!b) return kNoTransfer;
    return b->WriteCoefToRcvEx(param.pWatcher, count, ports, receivers, param.bChroma,
                               param.bOption1, param.optionByte, param.bOption3);
}

uint64_t CReceiverOP::SaveCaliFCCLToRcv(int* ports, int* receivers, int count,
                                        SSendOrSaveCaliCoefParam& param) {
    // Shares its progress record with the coefficient saves, so the record alone does not tell a
    // watcher which kind of save is running.
    return RunLong(enTfSaveCaliCoef, param.pWatcher,
                   [=, &param] { return DoSaveCaliFCCLToRcv(ports, receivers, count, param); });
}

// Serves one card only: the first port and the first receiver. A larger count is accepted, but the
// further entries are not used.
uint64_t CReceiverOP::DoSaveCaliFCCLToRcv(int* ports, int* receivers, int count,
                                          SSendOrSaveCaliCoefParam& param) {
    CaliBridge* b = m_pCaliDataIO;
    if (!b) return kNoTransfer;
    if (count < 1 || !ports || !receivers) return kBadArgument;
    // The alternative path narrows its numbers: a port of -1 would arrive as 255 and a receiver of
    // -1 as 65535. The other path passes both as plain ints.
    if (param.bAltFccl)
        return b->SendFCCLDataToRcv(param.pWatcher, param.bChroma, uint8_t(ports[0]),
                                    uint16_t(receivers[0]), param.bOption2);
    return b->WriteFCCLToRcv(param.pWatcher, ports[0], receivers[0], param.bChroma, param.bOption2);
}

uint64_t CReceiverOP::SaveCaliCoefToModule(int* ports, int* receivers, uint16_t* modules, int count,
                                           SSendOrSaveCaliCoefParam& param) {
    // modules is captured as a pointer like the other two arrays, so its contents are read when
    // the worker runs and must not change before then.
    return RunLong(enTfSaveCaliCoef, param.pWatcher, [=, &param] {
        return DoSaveCaliCoefToModule(ports, receivers, modules, count, param);
    });
}

uint64_t CReceiverOP::DoSaveCaliCoefToModule(int* ports, int* receivers, uint16_t* modules,
                                             int count, SSendOrSaveCaliCoefParam& param) {
    CaliBridge* b = m_pCaliDataIO;
    if (!b) return kNoTransfer;
    return b->WriteCoefToMoudleEx(param.pWatcher, count, ports, receivers, modules, param.bChroma,
                                  param.bOption1, param.optionByte);
}

uint64_t CReceiverOP::SaveCaliFCCLToModule(int* ports, int* receivers, uint16_t* modules, int count,
                                           SSendOrSaveCaliCoefParam& param) {
    return RunLong(enTfSaveCaliCoef, param.pWatcher, [=, &param] {
        return DoSaveCaliFCCLToModule(ports, receivers, modules, count, param);
    });
}

uint64_t CReceiverOP::DoSaveCaliFCCLToModule(int* ports, int* receivers, uint16_t* modules,
                                             int count, SSendOrSaveCaliCoefParam& param) {
    CaliBridge* b = m_pCaliDataIO;
    if (!b) return kNoTransfer;
    // Takes bOption2, where the coefficient save to modules takes bOption1 and optionByte.
    return b->WriteFCCLToMoudleEx(param.pWatcher, count, ports, receivers, modules, param.bChroma,
                                  param.bOption2);
}

uint64_t CReceiverOP::ReadbackCaliCoefFromRcv(int* ports, int* receivers, int count,
                                              SReadCaliCoefParam& param) {
    return RunLong(enTfReadbackCaliCoef, param.pWatcher, [=, &param] {
        return DoReadbackCaliCoefFromRcv(ports, receivers, count, param);
    });
}

uint64_t CReceiverOP::DoReadbackCaliCoefFromRcv(int* ports, int* receivers, int count,
                                                SReadCaliCoefParam& param) {
    CaliBridge* b = m_pCaliDataIO;
    if (!b) return kNoTransfer;
    // Needed because element 0 is read below. A count of 0 is refused even when both pointers are
    // set.
    if (count < 1 || !ports || !receivers) return kBadArgument;
    return b->ReadCoefFromRcv(param.pWatcher, param.bReadOption1, ports[0], receivers[0],
                              param.pCoef, param.bReadOption2, param.readOptionByte,
                              param.bReadOption3);
}

uint64_t CReceiverOP::ReadbackCaliFCCLFromRcv(int* ports, int* receivers, int count,
                                              SReadCaliCoefParam& param) {
    return RunLong(enTfReadbackCaliCoef, param.pWatcher, [=, &param] {
        return DoReadbackCaliFCCLFromRcv(ports, receivers, count, param);
    });
}

uint64_t CReceiverOP::DoReadbackCaliFCCLFromRcv(int* ports, int* receivers, int count,
                                                SReadCaliCoefParam& param) {
    CaliBridge* b = m_pCaliDataIO;
    if (!b) return kNoTransfer;
    if (count < 1 || !ports || !receivers) return kBadArgument;
    // Of the read options only bFcclOption counts here; the bReadOption fields have no effect on
    // this read.
    return b->ReadFCCLFromRcv(param.pWatcher, ports[0], receivers[0], param.pCoef,
                              param.bFcclOption);
}

uint64_t CReceiverOP::ReadbackCaliCoefFromModule(int* ports, int* receivers, uint16_t* modules,
                                                 int count, SReadCaliCoefParam& param) {
    return RunLong(enTfReadbackCaliCoef, param.pWatcher, [=, &param] {
        return DoReadbackCaliCoefFromModule(ports, receivers, modules, count, param);
    });
}

// count selects the kind of read, not a number of modules: -1 reads without a module number, 1
// reads the single module modules[0].
uint64_t CReceiverOP::DoReadbackCaliCoefFromModule(int* ports, int* receivers, uint16_t* modules,
                                                   int count, SReadCaliCoefParam& param) {
    CaliBridge* b = m_pCaliDataIO;
    if (!b) return kNoTransfer;
    // Tested before the pointers, so a count of 2 gives 1 even when the arrays are null.
    if (count != -1 && count != 1) return 1;
    // modules may be null for -1, since that read does not use it.
    if (!ports || !receivers || (count == 1 && !modules)) return kBadArgument;
    if (count == -1)
        return b->ReadCoefFromMoudle(param.pWatcher, param.bReadOption1, ports[0], receivers[0],
                                     param.pCoef, param.bReadOption2, param.readOptionByte);
    // readOptionByte is not passed on this path, so setting it matters only for a count of -1.
    return b->ReadCoefFromOneMoudle(param.pWatcher, param.bReadOption1, ports[0], receivers[0],
                                    modules[0], param.pCoef, param.bReadOption2);
}

uint64_t CReceiverOP::ReadbackCaliFCCLFromModule(int* ports, int* receivers, uint16_t* modules,
                                                 int count, SReadCaliCoefParam& param) {
    return RunLong(enTfReadbackCaliCoef, param.pWatcher, [=, &param] {
        return DoReadbackCaliFCCLFromModule(ports, receivers, modules, count, param);
    });
}

uint64_t CReceiverOP::DoReadbackCaliFCCLFromModule(int* ports, int* receivers, uint16_t* modules,
                                                   int count, SReadCaliCoefParam& param) {
    CaliBridge* b = m_pCaliDataIO;
    if (!b) return kNoTransfer;
    // Narrower than the coefficient read: -1 is refused here as well.
    if (count != 1) return 1;
    if (!ports || !receivers || !modules) return kBadArgument;
    return b->ReadFCCLCoefFromOneMoudle(param.pWatcher, ports[0], receivers[0], modules[0],
                                        param.pCoef, param.bFcclOption);
}

uint64_t CReceiverOP::SavePictureDataToOneRcv(uint32_t sender, int port, int receiver,
                                              SPictureSaveParam& param) {
    // The return type is written out because kNoTransfer is a 32-bit constant, and a lambda whose
    // return statements differ in type cannot have it deduced. sender, port and receiver are
    // copied; param is referenced and must outlive the worker.
    return RunLong(enTfPicture, param.pWatcher, [=, &param]() -> uint64_t {
        CaliBridge* b = m_pCaliDataIO;
        if (!b) return kNoTransfer;
        return b->DoSendPictureDataParam(sender, port, receiver, param);
    });
}
