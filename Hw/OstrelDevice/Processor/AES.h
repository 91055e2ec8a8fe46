#pragma once
// AES-128 in ECB mode, in place over whole 16-byte blocks.
#include <cstdint>

class CAES {
public:
    CAES();
    // The key is the first 16 characters of the text (zeros past its end).
    void SetKey(const char* key);
    // Encrypt or decrypt len bytes in place; a trailing part of less than
    // 16 bytes is left as it is.
    void Aes(unsigned char* data, unsigned int len) const;
    void DeAes(unsigned char* data, unsigned int len) const;

private:
    void EncryptBlock(unsigned char* b) const;
    void DecryptBlock(unsigned char* b) const;
    uint8_t m_roundKeys[176];
};
