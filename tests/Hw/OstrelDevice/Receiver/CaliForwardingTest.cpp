// The calibration operations of the receiver operations hand each record
// field to the transfer object in the argument place the forwarding table
// gives; a recording transfer object shows what arrived where.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DeviceManager.h"
#include "HwRcvCaliParam.h"
#include "ReceiverCaliBridge.h"
#include "ReceiverOP.h"

namespace {

constexpr uint32_t kAnswer = 0x1234;  // what the recording object answers

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Pointers print as their address, bools as 0 or 1.
template <class... A>
uint32_t Note(const char* name, const A&... args) {
    std::ostringstream o;
    o << name;
    using expand = int[];
    (void)expand{0, ((o << ' ' << +args), 0)...};
    Calls().push_back(o.str());
    return kAnswer;
}

template <class... A>
std::string Call(const char* name, const A&... args) {
    Note(name, args...);
    std::string s = Calls().back();
    Calls().pop_back();
    return s;
}

struct CRecordingBridge : CReceiverOP::CaliBridge {
    uint32_t Init(int w, int h, uint32_t s, bool c) override { return Note("Init", w, h, s, c); }
    uint32_t SetCorrectCoefPtr(uint32_t s, CColorCorrectCoef* set) override {
        return Note("SetCorrectCoefPtr", s, static_cast<void*>(set));
    }
    uint32_t ChangeSendCard(uint32_t s) override { return Note("ChangeSendCard", s); }
    uint32_t SetScOffset(int x, int y) override { return Note("SetScOffset", x, y); }
    void SetModuleLineDir(int d) override { Note("SetModuleLineDir", d); }
    uint32_t SetCoef(S9FloatCoef* c, int x, int y, int w, int h) override {
        return Note("SetCoef", static_cast<void*>(c), x, y, w, h);
    }
    uint32_t GetSizeFromCoefFile(const char* path, int& w, int& h, bool nine) override {
        w = 11, h = 22;
        return Note("GetSizeFromCoefFile", static_cast<const void*>(path), nine);
    }
    uint32_t LoadCoefFromFile(S9FloatCoef* c, int w, int h, bool nine, const char* path) override {
        return Note("LoadCoefFromFile", static_cast<void*>(c), w, h, nine,
                    static_cast<const void*>(path));
    }
    uint32_t SaveCoefToFile(S9FloatCoef* c, int w, int h, int l, int t, int rw, int rh, bool nine,
                            const char* path) override {
        return Note("SaveCoefToFile", static_cast<void*>(c), w, h, l, t, rw, rh, nine,
                    static_cast<const void*>(path));
    }
    uint32_t WriteCoefToRcvEx(SProgressWatcherEx2* w, int n, int* ports, int* cards, bool chroma,
                              bool signedForm, uint8_t slot, bool option) override {
        return Note("WriteCoefToRcvEx", static_cast<void*>(w), n, static_cast<void*>(ports),
                    static_cast<void*>(cards), chroma, signedForm, slot, option);
    }
    uint32_t WriteCoefToMoudleEx(SProgressWatcherEx2* w, int n, int* ports, int* cards,
                                 uint16_t* modules, bool chroma, bool signedForm,
                                 uint8_t slot) override {
        return Note("WriteCoefToMoudleEx", static_cast<void*>(w), n, static_cast<void*>(ports),
                    static_cast<void*>(cards), static_cast<void*>(modules), chroma, signedForm,
                    slot);
    }
    uint32_t WriteCoefToMoudle(SProgressWatcherEx2* w, int port, int card, bool chroma,
                               bool signedForm, uint8_t slot) override {
        return Note("WriteCoefToMoudle", static_cast<void*>(w), port, card, chroma, signedForm,
                    slot);
    }
    uint32_t SendFCCLDataToRcv(SProgressWatcherEx2* w, bool chroma, uint8_t port, uint16_t card,
                               bool sdram) override {
        return Note("SendFCCLDataToRcv", static_cast<void*>(w), chroma, port, card, sdram);
    }
    uint32_t WriteFCCLToRcv(SProgressWatcherEx2* w, int port, int card, bool chroma,
                            bool chip) override {
        return Note("WriteFCCLToRcv", static_cast<void*>(w), port, card, chroma, chip);
    }
    uint32_t WriteFCCLToMoudleEx(SProgressWatcherEx2* w, int n, int* ports, int* cards,
                                 uint16_t* modules, bool chroma, bool chip) override {
        return Note("WriteFCCLToMoudleEx", static_cast<void*>(w), n, static_cast<void*>(ports),
                    static_cast<void*>(cards), static_cast<void*>(modules), chroma, chip);
    }
    uint32_t ReadCoefFromRcv(SProgressWatcherEx2* w, bool chroma, int port, int card,
                             S9FloatCoef* dest, bool packed, uint8_t bank, bool subBank) override {
        return Note("ReadCoefFromRcv", static_cast<void*>(w), chroma, port, card,
                    static_cast<void*>(dest), packed, bank, subBank);
    }
    uint32_t ReadFCCLFromRcv(SProgressWatcherEx2* w, int port, int card, S9FloatCoef* dest,
                             bool chip) override {
        return Note("ReadFCCLFromRcv", static_cast<void*>(w), port, card, static_cast<void*>(dest),
                    chip);
    }
    uint32_t ReadCoefFromMoudle(SProgressWatcherEx2* w, bool chroma, int port, int card,
                                S9FloatCoef* dest, bool packed, uint8_t bank) override {
        return Note("ReadCoefFromMoudle", static_cast<void*>(w), chroma, port, card,
                    static_cast<void*>(dest), packed, bank);
    }
    uint32_t ReadCoefFromOneMoudle(SProgressWatcherEx2* w, bool chroma, int port, int card,
                                   uint16_t module, S9FloatCoef* dest, bool packed) override {
        return Note("ReadCoefFromOneMoudle", static_cast<void*>(w), chroma, port, card, module,
                    static_cast<void*>(dest), packed);
    }
    uint32_t ReadFCCLCoefFromOneMoudle(SProgressWatcherEx2* w, int port, int card, uint16_t module,
                                       S9FloatCoef* dest, bool chip) override {
        return Note("ReadFCCLCoefFromOneMoudle", static_cast<void*>(w), port, card, module,
                    static_cast<void*>(dest), chip);
    }
    uint32_t DoSendPictureDataParam(uint32_t, int, int, SPictureSaveParam&) override {
        return Note("DoSendPictureDataParam");
    }
    CCaliDataIO* Transfer() override { return nullptr; }
};

CReceiverOP::CaliBridge* MakeRecording(CReceiverOP*, IProcessorOP*, CDeviceInfo*, CDeviceSetIO*) {
    return new CRecordingBridge;
}

struct CaliForwarding : ::testing::Test {
    void SetUp() override {
        previous = CReceiverOP::SetCaliBridgeMaker(&MakeRecording);
        op.reset(new CReceiverOP(nullptr, nullptr, nullptr));
        Calls().clear();
        // Options of distinct values, so that two swapped places show.
        save.bChroma = true, save.bOption1 = false, save.bOption2 = false;
        save.optionByte = 6, save.bOption3 = true;
        read.bReadOption1 = true, read.bReadOption2 = false, read.bFcclOption = true;
        read.readOptionByte = 9, read.bReadOption3 = true;
        read.pCoef = coef;
    }
    void TearDown() override {
        op.reset();
        CReceiverOP::SetCaliBridgeMaker(previous);
    }
    // The one call a forward made, and the forward's result.
    std::string Only(uint64_t rc) {
        EXPECT_EQ(rc, kAnswer) << "the transfer object's result";
        EXPECT_EQ(Calls().size(), 1u);
        const std::string s = Calls().empty() ? "" : Calls().front();
        Calls().clear();
        return s;
    }
    static uint32_t Record(EnThreadFuncType t) {
        return CDeviceManager::getInstance()->GetCurrentProgressOpRet(t);
    }

    CReceiverOP::CaliBridgeMaker previous = nullptr;
    std::unique_ptr<CReceiverOP> op;
    SSendOrSaveCaliCoefParam save;
    SReadCaliCoefParam read;
    S9FloatCoef* coef = reinterpret_cast<S9FloatCoef*>(&buffer);
    double buffer[32] = {};
    int ports[2] = {0, 1}, cards[2] = {3, 7};
    uint16_t modules[2] = {0x0102, 0x0304};
};

TEST_F(CaliForwarding, SynchronousForwardsInTheTransferObjectsOrder) {
    auto* set = reinterpret_cast<CColorCorrectCoef*>(&buffer[8]);
    const char* path = "coef.bin";
    EXPECT_EQ(Only(op->SetCaliCoefSet(7, set)),
              Call("SetCorrectCoefPtr", 7u, static_cast<void*>(set)));
    EXPECT_EQ(Only(op->SetCaliScOffset(3, 4)), Call("SetScOffset", 3, 4));
    EXPECT_EQ(op->SetModuleLineDir(2), 0u);
    EXPECT_EQ(Calls().back(), Call("SetModuleLineDir", 2));
    Calls().clear();
    EXPECT_EQ(Only(op->SetCaliPrcID(9)), Call("ChangeSendCard", 9u));
    EXPECT_EQ(Only(op->CaliInit(5, 64, 32, true)), Call("Init", 64, 32, 5u, true));
    EXPECT_EQ(Only(op->CaliSetCoef(1, 2, 3, 4, coef)),
              Call("SetCoef", static_cast<void*>(coef), 1, 2, 3, 4));
    int w = 0, h = 0;
    EXPECT_EQ(Only(op->CaliGetSizeFromCoefFile(path, true, w, h)),
              Call("GetSizeFromCoefFile", static_cast<const void*>(path), true));
    EXPECT_EQ(w, 11);
    EXPECT_EQ(h, 22);
    EXPECT_EQ(Only(op->CaliLoadCoefFromFile(path, 10, 20, false, coef)),
              Call("LoadCoefFromFile", static_cast<void*>(coef), 10, 20, false,
                   static_cast<const void*>(path)));
    EXPECT_EQ(Only(op->CaliSaveCoefToFile(path, 1, 2, 3, 4, 5, 6, true, coef)),
              Call("SaveCoefToFile", static_cast<void*>(coef), 1, 2, 3, 4, 5, 6, true,
                   static_cast<const void*>(path)));
    // The two module forwards with a port and a card take no record.
    SProgressWatcherEx2 watcher;
    save.pWatcher = &watcher;
    read.pWatcher = &watcher;
    void* wp = &watcher;
    EXPECT_EQ(Only(op->SaveCaliCoefToModule(2, 5, save)),
              Call("WriteCoefToMoudle", wp, 2, 5, true, false, uint8_t(6)));
    EXPECT_EQ(
        Only(op->ReadbackCaliCoefFromModule(2, 5, read)),
        Call("ReadCoefFromMoudle", wp, true, 2, 5, static_cast<void*>(coef), false, uint8_t(9)));
}

TEST_F(CaliForwarding, LongOperationsOnTheCallersThreadAndTheirRecords) {
    void* w = nullptr;  // no watcher: the caller's thread
    void *p = ports, *c = cards, *m = modules, *d = coef;
    EXPECT_EQ(Only(op->SaveCaliCoefToRcv(ports, cards, 2, save)),
              Call("WriteCoefToRcvEx", w, 2, p, c, true, false, uint8_t(6), true));
    EXPECT_EQ(Record(enTfSaveCaliCoef), kAnswer);
    // The FCCL save to cards takes the first card only.
    save.bAltFccl = true;
    EXPECT_EQ(Only(op->SaveCaliFCCLToRcv(ports, cards, 2, save)),
              Call("SendFCCLDataToRcv", w, true, uint8_t(0), uint16_t(3), false));
    save.bAltFccl = false;
    EXPECT_EQ(Only(op->SaveCaliFCCLToRcv(ports, cards, 2, save)),
              Call("WriteFCCLToRcv", w, 0, 3, true, false));
    EXPECT_EQ(Only(op->SaveCaliCoefToModule(ports, cards, modules, 2, save)),
              Call("WriteCoefToMoudleEx", w, 2, p, c, m, true, false, uint8_t(6)));
    EXPECT_EQ(Only(op->SaveCaliFCCLToModule(ports, cards, modules, 2, save)),
              Call("WriteFCCLToMoudleEx", w, 2, p, c, m, true, false));
    EXPECT_EQ(Record(enTfSaveCaliCoef), kAnswer);
    // The FCCL option takes the second option, not the first nor the chroma flag.
    save.bChroma = false, save.bOption2 = true;
    EXPECT_EQ(Only(op->SaveCaliFCCLToRcv(ports, cards, 2, save)),
              Call("WriteFCCLToRcv", w, 0, 3, false, true));
    save.bAltFccl = true;
    EXPECT_EQ(Only(op->SaveCaliFCCLToRcv(ports, cards, 2, save)),
              Call("SendFCCLDataToRcv", w, false, uint8_t(0), uint16_t(3), true));
    EXPECT_EQ(Only(op->SaveCaliFCCLToModule(ports, cards, modules, 2, save)),
              Call("WriteFCCLToMoudleEx", w, 2, p, c, m, false, true));

    EXPECT_EQ(Only(op->ReadbackCaliCoefFromRcv(ports, cards, 2, read)),
              Call("ReadCoefFromRcv", w, true, 0, 3, d, false, uint8_t(9), true));
    EXPECT_EQ(Record(enTfReadbackCaliCoef), kAnswer);
    EXPECT_EQ(Only(op->ReadbackCaliFCCLFromRcv(ports, cards, 2, read)),
              Call("ReadFCCLFromRcv", w, 0, 3, d, true));
    EXPECT_EQ(Only(op->ReadbackCaliCoefFromModule(ports, cards, modules, -1, read)),
              Call("ReadCoefFromMoudle", w, true, 0, 3, d, false, uint8_t(9)));
    EXPECT_EQ(Only(op->ReadbackCaliCoefFromModule(ports, cards, modules, 1, read)),
              Call("ReadCoefFromOneMoudle", w, true, 0, 3, uint16_t(0x0102), d, false));
    EXPECT_EQ(Only(op->ReadbackCaliFCCLFromModule(ports, cards, modules, 1, read)),
              Call("ReadFCCLCoefFromOneMoudle", w, 0, 3, uint16_t(0x0102), d, true));

    // Other counts read nothing and finish the record with 1.
    EXPECT_EQ(op->ReadbackCaliCoefFromModule(ports, cards, modules, 2, read), 1u);
    EXPECT_EQ(Record(enTfReadbackCaliCoef), 1u);
    EXPECT_EQ(op->ReadbackCaliFCCLFromModule(ports, cards, modules, -1, read), 1u);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
