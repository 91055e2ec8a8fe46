#include "DemoSenderData.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QTextCodec>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include <string.h>
#include <utility>

#include "DemoReceiverData.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "Monitor/MonitorDetectData.h"
#include "Port.h"
#include "ProcessorZInfo.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogic.h"
#include "SenderSupport.h"
#include "SenderTypeName.h"
#include "Tile.h"
#include "TileSet.h"
#include "VideoMarkConvert.h"
#include "SendCardTypeDefine.h"

namespace {

int RoundHalfAway(double v) {
    return int(v < 0 ? v - 0.5 : v + 0.5);
}

QString Gbk(const char* bytes, int size) {
    const int n = int(std::find(bytes, bytes + size, '\0') - bytes);
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(bytes, n) : QString::fromLatin1(bytes, n);
}

void PutFloat(uint8_t* to, float v) {
    std::memcpy(to, &v, 4);
}

// Luminance, x and y of red, green, blue and white of the calibrated models.
const float kCali[4][3] = {{244.0f, 0.687f, 0.313f},
                           {584.0f, 0.188f, 0.711f},
                           {55.0f, 0.137f, 0.051f},
                           {883.0f, 0.3126f, 0.3295f}};
const float kCustomSpace[8] = {0.64f, 0.33f, 0.3f, 0.6f, 0.15f, 0.06f, 0.3127f, 0.329f};
const uint8_t kDMX[28] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0xff,
                          0x02, 0x00, 0x00, 0xff, 0x03, 0x00, 0x00, 0xff, 0x04, 0x00,
                          0x00, 0xff, 0x06, 0x00, 0x05, 0x00, 0x14, 0x64};

void SetCali(SNewSenderCardInfo& r) {
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 3; ++k) {
            PutFloat(&r.rgbwBeforeCali[c][4 * k], kCali[c][k]);
            PutFloat(&r.rgbwAfterCali[c][4 * k], kCali[c][k]);
        }
}

// The HDR custom colour space and screen brightness, in the record's colour block.
void SetCustomSpace(SNewSenderCardInfo& r, uint16_t brightness) {
    std::memcpy(r.colorBlock1, kCustomSpace, sizeof r.colorBlock1);
    std::memcpy(r.colorBlock2, kCustomSpace + 4, sizeof r.colorBlock2);
    r.colorWord = brightness;
}

// Port rectangles in rows from the top-left corner.
void SetAreas(SNewSenderCardInfo& r, int ports, int perRow, uint16_t w, uint16_t h) {
    for (int p = 0; p < ports; ++p)
        r.portAreas[p] = {uint16_t(w * (p % perRow)), uint16_t(h * (p / perRow)), w, h};
}

// Enabled inputs at the positions of their codes, 1920 x 1080 at 60 Hz, and
// one clip entry per code.
void SetInputs(SNewSenderCardInfo& r, std::initializer_list<uint8_t> codes, bool clips) {
    int k = 0;
    r.inputCount = uint8_t(codes.size());
    for (uint8_t code : codes) {
        r.inputBoards[k] = code;
        SSenderVideoInfo& in = r.inputs[k];
        in.inputBoard = code;
        in.inputValid = 1;
        in.inputKind = code;
        in.inputWidth = 1920;
        in.inputHeight = 1080;
        in.frameRate = 60.0f;
        if (clips) r.inputCuts[k] = {code, 0, 0, 0, 0, 1920, 1080};
        ++k;
    }
}

// The offered format of inputs of the list, 1920 x 1080 at 60 Hz, each at
// its code's position; the flag byte as the sender reports it: the timing
// mode in bits 0 to 2, a custom timing in bit 3 and bit 4.
void SetSources(SNewSenderCardInfo& r, std::initializer_list<std::pair<uint8_t, uint8_t>> sources) {
    for (const auto& [code, flag] : sources) {
        const uint8_t* end = r.inputBoards + std::min<int>(r.inputCount, 21);
        const uint8_t* at = std::find(static_cast<const uint8_t*>(r.inputBoards), end, code);
        if (at == end) continue;
        SZEdidEntry& e = r.inputEdids[at - r.inputBoards];
        e.edidIndex = code;
        e.edidWidth = 1920;
        e.edidHeight = 1080;
        e.edidKind = 60;  // the frame rate
        e.edidMode = flag & 7;
        e.edidCustom = (flag >> 3) & 1;
        e.edidFlag = flag & 0x10;
    }
}

void SetPreset(SNewSenderCardInfo& r, int k, const char* name) {
    std::strncpy(r.presets[k].presetName, name, sizeof r.presets[k].presetName - 1);
}

void SetSubBoard(SNewSenderCardInfo& r, int k, uint16_t type, uint8_t signalCount,
                 std::initializer_list<uint8_t> codes) {
    r.subBoards[k].boardType = type;
    r.subBoards[k].boardSignal = signalCount;
    int j = 0;
    for (uint8_t c : codes) r.subBoards[k].boardInputs[j++] = c;
}

}  // namespace

CDemoSenderData::CDemoSenderData() {
    std::memset(&m_sender, 0, sizeof m_sender);
}

CDemoSenderData::~CDemoSenderData() {
    delete m_processor;
}

bool CDemoSenderData::IsV() const {
    return g_pProjectData && uint32_t(g_pProjectData->GetDemoSenderType()) == SENDER_TYPE_YARROWIN;
}

int CDemoSenderData::GetSenderClass() const {
    return IsV() ? 4 : 2;
}

void CDemoSenderData::Init() {
    SetToDefault();
}

void CDemoSenderData::SetToDefault() {
    if (!g_pProjectData) return;
    const int model = g_pProjectData->GetDemoSenderType();
    switch (uint32_t(model)) {
        case SEND_CARD_TYPE_Rostavel:
            SetToRostavel();
            break;
        case SEND_CARD_TYPE_Verrandel:
            SetToVerrandel();
            break;
        case SEND_CARD_TYPE_GestrinEx:
            SetToGestrin();
            break;
        case SEND_CARD_TYPE_VerrandelPRO:
            SetToVerrandelPRO();
            break;
        case SEND_CARD_TYPE_OskarelPRO:
            SetToOskarelPRO();
            break;
        case SENDER_TYPE_YARROWIN:
            SetToYarrowin();
            break;
        default:
            return;
    }
    m_loadedModel = model;
}

template <typename F>
void CDemoSenderData::LoadSender(F&& fill) {
    if (g_pRuntimeData) g_pRuntimeData->SetControlHasSignalNode(false);
    SNewSenderCardInfo r;
    std::memset(&r, 0, sizeof r);
    SDemoSenderExtra x;
    fill(r, x);
    // The board views the engine derives at detection.
    CProcessorZInfo::FillBoardViews(r);
    m_sender = r;
    m_extra = x;
}

void CDemoSenderData::SetCommon(SNewSenderCardInfo& r, SDemoSenderExtra& x, uint32_t type) {
    r.senderType = type;
    r.version = 0x0100;
    r.brightness = 1.0f;
    for (float& g : r.colorTempGains) g = 1.0f;
    const uint8_t ip[4] = {192, 168, 1, 192}, mask[4] = {255, 255, 255, 0},
                  gate[4] = {192, 168, 1, 1};
    std::memcpy(r.ipAddress, ip, 4);
    std::memcpy(r.subnetMask, mask, 4);
    std::memcpy(r.gateway, gate, 4);
    for (uint16_t& c : r.customTestRGB) c = 255;
    r.blackScreen = true;  // the show switch: not black
    r.layers[0].layerSource = 16;
    PutFloat(r.layers[0].layerData, 1.0f);
    r.layers[0].layerWidth = 1920;
    r.layers[0].layerHeight = 1080;
    r.senderTime = {2000, 1, 1, 0, 0, 0, 1};
    (void)x;
}

void CDemoSenderData::SetToGestrin() {
    LoadSender([](SNewSenderCardInfo& r, SDemoSenderExtra& x) {
        SetCommon(r, x, 21);
        r.outputPortCount = 6;
        x.portAreaCount = 6;
        SetAreas(r, 6, 6, 320, 1080);
        for (int p = 0; p < 6; ++p) r.portFlags[p] = 1;
        r.canvasWidth = 1920;
        r.canvasHeight = 1080;
        x.temperature = 32.6f;
        SetInputs(r, {0x10, 0x01}, false);
        SetSources(r, {{0x10, 0x13}, {0x01, 0x13}});
    });
}

// The models with a calibrated screen and the Art-Net block share these.
static void SetRich(SNewSenderCardInfo& r, SDemoSenderExtra& x) {
    const float zero = 0.0f, one = 1.0f;
    r.pictureMode = 0;
    std::memcpy(r.pictureAdjust[0], &zero, 4);
    std::memcpy(r.pictureAdjust[1], &one, 4);
    std::memcpy(r.pictureAdjust[3], &one, 4);
    std::memcpy(x.dmx, kDMX, sizeof x.dmx);
    r.portGroupCount = 8;
    // The stored-project area: start block and block count.
    r.projectAreaStart = 23;
    r.projectAreaSize = 4;
    x.tMode = 3;
}

void CDemoSenderData::SetToOskarelPRO() {
    LoadSender([](SNewSenderCardInfo& r, SDemoSenderExtra& x) {
        SetCommon(r, x, 46);
        SetRich(r, x);
        r.senderTime = {2012, 12, 12, 12, 38, 10, 0};
        r.outputPortCount = 16;
        x.portAreaCount = 16;
        SetAreas(r, 16, 4, 960, 540);
        for (int p = 0; p < 16; ++p) {
            r.portFlags[p] = 1;
            r.portBrightCoef[p] = 1.0f;
        }
        r.canvasWidth = 3840;
        r.canvasHeight = 2160;
        x.temperature = 36.5f;
        SetInputs(r, {0x20, 0x21, 0x10, 0x01, 0x02, 0x11, 0x12}, true);
        SetSources(r, {{0x10, 0x13}, {0x01, 0x12}, {0x02, 0x12}, {0x11, 0x13}, {0x12, 0x13}});
        x.inputTypeOverride = 1;
        x.delay3D = 971000;
        x.rightEye[0] = 1;
        x.rightEye[1] = 17;
        SetCali(r);
        SetCustomSpace(r, 1000);
        SetPreset(r, 0, "HDMI");
        r.presetValidMask = 0x1;
        r.subBoardCount = 3;
        SetSubBoard(r, 0, 64, 2, {0x20, 0x21});
        SetSubBoard(r, 1, 16, 1, {0x10});
        SetSubBoard(r, 2, 96, 4, {0x01, 0x02, 0x11, 0x12});
        r.supports3D = r.supportsNew3D = true;
        r.supportsXYOffset = r.supportsSplitLine = r.supportsExactColor = true;
        r.boardKind = 1;
        r.newMainBoard = true;
    });
}

void CDemoSenderData::SetToRostavel() {
    LoadSender([](SNewSenderCardInfo& r, SDemoSenderExtra& x) {
        SetCommon(r, x, 16);
        SetRich(r, x);
        r.projectAreaStart = 100;
        r.outputPortCount = 4;
        x.portAreaCount = 4;
        SetAreas(r, 4, 2, 960, 540);
        for (int p = 0; p < 4; ++p) {
            r.portFlags[p] = 1;
            r.portBrightCoef[p] = 1.0f;
        }
        r.canvasWidth = 1920;
        r.canvasHeight = 1080;
        SetInputs(r, {0x01, 0x10, 0x30, 0x20, 0x21}, true);
        SetSources(r, {{0x01, 1}, {0x10, 0}, {0x30, 0}});
        x.inputTypeOverride = 1;
        const char* presets[] = {"HDMI", "DVI", "HDMI+DVI", "HDMI+DVI+DVI"};
        for (int k = 0; k < 4; ++k) SetPreset(r, k, presets[k]);
        r.presetValidMask = 0xF;
        x.lowDelayWidth = 571;
        r.supportsTMode = true;
        r.statusWord0 = 0x01010101;  // the first four bytes of the port-status words
    });
}

void CDemoSenderData::SetToVerrandel() {
    LoadSender([](SNewSenderCardInfo& r, SDemoSenderExtra& x) {
        SetCommon(r, x, 17);
        SetRich(r, x);
        r.outputPortCount = 16;
        x.portAreaCount = 16;
        SetAreas(r, 16, 4, 960, 540);
        for (int p = 0; p < 16; ++p) {
            r.portFlags[p] = 1;
            r.portBrightCoef[p] = 1.0f;
        }
        r.canvasWidth = 3840;
        r.canvasHeight = 2160;
        x.temperature = 35.5f;
        SetInputs(r, {0x20, 0x21, 0x10, 0x01, 0x02, 0x03, 0x04, 0x50}, true);
        SetSources(r, {{0x10, 3}, {0x01, 3}, {0x02, 3}, {0x03, 3}, {0x04, 3}, {0x50, 3}});
        // The 3840 x 2160 input 0x50 cut four ways: top-left, top-right,
        // bottom-left, bottom-right, 1920 x 1080 each.
        SZJointGroup& cut = r.jointGroups[0];
        cut.jointIndex = 0x50;
        cut.jointX = 3840;
        cut.jointY = 2160;
        cut.itemCount = 4;
        for (int t = 0; t < 4; ++t) {
            const uint16_t px = uint16_t(t % 2 ? 1920 : 0), py = uint16_t(t / 2 ? 1080 : 0);
            cut.items[t].item0 = uint8_t(t + 1);
            cut.items[t].item1 = 1;
            const uint16_t words[6] = {px, py, px, py, 1920, 1080};
            std::copy(words, words + 6, cut.items[t].words);
        }
        x.delay3D = 833750;
        SetPreset(r, 0, "DVI(3840*2160)");
        SetPreset(r, 1, "HDMI(1920*1080)");
        r.presetValidMask = 0x30;
        r.subBoardCount = 3;
        SetSubBoard(r, 0, 0, 0, {0x20, 0x21});
        SetSubBoard(r, 1, 0, 0, {0x10});
        SetSubBoard(r, 2, 0, 0, {0x01, 0x02, 0x03, 0x04});
        x.lowDelayWidth = 571;
        r.supports3D = true;
        r.supportsHDR = true;
    });
}

void CDemoSenderData::SetToVerrandelPRO() {
    LoadSender([](SNewSenderCardInfo& r, SDemoSenderExtra& x) {
        SetCommon(r, x, 35);
        SetRich(r, x);
        r.outputPortCount = 40;  // answered as 20: the upper half serves the fibres
        r.fibrePortCount = 4;
        x.portAreaCount = 20;
        SetAreas(r, 20, 10, 384, 1080);
        for (int p = 0; p < 44; ++p) r.portFlags[p] = 1;
        for (int p = 0; p < 10; ++p) r.portBrightCoef[p] = 1.0f;
        r.canvasWidth = 3840;
        r.canvasHeight = 2160;
        x.temperature = 32.5f;
        SetInputs(r, {0x10, 0x11, 0x20, 0x21, 0x22, 0x23, 0x01, 0x02, 0x03, 0x04}, true);
        SetSources(
            r,
            {{0x10, 0x13}, {0x11, 0x13}, {0x01, 0x13}, {0x02, 0x13}, {0x03, 0x13}, {0x04, 0x13}});
        x.inputTypeOverride = 1;
        x.delay3D = 971000;
        SetCali(r);
        SetCustomSpace(r, 1000);
        const char* presets[] = {"HDMI", "DVI 4x1(1920*1080)", "DVI 1x4(1920*1080)",
                                 "DVI 2x2(1920*1080)"};
        for (int k = 0; k < 4; ++k) SetPreset(r, k, presets[k]);
        r.presetValidMask = 0xF;
        r.subBoardCount = 4;
        SetSubBoard(r, 0, 16, 1, {0x10});
        SetSubBoard(r, 1, 17, 1, {0x11});
        SetSubBoard(r, 2, 32, 4, {0x20, 0x21, 0x22, 0x23});
        SetSubBoard(r, 3, 1, 4, {0x01, 0x02, 0x03, 0x04});
        x.lowDelayWidth = 571;
        r.supports3D = r.supportsNew3D = true;
        r.supportsXYOffset = r.supportsSplitLine = r.supportsExactColor = true;
        r.supportsHDR = r.supportsHLG = true;
        r.boardKind = 1;
    });
}

void CDemoSenderData::SetToYarrowin() {
    delete m_processor;
    m_processor = new SProcessorVInfo();
    if (g_pRuntimeData) g_pRuntimeData->SetControlHasSignalNode(true);
    SProcessorVInfo& v = *m_processor;
    v.processorType = int32_t(SENDER_TYPE_YARROWIN);
    v.versionMajor = 1;
    v.versionMinor = 2;
    v.support.exactColor = 1;
    v.portCount = 16;
    v.outputColorDepth = 8;
    // The fixed values name no layer-slot count; a zero would let no window
    // be added, so the model's own maximum of eight stands in.
    v.maxLayerCount = 8;
    // Network order: the first number in the lowest byte.
    v.addr[0][0] = v.addr[1][0] = 192u | 168u << 8 | 1u << 16 | 192u << 24;
    v.addr[0][1] = v.addr[1][1] = 0x00FFFFFFu;
    v.addr[0][2] = v.addr[1][2] = 192u | 168u << 8 | 1u << 16 | 1u << 24;
    for (int g = 0; g < 16; ++g) v.portGroups[g].brightness = 10000;
    // A processor numbers its ten frame entries by their place, as every
    // frame setting it takes names them: a file sent back changes nothing.
    for (int k = 0; k < 10; ++k) v.frequencyFrame.entries[k].byte0 = uint8_t(k);
    v.groupCount = 1;
    v.groups.resize(1);
    SScreenGroupVInfo& s = v.groups[0];
    s.brightness = 10000;
    s.colorTemp = 6500;
    for (uint16_t& g : s.gains) g = 10000;
    s.saturation = s.contrast = 10000;
    s.hdrScreenBright = 100;
    std::copy(kCustomSpace, kCustomSpace + 8, s.customColorSpace);
    const float pre[4][3] = {{244.0f, 0.69f, 0.33f},
                             {584.0f, 0.19f, 0.71f},
                             {55.0f, 0.14f, 0.05f},
                             {883.0f, 0.31f, 0.33f}};
    for (int c = 0; c < 4; ++c) {
        s.preCali[c] = {pre[c][0], pre[c][1], pre[c][2]};
        s.afterCali[c] = {kCali[c][0], kCali[c][1], kCali[c][2]};
    }
    s.canvasWidth = 8192;
    s.canvasHeight = 4320;
    const char* presets[] = {"HDMI 4x1(1920*1080)", "DP 4x1(1920*1080)", "DVI 4x1(1920*1080)",
                             "SDI 4x1(1920*1080)"};
    for (int k = 0; k < 128; ++k) {
        s.presets[k].valid = 1;
        s.presets[k].sceneNumber = uint16_t(k);
    }
    for (int k = 0; k < 4; ++k) std::strcpy(s.presets[k].name, presets[k]);
    // Six input boards, then four output boards of four ports.
    const struct {
        int code, slot, inputs, first, second;
    } in[6] = {{18, 16, 2, 32, 33}, {18, 17, 2, 32, 33}, {17, 18, 4, 32, 32},
               {21, 19, 4, 33, 33}, {16, 20, 4, 16, 16}, {19, 21, 4, 34, 34}};
    v.boardCount = 10;
    for (int b = 0; b < 6; ++b) {
        SBoardInfo& board = v.boards[b];
        board.present = 1;
        board.boardClass = 4;
        // Numbered among the input boards, as a processor numbers them: the
        // input names begin with it.
        board.boardSeq = b;
        board.boardType = in[b].code;
        board.boardIndex = in[b].slot;
        board.slotNum = in[b].slot;
        for (int k = 0; k < in[b].inputs; ++k) {
            SVInputEntry e;
            e.present = 1;
            e.slotNum = in[b].slot;
            e.sourceIndex = k;
            e.signalType = uint8_t(k == 1 ? in[b].second : in[b].first);
            e.width = 4096;
            e.height = 2160;
            e.frameRate = 60.0;
            e.connected = 1;
            e.inUse = 1;
            e.rate100 = 6000;
            e.brightness = 10000;
            // The format the input offers: 4096 x 2160 on the first two boards.
            e.edid.rate = 6000;
            e.edid.bitDepth = 8;
            e.edid.width = uint16_t(b < 2 ? 4096 : 1920);
            e.edid.height = uint16_t(b < 2 ? 2160 : 1080);
            board.inputs.push_back(e);
        }
    }
    for (int b = 6; b < 10; ++b) {
        SBoardInfo& board = v.boards[b];
        board.present = 1;
        board.boardClass = 5;
        board.boardSeq = b - 6;
        board.boardType = 131;
        board.boardIndex = 16 + b;
        board.slotNum = 16 + b;
        for (int q = 0; q < 4; ++q) {
            const int k = 4 * (b - 6) + q;
            SVOutputPortEntry p;
            p.portNum = k;
            p.cnntRcv = 1;
            p.x = (k % 4) * 2048;
            p.y = (k / 4) * 1080;
            p.width = 2048;
            p.height = 1080;
            board.ports.push_back(p);
            // The output area table covers the canvas with the same ports.
            SVGroupOutputEntry& o = s.outputs[k];
            o.outputIndex = uint32_t(k);
            o.boardType = uint32_t(board.boardType);
            o.boardIndex = uint32_t(board.boardIndex);
            o.slotNum = uint32_t(board.slotNum);
            o.sourceIndex = uint32_t(q);
            o.x = uint32_t(p.x);
            o.y = uint32_t(p.y);
            o.width = uint32_t(p.width);
            o.height = uint32_t(p.height);
        }
    }
    s.outputCount = 16;
}

// ------------------------------------------------------------- queries

namespace {

const SScreenGroupVInfo* Group(const SProcessorVInfo* v) {
    return v ? v->CurGroup() : nullptr;
}

const SVOutputPortEntry* OutPort(const SProcessorVInfo* v, int port) {
    if (!v) return nullptr;
    for (int b = 0; b < std::min(v->boardCount, 64); ++b) {
        const SBoardInfo& board = v->boards[b];
        if (!board.present || board.boardClass != 5) continue;
        for (const SVOutputPortEntry& p : board.ports)
            if (p.portNum == port) return &p;
    }
    return nullptr;
}

// One colour of a calibration set: a V group's record (null: no group), else
// the sender's 12 bytes of luminance, x and y.
bool CaliLxy(bool v, const SHwLXY* group, const uint8_t (&bytes)[4][12], int colour, SHwLXY* out) {
    if (!out || colour < 0 || colour > 3) return false;
    if (v) {
        if (!group) return false;
        *out = group[colour];
        return true;
    }
    std::memcpy(&out->lumi, &bytes[colour][0], 4);
    std::memcpy(&out->x, &bytes[colour][4], 4);
    std::memcpy(&out->y, &bytes[colour][8], 4);
    return true;
}

}  // namespace

int CDemoSenderData::GetPortCount(int) const {
    if (IsV()) return m_processor ? m_processor->portCount : 0;
    return m_sender.senderType == SEND_CARD_TYPE_VerrandelPRO ? m_sender.outputPortCount >> 1
                                                              : m_sender.outputPortCount;
}

int CDemoSenderData::GetTestmode(int) const {
    if (IsV()) return Group(m_processor) ? Group(m_processor)->testMode : 0;
    return m_sender.testMode;
}

bool CDemoSenderData::IsPortConnectRcv(int, int port) const {
    if (IsV()) {
        const SVOutputPortEntry* p = OutPort(m_processor, port);
        return p && p->cnntRcv;
    }
    return port >= 0 && port < 44 && (m_sender.portFlags[port] & 1);
}

uint32_t CDemoSenderData::GetSenderTypeValue(int) const {
    if (IsV()) return m_processor ? uint32_t(m_processor->processorType) : 0;
    return m_sender.senderType;
}

QString CDemoSenderData::GetSenderName(int) {
    if (IsV()) return m_processor ? Gbk(m_processor->name, 64) : QString();
    if (uint8_t(m_sender.senderName[0]) == 0xFF) m_sender.senderName[0] = 0;
    return Gbk(m_sender.senderName, 64);
}

int CDemoSenderData::GetSenderBrightness(int) const {
    if (IsV()) return Group(m_processor) ? Group(m_processor)->brightness / 100 : 0;
    return RoundHalfAway(double(m_sender.brightness) * 100.0);
}

bool CDemoSenderData::GetSenderColorTemp(int, SHwColorTemp& out) const {
    if (IsV()) {
        const SScreenGroupVInfo* g = Group(m_processor);
        if (!g) return true;
        out.bEnable = g->colorTempSwitch;
        out.colorTemp = g->colorTemp;
        // Rounded as a device's record answers: a gain written as
        // byte * 10000 / 255 (truncated) then reads back as the same byte.
        out.gainR = uint8_t(RoundHalfAway(g->gains[0] * 255.0 / 10000.0));
        out.gainG = uint8_t(RoundHalfAway(g->gains[1] * 255.0 / 10000.0));
        out.gainB = uint8_t(RoundHalfAway(g->gains[2] * 255.0 / 10000.0));
        return true;
    }
    out.colorTemp = m_sender.colorTemperature;
    out.gainR = uint8_t(RoundHalfAway(double(m_sender.colorTempGains[0]) * 255.0));
    out.gainG = uint8_t(RoundHalfAway(double(m_sender.colorTempGains[1]) * 255.0));
    out.gainB = uint8_t(RoundHalfAway(double(m_sender.colorTempGains[2]) * 255.0));
    return true;
}

bool CDemoSenderData::GetPictureAdjustParam(int, SHwPictureAdjust& out) const {
    if (IsV()) {
        const SScreenGroupVInfo* g = Group(m_processor);
        if (!g) return true;
        out.hue = float(g->hue) / 1024.0f;
        out.brightComp = g->brightComp;
        out.saturation = float(g->saturation) / 100.0f;
        out.contrast = float(g->contrast) / 100.0f;
        return true;
    }
    out.bEnable = m_sender.pictureMode;
    std::memcpy(&out.hue, m_sender.pictureAdjust[0], 4);
    std::memcpy(&out.saturation, m_sender.pictureAdjust[1], 4);
    std::memcpy(&out.brightComp, m_sender.pictureAdjust[2], 4);
    std::memcpy(&out.contrast, m_sender.pictureAdjust[3], 4);
    return true;
}

bool CDemoSenderData::IsSupportHDR(int) const {
    if (IsV()) return m_processor && m_processor->support.hdr;
    return m_sender.supportsHDR;
}

uint8_t CDemoSenderData::GetHDRStatus(int i) const {
    return IsSupportHDR(i) ? m_sender.hdrStatus : 0;
}

bool CDemoSenderData::IsSupportExactColor(int) const {
    if (IsV()) return m_processor && m_processor->support.exactColor;
    return m_sender.supportsExactColor;
}

bool CDemoSenderData::IsExactColorEnable(int) const {
    if (IsV()) return Group(m_processor) && Group(m_processor)->exactColor;
    return m_sender.exactColorEnabled;
}

int CDemoSenderData::GetColorSpaceMode(int) const {
    if (IsV()) return Group(m_processor) ? Group(m_processor)->colorSpaceMode : 0;
    return m_sender.colorSpaceMode;
}

uint8_t CDemoSenderData::GetCalibrationPreKnowFlag(int) const {
    if (IsV()) return Group(m_processor) ? Group(m_processor)->preCaliKnown : 0;
    return m_sender.preCaliKnown;
}

// The Z record's colour block keeps what the exact-colour setters write: the
// known byte after calibration, the transform byte, the HDR screen brightness
// and the custom colour space.
uint8_t CDemoSenderData::GetRGBWKnownFlagAfterCali(int) const {
    if (IsV()) return Group(m_processor) ? Group(m_processor)->afterCaliKnown : 0;
    return m_sender.colorFlags;
}

uint8_t CDemoSenderData::GetHDRColorTranslate(int) const {
    if (IsV()) return Group(m_processor) ? Group(m_processor)->colorSpaceTrans : 0;
    return m_sender.boardKind;
}

uint16_t CDemoSenderData::GetHDRSrceenBright(int) const {
    if (IsV()) return Group(m_processor) ? Group(m_processor)->hdrScreenBright : 0;
    return m_sender.colorWord;
}

bool CDemoSenderData::IsHDRDynamicCalibrationEnable(int) const {
    if (IsV()) return Group(m_processor) && Group(m_processor)->hdrDynamicCali;
    return m_sender.hdrDynamicCali;
}

bool CDemoSenderData::GetHDRColorSpaceCustomData(int, float* out) const {
    if (!out) return false;
    if (IsV()) {
        if (!Group(m_processor)) return false;
        const float* from = Group(m_processor)->customColorSpace;
        std::copy(from, from + 8, out);
        return true;
    }
    std::memcpy(out, m_sender.colorBlock1, sizeof m_sender.colorBlock1);
    std::memcpy(out + 4, m_sender.colorBlock2, sizeof m_sender.colorBlock2);
    return true;
}

bool CDemoSenderData::GetCaliPreRGBWLxy(int, int colour, SHwLXY* out) const {
    const SScreenGroupVInfo* g = IsV() ? Group(m_processor) : nullptr;
    return CaliLxy(IsV(), g ? g->preCali : nullptr, m_sender.rgbwBeforeCali, colour, out);
}

bool CDemoSenderData::GetAfterCaliRGBWLxy(int, int colour, SHwLXY* out) const {
    const SScreenGroupVInfo* g = IsV() ? Group(m_processor) : nullptr;
    return CaliLxy(IsV(), g ? g->afterCali : nullptr, m_sender.rgbwAfterCali, colour, out);
}

uint8_t CDemoSenderData::GetHDRColorSpaceMode(int) const {
    if (IsV()) return Group(m_processor) ? uint8_t(Group(m_processor)->colorSpaceMode & 0xFF) : 0;
    return m_sender.colorSpaceMode;
}

bool CDemoSenderData::GetHDRColorAndBrightInfo(int i, SHwHDRColorBright& out) const {
    if (IsV() && !Group(m_processor)) return false;
    for (int c = 0; c < 4; ++c) GetAfterCaliRGBWLxy(i, c, &out.colors[c]);
    out.bUseDefault = GetRGBWKnownFlagAfterCali(i) == 0 ? 1 : 0;
    return true;
}

bool CDemoSenderData::IsFreeze(int) const {
    if (IsV()) return Group(m_processor) && Group(m_processor)->freeze;
    return m_sender.screenFrozen;
}

bool CDemoSenderData::IsBlackShow(int) const {
    if (IsV()) return Group(m_processor) && Group(m_processor)->black;
    return !m_sender.blackScreen;
}

bool CDemoSenderData::IsBetterGrayEnable(int) const {
    if (IsV()) return Group(m_processor) && Group(m_processor)->betterGray;
    return m_sender.betterGray;
}

bool CDemoSenderData::IsConnectionFromSender(int) const {
    if (IsV()) return m_processor && m_processor->cnntFromSender;
    return m_sender.layoutFromProcessor;
}

bool CDemoSenderData::IsZeroDelayEnable(int) const {
    return !IsV() && m_sender.zeroDelay;
}

uint8_t CDemoSenderData::GetOutputColorDepth(int) const {
    if (IsV()) return m_processor ? m_processor->outputColorDepth : 0;
    return m_sender.outputColorDepth;
}

float CDemoSenderData::GetSenderTemperature(int) const {
    if (IsV()) return m_processor ? float(m_processor->temperature) : 0.0f;
    return m_extra.temperature;
}

bool CDemoSenderData::GetSenderDMXInfo(int, SHwSenderDMX& out) const {
    if (IsV()) return false;
    std::memcpy(&out.z, m_extra.dmx, sizeof out.z);
    return true;
}

bool CDemoSenderData::GetSender3DInfo(int, SHwSender3D& out) const {
    if (IsV()) return false;
    if (!m_sender.supports3D && !m_sender.supportsNew3D) return false;
    out.bEnable3D = m_sender.mode3D != 0;
    out.bRightFirst = m_sender.order3D != 0;
    out.delayTime = m_extra.delay3D;
    out.mode = m_extra.mode3D;
    out.xOffset = m_sender.offset3D;
    out.yOffset = m_extra.yOffset3D;
    for (int k = 0; k < 8; ++k) out.rightEyeInputNumber[k].sourceType = m_extra.rightEye[k];
    return true;
}

QRect CDemoSenderData::GetPortArea(int, int port) const {
    if (IsV()) {
        const SVOutputPortEntry* p = OutPort(m_processor, port);
        return p ? QRect(QPoint(p->x, p->y), QPoint(p->x + p->width - 1, p->y + p->height - 1))
                 : QRect();
    }
    if (port < 0 || port >= 44) return QRect();
    const SZPortArea& a = m_sender.portAreas[port];
    return QRect(a.x, a.y, a.width, a.height);
}

QRect CDemoSenderData::GetSenderBound(int i) const {
    QRect bound;
    const int n = IsV() ? GetPortCount(i) : std::min(m_extra.portAreaCount, 44);
    for (int p = 0; p < n; ++p) bound |= GetPortArea(i, p);
    return bound;
}

float CDemoSenderData::GetSenderPortBrightCoef(int, int port) const {
    return port >= 0 && port < 64 ? m_sender.portBrightCoef[port] : 0.0f;
}

uint16_t CDemoSenderData::GetSenderPortBright(int, int group) const {
    if (!m_processor || group < 0 || group >= 16) return 0;
    return m_processor->portGroups[group].brightness;
}

bool CDemoSenderData::GetEnablePortBright(int) const {
    return m_processor && m_processor->portBrightEnable != 0;
}

bool CDemoSenderData::GetPeakBrightnessCoef(int, SHWPeakBrightnessCoefTable& out) const {
    if (IsV()) return false;
    out.bSharpen = m_sender.peakBrightnessEnabled ? 1 : 0;
    out.bEnable = m_sender.dynamicBrightnessEnabled ? 1 : 0;
    out.strength = m_sender.peakBrightnessCoef / 2;  // kept doubled, as the sender reports it
    for (int k = 0; k < 4; ++k) out.adjCoef[k] = m_sender.peakBrightnessAdjCoef[k];
    return true;
}

int CDemoSenderData::GetFiberCount(int) const {
    if (IsV()) return m_processor ? m_processor->fiberCount : 0;
    return m_sender.senderType == SEND_CARD_TYPE_VerrandelPRO ? 2 : 0;
}

bool CDemoSenderData::IsTModeEnable(int) const {
    return m_extra.tMode == 1 || m_extra.tMode == 2;
}

uint8_t CDemoSenderData::GetTestModeSignalRate(int) const {
    switch (m_extra.tMode) {
        case 1:
            return 30;
        case 2:
            return 50;
        default:
            return 60;
    }
}

bool CDemoSenderData::IsSupportTMode(int) const {
    return !IsV() && m_sender.supportsTMode;
}

bool CDemoSenderData::IsSupport3D(int) const {
    if (IsV()) return m_processor && m_processor->support.new3D;
    return m_sender.supports3D;
}

bool CDemoSenderData::IsSupportNew3D(int) const {
    if (IsV()) return m_processor && m_processor->support.new3D;
    return m_sender.supportsNew3D;
}

// The table reads the demo model through the sender logic.
#define TABLE_SUPPORT(name)                              \
    bool CDemoSenderData::name(int index) const {        \
        CSenderSupport::SetSenderIndex(uint32_t(index)); \
        return CSenderSupport::name();                   \
    }

TABLE_SUPPORT(IsSupportArtnet)
TABLE_SUPPORT(IsSupportDMX)
TABLE_SUPPORT(IsSupportPictureAdj)
TABLE_SUPPORT(IsSupportPortBrightness)
TABLE_SUPPORT(IsSupportControlShowVideo)
TABLE_SUPPORT(IsSupportHDRtoHLG)
TABLE_SUPPORT(IsSupportZeroLatency)
TABLE_SUPPORT(IsSupportLowLatency)
TABLE_SUPPORT(IsSupportOpticFibere)
TABLE_SUPPORT(IsSupportControlSetEDID)
TABLE_SUPPORT(IsSupportLongFrame)
TABLE_SUPPORT(IsSupportNetControl)
TABLE_SUPPORT(IsSupportScreenColorAndBrt)
TABLE_SUPPORT(IsSupportColorSpace)
TABLE_SUPPORT(IsSupportSyncSource)
TABLE_SUPPORT(IsSupportSenderRename)
TABLE_SUPPORT(IsSupportSendRcvLayOut)
TABLE_SUPPORT(IsSupportRotate)
TABLE_SUPPORT(IsSupportCustomTestPatterns)
TABLE_SUPPORT(IsSupportTestPatternCMY)
TABLE_SUPPORT(IsSupportLayerZoom)
TABLE_SUPPORT(IsSupportAdvancedBlendlineLabel)
TABLE_SUPPORT(IsSupportLayerCut)
TABLE_SUPPORT(IsSupportShowFeedstage)
TABLE_SUPPORT(IsSupportInputAudio)
#undef TABLE_SUPPORT

bool CDemoSenderData::IsSupportSaveProject(int) const {
    return m_sender.projectAreaStart != 0 && m_sender.projectAreaSize != 0;
}

QString CDemoSenderData::GetSenderTypeName(int) const {
    if (IsV()) return ProcessorTypeNameOf(m_processor ? uint32_t(m_processor->processorType) : 0);
    return SenderTypeNameOf(int(m_sender.senderType));
}

QString CDemoSenderData::GetSenderEdition(int) const {
    if (IsV())
        return m_processor ? QStringLiteral("%1.0%2")
                                 .arg(m_processor->versionMajor)
                                 .arg(m_processor->versionMinor)
                           : QString();
    return QStringLiteral("%1.%2").arg(m_sender.version >> 8).arg(m_sender.version & 0xFF);
}

QSize CDemoSenderData::GetCanvasSize(int) const {
    if (IsV()) {
        const SScreenGroupVInfo* g = Group(m_processor);
        return g ? QSize(g->canvasWidth, g->canvasHeight) : QSize();
    }
    return QSize(m_sender.canvasWidth, m_sender.canvasHeight);
}

bool CDemoSenderData::GetSenderIPInfo(int, SHwIPInfo& out) const {
    auto word = [](const uint8_t* b) {
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    };
    if (m_sender.ipMode) out.bAutoGetIP = 1;
    out.ipAddr = word(m_sender.ipAddress);
    out.subnetMask = word(m_sender.subnetMask);
    out.gateway = word(m_sender.gateway);
    return true;
}

uint16_t CDemoSenderData::GetSubBoardCount(int) const {
    return m_sender.subBoardCount;
}

namespace {

const SZSubBoard* SubBoardOf(const SNewSenderCardInfo& r, int board) {
    const int n = std::min<int>(r.subBoardCount, int(sizeof(r.subBoards) / sizeof(r.subBoards[0])));
    return board >= 0 && board < n ? &r.subBoards[board] : nullptr;
}

}  // namespace

// 255 for a board the record does not list, as the live store answers.
uint16_t CDemoSenderData::GetSubBoardType(int, int board) const {
    const SZSubBoard* b = SubBoardOf(m_sender, board);
    return b ? b->boardType : 255;
}

uint8_t CDemoSenderData::GetSubBoardSignal(int, int board, unsigned char* out) const {
    const SZSubBoard* b = SubBoardOf(m_sender, board);
    if (!b) return 0;
    if (out) std::copy(std::begin(b->boardInputs), std::end(b->boardInputs), out);
    return b->boardSignal;
}

uint32_t CDemoSenderData::GetLowDelayWidth(int) const {
    return m_extra.lowDelayWidth;
}

int CDemoSenderData::GetVSyncDelay(int) const {
    int32_t d;
    std::memcpy(&d, m_sender.vsyncDelay, 4);
    return d;
}

uint8_t CDemoSenderData::GetVSyncMultiFreq(int) const {
    return m_sender.vsyncMultiFreq;
}

// Layer 0's source decides the input: 16 HDMI, 1 DVI; the override byte
// means the automatic choice.
int CDemoSenderData::GetSenderVideoInputType(int) const {
    if (IsV()) return m_processor ? 1 : -1;
    if (m_extra.inputTypeOverride) return 0;
    const uint8_t source = m_sender.layers[0].layerSource;
    return source == 16 ? 1 : source == 1 ? 2 : -1;
}

// The chosen input becomes layer 0's source and the first input entry; the
// first two entries change places only when the second is of the chosen type,
// so choosing the same input again moves nothing.
void CDemoSenderData::SetVideoInput(int video) {
    if (IsV()) return;
    m_extra.inputTypeOverride = video == 0 ? 1 : 0;
    if (video == 0) return;
    const uint8_t type = video == 1 ? 16 : 1;
    m_sender.layers[0].layerSource = type;
    if (m_sender.inputs[0].inputKind != type && m_sender.inputs[1].inputKind == type)
        std::swap(m_sender.inputs[0], m_sender.inputs[1]);
}

bool CDemoSenderData::GetPortGroupInfo(int, SHwPortGroupInfo& out) const {
    out.groupCount = std::min(out.groupCount, 8);
    const int count = IsV() ? 8 : std::min(int(m_sender.portGroupCount), 8);
    out.groupCount = count;
    for (int g = 0; g < count; ++g) {
        const char* name = IsV() ? (m_processor ? m_processor->portGroups[g].name : "")
                                 : reinterpret_cast<const char*>(m_sender.portGroups[g].groupData);
        const QString text = Gbk(name, 32);
        out.groups[g].groupName = text.isEmpty() ? QStringLiteral("Group %1").arg(g + 1) : text;
        const uint8_t* flags = IsV()
                                   ? (m_processor ? m_processor->portGroups[g].portFlags : nullptr)
                                   : m_sender.portGroups[g].groupPortMask;
        if (flags) std::memcpy(out.groups[g].portMask, flags, 8);
    }
    return true;
}

// The demo cards of project sender 0 rebuilt from its ports' cabinets, as
// the receiver logic's demo operations would add them.
void CDemoSenderData::UpDateDataProjectToSender() {
    SetToDefault();
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(0) : nullptr;
    if (!s || !g_pDemoReceiverData) return;
    for (int p = 0; p < s->GetPortCount(); ++p) {
        CPort* port = s->GetPort(p);
        if (!port) continue;
        g_pDemoReceiverData->RemovePortRcvs(0, p);
        const int count = port->m_portProject.GetTileSet()->GetCount();
        CTileSet tiles;
        port->GetPortTileSetOrBackupSrc(tiles);
        CTileSet ordered;
        if (tiles.GetCount() > 0) tiles.GetTileSetNumberedNormalization(ordered);
        const QPoint origin = ordered.GetBound().topLeft();
        // The cabinet of each connection number, looked up once: the first
        // cabinet in set order whose numbers hold it, as a search would find.
        std::vector<const CTile*> byRcv(size_t(std::max(count, 0)), nullptr);
        for (int t = 0; t < ordered.GetCount(); ++t) {
            const CTile* tile = ordered.GetTile(t);
            if (!tile || tile->GetBeginRcvCnnt() == -1) continue;
            const int b = tile->GetBeginRcvCnnt();
            for (int k = std::max(b, 0); k < b + tile->GetMultiRcvsCount() && k < count; ++k)
                if (!byRcv[size_t(k)]) byRcv[size_t(k)] = tile;
        }
        for (int i = 0; i < count; ++i) {
            const int n = port->m_bBackupDest ? count - 1 - i : i;
            const CTile* tile = byRcv[size_t(n)];
            if (!tile) continue;
            const QRect rect = tile->GetMultiRcvRect(n - tile->GetBeginRcvCnnt());
            if (g_pProjectData->GetDemoModeEnable())
                g_pDemoReceiverData->AddReceiverInfo(0, p, rect.translated(-origin));
        }
    }
    g_pDemoReceiverData->SetBlendlineColorBright();
}

void CDemoSenderData::UpDateDataToProjectSender() {
    if (!g_pProjectData || g_pProjectData->GetSenderCount() < 1) return;
    const bool v = IsV();
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        if (!s) continue;
        s->SetDeviceClass(v ? 4 : 2);
        s->SetProcessorType(int(GetSenderTypeValue(i)));
        // The demo device holds no name of its own: the name the project gave
        // the sender (the model's, at the demo's start) stays.
        const QString name = GetSenderName(i);
        if (!name.isEmpty()) s->SetSenderName(name);
        s->SetPortCount(GetPortCount(i));
        s->SetBrightness(GetSenderBrightness(i));
        SHwColorTemp ct;
        GetSenderColorTemp(i, ct);
        s->SetAdjByColorTemp(v ? ct.bEnable != 0 : ct.colorTemp != 0);
        s->SetColorTempValue(ct.colorTemp);
        s->SetCurColorRGB(QColor::fromRgba64(ct.gainR * 257, ct.gainG * 257, ct.gainB * 257));
        s->SetCurTestModel(GetTestmode(i));

        SHwPictureAdjust pic;
        GetPictureAdjustParam(i, pic);
        s->SetPicAdjEnable(pic.bEnable == 1);
        s->SetSatuValue(int(double(pic.saturation) * 100.0));
        s->SetContrastValue(int(double(pic.contrast) * 100.0));
        if (v) {
            s->SetHueValue(int(double(pic.hue) * 1024.0));
            s->SetBrightCompValue(pic.brightComp);
        } else {
            s->SetHueValue(int(double(pic.hue) * 100.0 + 3000.0));
            s->SetBrightCompValue(pic.brightComp + 30);
        }

        const uint8_t hdr = GetHDRStatus(i);
        s->SetHDRStatus(hdr);
        s->SetHDRDynamicCali(IsHDRDynamicCalibrationEnable(i));
        s->SetColorSpaceTransMode(ETrasSpaceMode(GetHDRColorTranslate(i)));
        s->SetExactColor(IsExactColorEnable(i));
        SExactColorParam exact;
        float custom[8] = {};
        GetHDRColorSpaceCustomData(i, custom);
        exact.bExactColor = IsExactColorEnable(i);
        exact.colorMode = GetColorSpaceMode(i);
        for (int c = 0; c < 4; ++c) {
            SHwLXY pre, post;
            GetCaliPreRGBWLxy(i, c, &pre);
            GetAfterCaliRGBWLxy(i, c, &post);
            exact.preScreen[c].luminance = pre.lumi;
            exact.preScreen[c].lumX = pre.x;
            exact.preScreen[c].lumY = pre.y;
            exact.primaries[c].luminance = post.lumi;
            exact.primaries[c].lumX = post.x;
            exact.primaries[c].lumY = post.y;
            exact.primaries[c].spaceX = custom[2 * c];
            exact.primaries[c].spaceY = custom[2 * c + 1];
        }
        exact.preScreenMode = GetCalibrationPreKnowFlag(i);
        exact.bKnown = GetRGBWKnownFlagAfterCali(i);
        exact.colorTransform = GetHDRColorTranslate(i);
        exact.ledBrightness = GetHDRSrceenBright(i);
        exact.hdrStatus = hdr;
        exact.bHdrDynamicCali = IsHDRDynamicCalibrationEnable(i);
        s->SetExactColorInfo(exact);

        // Art-Net and DMX: the Z fields from the demo block, else off.
        SenderDMX dmx;
        s->GetDMX(dmx);
        SHwSenderDMX hw{};
        const bool z = GetSenderDMXInfo(i, hw);
        const SHwSenderDMXZ& d = hw.z;
        dmx.netAddress = z ? d.portAddress >> 8 : 0;
        dmx.subNetAddress = z ? (d.portAddress >> 4) & 0xF : 0;
        dmx.universe = z ? d.portAddress & 0xF : 0;
        dmx.brightness = {z && d.bBright != 0, z ? d.bright.channel : 0};
        dmx.rgb = {z && d.bColor != 0, z ? d.color[0].channel : 0};
        dmx.colorTemp = {z && d.bColorTemp != 0, z ? d.colorTemp.channel : 0};
        dmx.testMode = {z && d.bTestMode != 0, z ? d.testModeChannel : 0};
        dmx.brightnessMax = z ? d.bright.maximum : 0;
        dmx.brightnessMin = z ? d.bright.minimum : 0;
        dmx.rMax = z ? d.color[0].maximum : 0;
        dmx.rMin = z ? d.color[0].minimum : 0;
        dmx.gMax = z ? d.color[1].maximum : 0;
        dmx.gMin = z ? d.color[1].minimum : 0;
        dmx.bMax = z ? d.color[2].maximum : 0;
        dmx.bMin = z ? d.color[2].minimum : 0;
        dmx.gChannel = z ? d.color[1].channel : 0;
        dmx.bChannel = z ? d.color[2].channel : 0;
        dmx.colorTempMax = z ? d.colorTemp.maximum * 100 : 0;
        dmx.colorTempMin = z ? d.colorTemp.minimum * 100 : 0;
        s->SetDMX(dmx);

        SHwSender3D hw3;
        GetSender3DInfo(i, hw3);
        Sender3D d3;
        s->Get3D(d3);
        d3.bEnable = hw3.bEnable3D;
        d3.mode = hw3.mode;
        d3.rightOffsetH = hw3.xOffset;
        d3.rightOffsetV = hw3.yOffset;
        d3.bRightFirst = !hw3.bRightFirst;
        d3.delayTime = int(hw3.delayTime);
        for (int k = 0; k < 4; ++k) d3.right[k] = LayerSignalOf(hw3.rightEyeInputNumber[k]);
        // The record's four layer-signal bytes are the layers' left-eye inputs.
        if (!v)
            for (int k = 0; k < 4; ++k) d3.left[k].sourceType = m_sender.data3D[k];
        else if (const SScreenGroupVInfo* g = Group(m_processor))
            LeftEyesOfLayers(*g, d3.left);
        s->Set3D(d3);
        GradingToProject(i, *s);

        s->SetFreezed(IsFreeze(i));
        s->SetBlackout(IsBlackShow(i));
        s->SetBetterGray(IsBetterGrayEnable(i));
        s->SetZeroLatency(IsZeroDelayEnable(i));
        s->SetLowLatency(IsZeroDelayEnable(i));
        s->SetFiberout(!v && m_sender.fibreOutput);
        s->SetSyncSource(false);
        s->SetVideoSetInfo(EVideoSelect(GetSenderVideoInputType(i)));
        if (!v && m_sender.senderType == SEND_CARD_TYPE_Mordavel) {
            s->SetInputAudio(m_sender.inputAudio);
            s->SetInputVolume(g_pSenderLogic ? g_pSenderLogic->GetHeadPhoneVolume(i) : 0);
        }
        s->SetVSyncMultiFreq(m_sender.vsyncMultiFreq);
        s->SetVsyncDelay(uint32_t(GetVSyncDelay(i)));
        for (int p = 0; p < GetPortCount(i); ++p)
            if (CPort* port = s->GetPort(p)) port->SetPortArea(GetPortArea(i, p));

        SHwPortGroupInfo info;
        info.groupCount = 8;
        GetPortGroupInfo(i, info);
        SPortGroupParam groups;
        groups.bEnable = !v;
        groups.validCount = v ? 0 : info.groupCount;
        for (int g = 0; g < 8; ++g) {
            SPortGroupEntry& e = groups.groups[g];
            e.name = QString::fromUtf8(info.groups[g].groupName.toUtf8().left(32));
            std::memcpy(e.portFlags, info.groups[g].portMask, sizeof e.portFlags);
            e.brightness = v ? 0 : 100;
            if (v) continue;
            for (int p = 0; p < GetPortCount(i) && p < 64; ++p)
                if ((info.groups[g].portMask[p / 8] >> (p % 8)) & 1) {
                    e.brightness = int(uint16_t(GetSenderPortBrightCoef(i, p) * 100.0f));
                    break;
                }
        }
        s->SetPortGroupInfo(groups);
        VideoToProject(i, *s);
    }
}

namespace {

void SetBit(uint8_t* bits, int n, int size) {
    if (n >= 0 && n < 8 * size) bits[n / 8] |= uint8_t(1u << (n % 8));
}

}  // namespace

void CDemoSenderData::CopyDataToMonitorForZ(int index, SDetectSenderData& data) const {
    const SNewSenderCardInfo& r = m_sender;
    data.prcClass = 2;
    data.senderID = uint32_t(index);
    data.portCount = GetPortCount(index);
    data.testMode = r.testMode;
    const int bits = int(sizeof data.portCnntRcvInfo);
    for (int p = 0; p < data.portCount && p < 44; ++p)
        if (r.portFlags[p] & 1) SetBit(data.portCnntRcvInfo, p, bits);
    data.type = int(r.senderType);
    data.bVideoOutput = false;
    data.name = Gbk(r.senderName, 64);
    data.typeName = r.showCustomType && r.customTypeSet && r.customTypeName[0]
                        ? QString::fromLatin1(r.customTypeName, int(strnlen(r.customTypeName, 16)))
                        : SenderTypeNameOf(int(r.senderType));
    data.showTypeName = QStringLiteral("%1 %2.%3")
                            .arg(data.typeName)
                            .arg(r.version >> 8)
                            .arg(double(r.version & 0xFF), 0, 'f', 1);
    data.bLocked = r.screenFrozen;
    data.bSupportVideo = r.senderType != SEND_CARD_TYPE_GestrinEx;
    data.bSupportSaveProject = IsSupportSaveProject(index);
    data.bBlack = !r.blackScreen;
    data.fiberCount = r.fibrePortCount;
    data.fiberPortCount = 10;
    data.bBetterGray = r.betterGray;
    data.bCnntFromSender = r.layoutFromProcessor;
    data.bBrightnessValue = RoundHalfAway(double(r.brightness) * 100.0);
    data.temperature = m_extra.temperature;
    std::memcpy(data.portBackupInfo, r.portBackupSigns, 8);
    if (r.senderType == SEND_CARD_TYPE_Corvellin || r.senderType == SEND_CARD_TYPE_VerrandelPRO) {
        for (int p = 20; p < 40; ++p) {
            if (r.portFlags[p] & 1) SetBit(data.portCnntRcvInfo, p, bits);
            SetBit(data.portBackupInfo, p, int(sizeof data.portBackupInfo));
        }
        for (int f = 0; f < 4; ++f)
            if (r.portFlags[40 + f] & 1) data.fiberCnntPortInfo |= 1u << f;
    }
    data.allInputSignal.clear();
    // The first entry of each input number counts; it shows when enabled.
    for (int number = 0; number < 255; ++number)
        for (const SSenderVideoInfo& in : r.inputs)
            if (in.inputKind == number) {
                if (in.inputValid & 1 && in.inputWidth * in.inputHeight != 0) {
                    SInputSignalInfo s;
                    s.signalType = uint8_t(number);
                    s.width = in.inputWidth;
                    s.height = in.inputHeight;
                    s.frequency = double(in.frameRate);
                    if (g_pFeedstageLogic)
                        s.signalName = g_pFeedstageLogic->GetVideoInputString(index, number);
                    data.allInputSignal.append(s);
                }
                break;
            }
}

void CDemoSenderData::CopyDataToMonitorForV(int index, SDetectSenderData& data) const {
    const SProcessorVInfo* v = m_processor;
    data.prcClass = 4;
    data.senderID = uint32_t(index);
    if (!v) return;
    const SScreenGroupVInfo* g = v->CurGroup();
    data.portCount = v->portCount;
    data.testMode = uint8_t(g ? g->testMode : 0);
    for (int p = 0; p < v->portCount; ++p) {
        const SVOutputPortEntry* e = OutPort(v, p);
        if (e && e->cnntRcv) SetBit(data.portCnntRcvInfo, p, int(sizeof data.portCnntRcvInfo));
    }
    data.type = v->processorType;
    data.bVideoOutput = false;
    data.name = QString::fromUtf8(v->name, int(strnlen(v->name, sizeof v->name)));
    data.typeName = ProcessorTypeNameOf(uint32_t(v->processorType));
    data.showTypeName =
        QStringLiteral("%1 %2.%3").arg(data.typeName).arg(v->versionMajor).arg(v->versionMinor);
    data.bLocked = g && g->freeze;
    data.bSupportVideo = true;
    data.bSupportSaveProject = v->support.saveProject != 0;
    data.fiberCount = v->fiberCount;
    data.fiberPortCount = v->fiberPortTotal / 2;
    data.bBlack = g && g->black;
    data.bBetterGray = g && g->betterGray;
    data.bCnntFromSender = v->cnntFromSender != 0;
    data.bBrightnessValue = g ? g->brightness / 100 : 0;
    data.temperature = float(v->temperature);
    data.allInputSignal.clear();
    for (int b = 0; b < std::min(v->boardCount, 64); ++b) {
        const SBoardInfo& board = v->boards[b];
        if (!board.present || board.boardClass != 4) continue;
        for (const SVInputEntry& in : board.inputs) {
            if (!in.present) continue;
            SInputSignalInfo s;
            s.slotNum = in.slotNum;
            s.sourceIndex = in.sourceIndex;
            s.signalType = in.signalType;
            s.width = in.width;
            s.height = in.height;
            s.frequency = in.frameRate;
            if (g_pFeedstageLogic)
                s.signalName = g_pFeedstageLogic->GetProcessorInputTypeName(
                    index, in.slotNum, in.sourceIndex, in.signalType, true, true);
            data.allInputSignal.append(s);
        }
    }
}

bool CDemoSenderData::IsBlackFade(int) const {
    return IsV() && m_processor && m_processor->blackFade;
}

float CDemoSenderData::GetBlackFadeTime(int) const {
    if (!IsV()) return 0.0f;
    const SScreenGroupVInfo* g = Group(m_processor);
    return g ? g->blackFadeTime : 0.0f;
}

bool CDemoSenderData::IsHDREnable(int) const {
    if (IsV()) return Group(m_processor) && Group(m_processor)->hdrState != 0;
    return m_sender.hdrEnabled;
}

bool CDemoSenderData::IsSupportHLG(int) const {
    if (IsV()) return m_processor && m_processor->support.hdr;
    return m_sender.supportsHLG;
}

bool CDemoSenderData::IsSupportInputRange(int) const {
    return IsV() || m_sender.supportsInputRange;
}

bool CDemoSenderData::IsOpticalFiberOutputEnable(int) const {
    return m_sender.fibreOutput;
}

bool CDemoSenderData::IsPortExistBackupSign(int i, int port) const {
    const uint32_t type = GetSenderTypeValue(i);
    const int last = type == SEND_CARD_TYPE_VerrandelPRO || type == SEND_CARD_TYPE_Corvellin
                         ? 39
                         : GetPortCount(i) - 1;
    if (port < 0 || port > last) return false;
    if (IsV()) {
        const SVOutputPortEntry* p = OutPort(m_processor, port);
        return p && p->backup;
    }
    return port < 64 && (m_sender.portBackupSigns[port / 8] >> (port % 8)) & 1;
}

bool CDemoSenderData::IsSupportVSyncDelay(int) const {
    if (IsV()) return false;
    const uint32_t t = m_sender.senderType;
    return t == 17 || t == 27 || t == 35 || t == 44 || t == 46;
}

bool CDemoSenderData::IsOpticalFiberConnectted(int i, int fibre) const {
    const uint32_t t = GetSenderTypeValue(i);
    if (t != 44 && t != 35) return false;
    const int slot = fibre + 2 * GetPortCount(i);
    return slot >= 0 && slot < 44 && (m_sender.portFlags[slot] & 1);
}

bool CDemoSenderData::IsPortCheckedInGroup(int, int group, int port) const {
    if (group < 0 || group > 15 || port < 0 || port > 63) return false;
    const uint8_t* flags = IsV()
                               ? (m_processor ? m_processor->portGroups[group].portFlags : nullptr)
                               : m_sender.portGroups[group].groupPortMask;
    return flags && (flags[port / 8] >> (port % 8)) & 1;
}

bool CDemoSenderData::IsVideoBitSupport(int i) const {
    const uint32_t t = GetSenderTypeValue(i);
    return t == 17 || t == 35 || t == 36 || t == 44 || t == 50;
}

bool CDemoSenderData::IsSupportSplitLine(int) const {
    if (IsV()) return true;
    const uint32_t t = m_sender.senderType;
    return (t == 35 || t == 44 || t == 46) && m_sender.supportsSplitLine;
}

bool CDemoSenderData::IsSupport10BitAnd12Bit(int) const {
    if (IsV()) return m_processor && uint32_t(m_processor->processorType) == SENDER_TYPE_YARROWIN;
    const uint32_t t = m_sender.senderType;
    return t == 17 || t == 35 || t == 36 || t == 44 || t == 53 || t == 73 ||
           m_sender.supports10And12Bit;
}

bool CDemoSenderData::IsSupportGrading(int) const {
    return IsV() && m_processor && uint32_t(m_processor->processorType) == SENDER_TYPE_YARROWIN;
}

bool CDemoSenderData::IsSupportSignalChange(int) const {
    if (!g_pProjectData) return false;
    const uint32_t t = uint32_t(g_pProjectData->GetDemoSenderType());
    return t == 16 || t == 17 || t == 35 || t == 46 || t == SENDER_TYPE_YARROWIN;
}

uint8_t CDemoSenderData::GetOutputSpeed(int i) const {
    return IsSupportGrading(i) ? 1 : 0;
}

bool CDemoSenderData::GetInputAudio(int, SSignalPosInfo& out) const {
    if (IsV() || m_sender.senderType != SEND_CARD_TYPE_Mordavel) return false;
    out.sourceType = m_sender.inputAudio;
    return true;
}

bool CDemoSenderData::GetCustomTestRGB(int, SHwCustomerRGB& out) const {
    out.red = out.green = out.blue = 100;
    return true;
}

// The first group that holds a port keeps it; later groups lose it.
bool CDemoSenderData::GetAllCheckedPort(int i, unsigned char* flags) {
    if (!flags) return false;
    const int ports = std::min(GetPortCount(i), 64);
    for (int g = 0; g < 16; ++g) {
        uint8_t* bits = IsV() ? (m_processor ? m_processor->portGroups[g].portFlags : nullptr)
                              : m_sender.portGroups[g].groupPortMask;
        if (!bits) continue;
        for (int p = 0; p < ports; ++p) {
            if (!((bits[p / 8] >> (p % 8)) & 1)) continue;
            if (flags[p])
                bits[p / 8] &= uint8_t(~(1u << (p % 8)));
            else
                flags[p] = 1;
        }
    }
    return true;
}

QString CDemoSenderData::GetSenderPresetName(int, int preset, bool numbered, int number) const {
    QString name;
    if (IsV()) {
        const SScreenGroupVInfo* g = Group(m_processor);
        if (!g || preset < 0 || preset >= 128) return QString();
        name =
            QString::fromUtf8(g->presets[preset].name, int(strnlen(g->presets[preset].name, 64)));
    } else {
        if (preset < 0 || preset >= 16) return QString();
        const char* text = m_sender.presets[preset].presetName;
        name = QString::fromLocal8Bit(text, int(strnlen(text, 47)));
    }
    if (!numbered) return name;
    const int shown = IsV() && !name.isEmpty() ? number + 1 : preset + 1;
    return QStringLiteral("%1.").arg(shown) + (name.isEmpty() ? QObject::tr("空白") : name);
}

uint8_t CDemoSenderData::GetSenderIsPresetColor(int, int preset) const {
    if (IsV() || preset < 0 || preset >= 16) return 0;
    return m_sender.presets[preset].presetIsColor ? 1 : 0;
}

QString CDemoSenderData::GetInputSignalInfo(int) const {
    if (IsV()) return QString();
    const uint32_t t = m_sender.senderType;
    if (t != 21 && t != 8 && t != 12 && t != 54) return QString();
    const SSenderVideoInfo* first = nullptr;
    for (const SSenderVideoInfo& in : m_sender.inputs)
        if (in.inputValid == 1) {
            first = &in;
            break;
        }
    if (m_sender.layers[0].layerSource == 0 || !first) return QObject::tr("无信号");
    const QString kind = first->inputKind == 16  ? QStringLiteral("HDMI")
                         : first->inputKind == 1 ? QStringLiteral("DVI")
                                                 : QString();
    if (kind.isEmpty()) return QString();
    return QStringLiteral("%1 %2x%3@%4Hz")
        .arg(kind)
        .arg(first->inputWidth)
        .arg(first->inputHeight)
        .arg(double(first->frameRate), 0, 'g');
}

QString CDemoSenderData::GetSenderTime(int) const {
    QDateTime when(QDate(2000, 1, 1), QTime(0, 0, 0));
    const SZSenderTime& c = m_sender.senderTime;
    if (!IsV() && c.year && c.month && c.day)
        when = QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second));
    return when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
