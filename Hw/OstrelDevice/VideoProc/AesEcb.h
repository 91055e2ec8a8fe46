#pragma once
// AES-128 in ECB mode without padding, through OpenSSL's libcrypto: the
// cipher of the video processors' lock blocks and lock settings.
#include <cstdint>

class CAesEcb {
public:
    // The key is the 16 bytes of the text (zeros past a shorter text's end).
    explicit CAesEcb(const char* key);
    ~CAesEcb();
    CAesEcb(const CAesEcb&) = delete;
    CAesEcb& operator=(const CAesEcb&) = delete;

    // In place over len bytes; false (data untouched) when len is not a
    // whole number of 16-byte blocks or the library refuses.
    bool Encrypt(uint8_t* data, unsigned int len) const;
    bool Decrypt(uint8_t* data, unsigned int len) const;

private:
    bool Run(uint8_t* data, unsigned int len, bool encrypt) const;
    uint8_t m_key[16];
};
