// The receiver operations' calibration face, answered by a CCaliDataIO.
#include "CaliDataIO.h"
#include "HwRcvCaliParam.h"
#include "ProcessorOP.h"
#include "ReceiverCaliBridge.h"

class CCaliDataIOBridge final : public CReceiverOP::CaliBridge {
public:
    CCaliDataIOBridge(CReceiverOP* owner, IProcessorOP* processorOP, CDeviceInfo* info,
                      CDeviceSetIO* io)
        : m_io(owner, dynamic_cast<CProcessorOP*>(processorOP), info, io) {}

    uint32_t Init(int width, int height, uint32_t sender, bool chroma) override {
        return m_io.Init(width, height, sender, chroma);
    }
    uint32_t SetCorrectCoefPtr(uint32_t sender, CColorCorrectCoef* set) override {
        return m_io.SetCorrectCoefPtr(sender, set);
    }
    uint32_t ChangeSendCard(uint32_t sender) override { return m_io.ChangeSendCard(sender); }
    uint32_t SetScOffset(int x, int y) override { return m_io.SetScOffset(x, y); }
    void SetModuleLineDir(int direction) override { m_io.SetModuleLineDir(direction); }
    uint32_t SetCoef(S9FloatCoef* coef, int x, int y, int width, int height) override {
        return m_io.SetCoef(coef, x, y, width, height);
    }
    uint32_t GetSizeFromCoefFile(const char* path, int& width, int& height, bool nine) override {
        return m_io.GetSizeFromCoefFile(path, width, height, nine);
    }
    uint32_t LoadCoefFromFile(S9FloatCoef* coef, int width, int height, bool nine,
                              const char* path) override {
        return m_io.LoadCoefFromFile(coef, width, height, nine, path);
    }
    uint32_t SaveCoefToFile(S9FloatCoef* coef, int width, int height, int left, int top,
                            int regionWidth, int regionHeight, bool nine,
                            const char* path) override {
        return m_io.SaveCoefToFile(coef, width, height, left, top, regionWidth, regionHeight, nine,
                                   path);
    }
    uint32_t WriteCoefToRcvEx(SProgressWatcherEx2* watcher, int count, int* ports, int* cards,
                              bool chroma, bool signedForm, uint8_t slot, bool option) override {
        return m_io.WriteCoefToRcvEx(watcher, count, ports, cards, chroma, signedForm, slot,
                                     option);
    }
    uint32_t WriteCoefToMoudleEx(SProgressWatcherEx2* watcher, int count, int* ports, int* cards,
                                 uint16_t* modules, bool chroma, bool signedForm,
                                 uint8_t slot) override {
        return m_io.WriteCoefToMoudleEx(watcher, count, ports, cards, modules, chroma, signedForm,
                                        slot);
    }
    uint32_t WriteCoefToMoudle(SProgressWatcherEx2* watcher, int port, int card, bool chroma,
                               bool signedForm, uint8_t slot) override {
        return m_io.WriteCoefToMoudle(watcher, port, card, chroma, signedForm, slot);
    }
    uint32_t SendFCCLDataToRcv(SProgressWatcherEx2* watcher, bool chroma, uint8_t port,
                               uint16_t card, bool sdram) override {
        return m_io.SendFCCLDataToRcv(watcher, chroma, port, card, sdram);
    }
    uint32_t WriteFCCLToRcv(SProgressWatcherEx2* watcher, int port, int card, bool chroma,
                            bool chip) override {
        return m_io.WriteFCCLToRcv(watcher, port, card, chroma, chip);
    }
    uint32_t WriteFCCLToMoudleEx(SProgressWatcherEx2* watcher, int count, int* ports, int* cards,
                                 uint16_t* modules, bool chroma, bool chip) override {
        return m_io.WriteFCCLToMoudleEx(watcher, count, ports, cards, modules, chroma, chip);
    }
    uint32_t ReadCoefFromRcv(SProgressWatcherEx2* watcher, bool chroma, int port, int card,
                             S9FloatCoef* dest, bool packed, uint8_t bank, bool subBank) override {
        return m_io.ReadCoefFromRcv(watcher, chroma, port, card, dest, packed, bank, subBank);
    }
    uint32_t ReadFCCLFromRcv(SProgressWatcherEx2* watcher, int port, int card, S9FloatCoef* dest,
                             bool chip) override {
        return m_io.ReadFCCLFromRcv(watcher, port, card, dest, chip);
    }
    uint32_t ReadCoefFromMoudle(SProgressWatcherEx2* watcher, bool chroma, int port, int card,
                                S9FloatCoef* dest, bool packed, uint8_t bank) override {
        return m_io.ReadCoefFromMoudle(watcher, chroma, port, card, dest, packed, bank);
    }
    uint32_t ReadCoefFromOneMoudle(SProgressWatcherEx2* watcher, bool chroma, int port, int card,
                                   uint16_t module, S9FloatCoef* dest, bool packed) override {
        return m_io.ReadCoefFromOneMoudle(watcher, chroma, port, card, module, dest, packed);
    }
    uint32_t ReadFCCLCoefFromOneMoudle(SProgressWatcherEx2* watcher, int port, int card,
                                       uint16_t module, S9FloatCoef* dest, bool chip) override {
        return m_io.ReadFCCLCoefFromOneMoudle(watcher, port, card, module, dest, chip);
    }
    uint32_t DoSendPictureDataParam(uint32_t sender, int port, int card,
                                    SPictureSaveParam& record) override {
        return m_io.DoSendPictureDataParam(sender, port, card, record);
    }
    CCaliDataIO* Transfer() override { return &m_io; }

private:
    CCaliDataIO m_io;
};

namespace {

CReceiverOP::CaliBridge* MakeBridge(CReceiverOP* owner, IProcessorOP* processorOP,
                                    CDeviceInfo* info, CDeviceSetIO* io) {
    return new CCaliDataIOBridge(owner, processorOP, info, io);
}

// Installed while the engine's objects are initialised, before any device
// set (and so any receiver operations object) can exist.
struct SInstall {
    SInstall() { CReceiverOP::SetCaliBridgeMaker(&MakeBridge); }
};
const SInstall s_install;

}  // namespace
