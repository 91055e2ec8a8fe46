#pragma once
// One command written to the meter and one reply collected.
class IMinoltaCmd {
public:
    virtual bool Send(const char* command, int length) = 0;
    // Hands out a new 1024-byte buffer through the first argument in every
    // case; the caller frees it (array delete).
    virtual bool Read(char** reply, int& length, int tries, int waitMs) = 0;

protected:
    ~IMinoltaCmd() = default;
};
