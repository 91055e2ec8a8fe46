#pragma once
// What discovery needs of a detection reply: the sender's type code and,
// for the Z family, whether it can run a star network. Decoding the replies
// belongs to the sender families, which install their decoder here; until
// then the default knows no type (0) and keeps the answer's link kind.
#include <cstdint>

class IDetectBackDecoder {
public:
    // S family: the 512-byte detect reply.
    virtual uint32_t GetSenderTypeS(const unsigned char* reply) = 0;
    // Z family: the reply payload after its 4-byte head.
    virtual void DecodeSenderZ(const unsigned char* payload, unsigned int len, uint32_t* senderType,
                               bool* starNetCapable) = 0;

protected:
    ~IDetectBackDecoder() = default;
};

IDetectBackDecoder* GetDetectBackDecoder();
// Installs a decoder (null restores the default); returns the previous one.
IDetectBackDecoder* SetDetectBackDecoder(IDetectBackDecoder* decoder);
