#pragma once
// Call recording shared by the stand-in chip libraries of the binding tests.
// Each stand-in is its own shared library with its own copy of this state;
// the tests reach it through the exported FakeChip* functions.
#include <string>
#include <type_traits>
#include <vector>

#define FAKE_EXPORT __attribute__((visibility("default")))

enum EnRGBSeq : int {};

struct SFakeState {
    int nChip = -1;                     // chip ID of the last successful initialisation
    std::vector<unsigned char> config;  // configuration of the last load
};
SFakeState& FakeState();
// The out value set for a name (FakeChipSetOutInt); false when none is set.
bool FakeOutIntOf(const char* name, int* v);

// Records one call as "Name(arg,arg,...)\n" and answers with the set values.
class FakeCall {
public:
    explicit FakeCall(const char* name);
    ~FakeCall();
    void Int(int v);
    void Dbl(double v);
    void Ptr(const void* p);
    void OutInt(int* p);
    void OutDbl(double* p);
    // The result set for this name, else 100 + the length of the name.
    int Result() const;

private:
    std::string m_name;
    std::string m_args;
};

// Logs an argument by its type: int and double pointers as outputs, other
// pointers by address, floating values as such, the rest as int.
template <typename T>
void FakeArg(FakeCall& c, T v) {
    if constexpr (std::is_same_v<T, int*>)
        c.OutInt(v);
    else if constexpr (std::is_same_v<T, double*>)
        c.OutDbl(v);
    else if constexpr (std::is_pointer_v<T>)
        c.Ptr(v);
    else if constexpr (std::is_floating_point_v<T>)
        c.Dbl(v);
    else
        c.Int(static_cast<int>(v));
}

// One recorded call that only logs its arguments and answers the set result.
template <typename... TArgs>
int FakeRecord(const char* name, TArgs... args) {
    FakeCall c(name);
    (FakeArg(c, args), ...);
    return c.Result();
}

// An exported entry that only records its call:
// FAKE_ENTRY(GetSystemClock, (int* a0), (a0)).
struct SFakeRecorder {
    const char* name;
    template <typename... TArgs>
    int operator()(TArgs... args) const {
        return FakeRecord(name, args...);
    }
};
#define FAKE_ENTRY(name, params, args)       \
    extern "C" FAKE_EXPORT int name params { \
        return SFakeRecorder{#name} args;    \
    }

extern "C" {
FAKE_EXPORT const char* FakeChipLog();
// Clears the log and the set answers.
FAKE_EXPORT void FakeChipReset();
FAKE_EXPORT void FakeChipSetResult(const char* name, int rc);
FAKE_EXPORT void FakeChipSetOutInt(const char* name, int v);
FAKE_EXPORT void FakeChipSetOutDbl(const char* name, double v);
// Block lengths the image entries report from now on (count of them); the
// image entries then write byte i of the image as i % 251.
FAKE_EXPORT void FakeChipSetImageBlocks(const int* lengths, int count);
}

// The image entries of the stand-ins: lengths and image as set above, else
// recorded like any other entry.
int FakeImageLengths(const char* name, int capacity, int* lengths, int* count);
int FakeImage(const char* name, unsigned char* buffer, int length);
