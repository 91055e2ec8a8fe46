// Sender settings through the device engine: the engine's Z and S faces over
// links to simulated senders on loopback, the frames they must receive laid
// out by hand, then the values in the store and the project.
#include <arpa/inet.h>

#include <QRgba64>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "DevlogicFixture.h"
#include "DeviceChainIOTCP.h"
#include "DeviceChainIOUDP.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "ISenderLogic.h"
#include "ResultCode.h"
#include "SenderLogic.h"
#include "TestEnv.h"

using namespace devlogictest;
using fenxtest::Hex;

namespace {

// A Z command frame: command, sub-code 0, total length, first ID, 0, flag
// 1, eight zeros, the 32-byte sender bitmap, the payload.
std::string ZFrame(uint8_t command, uint8_t firstId, uint8_t bitmap, const std::string& payload) {
    // The header takes 48 bytes: command, sub-code, two length bytes, first ID, three fixed bytes,
    // eight zeros and the 32 bitmap bytes. The length field counts this header as well, so a
    // payload of one byte gives 49 and goes out as 31 00, low byte first.
    const size_t len = 48 + payload.size();
    std::string f(1, char(command));
    // A single char is appended because the string literal "\0" would be read as an empty C string
    // and add nothing, which would shift every later byte of the frame by one place.
    f += '\0';
    f += char(len & 0xFF);
    f += char(len >> 8);
    f += char(firstId);
    f += Hex("00 00 01") + std::string(8, '\0');
    // Bit n of the map stands for sender n. The parameter is one byte, so this helper can address
    // IDs 0 to 7; the remaining 31 bytes of the map stay zero.
    f += char(bitmap);
    f += std::string(31, '\0');
    return f + payload;
}
// Both senders 0 and 1.
std::string Z2(uint8_t command, const std::string& payload) {
    // 0x03 has bits 0 and 1 set, and the first ID is the lowest ID in the map. A frame for sender
    // 1 alone therefore needs first ID 1 together with bitmap 0x02, as the single-sender tests
    // write it.
    return ZFrame(command, 0, 0x03, payload);
}
// Setters called with their save flag on are expected to send this frame after their own, so rows
// list it last. It is addressed like the setting it follows; a setting for sender 0 alone is saved
// with a frame for sender 0 alone.
const std::string kSave = Z2(0x10, Hex("01"));

// An S 0x98 frame to senders 0 and 1: sender byte FF, length, command,
// highest ID plus one, bitmap, payload, 8-bit sum.
std::string S2(uint8_t command, const std::string& payload) {
    // 42 is the 41 header bytes in front of the payload plus the closing sum byte: two start
    // bytes, two for the length, the command, three zeros, the highest ID plus one and 32 bitmap
    // bytes. An empty payload, as in the save command 0xFA, gives length 42.
    const size_t len = payload.size() + 42;
    std::string f = Hex("98 FF");
    // The S length goes high byte first, the opposite of the Z frame, so the two helpers cannot
    // share their header code.
    f += char(len >> 8);
    f += char(len & 0xFF);
    f += char(command);
    f += std::string(3, '\0');
    f += char(2);
    f += char(0x03);
    f += std::string(31, '\0');
    f += payload;
    // The sum runs over each byte written so far, the sender byte and the length included, and its
    // low eight bits are appended. Any later change to the frame makes this byte stale, which is
    // why S1 computes it again.
    unsigned sum = 0;
    for (char c : f) sum += uint8_t(c);
    return f + char(sum & 0xFF);
}

// The same frame to one S sender: its ID as sender byte and its bit.
std::string S1(uint8_t id, uint8_t command, const std::string& payload) {
    std::string f = S2(command, payload);
    // These offsets rest on the layout S2 writes: 1 is the sender byte, 8 the highest ID plus one
    // and 9 the first bitmap byte. Sender 1 gives 01, 02 and 02. Moving a header field in S2 means
    // moving these offsets too; the shift fits IDs 0 to 7.
    f[1] = char(id);
    f[8] = char(id + 1);
    f[9] = char(1u << id);
    // The frame keeps its length, so only the sum has to be renewed. The loop stops one byte
    // before the end to leave out the sum that S2 computed for the two-sender header.
    unsigned sum = 0;
    for (size_t k = 0; k + 1 < f.size(); ++k) sum += uint8_t(f[k]);
    f.back() = char(sum & 0xFF);
    return f;
}

// Fixture that joins two halves: a fake device set supplies the records a detection reads, and a
// real CDeviceSet over a loopback link carries the commands to the simulator. A test calls StartZ
// or StartS once, announces the frames it expects, calls a setter, and then calls Done before it
// looks at the store and the project.
class SenderSettings : public CDevlogicFixture {
protected:
    ISenderLogic& Logic() { return *g_pSenderLogic; }
    // The cast is unchecked and relies on the global pointing to a CSenderLogic. It gives the
    // tests SaveParamToSender and SaveParamToSenders, which they call on the class itself and not
    // through ISenderLogic.
    CSenderLogic& Own() { return *static_cast<CSenderLogic*>(g_pSenderLogic); }
    // The pointer leads into the stored record, so tests use it both to check a value and to
    // prepare one. It is dereferenced without a null check, so the sender must have been detected
    // first. Z and S read different record types, and each fits its own family only.
    SNewSenderCardInfo* Z(unsigned id) { return Store().GetNewSenderInfoById(id); }
    SSenderCardInfo* S(unsigned id) { return Store().GetSenderInfoById(id); }
    // This index is the sender's position in the project, while Z and S take a device ID. Detect
    // gives position i the index i, so the same number can be used for both in these tests.
    CSender* Project(int i) { return GetProjectData()->GetSender(i); }

    // Two Z senders, IDs 0 and 1, behind a TCP link to the simulator.
    bool StartZ() {
        // The last two arguments are the UDP and the TCP port; this family uses 9999 for TCP and
        // leaves the UDP place at 0, and StartS does the reverse. The simulator must be listening
        // before the link is created, since the link connects to it.
        sim.reset(new fenxtest::CDeviceSimulator("127.0.0.59", 0, 9999));
        std::string why;
        if (!sim->Start(&why)) {
            ADD_FAILURE() << why;
            return false;
        }
        // The rule is registered before the link object exists, so it already holds for the first
        // bytes the link sends and they do not end up in the list that Done compares.
        sim->IgnoreTcp(Hex("99 99 04 00"), 4);
        tcp.reset(new CDeviceChainIOTCP(2, inet_addr("127.0.0.59"), 9999));
        // The set receives the bare pointer and tcp keeps the ownership. The link must therefore
        // outlive the set, which is the order TearDown follows.
        MakeSet(enSenderZ, tcp.get());
        // The link opens in the background, so the test polls it every 5 ms for at most 30
        // seconds. The steady clock keeps that limit independent of changes to the system time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!tcp->IsOpen() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The loop ends either on an open link or on the deadline, so the state is asked once
        // more. Returning false lets the caller's ASSERT_TRUE stop the test before any setter
        // waits on a dead link.
        if (!tcp->IsOpen()) {
            ADD_FAILURE() << "the link did not open";
            return false;
        }
        // The fake set answers the detection with two records of type 35. They must be in place
        // before Detect, because that call copies them into the store.
        CFakeDeviceSet& set = Set(enSenderZ, 2);
        set.prc.z.records = {ZRecord(0, 35), ZRecord(1, 35)};
        // Both records report HDR and exact colour, so the tests of those settings address senders
        // that claim the features.
        for (auto& r : set.prc.z.records) r.supportsHDR = r.supportsExactColor = true;
        // The fake's Z face is replaced by the one of the real set. From here on the setters still
        // find their target through the fake engine, but their commands pass through the real
        // frame code and over the link to the simulator.
        set.op.prc.zop = real->GetDeviceOP()->GetProcessorOP()->GetProcessorZOP();
        return Detect();
    }
    // Two S senders, IDs 0 and 1, of a UDP cascade.
    bool StartS() {
        // Here the UDP port is given and the TCP place is 0. UDP has no connection to wait for, so
        // this start has no polling loop such as the one in StartZ.
        sim.reset(new fenxtest::CDeviceSimulator("127.0.0.59", 9099, 0));
        std::string why;
        if (!sim->Start(&why)) {
            ADD_FAILURE() << why;
            return false;
        }
        udp.reset(new CDeviceChainIOUDP(inet_addr("127.0.0.59"), 9099));
        MakeSet(enSenderS, udp.get());
        // As for Z, the detection records come from the fake set and the command face from the
        // real one. Type 7 matters later: the test of the S port areas counts on the four ports of
        // this type.
        CFakeDeviceSet& set = Set(enSenderS, 2);
        set.prc.s.records = {SRecord(0, 7), SRecord(1, 7)};
        set.op.prc.sop = real->GetDeviceOP()->GetProcessorOP()->GetProcessorSOP();
        return Detect();
    }
    void MakeSet(int prcClass, CDeviceChainIO* link) {
        // The class picks the connection type and the processor type together, 40 for Z and 7 for
        // S. The link may be null: the test of a failing DMX send passes nullptr to get a set
        // whose sends all fail.
        SCreateSetInfo create;
        create.cnntType = prcClass == enSenderZ ? enCnntTCPCascade : enCnntUDPCascade;
        create.prcClass = EnPrcClass(prcClass);
        create.prcType = prcClass == enSenderZ ? 40 : 7;
        create.pChainIO = link;
        // The real set is used for its processor faces only. It is not entered in the fake engine,
        // so detection does not run through it.
        real.reset(new CDeviceSet(create));
    }
    bool Detect() {
        // Project senders have to exist and carry their index before a project value can be
        // checked, as the setters write to the project as well as to the store.
        AddProjectSenders(2, 4);
        for (int i = 0; i < 2; ++i) Project(i)->SetIndex(i);
        // The copy fills the store from the fake's records. Both start methods return this result,
        // so a test that passes its ASSERT_TRUE can rely on records for IDs 0 and 1.
        return Store().CopySenderDataFromHw() == RC_OK;
    }
    // The frames must arrive in this order and nothing else.
    void Expect(std::initializer_list<std::string> frames) {
        // The choice between the two links rests on udp being set, which StartS does and StartZ
        // does not. Expectations must be announced before the call that sends, since the simulator
        // judges each frame as it arrives.
        for (const auto& f : frames) {
            if (udp)
                sim->ExpectUdp(f);
            else
                sim->ExpectTcp(f);
        }
    }
    void Done(const char* what) {
        // The wait lasts up to 500 ms for the announced frames to arrive. With nothing announced
        // it still leads to the check below, so a call of Done after refused setters proves that
        // they sent nothing.
        EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(500))) << what;
        // The simulator's list of unexpected frames keeps growing over the whole test. Comparing
        // its size with seen reports each odd frame once: if one frame slips in during the first
        // step, that step fails, seen becomes 1, and the next step passes again at size 1.
        const auto odd = sim->Unexpected();
        EXPECT_EQ(odd.size(), seen) << what << ": " << (odd.empty() ? "" : odd.back());
        seen = odd.size();
    }
    // Each row: its TCP frames expected in order, the call answered RC_OK,
    // nothing else sent, then the row's own check of the stored value.
    template <class Rows>
    void RunRows(const Rows& rows) {
        // The rows share one pair of senders and run in order, so a row starts from the values the
        // rows before it left behind. Moving a row can change what its check proves.
        for (const auto& r : rows) {
            SCOPED_TRACE(r.what);
            // The frames go to the simulator first, because the setter sends within its own call
            // and would otherwise meet a simulator that expects nothing.
            for (const auto& f : r.frames) sim->ExpectTcp(f);
            EXPECT_EQ(r.set(Logic()), RC_OK);
            Done(r.what);
            r.check();
        }
    }
    void TearDown() override {
        // The real set holds a bare pointer to its link, and the link talks to the simulator, so
        // they are released in that order. The base fixture is torn down last, after nothing here
        // can use the engine any more.
        real.reset();
        tcp.reset();
        udp.reset();
        sim.reset();
        CDevlogicFixture::TearDown();
    }

    // Declared in the order of creation. If TearDown did not reset them, C++ would destroy them in
    // reverse and still release the set before the links and the links before the simulator. At
    // most one of tcp and udp is set in a test.
    std::unique_ptr<fenxtest::CDeviceSimulator> sim;
    std::unique_ptr<CDeviceChainIOTCP> tcp;
    std::unique_ptr<CDeviceChainIOUDP> udp;
    std::unique_ptr<CDeviceSet> real;
    // Number of unexpected frames already reported by Done. A check that does not go through Done
    // has to compare with it too, as the HDR status test does.
    size_t seen = 0;
};

// One table row for RunRows. The callables often capture locals of the test by reference, so those
// locals are declared before the table and must live until RunRows returns.
struct SRow {
    const char* what;
    std::vector<std::string> frames;
    std::function<uint32_t(ISenderLogic&)> set;
    std::function<void()> check;
};

}  // namespace

TEST_F(SenderSettings, ZSettersSendToBothSendersAndKeepTheValue) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // In the rows below, a null ID list with count -1 addresses both senders, which is why most
    // frames carry bitmap 0x03. The picture values are chosen to be exact as floats, so their
    // bytes can be written by hand: 0.5 is 00 00 00 3F and 2.0 is 00 00 00 40.
    SHwPictureAdjust pic;
    pic.bEnable = 1;
    pic.hue = 0.5f;
    pic.saturation = 1.0f;
    pic.brightComp = 5;
    pic.contrast = 2.0f;
    const SRow rows[] = {
        {"brightness 50 % as the float 0.5, then saved",
         {Z2(0x21, Hex("00 00 00 3F")), kSave},
         [](ISenderLogic& l) { return l.SetBrightness(nullptr, -1, 50, true); },
         [&] {
             // The three places keep brightness in two units: the record holds the fraction 0.5
             // that was sent, while the store's query and the project give the percentage 50.
             EXPECT_FLOAT_EQ(Z(1)->brightness, 0.5f);
             EXPECT_EQ(Store().GetSenderBrightness(0), 50);
             EXPECT_EQ(Project(1)->GetBrightness(), 50);
         }},
        {"colour temperature 4000 K",
         {Z2(0x22, Hex("A0 0F"))},
         [](ISenderLogic& l) {
             return l.SetColorTempRGB(nullptr, -1, 4000, Qt::white, false, false);
         },
         [&] {
             // 4000 is 0x0FA0 and goes out as A0 0F, low byte first. The record and the project
             // both keep the plain kelvin value.
             EXPECT_EQ(Z(0)->colorTemperature, 4000);
             EXPECT_EQ(Project(0)->GetColorTempValue(), 4000);
         }},
        {"colour 255, 128, 0 as gains 1.0, 128/255, 0",
         {Z2(0x24, Hex("00 00 80 3F 81 80 00 3F 00 00 00 00"))},
         [](ISenderLogic& l) {
             return l.SetColorTempRGB(nullptr, -1, 0, QColor(255, 128, 0), false, false);
         },
         [&] {
             // The gain sent is 128/255, bits 0x3F008081, and the query turns it back into 128.
             // The row before left 4000 K in the record; a colour set with kelvin 0 clears that
             // value although no 0x22 frame goes out when the reset argument is false.
             SHwColorTemp ct;
             ASSERT_TRUE(Store().GetSenderColorTemp(1, ct));
             EXPECT_EQ(ct.gainG, 128);
             EXPECT_EQ(ct.colorTemp, 0);
         }},
        {"colour-temperature flag",
         {Z2(0x9C, Hex("01"))},
         [](ISenderLogic& l) { return l.SetColorTempFlag(nullptr, -1, 1, false); },
         [&] { EXPECT_TRUE(Z(0)->colorTempEnabled); }},
        {"colour-temperature flag off again",
         {Z2(0x9C, Hex("00"))},
         [](ISenderLogic& l) { return l.SetColorTempFlag(nullptr, -1, 0, false); },
         [&] { EXPECT_FALSE(Z(1)->colorTempEnabled); }},
        {"white with the temperature reset first: kelvin 0, then gains 1.0",
         {Z2(0x22, Hex("00 00")), Z2(0x24, Hex("00 00 80 3F 00 00 80 3F 00 00 80 3F"))},
         [](ISenderLogic& l) { return l.SetColorTempRGB(nullptr, -1, 0, Qt::white, false, true); },
         [&] { EXPECT_EQ(Z(0)->colorTemperature, 0); }},
        {"test mode 3: one frame per sender with its custom colour",
         {ZFrame(0x32, 0, 0x01, Hex("03 00 00 00 00 00 00 00")),
          ZFrame(0x32, 1, 0x02, Hex("03 00 00 00 00 00 00 00"))},
         [](ISenderLogic& l) { return l.SetTestMode(nullptr, -1, 3, false); },
         [&] {
             // Mode 3 is sent in two frames, one per sender, because the payload carries the
             // sender's own custom colour behind the mode. Both colours are still zero here, so
             // the frames differ only in first ID and bitmap.
             EXPECT_EQ(Store().GetTestmode(1), 3);
             EXPECT_EQ(Project(0)->GetCurTestModel(), 3);
         }},
        {"custom test colour 1, 2, 3",
         {Z2(0x32, Hex("0F 01 00 02 00 03 00 00"))},
         [](ISenderLogic& l) { return l.SetCustomTestRGB(nullptr, -1, 1, 2, 3, false); },
         [&] {
             // The custom colour goes out as mode 0F and three 16-bit values, low byte first. The
             // call thus also changes the test mode, and the store reports 15 instead of the 3 of
             // the previous row.
             SHwCustomerRGB rgb;
             ASSERT_TRUE(Store().GetCustomTestRGB(0, rgb));
             EXPECT_EQ(rgb.blue, 3);
             EXPECT_EQ(Store().GetTestmode(0), 15);
         }},
        {"picture adjustment: enable, hue, saturation, compensation, contrast",
         {Z2(0x70, Hex("01 00 00 00 3F 00 00 80 3F 05 00 00 00 00 00 00 40"))},
         [&](ISenderLogic& l) { return l.SetPictureAdj(nullptr, -1, pic, false); },
         [&] {
             // The 17 payload bytes are the enable byte, hue and saturation as floats, the
             // compensation as a 32-bit integer and the contrast as a float. The project uses
             // other scales: hue 0.5 x 100 + 3000 = 3050, compensation 5 + 30 = 35 and contrast
             // 2.0 x 100 = 200.
             SHwPictureAdjust back;
             ASSERT_TRUE(Store().GetPictureAdjustParam(0, back));
             EXPECT_FLOAT_EQ(back.hue, 0.5f);
             EXPECT_EQ(back.brightComp, 5);
             EXPECT_EQ(Project(0)->GetHueValue(), 3050);
             EXPECT_EQ(Project(0)->GetBrightCompValue(), 35);
             EXPECT_EQ(Project(0)->GetContrastValue(), 200);
         }},
        {"freeze",
         {Z2(0x12, Hex("01"))},
         [](ISenderLogic& l) { return l.SetScreenFreeze(nullptr, -1, true); },
         [&] { EXPECT_TRUE(Store().IsFreeze(1)); }},
        {"black screen sends show 0",
         {Z2(0x11, Hex("00"))},
         [](ISenderLogic& l) { return l.SetScreenBlackOut(nullptr, -1, true); },
         [&] { EXPECT_TRUE(Store().IsBlackShow(0)); }},
        {"better grey",
         {Z2(0x15, Hex("03"))},
         [](ISenderLogic& l) { return l.SetBetterGrayEnable(nullptr, -1, true, false); },
         [&] { EXPECT_TRUE(Store().IsBetterGrayEnable(1)); }},
        {"low latency",
         {Z2(0x13, Hex("01"))},
         [](ISenderLogic& l) { return l.SetLowLatency(nullptr, -1, true, false); },
         [&] { EXPECT_TRUE(Store().IsZeroDelayEnable(0)); }},
        {"low-latency board 2 switches zero delay on first",
         {Z2(0x13, Hex("01")), Z2(0xDD, Hex("02"))},
         [](ISenderLogic& l) { return l.SetLowLatencyBoard(nullptr, -1, 2, false); },
         [&] { EXPECT_EQ(Store().GetLowLatencyBoard(1), 2); }},
        {"relay board",
         {Z2(0xA2, Hex("01"))},
         [](ISenderLogic& l) { return l.SetGostravinChange(nullptr, -1, 1, false); },
         [&] { EXPECT_EQ(Store().GetGostravinchangeStatus(0), 1); }},
        {"fibre output",
         {Z2(0x17, Hex("01"))},
         [](ISenderLogic& l) { return l.SetFiberOutput(nullptr, -1, true, false); },
         [&] { EXPECT_TRUE(Store().IsOpticalFiberOutputEnable(1)); }},
        {"HDMI input: automatic choice off, then layer 0 on input type 16",
         {Z2(0x8B, Hex("01")), Z2(0x33, Hex("00 10"))},
         [](ISenderLogic& l) { return l.SetVideoOutput(nullptr, -1, 1, false); },
         [&] {
             // The setting's number is not the device's number. HDMI is 1 for the caller and input
             // type 16 on the wire, DVI is 2 for the caller and 1 on the wire. The store's query
             // translates the layer source back to the caller's number.
             EXPECT_EQ(Project(0)->GetVideoSetInfo(), 1);
             EXPECT_EQ(Store().GetSenderVideoInputType(0), 1);
             EXPECT_EQ(Store().GetSenderVideoInputType(1), 1);
         }},
        {"DVI input: automatic choice off, then layer 0 on input type 1",
         {Z2(0x8B, Hex("01")), Z2(0x33, Hex("00 01"))},
         [](ISenderLogic& l) { return l.SetVideoOutput(nullptr, -1, 2, false); },
         [&] {
             // The record's layer 0 now holds source 1, the wire value, while the query answers 2.
             // This row also leaves the source that the next row expects to find untouched.
             EXPECT_EQ(Store().GetSenderVideoInputType(0), 2);
             EXPECT_EQ(Store().GetSenderVideoInputType(1), 2);
             EXPECT_EQ(Z(1)->layers[0].layerSource, 1);
         }},
        {"automatic input choice: the switch only, the input type stays",
         {Z2(0x8B, Hex("00"))},
         [](ISenderLogic& l) { return l.SetVideoOutput(nullptr, -1, 0, false); },
         [&] {
             // Choosing automatic sends the switch alone. The query answers 0 because the
             // automatic choice is on, although the record still holds the input from the row
             // before, so a later return to a fixed input starts from a known source.
             EXPECT_EQ(Store().GetSenderVideoInputType(0), 0);
             EXPECT_TRUE(Z(1)->videoInputType);
             EXPECT_EQ(Z(1)->layers[0].layerSource, 1);
         }},
        {"HDR status 2",
         {Z2(0x1C, Hex("02"))},
         [](ISenderLogic& l) { return l.SetHDRState(nullptr, -1, 2, false); },
         [&] {
             // A non-zero status counts as HDR enabled. The last row of the table needs this one
             // before it, since switching HDR off proves something only after it was on.
             EXPECT_EQ(Store().GetHDRStatus(0), 2);
             EXPECT_TRUE(Store().IsHDREnable(0));
         }},
        {"HDR dynamic calibration",
         {Z2(0x94, Hex("01"))},
         [](ISenderLogic& l) { return l.SetHDRDynamicCali(nullptr, -1, true, false); },
         [&] { EXPECT_TRUE(Store().IsHDRDynamicCalibrationEnable(1)); }},
        {"colour-space transform",
         {Z2(0x1F, Hex("05"))},
         [](ISenderLogic& l) { return l.SetHDRColorSpaceTransModeState(nullptr, -1, 5, false); },
         [&] {
             // The transform is kept in two places, and the two are checked for sender 1 so that a
             // write to the first sender alone would be noticed.
             EXPECT_EQ(Project(1)->GetColorSpaceTransMode(), 5);
             EXPECT_EQ(Store().GetHDRColorTranslate(1), 5) << "the record keeps it";
         }},
        {"HDR off",
         {Z2(0x1C, Hex("00"))},
         [](ISenderLogic& l) { return l.SetHDROnOff(nullptr, -1, 0, false); },
         [&] { EXPECT_FALSE(Store().IsHDREnable(0)); }},
    };
    RunRows(rows);
}

TEST_F(SenderSettings, OneListedSenderIsTheOnlyTarget) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // An explicit list with its count limits the target. The frame then starts at ID 1 with bitmap
    // 0x02, and the checks on sender 0 make sure that neither its record nor its project entry
    // moved along.
    int second[] = {1};
    sim->ExpectTcp(ZFrame(0x12, 1, 0x02, Hex("01")));
    EXPECT_EQ(Logic().SetScreenFreeze(second, 1, true), RC_OK);
    Done("freeze of sender 1");
    EXPECT_TRUE(Store().IsFreeze(1));
    EXPECT_FALSE(Store().IsFreeze(0));
    EXPECT_TRUE(Project(1)->IsFreezed());
    EXPECT_FALSE(Project(0)->IsFreezed());
}

TEST_F(SenderSettings, SSettersSendToTheSendersAndKeepTheValue) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartS());
    // Brightness goes to one sender at a time, 50 % on the 0.4 curve as 193.
    sim->ExpectUdp(S1(0, 0x80, Hex("C1")));
    sim->ExpectUdp(S1(1, 0x80, Hex("C1")));
    EXPECT_EQ(Logic().SetBrightness(nullptr, -1, 50, false), RC_OK);
    Done("brightness");
    EXPECT_EQ(S(0)->brightness, 193u);
    EXPECT_EQ(S(1)->brightness, 193u);
    // The project keeps the percentage the caller gave, while the record keeps the level. The same
    // 50 % can therefore stand for different levels in the records, as the next steps show.
    EXPECT_EQ(Project(1)->GetBrightness(), 50);

    // Better grey 3; saving is a framed 0xFA without payload.
    sim->ExpectUdp(S2(0x18, Hex("03")));
    sim->ExpectUdp(S2(0xFA, ""));
    EXPECT_EQ(Logic().SetBetterGrayEnable(nullptr, -1, true, true), RC_OK);
    Done("better grey");
    // No brightness frame is sent with the switch, but the stored level is converted from the
    // curve to the linear scale, so that the record still stands for about the same percentage:
    // 255 x 0.4984 is 127.08.
    EXPECT_EQ(S(0)->brightness, 127u) << "255 x (193/255)^2.5, rounded";
    EXPECT_EQ(S(0)->betterGray, 3);

    // The better-grey byte decides, as the sender reports it: 50 % is then
    // linear, 128; a sender whose switch is off stays on the 2.5 curve.
    sim->ExpectUdp(S1(0, 0x80, Hex("80")));
    sim->ExpectUdp(S1(1, 0x80, Hex("80")));
    EXPECT_EQ(Logic().SetBrightness(nullptr, -1, 50, false), RC_OK);
    Done("brightness with better grey");
    EXPECT_EQ(S(0)->brightness, 128u);
    EXPECT_EQ(S(1)->brightness, 128u);
    // Sender 1 alone leaves better grey, so the following brightness call meets one sender on each
    // scale and must compute the level per sender, 0x80 for the first and 0xC1 for the second.
    int second[] = {1};
    sim->ExpectUdp(S1(1, 0x18, Hex("00")));
    EXPECT_EQ(Logic().SetBetterGrayEnable(second, 1, false, false), RC_OK);
    Done("better grey off on sender 1");
    sim->ExpectUdp(S1(0, 0x80, Hex("80")));
    sim->ExpectUdp(S1(1, 0x80, Hex("C1")));
    EXPECT_EQ(Logic().SetBrightness(nullptr, -1, 50, false), RC_OK);
    Done("brightness, better grey on one sender");
    EXPECT_EQ(S(0)->brightness, 128u);
    EXPECT_EQ(S(1)->brightness, 193u);
    // Both levels have to read back as 50 %. For sender 0 the linear way gives 100 x 128/255 =
    // 50.2, for sender 1 the curve gives 49.8, and both round to 50.
    EXPECT_EQ(Store().GetSenderBrightness(0), 50);
    EXPECT_EQ(Store().GetSenderBrightness(1), 50) << "round(100 x (193/255)^2.5)";

    // The S command for zero delay is 0x0A, while the Z family uses 0x13 for the same setter. The
    // project takes the answer as both zero latency and low latency.
    sim->ExpectUdp(S2(0x0A, Hex("01")));
    EXPECT_EQ(Logic().SetLowLatency(nullptr, -1, true, false), RC_OK);
    Done("zero delay");
    EXPECT_TRUE(Store().IsZeroDelayEnable(1));
    EXPECT_TRUE(Project(1)->IsZeroLatency());
    EXPECT_TRUE(Project(1)->IsLowLatency());

    // The caller's 2 for DVI becomes 1 on the wire. Unlike a Z sender, an S sender gets a single
    // frame here, with no separate switch for the automatic choice.
    sim->ExpectUdp(S2(0x09, Hex("01")));
    EXPECT_EQ(Logic().SetVideoOutput(nullptr, -1, 2, false), RC_OK);
    Done("DVI input");
    EXPECT_EQ(Store().GetSenderVideoInputType(0), 2);

    // Genlock as the sync source, saved; the record's byte follows.
    sim->ExpectUdp(S2(0x1B, Hex("01")));
    sim->ExpectUdp(S2(0xFA, ""));
    EXPECT_EQ(Logic().SetSyncSource(nullptr, -1, true, true), RC_OK);
    Done("sync source");
    EXPECT_TRUE(Store().IsSyncSource(0));
    EXPECT_TRUE(Store().IsSyncSource(1));
    EXPECT_TRUE(Project(1)->IsSyncSource());
}

// An S sender takes a temperature as its gains times 255, truncated: the
// table gives 1, 0.4639, 0.0226 at 2000 K (255, 118, 5), 0.6590, 0.7241, 1
// at 10000 K (168, 184, 255) and exactly 1, 1, 1 at 6500 K; then level 0xFF
// and the kelvin, high byte first. The record keeps the caller's colour.
TEST_F(SenderSettings, SColourTemperatureSendsTheGainsOfTheTemperature) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartS());
    // Each payload is three gains, the level FF and the kelvin high byte first: 2000 is 07 D0,
    // 10000 is 27 10 and 6500 is 19 64. With kelvin 0 there is no temperature to look up, so the
    // caller's colour 10, 20, 30 goes out as 0A 14 1E.
    const struct {
        int kelvin;
        const char* payload;
    } cases[] = {{2000, "FF 76 05 FF 07 D0"},
                 {10000, "A8 B8 FF FF 27 10"},
                 {6500, "FF FF FF FF 19 64"},
                 {0, "0A 14 1E FF 00 00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        // As with brightness, the S family gets this setting in one frame per sender, sender 0
        // first.
        sim->ExpectUdp(S1(0, 0x81, Hex(c.payload)));
        sim->ExpectUdp(S1(1, 0x81, Hex(c.payload)));
        EXPECT_EQ(Logic().SetColorTempRGB(nullptr, -1, c.kelvin, QColor(10, 20, 30), false, false),
                  RC_OK);
        Done("colour temperature");
        for (int i = 0; i < 2; ++i) {
            // The record keeps the kelvin in the byte order of the frame, high byte at index 0.
            // For 2000 K that is 7 and 208.
            EXPECT_EQ(S(i)->colorTemp[0], c.kelvin >> 8);
            EXPECT_EQ(S(i)->colorTemp[1], c.kelvin & 0xFF);
            // The stored gains are the caller's colour plus the level FF in each case, even where
            // the frame carried the gains of the temperature. The loop uses the same colour for
            // all kelvins, so a record filled from the frame would show up here at 2000 K.
            EXPECT_EQ(
                fenxtest::ToHex(std::string(reinterpret_cast<const char*>(S(i)->colorGains), 4)),
                "0A 14 1E FF");
        }
        SHwColorTemp ct;
        ASSERT_TRUE(Store().GetSenderColorTemp(1, ct));
        EXPECT_EQ(ct.colorTemp, c.kelvin);
        EXPECT_EQ((std::vector<int>{ct.gainR, ct.gainG, ct.gainB}), (std::vector<int>{10, 20, 30}));
        EXPECT_EQ(Project(1)->GetColorTempValue(), c.kelvin);
    }
}

// An S sender's picture adjustment goes out as its mode and four
// little-endian values (python3: struct.pack('<Bffif', 1, -2.5, 0.75, -7,
// 1.25)) and stays in its record where the detect reply has it, so the
// record's answer and the next project update agree with what was set.
TEST_F(SenderSettings, SPictureAdjustmentIsSentAndKeptInTheRecord) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartS());
    // The text serves twice: as the source of the frame and, without its first three characters,
    // as the expected dump of the record. It therefore has to keep the form ToHex produces,
    // upper-case pairs with one space between them.
    const std::string payload = "01 00 00 20 C0 00 00 40 3F F9 FF FF FF 00 00 A0 3F";
    sim->ExpectUdp(S2(0x83, Hex(payload)));  // one frame to both
    SHwPictureAdjust pic;
    pic.bEnable = 1;
    pic.hue = -2.5f;
    pic.saturation = 0.75f;
    pic.brightComp = -7;
    pic.contrast = 1.25f;
    // The explicit list of both IDs must give the same single frame, with bitmap 0x03, as a null
    // list does in the other tests.
    int both[] = {0, 1};
    EXPECT_EQ(Logic().SetPictureAdj(both, 2, pic, false), RC_OK);
    Done("picture adjustment");
    for (unsigned id = 0; id < 2; ++id) {
        SCOPED_TRACE(id);
        // The mode byte and the 16 bytes behind it lie in the record just as they were sent, so
        // the query can decode a set value and a detected value in the same way.
        EXPECT_EQ(S(id)->r171, 1);
        EXPECT_EQ(fenxtest::ToHex(std::string(reinterpret_cast<const char*>(S(id)->r172), 16)),
                  payload.substr(3));
        SHwPictureAdjust read;
        ASSERT_TRUE(Store().GetPictureAdjustParam(id, read));
        EXPECT_EQ(read.bEnable, 1);
        // Exact comparison is right for these floats: -2.5, 0.75 and 1.25 have finite binary forms
        // and pass through the bytes without rounding.
        EXPECT_EQ(read.hue, -2.5f);
        EXPECT_EQ(read.saturation, 0.75f);
        EXPECT_EQ(read.brightComp, -7);
        EXPECT_EQ(read.contrast, 1.25f);
    }
    // The hue is changed behind the record's back so that the update has something to correct. The
    // record's -2.5 must win: -2.5 x 100 + 3000 = 2750. The compensation follows its own rule, -7
    // + 30 = 23.
    Project(1)->SetHueValue(3000);
    Logic().UpDateDataSenderToProject();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Project(i)->IsPicAdjEnable());
        EXPECT_EQ(Project(i)->GetHueValue(), 2750);
        EXPECT_EQ(Project(i)->GetSatuValue(), 75);
        EXPECT_EQ(Project(i)->GetBrightCompValue(), 23);
        EXPECT_EQ(Project(i)->GetContrastValue(), 125);
    }
}

TEST_F(SenderSettings, DemoModeSendsNothingAndUpdatesTheProject) {
    AddProjectSenders(2, 4);
    // Demo mode is switched on before the first setter and no device set is registered. The
    // setters have to succeed from the project alone, including those asked to save.
    GetProjectData()->SetDemoModeEnable(true);
    SHwPictureAdjust pic;
    EXPECT_EQ(Logic().SetBrightness(nullptr, -1, 40, true), RC_OK);
    EXPECT_EQ(Logic().SetColorTempFlag(nullptr, -1, 1, true), RC_OK);
    EXPECT_EQ(Logic().SetScreenFreeze(nullptr, -1, true), RC_OK);
    EXPECT_EQ(Logic().SetPictureAdj(nullptr, -1, pic, true), RC_OK);
    EXPECT_EQ(Logic().SetHDRState(nullptr, -1, 1, true), RC_OK);
    EXPECT_EQ(Own().SaveParamToSender(-1), RC_OK);
    EXPECT_EQ(Project(0)->GetBrightness(), 40);
    EXPECT_TRUE(Project(1)->IsFreezed());
    EXPECT_EQ(Project(1)->GetHDRStatus(), 1);
    // The engine counts its locks. A count of zero shows that the setters turned back before they
    // looked for a device, and not merely that no frame was sent.
    EXPECT_EQ(engine.locks, 0) << "the engine is never asked";
}

TEST_F(SenderSettings, InterfaceFailureCodesPerSetter) {
    // No current set: every setter gives its family's code.
    AddProjectSenders(1, 4);
    // With no current set there is no interface to send through. The setters do not agree on one
    // code for this, and callers may tell the codes apart, so the table fixes the answer of each.
    engine.current = -1;
    SHwPictureAdjust pic;
    const struct {
        const char* what;
        std::function<uint32_t(ISenderLogic&)> set;
        uint32_t rc;
    } cases[] = {
        {"brightness", [](ISenderLogic& l) { return l.SetBrightness(nullptr, -1, 1, false); },
         RC_GENERAL_FAILURE},
        {"colour", [](ISenderLogic& l) { return l.SetColorTempRGB(nullptr, -1, 0, Qt::red, 0, 0); },
         RC_GENERAL_FAILURE},
        {"colour flag", [](ISenderLogic& l) { return l.SetColorTempFlag(nullptr, -1, 1, 0); },
         RC_BAD_ARGUMENT},
        {"test mode", [](ISenderLogic& l) { return l.SetTestMode(nullptr, -1, 1, 0); },
         RC_GENERAL_FAILURE},
        {"custom test", [](ISenderLogic& l) { return l.SetCustomTestRGB(nullptr, -1, 1, 2, 3, 0); },
         RC_GENERAL_FAILURE},
        {"picture", [&](ISenderLogic& l) { return l.SetPictureAdj(nullptr, -1, pic, 0); },
         RC_GENERAL_FAILURE},
        {"freeze", [](ISenderLogic& l) { return l.SetScreenFreeze(nullptr, -1, 1); },
         RC_GENERAL_FAILURE},
        {"black", [](ISenderLogic& l) { return l.SetScreenBlackOut(nullptr, -1, 1); },
         RC_GENERAL_FAILURE},
        {"fade", [](ISenderLogic& l) { return l.SetBlackFadeTime(nullptr, -1, 1); },
         RC_GENERAL_FAILURE},
        {"better grey", [](ISenderLogic& l) { return l.SetBetterGrayEnable(nullptr, -1, 1, 0); },
         RC_GENERAL_FAILURE},
        {"low latency", [](ISenderLogic& l) { return l.SetLowLatency(nullptr, -1, 1, 0); },
         RC_BAD_ARGUMENT},
        {"latency board", [](ISenderLogic& l) { return l.SetLowLatencyBoard(nullptr, -1, 1, 0); },
         RC_BAD_ARGUMENT},
        {"relay", [](ISenderLogic& l) { return l.SetGostravinChange(nullptr, -1, 1, 0); },
         RC_GENERAL_FAILURE},
        {"fibre", [](ISenderLogic& l) { return l.SetFiberOutput(nullptr, -1, 1, 0); },
         RC_GENERAL_FAILURE},
        {"input", [](ISenderLogic& l) { return l.SetVideoOutput(nullptr, -1, 1, 0); },
         RC_GENERAL_FAILURE},
        {"HDR", [](ISenderLogic& l) { return l.SetHDRState(nullptr, -1, 1, 0); }, RC_BAD_ARGUMENT},
        {"HDR cali", [](ISenderLogic& l) { return l.SetHDRDynamicCali(nullptr, -1, 1, 0); },
         RC_BAD_ARGUMENT},
        {"HDR space",
         [](ISenderLogic& l) { return l.SetHDRColorSpaceTransModeState(nullptr, -1, 1, 0); },
         RC_BAD_ARGUMENT},
        {"HDR on", [](ISenderLogic& l) { return l.SetHDROnOff(nullptr, -1, 1, 0); },
         RC_BAD_ARGUMENT},
        {"sync", [](ISenderLogic& l) { return l.SetSyncSource(nullptr, -1, 1, 0); },
         RC_BAD_ARGUMENT},
    };
    // The name of the setter is added to the message, because the loop gives the same source
    // position for each row.
    for (const auto& c : cases) EXPECT_EQ(c.set(Logic()), c.rc) << c.what;
    EXPECT_EQ(Own().SaveParamToSenders(nullptr, 0), RC_GENERAL_FAILURE);
}

TEST_F(SenderSettings, NoOnlineTargetAndWrongFamily) {
    CFakeDeviceSet& set = Set(enSenderS, 1);
    // The set has a sender but no S command face. Brightness must answer with the general failure
    // here instead of calling through a null pointer.
    set.op.prc.sop = nullptr;
    AddProjectSenders(1, 4);
    // S without its face: the views cannot be had.
    EXPECT_EQ(Logic().SetBrightness(nullptr, -1, 1, false), RC_GENERAL_FAILURE);

    // The S set is removed first, so the empty Z set becomes the one the engine offers. A setter
    // that still worked on the old set would answer as in the step before.
    engine.sets.clear();
    CFakeDeviceSet& z = Set(enSenderZ, 0);
    // The address is only a non-null mark that lets the interface check pass, so that the empty
    // target list is what decides the answers below.
    z.op.prc.zop = reinterpret_cast<IProcessorZOP*>(&z);  // never called: no target
    // Copying from a set without senders fails with its own code. The colour-temperature flag and
    // the save pass on this same code, while brightness takes an empty list as nothing to do and
    // answers RC_OK.
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0xE0831222u);
    EXPECT_EQ(Logic().SetBrightness(nullptr, -1, 1, false), RC_OK) << "empty list";
    EXPECT_EQ(Logic().SetColorTempFlag(nullptr, -1, 1, false), 0xE0831222u);
    EXPECT_EQ(Own().SaveParamToSender(-1), 0xE0831222u);
}

TEST_F(SenderSettings, AFailedSendKeepsTheOldValueAndIsTheAnswer) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // Sets a known starting value, so that the check after the failure can tell an old value from
    // one written too early.
    Z(0)->screenFrozen = false;
    // The sender goes away: the link closes.
    sim->Stop();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    uint32_t rc = RC_OK;
    // A send can still succeed shortly after the simulator has stopped, until the link notices.
    // The loop repeats the call until it fails, for at most 30 seconds.
    while (rc == RC_OK && std::chrono::steady_clock::now() < until) {
        rc = Logic().SetScreenFreeze(nullptr, -1, true);
        if (rc == RC_OK) {
            // A send that still succeeded has written its value, so the flags are put back before
            // the next try. Without that, the checks below would find the value of an earlier
            // success and not the result of the failed call.
            Z(0)->screenFrozen = Z(1)->screenFrozen = false;
            Project(0)->SetFreezed(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Should the deadline pass without a failure, rc is still RC_OK and this check reports it.
    EXPECT_NE(rc, RC_OK);
    EXPECT_FALSE(Store().IsFreeze(0)) << "kept only once sent";
    EXPECT_FALSE(Project(0)->IsFreezed());
    // The link is now known to be down, so these setters can be tried once each. HDR must also
    // stay off in the record, by the same rule that a value is kept after a successful send.
    EXPECT_NE(Logic().SetHDROnOff(nullptr, -1, 1, false), RC_OK) << "its send's failure counts";
    EXPECT_NE(Logic().SetSender3DLUTClear(0, 1, 0), RC_OK) << "so does a 3D LUT send's";
    EXPECT_FALSE(Z(0)->hdrEnabled);
}

TEST(SenderSettingsLevel, BrightnessLevelFromPercent) {
    // The linear level is percent x 2.55 and the curve level is 255 x (percent/100)^0.4, both
    // rounded. At 1 % that gives 2.55, so 3, against 40.4, so 40; the ends 0 and 100 agree on both
    // scales.
    const struct {
        int percent;
        bool linear;
        int level;
    } cases[] = {{50, true, 128},  {50, false, 193},  {10, true, 26},  {10, false, 102},
                 {100, true, 255}, {100, false, 255}, {0, true, 0},    {0, false, 0},
                 {1, true, 3},     {1, false, 40},    {99, true, 252}, {99, false, 254}};
    for (const auto& c : cases)
        EXPECT_EQ(CSenderLogic::GetBightnessFromPercent(c.percent, c.linear), c.level)
            << c.percent << (c.linear ? " linear" : " curve");
}

TEST_F(SenderSettings, ProjectUpdateCopiesTheDetectedSenders) {
    // The set speaks of two senders, but a single record is filled in. Project sender 1 thus has
    // no detected counterpart and shows what an update does to a sender that is not there.
    CFakeDeviceSet& set = Set(enSenderZ, 2);
    SNewSenderCardInfo r = ZRecord(0, 40);
    r.brightness = 0.25f;
    r.outputPortCount = 8;
    r.colorTempGains[0] = 1.0f;
    r.colorTempGains[1] = 128.0f / 255.0f;
    r.colorTempGains[2] = 0.0f;
    r.colorTemperature = 6500;
    // The record stores the four picture values as raw bytes, three floats and, at index 2, a
    // 32-bit integer. They are copied by memcpy because an assignment would convert the number
    // instead of keeping its bit pattern.
    const float hue = 0.0f, saturation = 1.0f, contrast = 1.0f;
    const int32_t comp = 0;
    r.pictureMode = 1;
    std::memcpy(r.pictureAdjust[0], &hue, 4);
    std::memcpy(r.pictureAdjust[1], &saturation, 4);
    std::memcpy(r.pictureAdjust[2], &comp, 4);
    std::memcpy(r.pictureAdjust[3], &contrast, 4);
    r.zeroDelay = true;
    r.screenFrozen = true;
    set.prc.z.records = {r};
    AddProjectSenders(2, 4);
    for (int i = 0; i < 2; ++i) Project(i)->SetIndex(i);
    // These values mark the absent sender beforehand. The update must clear its processor type
    // from 40 to 0 but leave the brightness of 77 alone.
    Project(1)->SetBrightness(77);
    Project(1)->SetProcessorType(40);
    // The update reads the store and not the device, so the detection has to be copied first. The
    // same pair of calls, in this order, opens the other project-update tests that build their own
    // records.
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    Logic().UpDateDataSenderToProject();

    CSender& on = *Project(0);
    EXPECT_TRUE(on.IsExportConfig());
    EXPECT_EQ(on.GetProcessorType(), 40);
    EXPECT_EQ(on.GetPortCount(), 8);
    EXPECT_EQ(on.GetBrightness(), 25);
    EXPECT_EQ(on.GetColorTempValue(), 6500);
    // The 16-bit colour channels avoid a loss of precision in the comparison. A gain of 128/255
    // becomes 128 x 257 = 32896 and a gain of 1.0 becomes 65535.
    const QRgba64 c = on.GetCurColorRGB().rgba64();
    EXPECT_EQ(c.red(), 65535);
    EXPECT_EQ(c.green(), 32896);
    EXPECT_EQ(c.blue(), 0);
    // Neutral picture values have their own places on the project's scales: hue 0 is 3000,
    // compensation 0 is 30, and the factors 1.0 are 100.
    EXPECT_EQ(on.GetHueValue(), 3000);
    EXPECT_EQ(on.GetSatuValue(), 100);
    EXPECT_EQ(on.GetBrightCompValue(), 30);
    EXPECT_EQ(on.GetContrastValue(), 100);
    EXPECT_TRUE(on.IsFreezed());
    EXPECT_TRUE(on.IsZeroLatency());
    EXPECT_TRUE(on.IsLowLatency()) << "low latency takes the zero-delay answer too";

    CSender& off = *Project(1);
    EXPECT_FALSE(off.IsExportConfig());
    EXPECT_EQ(off.GetProcessorType(), 0);
    // The port count is taken over from the first sender even though this one was not detected,
    // unlike its processor type.
    EXPECT_EQ(off.GetPortCount(), 8) << "the first sender's count";
    EXPECT_EQ(off.GetBrightness(), 77) << "the rest is kept";
}

TEST_F(SenderSettings, ProjectUpdateTakesTheThreeDInputs) {
    // Z: the right-eye bytes are the marks' input types, the four
    // layer-signal bytes the layers' left-eye inputs.
    {
        CFakeDeviceSet& set = Set(enSenderZ, 1);
        SNewSenderCardInfo r = ZRecord(0, 40);
        r.supports3D = true;
        r.mode3D = 1;
        // All eight right-eye bytes are non-zero, so the check on the fifth mark can show that the
        // update stops after four. The values within each array differ, which makes a swapped
        // index visible.
        const uint8_t right[8] = {3, 16, 48, 5, 6, 7, 8, 9};
        const uint8_t left[4] = {17, 49, 2, 18};
        std::memcpy(r.rightEye3D, right, 8);
        std::memcpy(r.data3D, left, 4);
        // The device byte 1 ends up as false in the project. Copying the byte without the negation
        // would swap the eyes.
        r.order3D = 1;
        r.delay3D = 40;
        set.prc.z.records = {r};
        AddProjectSenders(1, 4);
        Project(0)->SetIndex(0);
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        Logic().UpDateDataSenderToProject();
        Sender3D d3;
        Project(0)->Get3D(d3);
        EXPECT_TRUE(d3.bEnable);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(d3.right[k].sourceType, right[k]) << k;
            EXPECT_EQ(d3.left[k].sourceType, left[k]) << k;
        }
        EXPECT_EQ(d3.right[4].sourceType, 0) << "only the first four marks";
        EXPECT_FALSE(d3.bRightFirst) << "the device's right-first byte, negated";
        EXPECT_EQ(d3.delayTime, 40);
    }
    // V: the current group's marks, every field.
    engine.sets.clear();
    GetProjectData()->DeleteAllSender();
    // Another device: the project names none until it is read.
    GetProjectData()->SetProjectDevice(SProjectDevice());
    CFakeDeviceSet& set = Set(enProcessorV, 1);
    SProcessorVInfo v = VRecord(0, 0x20005);
    v.support.new3D = 1;
    // The mark is written into group 0, the group the update reads here. Its six fields get six
    // different numbers, so that a field copied into the wrong place cannot go unnoticed.
    sVideoMark& m = v.groups[0].threeD.rightEyeInputNumber[2];
    m.slotNum = 4;
    m.boardType = 21;
    m.boardIndex = 1;
    m.sourceType = 33;
    m.sourceIndex = 2;
    m.sourecTypeIndex = 5;
    set.prc.v.records = {v};
    AddProjectSenders(1, 4);
    Project(0)->SetIndex(0);
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    Logic().UpDateDataSenderToProject();
    Sender3D d3;
    Project(0)->Get3D(d3);
    const SLayerSignal& r = d3.right[2];
    EXPECT_EQ(r.slotNumber, 4);
    EXPECT_EQ(r.boardType, 21);
    EXPECT_EQ(r.boardIndex, 1);
    EXPECT_EQ(r.sourceType, 33);
    EXPECT_EQ(r.sourceIndex, 2);
    EXPECT_EQ(r.sourceTypeIndex, 5);
}

TEST_F(SenderSettings, ProjectUpdateTakesTheVolumeOfProcessorsWithAudio) {
    struct SCase {
        // The type decides whether the record's volume counts. The record says 37 and the project
        // starts at 5, so 37 in this table means the volume was taken and 5 means it was left
        // alone.
        uint32_t type;
        int volume;  // in the project after the update
    } cases[] = {{0x20002, 37}, {0x20005, 37}, {0x2000B, 37}, {0x20017, 37}, {0x2001C, 37},
                 {0x2001F, 37}, {0x20009, 5},  {0x20003, 5},  {0x20020, 5}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Each case starts without sets and project senders; otherwise the volume of the case
        // before could answer for the current one.
        engine.sets.clear();
        GetProjectData()->DeleteAllSender();
        CFakeDeviceSet& set = Set(enProcessorV, 1);
        SProcessorVInfo v = VRecord(0, c.type);
        v.headphoneVolume = 37;
        set.prc.v.records = {v};
        AddProjectSenders(1, 4);
        Project(0)->SetIndex(0);
        // The project sender is given the class of the detected device before the update, and the
        // starting volume differs from the record's so that both outcomes can be seen.
        Project(0)->SetDeviceClass(enProcessorV);
        Project(0)->SetInputVolume(5);
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        Logic().UpDateDataSenderToProject();
        EXPECT_EQ(Project(0)->GetInputVolume(), c.volume);
    }
}

TEST_F(SenderSettings, ProjectUpdateSwitchesHdrStatus6Or7OffAndSavesIt) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // The two statuses are written straight into the stored records, because the update works from
    // the store. Each of them has to lead to a reset of its own sender.
    Z(0)->hdrStatus = 7;
    Z(1)->hdrStatus = 6;
    // Each sender alone: HDR status 0, then its save.
    Expect({ZFrame(0x1C, 0, 0x01, Hex("00")), ZFrame(0x10, 0, 0x01, Hex("01")),
            ZFrame(0x1C, 1, 0x02, Hex("00")), ZFrame(0x10, 1, 0x02, Hex("01"))});
    Logic().UpDateDataSenderToProject();
    Done("reset of statuses 7 and 6");
    // The update sends commands while it walks over the senders. The engine's lock depth must be
    // back at 0 afterwards, as an unbalanced lock would block later users of the engine.
    EXPECT_EQ(engine.depth, 0) << "no lock held after the walk";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Z(unsigned(i))->hdrStatus, 0) << i;
        EXPECT_EQ(Project(i)->GetHDRStatus(), 0) << "asked again after the reset";
        // The two project values come from different moments: the enabled flag from the status 7
        // or 6 found at the start, the status from a second query after the reset to 0.
        EXPECT_TRUE(Project(i)->IsHDREnable()) << "the status read before the reset";
    }

    // Any other status sends nothing. A send would wait for its answer
    // until its time-out, so whatever went out has arrived by now.
    Z(0)->hdrStatus = 3;
    Z(1)->hdrStatus = 5;
    Logic().UpDateDataSenderToProject();
    // The streamed message is evaluated only when the comparison fails. The list is then longer
    // than seen and so not empty, which makes back() valid there.
    EXPECT_EQ(sim->Unexpected().size(), seen) << sim->Unexpected().back();
    EXPECT_EQ(Project(0)->GetHDRStatus(), 3);
    EXPECT_EQ(Project(1)->GetHDRStatus(), 5);
}

TEST_F(SenderSettings, PortBrightnessIsKeptInTheRecordAndReachesThePortGroups) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // 70 coefficients are offered although the frame has room for 64 floats, or 256 bytes. Port 1
    // gets a value of its own, so that a shift by one port would be seen.
    float c[70];
    for (float& v : c) v = 0.5f;
    c[1] = 0.25f;
    std::string table(256, '\0');
    // The expected table is built from the machine's own float bytes, which match the frame on a
    // little-endian host.
    std::memcpy(&table[0], c, 256);  // the first 64 only
    Expect({ZFrame(0x72, 0, 0x01, table), ZFrame(0x10, 0, 0x01, Hex("01"))});
    ASSERT_EQ(Logic().SetPortBrightness(0, c, 70, true), RC_OK);
    Done("port brightness");
    EXPECT_FLOAT_EQ(Store().GetSenderPortBrightCoef(0, 1), 0.25f);
    EXPECT_FLOAT_EQ(Store().GetSenderPortBrightCoef(0, 63), 0.5f);
    // Index 63 is the last one kept. Index 64 was in the caller's array with 0.5 but reads as 0,
    // and so does a port of the other sender.
    EXPECT_FLOAT_EQ(Store().GetSenderPortBrightCoef(0, 64), 0.0f);
    EXPECT_FLOAT_EQ(Store().GetSenderPortBrightCoef(1, 1), 0.0f) << "only the sender set";

    // No detection answer carries them: a detection keeps them.
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    EXPECT_FLOAT_EQ(Store().GetSenderPortBrightCoef(0, 1), 0.25f);

    // A group holding port 1 takes its coefficient into the project.
    Z(0)->outputPortCount = 4;
    Z(0)->portGroupCount = 1;
    Z(0)->portGroups[0].groupPortMask[0] = 0x02;
    Logic().UpDateDataSenderToProject();
    SPortGroupParam groups;
    Project(0)->GetPortGroupInfo(groups);
    EXPECT_EQ(groups.groups[0].brightness, 25);
}

TEST_F(SenderSettings, ZThreeDSettingKeepsTheSwitchAndTheMarks) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // The support flag and the left-eye inputs are written into the record directly.
    // SetSender3DInfo has no left-eye frame, so these four values must come through the setting
    // unchanged.
    Z(0)->supports3D = true;
    const uint8_t left[4] = {17, 49, 2, 18};
    std::memcpy(Z(0)->data3D, left, 4);
    auto one = [](uint8_t command, const std::string& payload) {
        return ZFrame(command, 0, 0x01, payload);
    };
    SHwSender3D d3;
    d3.bEnable3D = true;
    // Mode and switch are separate values. Mode 0 with 3D on, and later mode 1 with 3D off, would
    // both fail if the switch were derived from the mode.
    d3.mode = 0;  // placement 0 with 3D on
    d3.xOffset = 5;
    d3.yOffset = 6;
    d3.bRightFirst = true;
    d3.delayTime = 10000;
    d3.rightEyeInputNumber[0].sourceType = 3;
    d3.rightEyeInputNumber[1].sourceType = 16;
    d3.rightEyeInputNumber[6].sourceType = 48;
    // Four frames make up the setting: the switch, the mode with both offsets as 16-bit values,
    // the eight marks, and the right-first byte with the delay as 32 bits. A delay of 10000 is
    // 0x2710 and goes out as 10 27 00 00.
    Expect({one(0x16, Hex("01")), one(0x59, Hex("00 05 00 06 00")),
            one(0x5B, Hex("03 10 00 00 00 00 30 00")), one(0x58, Hex("01 10 27 00 00"))});
    ASSERT_EQ(Logic().SetSender3DInfo(0, d3, false), RC_OK);
    Done("3D");
    SHwSender3D back;
    ASSERT_TRUE(Store().GetSender3DInfo(0, back));
    EXPECT_TRUE(back.bEnable3D) << "on, whatever the mode";
    EXPECT_TRUE(back.bRightFirst);
    EXPECT_EQ(back.xOffset, 5);
    EXPECT_EQ(back.delayTime, 10000u);
    Sender3D project;
    Project(0)->Get3D(project);
    EXPECT_TRUE(project.bEnable);
    EXPECT_EQ(project.right[1].sourceType, 16);
    // A direct setting carries all eight marks into the project, whereas the update from a
    // detected record takes the first four.
    EXPECT_EQ(project.right[6].sourceType, 48) << "all eight marks";
    for (int k = 0; k < 4; ++k) EXPECT_EQ(project.left[k].sourceType, left[k]) << k;

    // The rest of d3 is left as it was, so the second run differs in the switch and the mode byte
    // only.
    d3.bEnable3D = false;
    d3.mode = 1;
    Expect({one(0x16, Hex("00")), one(0x59, Hex("01 05 00 06 00")),
            one(0x5B, Hex("03 10 00 00 00 00 30 00")), one(0x58, Hex("01 10 27 00 00"))});
    ASSERT_EQ(Logic().SetSender3DInfo(0, d3, false), RC_OK);
    Done("3D off");
    ASSERT_TRUE(Store().GetSender3DInfo(0, back));
    EXPECT_FALSE(back.bEnable3D) << "off, whatever the mode";
}

// A Z sender reports neither its 3D placement mode nor the vertical offset:
// a read after a detection gives the project's, so a page that sends the
// settings back (deleting layers) never sends them as 0.
TEST_F(SenderSettings, ZThreeDModeAndVerticalOffsetComeFromTheProject) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    Z(0)->supports3D = true;
    auto one = [](uint8_t command, const std::string& payload) {
        return ZFrame(command, 0, 0x01, payload);
    };
    SHwSender3D d3;
    d3.bEnable3D = true;
    d3.mode = 2;
    d3.xOffset = 10;
    d3.yOffset = 20;
    d3.delayTime = 40;
    // Offset 10 is 0A 00 and offset 20 is 14 00. Neither the mode 2 nor the vertical offset is
    // zero, so losing either of them on the way back would change the second set of frames.
    Expect({one(0x16, Hex("01")), one(0x59, Hex("02 0A 00 14 00")),
            one(0x5B, Hex("00 00 00 00 00 00 00 00")), one(0x58, Hex("00 28 00 00 00"))});
    ASSERT_EQ(Logic().SetSender3DInfo(0, d3, false), RC_OK);
    Done("3D, mode 2");
    // The project update from the record keeps the project's own.
    Logic().UpDateDataSenderToProject();
    SHwSender3D back;
    // The read goes through the logic and not through the store, since the project's part has to
    // be merged in. Its result is then handed back unchanged as a new setting, and the simulator
    // must see the same four frames again.
    ASSERT_TRUE(Logic().GetSender3DInfo(0, back));
    EXPECT_EQ(back.mode, 2);
    EXPECT_EQ(back.xOffset, 10);
    EXPECT_EQ(back.yOffset, 20);
    Expect({one(0x16, Hex("01")), one(0x59, Hex("02 0A 00 14 00")),
            one(0x5B, Hex("00 00 00 00 00 00 00 00")), one(0x58, Hex("00 28 00 00 00"))});
    ASSERT_EQ(Logic().SetSender3DInfo(0, back, false), RC_OK);
    Done("3D sent back as read");
    Sender3D project;
    Project(0)->Get3D(project);
    EXPECT_EQ(project.mode, 2);
    EXPECT_EQ(project.rightOffsetV, 20);
}

TEST_F(SenderSettings, ZDeviceAndOutputSetters) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // With two ports and two state words per port, the setters may touch words 0 to 3. Word 4
    // starts with the same 0x05 as its neighbours and serves as a guard just behind the range.
    Z(0)->outputPortCount = 2;
    Z(0)->portValues[0] = 0x05;
    // A port has two state words: two ports walk words 0 to 3, not word 4.
    for (int j = 2; j <= 4; ++j) Z(0)->portValues[j] = 0x05;
    auto one = [](uint8_t command, const std::string& payload) {
        return ZFrame(command, 0, 0x01, payload);
    };
    // Settings of a single sender are saved for that sender only, so these rows end with this
    // frame and not with kSave.
    const std::string save1 = one(0x10, Hex("01"));
    // Only a few DMX fields are set and each has a distinct value, so the zeros between them in
    // the expected frame also show that every field sits at its own offset.
    SHwSenderDMX dmx;
    dmx.z.portAddress = 0x0123;
    dmx.z.colorTemp.minimum = 30;
    dmx.z.color[1].channel = 0x11;
    dmx.z.color[2].channel = 0x12;
    SSignalPosInfo audio;
    audio.sourceType = 3;
    SBanPortOutput ban;
    ban.mask = 1;  // port 0
    SBanPortOutput none;
    SBanPortOutput upper;
    // 0x1C is 1 1100 in binary. Bit 4 is sent to the device like the others but has no word within
    // two ports, so the record must ignore it.
    upper.mask = 0x1C;  // bits 2, 3 and 4
    const SRow rows[] = {
        {"input audio 3",
         {Z2(0x96, Hex("03"))},
         [&](ISenderLogic& l) { return l.SetInputAudio(nullptr, -1, audio, false); },
         [&] { EXPECT_EQ(Z(1)->inputAudio, 3); }},
        {"VSync multiplication: frequency 4, way 1, flag in bit 1",
         {Z2(0x5E, Hex("04 03"))},
         [](ISenderLogic& l) { return l.SetVSyncMultiFreq(nullptr, -1, 4, 1, 1, false); },
         [&] {
             // The second payload byte packs two arguments: way 1 in bit 0 and the flag in bit 1,
             // together 0x03.
             EXPECT_EQ(Store().GetVSyncMultiFreq(0), 4);
             EXPECT_EQ(Project(1)->GetVSyncMultiWay(), 1);
         }},
        {"volume 5 and 6",
         {Z2(0x79, Hex("05 00 06") + std::string(17, '\0'))},
         [](ISenderLogic& l) { return l.SetVolume(nullptr, -1, 5, 6, false); },
         [&] {
             // Volumes 5 and 6 stand in the payload as 05 00 06, padded to 20 bytes. The second
             // one is what the headphone query gives and what the project takes as its input
             // volume.
             EXPECT_EQ(Store().GetHeadPhoneVolume(1), 6);
             EXPECT_EQ(Project(0)->GetInputVolume(), 6);
         }},
        {"port 0 banned, then saved",
         {Z2(0x8D, Hex("01 00 00 00 00 00 00 00")), kSave},
         [&](ISenderLogic& l) { return l.SetBanPortOutput(nullptr, -1, &ban); },
         [&] { EXPECT_EQ(Z(0)->portValues[0], 0x15); }},
        {"ports released again: the banned word 0x15 becomes 0, then saved",
         {Z2(0x8D, Hex("00 00 00 00 00 00 00 00")), kSave},
         [&](ISenderLogic& l) { return l.SetBanPortOutput(nullptr, -1, &none); },
         [&] {
             // Releasing a banned word clears it to 0. It does not return to the 0x05 it had
             // before the ban, so the old state is not remembered.
             EXPECT_EQ(Z(0)->portValues[0], 0);
             EXPECT_EQ(Z(0)->portValues[1], 0);
         }},
        {"bits 2 and 3 ban the second port's two words; word 4 is past two ports",
         {Z2(0x8D, Hex("1C 00 00 00 00 00 00 00")), kSave},
         [&](ISenderLogic& l) { return l.SetBanPortOutput(nullptr, -1, &upper); },
         [&] {
             // The frame carries the whole mask 0x1C, but the record follows the port count: words
             // 2 and 3 turn to 0x15 and the guard word keeps 0x05.
             EXPECT_EQ(Z(0)->portValues[2], 0x15);
             EXPECT_EQ(Z(0)->portValues[3], 0x15);
             EXPECT_EQ(Z(0)->portValues[4], 0x05);
         }},
        {"split network ports",
         {Z2(0xA6, Hex("02"))},
         [](ISenderLogic& l) { return l.SetSplitNetPort(nullptr, -1, 2, false); },
         [&] { EXPECT_EQ(Store().GetNetPortConfig(1), 2); }},
        {"connection from the sender",
         {one(0x62, Hex("01"))},
         [](ISenderLogic& l) { return l.SetConnectFromSender(0, true, false); },
         [&] { EXPECT_TRUE(Store().IsConnectionFromSender(0)); }},
        {"colour depth 10 bit, then saved",
         {one(0x1A, Hex("01")), save1},
         [](ISenderLogic& l) { return l.SetOutputColorDepth(0, 1, true); },
         [&] { EXPECT_EQ(Store().GetOutputColorDepth(0), 1); }},
        {"VSync delay 10000",
         {one(0x5F, Hex("10 27 00 00"))},
         [](ISenderLogic& l) { return l.SetVSyncDelay(0, 10000); },
         [&] {
             // The delay is a 32-bit value, low byte first, so 10000 appears as 10 27 00 00. This
             // setter has no save argument and sends no save.
             EXPECT_EQ(Store().GetVSyncDelay(0), 10000);
             EXPECT_EQ(Project(0)->GetVsyncDelay(), 10000u);
         }},
        {"address 192.168.1.20, then saved",
         // Mode, address, mask, gateway, the control port 9099, zeros to 32 bytes.
         {one(0x50, Hex("00 C0 A8 01 14 FF FF FF 00 C0 A8 01 01 8B 23") + std::string(17, '\0')),
          save1},
         [](ISenderLogic& l) {
             // The caller writes the address as a number with 192 in its highest byte. It goes out
             // in reading order, C0 A8 01 14, while the port 9099, 0x238B, goes low byte first as
             // 8B 23.
             return l.SetSenderIPInfo(0, 0, 0xC0A80114, 0xFFFFFF00, 0xC0A80101);
         },
         [&] {
             // The record's form is the reverse of the caller's: 192 is in the lowest byte and 20
             // in the highest. Passing a stored address back to the setter without swapping its
             // bytes would set another address.
             SHwIPInfo ip;
             Store().GetSenderIPInfo(0, ip);
             EXPECT_EQ(ip.ipAddr & 0xFF, 192u) << "first number in the lowest byte";
             EXPECT_EQ(ip.ipAddr >> 24, 20u);
         }},
        {"Art-Net address 0x0123, then saved",
         // Address, switches, four channels, the colour-temperature one with its
         // minimum 30 (hundreds of kelvin), four spare bytes, the test channel.
         {one(0x48, Hex("23 01 00") + std::string(8, '\0') + Hex("11 00 00 00 12 00 00 00") +
                        Hex("00 00 00 1E") + std::string(6, '\0')),
          save1},
         [&](ISenderLogic& l) { return l.SetArtnetDMXParam(0, dmx); },
         [&] {
             // The 16-bit address splits into net, sub-net and universe: 0x0123 gives 1, 2 and 3.
             // The temperature minimum counts hundreds of kelvin on the device, so 30 becomes 3000
             // in the project.
             SenderDMX rec;
             Project(0)->GetDMX(rec);
             EXPECT_EQ(rec.netAddress, 1);
             EXPECT_EQ(rec.subNetAddress, 2);
             EXPECT_EQ(rec.universe, 3);
             EXPECT_EQ(rec.colorTempMin, 3000);
             EXPECT_EQ(rec.gChannel, 0x11) << "the green and blue channels too";
             EXPECT_EQ(rec.bChannel, 0x12);
             SHwSenderDMX back;
             ASSERT_TRUE(Store().GetSenderDMXInfo(0, back));
             EXPECT_EQ(back.z.portAddress, 0x0123) << "the record keeps the block";
             EXPECT_EQ(back.z.color[2].channel, 0x12);
             EXPECT_EQ(back.z.colorTemp.minimum, 30);
         }},
        {"3D on alone",
         {one(0x16, Hex("01"))},
         [](ISenderLogic& l) { return l.SetSender3DEnable(0, true); },
         [&] {
             // Switching 3D on alone changes the record's mode byte and the project's flag, and it
             // needs one frame instead of the four of the full setting.
             EXPECT_EQ(Z(0)->mode3D, 1);
             Sender3D d3;
             Project(0)->Get3D(d3);
             EXPECT_TRUE(d3.bEnable);
         }},
        {"name: 70 GBK bytes, the first 64 sent, then saved",
         {one(0x2A,
              [] {
                  // The character U+5927 is B4 F3 in GBK, so 35 of them make 70 bytes and the
                  // 64-byte field ends exactly after the 32nd. The stored name must be the
                  // shortened one, as the device will report it.
                  std::string b;
                  for (int k = 0; k < 32; ++k) b += "\xB4\xF3";
                  return b;
              }()),
          save1},
         [](ISenderLogic& l) { return l.SetSenderName(0, QString(35, QChar(0x5927))); },
         [&] { EXPECT_EQ(Store().GetSenderName(0), QString(32, QChar(0x5927))); }},
        {"name: 64 GBK bytes, then saved",
         {one(0x2A, std::string("\xB4\xF3\xCC\xFC") + std::string(60, '\0')), save1},
         [](ISenderLogic& l) { return l.SetSenderName(0, QString::fromUtf8("大厅")); },
         [&] { EXPECT_EQ(Store().GetSenderName(0), QString::fromUtf8("大厅")); }},
    };
    RunRows(rows);
    // The remaining calls are refused with a code that tells the reason: RC_NO_FIELD where the Z
    // family lacks the setting, RC_NULL_OUTPUT for a missing parameter block.
    EXPECT_EQ(Logic().SetMTU(0, true), RC_NO_FIELD) << "the packet size is an S setting";
    EXPECT_EQ(Logic().SetSyncSource(nullptr, -1, true, false), RC_NO_FIELD);
    EXPECT_EQ(Logic().SetBanPortOutput(nullptr, -1, nullptr), RC_NULL_OUTPUT);
    EXPECT_EQ(Logic().SetSignalAbnormal(nullptr, -1, true, false), RC_NO_FIELD);
}

TEST_F(SenderSettings, SNameGoesInItsZeroFilledFieldOfTheFrame) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartS());
    // 30 characters: the field holds 21, the rest is cut, nothing beyond it is sent.
    const std::string text = "Main hall screen west 01234567";
    // The first 21 characters are "Main hall screen west" and fill the field completely, so no
    // zero byte ends the name on the wire.
    std::string field = text.substr(0, 21);
    sim->ExpectUdp(S1(0, 0x15, field));
    // The name and the DMX setting are saved without being asked to: these setters have no save
    // argument, and a 0xFA frame to the same sender follows each of them.
    sim->ExpectUdp(S1(0, 0xFA, ""));
    EXPECT_EQ(Logic().SetSenderName(0, QString::fromLatin1(text.c_str())), RC_OK);
    Done("long name");
    // A short name is padded to the same 21 bytes, here 4 characters and 17 zeros, so that no rest
    // of an earlier name stays in the sender's field.
    sim->ExpectUdp(S1(1, 0x15, std::string("Hall") + std::string(17, '\0')));
    sim->ExpectUdp(S1(1, 0xFA, ""));
    EXPECT_EQ(Logic().SetSenderName(1, "Hall"), RC_OK);
    Done("short name");
    // DMX: function bits, five channel entries of channel, minimum, maximum,
    // then the channels of functions 5, 6, test mode, 7 and 8.
    SHwSenderDMX dmx;
    // 0x85 has bits 0, 2 and 7 set: brightness, colour temperature and the last function. Bit 1 is
    // clear, so the RGB switch must be off although two colour channels are filled in.
    dmx.s.sFuncFlags = 0x85;
    dmx.s.bright = {0x0010, 2, 200};
    dmx.s.channel7 = 9;
    dmx.s.channel8 = 0x33;
    dmx.s.color[1].channel = 0x21;
    dmx.s.color[2].channel = 0x22;
    // The payload is 31 bytes: one of flags, five entries of four bytes and five 16-bit channels.
    // The brightness entry shows the inner order, 10 00 for channel 16, then minimum 02 and
    // maximum C8.
    sim->ExpectUdp(S1(0, 0x1A,
                      Hex("85 10 00 02 C8") + std::string(4, '\0') +
                          Hex("21 00 00 00 22 00 00 00") + std::string(4 + 6, '\0') +
                          Hex("09 00 33 00")));
    sim->ExpectUdp(S1(0, 0xFA, ""));
    EXPECT_EQ(Logic().SetArtnetDMXParam(0, dmx), RC_OK);
    Done("DMX");
    SenderDMX rec;
    Project(0)->GetDMX(rec);
    EXPECT_TRUE(rec.brightness.bEnable);
    EXPECT_EQ(rec.brightness.channel, 16);
    EXPECT_EQ(rec.brightnessMax, 200);
    EXPECT_TRUE(rec.colorTemp.bEnable);
    EXPECT_FALSE(rec.rgb.bEnable);
    // The device's channel 7 is the contrast in the project. The numbers in the field names do not
    // tell the function, so this mapping has to be kept by hand.
    EXPECT_EQ(rec.contrast.channel, 9);
    // The last function (bit 7) is the brightness compensation on channel 8.
    EXPECT_TRUE(rec.brightComp.bEnable);
    EXPECT_EQ(rec.brightComp.channel, 0x33);
    EXPECT_EQ(rec.gChannel, 0x21);
    EXPECT_EQ(rec.bChannel, 0x22);
    // The stored block takes what was sent; the other sender's stays.
    SHwSenderDMX back;
    ASSERT_TRUE(Store().GetSenderDMXInfo(0, back));
    EXPECT_EQ(back.s.sFuncFlags, 0x85);
    EXPECT_EQ(back.s.bright.channel, 0x10);
    EXPECT_EQ(back.s.bright.minimum, 2);
    EXPECT_EQ(back.s.bright.maximum, 200);
    EXPECT_EQ(back.s.color[2].channel, 0x22);
    EXPECT_EQ(back.s.channel7, 9);
    EXPECT_EQ(back.s.channel8, 0x33);
    // The second sender was detected with an empty block, and the setting named sender 0. A
    // non-zero flag byte here would mean that the wrong record was written.
    ASSERT_TRUE(Store().GetSenderDMXInfo(1, back));
    EXPECT_EQ(back.s.sFuncFlags, 0);

    // The packet size has a save argument of its own kind: it is sent as one frame to one sender
    // with no 0xFA after it.
    sim->ExpectUdp(S1(0, 0x0F, Hex("01")));
    EXPECT_EQ(Logic().SetMTU(0, true), RC_OK);
    Done("MTU");
}

namespace {
// Sender 0 only.
std::string Z0(uint8_t command, const std::string& payload) {
    // The single-sender counterpart of Z2. The setters that take a sender ID instead of a list are
    // checked with it.
    return ZFrame(command, 0, 0x01, payload);
}
const std::string kSave0 = Z0(0x10, Hex("01"));
std::string Zeros(size_t n) {
    return std::string(n, '\0');
}
// 1.0, 0.5, 2.0 and 0.25 as little-endian floats.
const char* const kOne = "00 00 80 3F";
const char* const kHalf = "00 00 00 3F";
const char* const kTwo = "00 00 00 40";
const char* const kQuarter = "00 00 80 3E";
// Joins four-byte groups in the given order, so a row can list the float values of a payload by
// name. The result has 4 bytes per entry and nothing in between.
std::string Floats(std::initializer_list<const char*> values) {
    std::string s;
    for (const char* v : values) s += Hex(v);
    return s;
}
}  // namespace

TEST_F(SenderSettings, ZColourAndOutputSettersOfOneSender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // The pattern 1, 0.5, 2, 0.25 repeats every four values, while the colours below are read in
    // groups of three. Neighbouring groups therefore begin with different numbers.
    float space[8] = {1.0f, 0.5f, 2.0f, 0.25f, 1.0f, 0.5f, 2.0f, 0.25f};
    const std::string spaceBytes =
        Floats({kOne, kHalf, kTwo, kQuarter, kOne, kHalf, kTwo, kQuarter});
    SHwSrcBrightAndClr cali;
    cali.bKnown = 1;
    // Read as luminance, x and y per colour, the twelve values are red 1, 0.5, 2; green 0.25, 1,
    // 0.5; blue 2, 0.25, 1; white 0.5, 2, 0.25. The frames carry the first nine, without white,
    // but the record keeps all twelve.
    const float twelve[12] = {1.0f, 0.5f,  2.0f, 0.25f, 1.0f, 0.5f,
                              2.0f, 0.25f, 1.0f, 0.5f,  2.0f, 0.25f};
    std::copy(std::begin(twelve), std::end(twelve), cali.values);
    uint8_t backup[10] = {0x05};
    const SRow rows[] = {
        {"colour-space mode 3",
         {Z0(0x1D, Hex("03"))},
         [](ISenderLogic& l) { return l.SetHDRColorSpaceMode(0, 3, false); },
         [&] {
             EXPECT_EQ(Store().GetColorSpaceMode(0), 3);
             SExactColorParam r;
             Project(0)->GetExactColorInfo(r);
             EXPECT_EQ(r.colorMode, 3);
         }},
        {"custom colour space, always saved",
         {Z0(0x1E, spaceBytes), kSave0},
         [&](ISenderLogic& l) { return l.SetHDRColorSpaceCustomParam(0, space); },
         [&] {
             // Elements 2 and 7 are 2.0 and 0.25, one from each half of the array, so the check
             // covers both halves of the stored space.
             float kept[8] = {};
             ASSERT_TRUE(Store().GetHDRColorSpaceCustomData(0, kept));
             EXPECT_FLOAT_EQ(kept[2], space[2]) << "the record keeps it";
             EXPECT_FLOAT_EQ(kept[7], space[7]);
         }},
        {"exact colour on",
         {Z0(0x93, Hex("01"))},
         [](ISenderLogic& l) { return l.SetEnableExactColorManage(0, 7, false); },
         [&] {
             // The argument 7 goes out as 01: any such non-zero value means on, and the device
             // gets a plain switch.
             EXPECT_TRUE(Store().IsExactColorEnable(0));
             EXPECT_TRUE(Project(0)->IsExactColorEnable());
         }},
        {"colours before calibration: known, then the first nine values",
         {Z0(0x95,
             Hex("01") + Floats({kOne, kHalf, kTwo, kQuarter, kOne, kHalf, kTwo, kQuarter, kOne}))},
         [&](ISenderLogic& l) { return l.SetColorBrightCalibrationPre(0, &cali, false); },
         [&] {
             // White was not part of the frame, yet the record must know its luminance 0.5 and y
             // 0.25. They can only come from the caller's last three values.
             EXPECT_EQ(Store().GetCalibrationPreKnowFlag(0), 1);
             SHwLXY white;
             ASSERT_TRUE(Store().GetCaliPreRGBWLxy(0, 3, &white));
             EXPECT_FLOAT_EQ(white.lumi, 0.5f);
             EXPECT_FLOAT_EQ(white.y, 0.25f);
             SExactColorParam r;
             Project(0)->GetExactColorInfo(r);
             EXPECT_EQ(r.preScreenMode, 1);
             EXPECT_FLOAT_EQ(r.preScreen[1].lumX, 1.0f);
         }},
        {"measured colours: saved, then kept with their known flag",
         {Z0(0x23,
             Hex("01") + Floats({kOne, kHalf, kTwo, kQuarter, kOne, kHalf, kTwo, kQuarter, kOne})),
          kSave0},
         [&](ISenderLogic& l) { return l.SetSrcBrightAndColor(0, cali.values, true); },
         [&] {
             // This row has to run before the next one. Its setter leaves the project's known flag
             // off, and the next setter, which sends the same bytes, switches it on.
             EXPECT_EQ(Store().GetRGBWKnownFlagAfterCali(0), 1) << "the record keeps the flag";
             SHwLXY green;
             ASSERT_TRUE(Store().GetAfterCaliRGBWLxy(0, 1, &green));
             EXPECT_FLOAT_EQ(green.lumi, 0.25f);
             SExactColorParam r;
             Project(0)->GetExactColorInfo(r);
             EXPECT_FALSE(r.bKnown) << "the project is not written";
         }},
        {"colours after calibration, saved",
         {Z0(0x23,
             Hex("01") + Floats({kOne, kHalf, kTwo, kQuarter, kOne, kHalf, kTwo, kQuarter, kOne})),
          kSave0},
         [&](ISenderLogic& l) { return l.SetScreenBrightAndColor(0, &cali, true); },
         [&] {
             // Same frames as in the row before, but this setter also writes the project's
             // exact-colour record. Element 3 there is white, again a value that the frame does
             // not contain.
             SHwLXY red;
             ASSERT_TRUE(Store().GetAfterCaliRGBWLxy(0, 0, &red));
             EXPECT_FLOAT_EQ(red.x, 0.5f);
             EXPECT_EQ(Store().GetRGBWKnownFlagAfterCali(0), 1) << "the record keeps the flag";
             SExactColorParam r;
             Project(0)->GetExactColorInfo(r);
             EXPECT_TRUE(r.bKnown);
             EXPECT_FLOAT_EQ(r.primaries[3].luminance, 0.5f);
         }},
        {"screen colour space 2",
         {Z0(0x1F, Hex("02"))},
         [](ISenderLogic& l) { return l.SetHDRColorSpaceTransMode(0, 2, false); },
         [&] {
             EXPECT_EQ(Store().GetHDRColorTranslate(0), 2) << "the record keeps it";
             SExactColorParam r;
             Project(0)->GetExactColorInfo(r);
             EXPECT_EQ(r.colorTransform, 2);
         }},
        {"HDR brightness 1000",
         {Z0(0x20, Hex("E8 03"))},
         [](ISenderLogic& l) { return l.SetHDRColorSpaceBrightValue(0, 1000, false); },
         [&] {
             // 1000 is 0x03E8 and goes out as E8 03. The project stores the same number as its LED
             // brightness.
             EXPECT_EQ(Store().GetHDRSrceenBright(0), 1000) << "the record keeps it";
             SExactColorParam r;
             Project(0)->GetExactColorInfo(r);
             EXPECT_EQ(r.ledBrightness, 1000);
         }},
        {"custom colour space into the exact-colour record",
         {Z0(0x1E, spaceBytes)},
         [&](ISenderLogic& l) {
             // This route to the custom colour space writes the project's record too and honours
             // its save argument, so no save frame is expected here, unlike in the row with the
             // plain float array.
             SHwHDRClrSpace s;
             std::copy(space, space + 8, s.values);
             return l.SetHDRCustomClrSpaceTrans(0, &s, false);
         },
         [&] {
             SExactColorParam r;
             Project(0)->GetExactColorInfo(r);
             // The eight floats are x and y pairs, so the second pair, elements 2 and 3, belongs
             // to primary 1. The mode 3 comes from the first row and must not be lost when the
             // record is written back.
             EXPECT_FLOAT_EQ(r.primaries[1].spaceX, 2.0f);
             EXPECT_FLOAT_EQ(r.primaries[1].spaceY, 0.25f);
             EXPECT_EQ(r.colorMode, 3) << "the rest of the record stays";
             float kept[8] = {};
             ASSERT_TRUE(Store().GetHDRColorSpaceCustomData(0, kept));
             EXPECT_FLOAT_EQ(kept[3], 0.25f) << "the record keeps it";
         }},
        {"port 2 at (0, 0, 99, 49) is 100 x 50",
         {Z0(0x28, Hex("02 00 00 00 00 64 00 32 00"))},
         [](ISenderLogic& l) {
             // The corners of a QRect built from two points both belong to it: from 0 to 99 is a
             // width of 100, sent as 64 00, and from 0 to 49 a height of 50, sent as 32 00.
             return l.SetOnePortArea(0, 2, QRect(QPoint(0, 0), QPoint(99, 49)));
         },
         [&] { EXPECT_EQ(Store().GetPortArea(0, 2), QRect(0, 0, 100, 50)); }},
        {"port backup marks 0 and 2; the four bytes after the marks cleared",
         {Z0(0x69, Hex("05 00 00 00 00 00 00 00"))},
         [&](ISenderLogic& l) {
             // The bytes are filled just before the call, so that the zeros in the frame and in
             // the record can only come from the setter. 0x05 marks ports 0 and 2.
             Z(0)->portBackupSigns[4] = 0xFF;
             Z(0)->portBackupSigns[7] = 0xFF;
             return l.SetSenderPortBackup(0, true, backup, false, false);
         },
         [&] {
             EXPECT_TRUE(Store().IsPortExistBackupSign(0, 2));
             EXPECT_FALSE(Store().IsPortExistBackupSign(0, 1));
             EXPECT_EQ(Z(0)->portBackupSigns[4], 0);
             EXPECT_EQ(Z(0)->portBackupSigns[7], 0);
         }},
        {"3D on",
         {Z0(0x16, Hex("01"))},
         [](ISenderLogic& l) { return l.SetSender3DEnable(0, true); },
         [&] { EXPECT_TRUE(Project(0)->Get3DEnable()); }},
        {"measuring colour: mode 4 at level 200, nothing kept",
         {Z0(0x32, Hex("04 00 00 00 00 00 00 C8"))},
         [](ISenderLogic& l) { return l.SetTestModeForMeasureGamut(0, 4, 200); },
         [&] { EXPECT_EQ(Store().GetTestmode(0), 0); }},
        {"test pattern at 50 Hz",
         {Z0(0x90, Hex("02"))},
         [](ISenderLogic& l) { return l.SetTestModeFrame(0, true, false); },
         [&] { EXPECT_EQ(Store().GetTestModeSignalRate(0), 50); }},
    };
    RunRows(rows);
}

TEST_F(SenderSettings, ZAllPortAreasAndSplitLines) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // The type is changed from the detected 35 to 40 for the first part, because type 35 writes
    // its rectangles twice, as the second part shows.
    Z(0)->senderType = 40;
    Z(0)->outputPortCount = 2;
    // An entry is the port number followed by x, y, width and height. The entries are listed with
    // port 1 first, to separate the order by port in the frame from the order of entries in the
    // record.
    SHwPortAreaInfo areas[2];
    areas[0] = {1, 10, 20, 30, 40};
    areas[1] = {0, 1, 2, 3, 4};
    // Slots by port number: slot 0 from the second entry, slot 1 from the first.
    sim->ExpectTcp(Z0(0x29, Hex("01 00 02 00 03 00 04 00 0A 00 14 00 1E 00 28 00") + Zeros(336)));
    EXPECT_EQ(Logic().SetAllPortArea(0, areas), RC_OK);
    Done("all port areas");
    EXPECT_EQ(Store().GetPortArea(0, 0), QRect(10, 20, 30, 40)) << "stored in entry order";
    EXPECT_EQ(Logic().SetAllPortArea(0, nullptr), RC_NULL_OUTPUT);

    // A fixed-backup model (Verrandel PRO) with four ports: slots 0 to 3 and
    // again 20 to 23, and the record keeps the backup rectangles.
    Z(0)->senderType = 35;
    Z(0)->outputPortCount = 4;
    SHwPortAreaInfo four[4] = {
        {0, 1, 2, 3, 4}, {1, 5, 6, 7, 8}, {2, 9, 10, 11, 12}, {3, 13, 14, 15, 16}};
    const std::string slots =
        Hex("01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00"
            "09 00 0A 00 0B 00 0C 00 0D 00 0E 00 0F 00 10 00");
    // Counted in slots this is 4 ports, 16 empty, the same 4 again and 20 empty, 44 in all. The
    // backup of port n thus sits in slot n + 20.
    sim->ExpectTcp(Z0(0x29, slots + Zeros(16 * 8) + slots + Zeros(20 * 8)));
    EXPECT_EQ(Logic().SetAllPortArea(0, four), RC_OK);
    Done("fixed-backup port areas");
    EXPECT_EQ(Store().GetPortArea(0, 3), QRect(13, 14, 15, 16));
    // Slot 23 is the backup of port 3, so the record has to show the same rectangle there as the
    // query gives for port 3.
    EXPECT_EQ(Z(0)->portAreas[23].x, 13);
    EXPECT_EQ(Z(0)->portAreas[23].height, 16);
    Z(0)->senderType = 40;
    Z(0)->outputPortCount = 2;

    // The first argument is 4 and goes out as 01. With a null list the frame addresses both
    // senders although the test prepared only sender 0.
    sim->ExpectTcp(Z2(0x91, Hex("01")));
    EXPECT_EQ(Logic().SetSpiltLineShow(4, nullptr, -1), RC_OK);
    Done("split lines");
    EXPECT_TRUE(Z(1)->splitLineEnabled);

    EXPECT_EQ(Logic().SetRotateEnable(0, true), RC_NO_FIELD) << "only model 23 rotates";
    EXPECT_EQ(Logic().SetRotateParam(0, 0, false, nullptr, 0), RC_NO_FIELD);
    EXPECT_EQ(Logic().SetOnePortArea(0, 44, QRect(0, 0, 1, 1)), RC_BAD_ARGUMENT);
    // None of the refused calls above may have reached the link. Done has no expectation left at
    // this point, so it checks just that no further frame came in.
    Done("nothing sent");
}

TEST_F(SenderSettings, ZColourGradingFrames) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // Four numbers are two points of two values each; the call passes the count 2, which counts
    // points and not array elements.
    unsigned short points[] = {1, 2, 3, 4};
    SColorCurveData curve;
    curve.slotNum = 6;
    curve.curveParam1 = 7;
    curve.curveParam2 = 8;
    curve.curveParam3 = 9;
    curve.deltaData[0] = 0xAB;
    // With this flag the curve is meant for all inputs, so the slot 6 set above must be replaced
    // by 255, in the frame and in the caller's structure.
    curve.toAllSignal = true;
    SHWColorCube cube;
    cube.enable = 1;
    cube.selector = 2;
    // Index 83 is the last byte of the cube data in the frame. A marker there proves that the
    // block is sent to its full length.
    cube.data[83] = 0xCD;
    S3DLUTOnOff on;
    on.slotNum = 3;
    on.enable = 5;
    S3DLUTName name;
    name.slotNum = 1;
    std::strcpy(name.fileName, "ab");
    // These payloads share a form: an operation byte, a selector byte, six zeros and then the
    // data. Switch arguments such as 3, 9 and 5 are sent as 01. Most checks are empty because the
    // rows prove the frames alone.
    const SRow rows[] = {
        {"colour cube on for all senders",
         {Z2(0x97, Hex("01 00 00 00 00 00 00 00 01"))},
         [](ISenderLogic& l) { return l.SetSenderColorCubeEnable(-1, 3); },
         [] {}},
        {"cube gamma 0x0102 for selector 3",
         {Z2(0x97, Hex("02 03 00 00 00 00 00 00 02 01"))},
         [](ISenderLogic& l) { return l.SetSenderColorCubeGamma(-1, 0x0102, 3); },
         [] {}},
        {"cube data after its switch",
         {ZFrame(0x97, 0, 0x01, Hex("01 00 00 00 00 00 00 00 01")),
          ZFrame(0x97, 0, 0x01, Hex("03 02 00 00 00 00 00 00") + Zeros(83) + Hex("CD"))},
         [&](ISenderLogic& l) { return l.SetSenderColorCubeInfo(0, cube); },
         [] {}},
        {"curve on",
         {Z0(0x98, Hex("01 00 00 00 00 00 00 00 01"))},
         [](ISenderLogic& l) { return l.SetSenderColorCurveEnable(0, 9); },
         [] {}},
        {"two curve points of board 5, channel 6",
         {Z0(0x98, Hex("03 05 00 00 00 00 00 00 06 02 01 00 02 00 03 00 04 00") + Zeros(82))},
         [&](ISenderLogic& l) { return l.SetSenderColorCurveAdjustPoints(0, points, 5, 6, 2); },
         [] {}},
        {"curve table for all inputs as selector 255",
         {Z0(0x98, Hex("04 FF 00 00 00 00 00 00 07 00 00 00 08 09 AB") + Zeros(1023))},
         [&](ISenderLogic& l) { return l.SetSenderColorCurveDeltaArray(0, &curve); },
         [&] { EXPECT_EQ(curve.slotNum, 255) << "the caller's record too"; }},
        {"3D LUT of input 3 on",
         {Z0(0x9A, Hex("02 03 00 00 00 00 00 00 01"))},
         [&](ISenderLogic& l) { return l.SetSender3DLUTOnOff(&on, 0); },
         [] {}},
        {"3D LUT name up to its zero",
         {Z0(0x9A, Hex("05 01 00 00 00 00 00 00 61 62") + Zeros(254))},
         [&](ISenderLogic& l) { return l.SetSender3DLUTName(0, &name); },
         [] {}},
        {"3D LUT of input 7 cleared",
         {Z0(0x9A, Hex("01 07 00 00 00 00 00 00"))},
         [](ISenderLogic& l) { return l.SetSender3DLUTClear(0, 7, 0); },
         [] {}},
    };
    RunRows(rows);
}

TEST_F(SenderSettings, ZFrameRemappingVirtualPixelAndDynamicBrightness) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartZ());
    // The caller's 2 is sent as 1 but kept as 2, so the record holds more than the device was
    // told. Reading the flag back from the wire value would lose the difference.
    SHwFrequencyFlag flag;
    flag.value = 2;
    SHwFrameSetting setting;
    setting.index = 3;
    setting.setting = 5;
    SHwFramePureColor pure;
    pure.index = 1;
    pure.color[0] = 1;
    pure.color[1] = 2;
    pure.color[2] = 0x0304;
    SHwFrameFeedstage feed;
    feed.index = 2;
    feed.position[0] = 0x11223344;
    feed.position[1] = 5;
    SHwFixFrame fix;
    fix.value = 7;
    SZVirtualPix pix;
    // The two virtual-pixel values differ, 1 and 0, so that a swap of state and trace is seen in
    // the frame as well as in the record.
    pix.mode = 1;
    pix.second = 0;  // the trace apart from the state
    SZVirtualPixOffset offset;
    // Both offsets are packed into one byte, the values 1 and 1 giving 0x03 in the frame.
    offset.first = 1;
    offset.second = 1;
    SSenderPeakBrightness peak;
    // The sharpen value 0x1F4 is 500 and does not fit into the byte the frame has for it, so F4 is
    // sent. The coefficients 1 to 4 go out as one byte each.
    peak.bDynamicBrightness = true;
    peak.sharpen = 0x1F4;
    peak.coef[0] = 1;
    peak.coef[1] = 2;
    peak.coef[2] = 3;
    peak.coef[3] = 4;
    const SRow rows[] = {
        {"frequency flag 2 is sent as 1 and kept as 2",
         {Z2(0x9B, Hex("01 01"))},
         [&](ISenderLogic& l) { return l.SetFrequencyFlag(nullptr, -1, &flag, false); },
         [&] {
             SHwFrequencyFrameMulti f;
             ASSERT_TRUE(Logic().GetFrequencyFrameInfo(1, &f));
             EXPECT_EQ(f.frequencyFlag, 2);
         }},
        {"frame entry 3 takes setting 5",
         {Z2(0x9B, Hex("06 03 05"))},
         [&](ISenderLogic& l) { return l.SetFrameSetting(nullptr, -1, &setting); },
         [&] {
             // Both the entry's number and its setting are stored at the index itself, so entry 3
             // is found at position 3 without a search.
             SHwFrequencyFrameMulti f;
             ASSERT_TRUE(Logic().GetFrequencyFrameInfo(0, &f));
             EXPECT_EQ(f.frames[3].number, 3);
             EXPECT_EQ(f.frames[3].setting, 5);
         }},
        {"pure colour of entry 1",
         {Z2(0x9B, Hex("07 01 01 00 02 00 04 03"))},
         [&](ISenderLogic& l) { return l.SetFramePureColor(nullptr, -1, &pure); },
         [&] {
             SHwFrequencyFrameMulti f;
             ASSERT_TRUE(Logic().GetFrequencyFrameInfo(0, &f));
             EXPECT_EQ(f.frames[1].pureColor[2], 0x0304);
         }},
        {"video position of entry 2",
         {Z2(0x9B, Hex("08 02 44 33 22 11 05 00 00 00"))},
         [&](ISenderLogic& l) { return l.SetFrameFeedstage(nullptr, -1, &feed); },
         [&] {
             SHwFrequencyFrameMulti f;
             ASSERT_TRUE(Logic().GetFrequencyFrameInfo(0, &f));
             // The position is two 32-bit values with the low byte first, which is why 0x11223344
             // appears in the frame as 44 33 22 11.
             EXPECT_EQ(f.frames[2].feedstage[0], 0x11223344u);
             EXPECT_EQ(f.frames[2].feedstage[1], 5u);
         }},
        {"fixed frame 7, saved",
         {Z2(0x9B, Hex("09 07 00 00 00")), kSave},
         [&](ISenderLogic& l) { return l.SetFixFrame(nullptr, -1, &fix, true); },
         [&] {
             SHwFrequencyFrameMulti f;
             ASSERT_TRUE(Logic().GetFrequencyFrameInfo(1, &f));
             EXPECT_EQ(f.fixFrame, 7u);
         }},
        {"frames saved",
         {kSave},
         [](ISenderLogic& l) { return l.SetSaveFrequencyFrameInfo(nullptr, -1); },
         [] {}},
        {"virtual pixel",
         {Z2(0xAE, Hex("01 01 00"))},
         [&](ISenderLogic& l) { return l.SetVirtualPix(nullptr, -1, &pix, false); },
         [&] {
             EXPECT_EQ(Store().GetVirtualPixState(0), 1);
             EXPECT_EQ(Store().GetVirtualPixTrace(1), 0);
         }},
        {"virtual pixel offsets as two bits",
         {Z2(0xAE, Hex("02 03 00 00 00 00 00 00 00"))},
         [&](ISenderLogic& l) { return l.SetVirtualPixOffset(nullptr, -1, &offset, false); },
         [] {}},
        {"dynamic brightness on",
         {Z2(0xE3, Hex("05 01 00 00 00"))},
         [](ISenderLogic& l) { return l.SetDynamicBrightnessEnabled(nullptr, -1, true, false); },
         [&] { EXPECT_TRUE(Store().IsDynamicBrightnessEnabled(1)); }},
        {"sharpen on with the low byte of 500",
         {Z2(0xE3, Hex("04 01 F4 00 00"))},
         [&](ISenderLogic& l) { return l.SetDynamicBrightnessSharpen(nullptr, -1, peak, false); },
         [&] {
             // The record keeps 0xF4, the byte that was sent, and not the 500 of the caller. It
             // thus agrees with what the device holds.
             SHWPeakBrightnessCoefTable back;
             ASSERT_TRUE(Logic().GetPeakBrightnessCoef(1, back));
             EXPECT_EQ(back.bSharpen, 1);
             EXPECT_EQ(back.strength, 0xF4);
         }},
        {"four adjustment coefficients, kept in the record",
         {Z2(0xE3, Hex("03 01 02 03 04"))},
         [&](ISenderLogic& l) { return l.SetDynamicBrightnessAdjCoef(nullptr, -1, peak, false); },
         [&] {
             // The coefficients travel as bytes but are read back as floats, so the stored bytes
             // pass through a conversion on the way out.
             SHWPeakBrightnessCoefTable back;
             ASSERT_TRUE(Logic().GetPeakBrightnessCoef(1, back));
             EXPECT_FLOAT_EQ(back.adjCoef[0], 1.0f);
             EXPECT_FLOAT_EQ(back.adjCoef[3], 4.0f);
         }},
    };
    RunRows(rows);
    // Entries run from 0 to 9, so 10 is the first index that must be refused. The call comes after
    // the table because the row above still refers to this structure.
    setting.index = 10;
    EXPECT_EQ(Logic().SetFrameSetting(nullptr, -1, &setting), RC_BAD_ARGUMENT) << "entries 0-9";
    EXPECT_EQ(Logic().SetPortGroupEnable(0, nullptr), RC_GENERAL_FAILURE) << "processors only";
    // No online target among those named: 0x80000008, and nothing sent.
    int offline = 9;
    EXPECT_EQ(Logic().SetDynamicBrightnessAdjCoef(&offline, 1, peak, false), RC_GENERAL_FAILURE);
    EXPECT_EQ(Logic().SetDynamicBrightnessEnabled(&offline, 1, true, false), RC_GENERAL_FAILURE);
    Done("nothing sent");
}

TEST_F(SenderSettings, SPortAreasBackupAndFamilyRefusals) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_TRUE(StartS());
    // The entries are port, x, y, width and height. The first two rectangles have eight different
    // numbers, so the frame shows the changed order plainly: x 1, y 2, width 3, height 4 becomes
    // 02 00 04 00 01 00 03 00.
    SHwPortAreaInfo areas[4] = {{0, 1, 2, 3, 4}, {1, 5, 6, 7, 8}, {2, 9, 9, 9, 9}, {3, 9, 9, 9, 9}};
    // Type 7 has four ports: a direct 0x99 frame of six rectangles as y,
    // height, x, width, the last two empty, then the 8-bit sum.
    std::string area = Hex("99 00 00 37 A7 00 FF 02 00 04 00 01 00 03 00 06 00 08 00 05 00 07 00 "
                           "09 00 09 00 09 00 09 00 09 00 09 00 09 00 09 00") +
                       Zeros(16);
    // This frame does not have the 0x98 header, so S2 cannot build it and its sum is computed here
    // by the same rule.
    unsigned sum = 0;
    for (char c : area) sum += uint8_t(c);
    // The sender answers the frame; its content is not read.
    sim->ExpectUdp(area + char(sum & 0xFF), {Hex("99 00 00 03")});
    EXPECT_EQ(Logic().SetAllPortArea(0, areas), RC_OK);
    Done("S port areas");
    // Index 2 of the stored rectangle is 7, the width. In the order of the frame the third value
    // would be x, here 5, so the record does not copy the frame's order.
    EXPECT_EQ(S(0)->portAreas[1][2], 7u);

    // The address goes as mode, the port 9099, then address, mask and
    // gateway high byte first; the record keeps it for the next query.
    sim->ExpectUdp(S1(1, 0x21, Hex("01 8B 23 C0 A8 01 14 FF FF FF 00 C0 A8 01 01")));
    sim->ExpectUdp(S1(1, 0xFA, ""));
    EXPECT_EQ(Logic().SetSenderIPInfo(1, 1, 0xC0A80114, 0xFFFFFF00, 0xC0A80101), RC_OK);
    Done("S address");
    SHwIPInfo ip;
    ASSERT_EQ(Store().GetSenderIPInfo(1, ip), 0);
    EXPECT_EQ(ip.bAutoGetIP, 1);
    // The record again holds the first number in the lowest byte, as for Z, so the query means the
    // same for both families.
    EXPECT_EQ(ip.ipAddr, 0x1401A8C0u) << "192.168.1.20, first number in the lowest byte";
    EXPECT_EQ(ip.subnetMask, 0x00FFFFFFu);
    EXPECT_EQ(ip.gateway, 0x0101A8C0u);

    sim->ExpectUdp(S1(1, 0x22, Hex("01")));
    EXPECT_EQ(Logic().SetConnectFromSender(1, true, false), RC_OK);
    Done("S connection from the sender");
    // The setting is checked both in the raw record and through the query, since the query has to
    // choose the S field for this family.
    EXPECT_EQ(S(1)->layoutFromProcessor, 1);
    EXPECT_TRUE(Store().IsConnectionFromSender(1));

    SHwSrcBrightAndClr cali;
    // Calls an S sender cannot carry out. The codes differ from setter to setter, and the frame
    // flag even answers RC_OK without sending, so a caller cannot take RC_OK as proof of a frame.
    const struct {
        const char* what;
        std::function<uint32_t(ISenderLogic&)> set;
        uint32_t rc;
    } refused[] = {
        {"measured colours",
         [](ISenderLogic& l) {
             float v[12] = {};
             return l.SetSrcBrightAndColor(0, v, true);
         },
         RC_NO_FIELD},
        {"exact colour", [](ISenderLogic& l) { return l.SetEnableExactColorManage(0, 1, 0); },
         RC_NO_FIELD},
        {"colour-space mode: 0x80000008 but the project keeps the mode",
         [](ISenderLogic& l) { return l.SetHDRColorSpaceMode(0, 4, false); }, RC_GENERAL_FAILURE},
        {"calibration",
         [&](ISenderLogic& l) { return l.SetColorBrightCalibrationPre(0, &cali, 0); },
         RC_GENERAL_FAILURE},
        {"custom colour-space transform",
         [](ISenderLogic& l) {
             SHwHDRClrSpace space;
             return l.SetHDRCustomClrSpaceTrans(0, &space, true);
         },
         RC_NULL_OUTPUT},
        {"HDR state", [](ISenderLogic& l) { return l.SetHDRState(nullptr, -1, 2, true); },
         RC_NO_FIELD},
        {"split lines", [](ISenderLogic& l) { return l.SetSpiltLineShow(1, nullptr, -1); },
         RC_NO_FIELD},
        {"cube", [](ISenderLogic& l) { return l.SetSenderColorCubeEnable(0, 1); }, RC_NO_FIELD},
        {"dynamic brightness",
         [](ISenderLogic& l) { return l.SetDynamicBrightnessEnabled(nullptr, -1, true, false); },
         RC_GENERAL_FAILURE},
        {"frame flag sends nothing",
         [](ISenderLogic& l) {
             SHwFrameFlag f;
             return l.SetFrameFlag(nullptr, -1, &f);
         },
         RC_OK},
    };
    for (const auto& c : refused) EXPECT_EQ(c.set(Logic()), c.rc) << c.what;
    // The colour-space mode was refused with a failure, but the project must hold the 4
    // nevertheless. Undoing it on failure would change what the project saves.
    SExactColorParam r;
    Project(0)->GetExactColorInfo(r);
    EXPECT_EQ(r.colorMode, 4);
    Done("nothing sent");
}

TEST_F(SenderSettings, ColourAndOutputSettersAnswerTheirCodes) {
    AddProjectSenders(1, 4);
    // Without a current set the answers can differ from those for a set of the wrong family: the
    // measured colours give RC_BAD_ARGUMENT here and RC_NO_FIELD for an S sender.
    engine.current = -1;
    float v[12] = {};
    const struct {
        const char* what;
        std::function<uint32_t(ISenderLogic&)> set;
        uint32_t rc;
    } cases[] = {
        {"measured colours", [&](ISenderLogic& l) { return l.SetSrcBrightAndColor(0, v, 1); },
         RC_BAD_ARGUMENT},
        {"space mode", [](ISenderLogic& l) { return l.SetHDRColorSpaceMode(0, 1, 0); },
         RC_GENERAL_FAILURE},
        {"exact colour", [](ISenderLogic& l) { return l.SetEnableExactColorManage(0, 1, 0); },
         RC_BAD_ARGUMENT},
        {"one port area", [](ISenderLogic& l) { return l.SetOnePortArea(0, 0, QRect()); },
         RC_GENERAL_FAILURE},
        {"split lines", [](ISenderLogic& l) { return l.SetSpiltLineShow(1, nullptr, -1); },
         RC_GENERAL_FAILURE},
        {"frequency",
         [](ISenderLogic& l) {
             SHwFrequencyFlag f;
             return l.SetFrequencyFlag(nullptr, -1, &f, false);
         },
         RC_BAD_ARGUMENT},
        {"virtual pixel",
         [](ISenderLogic& l) {
             SZVirtualPix p;
             return l.SetVirtualPix(nullptr, -1, &p, false);
         },
         RC_BAD_ARGUMENT},
        {"device mode", [](ISenderLogic& l) { return l.SetDeviceMode(0, 1); }, RC_BAD_ARGUMENT},
        {"port groups",
         [](ISenderLogic& l) {
             SVSetPortGroupEnable e;
             return l.SetPortGroupEnable(0, &e);
         },
         RC_GENERAL_FAILURE},
    };
    for (const auto& c : cases) EXPECT_EQ(c.set(Logic()), c.rc) << c.what;
}

TEST_F(SenderSettings, ProjectUpdateCopiesExactColourAndDMX) {
    CFakeDeviceSet& set = Set(enSenderZ, 1);
    SNewSenderCardInfo r = ZRecord(0, 35);  // a model with exact colour
    r.supportsExactColor = true;
    r.exactColorEnabled = true;
    r.colorSpaceMode = 2;
    r.preCaliKnown = 1;
    r.portGroupCount = 2;
    // Byte 3, bit 6 is port 3 x 8 + 6 = 30. The group has no valid port, so there is no
    // coefficient to take and its brightness must be the full 100.
    r.portGroups[0].groupPortMask[3] = 0x40;  // port 30: beyond the 20 ports
    // The text has 34 characters and 32 are copied, so the field holds no terminating zero. A
    // reader that looked for one would run into the next field.
    std::memcpy(r.portGroups[1].groupData, "0123456789012345678901234567890123", 32);
    // Luminance, x and y of one colour. Red is written before calibration and green after it, so
    // that mixing up the two tables or the colour index would be noticed.
    const float red[3] = {244.0f, 0.5f, 0.25f};
    std::memcpy(r.rgbwBeforeCali[0], red, 12);
    const float greenAfter[3] = {300.0f, 0.3f, 0.6f};
    std::memcpy(r.rgbwAfterCali[1], greenAfter, 12);
    r.hdrDynamicCali = 1;
    // The colour block after the colour-space mode: the custom space's
    // eight floats, the transform byte and the HDR screen brightness; the
    // after-calibration known byte follows the colour temperature.
    const float space[8] = {0.68f, 0.32f, 0.265f, 0.69f, 0.15f, 0.06f, 0.3127f, 0.329f};
    // The eight floats lie in two blocks of 16 bytes: the pairs for primaries 0 and 1 in the
    // first, those for 2 and 3 in the second.
    std::memcpy(r.colorBlock1, space, 16);
    std::memcpy(r.colorBlock2, space + 4, 16);
    // The checks below show what these three fields carry: 3 arrives as the colour transform, 1500
    // as the LED brightness and 1 as the known flag.
    r.boardKind = 3;
    r.colorWord = 1500;
    r.colorFlags = 1;
    // The Art-Net block as detected: address 0x12AB (net 18, sub-net 10 and
    // universe 11: both four-bit fields above 7), brightness and test mode
    // on, brightness channel 10 (maximum 200, minimum 5), blue channel 8,
    // colour temperature channel 12 (60 and 20 hundred kelvin), test 14.
    r.artnetUniverse = 0x12AB;
    r.dmxFlags[0] = 1;
    r.dmxFlags[3] = 8;
    // The entry is channel, maximum, minimum, whereas the S family's entries are channel, minimum,
    // maximum. The unequal numbers 200 and 5 make an exchange visible.
    r.presetEntries[0] = {10, 200, 5};
    r.presetEntries[3].presetWord = 8;
    r.presetNameWord = 12;
    r.artnetByte0 = 60;
    r.artnetByte1 = 20;
    r.artnetWord = 14;
    set.prc.z.records = {r};
    AddProjectSenders(1, 4);
    Project(0)->SetIndex(0);
    // The project starts with other values to separate three outcomes: the address 5 is replaced,
    // the green channel 7 is overwritten with the device's 0, and the hue stays, as a Z record has
    // no such field.
    SenderDMX old;
    old.netAddress = 5;
    old.hue = {true, 9};
    old.brightnessMax = 200;
    old.gChannel = 7;
    old.bChannel = 8;
    Project(0)->SetDMX(old);
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    Logic().UpDateDataSenderToProject();

    SExactColorParam exact;
    Project(0)->GetExactColorInfo(exact);
    EXPECT_TRUE(exact.bExactColor);
    EXPECT_EQ(exact.colorMode, 2);
    EXPECT_EQ(exact.preScreenMode, 1);
    EXPECT_FLOAT_EQ(exact.preScreen[0].luminance, 244.0f);
    EXPECT_FLOAT_EQ(exact.preScreen[0].lumY, 0.25f);
    EXPECT_FLOAT_EQ(exact.primaries[1].luminance, 300.0f) << "green after calibration";
    EXPECT_FLOAT_EQ(exact.primaries[1].lumX, 0.3f);
    EXPECT_FLOAT_EQ(exact.primaries[1].lumY, 0.6f);
    EXPECT_TRUE(exact.bHdrDynamicCali);
    EXPECT_FLOAT_EQ(exact.primaries[0].spaceX, 0.68f) << "the device's custom colour space";
    EXPECT_FLOAT_EQ(exact.primaries[2].spaceY, 0.06f);
    EXPECT_FLOAT_EQ(exact.primaries[3].spaceY, 0.329f);
    EXPECT_EQ(exact.colorTransform, 3);
    EXPECT_EQ(exact.ledBrightness, 1500);
    EXPECT_TRUE(exact.bKnown);
    EXPECT_EQ(Project(0)->GetColorSpaceTransMode(), 3);
    SenderDMX dmx;
    Project(0)->GetDMX(dmx);
    EXPECT_EQ(dmx.netAddress, 18) << "the Z fields from the device";
    // 0xAB splits into 10 and 11. Both need the fourth bit of their field, so a mask of three bits
    // would give 2 and 3 instead.
    EXPECT_EQ(dmx.subNetAddress, 10);
    EXPECT_EQ(dmx.universe, 11);
    EXPECT_TRUE(dmx.brightness.bEnable);
    EXPECT_EQ(dmx.brightness.channel, 10);
    EXPECT_EQ(dmx.brightnessMax, 200);
    EXPECT_EQ(dmx.brightnessMin, 5);
    EXPECT_FALSE(dmx.rgb.bEnable);
    EXPECT_EQ(dmx.gChannel, 0);
    EXPECT_EQ(dmx.bChannel, 8);
    EXPECT_EQ(dmx.colorTemp.channel, 12);
    EXPECT_EQ(dmx.colorTempMax, 6000);
    EXPECT_EQ(dmx.colorTempMin, 2000);
    EXPECT_TRUE(dmx.testMode.bEnable);
    EXPECT_EQ(dmx.testMode.channel, 14);
    EXPECT_TRUE(dmx.hue.bEnable) << "fields the family does not carry stay";
    EXPECT_EQ(dmx.hue.channel, 9);
    SPortGroupParam groups;
    Project(0)->GetPortGroupInfo(groups);
    EXPECT_TRUE(groups.bEnable);
    EXPECT_EQ(groups.validCount, 2);
    EXPECT_EQ(groups.groups[0].brightness, 100) << "no port of the group below the count";
    EXPECT_EQ(groups.groups[0].name, "Group 1");
    EXPECT_EQ(groups.groups[1].name, "01234567890123456789012345678901") << "32 bytes";
}

// A Z sender with the colour-temperature flag: adjusted by temperature
// unless the flag is set, the record's flag byte or a clear byte below
// 2000 K counting as set; without the flag support, unless the temperature
// is 0.
TEST_F(SenderSettings, ProjectUpdateOfTheZColourTemperatureFlag) {
    // The row with 1999 K and the one with 2000 K mark the limit. In the row {false, true, 1500}
    // the sender lacks the flag support, so its flag is ignored and 1500 K, being non-zero, means
    // adjustment by temperature.
    const struct {
        bool flagSupport;
        bool flag;
        uint16_t kelvin;
        bool byTemp;
    } cases[] = {{true, false, 6500, true}, {true, false, 1999, false}, {true, false, 2000, true},
                 {true, true, 6500, false}, {false, true, 1500, true},  {false, false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        engine.sets.clear();
        GetProjectData()->DeleteAllSender();
        CFakeDeviceSet& set = Set(enSenderZ, 1);
        SNewSenderCardInfo r = ZRecord(0, 40);
        r.supportsColorTempFlag = c.flagSupport;
        r.colorTemperature = c.kelvin;
        r.colorTempEnabled = c.flag;
        set.prc.z.records = {r};
        AddProjectSenders(1, 4);
        Project(0)->SetIndex(0);
        // The project starts with the opposite of the expected answer, so an update that left the
        // value alone would fail in each case.
        Project(0)->SetAdjByColorTemp(!c.byTemp);
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        Logic().UpDateDataSenderToProject();
        EXPECT_EQ(Project(0)->IsAdjByColorTemp(), c.byTemp);
        EXPECT_EQ(Project(0)->GetColorTempValue(), c.kelvin);
    }
}

// An S sender: the project takes the S conversions of its record's picture
// adjustment (hue 1.5 x 100 + 3000, saturation 0.5, compensation -4 + 30,
// contrast 1.75) and zeros in every DMX field the family carries from its
// empty DMX block, the last function (bit 7) among them; the Art-Net address
// is not the S family's and stays. Colour temperature 0 K means no adjustment by it;
// without a Z record the virtual-pixel routing is 1.
TEST_F(SenderSettings, ProjectUpdateOfSSenders) {
    CFakeDeviceSet& set = Set(enSenderS, 2);
    SSenderCardInfo a = SRecord(0, 7), b = SRecord(1, 7);
    // 0x19 and 0x64 form 0x1964, which is 6500. Sender a keeps a temperature of 0 and serves as
    // the counterpart.
    b.colorTemp[0] = 0x19;  // 6500 K
    b.colorTemp[1] = 0x64;
    b.colorGains[0] = 255;
    b.colorGains[1] = 128;
    b.r4E[1] = 1;  // genlock is the sync source
    // The loop goes over pointers so that it changes a and b themselves. They are copied into the
    // fake set afterwards; changing them after that copy would have no effect on the detection.
    for (SSenderCardInfo* r : {&a, &b}) {
        // Detect reply 0x171: the mode, then hue, saturation, compensation
        // and contrast.
        const float hue = 1.5f, saturation = 0.5f, contrast = 1.75f;
        const int32_t comp = -4;
        r->r171 = 1;
        // The four values follow each other in 16 raw bytes at offsets 0, 4, 8 and 12. The third
        // is an integer, the others are floats.
        std::memcpy(r->r172, &hue, 4);
        std::memcpy(r->r172 + 4, &saturation, 4);
        std::memcpy(r->r172 + 8, &comp, 4);
        std::memcpy(r->r172 + 12, &contrast, 4);
    }
    set.prc.s.records = {a, b};
    AddProjectSenders(2, 4);
    // Each field starts non-zero, so a zero after the update was written by it and the address 5
    // and universe 6 were left alone.
    SenderDMX old;
    old.netAddress = 5;
    old.universe = 6;
    old.hue = {true, 9};
    old.brightComp = {true, 11};
    old.brightnessMax = 200;
    old.colorTempMax = 6500;
    for (int i = 0; i < 2; ++i) {
        Project(i)->SetIndex(i);
        Project(i)->SetDMX(old);
        // Both starting values differ from what the update must give: the delay goes to 0, and the
        // routing to 1 although no record supplies it.
        Project(i)->SetVsyncDelay(7);
        Project(i)->SetVirtualPixRouting(0);
    }
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    Logic().UpDateDataSenderToProject();

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CSender& s = *Project(i);
        EXPECT_EQ(s.GetHueValue(), 3150);
        EXPECT_EQ(s.GetSatuValue(), 50);
        EXPECT_EQ(s.GetBrightCompValue(), 26);
        EXPECT_EQ(s.GetContrastValue(), 175);
        EXPECT_TRUE(s.IsPicAdjEnable());
        EXPECT_EQ(s.GetVsyncDelay(), 0u);
        EXPECT_EQ(s.GetVirtualPixRouting(), 1) << "no Z record";
        SenderDMX dmx;
        s.GetDMX(dmx);
        EXPECT_EQ(dmx.netAddress, 5) << "the S record has no Art-Net address";
        EXPECT_EQ(dmx.universe, 6);
        EXPECT_FALSE(dmx.hue.bEnable);
        EXPECT_EQ(dmx.hue.channel, 0);
        EXPECT_FALSE(dmx.brightComp.bEnable) << "bit 7, the last function";
        EXPECT_EQ(dmx.brightComp.channel, 0);
        EXPECT_EQ(dmx.brightnessMax, 0);
        EXPECT_EQ(dmx.colorTempMax, 0);
    }
    EXPECT_FALSE(Project(0)->IsAdjByColorTemp()) << "0 K";
    EXPECT_EQ(Project(0)->GetColorTempValue(), 0);
    EXPECT_TRUE(Project(1)->IsAdjByColorTemp());
    EXPECT_EQ(Project(1)->GetColorTempValue(), 6500);
    const QRgba64 c = Project(1)->GetCurColorRGB().rgba64();
    // Level 128 of 255 becomes 128 x 257 = 32896 on the 16-bit scale, the same result as the
    // fraction 128/255 of a Z sender.
    EXPECT_EQ((std::vector<int>{c.red(), c.green(), c.blue()}),
              (std::vector<int>{65535, 32896, 0}));
    EXPECT_FALSE(Project(0)->IsSyncSource());
    EXPECT_TRUE(Project(1)->IsSyncSource());
}

// An S sender's project DMX record takes the settings whatever the send
// gave, and the send's failure is the answer; the stored block stays.
TEST_F(SenderSettings, SDmxReachesTheProjectWhenTheSendFails) {
    // A set without a link still offers its S face, so the setter passes the interface check and
    // fails at the send itself. The simulator is not started, and the test needs no network.
    MakeSet(enSenderS, nullptr);  // no link: every send fails
    CFakeDeviceSet& set = Set(enSenderS, 2);
    set.prc.s.records = {SRecord(0, 7), SRecord(1, 7)};
    set.op.prc.sop = real->GetDeviceOP()->GetProcessorOP()->GetProcessorSOP();
    ASSERT_TRUE(Detect());
    SenderDMX old;
    old.netAddress = 3;
    old.universe = 4;
    Project(0)->SetDMX(old);
    SHwSenderDMX dmx;
    // 0x82 has bits 1 and 7 set, so brightness must be off and RGB and the last function on in the
    // project.
    dmx.s.sFuncFlags = 0x82;  // colour and the last function
    dmx.s.color[0] = {7, 10, 240};
    dmx.s.colorTemp = {12, 30, 65};
    dmx.s.channel8 = 0x44;
    // Most settings are kept only after a successful send. DMX for an S sender differs in the
    // project, which takes the values anyway, while the stored block follows the usual rule.
    EXPECT_NE(Logic().SetArtnetDMXParam(0, dmx), RC_OK);
    SenderDMX rec;
    Project(0)->GetDMX(rec);
    EXPECT_EQ(rec.netAddress, 3) << "not the S family's";
    EXPECT_EQ(rec.universe, 4);
    EXPECT_FALSE(rec.brightness.bEnable);
    EXPECT_TRUE(rec.rgb.bEnable);
    EXPECT_EQ(rec.rgb.channel, 7);
    EXPECT_EQ(rec.rMin, 10);
    EXPECT_EQ(rec.rMax, 240);
    EXPECT_EQ(rec.colorTemp.channel, 12);
    EXPECT_EQ(rec.colorTempMin, 3000);
    EXPECT_EQ(rec.colorTempMax, 6500);
    EXPECT_TRUE(rec.brightComp.bEnable);
    EXPECT_EQ(rec.brightComp.channel, 0x44);
    SHwSenderDMX back;
    ASSERT_TRUE(Store().GetSenderDMXInfo(0, back));
    EXPECT_EQ(back.s.sFuncFlags, 0) << "kept only once sent";
    EXPECT_EQ(back.s.channel8, 0);
    // So are the port backup marks.
    uint8_t mask[10] = {0x03};
    EXPECT_NE(Logic().SetSenderPortBackup(0, true, mask, false, false), RC_OK);
    EXPECT_EQ(Store().GetSenderInfoById(0)->r4E[3], 0);
}

// The S record's DMX block reaches the query unchanged and the project by
// the S conversion: switches from bits 0 to 7, channels, maxima and minima,
// colour-temperature limits times 100; the Art-Net address stays.
TEST_F(SenderSettings, ProjectUpdateTakesTheSDmxBlock) {
    CFakeDeviceSet& set = Set(enSenderS, 1);
    SSenderCardInfo a = SRecord(0, 7);
    // 0xC5 is 1100 0101 in binary, so bits 0, 2, 6 and 7 are on.
    a.dmx.funcFlags = 0xC5;  // brightness, colour temperature, contrast, last function
    // Channels such as 0x0110 and 0x0230 need more than one byte, which shows that both bytes are
    // used. Group 0 is brightness, groups 1 to 3 are the colours and group 4 is the colour
    // temperature.
    a.dmx.groups[0] = {0x0110, 2, 200};
    a.dmx.groups[2] = {0x22, 0, 255};
    a.dmx.groups[4] = {0x0230, 30, 65};
    // The five channels are in the order of the query's fields: functions 5 and 6, then the test
    // mode, then 7 and 8. The test mode in the middle is easy to misplace.
    const uint16_t params[5] = {5, 6, 7, 8, 0x1234};
    std::copy(params, params + 5, a.dmx.params);
    set.prc.s.records = {a};
    AddProjectSenders(1, 4);
    Project(0)->SetIndex(0);
    SenderDMX old;
    old.netAddress = 5;
    old.subNetAddress = 1;
    Project(0)->SetDMX(old);
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);

    // The query is checked before the update, so it shows the detected block itself: limits stay
    // at 30 and 65 here and become 3000 and 6500 only in the project.
    SHwSenderDMX hw;
    ASSERT_TRUE(Logic().GetSenderDMXInfo(0, hw));
    EXPECT_EQ(hw.s.sFuncFlags, 0xC5);
    EXPECT_EQ(hw.s.bright.channel, 0x0110);
    EXPECT_EQ(hw.s.bright.minimum, 2);
    EXPECT_EQ(hw.s.bright.maximum, 200);
    EXPECT_EQ(hw.s.color[1].channel, 0x22);
    EXPECT_EQ(hw.s.colorTemp.minimum, 30);
    EXPECT_EQ(hw.s.channel5, 5);
    EXPECT_EQ(hw.s.channel6, 6);
    EXPECT_EQ(hw.s.testModeChannel, 7);
    EXPECT_EQ(hw.s.channel7, 8);
    EXPECT_EQ(hw.s.channel8, 0x1234);

    Logic().UpDateDataSenderToProject();
    SenderDMX d;
    Project(0)->GetDMX(d);
    EXPECT_EQ(d.netAddress, 5);
    EXPECT_EQ(d.subNetAddress, 1);
    EXPECT_TRUE(d.brightness.bEnable);
    EXPECT_EQ(d.brightness.channel, 0x0110);
    EXPECT_EQ(d.brightnessMin, 2);
    EXPECT_EQ(d.brightnessMax, 200);
    EXPECT_FALSE(d.rgb.bEnable);
    EXPECT_EQ(d.gChannel, 0x22);
    EXPECT_EQ(d.gMax, 255);
    EXPECT_TRUE(d.colorTemp.bEnable);
    EXPECT_EQ(d.colorTemp.channel, 0x0230);
    EXPECT_EQ(d.colorTempMin, 3000);
    EXPECT_EQ(d.colorTempMax, 6500);
    // A channel is taken over even where its switch is off, as for the test mode on 7 and the hue
    // on 5. Switching the function on later finds its channel in place.
    EXPECT_FALSE(d.testMode.bEnable);
    EXPECT_EQ(d.testMode.channel, 7);
    EXPECT_FALSE(d.hue.bEnable);
    EXPECT_EQ(d.hue.channel, 5);
    EXPECT_EQ(d.saturation.channel, 6);
    EXPECT_TRUE(d.contrast.bEnable);
    EXPECT_EQ(d.contrast.channel, 8);
    EXPECT_TRUE(d.brightComp.bEnable) << "bit 7, the last function";
    EXPECT_EQ(d.brightComp.channel, 0x1234);
}

namespace {
// A Z face whose save is refused.
struct CRefusedSaveZOP : CRecordingZOP {
    static constexpr uint32_t kRefused = 0xE0831300u;
    uint32_t SaveSettings(unsigned int*, int, SZSaveSettingsParam&) override { return kRefused; }
};
// The tests with this fixture place a stub as the Z face of a fake set, so they need neither a
// link nor the simulator and call the global logic directly.
class ZSettingsRefusedSave : public CDevlogicFixture {};

// A Z face that refuses the audio input and the VSync multiplication and
// counts the saves.
struct CRefusedAudioZOP : CRecordingZOP {
    static constexpr uint32_t kRefused = 0xE0831301u;
    int saves = 0;
    uint32_t SetInputAudioSwitch(unsigned int*, int, SZInputAudioSwitch&) override {
        return kRefused;
    }
    uint32_t SetVerticalSyncFrequency(unsigned int*, int, SZVerticalSyncFrequency&) override {
        return kRefused;
    }
    // The port configuration is refused as well; the split of the network ports is sent through
    // it.
    uint32_t SetOutputPortConfig(unsigned int*, int, SZPortConfig&) override { return kRefused; }
    SZPortGroupInfo groups;
    uint32_t SetPortGroupInfo(unsigned int*, int, SZPortGroupInfo& g) override {
        // A copy is kept because the parameter belongs to the caller and may be gone once the call
        // returns.
        groups = g;
        return 0;
    }
    uint32_t SaveSettings(unsigned int*, int, SZSaveSettingsParam&) override {
        ++saves;
        return 0;
    }
};
}  // namespace

namespace {
// A Z face that refuses every colour temperature and records the colours.
struct CRefusedTemperatureZOP : CRecordingZOP {
    static constexpr uint32_t kRefused = 0xE0831302u;
    int temperatures = 0, colours = 0;
    // The braces set the structure to zero, so its fields have defined values before the first
    // colour arrives.
    SZRGBBrightness colour{};
    uint32_t SetColorTemp(unsigned int*, int, SZColorTempParam&) override {
        ++temperatures;
        return kRefused;
    }
    uint32_t SetRGBBrightness(unsigned int*, int, SZRGBBrightness& p) override {
        ++colours;
        colour = p;
        return 0;
    }
};
}  // namespace

// The reset of the temperature before a colour is only a step: a refused
// reset still sends the colour, keeps it and answers 0. A refused
// temperature of its own is the answer.
TEST_F(ZSettingsRefusedSave, ARefusedTemperatureResetStillSendsTheColour) {
    CFakeDeviceSet& set = Set(enSenderZ, 1);
    set.prc.z.records.push_back(ZRecord(0, 17));
    CRefusedTemperatureZOP zop;
    // The stub lives on the stack of the test and the set holds just its address. It is put in
    // place before the setter runs, which then finds it through the engine.
    set.op.prc.zop = &zop;
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    AddProjectSenders(1, 4);
    // The last argument asks for the reset, so one temperature command and one colour command are
    // due. The refusal of the first must not show in the answer.
    EXPECT_EQ(g_pSenderLogic->SetColorTempRGB(nullptr, -1, 0, QColor(255, 0, 51), false, true),
              RC_OK);
    EXPECT_EQ(zop.temperatures, 1);
    EXPECT_EQ(zop.colours, 1);
    // 51 / 255 = 0.2f, bits 0x3E4CCCCD (python3: struct.pack('<f', 0.2)).
    EXPECT_EQ(zop.colour.blue, 0x3E4CCCCDu);
    EXPECT_EQ(zop.colour.red, 0x3F800000u);
    EXPECT_FLOAT_EQ(Store().GetNewSenderInfoById(0)->colorTempGains[2], 0.2f);
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetCurColorRGB(), QColor(255, 0, 51));

    // Here the temperature is the setting itself and not a preparation. Its refusal is the answer,
    // no colour follows, and the project keeps 0 K.
    EXPECT_EQ(g_pSenderLogic->SetColorTempRGB(nullptr, -1, 5000, Qt::white, false, false),
              CRefusedTemperatureZOP::kRefused);
    EXPECT_EQ(zop.colours, 1);
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetColorTempValue(), 0);
}

// A refused audio input still reaches the project, the record keeps its
// old input, the save runs when asked, and the refusal is the answer. A
// refused VSync multiplication is kept nowhere but is saved all the same.
TEST_F(ZSettingsRefusedSave, RefusedAudioAndVSyncSendsAndTheirSaves) {
    CFakeDeviceSet& set = Set(enSenderZ, 1);
    set.prc.z.records.push_back(ZRecord(0, 17));
    CRefusedAudioZOP zop;
    set.op.prc.zop = &zop;
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    AddProjectSenders(1, 4);
    SSignalPosInfo pos;
    pos.sourceType = 3;
    // Three places behave in three ways after the refused send: the answer is the refusal, the
    // project takes the 3, and the record stays at 0.
    EXPECT_EQ(g_pSenderLogic->SetInputAudio(nullptr, -1, pos, false), CRefusedAudioZOP::kRefused);
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetInputAudio(), 3);
    EXPECT_EQ(Store().GetNewSenderInfoById(0)->inputAudio, 0) << "kept only once sent";
    EXPECT_EQ(zop.saves, 0);
    // The save is tied to the caller's argument and not to the result of the send. The refusal of
    // the first command remains the answer although the save itself succeeds.
    EXPECT_EQ(g_pSenderLogic->SetInputAudio(nullptr, -1, pos, true), CRefusedAudioZOP::kRefused);
    EXPECT_EQ(zop.saves, 1);

    EXPECT_EQ(g_pSenderLogic->SetVSyncMultiFreq(nullptr, -1, 2, 1, 1, false),
              CRefusedAudioZOP::kRefused);
    EXPECT_EQ(zop.saves, 1);
    EXPECT_EQ(g_pSenderLogic->SetVSyncMultiFreq(nullptr, -1, 2, 1, 1, true),
              CRefusedAudioZOP::kRefused);
    EXPECT_EQ(zop.saves, 2);
    // The VSync multiplication differs from the audio input: neither the project nor the record
    // takes the refused value.
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetVSyncMultiFreq(), 0);
    EXPECT_EQ(Store().GetNewSenderInfoById(0)->vsyncMultiFreq, 0);

    // A refused split of the network ports is stored all the same, and not
    // written into the project.
    EXPECT_EQ(g_pSenderLogic->SetSplitNetPort(nullptr, -1, 2, false), CRefusedAudioZOP::kRefused);
    // The split of the network ports is the reverse of the audio case: the store keeps the refused
    // 2, and the project stays at 0.
    EXPECT_EQ(Store().GetNetPortConfig(0), 2);
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetNetPortConfig(), 0);

    // Port-group names: a name of 32 bytes or more fills the field whole,
    // with no terminating zero.
    SHwPortGroupInfo pg;
    pg.groupCount = 1;
    // 33 characters against a field of 32 bytes, so byte 31 must still be a letter and not a
    // terminating zero. The record has to store the name in the same form.
    pg.groups[0].groupName = QString(33, QLatin1Char('g'));
    pg.groups[0].portMask[0] = 0x05;
    pg.groups[7].groupName = QStringLiteral("last");
    EXPECT_EQ(g_pSenderLogic->SetPortGroupInfo(0, pg), RC_OK);
    // The caller's count is 1, but the command goes out with all eight groups, and the last one
    // carries its name. Entries beyond the caller's count thus reach the device too and should
    // hold meaningful values.
    EXPECT_EQ(zop.groups.groupCount, 8);
    EXPECT_EQ(zop.groups.groups[0].data[31], 'g');
    EXPECT_EQ(zop.groups.groups[0].portMask[0], 0x05);
    EXPECT_EQ(zop.groups.groups[7].data[0], 'l') << "every entry, whatever the count";
    EXPECT_EQ(Store().GetNewSenderInfoById(0)->portGroups[0].groupData[31], 'g');
}

// The connection-from-sender switch is kept only once the save went through.
TEST_F(ZSettingsRefusedSave, TheConnectionFromSenderIsKeptAfterTheSave) {
    CFakeDeviceSet& set = Set(enSenderZ, 1);
    set.prc.z.records.push_back(ZRecord(0, 17));
    CRefusedSaveZOP zop;
    set.op.prc.zop = &zop;
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    AddProjectSenders(1, 4);
    // The switch itself is accepted and the save refused, and the query must still say no. Without
    // the save argument the same switch is kept at once, because there is no later step that could
    // fail.
    EXPECT_EQ(g_pSenderLogic->SetConnectFromSender(0, true, true), CRefusedSaveZOP::kRefused);
    EXPECT_FALSE(g_pSenderLogic->IsConnectionFromSender(0));
    EXPECT_EQ(g_pSenderLogic->SetConnectFromSender(0, true, false), RC_OK);
    EXPECT_TRUE(g_pSenderLogic->IsConnectionFromSender(0));
}
