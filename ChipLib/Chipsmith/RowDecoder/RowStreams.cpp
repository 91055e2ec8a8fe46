// Serial configuration streams of the row decoder: the registers written
// field by field as binary text, cut into 16-bit chunks and placed per member.
#include <string>

#include "RowDecoder.h"
#include "configDLL6619.h"

int32_t m_nOutputPinSet = 0;

namespace rowdecoder {
namespace {

struct Shape {
    int lead;
    int gap;
    int tail;
    int separator;
};

void Field(std::string& bits, int value, int width) {
    char text[64];
    Dec2BinLinux(text, value, width);
    bits += text;
}

// One stream; colour 0..2 picks that colour's fields, -1 the common stream.
std::string Stream(const Shape& shape, int colour, bool ownScans) {
    const int banking[3] = {m_nRowBankingModeR, m_nRowBankingModeG, m_nRowBankingModeB};
    const int pull[3] = {m_nRowPullVoltageR, m_nRowPullVoltageG, m_nRowPullVoltageB};
    const int cut[3] = {m_nRowPullVoltageCutR, m_nRowPullVoltageCutG, m_nRowPullVoltageCutB};
    const int colours[3] = {m_nStartColor0, m_nStartColor1, m_nStartColor2};
    const int scans[4] = {m_nStartScan0, m_nStartScan1, m_nStartScan2, m_nStartScan3};
    const int c = colour < 0 ? 0 : colour;
    std::string bits;
    Field(bits, 0, shape.lead);
    Field(bits, 1, 9);
    Field(bits, 2, 2);
    Field(bits, banking[c], 2);
    Field(bits, pull[c], 2);
    Field(bits, cut[c], 3);
    for (int slot = 0; slot < 4; ++slot) {
        Field(bits, shape.separator, 1);
        const int slotColour = colour < 0 ? colours[slot == 3 ? 0 : slot] : colours[c];
        const int slotScan = (colour >= 0 && ownScans) ? scans[c] : scans[slot];
        Field(bits, slotColour, 2);
        Field(bits, slotScan - 1, 6);
    }
    Field(bits, 0, shape.gap);
    Field(bits, 1, 9);
    Field(bits, 6, 3);
    Field(bits, m_nScan - 1, 6);
    Field(bits, 8, 4);
    Field(bits, m_nRowChargeMode, 2);
    Field(bits, 0, 2);
    Field(bits, m_nOutputPinSet, 1);
    Field(bits, 0, shape.tail);
    return bits;
}

std::string Doubled(const std::string& bits) {
    std::string out;
    out.reserve(bits.size() * 2);
    for (char b : bits) out.append(2, b);
    return out;
}

// Doubles when asked and pads with zeros to a whole number of chunks, at
// least the given length.
std::string Prepare(std::string bits, bool doubled, size_t padTo) {
    if (doubled) bits = Doubled(bits);
    size_t len = bits.size() > padTo ? bits.size() : padTo;
    len = (len + 15) / 16 * 16;
    bits.resize(len, '0');
    return bits;
}

uint16_t Chunk(const std::string& bits, int k) {
    return BinToDecUShortLinux(bits.c_str() + 16 * k);
}

int Chunks(const std::string& bits) {
    return static_cast<int>(bits.size() / 16);
}

// Three colour streams for mode 2, each doubled and padded alike.
void ColourStreams(const Shape& shape, bool ownScans, bool doubled, size_t padTo,
                   std::string out[3]) {
    for (int c = 0; c < 3; ++c) out[c] = Prepare(Stream(shape, c, ownScans), doubled, padTo);
}

// Blocks of four [fill, chunk, chunk, chunk] in the order given.
void ColourBlocks(const std::string s[3], const int order[3], bool reverse, bool doubled,
                  WordBatch& batch) {
    const int n = Chunks(s[0]);
    const uint16_t fill = doubled ? 0xFFFF : 0;
    for (int k = 0; k < n; ++k) {
        const int base = LS9737ADDR + 4 * (reverse ? n - 1 - k : k);
        batch.Put(base, fill);
        for (int j = 0; j < 3; ++j) batch.Put(base + 1 + j, Chunk(s[order[j]], k));
    }
}

int FoldedIndex(int k, int fold) {
    return k <= fold ? fold - k : k;
}

void Stream9935(bool v9, WordBatch& batch) {
    const bool doubled = nSclk_mode != 0;
    const bool ownScans = m_nVersionID <= 0;
    if (m_n9739Mode == 2) {
        std::string s[3];
        ColourStreams({9, 36, 18, 0}, ownScans, doubled, 0, s);
        const int rgb[3] = {0, 1, 2};
        ColourBlocks(s, rgb, true, doubled, batch);
        return;
    }
    const std::string s = Prepare(Stream({9, 36, 18, v9 ? 0 : 1}, -1, false), false, 0);
    const int n = Chunks(s);
    for (int k = 0; k < n; ++k) {
        if (v9) {
            const int base = LS9737ADDR + 4 * (n - 1 - k);
            for (int j = 0; j < 3; ++j) batch.Put(base + j, 0);
            batch.Put(base + 3, Chunk(s, k));
        } else {
            batch.Put(LS9737ADDR + n - 1 - k, Chunk(s, k));
        }
    }
}

// Mode 2 of the 9930, 9919 and 9929 members.
void ColourStreams256(WordBatch& batch) {
    const bool doubled = nSclk_mode != 0;
    std::string s[3];
    ColourStreams({18, 18, 9, 0}, m_nVersionID <= 0, doubled, 256, s);
    const int bgr[3] = {2, 1, 0};
    ColourBlocks(s, bgr, false, doubled, batch);
}

void Stream9930(WordBatch& batch) {
    if (m_n9739Mode == 2) {
        ColourStreams256(batch);
        return;
    }
    if (nSclk_mode == 0) return;
    const std::string s = Prepare(Stream({0, 9, 9, 0}, -1, false), true, 352);
    for (int k = 0; k < 22; ++k) batch.Put(LS9929ADDR + 4 * FoldedIndex(k, 12) + 3, Chunk(s, k));
}

void StreamV5(WordBatch& batch) {
    const Shape shape{9, 18, 9, 0};
    std::string s[3];
    int lanes = 0;
    if (m_n9739Mode == 2) {
        if (nSclk_mode == 0) return;
        ColourStreams(shape, false, true, 416, s);
        lanes = 3;
    } else {
        s[0] = Prepare(Stream(shape, -1, false), true, 416);
        lanes = 1;
    }
    for (int c = 0; c < lanes; ++c) {
        const int base = LS9737ADDR + 20 * c;
        for (int k = 0; k <= 16; ++k) batch.Put(base + FoldedIndex(k, 14), Chunk(s[c], k));
        for (int k = 17; k <= 19; ++k) batch.Put(base + k, 0);
    }
}

void Stream9919(WordBatch& batch) {
    if (m_n9739Mode == 2) {
        ColourStreams256(batch);
        return;
    }
    const bool doubled = nSclk_mode != 0;
    const std::string s = Prepare(Stream({9, 9, 9, 1}, -1, false), doubled, 512);
    const int fold = doubled ? 13 : 6;
    for (int k = 0; k < 32; ++k) batch.Put(LS9737ADDR + FoldedIndex(k, fold), Chunk(s, k));
}

void Stream9929(WordBatch& batch) {
    if (m_n9739Mode == 2) {
        ColourStreams256(batch);
        return;
    }
    const bool doubled = nSclk_mode != 0;
    if (m_nVersionID == 4) {
        std::string bits = Stream({9, 36, 9, 0}, -1, false);
        if (doubled) bits = Doubled(bits);
        const int h = static_cast<int>((bits.size() + 15) / 16);
        bits = Prepare(bits, false, doubled ? 512 : 256);
        for (int k = 0; k < h; ++k) batch.Put(LS9737ADDR + h - 1 - k, Chunk(bits, k));
        return;
    }
    const std::string s = Prepare(Stream({18, 18, 9, 0}, -1, false), doubled, 256);
    const uint16_t fill = doubled ? 0xFFFF : 0;
    for (int k = 0; k < Chunks(s); ++k) {
        const int base = LS9737ADDR + 4 * k;
        for (int j = 0; j < 3; ++j) batch.Put(base + j, fill);
        batch.Put(base + 3, Chunk(s, k));
    }
}

}  // namespace

void WriteStreams(Member member, WordBatch& batch) {
    switch (member) {
        case Member::V9:
            Stream9935(true, batch);
            break;
        case Member::K9935:
            Stream9935(false, batch);
            break;
        case Member::V5:
            StreamV5(batch);
            break;
        case Member::K9930:
            Stream9930(batch);
            break;
        case Member::K9919:
            Stream9919(batch);
            break;
        case Member::K9929:
            Stream9929(batch);
            break;
    }
}

}  // namespace rowdecoder
