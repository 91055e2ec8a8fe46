#include "AesEcb.h"

#include <openssl/evp.h>

#include <cstring>
#include <vector>

CAesEcb::CAesEcb(const char* key) {
    std::memset(m_key, 0, sizeof m_key);
    if (key) std::memcpy(m_key, key, strnlen(key, sizeof m_key));
}

CAesEcb::~CAesEcb() {
    // The key is a secret: it does not outlive the object in memory.
    volatile uint8_t* k = m_key;
    for (size_t i = 0; i < sizeof m_key; ++i) k[i] = 0;
}

bool CAesEcb::Encrypt(uint8_t* data, unsigned int len) const {
    return Run(data, len, true);
}

bool CAesEcb::Decrypt(uint8_t* data, unsigned int len) const {
    return Run(data, len, false);
}

bool CAesEcb::Run(uint8_t* data, unsigned int len, bool encrypt) const {
    if (!data || len == 0 || len % 16 != 0 || len > 0x7FFFFFF0u) return false;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    std::vector<uint8_t> out(len + 16);
    int n = 0, tail = 0;
    bool ok =
        EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, m_key, nullptr, encrypt ? 1 : 0) == 1;
    ok = ok && EVP_CIPHER_CTX_set_padding(ctx, 0) == 1;
    ok = ok && EVP_CipherUpdate(ctx, out.data(), &n, data, int(len)) == 1;
    ok = ok && EVP_CipherFinal_ex(ctx, out.data() + n, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok || unsigned(n + tail) != len) return false;
    std::memcpy(data, out.data(), len);
    return true;
}
