// Receiving-card parameter files through the manager, the receiver
// logic's file operations and its slots; the basic parameters sent to, and
// a card's image read from, a simulated S sender.
#include <arpa/inet.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "../../Hw/OstrelDevice/Receiver/CardSimFixture.h"
#include "DemoReceiverData.h"
#include "DeviceChainIOUDP.h"
#include "DevlogicGlobal.h"
#include "DeviceManager.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "HWParamReceiver.h"
#include "ProcessorSInfo.h"
#include "RcvParamFileOps.h"
#include "SimRoad.h"
#include "RcvParamMgt.h"
#include "ReceiverFixture.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace devlogictest;

namespace {

// A file that cannot be opened gives the same empty array as a file with no bytes. A test that
// must tell the two apart also asks QFile::exists.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE leaves only this helper, which has to return void for it: the calling test runs on
// with the failure recorded. WriteOnly empties an existing file first, and the bytes are on disk
// once f closes at the end of the scope.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each test gets its own fixture object and so its own temporary directory, which goes with it.
// The same file name can therefore serve in several tests.
class RcvParamFile : public CReceiverFixture {
public:
    // A parameter file of a card of 256 x 128 pixels at most.
    QString MakeFile(const char* name, const std::function<void(CHWParamRcvGeneral&)>& edit = {}) {
        // The size is set before `edit` runs, so an edit may change it. Only the general block is
        // saved. A failed save is recorded with EXPECT_EQ and the path is returned all the same,
        // since ASSERT macros cannot be used in a function that returns a value.
        CHWParamReceiver p;
        p.m_general.SetMaxWidth(256);
        p.m_general.SetMaxHeight(128);
        if (edit) edit(p.m_general);
        const QString path = dir.path() + "/" + name;
        // The byte array made by toLocal8Bit lives until the end of this full expression, so the
        // pointer from constData holds for the whole call but could not be kept in a variable for
        // later.
        EXPECT_EQ(p.m_general.SaveToFile(path.toLocal8Bit().constData()), RC_OK);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(RcvParamFile, MissingOrDamagedFileIsAnError) {
    // Only bad.rcvp is created. The other name of the loop stays without a file, so one body
    // covers both an unreadable content and an absent file.
    WriteAll(dir.path() + "/bad.rcvp", QByteArray("not a parameter file at all, 40 bytes.."));
    for (const char* name : {"missing.rcvp", "bad.rcvp"}) {
        SCOPED_TRACE(name);
        const QString path = dir.path() + "/" + name;
        CRcvParamMgt mgt(path);
        EXPECT_TRUE(mgt.IsError());
        EXPECT_FALSE(mgt.IsRcvsInCabinet());
        // Start values that no parameter file of these tests would give, so a size written before
        // the error is returned would show up in the two checks below.
        int w = 7, h = 9;
        EXPECT_EQ(CRcvParamFileOps::GetTileSizeFromRcvParamFile(path, w, h), RC_GENERAL_FAILURE);
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 9);
        // Nothing is written over a file that could not be read.
        SHwRcvInCabinetInfo info;
        SHwRcvParamGammaInfo gamma;
        // For the missing file this is an empty array, and ReadAll gives the same for a file
        // created empty. The byte comparison below cannot see that difference, which is why the
        // existence check follows it.
        const QByteArray before = ReadAll(path);
        EXPECT_EQ(CRcvParamFileOps::MakeRcvsInCabinetBpFile(path, info), RC_GENERAL_FAILURE);
        EXPECT_EQ(CRcvParamFileOps::SaveGammaInfoToFile(path, "", gamma), RC_GENERAL_FAILURE);
        EXPECT_EQ(ReadAll(path), before);
        // The name is turned into a std::string because comparing two const char pointers would
        // compare addresses. True is expected for bad.rcvp alone, so missing.rcvp must not have
        // been created by the refused saves.
        EXPECT_EQ(QFile::exists(path), std::string(name) == "bad.rcvp");
    }
}

TEST_F(RcvParamFile, ReceiversInCabinetBlockRoundTripsThroughTheFile) {
    const QString path = MakeFile("single.rcvp");
    int w = 0, h = 0;
    ASSERT_EQ(CRcvParamFileOps::GetTileSizeFromRcvParamFile(path, w, h), RC_OK);
    EXPECT_EQ(w, 256);
    EXPECT_EQ(h, 128);
    // A file straight from MakeFile describes a single card; the flag turns true only once the
    // cabinet block has been made below.
    EXPECT_FALSE(CRcvParamFileOps::IsRcvsInCabinet(path));

    SHwRcvInCabinetInfo in;
    in.name = QString::fromUtf8("箱体A-2");
    in.md5.FromString("0123456789abcdef0123456789abcdef");
    in.fixedDirection = 3;
    in.columns = 2;
    in.rows = 1;
    // One entry per card of the cabinet, 2 columns x 1 row = 2. The order 1, 0 differs from the
    // natural 0, 1, so a list rebuilt by counting instead of read from the file would be noticed.
    in.positions = {1, 0};
    in.weight = 7.5f;
    in.power = 300.0f;
    in.voltageMin = 4.5f;
    in.voltageMax = 5.25f;
    ASSERT_EQ(CRcvParamFileOps::MakeRcvsInCabinetBpFile(path, in), RC_OK);

    EXPECT_TRUE(CRcvParamFileOps::IsRcvsInCabinet(path));
    const SHwCabinetInfo cab = CRcvParamFileOps::GetCabinetInfo(path);
    // The cabinet's size is the card's size times the grid: 2 columns x 256 = 512 wide, and 1 row
    // x 128 = 128 high.
    EXPECT_EQ(cab.width, 512);
    EXPECT_EQ(cab.height, 128);
    EXPECT_FLOAT_EQ(cab.weight, 7.5f);
    EXPECT_FLOAT_EQ(cab.power, 300.0f);
    EXPECT_FLOAT_EQ(cab.voltageMin, 4.5f);
    EXPECT_FLOAT_EQ(cab.voltageMax, 5.25f);

    SHwRcvInCabinetInfo out;
    ASSERT_EQ(CRcvParamFileOps::GetRcvsInCabinetBpFile(path, out), RC_OK);
    EXPECT_EQ(out.name, in.name);
    // All 33 bytes are compared, the 32 digits and the closing zero. The zero is appended by hand
    // because a std::string built from the literal stops before it.
    EXPECT_EQ(std::string(out.md5.Md5, 33), std::string("0123456789abcdef0123456789abcdef") + '\0');
    EXPECT_EQ(out.fixedDirection, 3);
    EXPECT_EQ(out.columns, 2);
    EXPECT_EQ(out.rows, 1);
    EXPECT_EQ(out.positions, (std::vector<uint8_t>{1, 0}));
    EXPECT_FLOAT_EQ(out.power, 300.0f);
}

TEST_F(RcvParamFile, StoredMd5OfAnotherLengthReadsAsZeros) {
    const QString path = MakeFile("odd.rcvbp", [](CHWParamRcvGeneral& g) {
        g.m_bRcvsInCabinet = true;
        g.m_rcvsInCabinetCols = 1;
        g.m_rcvsInCabinetRows = 1;
        // Three characters where a full digest has 32, so the stored key cannot be taken over as
        // it stands.
        g.m_rcvsInCabinetKey = "abc";
    });
    SHwRcvInCabinetInfo out;
    // The output starts filled with digits. Were the odd key merely skipped, these would remain
    // and the comparison with 33 zero bytes would fail.
    out.md5.FromString("ffffffffffffffffffffffffffffffff");
    ASSERT_EQ(CRcvParamFileOps::GetRcvsInCabinetBpFile(path, out), RC_OK);
    EXPECT_EQ(std::string(out.md5.Md5, 33), std::string(33, '\0'));
    EXPECT_TRUE(out.name.isEmpty());
}

TEST_F(RcvParamFile, GammaRefusedWhileTheCustomTableIsInUse) {
    const QString plain = MakeFile("plain.rcvp", [](CHWParamRcvGeneral& g) { g.m_gamma = 2.2f; });
    CRcvParamMgt a(plain);
    ASSERT_FALSE(a.IsError());
    float gamma = 0;
    // With the custom table off the gamma value is free to change, and the manager returns the new
    // one at once, without a save in between.
    EXPECT_EQ(a.SetGamma(3.0f), RC_OK);
    a.GetGamma(&gamma);
    EXPECT_FLOAT_EQ(gamma, 3.0f);

    const QString custom = MakeFile("custom.rcvp", [](CHWParamRcvGeneral& g) {
        g.m_gamma = 2.2f;
        g.SetUseModifiedGamma8bit(true);
    });
    CRcvParamMgt b(custom);
    ASSERT_FALSE(b.IsError());
    bool isCustom = false;
    b.IsCustomGamma(&isCustom);
    EXPECT_TRUE(isCustom);
    EXPECT_EQ(b.SetGamma(3.0f), RC_NO_FIELD);
    // `gamma` still holds 3.0 from the first manager. Reading 2.2 here shows both that GetGamma
    // wrote its output and that the refused SetGamma changed nothing.
    b.GetGamma(&gamma);
    EXPECT_FLOAT_EQ(gamma, 2.2f);
}

// Separate gamma counts only while the custom table is in use.
TEST_F(RcvParamFile, SeparateGammaOnlyWithTheCustomTable) {
    for (bool custom : {false, true}) {
        SCOPED_TRACE(custom);
        // The separate flag is set in both passes and only the custom flag varies, so the answer
        // has to follow the custom flag: false, then true.
        const QString path = MakeFile("separate.rcvp", [custom](CHWParamRcvGeneral& g) {
            g.SetUseModifiedGamma8bit(custom);
            g.SetUseSeparateGamma8bit(true);
        });
        CRcvParamMgt m(path);
        ASSERT_FALSE(m.IsError());
        // Starts as the opposite of the expected answer; a call that leaves its output alone then
        // fails in both passes.
        bool separate = !custom;
        m.IsUseSeparateGamma(&separate);
        EXPECT_EQ(separate, custom);
    }
}

TEST_F(RcvParamFile, GammaInfoSavedBackIntoTheSourceOrElsewhere) {
    // Table entries: the low 16 bits of each 3-byte entry carry the value.
    std::vector<uint8_t> table(CRcvParamMgt::kGamma8Size);
    // The loop fills 768 x 3 = 2304 bytes, so kGamma8Size must be at least that. Both value bytes
    // repeat every 256 entries: entry 300 becomes 0, 44, 211, the same as entry 44.
    for (int i = 0; i < 768; ++i) {
        table[size_t(3 * i)] = 0;
        table[size_t(3 * i + 1)] = uint8_t(i);
        table[size_t(3 * i + 2)] = uint8_t(255 - i % 256);
    }
    float xs[4][16] = {}, ys[4][16] = {};
    for (int c = 0; c < 4; ++c) {
        xs[c][0] = 0.0f, ys[c][0] = 0.0f;
        // Each of the four curves ends at a different height: 0.5, 0.6, 0.7 and 0.8. A curve
        // stored under the wrong index is thus told apart when curve 3 is read back.
        xs[c][1] = 1.0f, ys[c][1] = 0.5f + 0.1f * c;
    }
    SHwRcvParamGammaInfo info;
    info.bUseModifiedGamma = true;
    info.bOneGammaForAll = false;
    for (int c = 0; c < 4; ++c) {
        // Two of the sixteen places of each curve are filled, and this count says so; it comes
        // back as `count` below. The curves and the table are handed over as pointers into the
        // local arrays, which must therefore outlive both saves.
        info.control[c] = 2;
        info.first[c] = xs[c];
        info.second[c] = ys[c];
    }
    info.table8bit = table.data();

    struct Case {
        const char* what;
        const char* savePath;
    } const cases[] = {{"empty save path: the source", ""}, {"another file", "copy.rcvp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew in each pass, because the first case saves into this very file and the second
        // must start from one without the gamma settings.
        const QString source = MakeFile("gamma.rcvp");
        const QByteArray before = ReadAll(source);
        const QString target = *c.savePath ? dir.path() + "/" + c.savePath : source;
        // In the first case the empty string itself is passed, not the source path, so the
        // fallback to the source is what gets exercised. `target` only tells the checks below
        // where the result has to be.
        ASSERT_EQ(CRcvParamFileOps::SaveGammaInfoToFile(source, *c.savePath ? target : "", info),
                  RC_OK);
        // Only a save to another file has to leave the source byte for byte as it was; in the
        // first case the source is the file being changed.
        if (target != source) {
            EXPECT_EQ(ReadAll(source), before);
        }
        bool custom = false, separate = false;
        EXPECT_EQ(CRcvParamFileOps::IsCustomGamma(target, &custom), RC_OK);
        EXPECT_TRUE(custom);
        CRcvParamFileOps::IsUseSeparateGamma(target, &separate);
        EXPECT_TRUE(separate);
        std::vector<uint8_t> got(CRcvParamMgt::kGamma8Size);
        CRcvParamFileOps::Get8bitGammaTable(target, got.data());
        EXPECT_TRUE(got == table);
        uint8_t count = 0;
        float x[16] = {}, y[16] = {};
        CRcvParamFileOps::GetGammaControl(target, 3, &count, x, y);
        EXPECT_EQ(count, 2);
        // Curve 3 was written with 0.5 + 0.1 x 3 = 0.8 as its second point.
        EXPECT_FLOAT_EQ(y[1], 0.8f);
    }
}

TEST_F(RcvParamFile, IpVersionFromTheFirstCard) {
    struct Case {
        uint32_t major, minor;
        bool present;
        // The major number goes into the high byte and the minor into the low one: 2 and 3 give
        // 0x0203, which is 515. With major 0 the version counts as absent, although the number 7
        // can still be read.
        uint16_t version;
    } const cases[] = {{0, 7, false, 7}, {2, 3, true, 0x0203}};
    const QString path = MakeFile("ip.rcvp");
    for (const Case& c : cases) {
        SRcvCardInfo card = Card(0, 0, 0);
        card.ipVersionMajor = c.major;
        card.ipVersionMinor = c.minor;
        // Replaces the whole list, so the card of this pass is the only one there and the receiver
        // index -1 in the call below can only be answered from it.
        RSet().cards.cards = {card};
        CRcvParamMgt mgt(path);
        ASSERT_EQ(mgt.SetIPVersion(0, 0, -1), RC_OK);
        EXPECT_EQ(mgt.HasIPVersion(), c.present);
        EXPECT_EQ(mgt.GetIPVersion(), c.version);
    }
    // With no card in the list there is nothing to take a version from, and the call fails instead
    // of reporting version 0.
    RSet().cards.cards.clear();
    CRcvParamMgt mgt(path);
    EXPECT_EQ(mgt.SetIPVersion(0, 0, -1), RC_GENERAL_FAILURE);
}

// The receiver logic's file slots answer from the file itself.
TEST_F(RcvParamFile, SlotsAnswerFromTheFile) {
    IReceiverLogic& logic = Logic();
    const QString path = MakeFile("slots.rcvp", [](CHWParamRcvGeneral& g) { g.m_gamma = 2.2f; });
    int w = 0, h = 0;
    ASSERT_EQ(logic.GetTileSizeFromRcvParamFile(path, w, h), RC_OK);
    EXPECT_EQ(w, 256);
    EXPECT_EQ(h, 128);
    EXPECT_EQ(logic.GetCabinetInfo(path).width, 256);
    float gamma = 0;
    ASSERT_EQ(logic.GetRcvParamGammaFromFile(path, &gamma), RC_OK);
    EXPECT_FLOAT_EQ(gamma, 2.2f);
    EXPECT_FALSE(logic.IsRcvsInCabinet(path));

    // The gamma written through one slot is read through another; with an
    // empty save path the source file takes the gamma settings.
    SHwRcvParamGammaInfo info;
    info.bUseModifiedGamma = true;
    // One gamma for all is the reverse of separate gamma, so IsUseSeparateGamma must answer false
    // below. `separate` starts true there so that an untouched output is noticed.
    info.bOneGammaForAll = true;
    ASSERT_EQ(logic.SaveGammaInfoToFile(path, "", info), RC_OK);
    bool custom = false, separate = true;
    ASSERT_EQ(logic.IsCustomGamma(path, &custom), RC_OK);
    EXPECT_TRUE(custom);
    logic.IsUseSeparateGamma(path, &separate);
    EXPECT_FALSE(separate);
    EXPECT_EQ(logic.SetRcvParamGammaToFile(path, 3.0f), RC_NO_FIELD) << "the custom table rules";

    // A missing file: the error code, the sizes left as they were.
    w = 7, h = 9;
    EXPECT_EQ(logic.GetTileSizeFromRcvParamFile(dir.path() + "/none.rcvp", w, h),
              RC_GENERAL_FAILURE);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 9);

    // Demo mode reaches no engine.
    GetProjectData()->SetDemoModeEnable(true);
    // 0xFFFF in a receiver list stands for every card of the port, so a list of one entry is
    // enough.
    int all[] = {0xFFFF};
    EXPECT_EQ(logic.SaveBasicParamToRcv(path, 0.0f, nullptr, 0, 0, all, 1), RC_OK);
    GetProjectData()->SetDemoModeEnable(false);
}

TEST_F(RcvParamFile, ReadToFileSlotNeedsTheEngine) {
    const QString path = dir.path() + "/card.rcvp";
    WriteAll(path, "OLD");
    // Without a device manager the slot has nothing to read from and must refuse with a bad
    // argument. The fixture's engine is put back right after the call, before the file is checked.
    SetDevlogicDeviceManager(nullptr);
    EXPECT_EQ(Logic().ReadRcvParamToFile(0, 0, 0, path), RC_BAD_ARGUMENT);
    SetDevlogicDeviceManager(&rcvEngine);
    EXPECT_EQ(ReadAll(path), QByteArray("OLD"));
}

// The card's image read back into a file, which is replaced only by a
// whole image.
struct CReadbackOP : CRcvFakeOP {
    uint64_t result = 0;
    std::string image;
    uint32_t claimed = 0;  // length reported, 0 for the image's own
    // pLength works both ways: on entry it holds the room in the buffer, on return the length
    // reported. The copy is bounded by the room, so a claimed length of 40000 is only a number and
    // nothing is written past the buffer. As 0 means the image's own size, a report of 0 needs an
    // empty image.
    uint64_t ReadbackRcvBasicParam(uint32_t, int, int, SRcvParamInfo& info) override {
        std::memcpy(info.pBuffer, image.data(), std::min<size_t>(image.size(), *info.pLength));
        *info.pLength = claimed ? claimed : uint32_t(image.size());
        return result;
    }
};

TEST_F(RcvParamFile, ReadbackReplacesTheFileOnlyOnSuccess) {
    const QString path = dir.path() + "/card.rcvp";
    struct Case {
        const char* what;
        uint64_t result;
        std::string image;
        uint32_t claimed;
        uint32_t expected;
        bool replaced;
    } const cases[] = {
        {"a whole image", 0, "NEWIMAGE", 0, RC_OK, true},
        {"the card does not answer", RC_NO_REPLY, "XX", 0, RC_NO_REPLY, false},
        {"a length past the buffer", 0, "YY", 40000, RC_BAD_IMAGE, false},
        {"no image", 0, "", 0, RC_BAD_IMAGE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old content has 31 characters and the new image 8, so a write that failed to shorten
        // the file would leave a visible tail. It is written again in each pass because the first
        // case replaces it.
        WriteAll(path, "OLD FILE CONTENT THAT IS LONGER");
        CReadbackOP op;
        op.result = c.result;
        op.image = c.image;
        op.claimed = c.claimed;
        EXPECT_EQ(CRcvParamFileOps::ReadRcvParamToFile(&op, 0, 0, 0, 0, path), c.expected);
        // In each refused case the file must keep its old bytes in full, which rules out opening
        // it for writing before the image has been accepted.
        EXPECT_EQ(ReadAll(path), c.replaced ? QByteArray("NEWIMAGE")
                                            : QByteArray("OLD FILE CONTENT THAT IS LONGER"));
    }
    CReadbackOP op;
    EXPECT_EQ(CRcvParamFileOps::ReadRcvParamToFile(nullptr, 0, 0, 0, 0, path), RC_BAD_ARGUMENT);
    // An image comes from one definite card. A negative position names none, and 0xFFFF, which
    // means all cards in a save, names too many; both fail although the operation object itself is
    // valid.
    EXPECT_EQ(CRcvParamFileOps::ReadRcvParamToFile(&op, 0, -1, 0, 0, path), RC_GENERAL_FAILURE);
    EXPECT_EQ(CRcvParamFileOps::ReadRcvParamToFile(&op, 0, 0, 0, 0xFFFF, path), RC_GENERAL_FAILURE);
}

// A demo card keeps the parameters written to it, with the gamma chosen;
// an unreadable file is refused in demo mode as on the cards.
TEST_F(RcvParamFile, DemoCardsKeepTheParametersSentAndAnUnreadableFileIsRefused) {
    const QString path = MakeFile("demo.rcvp", [](CHWParamRcvGeneral& g) { g.m_gamma = 2.2f; });
    GetProjectData()->SetDemoModeEnable(true);
    CDemoReceiverData& demo = *g_pDemoReceiverData;
    demo.DeleteAllRcvInfo();
    // Three cards on port 0 and one on port 1. The lambda below lists them in that order, so the
    // last number of each expected vector belongs to the other port and shows whether a save went
    // beyond port 0.
    for (int i = 0; i < 3; ++i) demo.AddReceiverInfo(0, 0, QRect(256 * i, 0, 256, 128));
    demo.AddReceiverInfo(0, 1, QRect(0, 128, 256, 128));
    // The gamma of each card's image; 0 for a card that holds none.
    auto gammas = [&] {
        std::vector<float> out;
        for (auto [port, rcv] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}}) {
            const SRcvCardRecord* card = demo.GetCardRecord(0, port, rcv);
            EXPECT_NE(card, nullptr);
            const QByteArray image = card ? card->basicParams : QByteArray();
            CHWParamRcvGeneral g;
            // An empty image is never handed to the loader and counts as 0. That value cannot be
            // mistaken for a written gamma, as the saves below give 2.0, 2.2 and 3.0. An image
            // that is there must load and carry the width 256.
            const bool read =
                !image.isEmpty() && g.LoadFromBuffer(reinterpret_cast<const uint8_t*>(image.data()),
                                                     uint32_t(image.size()), true) == RC_OK;
            EXPECT_TRUE(image.isEmpty() || (read && g.GetMaxWidth() == 256));
            out.push_back(read ? g.m_gamma : 0.0f);
        }
        return out;
    };
    CFakeBar bar;
    int all[] = {0xFFFF};
    EXPECT_EQ(
        CRcvParamFileOps::SaveBasicParamToRcv(dir.path() + "/none.rcvp", 0.0f, &bar, 0, 0, all, 1),
        RC_GENERAL_FAILURE);
    EXPECT_EQ(gammas(), (std::vector<float>{0, 0, 0, 0}));
    int second[] = {1};
    // A gamma other than 0 replaces the one in the file: card 1 gets 2.0, not 2.2, and its
    // neighbours still hold no image.
    EXPECT_EQ(CRcvParamFileOps::SaveBasicParamToRcv(path, 2.0f, &bar, 0, 0, second, 1), RC_OK);
    EXPECT_EQ(gammas(), (std::vector<float>{0, 2.0f, 0, 0}));
    // Gamma 0 means the file's own value, so 2.2 goes to every card of port 0, card 1 included,
    // whose 2.0 is overwritten.
    EXPECT_EQ(CRcvParamFileOps::SaveBasicParamToRcv(path, 0.0f, &bar, 0, 0, all, 1), RC_OK);
    EXPECT_EQ(gammas(), (std::vector<float>{2.2f, 2.2f, 2.2f, 0}));
    // Sender -1, port 0xFFFF and no receiver list at all reach every demo card, so port 1 takes
    // its first image here.
    EXPECT_EQ(CRcvParamFileOps::SaveBasicParamToRcv(path, 3.0f, &bar, -1, 0xFFFF, nullptr, 0),
              RC_OK);
    EXPECT_EQ(gammas(), (std::vector<float>{3.0f, 3.0f, 3.0f, 3.0f}));
    demo.DeleteAllRcvInfo();
    GetProjectData()->SetDemoModeEnable(false);
    EXPECT_EQ(
        CRcvParamFileOps::SaveBasicParamToRcv(dir.path() + "/none.rcvp", 0.0f, &bar, 0, 0, all, 1),
        RC_GENERAL_FAILURE);
    // The bar was passed to every save, the successful ones included, and must not have received a
    // single value.
    EXPECT_TRUE(bar.values.empty());
}

// The basic parameters saved to the cards of port 1 of a simulated S sender.
class RcvParamSend : public RcvParamFile {
public:
    void SetUp() override {
        RcvParamFile::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        // The pauses between parameter writes are dropped for the tests, while the polling wait is
        // cut to 1 ms rather than to nothing, so a waiting loop still gives up the processor.
        CReceiverOP::s_paramSleep = [](unsigned) {};
        CRcvParamMgt::s_pollSleep = [](unsigned) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        sim.reset(new fenxtest::CDeviceSimulator("127.0.63.2", 9099, 0));
        // The sender answers its detection query (AA 44, zeros to 262
        // bytes) with 512 bytes from AA 01 while `answering` holds.
        sim->SetUdpResponder([this](const std::string& request, std::vector<std::string>& replies) {
            // Only the exact 262 bytes, 2 + 260, count as the detection query. False leaves any
            // other packet to the simulator's usual handling.
            if (request != fenxtest::Hex("AA 44") + std::string(260, '\0')) return false;
            if (answering) {
                std::string detect(512, '\0');
                detect[0] = char(0xAA);
                detect[1] = 0x01;
                replies.push_back(detect);
            }
            // True even when no reply was added: the query has been dealt with and the sender
            // simply stays silent.
            return true;
        });
        std::string why;
        ASSERT_TRUE(sim->Start(&why)) << why;
        link.reset(new CDeviceChainIOUDP(inet_addr("127.0.63.2"), 9099));
        SCreateSetInfo create;
        create.cnntType = enCnntUDPCascade;
        create.prcClass = enSenderS;
        create.prcType = 7;
        // The device set gets a plain pointer while the fixture keeps ownership, so the link has
        // to exist before the set and be destroyed after it.
        create.pChainIO = link.get();
        real.reset(new CDeviceSet(create));
        auto* r = new SSenderCardInfo;
        r->senderID = 0;
        r->senderType = 7;
        r->portCount = 2;
        // The result of the cast is used at once, so the set must have been created with a class
        // whose processor info really is a CProcessorSInfo; any other type would give a null
        // pointer here.
        dynamic_cast<CProcessorSInfo*>(real->GetDeviceInfo()->GetProcessorInfo())
            ->AddSenderSInfo(r);
        // The engine also gets a plain pointer. TearDown sets it back to null before the device
        // set is destroyed.
        rcvEngine.real = real.get();
        rcvEngine.records = CDeviceManager::getInstance();
        AddProjectSenders(1, 2);
        GetProjectData()->GetSender(0)->SetIndex(0);
    }
    // Undoes SetUp from the user down to what it uses: the engine lets go first, then the device
    // set, the link and the simulator go in turn. The two sleep hooks are static and outlive the
    // fixture, so they are put back for the tests that follow; the polling hook gets a real sleep
    // again, not null.
    void TearDown() override {
        rcvEngine.real = nullptr;
        rcvEngine.records = nullptr;
        real.reset();
        link.reset();
        sim.reset();
        CReceiverOP::s_paramSleep = nullptr;
        CRcvParamMgt::s_pollSleep = [](unsigned ms) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        };
        RcvParamFile::TearDown();
    }
    std::unique_ptr<fenxtest::CDeviceSimulator> sim;
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<CDeviceSet> real;
    // Atomic because the test changes it while the simulator's responder may be reading it.
    std::atomic<bool> answering{true};
};

TEST_F(RcvParamSend, BasicParametersFollowRecordSix) {
    const QString path = MakeFile("send.rcvp");
    CFakeBar bar;
    bar.watcher.rangeBegin = 0;
    // The range ends at 100, and the last value the bar receives must be that end, not merely
    // something close to it.
    bar.watcher.rangeEnd = 100;
    int all[] = {0xFFFF};
    EXPECT_EQ(CRcvParamFileOps::SaveBasicParamToRcv(path, 0.0f, &bar, 0, 1, all, 1), RC_OK);
    EXPECT_EQ(bar.watcher.opKind, 3u) << "saved to the cards";
    EXPECT_TRUE(CDeviceManager::getInstance()->GetCurrentProgressbFinish(enTfBasicParam));
    ASSERT_FALSE(bar.values.empty());
    EXPECT_EQ(bar.values.back(), 100);
    // The packs reached the sender.
    ASSERT_TRUE(sim->Sync());
    const auto got = sim->Received();
    ASSERT_FALSE(got.empty());
    EXPECT_TRUE(texts.empty());

    // A second send while record 6 runs is refused with the busy code.
    CDeviceManager::getInstance()->SetCurrentProgressStart(enTfBasicParam);
    EXPECT_EQ(CRcvParamFileOps::SaveBasicParamToRcv(path, 0.0f, &bar, 0, 1, all, 1), RC_BUSY);
    CDeviceManager::getInstance()->SetCurrentProgressbFinish(enTfBasicParam, true);
}

// The sender went silent: the packs still go out without an error, as the
// cards answer none; the query after them gets no answer, and the save is
// not called done, naming the sender.
TEST_F(RcvParamSend, ASaveTheSenderDoesNotAnswerAfterIsUnconfirmed) {
    const QString path = MakeFile("send.rcvp");
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    int all[] = {0xFFFF};
    answering = false;
    // Starts at -1, which is no sender, so the 0 expected below must have been written by the save
    // as the index of the silent sender.
    int silent = -1;
    EXPECT_EQ(CRcvParamFileOps::SaveBasicParamToRcv(path, 0.0f, &bar, 0, 1, all, 1, &silent),
              RC_SAVE_UNCONFIRMED);
    EXPECT_EQ(silent, 0);
    ASSERT_TRUE(sim->Sync());
    size_t queries = 0;
    for (const auto& r : sim->Received())
        queries += r.bytes == fenxtest::Hex("AA 44") + std::string(260, '\0');
    EXPECT_EQ(queries, 1u) << "one query after the writes, not one per card";
    EXPECT_TRUE(texts.empty());
}

// Each cabinet type that ships goes to the cards of a simulated sender as
// any parameter file does: no chip library is missing for it.
class ShippedCabinetType : public RcvParamSend,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedCabinetType, ReachesTheCards) {
    const QString path = QString(FENX_CABINET_TYPES_DIR "/") + GetParam() + ".rcvp";
    // Stops here if the file is absent, so a wrong directory or name is not reported as a failed
    // save.
    ASSERT_TRUE(QFile::exists(path));
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    int all[] = {0xFFFF};
    EXPECT_EQ(CRcvParamFileOps::SaveBasicParamToRcv(path, 0.0f, &bar, 0, 1, all, 1), RC_OK);
    ASSERT_TRUE(sim->Sync());
    EXPECT_FALSE(sim->Received().empty());
    EXPECT_TRUE(texts.empty());
}

// No name generator is given, so the cases are numbered 0 to 3; the names themselves hold spaces
// and dots, which are not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedCabinetType,
                         ::testing::Values("P2.5 indoor 128x64 1-32 scan",
                                           "P3 indoor 64x64 1-32 scan", "P4 indoor 64x32 1-16 scan",
                                           "P10 outdoor 32x16 1-4 scan"));

// A card's basic parameter image read through the receiver logic's slot:
// the 4-byte length, then the image; past the first KB it follows four
// pages on.
TEST_F(RcvParamSend, CardImageReadIntoAFileThroughTheSlot) {
    using fenxtest::CardFlash;
    using fenxtest::Hex;
    using fenxtest::MemoryReply;
    using fenxtest::Pattern;
    using fenxtest::SFrame;
    const QString path = dir.path() + "/card.rcvp";
    WriteAll(path, "OLD FILE");
    // 1030 bytes do not fit into one 1024-byte read next to the length: 4 + 1020 come first and 10
    // are left. This is the smallest kind of case in which a second read is needed and its padding
    // must be cut off.
    const std::string image = Pattern(1030, 5, 3);
    // The length is stored low byte first: 06 04 00 00 is 0x0406 = 1030. The next read goes to
    // page 132, which is 128 + 4, and returns the last 10 bytes followed by 1014 zeros that must
    // not reach the file.
    sim->ExpectUdp(SFrame(0, 1, CardFlash(0x06, 0, 0x44, 1, 7, 128)),
                   {MemoryReply(Hex("06 04 00 00") + image.substr(0, 1020))});
    sim->ExpectUdp(SFrame(0, 1, CardFlash(0x06, 0, 0x44, 1, 7, 132)),
                   {MemoryReply(image.substr(1020) + std::string(1014, '\0'))});
    ASSERT_EQ(Logic().ReadRcvParamToFile(0, 1, 0, path), RC_OK);
    EXPECT_EQ(ReadAll(path), QByteArray::fromStdString(image));

    // An image the buffer cannot hold (65536 bytes claimed) is refused by
    // the engine; the file read before stays.
    sim->ExpectUdp(SFrame(0, 1, CardFlash(0x06, 0, 0x44, 1, 7, 128)),
                   {MemoryReply(Hex("00 00 01 00") + std::string(1020, '\x11'))});
    EXPECT_EQ(Logic().ReadRcvParamToFile(0, 1, 0, path), RC_NULL_OUTPUT);
    EXPECT_EQ(ReadAll(path), QByteArray::fromStdString(image));
    EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(500)));
    for (const std::string& u : sim->Unexpected()) ADD_FAILURE() << u;

    // No sender, port or receiver named: refused before the card is asked.
    EXPECT_EQ(Logic().ReadRcvParamToFile(0, -1, 0, path), RC_GENERAL_FAILURE);
    EXPECT_EQ(Logic().ReadRcvParamToFile(0, 1, 0xFFFF, path), RC_GENERAL_FAILURE);
}

}  // namespace

namespace {

class RcvParamSendV : public VRoad {
public:
    RcvParamSendV() : VRoad("127.0.63.7") {}
    void SetUp() override {
        VRoad::SetUp();
        // The same two static hooks as in the S sender's fixture, shortened here because this
        // class has another base; TearDown restores them before the base is taken down.
        CReceiverOP::s_paramSleep = [](unsigned) {};
        CRcvParamMgt::s_pollSleep = [](unsigned) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
    void TearDown() override {
        CReceiverOP::s_paramSleep = nullptr;
        CRcvParamMgt::s_pollSleep = [](unsigned ms) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        };
        VRoad::TearDown();
    }
    QTemporaryDir dir;
};

TEST_F(RcvParamSendV, BasicParametersReachTheCardsThroughTheProcessor) {
    Make(3);
    // The file is built by hand, since MakeFile belongs to the other fixture. Size and settings
    // match what MakeFile gives without an edit.
    CHWParamReceiver p;
    p.m_general.SetMaxWidth(256);
    p.m_general.SetMaxHeight(128);
    const QString path = dir.path() + "/v.rcvp";
    ASSERT_EQ(p.m_general.SaveToFile(path.toLocal8Bit().constData()), RC_OK);
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    int all[] = {0xFFFF};
    EXPECT_EQ(CRcvParamFileOps::SaveBasicParamToRcv(path, 0.0f, &bar, 0, 1, all, 1), RC_OK);
    EXPECT_EQ(bar.values.back(), 100);
    EXPECT_EQ(bar.watcher.opKind, 3u) << "saved to the cards";
    auto f = Frames(detectFrames);
    // At least one write and the closing query. This is also what makes the pop_back and the
    // f.back() calls below valid.
    ASSERT_GE(f.size(), 2u);
    // The writes have no reply: the save ends asking the processor its
    // basic information, the very query of its detection (frame 96).
    const std::vector<std::string> sent = sim.Frames();
    // f starts after the detection frames, so its last frame has the index detectFrames + f.size()
    // - 1 in the full list: with 3 detection frames and 5 later ones, index 7.
    EXPECT_EQ(fenxtest::ToHex(sent[detectFrames + f.size() - 1]), fenxtest::ToHex(sent[0]));
    EXPECT_EQ(uint8_t(sent[0][22]), 0x60);
    // The closing query is no receiver frame and would fail the header checks of the loop.
    f.pop_back();
    // Every packet goes to the cards behind port 1 in a receiver frame
    // without an answer: CD 00, 0, the frame length, processor 0, the port
    // at 16-17, the packet's length at 20-21 and no trailer.
    for (size_t i = 0; i < f.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string& x = f[i].second;
        ASSERT_EQ(f[i].first, 0xCDu);
        // Byte 27 is the highest one read from a frame below, so 28 bytes are needed. The packet
        // then has at least 6 bytes, enough for its code and for the two address bytes at 3 and 4.
        ASSERT_GT(x.size(), 27u);
        const std::string packet = x.substr(22);
        // Wrapping the packet again and comparing the whole frame checks all header fields at
        // once, and that nothing follows the packet.
        EXPECT_EQ(x, VFrame(1, packet));
        const uint8_t code = uint8_t(packet[0]);
        // The address bytes are checked only for these two codes. FF FF is 0xFFFF, the same value
        // for all cards that the test passes in its list.
        if (code == 0x06 || code == 0x19) {
            EXPECT_EQ(fenxtest::ToHex(packet.substr(3, 2)), "FF FF") << "flash and EEPROM of all";
        }
    }
    // The registers go into the cards' EEPROM (code 19); the closing
    // command (06, operation 77) makes the cards take them.
    EXPECT_TRUE(std::any_of(f.begin(), f.end(),
                            [](const auto& x) { return uint8_t(x.second[22]) == 0x19; }));
    // The packet starts at byte 22 of the frame, so byte 22 is its code and byte 27 its byte 5,
    // the operation. With the query removed, the last frame must be this command: it has to follow
    // the writes it puts into effect.
    EXPECT_EQ(uint8_t(f.back().second[22]), 0x06);
    EXPECT_EQ(uint8_t(f.back().second[27]), 0x77);
    EXPECT_TRUE(texts.empty());
}

}  // namespace
