#pragma once
// The processor-level reply records of the video processors as they arrive:
// the whole reply block, its 32-byte head included, of the size the reader
// takes (a shorter reply is zero-filled to it, a longer one cut). Their
// fields are read by position, so they are kept as bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ProcessorVWire {

inline uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline bool Bit(uint32_t v, int bit) {
    return ((v >> bit) & 1u) != 0;
}

// The bit-depth code of a flag word: bit 0 set 10 bits, else bit 1 set 12,
// else 8.
inline uint32_t BitDepthOf(uint32_t flags) {
    if (flags & 1) return 10;
    if (flags & 2) return 12;
    return 8;
}

// Network addresses travel most significant byte first.
inline uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace ProcessorVWire

template <size_t N>
struct SProcessorVReplyRecord {
    static constexpr size_t kSize = N;
    uint8_t bytes[N] = {};

    // Takes the first min(len, N) bytes of a reply; the rest stays zero.
    void Assign(const uint8_t* data, size_t len) {
        std::memset(bytes, 0, N);
        if (data && len) std::memcpy(bytes, data, len < N ? len : N);
    }
};

struct SAnswerProcessorSimpleInfo : SProcessorVReplyRecord<256> {};
struct SAnswerProcessorBasicInfo : SProcessorVReplyRecord<256> {};
struct SAnswerProcessorNetInfo : SProcessorVReplyRecord<77> {};
struct SAnswerVSyncInfo : SProcessorVReplyRecord<71> {};
struct SAnswerFrequencyFrameMultiInfo : SProcessorVReplyRecord<232> {};
struct SAnswerEncryptInfo : SProcessorVReplyRecord<56> {};
struct SAnswerPreviewVideoInfo : SProcessorVReplyRecord<30> {};
struct SVSHAudioInfo : SProcessorVReplyRecord<59> {};
struct SVSHCustomProductTypeInfo : SProcessorVReplyRecord<50> {};
struct SAnswerOtherInfo : SProcessorVReplyRecord<55> {};
// One port-group entry of a port-group reply.
struct SAnswerPortGroupOneInfo : SProcessorVReplyRecord<72> {};
// One transceiver error code of an error-code reply.
struct sTransceiverErrorCodePack : SProcessorVReplyRecord<4> {};

// The discovery record of one processor.
struct SSearchedProcessor : SProcessorVReplyRecord<16> {};
