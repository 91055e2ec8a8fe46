/*
 * Exercises a brightness set (three words a point) and a chroma set (a nine-word matrix a point),
 * together with the step table, seam gains and progress watcher they work with. The tests allocate
 * a set, change points through SetParam, an adjusting call or a batch, and read them back through
 * GetParam; each test builds its own objects, so no state passes between them. Points live in
 * blocks that can reach past the set's width, and a point not yet written reads as full gain. Most
 * expected numbers are literals, because whether a form truncates or rounds is part of what is
 * held fixed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "CaliOperationData.h"
#include "DeseamCoef.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"

namespace {

// Words 0, 4 and 8 are the diagonal of the 3 x 3 matrix, and 0xFFFF stands for 1.0, so this matrix
// leaves a colour unchanged. It is also what a chroma point holds before anything is written to
// it.
S9WordCoef Unit9() {
    return S9WordCoef{{0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF}};
}

// A byte comparison covers all nine words at once; nine 16-bit words leave no padding whose
// content could differ.
bool Same(const S9WordCoef& a, const S9WordCoef& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// Counts the callbacks and can cancel at a chosen one. The result starts at 1 so that a value
// passed to OnFinish can be told from no call at all.
struct Recorder : IProgressNotify {
    int progress = 0, events = 0, finished = 0;
    int cancelAt = -1;  // answer "cancelled" to this event number
    uint64_t result = 1;
    void OnStart(uint32_t, uint32_t) override {}
    void OnProgress(uint32_t, uint32_t, int, float) override { ++progress; }
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override {
        // The count is compared before it is raised, so events are numbered from 0. The default
        // cancelAt of -1 matches none of them, because the count starts at 0 and goes up.
        return events++ == cancelAt ? 1u : 0u;
    }
    void OnFinish(uint32_t, uint32_t, uint64_t r, int, int) override {
        ++finished;
        result = r;
    }
};

}  // namespace

TEST(CoefSet, BaseDefaultsRangesAndGammaTables) {
    CCNewBrightCorrectCoef b;
    CCNewChromaCorrectCoef c;
    // The three-word read of a chroma set is made through the base class. It gives three full
    // words, not the first three words of the unit matrix, which would be 65535, 0, 0.
    CColorCorrectCoef& cb = c;
    ASSERT_EQ(c.AllocateCaliBuf(10, 10), RC_OK);
    const S3WordCoef g = cb.GetParam(3, 3);
    for (uint16_t w : g.coef) EXPECT_EQ(w, 0xFFFF);
    ASSERT_EQ(b.AllocateCaliBuf(10, 10), RC_OK);
    // Storing 1, 2, 3 first shows that the nine-word read of a brightness set does not use the
    // stored words: it still gives the unit matrix.
    b.SetParam(1, 1, S3WordCoef{{1, 2, 3}});
    CColorCorrectCoef& bb = b;
    EXPECT_TRUE(Same(bb.GetParam(1, 1, 0), Unit9()));

    // Type 1 rows fit (v - 0.5) x 10: 1.2 gives 7, and -8 on the way back would be -0.3 but is
    // held at 0. Type 2 rows fit v x 10 going forward, with 1.2 held at 10; coming back, 2.6 gives
    // 0.25 and not 0.26. Type 0 passes the value through.
    struct Row {
        unsigned char type;
        bool forward;
        float in, out;
    } rows[] = {
        {1, true, 0.5f, 0.0f},  {2, true, 0.5f, 5.0f},   {1, true, 1.2f, 7.0f},
        {2, true, 1.2f, 10.0f}, {1, false, -8.0f, 0.0f}, {2, false, 2.6f, 0.25f},
        {0, true, 0.3f, 0.3f},
    };
    for (const Row& r : rows) {
        // The range type is state kept in the set and both conversions read it, so it has to be
        // set before each call.
        b.SetShowRangeType(r.type);
        const float v = r.forward ? b.RangePostiveConversion(r.in) : b.RangeReverseConversion(r.in);
        EXPECT_FLOAT_EQ(v, r.out) << int(r.type) << " " << r.in;
    }
    // The inverse table has 65537 entries, so index 65536 is its last. Both ends are checked on
    // the constructor's table and again after the rebuild, since the two are made in different
    // ways.
    EXPECT_EQ(b.GetInvertGammaTable()[0], 0);
    EXPECT_EQ(b.GetInvertGammaTable()[65536], 255);
    EXPECT_EQ(b.MakeInvertGammaTable(), RC_OK);
    EXPECT_EQ(b.GetInvertGammaTable()[0], 0);
    EXPECT_EQ(b.GetInvertGammaTable()[65536], 255);
    // (128 / 255) ^ 2.8 = 0.145170 (worked with a calculator).
    EXPECT_NEAR(b.GetGammaTable()[128], 0.145170, 1e-5);
    // No watcher has been set here. The call still returns RC_OK, even with the question about
    // cancelling switched on.
    EXPECT_EQ(b.NotifyProgress(0.5f, true), RC_OK);
}

TEST(CoefSet, GammaTablesOverTheirWholeLength) {
    // Sums worked in python with the single-precision steps: the inverse
    // table of the constructor, and the one rebuilt from the gamma table by
    // the midpoint search (79 entries differ, e.g. entry 100 = 25).
    CCNewBrightCorrectCoef b;
    // The plain sum shows a wrong value but not two entries that changed places. Weighting by j %
    // 7 + 1 shows that too, unless they lie a multiple of 7 apart.
    auto sums = [&](int64_t& sum, int64_t& weighted) {
        sum = weighted = 0;
        for (int j = 0; j < 65537; ++j) {
            sum += b.GetInvertGammaTable()[j];
            weighted += int64_t(b.GetInvertGammaTable()[j]) * (j % 7 + 1);
        }
    };
    int64_t sum, weighted;
    sums(sum, weighted);
    EXPECT_EQ(sum, 12314021);
    EXPECT_EQ(weighted, 49255572);
    ASSERT_EQ(b.MakeInvertGammaTable(), RC_OK);
    sums(sum, weighted);
    // The sum drops by 12314021 - 12313942 = 79, the same as the number of entries that differ,
    // which fits each of them being one level lower.
    EXPECT_EQ(sum, 12313942);
    EXPECT_EQ(weighted, 49255241);
    EXPECT_EQ(b.GetInvertGammaTable()[100], 25);
    // Half of full scale goes back to 255 x 0.5 ^ (1 / 2.8), about 199.1, hence level 199.
    EXPECT_EQ(b.GetInvertGammaTable()[32768], 199);
}

TEST(CoefSet, ProgressAndCancelPassTheRecordValuesBack) {
    // Appends the first two arguments of each callback to one list, so the list shows both the
    // values passed and how many callbacks were made. OnStart adds nothing to it.
    struct Args : IProgressNotify {
        std::vector<uint32_t> seen;
        float progress = -1;
        uint64_t result = 1;
        bool cancel = false;
        void OnStart(uint32_t, uint32_t) override {}
        void OnProgress(uint32_t a, uint32_t b, int, float p) override {
            seen.insert(seen.end(), {a, b});
            progress = p;
        }
        uint32_t OnEvent(uint32_t a, uint32_t b, int, int, int, int) override {
            seen.insert(seen.end(), {a, b});
            return cancel ? 1u : 0u;
        }
        void OnFinish(uint32_t a, uint32_t b, uint64_t r, int, int) override {
            seen.insert(seen.end(), {a, b});
            result = r;
        }
    } rec;
    CCNewBrightCorrectCoef b;
    SProgressWatcherEx2 w;
    w.pNotify = &rec;
    // The watcher's opKind and opParam come back as the first two arguments of each callback,
    // which is why the pairs below are 7, 9.
    w.opKind = 7;
    w.opParam = 9;
    b.SetpWatcherInfo(&w);
    b.SetpWatcherInfo(nullptr);  // keeps the watcher
    // With the second argument false, OnEvent is not called, so one progress report adds a single
    // pair.
    EXPECT_EQ(b.NotifyProgress(0.25f, false), RC_OK);
    EXPECT_EQ(rec.seen, (std::vector<uint32_t>{7, 9}));
    EXPECT_FLOAT_EQ(rec.progress, 0.25f);
    EXPECT_EQ(b.NotifyProgress(0.5f, true), RC_OK);  // asked, not cancelled
    // Two values from the first call, then two from OnEvent and two from OnProgress in the second,
    // make six.
    EXPECT_EQ(rec.seen.size(), 6u);
    rec.cancel = true;
    rec.seen.clear();
    EXPECT_EQ(b.NotifyProgress(0.75f, true), RC_CALI_CANCELLED);
    EXPECT_EQ(rec.seen, (std::vector<uint32_t>{7, 9, 7, 9}));  // asked, then told the end
    EXPECT_EQ(rec.result, 0x80000008u);
    // The cancelled call did not reach OnProgress: its 0.75 was not reported, and the last value
    // seen is still the 0.5 of the call before.
    EXPECT_FLOAT_EQ(rec.progress, 0.5f);
}

TEST(CoefSet, PublicWordFloatConversions) {
    // 3 floats to words truncate f x 65535, 9 floats add 0.5 first (by
    // hand: 0.5 gives 32767.5, 0.999995 gives 65534.67); words back are w / 65535.
    auto check = [](auto* tag) {
        using Set = std::remove_pointer_t<decltype(tag)>;
        S3FloatCoef f3{{0.5f, 0.25f, 0.999995f}};
        S3WordCoef w3{};
        EXPECT_EQ(Set::Trans3FloatTo3Word(&f3, &w3), RC_OK);
        EXPECT_EQ(w3.coef[0], 32767);
        // 0.25 x 65535 is 16383.75, so truncating gives 16383 here, while the nine-float form adds
        // 0.5 and gives 16384. A change to either rounding shows in this element as well as in the
        // first.
        EXPECT_EQ(w3.coef[1], 16383);
        EXPECT_EQ(w3.coef[2], 65534);
        S9FloatCoef f9{{0.5f, 0.25f, 0.999995f, 0, 1.0f, 0, 0, 0, 2.0f}};
        S9WordCoef w9{};
        EXPECT_EQ(Set::Trans9FloatTo9Word(&f9, &w9), RC_OK);
        // The last element, 2.0, lies above the range and is held at 65535 instead of wrapping
        // round in 16 bits.
        const uint16_t want9[9] = {32768, 16384, 65535, 0, 65535, 0, 0, 0, 65535};
        for (int k = 0; k < 9; ++k) EXPECT_EQ(w9.coef[k], want9[k]) << k;
        S3WordCoef back3{{32768, 1, 65535}};
        EXPECT_EQ(Set::Trans3WordTo3Float(&back3, &f3), RC_OK);
        EXPECT_FLOAT_EQ(f3.coef[0], 0.50000763f);
        EXPECT_FLOAT_EQ(f3.coef[1], 1.5259022e-05f);
        EXPECT_FLOAT_EQ(f3.coef[2], 1.0f);
        // Reads back the words written above, so the trip is not exact: 0.5 became 32768, and
        // 32768 / 65535 is 0.50000763.
        EXPECT_EQ(Set::Trans9WordTo9Float(&w9, &f9), RC_OK);
        EXPECT_FLOAT_EQ(f9.coef[0], 0.50000763f);
        EXPECT_EQ(Set::Trans3FloatTo3Word(nullptr, &w3), RC_CALI_NULL_PTR);
        EXPECT_EQ(Set::Trans3WordTo3Float(&w3, nullptr), RC_CALI_NULL_PTR);
        EXPECT_EQ(Set::Trans9FloatTo9Word(&f9, nullptr), RC_CALI_NULL_PTR);
        EXPECT_EQ(Set::Trans9WordTo9Float(nullptr, &f9), RC_CALI_NULL_PTR);
    };
    // The null pointers only carry the type into the generic lambda. They are not dereferenced,
    // because the conversions are called as static members, and this runs the same checks on both
    // classes.
    check(static_cast<CCNewBrightCorrectCoef*>(nullptr));
    check(static_cast<CCNewChromaCorrectCoef*>(nullptr));
}

TEST(CoefSet, StepTableEntries) {
    CCaliOperationData d(0x10000);
    // What each row gives for an old value of 0, which is the step itself where the row adds a
    // fixed amount: 2% of 65535 is 1310.7, so row 1 holds 1311. Rows 4 to 6 and 12 to 14 give 0
    // because they multiply the old value.
    const int at0[30] = {1311, 655, 328,   0,    0,     0,    1040, 257, -1311, -655,
                         -328, 0,   0,     0,    -1040, -257, 2341, 936, 468,   234,
                         94,   47,  -2341, -936, -468,  -234, -94,  -47, 1638,  -1638};
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(d.Get(k, 0), at0[k - 1]) << "row " << k;
    for (int v : {0, 1, 777, 65535}) EXPECT_EQ(d.Get(0, v), v);
    // Row 4 multiplies by 1.05: 65535 x 1.05 = 68811.75, rounded to 68812. The table holds results
    // above 65535 and below 0, so the code that uses an entry has to bring it back into word
    // range.
    EXPECT_EQ(d.Get(4, 65535), 68812);
    EXPECT_EQ(d.Get(12, 65535), 62258);
    EXPECT_EQ(d.Get(8, 65535), 65792);
    EXPECT_EQ(d.Get(30, 65535), 63897);
    CCaliOperationData small(256);
    // The step follows the table size. Row 8 moves by 1/255 of the top value, which is 257 in a
    // table of 65,536 entries and 1 in a table of 256.
    EXPECT_EQ(small.Get(8, 0), 1);

    // Every row over all 65,536 old values: the sum and the sum weighted by
    // (v mod 5) + 1, worked in python with the double and single-precision
    // steps and the roundings of the table.
    const int64_t sums[31] = {
        2147450880, 2233368576, 2190376960, 2168946688, 2254825062, 2190400551, 2168925710,
        2215608320, 2164293632, 2061533184, 2104524800, 2125955072, 2040079975, 2104502520,
        2125976705, 2079293440, 2130608128, 2300870656, 2208792576, 2178121728, 2162786304,
        2153611264, 2150531072, 1994031104, 2086109184, 2116780032, 2132115456, 2141290496,
        2144370688, 2254798848, 2040102912};
    // Catches values that moved within a row, which leave the plain sum unchanged.
    const int64_t weighted[31] = {
        6442352640, 6700103106, 6571129570, 6506839408, 6764468632, 6571199031, 6506775820,
        6646822880, 6492880382, 6184602174, 6313575710, 6377865872, 6120239925, 6313507560,
        6377930115, 6237882400, 6391824898, 6902607286, 6626375856, 6534364248, 6488358444,
        6460833604, 6451593122, 5982097994, 6258329424, 6350341032, 6396346836, 6423871676,
        6433112158, 6764393268, 6120312012};
    // Row 0 is the old value itself, so its sum is 65535 x 65536 / 2 = 2147450880. Row 1 adds 1311
    // to each of the 65,536 values, 85917696 in all, which gives 2233368576.
    for (int k = 0; k <= 30; ++k) {
        int64_t sum = 0, w = 0;
        for (int v = 0; v < 0x10000; ++v) {
            sum += d.Get(k, v);
            w += int64_t(d.Get(k, v)) * (v % 5 + 1);
        }
        EXPECT_EQ(sum, sums[k]) << "row " << k;
        EXPECT_EQ(w, weighted[k]) << "row " << k;
    }
}

TEST(CoefSet, AdjustingOneComponent) {
    // One adjustment per row on a fresh point. Refused rows, with a step above 30 or a component
    // outside the range, expect the starting word back unchanged.
    struct Row {
        const char* name;
        bool chroma;
        int component;
        // For chroma, words 0, 3 and 6 form a group whose sum may not pass 65535. In "group
        // limit", 0.8 asks for 52428, but the other two already hold 15000, so the word stops at
        // 50535.
        uint16_t before[9];
        // Used with enOpSetValue. The percent and numbered steps take their change from the step
        // instead: 65000 + 1311 is held at 65535, and 1000 - 1311 is held at 0.
        float value;
        EOperation step;
        // Kept apart from the component because the two can differ. Brightness component 3 lands
        // in word 0, and the rows with component -1 or 9 still need a valid word to read.
        int word;
        uint16_t after;
    } rows[] = {
        {"set 1.0", false, 0, {0}, 1.0f, enOpSetValue, 0, 65535},
        {"set 1.2 clamps", false, 1, {0}, 1.2f, enOpSetValue, 1, 65535},
        {"set -0.1 clamps", false, 2, {500}, -0.1f, enOpSetValue, 2, 0},
        {"set 0.5 rounds", false, 3, {0}, 0.5f, enOpSetValue, 0, 32768},
        {"+2% saturates", false, 0, {65000}, 0, enOpAdd2Percent, 0, 65535},
        {"-2% floors", false, 0, {1000}, 0, enOpSub2Percent, 0, 0},
        {"chroma 1 rounds", true, 1, {0}, 0.5f, enOpSetValue, 1, 32768},
        {"chroma 4 truncates", true, 4, {0}, 0.5f, enOpSetValue, 4, 32767},
        // The truncation starts at component 3; component 2 still rounds.
        {"chroma 2 rounds", true, 2, {0}, 0.5f, enOpSetValue, 2, 32768},
        {"chroma 3 truncates", true, 3, {0}, 0.5f, enOpSetValue, 3, 32767},
        {"group limit", true, 0, {0, 0, 0, 10000, 0, 0, 5000, 0, 0}, 0.8f, enOpSetValue, 0, 50535},
        // A group that would sum to exactly 65536 is held at 65535.
        {"group limit at 65536",
         true,
         0,
         {0, 0, 0, 1, 0, 0, 0, 0, 0},
         1.0f,
         enOpSetValue,
         0,
         65534},
        {"step 31 refused", false, 0, {1234}, 0, EOperation(31), 0, 1234},
        {"step 30 taken", false, 0, {1638}, 0, EOperation(30), 0, 0},
        {"negative component", false, -1, {1234}, 1.0f, enOpSetValue, 0, 1234},
        {"chroma component 9", true, 9, {1234}, 1.0f, enOpSetValue, 0, 1234},
    };
    for (const Row& r : rows) {
        CCNewBrightCorrectCoef b;
        CCNewChromaCorrectCoef c;
        // The cast gives both arms of the conditional the same base type, so the reference binds
        // to the chosen set itself and not to a copy.
        CColorCorrectCoef& set = r.chroma ? static_cast<CColorCorrectCoef&>(c) : b;
        ASSERT_EQ(set.AllocateCaliBuf(4, 4), RC_OK);
        // A chroma point takes all nine starting words, a brightness point just the first three,
        // so a brightness row need not fill in the rest.
        S9WordCoef p9;
        std::memcpy(p9.coef, r.before, sizeof(p9.coef));
        S3WordCoef p3{{r.before[0], r.before[1], r.before[2]}};
        if (r.chroma)
            set.SetParam(2, 1, p9);
        else
            set.SetParam(2, 1, p3);
        set.AdjustComponentValue(r.component, 2, 1, r.value, r.step);
        const uint16_t got =
            r.chroma ? set.GetParam(2, 1, 0).coef[r.word] : set.GetParam(2, 1).coef[r.word];
        EXPECT_EQ(got, r.after) << r.name;
    }
}

TEST(CoefSet, RectanglesClipAndReadBack) {
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(300, 200), RC_OK);
    // A rectangle wider than the set: the array is read with the clipped width.
    std::vector<S3WordCoef> in(4 * 2);
    // Word 0 holds the index in the array, so each point read back tells which array element it
    // came from.
    for (size_t i = 0; i < in.size(); ++i) in[i] = S3WordCoef{{uint16_t(i), 7, 7}};
    b.SetParam(296, 10, 10, 2, in.data());
    // The asked width of 10 is cut to 300 - 296 = 4, so the second row starts at index 4. Stepping
    // by the asked width would read index 10 of an array of 8.
    EXPECT_EQ(b.GetParam(299, 10).coef[0], 3);
    EXPECT_EQ(b.GetParam(296, 11).coef[0], 4);
    EXPECT_EQ(b.GetParam(299, 11).coef[0], 7);
    // Starting at the width writes nothing, also inside the allocated block.
    b.SetParam(300, 0, 5, 5, S3WordCoef{{1, 1, 1}});
    EXPECT_EQ(b.GetParam(300, 0).coef[0], 0xFFFF);
    std::vector<S3WordCoef> out(4 * 2);
    // The two refusals have different codes: an empty rectangle gives RC_NULL_OUTPUT and a null
    // array gives RC_BAD_ARGUMENT. Callers that compare codes depend on this.
    EXPECT_EQ(b.GetParam(296, 10, 0, 2, out.data()), RC_NULL_OUTPUT);
    EXPECT_EQ(b.GetParam(296, 10, 4, 2, static_cast<S3WordCoef*>(nullptr)), RC_BAD_ARGUMENT);
    ASSERT_EQ(b.GetParam(296, 10, 4, 2, out.data()), RC_OK);
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].coef[0], i);
    std::vector<S9WordCoef> nine(8);
    // A brightness set has no matrices to hand out, so the nine-word rectangle read fails,
    // although the nine-word read of a single point gives the unit matrix.
    EXPECT_EQ(b.GetParam(0, 0, 4, 2, nine.data()), RC_GENERAL_FAILURE);
    // A block the walk reaches but the grid lacks.
    std::vector<S3WordCoef> wide(2 * 300);
    // Rows 255 and 256 fall in different blocks, and a set 200 high has just the first row of
    // blocks. The read fails there and does not fill in defaults.
    EXPECT_EQ(b.GetParam(0, 255, 300, 2, wide.data()), RC_BAD_ARGUMENT);

    // Bytes and floats.
    std::vector<S3ByteCoef> bytes = {{{63, 32, 1}}};
    b.SetParam(5, 5, 1, 1, bytes.data());
    const S3WordCoef bw = b.GetParam(5, 5);
    // Bytes run from 0 to 63 here, not to 255. 63 becomes 65535, 32 gives 32 x 65535 / 63 =
    // 33287.6, truncated to 33287, and 1 gives 1040.
    EXPECT_EQ(bw.coef[0], 65535);
    EXPECT_EQ(bw.coef[1], 33287);
    EXPECT_EQ(bw.coef[2], 1040);
    S3FloatCoef half{{0.5f, 1.0f, 0.0f}};
    b.SetParam(6, 5, 1, 1, &half);
    EXPECT_EQ(b.GetParam(6, 5).coef[0], 32767);
    EXPECT_EQ(b.GetParam(6, 5).coef[1], 65535);

    // Components into the whole-set array stop at the set's last row.
    std::vector<float> whole(300 * 200, -1.0f);
    // The array covers the whole set and is indexed by set coordinates with a stride of 300. The
    // 10 x 10 rectangle is cut to columns 296 to 299 and rows 198 and 199, so row 197 keeps its
    // -1.
    b.CopyRegionComponent(4, whole.data(), 296, 198, 10, 10);
    EXPECT_FLOAT_EQ(whole[199 * 300 + 299], 1.0f);
    EXPECT_FLOAT_EQ(whole[197 * 300 + 299], -1.0f);
    EXPECT_FLOAT_EQ(b.GetParamComponent(0, 1000, 1000), 1.0f);  // unallocated block

    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(8, 8), RC_OK);
    c.SetParam(1, 1, 1, 1, bytes.data());
    const S9WordCoef cw = c.GetParam(1, 1, 0);
    EXPECT_EQ(cw.coef[0], 65535);
    EXPECT_EQ(cw.coef[4], 33287);
    EXPECT_EQ(cw.coef[8], 1040);
    // The three values of a byte point go to the diagonal words 0, 4 and 8, and the words off the
    // diagonal become 0.
    EXPECT_EQ(cw.coef[1], 0);
}

// The rectangle forms that take matrices and read components, and the forms
// each set leaves alone.
TEST(CoefSet, MatrixRectanglesAndComponentReads) {
    // The off-diagonal 0.1 and 0.7 tell the two sets apart: brightness drops them, chroma stores
    // them as 6553 and 45874.
    const S9FloatCoef m1{{0.5f, 0.1f, 0, 0, 0.25f, 0, 0, 0.7f, 1.0f}};
    const S9FloatCoef m2{{0.1f, 0, 0, 0, 0.2f, 0, 0, 0, 0.3f}};
    S9FloatCoef two[2] = {m1, m2};

    // Brightness: elements 0, 4, 8, truncated; a rectangle past the right
    // edge is cut and the array read with the cut width (2) as stride.
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(300, 200), RC_OK);
    // Only the first element of each row is m1, at indexes 0 and 2. A stride other than the cut
    // width would put m2 where row 1 expects m1.
    std::vector<S9FloatCoef> wide(2 * 2, m2);
    wide[0] = m1;
    wide[2] = m1;  // first element of the second row
    b.SetParam(298, 0, 4, 2, wide.data());
    // Truncated products: 0.1 x 65535 = 6553.5 gives 6553, and 0.3 x 65535 = 19660.5 gives 19660.
    const uint16_t firstOf[3] = {32767, 16383, 65535}, secondOf[3] = {6553, 13107, 19660};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b.GetParam(298, 0).coef[k], firstOf[k]) << k;
        EXPECT_EQ(b.GetParam(299, 0).coef[k], secondOf[k]) << k;
        EXPECT_EQ(b.GetParam(298, 1).coef[k], firstOf[k]) << k;
    }
    EXPECT_EQ(b.GetParam(300, 0).coef[0], 0xFFFF);  // beyond the width, inside the block

    // Components of a rectangle land in an array of the cut width.
    b.SetParam(298, 5, S3WordCoef{{100, 200, 300}});
    b.SetParam(299, 5, S3WordCoef{{400, 500, 600}});
    std::vector<float> out(4, -1.0f);
    b.GetParamComponent(4, 298, 5, 10, 2, out.data());  // component 4 is word 1
    EXPECT_FLOAT_EQ(out[0], 200 / 65535.0f);
    EXPECT_FLOAT_EQ(out[1], 500 / 65535.0f);
    EXPECT_FLOAT_EQ(out[2], 1.0f);  // (298, 6): the default point
    // A component below 0 or a width of 0 leaves the output as it was. These calls return no code,
    // so the -1 filled in beforehand is the sign of it.
    std::vector<float> none(4, -1.0f);
    b.GetParamComponent(-1, 298, 5, 2, 1, none.data());
    b.GetParamComponent(0, 298, 5, 0, 1, none.data());
    EXPECT_FLOAT_EQ(none[0], -1.0f);

    // The brightness set ignores the chroma value form.
    b.SetParam(0, 0, 4, 4, Unit9(), nullptr);
    EXPECT_EQ(b.GetParam(1, 1).coef[1], 0xFFFF);

    // The adjusting rectangle is not cut at the set's width: points of the
    // allocated block beyond it change too.
    CCNewBrightCorrectCoef small;
    ASSERT_EQ(small.AllocateCaliBuf(4, 4), RC_OK);
    small.AdjustComponentValue(0, 2, 2, 10, 1, 0.0f, enOpSetValue, nullptr);
    // The rectangle starts at column 2 and is 10 wide, so it ends at column 11 although the set is
    // 4 wide. Column 12 and the other words of the changed points stay full.
    EXPECT_EQ(small.GetParam(3, 2).coef[0], 0);
    EXPECT_EQ(small.GetParam(11, 2).coef[0], 0);
    EXPECT_EQ(small.GetParam(12, 2).coef[0], 0xFFFF);
    EXPECT_EQ(small.GetParam(11, 2).coef[1], 0xFFFF);

    // Chroma: all nine elements, truncated, and a word array copied as it is.
    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(8, 8), RC_OK);
    c.SetParam(1, 1, 2, 1, two);
    const uint16_t nine[9] = {32767, 6553, 0, 0, 16383, 0, 0, 45874, 65535};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(c.GetParam(1, 1, 0).coef[k], nine[k]) << k;
    EXPECT_EQ(c.GetParam(2, 1, 0).coef[8], 19660);
    S9WordCoef words[2] = {S9WordCoef{{1, 2, 3, 4, 5, 6, 7, 8, 9}}, Unit9()};
    c.SetParam(6, 3, 4, 1, words);  // cut to 2 wide
    EXPECT_TRUE(Same(c.GetParam(6, 3, 0), words[0]));
    EXPECT_TRUE(Same(c.GetParam(7, 3, 0), Unit9()));
    std::vector<float> comp(2, -1.0f);
    c.GetParamComponent(7, 6, 3, 2, 1, comp.data());
    // For chroma the component number is the word index itself: component 7 reads the eighth word,
    // 8. Component 9 is past the matrix and writes nothing.
    EXPECT_FLOAT_EQ(comp[0], 8 / 65535.0f);
    EXPECT_FLOAT_EQ(comp[1], 0.0f);
    std::vector<float> untouched(2, -1.0f);
    c.GetParamComponent(9, 6, 3, 2, 1, untouched.data());
    EXPECT_FLOAT_EQ(untouched[0], -1.0f);

    // The chroma set ignores the brightness forms.
    c.SetParam(6, 3, 1, 1, S3WordCoef{{1, 1, 1}});
    S3FloatCoef f3{{0.0f, 0.0f, 0.0f}};
    c.SetParam(6, 3, 1, 1, &f3);
    EXPECT_TRUE(Same(c.GetParam(6, 3, 0), words[0]));
}

TEST(CoefSet, GainScaling) {
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(4, 1), RC_OK);
    b.SetParam(0, 0, S3WordCoef{{30000, 40000, 0}});
    float gains[2] = {1.5f, 2.0f};
    // The gain multiplies the stored words, so calls build on each other: word 1 goes from 40000
    // to 60000 here, and the doubling below would make it 120000, which is held at 65535.
    b.SetParam(0, 0, 0, 0, 1, 1, 1, 1, gains);
    EXPECT_EQ(b.GetParam(0, 0).coef[0], 45000);
    b.SetParam(0, 0, 0, 0, 1, 1, 1, 1, gains + 1);
    EXPECT_EQ(b.GetParam(0, 0).coef[1], 65535);
    b.SetParam(0, 0, 0, 0, 1, 1, 1, 0, gains);  // the non-zero value is 0
    EXPECT_EQ(b.GetParam(0, 0).coef[1], 65535);

    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(2, 1), RC_OK);
    c.SetParam(0, 0, S9WordCoef{{40000, 0, 0, 20000, 0, 0, 10000, 0, 0}});
    float g = 1.2f;
    // Times 1.2 the group is 48000, 24000 and 12000, a sum of 84000. Scaling it by 65535 / 84000
    // gives 37448.6, 18724.3 and 9362.1, truncated; the proportions between the three words are
    // kept.
    c.SetParam(0, 0, 0, 0, 1, 1, 1, 1, &g);
    const S9WordCoef p = c.GetParam(0, 0, 0);
    EXPECT_EQ(p.coef[0], 37448);
    EXPECT_EQ(p.coef[3], 18724);
    EXPECT_EQ(p.coef[6], 9362);
    // One word passing 65535 scales its group once, keeping proportions:
    // 40000 and 10000 doubled are 80000 and 20000, brought to 65535 and
    // 16383, then the group sum 81918 to 52428 and 13106 (single precision).
    c.SetParam(1, 0, S9WordCoef{{40000, 0, 0, 10000, 0, 0, 0, 0, 0}});
    float two = 2.0f;
    c.SetParam(1, 0, 0, 0, 1, 1, 1, 1, &two);
    EXPECT_EQ(c.GetParam(1, 0, 0).coef[0], 52428);
    EXPECT_EQ(c.GetParam(1, 0, 0).coef[3], 13106);
    // No word passes 65535 but the group sums to 65536, the first sum past
    // the limit: 32768 x (65535 / 65536) = 32767.5 truncates to 32767.
    c.SetParam(1, 0, S9WordCoef{{32768, 0, 0, 32768, 0, 0, 0, 0, 0}});
    float one = 1.0f;
    c.SetParam(1, 0, 0, 0, 1, 1, 1, 1, &one);
    EXPECT_EQ(c.GetParam(1, 0, 0).coef[0], 32767);
    EXPECT_EQ(c.GetParam(1, 0, 0).coef[3], 32767);
}

TEST(CoefSet, AreaCopiesAndSnapshots) {
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(8, 2), RC_OK);
    for (uint16_t i = 0; i < 4; ++i) b.SetParam(i, 0, S3WordCoef{{i, i, i}});
    EXPECT_EQ(b.CopyParamAreaFromFront(0, 0, 0, 0, 0, 1), RC_NULL_OUTPUT);
    // Shifts four points one column to the right within the same row, so source and target
    // overlap. Working from the right reads each point before it is overwritten; the other order
    // would spread point 0 along the row.
    ASSERT_EQ(b.CopyParamAreaFromFrontFromRight(1, 0, 0, 0, 4, 1), RC_OK);
    for (uint16_t i = 0; i < 5; ++i) EXPECT_EQ(b.GetParam(i, 0).coef[0], i == 0 ? 0 : i - 1) << i;

    // Moving a column down by one row: from the back each row is read before
    // it is overwritten (10, 20, 30, 40 become 10, 10, 20, 30); from the
    // front the first row runs down the whole column.
    struct Row {
        bool back;
        uint16_t after[4];
    } rows[] = {{true, {10, 10, 20, 30}}, {false, {10, 10, 10, 10}}};
    for (const Row& r : rows) {
        CCNewBrightCorrectCoef col;
        ASSERT_EQ(col.AllocateCaliBuf(1, 4), RC_OK);
        for (uint16_t j = 0; j < 4; ++j)
            col.SetParam(0, j, S3WordCoef{{uint16_t(10 * (j + 1)), 0, 0}});
        ASSERT_EQ(r.back ? col.CopyParamAreaFromBack(0, 1, 0, 0, 1, 3)
                         : col.CopyParamAreaFromFront(0, 1, 0, 0, 1, 3),
                  RC_OK);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(col.GetParam(0, j).coef[0], r.after[j]) << r.back << j;
    }

    // A 300 x 200 chroma set restored from its snapshot, edge blocks included.
    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(300, 200), RC_OK);
    c.SetParam(299, 199, S9WordCoef{{1, 2, 3, 4, 5, 6, 7, 8, 9}});
    c.SetParam(0, 0, S9WordCoef{{9, 8, 7, 6, 5, 4, 3, 2, 1}});
    // The point size is in bytes: 18 for nine 16-bit words, matching S9WordCoef. The snapshot
    // buffer needs its own AllocateCaliBuf before the set is copied into it.
    CCaliOperation<S9WordCoef> snap(new CCaliBuf(18));
    ASSERT_EQ(snap.m_pCaliBuf->AllocateCaliBuf(300, 200), RC_OK);
    ASSERT_EQ(c.CopyCaliParamToBuf(&snap), RC_OK);
    // Overwrites the whole set, so the values found after the restore can only have come from the
    // snapshot.
    c.SetParam(0, 0, 300, 200, Unit9(), nullptr);
    EXPECT_TRUE(Same(c.GetParam(299, 199, 0), Unit9()));
    ASSERT_EQ(c.CopyBufToCaliParam(&snap), RC_OK);
    EXPECT_EQ(c.GetParam(299, 199, 0).coef[8], 9);
    EXPECT_EQ(c.GetParam(0, 0, 0).coef[0], 9);
    // A smaller snapshot lacks blocks: they are skipped.
    CCaliOperation<S9WordCoef> small(new CCaliBuf(18));
    ASSERT_EQ(small.m_pCaliBuf->AllocateCaliBuf(100, 100), RC_OK);
    EXPECT_EQ(c.CopyBufToCaliParam(&small), RC_OK);
    // The small snapshot has the first block, still filled with unit matrices, and these replace
    // the points there. Point (299, 199) lies in a block it lacks and keeps its 9.
    EXPECT_TRUE(Same(c.GetParam(0, 0, 0), Unit9()));
    EXPECT_EQ(c.GetParam(299, 199, 0).coef[8], 9);
    EXPECT_EQ(c.CopyBufToCaliParam(nullptr), RC_CALI_NULL_PTR);
    // A brightness snapshot has points of another size.
    CCaliOperation<S9WordCoef> wrong(new CCaliBuf(6));
    // Six bytes is the size of a three-word point. The mismatch is refused with the same code as a
    // null snapshot.
    EXPECT_EQ(c.CopyCaliParamToBuf(&wrong), RC_CALI_NULL_PTR);
}

TEST(CoefSet, SeamApplication) {
    CDeseamCoef seam;
    // Resizing fills the seam bytes with 128, which is gain 1.0, so point 0 needs no byte of its
    // own.
    seam.ChangeWidthHeight(4, 1);
    seam.m_pData[1] = 0;
    seam.m_pData[2] = 254;
    seam.m_pData[3] = 254;
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(4, 1), RC_OK);
    for (int x = 0; x < 4; ++x) b.SetParam(x, 0, S3WordCoef{{50000, 40000, 1234}});
    ASSERT_EQ(b.ApplySeamDataToBuf(seam.GetBuf(0, 0), &seam), RC_OK);
    EXPECT_EQ(b.GetParam(0, 0).coef[0], 50000);  // byte 128
    EXPECT_EQ(b.GetParam(1, 0).coef[1], 0);      // gain 0
    EXPECT_EQ(b.GetParam(2, 0).coef[0], 65535);
    // Byte 254 is gain 1.4921875: 40000 x 1.4921875 = 59687.5, truncated to 59687, while 50000
    // would become 74609 and is held at 65535.
    EXPECT_EQ(b.GetParam(2, 0).coef[1], 59687);
    EXPECT_EQ(b.ApplySeamDataToBuf(nullptr, &seam), RC_CALI_NULL_PTR);
    CDeseamCoef other;
    other.ChangeWidthHeight(2, 1);
    // Seam data whose size differs from the set, 2 x 1 against 4 x 1, is refused.
    EXPECT_EQ(b.ApplySeamDataToBuf(other.GetBuf(0, 0), &other), RC_NULL_OUTPUT);
}

TEST(CoefSet, PreviewPictures) {
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(200, 100), RC_OK);
    b.SetParam(0, 0, S3WordCoef{{0x1234, 0xABCD, 0xFFFF}});
    b.SetParam(1, 0, S3WordCoef{{0, 0, 0}});
    // The fill pattern differs from anything the preview writes, so pixels just outside the 100 x
    // 50 area show whether the call stayed inside it.
    std::vector<uint32_t> pic(1920 * 1080, 0x11223344u);
    ASSERT_EQ(b.EnablePcColorCorrect(0, 0, 0, 0, 100, 50, 200, pic.data(), nullptr, 1920, 1080,
                                     false, true),
              RC_OK);
    EXPECT_TRUE(b.IsPcCorrectDone());
    // With the last argument true the picture holds coefficients, not colours: 0xFF on top, then
    // the high bytes of the three words, 0x12, 0xAB and 0xFF.
    EXPECT_EQ(pic[0], 0xFF12ABFFu);
    EXPECT_EQ(pic[2], 0xFFFFFFFFu);
    EXPECT_EQ(pic[49 * 1920 + 99], 0xFFFFFFFFu);
    EXPECT_EQ(pic[49 * 1920 + 100], 0x11223344u);
    EXPECT_EQ(pic[50 * 1920], 0x11223344u);
    CDeseamCoef seam;
    seam.ChangeWidthHeight(1920, 1080);
    ASSERT_EQ(b.EnablePcCorrectWithDeseam(&seam, 0, 0, 0, 0, 1, 1, 200, pic.data(), nullptr, 1920,
                                          1080, true, false, true),
              RC_OK);
    // The top byte now carries the seam byte, 128 or 0x80 after resizing, in place of the fixed
    // 0xFF.
    EXPECT_EQ(pic[0], 0x8012ABFFu);
    // Seam bytes only: the top byte changes, nothing else.
    seam.m_pData[0] = 7;
    pic[0] = 0x00ABCDEFu;
    ASSERT_EQ(b.EnablePcCorrectWithDeseam(&seam, 0, 0, 0, 0, 1, 1, 200, pic.data(), nullptr, 1920,
                                          1080, false, false, true),
              RC_OK);
    EXPECT_EQ(pic[0], 0x07ABCDEFu);

    // The CPU form against the reference pixel.
    std::vector<uint32_t> small(4 * 2, 0xFF808080u);
    ASSERT_EQ(
        b.EnablePcColorCorrect(0, 0, 0, 0, 4, 2, 200, small.data(), nullptr, 4, 2, false, false),
        RC_OK);
    EXPECT_EQ(small[2], 0xFF808080u);
    // Point 1 was set to zero gain, so its grey pixel turns black while the alpha byte stays 0xFF.
    EXPECT_EQ(small[1], 0xFF000000u);
    std::vector<uint32_t> untouched(4, 5u);
    // The seventh argument is 0 here, where the accepted calls pass the set's width. The call is
    // refused and the picture keeps its old content.
    EXPECT_EQ(
        b.EnablePcColorCorrect(0, 0, 0, 0, 4, 1, 0, untouched.data(), nullptr, 4, 1, false, false),
        RC_NULL_OUTPUT);
    EXPECT_EQ(untouched[0], 5u);

    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(2, 1), RC_OK);
    // Nine words do not fit one 64-bit pixel, so a chroma point is spread over two pictures and
    // both have to be passed.
    std::vector<uint64_t> first(2, 1), second(2, 1);
    ASSERT_EQ(
        c.EnablePcColorCorrect(0, 0, 0, 0, 2, 1, 2, first.data(), second.data(), 2, 1, false, true),
        RC_OK);
    EXPECT_EQ(first[0], 0xFFFF000000000000ull);
    EXPECT_EQ(second[0], 0xFF00000000000000ull);
    // Every word in its place: high bytes of 0 and 4, words 1, 2, 3; high
    // byte of 8, no seam byte, words 5, 6, 7.
    c.SetParam(
        1, 0, S9WordCoef{{0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x4321, 0x1111, 0x2222, 0x3333, 0x8765}});
    ASSERT_EQ(
        c.EnablePcColorCorrect(0, 0, 0, 0, 2, 1, 2, first.data(), second.data(), 2, 1, false, true),
        RC_OK);
    EXPECT_EQ(first[1], 0x124356789ABCDEF0ull);
    EXPECT_EQ(second[1], 0x8700111122223333ull);
    c.SetParam(1, 0, Unit9());
    CDeseamCoef seam2;
    seam2.ChangeWidthHeight(2, 1);
    ASSERT_EQ(c.EnablePcCorrectWithDeseam(&seam2, 0, 0, 0, 0, 2, 1, 2, first.data(), second.data(),
                                          2, 1, true, true, true),
              RC_OK);
    EXPECT_EQ(second[1], 0xFF80000000000000ull);
    seam2.m_pData[0] = 0x11;
    second[0] = 0x0123456789ABCDEFull;
    ASSERT_EQ(c.EnablePcCorrectWithDeseam(&seam2, 0, 0, 0, 0, 1, 1, 2, first.data(), second.data(),
                                          2, 1, false, false, true),
              RC_OK);
    // With the coefficients switched off, just the second byte from the top changes, 0x23 to 0x11.
    // That is the place of the seam byte in the second picture.
    EXPECT_EQ(second[0], 0x0111456789ABCDEFull);
}

TEST(CoefSet, BrightnessCpuPreviewPerChannel) {
    // Reference pixel alpha 0x80, red 200, green 100, blue 50; each channel
    // is its level's gamma value times word / 65535, back through the inverse
    // table (worked in python in single precision with the 2.8 tables). With
    // seams the product word x gain / 65535 is held at 1 first: byte 254
    // (gain 1.4921875) leaves full words at the reference, byte 64 is 0.75.
    const S3WordCoef points[3] = {
        {{65535, 65535, 65535}}, {{32768, 65535, 16384}}, {{65535, 0, 40000}}};
    struct Row {
        bool seams;
        // Halving a word does not halve the level: 200 x 0.5 ^ (1 / 2.8) is about 156, or 0x9C. In
        // the seam row, red of point 2 has gain 0.75 and comes to about 180, or 0xB4.
        uint32_t want[3];
    } rows[] = {{false, {0x80C86432u, 0x809C641Eu, 0x80C8002Au}},
                {true, {0x80C86432u, 0x809C641Eu, 0x80B40026u}}};
    for (const Row& r : rows) {
        CCNewBrightCorrectCoef b;
        ASSERT_EQ(b.AllocateCaliBuf(3, 1), RC_OK);
        for (int x = 0; x < 3; ++x) b.SetParam(x, 0, points[x]);
        std::vector<uint32_t> pic(3, 0x80C86432u);
        CDeseamCoef seam;
        seam.ChangeWidthHeight(3, 1);
        // Byte 1 stays at 128, gain 1.0, so the middle pixel has to be the same with and without
        // seams.
        seam.m_pData[0] = 254;
        seam.m_pData[2] = 64;
        const uint32_t rc =
            r.seams ? b.EnablePcCorrectWithDeseam(&seam, 0, 0, 0, 0, 3, 1, 3, pic.data(), nullptr,
                                                  3, 1, false, false, false)
                    : b.EnablePcColorCorrect(0, 0, 0, 0, 3, 1, 3, pic.data(), nullptr, 3, 1, false,
                                             false);
        ASSERT_EQ(rc, RC_OK);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pic[x], r.want[x]) << (r.seams ? "seams " : "plain ") << x;
    }
}

TEST(CoefSet, BatchMatrices) {
    struct Row {
        const char* name;
        uint16_t before[9];
        float batch[9];
        // Counting rows as inputs and columns as outputs, the result is batch times old: word 4 of
        // the last case is 0.5 x 6553 + 1 x 32768 = 36044.5, truncated to 36044. The other order
        // would leave it at 32768.
        uint16_t after[9];
    } rows[] = {
        {"unit",
         {65535, 1, 2, 3, 65535, 5, 6, 7, 65535},
         {1, 0, 0, 0, 1, 0, 0, 0, 1},
         {65535, 1, 2, 3, 65535, 5, 6, 7, 65535}},
        {"half",
         {65535, 1, 0, 0, 65535, 0, 0, 0, 65535},
         {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f},
         {32767, 0, 0, 0, 32767, 0, 0, 0, 32767}},
        {"exchange red and green inputs",
         {65535, 6553, 0, 0, 65535, 0, 0, 0, 65535},
         {0, 1, 0, 1, 0, 0, 0, 0, 1},
         {0, 65535, 0, 65535, 6553, 0, 0, 0, 65535}},
        // Neither matrix symmetric: element 3 of the batch (green input into
        // red output) on a half-gain pixel; worked by hand, old on the left.
        {"green input into red output",
         {32768, 6553, 0, 0, 32768, 0, 0, 0, 65535},
         {1, 0, 0, 0.5f, 1, 0, 0, 0, 1},
         {32768, 6553, 0, 16384, 36044, 0, 0, 0, 65535}},
    };
    for (const Row& r : rows) {
        CCNewChromaCorrectCoef c;
        ASSERT_EQ(c.AllocateCaliBuf(3, 3), RC_OK);
        S9WordCoef p;
        std::memcpy(p.coef, r.before, sizeof(p.coef));
        c.SetParam(1, 1, p);
        S9FloatCoef batch;
        std::memcpy(batch.coef, r.batch, sizeof(batch.coef));
        ASSERT_EQ(c.ApplyBatchCoefToChromaCoef(0, 0, 3, 3, batch, nullptr), RC_OK) << r.name;
        const S9WordCoef q = c.GetParam(1, 1, 0);
        for (int k = 0; k < 9; ++k) EXPECT_EQ(q.coef[k], r.after[k]) << r.name << " " << k;
    }
    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(300, 10), RC_OK);
    const S9FloatCoef half{{0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f}};
    // A start past the width is an error, but a start exactly at the width is an empty rectangle:
    // it returns RC_OK and changes nothing.
    EXPECT_EQ(c.ApplyBatchCoefToChromaCoef(301, 0, 1, 1, half, nullptr), RC_NULL_OUTPUT);
    EXPECT_EQ(c.ApplyBatchCoefToChromaCoef(300, 0, 1, 1, half, nullptr), RC_OK);
    EXPECT_EQ(c.GetParam(299, 0, 0).coef[0], 65535);
    // A cancel at the first report keeps the first piece only.
    Recorder rec;
    rec.cancelAt = 0;
    SProgressWatcherEx2 w;
    w.pNotify = &rec;
    EXPECT_EQ(c.ApplyBatchCoefToChromaCoef(0, 0, 300, 10, half, &w), RC_CALI_CANCELLED);
    // The work goes block by block, 256 columns at a time, and the report comes after a block is
    // written. Cancelling does not undo it: column 255 is halved and column 256 is still full.
    EXPECT_EQ(c.GetParam(255, 9, 0).coef[0], 32767);
    EXPECT_EQ(c.GetParam(256, 0, 0).coef[0], 65535);
    EXPECT_EQ(rec.result, RC_GENERAL_FAILURE);
    CCNewBrightCorrectCoef b;
    // A brightness set has no matrices to multiply, so the batch call fails outright.
    EXPECT_EQ(b.ApplyBatchCoefToChromaCoef(0, 0, 1, 1, half, nullptr), RC_GENERAL_FAILURE);
}

TEST(CoefSet, ProgressOfLongChromaEdits) {
    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(600, 10), RC_OK);  // three blocks
    Recorder rec;
    SProgressWatcherEx2 w;
    w.pNotify = &rec;
    // 600 columns make three blocks: 0 to 255, 256 to 511 and 512 to 599. The edit reports once
    // and still runs to the last point.
    c.AdjustComponentValue(0, 0, 0, 600, 10, 0.5f, enOpSetValue, &w);
    EXPECT_EQ(rec.progress, 1);  // after block 0 of the walk
    EXPECT_EQ(rec.events, 0);    // no cancel asked
    EXPECT_EQ(c.GetParam(599, 9, 0).coef[0], 32768);
    Recorder fill;
    w.pNotify = &fill;
    c.SetParam(0, 0, 600, 10, Unit9(), &w);
    EXPECT_EQ(fill.progress, 3);  // fewer than ten blocks: after each
    EXPECT_TRUE(Same(c.GetParam(599, 9, 0), Unit9()));
    // A rectangle starting past the set writes nothing and reports nothing.
    Recorder refused;
    w.pNotify = &refused;
    // Column 601 is past the width but inside the third block, so the read below would show the
    // ones if the rectangle had been written. The next call is refused for its zero width.
    c.SetParam(601, 0, 600, 10, S9WordCoef{{1, 1, 1, 1, 1, 1, 1, 1, 1}}, &w);
    c.SetParam(0, 0, 0, 10, S9WordCoef{{1, 1, 1, 1, 1, 1, 1, 1, 1}}, &w);
    EXPECT_EQ(refused.progress, 0);
    EXPECT_TRUE(Same(c.GetParam(601, 0, 0), Unit9()));
    // The brightness set ignores its watcher.
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(600, 10), RC_OK);
    Recorder none;
    w.pNotify = &none;
    // The points do change, which shows that the missing reports do not come from a skipped edit.
    b.AdjustComponentValue(2, 0, 0, 600, 10, 0.0f, enOpSetValue, &w);
    EXPECT_EQ(none.progress, 0);
    EXPECT_EQ(b.GetParam(599, 9).coef[2], 0);
}

TEST(CoefSet, SeamGainTable) {
    CDeseamCoef seam;
    EXPECT_FLOAT_EQ(seam.m_pFloatData[0], 0.0f);
    // Bytes 1 to 254 fit 0.5 + byte / 256: 1 gives 0.50390625, 128 gives 1.0 and 254 gives
    // 1.4921875. The ends are exceptions, with 0 meaning no light and 255 meaning gain 1.0.
    EXPECT_FLOAT_EQ(seam.m_pFloatData[1], 0.50390625f);
    EXPECT_FLOAT_EQ(seam.m_pFloatData[128], 1.0f);
    EXPECT_FLOAT_EQ(seam.m_pFloatData[254], 1.4921875f);
    EXPECT_FLOAT_EQ(seam.m_pFloatData[255], 1.0f);
    // Before ChangeWidthHeight there are no bytes to point at, so GetBuf gives null, as it does
    // for a column past the width. Get instead answers a bad position with the neutral gain 1.0.
    EXPECT_EQ(seam.GetBuf(0, 0), nullptr);
    seam.ChangeWidthHeight(3, 2);
    EXPECT_EQ(*seam.GetBuf(2, 1), 128);
    EXPECT_EQ(seam.GetBuf(3, 0), nullptr);
    EXPECT_FLOAT_EQ(seam.Get(-1, 0), 1.0f);
}

TEST(CoefSet, ChromaCpuPreviewWithAndWithoutSeams) {
    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(3, 1), RC_OK);
    c.SetParam(1, 0, S9WordCoef{{0, 0, 0, 0, 0, 0, 0, 0, 0}});
    // Red input feeding the green output only.
    c.SetParam(2, 0, S9WordCoef{{0, 0xFFFF, 0, 0, 0, 0, 0, 0, 0}});
    // The picture is both input and output: each pixel holds the reference colour on entry and the
    // corrected one on return.
    std::vector<uint32_t> pic(3, 0xFF800000u);
    ASSERT_EQ(c.EnablePcColorCorrect(0, 0, 0, 0, 3, 1, 3, pic.data(), nullptr, 3, 1, false, false),
              RC_OK);
    EXPECT_EQ(pic[0], 0xFF800000u);
    EXPECT_EQ(pic[1], 0xFF000000u);
    // Word 1 takes red input to green output, so the red level 0x80 moves into the green byte.
    EXPECT_EQ(pic[2], 0xFF008000u);
    CDeseamCoef seam;
    seam.ChangeWidthHeight(3, 1);
    seam.m_pData[0] = 0;  // gain 0
    // The first preview overwrote the picture, so the reference colour has to be put back before
    // the second run.
    std::fill(pic.begin(), pic.end(), 0xFF800000u);
    ASSERT_EQ(c.EnablePcCorrectWithDeseam(&seam, 0, 0, 0, 0, 3, 1, 3, pic.data(), nullptr, 3, 1,
                                          false, false, false),
              RC_OK);
    EXPECT_EQ(pic[0], 0xFF000000u);
    EXPECT_EQ(pic[2], 0xFF008000u);
    EXPECT_EQ(c.GetParam(0, 0, 0).coef[0], 0xFFFF);  // the set itself is not changed
}
