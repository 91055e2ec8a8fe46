#pragma once
// Command layer over the detector's port.
#include "IMinoltaCmd.h"
#include "LumavexExport.h"

// Size of every reply buffer; at most one byte less of a reply goes into it,
// so that a text reply stays zero-terminated.
constexpr int kMeterReplyBufferSize = 1024;
// Once a reply began, more bytes within this gap belong to it.
constexpr int kMeterInterByteGapMs = 50;
// What one reply may grow to before the rest is left unread.
constexpr int kMeterReplyLimit = 64 * 1024;
// A read waits in slices of at most this; a closed port or a line claimed
// by another thread ends it at the next slice.
constexpr int kMeterReadSliceMs = 100;

class LUMAVEX_EXPORT CChromameterCommand : public IMinoltaCmd {
public:
    bool Send(const char* command, int length) override;
    bool Read(char** reply, int& length, int tries, int waitMs) override;
};

// Status of a text reply from its first four bytes: "OK00" 0, the listed
// "ERnn" their number, anything else 100. The reply must hold four bytes.
LUMAVEX_EXPORT long CM_ERROR_ENCODE(char* reply);
