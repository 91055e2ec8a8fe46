#include "FakeChipRuntime.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

struct SRuntime {
    std::string log;
    std::map<std::string, int> results;
    std::map<std::string, int> outInts;
    std::map<std::string, double> outDbls;
    std::vector<int> blocks;
    bool blocksSet = false;
    SFakeState state;
};

SRuntime& Rt() {
    static SRuntime s_rt;
    return s_rt;
}

std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%g", v);
    return buf;
}

}  // namespace

SFakeState& FakeState() {
    return Rt().state;
}

FakeCall::FakeCall(const char* name) : m_name(name) {}

FakeCall::~FakeCall() {
    Rt().log += m_name + "(" + m_args + ")\n";
}

void FakeCall::Int(int v) {
    if (!m_args.empty()) m_args += ",";
    m_args += std::to_string(v);
}

void FakeCall::Dbl(double v) {
    if (!m_args.empty()) m_args += ",";
    m_args += Num(v);
}

void FakeCall::Ptr(const void* p) {
    if (!m_args.empty()) m_args += ",";
    m_args += p ? "p" : "0";
}

void FakeCall::OutInt(int* p) {
    Ptr(p);
    auto it = Rt().outInts.find(m_name);
    if (p) *p = it == Rt().outInts.end() ? 41 : it->second;
}

void FakeCall::OutDbl(double* p) {
    Ptr(p);
    auto it = Rt().outDbls.find(m_name);
    // NaN stands for a library that leaves the output as the caller preset it.
    if (it != Rt().outDbls.end() && std::isnan(it->second)) return;
    if (p) *p = it == Rt().outDbls.end() ? 4.25 : it->second;
}

int FakeCall::Result() const {
    auto it = Rt().results.find(m_name);
    return it == Rt().results.end() ? 100 + static_cast<int>(m_name.size()) : it->second;
}

const char* FakeChipLog() {
    return Rt().log.c_str();
}

void FakeChipReset() {
    // The library's own module state survives, as it would in the real one.
    SFakeState keep = Rt().state;
    Rt() = SRuntime();
    Rt().state = keep;
}

void FakeChipSetResult(const char* name, int rc) {
    Rt().results[name] = rc;
}

void FakeChipSetOutInt(const char* name, int v) {
    Rt().outInts[name] = v;
}

bool FakeOutIntOf(const char* name, int* v) {
    auto it = Rt().outInts.find(name);
    if (it == Rt().outInts.end()) return false;
    *v = it->second;
    return true;
}

void FakeChipSetOutDbl(const char* name, double v) {
    Rt().outDbls[name] = v;
}

void FakeChipSetImageBlocks(const int* lengths, int count) {
    Rt().blocks.assign(lengths, lengths + (count > 0 ? count : 0));
    Rt().blocksSet = true;
}

int FakeImageLengths(const char* name, int capacity, int* lengths, int* count) {
    if (!Rt().blocksSet) return FakeRecord(name, capacity, lengths, count);
    FakeCall c(name);
    c.Int(capacity);
    c.Ptr(lengths);
    c.Ptr(count);
    const auto& b = Rt().blocks;
    for (int i = 0; i < capacity && i < static_cast<int>(b.size()); ++i) lengths[i] = b[i];
    *count = static_cast<int>(b.size());
    return c.Result();
}

int FakeImage(const char* name, unsigned char* buffer, int length) {
    if (Rt().blocksSet && buffer != nullptr)
        for (int i = 0; i < length; ++i) buffer[i] = static_cast<unsigned char>(i % 251);
    return FakeRecord(name, buffer, length);
}
