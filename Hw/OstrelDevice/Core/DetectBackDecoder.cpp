/*
 * One atomic pointer holds the installed decoder, and null there stands for the built-in default,
 * so both functions return a usable object. Decoders are not owned: a replaced one is handed back,
 * never deleted.
 */
#include "DetectBackDecoder.h"

#include <atomic>

namespace {
class CUnknownDecoder final : public IDetectBackDecoder {
public:
    uint32_t GetSenderTypeS(const unsigned char*) override { return 0; }
    void DecodeSenderZ(const unsigned char*, unsigned int, uint32_t* senderType,
                       bool* starNetCapable) override {
        if (senderType) *senderType = 0;
        if (starNetCapable) *starNetCapable = true;
    }
};

CUnknownDecoder g_unknown;
std::atomic<IDetectBackDecoder*> g_decoder{nullptr};
}  // namespace

IDetectBackDecoder* GetDetectBackDecoder() {
    IDetectBackDecoder* d = g_decoder.load();
    return d ? d : &g_unknown;
}

IDetectBackDecoder* SetDetectBackDecoder(IDetectBackDecoder* decoder) {
    // Swapping in one step gives concurrent installers each the decoder they actually replaced.
    IDetectBackDecoder* old = g_decoder.exchange(decoder);
    return old ? old : &g_unknown;
}
