#include "AES.h"

#include <cstring>

namespace {

uint8_t XTime(uint8_t x) {
    return uint8_t((x << 1) ^ ((x & 0x80) ? 0x1B : 0));
}

uint8_t Mul(uint8_t a, uint8_t b) {
    uint8_t r = 0;
    while (b) {
        if (b & 1) r ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

// The S-box from its definition: the inverse in GF(2^8), then the affine map.
struct STables {
    uint8_t sbox[256];
    uint8_t inv[256];
    STables() {
        for (int x = 0; x < 256; ++x) {
            uint8_t inverse = 0;
            if (x)
                for (int y = 1; y < 256; ++y)
                    if (Mul(uint8_t(x), uint8_t(y)) == 1) {
                        inverse = uint8_t(y);
                        break;
                    }
            uint8_t s = inverse;
            for (int k = 1; k <= 4; ++k) s ^= uint8_t((inverse << k) | (inverse >> (8 - k)));
            s ^= 0x63;
            sbox[x] = s;
            inv[s] = uint8_t(x);
        }
    }
};

const STables& Tables() {
    static const STables t;
    return t;
}

}  // namespace

CAES::CAES() {
    SetKey("");
}

void CAES::SetKey(const char* key) {
    uint8_t k[16] = {};
    if (key) std::memcpy(k, key, strnlen(key, 16));
    const uint8_t* sbox = Tables().sbox;
    std::memcpy(m_roundKeys, k, 16);
    uint8_t rcon = 1;
    for (int i = 16; i < 176; i += 4) {
        uint8_t t[4];
        std::memcpy(t, &m_roundKeys[i - 4], 4);
        if (i % 16 == 0) {
            const uint8_t first = t[0];
            t[0] = uint8_t(sbox[t[1]] ^ rcon);
            t[1] = sbox[t[2]];
            t[2] = sbox[t[3]];
            t[3] = sbox[first];
            rcon = XTime(rcon);
        }
        for (int j = 0; j < 4; ++j) m_roundKeys[i + j] = uint8_t(m_roundKeys[i - 16 + j] ^ t[j]);
    }
}

void CAES::EncryptBlock(unsigned char* s) const {
    const uint8_t* sbox = Tables().sbox;
    for (int i = 0; i < 16; ++i) s[i] ^= m_roundKeys[i];
    for (int round = 1; round <= 10; ++round) {
        uint8_t t[16];
        // SubBytes and ShiftRows (column-major state).
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) t[4 * c + r] = sbox[s[4 * ((c + r) % 4) + r]];
        if (round < 10) {
            for (int c = 0; c < 4; ++c) {
                uint8_t* col = &t[4 * c];
                const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                col[0] = uint8_t(Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3);
                col[1] = uint8_t(a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3);
                col[2] = uint8_t(a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3));
                col[3] = uint8_t(Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2));
            }
        }
        for (int i = 0; i < 16; ++i) s[i] = uint8_t(t[i] ^ m_roundKeys[16 * round + i]);
    }
}

void CAES::DecryptBlock(unsigned char* s) const {
    const uint8_t* inv = Tables().inv;
    for (int i = 0; i < 16; ++i) s[i] ^= m_roundKeys[160 + i];
    for (int round = 9; round >= 0; --round) {
        uint8_t t[16];
        // Inverse ShiftRows and SubBytes.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) t[4 * ((c + r) % 4) + r] = inv[s[4 * c + r]];
        for (int i = 0; i < 16; ++i) t[i] ^= m_roundKeys[16 * round + i];
        if (round > 0) {
            for (int c = 0; c < 4; ++c) {
                uint8_t* col = &t[4 * c];
                const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                col[0] = uint8_t(Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9));
                col[1] = uint8_t(Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13));
                col[2] = uint8_t(Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11));
                col[3] = uint8_t(Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14));
            }
        }
        std::memcpy(s, t, 16);
    }
}

void CAES::Aes(unsigned char* data, unsigned int len) const {
    if (!data) return;
    for (unsigned i = 0; i + 16 <= len; i += 16) EncryptBlock(data + i);
}

void CAES::DeAes(unsigned char* data, unsigned int len) const {
    if (!data) return;
    for (unsigned i = 0; i + 16 <= len; i += 16) DecryptBlock(data + i);
}
