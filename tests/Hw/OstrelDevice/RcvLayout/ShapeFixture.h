/*
 * Gives the shaped-module tests two ways to reach the same bytes: small models filled through the
 * managers' classes, and a python writer built from struct and zlib. ParRect, SerRect, ParRoute
 * and SerRoute return filled values, which Add or the lists' own AddRouteInfo put into a manager.
 * Save then takes the block from the manager, Make takes the expected one from python, and Diff
 * names where they part. Each Py call overwrites shape.py, in.bin and out.bin in the home
 * directory, so calls that share this directory must not run at the same time.
 */
#pragma once
// Shaped-module models for the cabinet tests, and python3 scripts that
// build the expected blocks from the byte layout with struct and zlib.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ShapeModuleParallelManager.h"
#include "ShapeModuleSerialManager.h"
#include "TestEnv.h"

namespace shapetest {

// Blocks and records as the layout gives them: block(body, wiring, routes,
// rects, rot) picks the plain or the zlib form by the 64 KiB rule.
inline const char* kPyLib = R"(import zlib, struct, sys
def crc(b): return ~zlib.crc32(b, 0xFFFFFFFF) & 0xFFFFFFFF
TAG = bytes.fromhex('2ef938f5a9fe0d4f88c7f66af6fa546d')
TAG_EX = bytes.fromhex('df339d1ae1ceb54d936edaa0e2aa6d2e')
def head(total, wiring, tag, packed, plain, routes, rects, rot):
    return struct.pack('<IIB16sIIIIB3x', 0xD00A002D, total, wiring, tag, packed, plain, routes,
                       rects, rot)
def sealed(h): return h + struct.pack('<I', crc(h))
def block(body, wiring, routes, rects, rot=0):
    if len(body) + 49 >= 0x10000:
        c = zlib.compress(body)
        return sealed(head(len(c) + 49, wiring, TAG_EX, len(c), len(body), routes, rects, rot) + c)
    return sealed(head(len(body) + 49, wiring, TAG, 0, 0, routes, rects, rot) + body)
def name(s): return s.encode().ljust(32, b'\0')
NO_PIXEL = struct.pack('<BHHH', 0, 0, 0xFFFF, 0xFFFF)
def pixels(n, given):
    return b''.join(struct.pack('<BHHH', *given[i]) if i in given else NO_PIXEL for i in range(n))
def prect(t, m, f, x, y, w, h, g, i, psc):
    return struct.pack('<iiBiiiiHHi', t, m, f, x, y, w, h, g, i, psc)
def pbasic(t, f, w, h, nm, scan, psc): return struct.pack('<iBii32sii16x', t, f, w, h, name(nm), scan, psc)
def pdetail(w, h, scan, given={}, flags={}, valid=None, void=None):
    fl = bytearray(b'\xff' * (scan * 16384))
    for k, v in flags.items(): fl[k] = v
    vals = lambda v: b''.join(struct.pack('<i', x) for x in (v or [0] * scan))
    return pixels(w * h, given) + bytes(fl) + vals(valid) + vals(void)
def srect(t, m, f, x, y, w, h, g, i, full, mx, scan):
    return struct.pack('<iiBiiiiHHiii', t, m, f, x, y, w, h, g, i, full, mx, scan)
def sbasic(t, f, w, h, nm, scan, full, mx):
    return struct.pack('<iBii32siii8x', t, f, w, h, name(nm), scan, full, mx)
NO_PIN = struct.pack('<BHHHHH', 0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF)
def sdetail(w, h, scan, full, given={}, pins={}):
    return pixels(w * h, given) + b''.join(struct.pack('<BHHHHH', *pins[i]) if i in pins else NO_PIN
                                           for i in range(scan * full))
)";

// Runs the script after the library; argv[1] is `in`, argv[2] a file whose
// bytes come back through `made`. Returns what the script printed.
inline std::string Py(const std::string& script, const std::vector<uint8_t>& in = {},
                      std::vector<uint8_t>* made = nullptr) {
    const std::string dir = fenxtest::HomeDir();
    fenxtest::WriteFile(dir + "/shape.py", std::string(kPyLib) + script);
    fenxtest::WriteFile(dir + "/in.bin", std::string(in.begin(), in.end()));
    // Emptied before the run, so a script that fails or writes nothing yields an empty `made` and
    // not the bytes of an earlier call.
    fenxtest::WriteFile(dir + "/out.bin", "");
    std::string out;
    // stderr is joined to stdout so that a python traceback ends up in `out` and can be shown by
    // the failing test.
    const int rc = fenxtest::RunCommand(
        "python3 " + dir + "/shape.py " + dir + "/in.bin " + dir + "/out.bin 2>&1", &out);
    // A failed run is not reported here. The prefix makes the returned text differ from what the
    // caller expects, with the traceback behind it.
    if (rc != 0) out = "python3 failed: " + out;
    if (made) {
        const std::string bytes = fenxtest::ReadFile(dir + "/out.bin");
        made->assign(bytes.begin(), bytes.end());
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // Trailing newlines are gone by now, so callers compare with the bare text although print ends
    // its line.
    return out;
}

// The bytes of a python expression.
inline std::vector<uint8_t> Make(const std::string& expr) {
    std::vector<uint8_t> made;
    // The script prints nothing when it succeeds, so `out` holds text just when python failed or
    // warned.
    const std::string out = Py("open(sys.argv[2], 'wb').write(" + expr + ")\n", {}, &made);
    // No bytes counts as a failure, even for an expression that is validly empty. ADD_FAILURE does
    // not stop the test, so the caller goes on with an empty vector.
    if (made.empty()) ADD_FAILURE() << out;
    return made;
}

// Takes its arguments in the order of prect in kPyLib, so one list of numbers can describe both
// the model and the expected record. The group and the index in it are cut to 16 bits: 65537 would
// become 1.
inline CShapeModuleParallelOneRectInfo ParRect(int type, int module, uint8_t flags, int x, int y,
                                               int w, int h, int group, int indexInGroup, int psc) {
    CShapeModuleParallelOneRectInfo r;
    r.SetTypeIndex(type);
    r.SetModuleIndex(module);
    r.SetXOffset(x);
    r.SetYOffset(y);
    r.SetWidth(w);
    r.SetHeight(h);
    r.SetGroupIndex(uint16_t(group));
    r.SetIndexInGroup(uint16_t(indexInGroup));
    r.SetPsc(psc);
    r.SetFlags(flags);
    return r;
}

// Adds the rectangle with its own flags (AddRectInfo sets the in-use bit).
inline void Add(CShapeModuleParallelAllRectInfo& l, const CShapeModuleParallelOneRectInfo& r) {
    l.AddRectInfo(&r);
    // The new record is looked up as the last one, which relies on AddRectInfo appending. Without
    // this step a rectangle given flags 0 would still count as in use.
    l.QueryRectInfo(l.GetRectInfoCount() - 1)->SetFlags(r.GetFlags());
}

// A parallel module type with fresh arrays.
inline CShapeModuleParallelOneRouteInfo ParRoute(int type, int w, int h, int scan, int psc) {
    CShapeModuleParallelOneRouteInfo r;
    r.SetTypeIndex(type);
    r.SetWidth(w);
    r.SetHeight(h);
    r.SetScan(scan);
    r.SetPsc(psc);
    // Comes after the size, scan and PSC, because the arrays are made for those values. Callers
    // then fill the pixels and void flags by index.
    r.CreateRouteInfo();
    return r;
}

// Follows the argument order of srect in kPyLib, with the scan last and 1 unless given.
inline CShapeModuleSerailOneRectInfo SerRect(int type, int module, uint8_t flags, int x, int y,
                                             int w, int h, int group, int indexInGroup, int full,
                                             int max, int scan = 1) {
    CShapeModuleSerailOneRectInfo r;
    r.SetTypeIndex(type);
    r.SetModuleIndex(module);
    r.SetXOffset(x);
    r.SetYOffset(y);
    r.SetWidth(w);
    r.SetHeight(h);
    r.SetGroupIndex(uint16_t(group));
    r.SetIndexInGroup(uint16_t(indexInGroup));
    r.SetPscFull(full);
    r.SetPscMax(max);
    r.SetScan(scan);
    r.SetFlags(flags);
    return r;
}

// The serial counterpart, which restores the caller's flags in the same way.
inline void Add(CShapeModuleSerailAllRectInfo& l, const CShapeModuleSerailOneRectInfo& r) {
    l.AddRectInfo(&r);
    l.QueryRectInfo(l.GetRectInfoCount() - 1)->SetFlags(r.GetFlags());
}

// A serial module type with fresh lists.
inline CShapeModuleSerailOneRouteInfo SerRoute(int type, int w, int h, int scan, int full,
                                               int max) {
    CShapeModuleSerailOneRouteInfo r;
    r.SetTypeIndex(type);
    r.SetWidth(w);
    r.SetHeight(h);
    r.SetScan(scan);
    r.SetPscFull(full);
    r.SetPscMax(max);
    // As for ParRoute, the sizes have to be in place before the lists are made.
    r.CreateRouteInfo();
    return r;
}

// The block a manager saves, at the length it asks for.
template <class Manager>
std::vector<uint8_t> Save(const Manager& m) {
    std::vector<uint8_t> b(static_cast<size_t>(m.GetNeedBlockLen()));
    int length = static_cast<int>(b.size());
    // `length` goes in as the room in the buffer and comes back as the bytes used. EXPECT is used
    // because ASSERT cannot return from a function that has a value to return.
    EXPECT_EQ(m.SaveBufToBuffer(b.data(), length), 0u);
    // Drops the unused tail, so that Diff does not report a length the block does not have.
    b.resize(static_cast<size_t>(length));
    return b;
}

// The first differing byte, or "same".
inline std::string Diff(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Compares the common length first, so a differing byte wins over a differing length: {1, 9}
    // against {1, 2, 3} gives "byte 1: 9 vs 2", and {1, 2} against {1, 2, 3} gives "lengths 2 vs
    // 3".
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " vs " +
                   std::to_string(b[i]);
    return a.size() == b.size()
               ? "same"
               : "lengths " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
}

}  // namespace shapetest
