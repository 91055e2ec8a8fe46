// Flat functions of receiving cards, their parameters and layouts.
#include "FlatAccess.h"

// Builds the detection block itself, with RcvInfoUseType(5) and a count equal to
// kQuickDetectRcvInfoCapacity. The block lives on the heap only during the call and unique_ptr
// frees it on return, so the caller gets the result code and nothing of the block.
uint32_t OstrelReceiverDefaultDetectAll(unsigned int sender, int port) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    std::unique_ptr<SQuickDetectRcvsParam> param(new SQuickDetectRcvsParam());
    param->useType = RcvInfoUseType(5);
    param->count = kQuickDetectRcvInfoCapacity;
    return uint32_t(o->QuickDetectReceivers(sender, port, *param));
}

// The block arrives by value, so the engine works on a copy and the caller's own block stays as it
// was. Unlike OstrelReceiverDefaultDetectAll, nothing is filled in here: useType and count are up
// to the caller.
uint32_t OstrelReceiverDetectAll(uint32_t a0, int a1, SQuickDetectRcvsParam a2) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->QuickDetectReceivers(a0, a1, a2));
}

uint32_t OstrelReceiverDetectOne(uint32_t a0, int a1, int a2, SDetectOneRcvParam a3) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->DetectOneRcvInfo(a0, a1, a2, a3));
}

SRcvCardInfo* OstrelReceiverGetInfo(int a0) {
    IReceiverInfo* o = Manager()->GetReceiverInfo();
    if (!o) return nullptr;
    return o->GetRcvInfo(a0);
}

SRcvCardInfo* OstrelReceiverGetInfoEx(uint32_t a0, int a1, int a2) {
    IReceiverInfo* o = Manager()->GetReceiverInfo();
    if (!o) return nullptr;
    return o->GetRcvInfoByIndex(a0, a1, a2);
}

// A result of 0 can mean no receivers or a missing receiver-info object, and the two cannot be
// told apart from the count alone.
int OstrelReceiverGetCount() {
    IReceiverInfo* o = Manager()->GetReceiverInfo();
    if (!o) return 0;
    return o->GetRcvCount();
}

int OstrelReceiverGetCountEx(uint32_t sender, int port) {
    IReceiverInfo* o = Manager()->GetReceiverInfo();
    if (!o) return 0;
    return o->GetRcvCountByIndex(sender, port);
}

// Copies the raw 20-byte name record and adds no terminator. With length 8 the first 8 bytes are
// copied, with length 64 all 20, and the rest of out is left alone. When the read fails, out is
// untouched.
uint32_t OstrelReceiverGetName(uint32_t sender, int port, int receiver, char* out, int length) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    SEepromRcvCardName name;
    static_assert(sizeof name == kNameRecordSize, "the name record is 20 bytes");
    const uint32_t rc = uint32_t(o->ReadEepromRcvCardName(sender, port, receiver, name));
    if (rc != RC_OK) return rc;
    // A length of 0 or less is refused before the cast, as a negative one would turn into a huge
    // size_t. The upper bound keeps memcpy inside the record.
    if (out && length > 0) std::memcpy(out, &name, size_t(std::min<int>(length, kNameRecordSize)));
    return RC_OK;
}

// Longer text is cut to 20 bytes, and text of exactly 20 bytes fills the record with no
// terminator, which matches the raw copy made by OstrelReceiverGetName. A null text writes the
// record as its constructor leaves it.
uint32_t OstrelReceiverSetName(uint32_t sender, int port, int receiver, const char* text) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    SEepromRcvCardName name;
    if (text) std::memcpy(&name, text, std::min<size_t>(std::strlen(text), kNameRecordSize));
    return uint32_t(o->WriteEepromRcvCardName(sender, port, receiver, name));
}

uint32_t OstrelReceiverMarkPositionEnable(uint32_t sender, int port, int receiver, int enable) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    SMarkRcvPositionEnable param;
    param.bEnable = uint8_t(enable);
    return uint32_t(o->SetMarkRcvPositionEnable(sender, port, receiver, param));
}

uint32_t OstrelReceiverMarkNumberEnable(uint32_t sender, int port, int receiver, int enable) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    SMarkRcvCnntMappingEnable param;
    param.bEnable = uint8_t(enable);
    return uint32_t(o->SetMarkRcvCnntMappingEnable(sender, port, receiver, param));
}

uint32_t OstrelReceiverGetColorGamutCoef(uint32_t sender, int port, int receiver,
                                         SEepromColorGamutCoef& coef) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->ReadEepromColorGamutCoef(sender, port, receiver, coef));
}

// Reload runs only after the coefficients were written. A failed write returns its own code at
// once; otherwise the caller sees the code of Reload.
uint32_t OstrelReceiverSetColorGamutCoef(uint32_t sender, int port, int receiver,
                                         SEepromColorGamutCoef coef) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    const uint32_t rc = uint32_t(o->WriteEepromColorGamutCoef(sender, port, receiver, coef));
    if (rc != RC_OK) return rc;
    return Reload(o, sender, port, receiver);
}

uint32_t OstrelReceiverCaliInit(uint32_t a0, int a1, int a2, bool a3) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->CaliInit(a0, a1, a2, a3));
}

uint32_t OstrelReceiverReadbackCaliCoef(int sender, int port, S9FloatCoef* buffer, bool flag1,
                                        bool flag2) {
    return ReadbackCoef(sender, port, buffer, flag1, flag2, false);
}

uint32_t OstrelReceiverSendOrSaveCaliCoef(int sender, int port, int left, int top, int width,
                                          int height, S9FloatCoef* coef, bool flag1, bool flag2,
                                          bool flag3) {
    return SetCoefThenSave(sender, port, left, top, width, height, coef, flag1, flag2, flag3,
                           false);
}

uint32_t OstrelReceiverCaliGetSizeFromCoefFile(const char* file, int& first, int& second,
                                               bool flag) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->CaliGetSizeFromCoefFile(file, flag, first, second));
}

uint32_t OstrelReceiverCaliLoadCoefFromFile(const char* file, int a, int b, S9FloatCoef* coef,
                                            bool flag) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->CaliLoadCoefFromFile(file, a, b, flag, coef));
}

uint32_t OstrelReceiverCaliSaveCoefToFile(const char* file, int a, int b, int c, int d, int e,
                                          int f, S9FloatCoef* coef, bool flag) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->CaliSaveCoefToFile(file, a, b, c, d, e, f, flag, coef));
}

// Gives 2 for kCorrectBoth, 1 for kCorrectBright and 0 for any other stored value. 0 is also the
// answer when there is no engine object.
int OstrelReceiverGetEnableCorrect(uint32_t sender, int port, int receiver) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return 0;
    SEepromCalibrationStatus status;
    o->ReadEepromCalibrationStatus(sender, port, receiver, status);
    if (status.value == kCorrectBoth) return 2;
    if (status.value == kCorrectBright) return 1;
    return 0;
}

// Maps the other way from OstrelReceiverGetEnableCorrect: 2 writes kCorrectBoth, 1 writes
// kCorrectBright, and any other mode, such as 3 or -1, writes 0.
uint32_t OstrelReceiverSetEnableCorrect(uint32_t sender, int port, int receiver, int mode) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    SEepromCalibrationStatus status;
    status.value = mode == 2 ? kCorrectBoth : mode == 1 ? kCorrectBright : 0;
    const uint32_t rc = uint32_t(o->WriteEepromCalibrationStatus(sender, port, receiver, status));
    if (rc != RC_OK) return rc;
    // The pause keeps the reload from following straight on the EEPROM write.
    FlatPause(350);
    return Reload(o, sender, port, receiver);
}

// Pointers are checked before the manager is asked, so a null file or list gives RC_BAD_ARGUMENT
// even with no engine object. count is not checked here and must match the length of receivers.
uint32_t OstrelReceiverSaveBasicParamFromFile(const char* file, uint32_t sender, int port,
                                              int* receivers, int count) {
    if (!file || !receivers) return RC_BAD_ARGUMENT;
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SaveBasicParamFromFile(file, sender, port, receivers, count));
}

// Works in two steps through the parameter manager: it is filled from the given card, then told to
// save what it holds. A failed read returns before any save is tried. A missing manager gives
// RC_BAD_ARGUMENT here, not RC_NO_OBJECT.
uint32_t OstrelReceiverSaveBasicParamToFile(char* file, unsigned int sender, int port,
                                            int receiver) {
    IRcvParamManager* o = Manager()->GetRcvParamManager();
    if (!o) return RC_BAD_ARGUMENT;
    const uint32_t rc = o->InitRcvParamByRead(sender, port, receiver);
    if (rc != RC_OK) return rc;
    return o->SaveRcvParamToFile(file);
}

uint32_t OstrelReceiverSavePortArea(uint32_t sender, int port, int receiver,
                                    const SFlatPortArea* area) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    if (!area) return RC_BAD_ARGUMENT;
    SRcvCtrlArea ctrl;
    // Origin and size become edges, with right and bottom just past the area: left 128 and width
    // 64 give right 192. The casts make the sums 32-bit ones.
    ctrl.left = area->left;
    ctrl.top = area->top;
    ctrl.right = int32_t(area->left) + area->width;
    ctrl.bottom = int32_t(area->top) + area->height;
    // ctrl only borrows the caller's data, which must cover the length of 64 given below and stay
    // alive during the call.
    ctrl.pOutputOffset = area->data;
    ctrl.outputOffsetLen = 64;
    return uint32_t(o->SaveSingleRcvCtrlArea(sender, port, receiver, ctrl));
}

uint32_t OstrelReceiverSaveRcvLayoutFromFile(const char* file, bool first, bool second) {
    if (!file) return RC_BAD_ARGUMENT;
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SaveLayoutFromFile(file, first, second));
}

// out is written even when the read fails, so check the returned code before using it. A null out
// just skips the answer.
uint32_t OstrelReceiverGetEnableSeamCorrect(uint32_t sender, int port, int receiver, bool* out) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    SEepromSeamEnable item;
    const uint32_t rc = uint32_t(o->ReadEepromSeamEnable(sender, port, receiver, item));
    if (out) *out = (item.value & kSeamBit) != 0;
    return rc;
}

uint32_t OstrelReceiverSetEnableSeamCorrect(uint32_t sender, int port, int receiver, bool enable) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    SEepromSeamEnable item;
    item.value = enable ? kSeamBit : 0;
    const uint32_t rc = uint32_t(o->WriteEepromSeamEnable(sender, port, receiver, item));
    if (rc != RC_OK) return rc;
    FlatPause(350);
    return Reload(o, sender, port, receiver);
}

uint32_t OstrelReceiverSetSeamCoef(uint32_t sender, int port, int receiver,
                                   SSeamCoefFloatData data) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    return uint32_t(o->SendSeamCoefData(sender, port, receiver, data));
}

uint32_t OstrelReceiverSetRcvEncryptInfo(uint32_t sender, int port, int receiver,
                                         SRcvEncryptInfo info) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    if (!info.pData) return RC_BAD_ARGUMENT;
    FlatPause(1000);
    // The area is cleared before it is written, with a pause after each clear and write. Both
    // rounds address kLockSector, first at 0 for the marker and then at 16 for the data. A failing
    // step returns at once and leaves the earlier steps in place. Without bLock only this first
    // clear is done before the reload.
    uint32_t rc = uint32_t(o->ClearFlashSector4KBEx(sender, port, receiver, kLockSector, 0));
    if (rc != RC_OK) return rc;
    FlatPause(350);
    if (info.bLock) {
        uint8_t page[256] = {};
        page[0] = 1;
        rc = uint32_t(o->Write256BytesToFlashEx(sender, port, receiver, kLockSector, 0, page));
        if (rc != RC_OK) return rc;
        FlatPause(100);
        rc = uint32_t(o->ClearFlashSector4KBEx(sender, port, receiver, kLockSector, 16));
        if (rc != RC_OK) return rc;
        FlatPause(350);
        std::memset(page, 0, sizeof page);
        // Clamps the length to the page: -5 becomes 0, 300 becomes 256, and 40 copies 40 bytes
        // while the other 216 stay zero from the memset, which also wiped the marker byte.
        const int n = std::min(std::max(info.length, 0), int(sizeof page));
        std::memcpy(page, info.pData, size_t(n));
        rc = uint32_t(o->Write256BytesToFlashEx(sender, port, receiver, kLockSector, 16, page));
        if (rc != RC_OK) return rc;
        FlatPause(100);
    }
    return Reload(o, sender, port, receiver);
}

uint32_t OstrelReceiverGetIsEncrypt(uint32_t sender, int port, int receiver, bool* out) {
    IReceiverOP* o = Manager()->GetReceiverOP();
    if (!o) return RC_NO_OBJECT;
    std::vector<unsigned char> block(1024, 0);
    const uint32_t rc =
        uint32_t(o->ReadFlashToBuffer(sender, port, receiver, kLockSector, 0, 1024, block.data()));
    // Byte 0 is where OstrelReceiverSetRcvEncryptInfo puts its marker of 1. Testing rc as well
    // makes a failed read answer false whatever the buffer holds.
    if (out) *out = rc == RC_OK && block[0] != 0;
    return rc;
}

// The layout functions from here on keep nothing themselves: the layout lives in the layout
// manager, so the calls build on each other. Load or set a layout before reading it back or saving
// it.
uint32_t OstrelReceiverRcvLayoutInitFromRcv(int sender, int port) {
    IRcvLayoutManager* o = Manager()->GetRcvLayoutManager();
    if (!o) return RC_NO_OBJECT;
    return o->InitFromRcv(sender, port);
}

bool OstrelReceiverRcvLayoutInitFromFile(char* path) {
    IRcvLayoutManager* o = Manager()->GetRcvLayoutManager();
    if (!o) return false;
    return o->InitFromFile(path);
}

int OstrelReceiverRcvLayoutGetRcvCount() {
    IRcvLayoutManager* o = Manager()->GetRcvLayoutManager();
    if (!o) return 0;
    return o->GetRcvCount();
}

bool OstrelReceiverRcvLayoutGetRcvInfo(SLayoutReceiver* out, int& count) {
    IRcvLayoutManager* o = Manager()->GetRcvLayoutManager();
    if (!o) return false;
    return o->GetRcvInfo(out, count);
}

uint32_t OstrelReceiverRcvLayoutInit(int portCount) {
    IRcvLayoutManager* o = Manager()->GetRcvLayoutManager();
    if (!o) return 0;
    return o->Init(portCount);
}

bool OstrelReceiverRcvLayoutSetSenderInfo(const SLayoutSenderPort* ports, int count) {
    IRcvLayoutManager* o = Manager()->GetRcvLayoutManager();
    if (!o) return false;
    return o->SetSenderInfo(ports, count);
}

bool OstrelReceiverRcvLayoutSetRcvInfo(const SLayoutReceiver* receivers, int count) {
    IRcvLayoutManager* o = Manager()->GetRcvLayoutManager();
    if (!o) return false;
    return o->SetRcvInfo(receivers, count);
}

// A missing layout manager is reported as RC_BAD_ARGUMENT here and in
// OstrelReceiverRcvLayoutSaveToFile, while OstrelReceiverRcvLayoutInitFromRcv gives RC_NO_OBJECT,
// so callers comparing codes must allow for both.
uint32_t OstrelReceiverRcvLayoutSaveToDevice(int senderCount, bool sendOnly) {
    IRcvLayoutManager* o = Manager()->GetRcvLayoutManager();
    if (!o) return RC_BAD_ARGUMENT;
    return o->SaveToDevice(senderCount, sendOnly);
}

uint32_t OstrelReceiverRcvLayoutSaveToFile(char* path) {
    IRcvLayoutManager* o = Manager()->GetRcvLayoutManager();
    if (!o) return RC_BAD_ARGUMENT;
    return o->SaveToFile(path);
}
