/*
 * Keeps the models of the connected video processors in a map by ID and answers questions about
 * them by ID or by position in that map. Most lookups go through GetProcessorInfo, which gives
 * null for an unknown ID, and the callers turn that null into a neutral answer. The larger half
 * copies a model into a flat SProcessorVInfo record: GetProcessVInfoByID picks the Copy helpers by
 * a part number, where -1 resets and fills the whole record and other values refresh one area of a
 * record filled earlier. The analyzer created in the constructor holds a pointer back to this
 * object.
 */
#include "ProcessorVInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "ProcessorVAnalyzer.h"
#include "ResultCode.h"

namespace {

// One row of the board-type table: the numeric type and the two pieces of text that
// GetProcessorType joins around the slot number.
struct SBoardTypeText {
    int type;
    const char* word;
    const char* suffix;  // null: the word alone
};

// Searched from the top by GetProcessorType, so the order has no meaning as long as each type
// appears once. A type without a row is shown as "Unknow". Rows with a null suffix are boards
// whose text carries no slot number.
const SBoardTypeText kBoardTypes[] = {
    {16, "INPUT", "DVIx4"},          {17, "INPUT", "HDMIx4"},        {18, "INPUT", "2IN1_IN"},
    {19, "INPUT", "SDIx4"},          {20, "INPUT", "HDMI(2.1)"},     {21, "INPUT", "DPx4"},
    {22, "INPUT", "SDIx4(3G)"},      {23, "INPUT", "DPx2"},          {27, "INPUT", "HDMIx2"},
    {28, "INPUT", "SDIx2"},          {128, "OUTPUT", "10G FIBER"},   {129, "OUTPUT", "10 NetPort"},
    {130, "OUTPUT", "PORT"},         {131, "OUTPUT", "5G NetPort"},  {132, "OUTPUT", "20 NetPort"},
    {133, "OUTPUT", "5G FIBERx4"},   {134, "OUTPUT", "10G FIBERx2"}, {135, "OUTPUT", "10G FIBERx4"},
    {136, "OUTPUT", "5G NetPortx6"}, {160, "OUTPUT", "DVIx4"},       {192, "OUTPUT", "Preview Out"},
    {240, "Main", nullptr},          {241, "Back", nullptr},         {248, "Front", nullptr},
};

// Builds the version suffix with a leading space, so it can be appended straight to a type name.
// The minor number is padded with a space to two places: 1 and 5 give " 1. 5", 1 and 12 give "
// 1.12". Two full-width ints need at most 24 characters, which fits the buffer.
std::string VersionText(const SVRegularBasicInfo& b) {
    char v[32];
    std::snprintf(v, sizeof v, " %d.%2d", b.versionMajor, b.versionMinor);
    return v;
}

}  // namespace

// The analyzer receives this before the object is complete; that works because its constructor
// only stores the pointer.
CProcessorVInfo::CProcessorVInfo(SCreateSetInfo& info)
    : CProcessorInfo(info), m_processorVAnalyzer(new CProcessorVAnalyzer(this)) {}

// The models go first and the analyzer last, while the object the analyzer points to still exists.
CProcessorVInfo::~CProcessorVInfo() {
    m_mapProcessorInfo.clear();
    m_processorVAnalyzer.reset();
}

// The length works in both directions: on entry it is the size of the buffer, on return the full
// size of the text, even if less was copied. "Unknow" into a buffer of 4 leaves "Unkn" and sets
// the length to 6, so a caller can see that the text was cut. A null buffer or a length of 0 or
// less copies nothing and only asks for the size.
void CProcessorVInfo::PutText(const std::string& text, char* buffer, int& length) {
    if (buffer && length > 0) {
        const size_t room = size_t(length);
        // Clearing the whole buffer first is what ends the text with a zero byte. A text that
        // fills the buffer exactly, or is cut, has no terminator, so callers must go by the
        // length.
        std::memset(buffer, 0, room);
        std::memcpy(buffer, text.data(), std::min(room, text.size()));
    }
    length = int(text.size());
}

// The map keeps ownership. The pointer is good until the entry is removed, which
// DeleteAllProcessorVInfo does for all of them at once, so callers should not hold it across that
// call.
CHwProcessorInfo* CProcessorVInfo::GetProcessorInfo(unsigned int id) const {
    auto it = m_mapProcessorInfo.find(id);
    return it == m_mapProcessorInfo.end() ? nullptr : it->second.get();
}

// First means first in the map's iteration order, the same order that the index-based methods
// count in. Null if no processor is held.
CHwProcessorInfo* CProcessorVInfo::GetFirstProcessorInfo() const {
    return m_mapProcessorInfo.empty() ? nullptr : m_mapProcessorInfo.begin()->second.get();
}

// Refuses an ID that is already present and leaves its model untouched, so a repeated call cannot
// throw away data already read.
bool CProcessorVInfo::AddProcessorInfo(unsigned int id) {
    if (m_mapProcessorInfo.count(id)) return false;
    m_mapProcessorInfo[id].reset(new CHwProcessorInfo());
    return true;
}

// An ID that is already held is refused with the same code that the demo setters below return for
// an ID that is not held. On success the new model is filled by its own demo setup before anyone
// else sees it.
uint32_t CProcessorVInfo::DemoDevice_Init(unsigned int id, int type) {
    if (!AddProcessorInfo(id)) return 0xE0830259u;
    GetProcessorInfo(id)->DemoDevice_Init(int(id), type);
    return RC_OK;
}

// Every pointer handed out earlier by the lookup methods is invalid after this call.
void CProcessorVInfo::DeleteAllProcessorVInfo() {
    m_mapProcessorInfo.clear();
}

// The guard for the index-based methods: only 0 to count - 1 passes, so a negative index is turned
// away before it reaches std::advance.
bool CProcessorVInfo::IsConnectedByIndex(int index) {
    return index >= 0 && index < GetProcessorCount();
}

bool CProcessorVInfo::IsConnectedByID(unsigned int id) {
    return GetProcessorInfo(id) != nullptr;
}

// Counts entries up to the ID, the reverse of GetIDByIndex. An unknown ID gives 0, which is also
// the position of the first processor; use IsConnectedByID where the difference matters.
int CProcessorVInfo::GetIndexByID(unsigned int id) {
    int i = 0;
    for (const auto& e : m_mapProcessorInfo) {
        if (e.first == id) return i;
        ++i;
    }
    return 0;
}

// Walks the map to the given position. A position is not a lasting handle: adding a processor can
// move the others, so store the ID instead. An index out of range gives 0.
unsigned int CProcessorVInfo::GetIDByIndex(int index) {
    if (!IsConnectedByIndex(index)) return 0;
    auto it = m_mapProcessorInfo.begin();
    std::advance(it, index);
    return it->first;
}

// False also covers an unknown ID.
bool CProcessorVInfo::IsLayoutMapFromProcessor(unsigned int id) {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    return p && p->GetProcessorOtherInfo()->GetRealMapping();
}

// Gives the number of network ports, which some types report as half unless all is set. The ID
// from GetIDByIndex needs no null check, because the index was verified on the line before and the
// entry therefore exists.
int CProcessorVInfo::GetPortCountByIndex(int index, bool all) {
    if (!IsConnectedByIndex(index)) return 0;
    const SVRegularBasicInfo* b = GetProcessorInfo(GetIDByIndex(index))->GetProcessorBasicInfo();
    const int ports = int(b->netPortCount);
    if (all) return ports;
    // The halving depends on type and fibre count together. Type 0x20002 with 20 network ports
    // gives 20 at 8 fibre ports and 10 at 9; types 0x20004 and 0x2000B are halved from the first
    // fibre port on. An odd count rounds down.
    const bool halved =
        (b->processorType == 0x20002 && b->fiberPortCount >= 9) ||
        ((b->processorType == 0x20004 || b->processorType == 0x2000B) && b->fiberPortCount >= 1);
    return halved ? ports / 2 : ports;
}

// The full count with no halving, as GetPortCountByIndex gives with all set.
int CProcessorVInfo::GetPortCountByID(unsigned int id) {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    return p ? int(p->GetProcessorBasicInfo()->netPortCount) : 0;
}

// An index out of range reads as not connected, the same answer as a port without a receiver.
bool CProcessorVInfo::IsPortConnectRcvsByIndex(int index, int port) {
    if (!IsConnectedByIndex(index)) return false;
    return GetProcessorInfo(GetIDByIndex(index))->IsPortCnntRcv(port);
}

bool CProcessorVInfo::IsPortConnectRcvsByID(unsigned int id, int port) {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    return p && p->IsPortCnntRcv(port);
}

// Returns the load of one port as a ratio, not as a number out of 100: 1.0 is a full port, and
// larger values mean the area does not fit. It works out how many rows of the given width a port
// can carry under two limits and divides the wanted rows by the smaller one. An unknown ID or a
// zero side gives 0.
double CProcessorVInfo::GetPortUsePercent(unsigned int id, int width, int height) {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    if (!p || width == 0 || height == 0) return 0.0;
    const SVRegularBasicInfo* b = p->GetProcessorBasicInfo();
    // Turns the speed code into the factor used below: 0 to 1, 1 to 5, 2 to 2, 3 to 10; another
    // code is used as it stands. The tests read portSpeed and not g, otherwise code 0 would become
    // 1 and then match the next test and end as 5.
    double g = b->portSpeed;
    if (b->portSpeed == 0) g = 1;
    if (b->portSpeed == 1) g = 5;
    if (b->portSpeed == 2) g = 2;
    if (b->portSpeed == 3) g = 10;
    // Splits a row into chunks of 497 pixels at 3 bytes each plus 51 bytes per chunk, so a full
    // chunk is 1542 bytes, and adds 16 bytes per row. A width of 1920 makes 3 full chunks (4626)
    // and a rest of 429 pixels (1287 + 51), 5980 bytes in all. A width that divides evenly has no
    // partial chunk.
    const int64_t bytesPerLine =
        int64_t(width / 497) * 1542 + (width % 497 > 0 ? int64_t(width % 497) * 3 + 51 : 0) + 16;
    // Rows allowed by the bytes sent. At factor 1 the numerator comes to 2,062,500, so a 1920-wide
    // row of 5980 bytes allows about 344.9 rows.
    const double a =
        g * 1000.0 * 1000.0 * 1000.0 * 99.0 / 100.0 / 60.0 * 0.125 / double(bytesPerLine);
    // Rows allowed by the pixel count, 1280 x 512 per factor of 1. At 1920 wide that is 341.3 and
    // is the tighter limit, so a height of 256 gives 0.75. For narrow areas the per-chunk and
    // per-row bytes weigh more and the other limit wins: at 16 wide it allows about 17,900 rows
    // against 40,960 here.
    const double bLimit = g * 1280.0 * 512.0 / width * 60.0 / 60.0;
    // Row doubling makes each row count twice. The shift is done in 64 bits so that a large height
    // does not overflow.
    const double rows = double(int64_t(height) << (b->IsRowDouble() ? 1 : 0));
    return rows / (bLimit < a ? bLimit : a);
}

// Answers from the settings this service was created with and ignores the ID, so it succeeds even
// when no processor is held.
bool CProcessorVInfo::GetSenderTypeName(unsigned int, char* text, int& length) {
    const char* name = m_setInfo.prcType == 0x20003   ? "Xantrel"
                       : m_setInfo.prcType == 0x20002 ? "Yarrowin"
                                                      : "Unknow Type";
    PutText(name, text, length);
    return true;
}

// Unlike GetSenderTypeName, goes by the type that the processor itself reported and appends its
// version. For an unknown ID neither the text nor the length is touched.
bool CProcessorVInfo::GetSenderTypeVersionDesp(unsigned int id, char* text, int& length) {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    if (!p) return false;
    const SVRegularBasicInfo* b = p->GetProcessorBasicInfo();
    const char* name = (b->processorType == 0x20003 || b->processorType == 0x20004) ? "Xantrel"
                       : b->processorType == 0x20002                                ? "Yarrowin"
                                                                                    : "Unknow Type";
    PutText(name + VersionText(*b), text, length);
    return true;
}

// The text is composed by the model; this method only adds the lookup and the buffer handling of
// PutText.
bool CProcessorVInfo::GetTypeNameAndMainVersion(unsigned int id, char* text, int& length) {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    if (!p) return false;
    PutText(p->GetTypeNameAndMainVersion(), text, length);
    return true;
}

// Builds the display name of a board from its type and zero-based slot. Type 17 in slot 2 gives
// "INPUT3_HDMIx4", while type 240 gives "Main" whatever the slot.
void CProcessorVInfo::GetProcessorType(int boardType, int slot, char* text, int& length) {
    for (const auto& t : kBoardTypes) {
        if (t.type != boardType) continue;
        if (!t.suffix) {
            PutText(t.word, text, length);
            return;
        }
        // Room for the longest int, the underscore and the terminator, 13 characters.
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%d_", slot + 1);
        PutText(std::string(t.word) + prefix + t.suffix, text, length);
        return;
    }
    PutText("Unknow", text, length);
}

// Returns a default SPortArea if the processor or the port is unknown. The port is numbered across
// the whole processor, not within its board.
SPortArea CProcessorVInfo::GetPortArea(unsigned int id, int port) {
    SPortArea a;
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    const SNetPortInfo* n = p ? p->GetNetPortInfoByAbsPortIndex(port) : nullptr;
    if (!n) return a;
    a.x = n->x;
    a.y = n->y;
    a.width = n->width;
    a.height = n->height;
    return a;
}

// Gives the same area as GetPortArea, but as edges. If nothing is found the caller's rectangle
// keeps its old content, so it should be initialised beforehand.
void CProcessorVInfo::GetPortAreaByID(unsigned int id, int port, SRect& area) {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    const SNetPortInfo* n = p ? p->GetNetPortInfoByAbsPortIndex(port) : nullptr;
    if (!n) return;
    area.left = n->x;
    area.top = n->y;
    // The right and bottom edges lie one past the last pixel: x 1920 with width 640 gives 2560.
    // Widening before the addition keeps the sum from overflowing.
    area.right = int64_t(n->x) + n->width;
    area.bottom = int64_t(n->y) + n->height;
}

// One processor without encryption makes the answer false for all of them. With no processor held
// the loop does not run and the answer is true.
bool CProcessorVInfo::IsSupportEncrpt(unsigned int) {
    // Every processor the service holds: on a star network the IDs are
    // addresses, not the positions 0 to count - 1.
    for (const auto& e : m_mapProcessorInfo)
        if (!e.second->GetProcessorBasicInfo()->IsEncrypt()) return false;
    return true;
}

// An unknown processor or group reads as not locked.
bool CProcessorVInfo::IsScreenLocked(unsigned int id, int group) {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    const SGroupOtherInfo* s = p ? p->GetScreenStateInfo(group) : nullptr;
    return s && s->bScreenLocked;
}

// An unknown ID gives 0, the same as a current group 0. The model's index is narrowed to 8 bits.
uint8_t CProcessorVInfo::GetCurrentGroupIndex(unsigned int id) {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    return p ? uint8_t(p->GetCurrentGroupIndex()) : 0;
}

// Hands out the address of the model's own lock record, not a copy, so later changes to the model
// show through it.
const SVRegularLockInfo* CProcessorVInfo::GetEncryptInfo(unsigned int id) const {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    return p ? &p->m_regularInfo.GetLockInfo() : nullptr;
}

const SVRegularBasicInfo* CProcessorVInfo::GetProcessorBasicInfo(unsigned int id) const {
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    return p ? p->GetProcessorBasicInfo() : nullptr;
}

// ------------------------------------------------------- demo settings

namespace {
// Returned by the demo setters below when the ID has no model.
constexpr uint32_t kNoProcessor = 0xE0830259u;
}  // namespace

// Generates a setter that finds the model and forwards to its method of the same name. The model's
// own result is dropped on purpose, as the cast to void shows: RC_OK means that the processor
// exists, not that the setting was accepted.
#define FENX_DEMO_ENTRY(Name, Params, Args)                  \
    uint32_t CProcessorVInfo::Name(unsigned int id Params) { \
        CHwProcessorInfo* p = GetProcessorInfo(id);          \
        if (!p) return kNoProcessor;                         \
        (void)p->Name(Args);                                 \
        return RC_OK;                                        \
    }
// Lets a list with commas travel as one macro argument. The parameter lists start with a comma
// because they are pasted right after the id parameter, whereas the argument lists form a whole
// call and have none.
#define FENX_A(...) __VA_ARGS__
// The record is passed on as an untyped char pointer, and no null check is made on the way; op
// tells the model what to do with it.
FENX_DEMO_ENTRY(SetDemoDeviceInfo, FENX_A(, int op, char* record, bool flag),
                FENX_A(op, record, flag))
FENX_DEMO_ENTRY(SetDemoDeviceInputBoardInfo, FENX_A(, int op, int slot, char* record),
                FENX_A(op, slot, record))
FENX_DEMO_ENTRY(SetDemoDeviceOutputBoardInfo, FENX_A(, int op, int slot, char* record),
                FENX_A(op, slot, record))
FENX_DEMO_ENTRY(SetDemoDeviceOutputNetPortInfo, FENX_A(, int op, int port, char* record),
                FENX_A(op, port, record))
FENX_DEMO_ENTRY(SetDemoDeviceGroupInfo, FENX_A(, int op, int group, char* record),
                FENX_A(op, group, record))
#undef FENX_A
#undef FENX_DEMO_ENTRY

uint32_t CProcessorVInfo::SetDemoDeviceOutputMultiNetPortInfo(unsigned int id, int opCode,
                                                              char* record) {
    // Written out by hand because it differs from the generated setters in two ways: it passes the
    // model's result back, and it must refuse a null record since it forms a reference from it.
    CHwProcessorInfo* p = GetProcessorInfo(id);
    if (!p) return kNoProcessor;
    if (!record) return RC_BAD_ARGUMENT;
    // The caller's buffer must hold a complete SVMultiPortControlArea, suitably aligned; nothing
    // here can verify its size.
    return p->SetDemoDeviceOutputMultiNetPortInfo(
        opCode, *reinterpret_cast<const SVMultiPortControlArea*>(record));
}

// ------------------------------------------------------------ copy-out

namespace {

// A count the model answers with its missing-group code counts as none.
int Limited(int32_t count, int limit) {
    // Keeps error codes out of loop bounds and array indexes. With a limit of 26, -1 gives 0, 7
    // stays 7 and 40 gives 26.
    if (count < 0) return 0;
    return count < limit ? int(count) : limit;
}

// Serves the layers of a live group and those of a stored scene alike, so both have the same form
// in the record. The source position of the layer is spread over five fields, with the mark's
// sourceType going to inputNumber.
void CopyLayer(const SLayerInfo& from, SVLayerEntry& to) {
    to.layerIndex = int32_t(from.layerIndex);
    to.boardIndex = int32_t(from.mark.boardIndex);
    to.inputNumber = uint8_t(from.mark.sourceType);
    to.boardType = uint8_t(from.mark.boardType);
    to.slotNumber = int32_t(from.mark.slotNum);
    to.sourceIndex = int32_t(from.mark.sourceIndex);
    // The flags have no names in the model; their order is shown, locked, keep width and height.
    // CopyGroupParts relies on the same first flag to count visible layers.
    to.bShow = from.bFlag[0];
    to.bLocked = from.bFlag[1];
    to.bKeepWH = from.bFlag[2];
    to.alpha = from.value1;
    to.x = int32_t(from.x);
    to.y = int32_t(from.y);
    to.width = int32_t(from.width);
    to.height = int32_t(from.height);
    to.oriX = int32_t(from.origX);
    to.oriY = int32_t(from.origY);
    to.oriWidth = int32_t(from.origWidth);
    to.oriHeight = int32_t(from.origHeight);
}

// Fills the identity, limits and features of the record. It is called for part -1 only, so a
// partial refresh leaves these values as they were.
void CopyBasic(const CHwProcessorInfo& p, SProcessorVInfo& r) {
    const SVRegularBasicInfo& b = *p.GetProcessorBasicInfo();
    r.processorType = int32_t(b.processorType);
    r.versionMajor = b.versionMajor;
    r.versionMinor = b.versionMinor;
    r.portCount = int32_t(b.netPortCount);
    r.fiberCount = int32_t(b.fiberPortCount);
    r.groupLimit = int32_t(b.value28);
    r.maxLayerCount = int32_t(b.value29);
    r.maxPresetCount = int32_t(b.value36);
    r.outputPortSpeed = b.portSpeed;
    // The size comes from the destination here and in the other name copies, so the model's array
    // must be at least as long as the record's.
    std::memcpy(r.name, b.processorName, sizeof(r.name));
    r.support.videoOutput = b.videoOutput;
    // No record names the bits of scene cycles, 14-way colour, colour
    // curves, 3D LUT, fade switch, fade to black or EDID expansion: none is
    // offered.
    r.support.saveProject = b.bytes184[0];
    r.storedProjectStart = b.bytes184[1];
    r.storedProjectCount = b.bytes184[2];
    const SVRegularCustomProductType& c = *p.GetCustomProductModelInfo();
    r.customModelFlag = c.enabled;
    std::memcpy(r.customModelName, c.modelName, sizeof(r.customModelName));
}

// Used for a full copy and alone for part 5. Row i of addr is one interface, with address, mask
// and gateway in that order.
void CopyNet(const CHwProcessorInfo& p, SProcessorVInfo& r) {
    const SVRegularNetInfo& n = *p.GetProcessorNetInfo();
    const SVRegularNetInterface* side[2] = {&n.first, &n.second};
    // Copied as the model keeps them: the first number of an address in
    // the value's highest byte, as the logic layer reads and sets them.
    for (int i = 0; i < 2; ++i) {
        r.addr[i][0] = side[i]->ipAddr;
        r.addr[i][1] = side[i]->subnetMask;
        r.addr[i][2] = side[i]->gateway;
    }
    // The record has a single address mode, and it is taken from the first interface.
    r.addrMode = n.first.flag;
}

// Used for a full copy and alone for part 12. Besides the device settings it carries the
// port-group table and its enable flag.
void CopyOther(const CHwProcessorInfo& p, SProcessorVInfo& r) {
    const CDeviceOtherInfo& o = *p.GetProcessorOtherInfo();
    r.cnntFromSender = o.GetRealMapping();
    r.signalAbnormal = o.GetVideoAbnormalCloseOut();
    r.outputColorDepth = o.GetVideoBitWidth();
    r.deviceMode = o.GetDeviceMode();
    r.fiberMode = o.GetFiberMode();
    r.videoOutputMode = o.GetVideoOutputMode();
    r.portBrightEnable = p.m_regularInfo.GetPortGroupEnable();
    const SVRegularPortGroup* groups = p.GetPortGroupInfo();
    for (int i = 0; i < CDeviceRegularInfo::kPortGroups; ++i) {
        r.portGroups[i].brightness = groups[i].value;
        // The model keeps name and port flags as one run of bytes. The copy cuts it after the
        // name, and this check stops the build if the two pieces no longer add up to the whole.
        static_assert(sizeof(groups[i].data) ==
                          sizeof(r.portGroups[i].name) + sizeof(r.portGroups[i].portFlags),
                      "port-group entry split");
        std::memcpy(r.portGroups[i].name, groups[i].data, sizeof(r.portGroups[i].name));
        std::memcpy(r.portGroups[i].portFlags, groups[i].data + sizeof(r.portGroups[i].name),
                    sizeof(r.portGroups[i].portFlags));
    }
}

// Used for a full copy and alone for part 15.
void CopyHotBackup(CHwProcessorInfo& p, SProcessorVInfo& r) {
    const SInputVideoHotBackup& h = *p.GetVideoHotBackup();
    r.hotBackup.value1 = h.bEnabled;
    r.hotBackup.value2 = h.pairCount;
    // On a refresh the record still holds the earlier pairs; without the clear they would be
    // listed twice.
    r.hotBackup.pairs.clear();
    for (const SInputVideoBackupPair& e : h.pairs) {
        // Pair number at 0, on flag at 1, main position at 4, backup at 32.
        SHwInputVideoBackupPair out;
        out.bytes[0] = e.number;
        out.bytes[1] = e.bOn;
        // With the main position at 4 and the backup at 32, a mark takes 28 bytes and the whole
        // pair 60. A change to sVideoMark therefore fails here instead of shifting the bytes that
        // readers expect.
        static_assert(4 + 2 * sizeof(sVideoMark) == sizeof(out.bytes), "backup pair layout");
        std::memcpy(out.bytes + 4, &e.first, sizeof(sVideoMark));
        std::memcpy(out.bytes + 4 + sizeof(sVideoMark), &e.second, sizeof(sVideoMark));
        r.hotBackup.pairs.push_back(out);
    }
}

// The colour record whole: colour, exact colour and HDR. The measured
// blocks hold luminance, x and y of red, green, blue and white as floats,
// the custom colour space eight floats, as the settings send them.
template <typename To>
void CopyColour(const SGroupColorInfo& c, To& g) {
    // The blocks below are copied as raw bytes, so both sides must agree in size; these checks
    // make any change on one side fail at build time.
    static_assert(sizeof g.customColorSpace == sizeof c.customColor, "custom colour space");
    static_assert(sizeof g.preCali == sizeof c.lcpMeasured, "pre-calibration colours");
    static_assert(sizeof g.afterCali == sizeof c.lcbMeasured, "post-calibration colours");
    g.brightness = c.brightness;
    g.colorTempSwitch = c.bColorTempOn;
    g.betterGray = c.bLowBrightOn;
    g.colorTemp = c.colorTemp;
    g.gains[0] = c.redGain;
    g.gains[1] = c.greenGain;
    g.gains[2] = c.blueGain;
    g.hue = int16_t(c.tone);
    g.brightComp = int16_t(c.brightCompensation);
    g.saturation = c.saturation;
    g.contrast = c.contrast;
    g.exactColor = c.bExactColorOn;
    g.colorSpaceMode = int32_t(c.outColorSpaceMode);
    std::memcpy(g.customColorSpace, c.customColor, sizeof g.customColorSpace);
    // From here on the lcp fields of the model go to the pre-calibration side of the record and
    // the lcb fields to the post-calibration side.
    g.preCaliKnown = c.lcpColorMode;
    std::memcpy(static_cast<void*>(g.preCali), c.lcpMeasured, sizeof g.preCali);
    g.afterCaliKnown = c.lcbColorMode;
    g.colorSpaceTrans = c.lcbStandardSpace;
    g.hdrScreenBright = c.lcbLuminance;
    std::memcpy(static_cast<void*>(g.afterCali), c.lcbMeasured, sizeof g.afterCali);
    g.hdrState = uint8_t(c.hdrMode);
    g.hdrDynamicCali = c.bHdrDynamicCali;
}

// The form used for stored scenes. A live group keeps the same five values in fields of its own,
// which CopyGroupParts fills.
void CopyCuttingLines(const SGroupCuttingLineInfo& c, SVCuttingLineEntry& to) {
    to.enable = c.bShown;
    to.count0 = int32_t(c.count1);
    to.count1 = int32_t(c.count2);
    std::memcpy(to.pos0, c.list1, sizeof to.pos0);
    std::memcpy(to.pos1, c.list2, sizeof to.pos1);
}

// The audio reply's switch (byte 32), source (slot at 33-34, board type,
// board index, source type and index at 35 to 38), and the two audio
// parameters at 39 and 41 as the audio-parameter setting sends them: the
// second is the headphone volume.
void CopyAudio(const SVRegularAudioInfo& a, SProcessorVInfo& r) {
    // The first six values are the switch followed by the source position, in the order listed
    // above; the seventh is the first audio parameter, and the second has a field of its own in
    // the model.
    r.audioSwitch = uint8_t(a.values[0]);
    r.audioSource.slotNum = a.values[1];
    r.audioSource.boardType = int32_t(a.values[2]);
    r.audioSource.boardIndex = int32_t(a.values[3]);
    r.audioSource.sourceType = a.values[4];
    r.audioSource.sourceIndex = int32_t(a.values[5]);
    r.audioParam1 = int32_t(a.values[6]);
    r.headphoneVolume = int32_t(a.value41);
}

// Copies what belongs to a group as it is now, apart from outputs, scenes and the state flags. The
// model answers null for a part it does not have, and that part of the record then keeps its
// previous content, which is the default after a full reset.
void CopyGroupParts(const CHwProcessorInfo& p, int n, SScreenGroupVInfo& g) {
    if (const SGroupColorInfo* c = p.GetScreenGroupColorInfo(n)) CopyColour(*c, g);
    if (const SGroupLogoInfo* l = p.GetScreenGroupLogoInfo(n)) {
        g.logo.shown = l->bShown;
        g.logo.x = l->x;
        g.logo.y = l->y;
    }
    if (const SGroupSubtitleInfo* t = p.GetScreenGroupSubtitleInfo(n)) {
        SVGroupSubtitleEntry& e = g.subtitle;
        e.shown = t->bShown;
        std::memcpy(e.area, t->area, sizeof e.area);
        for (int k = 0; k < 3; ++k) e.style[k] = t->bStyle[k];
        std::memcpy(e.fontName, t->fontName, sizeof e.fontName);
        e.values[0] = t->value1;
        e.values[1] = t->value2;
        e.values[2] = t->value3;
        e.extra = t->bExtra;
        std::memcpy(e.text, t->text, sizeof e.text);
    }
    if (const SGroupSpliceInfo* s = p.GetScreenGroupOutputSpliceInfo(n)) {
        g.canvasWidth = int32_t(s->canvasWidth);
        g.canvasHeight = int32_t(s->canvasHeight);
        g.spliceOutputCount = int32_t(s->outputCount);
        g.spliceFlag = s->bSplice;
        g.spliceRows = int32_t(s->spliceCount1);
        g.spliceColumns = int32_t(s->spliceCount2);
    }
    if (const SGroupEDIDInfo* e = p.GetScreenGroupEDIDInfo(n)) g.groupEdid = *e;
    if (const SGroupCuttingLineInfo* c = p.GetScreenGroupSplitLineInfo(n)) {
        g.cutLineEnable = c->bShown;
        g.cutCount0 = int32_t(c->count1);
        g.cutCount1 = int32_t(c->count2);
        std::memcpy(g.cutPos0, c->list1, sizeof g.cutPos0);
        std::memcpy(g.cutPos1, c->list2, sizeof g.cutPos1);
    }
    if (const SGroupSplitLineInfo* l = p.GetScreenGroupVideoOutSplitLineInfo(n)) {
        SVGroupVideoOutSpiltLineInfo& o = g.splitLineInfo;
        // Starts from an empty block, so fields that are not set below do not carry over from an
        // earlier copy.
        o = SVGroupVideoOutSpiltLineInfo{};
        o.reserved[0] = int32_t(l->groupNumber);
        o.reserved[1] = l->bShown ? 1 : 0;
        o.lineCount0 = int32_t(l->value1);
        o.lineCount1 = int32_t(l->value2);
        // Both lists are copied in full at 32 entries, narrowed to 16 bits; the line counts above
        // tell how many are in use.
        for (int i = 0; i < 32; ++i) {
            o.linePos0[i] = uint16_t(l->positions[i]);
            o.linePos1[i] = uint16_t(l->positions2[i]);
        }
    }
    if (const SGroupSignalBackUpInfo* b = p.GetScreenGroupSignalBackUpInfo(n)) {
        g.signalBackup = uint8_t(b->value);
        // The count is capped at the 26 entries the list has, while all 26 entries are copied
        // regardless of it.
        g.signalBackupCount = Limited(int32_t(b->count), 26);
        std::copy(b->entries, b->entries + 26, g.signalBackupInputs);
    }
    // The 3D reply keeps the sender 3D block's order: enable, right eye first,
    // delay, mode, the two offsets, then the right-eye inputs.
    if (const SGroup3DInfo* d = p.GetScreenGroup3DInfo(n)) {
        SHwSender3D& t = g.threeD;
        t.bEnable3D = d->bFlag1;
        t.bRightFirst = d->bFlag2;
        t.delayTime = d->value1;
        t.mode = uint8_t(d->value2);
        t.xOffset = uint16_t(d->value3);
        t.yOffset = uint16_t(d->value4);
        for (int k = 0; k < 8; ++k) t.rightEyeInputNumber[k] = d->entries[k];
    }
    // The count is capped to the record's array before it is used as an index.
    g.layerCount = Limited(p.GetScreenGroupLayerCount(n), kVMaxGroupLayers);
    g.validLayerCount = 0;
    // All entries are reset and not only those about to be filled, so a group that has lost layers
    // does not show old ones behind the new count.
    for (SVLayerEntry& e : g.layers) e = SVLayerEntry();
    for (int l = 0; l < g.layerCount; ++l) {
        const SLayerInfo* layer = p.GetScreenGroupLayerInfo(n, l);
        // A layer the model cannot give leaves a default entry in its place, so positions still
        // match the model's layer numbers: with layer 1 of 3 missing, entries 0 and 2 are filled.
        if (!layer) continue;
        CopyLayer(*layer, g.layers[l]);
        // Counts visible layers only, so it can be smaller than layerCount.
        if (layer->bFlag[0]) ++g.validLayerCount;
    }
}

// Copies the screen state and the stored scenes of a group. The two are independent: a missing
// state does not stop the scenes, and a missing scene list ends the method with the state already
// copied.
void CopyGroupScenes(const CHwProcessorInfo& p, int n, SScreenGroupVInfo& g) {
    if (const SGroupOtherInfo* o = p.GetScreenStateInfo(n)) {
        // The model stores whether the screen is on and the record whether it is black, hence the
        // inversion.
        g.black = !o->bScreenOn;
        g.blackFadeTime = o->value5;
        g.freeze = o->bScreenLocked;
        g.testMode = int32_t(o->testMode);
        g.customTestRGB[0] = o->testRed;
        g.customTestRGB[1] = o->testGreen;
        g.customTestRGB[2] = o->testBlue;
    }
    const SGroupSceneCountInfo* count = p.GetSceneCountInfo(n);
    if (!count) return;
    // The cap protects the loop over the number list. The list itself is copied whole, which the
    // size check below makes possible.
    const int listed = count->count < kVMaxPresets ? count->count : kVMaxPresets;
    g.presetCount = uint16_t(listed);
    static_assert(sizeof g.presetNumbers == sizeof count->scenes, "scene number list");
    std::memcpy(g.presetNumbers, count->scenes, sizeof g.presetNumbers);
    for (int i = 0; i < listed; ++i) {
        const int scene = count->scenes[i];
        // Scenes are stored under their own number and not by list position: a list of 3 and 7
        // fills presets[3] and presets[7]. A number beyond the array is skipped, so the count of
        // filled entries can be lower than presetCount.
        if (scene >= kVMaxPresets) continue;
        SSceneVInfo& e = g.presets[scene];
        e.valid = p.IsEffectiveScene(n, scene);
        e.colorBright = p.IsScenePresetColorBright(n, scene);
        if (const SSceneInfo* s = p.GetScreenGroupSceneNameInfo(n, scene)) {
            e.sceneNumber = s->sceneIndex;
            std::memcpy(e.name, s->name, sizeof(e.name));
        }
        // Each scene is limited on its own, by a different bound than the layers of a live group.
        e.layerCount = Limited(p.GetScreenGroupSceneLayerCount(n, scene), kVMaxPresetLayers);
        for (int l = 0; l < e.layerCount; ++l)
            if (const SLayerInfo* layer = p.GetScreenGroupSceneLayerInfo(n, scene, l))
                CopyLayer(*layer, e.layers[l]);
        if (const SGroupCuttingLineInfo* c = p.GetScreenGroupSceneCuttingLineInfo(n, scene))
            CopyCuttingLines(*c, e.cuttingLines);
        if (const SGroupColorInfo* c = p.GetScreenGroupSceneColorInfo(n, scene))
            CopyColour(*c, e.colour);
    }
}

// Joins two separate model records, name and coordinates, into one entry per output. Either may be
// missing, and its fields then keep their defaults.
void CopyGroupOutputs(const CHwProcessorInfo& p, int n, SScreenGroupVInfo& g) {
    g.outputCount = Limited(p.GetScreenGroupOutputCount(n), kVMaxGroupOutputs);
    // Clears every entry first, so outputs that no longer exist disappear from a refreshed record.
    for (SVGroupOutputEntry& e : g.outputs) e = SVGroupOutputEntry();
    for (int o = 0; o < g.outputCount; ++o) {
        SVGroupOutputEntry& e = g.outputs[o];
        if (const SGroupOutputInfo* info = p.GetScreenGroupOutputNameInfo(n, o)) {
            e.outputIndex = info->outputIndex;
            std::memcpy(e.name, info->name, sizeof e.name);
        }
        // Starts zeroed and is read only when the call below reports success.
        SGroupOutputCoordinate at{};
        if (p.GetScreenGroupOutputCoordinateInfo(n, o, at)) {
            e.boardType = at.mark.boardType;
            e.boardIndex = at.mark.boardIndex;
            e.sourceType = at.mark.sourceType;
            e.slotNum = at.mark.slotNum;
            e.sourceIndex = at.mark.sourceIndex;
            e.x = at.x;
            e.y = at.y;
            e.width = at.width;
            e.height = at.height;
        }
    }
}

// Fetches the record from the group object itself. Without a group the fields keep what they held.
void CopyGroupOther(const CHwProcessorInfo& p, int n, SScreenGroupVInfo& g) {
    const CScreenGroupInfo* group = p.GetGroupInfo(n);
    if (!group) return;
    const SGroupOtherInfo& o = group->Other();
    g.otherFlagA = o.bFlag1;
    g.otherValueB = o.value1;
    g.otherFlagC = o.bFlag2;
    g.otherValueD = o.value2;
    g.otherValueE = o.value3;
    g.otherValueF = o.value4;
    // Unpacks two flags from one byte: a value of 2 gives 1 for Bit1 and 0 for Bit0.
    g.otherByteGBit1 = (o.byte1 >> 1) & 1;
    g.otherByteGBit0 = o.byte1 & 1;
    g.otherByteH = o.byte2;
}

// What `part` names of group `n` into `g`, after the group's header.
void CopyGroupPart(const CHwProcessorInfo& p, int n, SScreenGroupVInfo& g, int part) {
    // The name and the layer count are refreshed for every part, whichever one was asked for.
    if (const SGroupNameInfo* name = p.GetScreenGroupNameInfo(n))
        std::memcpy(g.name, name->name, sizeof(g.name));
    // A missing group answers its negative code: no layers.
    const int32_t layers = p.GetScreenGroupLayerCount(n);
    // Holds the low byte of the model's count, separate from layerCount, which is capped to the
    // array and set only with the whole group.
    g.layerCountByte = layers < 0 ? 0 : uint8_t(layers & 0xFF);
    // Part -1 comes from a full copy and 9 asks for the groups alone; both take everything. The
    // others pick one piece: 10 the scenes, 11 the scene cycle, 13 the other settings.
    const bool whole = part == -1 || part == 9;
    if (whole) {
        CopyGroupParts(p, n, g);
        CopyGroupOutputs(p, n, g);
    }
    if (whole || part == 13) CopyGroupOther(p, n, g);
    if (whole || part == 10) CopyGroupScenes(p, n, g);
    if (whole || part == 11) {
        if (const SGroupSceneCycleInfo* cycle = p.GetSceneCycleInfo(n)) g.sceneCycle = *cycle;
    }
}

// Refreshes the group list of the record in one of two ways. Normally the list takes the model's
// size and order; while the model's groups are only partly read and a single part is wanted, the
// list is left alone and groups are matched by number.
void CopyGroups(const CHwProcessorInfo& p, SProcessorVInfo& r, int part) {
    const SScreenGroupIndexInfo& list = *p.GetScreenGroupIndexInfo();
    int count = p.GetScreenGroupCount();
    // The loop count is the smallest of three values: the model's count, the record's limit and
    // the length of the index list. If the model says 5 and the list names 3, only 3 are copied
    // and the list is not read past its end.
    if (count > kVMaxGroups) count = kVMaxGroups;
    if (count > int(list.groupIndexes.size())) count = int(list.groupIndexes.size());
    const bool whole = part == -1 || part == 9;
    if (!whole && p.IsGroupsUnread()) {
        // The record may hold the groups read before in place of the
        // model's partial list: each group takes the part under its own
        // number, and the list stays.
        for (SScreenGroupVInfo& g : r.groups)
            for (int i = 0; i < count; ++i) {
                const int n = list.groupIndexes[size_t(i)];
                // Matching by number matters here because positions differ: if the model lists
                // only group 2 and the record holds 0, 1 and 2, the third entry must change and
                // not the first.
                if (n != g.groupIndex) continue;
                CopyGroupPart(p, n, g, part);
            }
        return;
    }
    r.curGroupIndex = p.GetCurrentGroupIndex();
    r.groupCount = count;
    // The unread marks describe the groups and scenes as a whole, so copying a single part does
    // not change them.
    if (whole) {
        r.groupsUnread = p.IsGroupsUnread();
        r.scenesUnread = p.IsScenesUnread();
    }
    // Resizing keeps existing entries, which is what lets a single part be refreshed without
    // losing the rest of a group; added entries start with defaults.
    r.groups.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        SScreenGroupVInfo& g = r.groups[size_t(i)];
        const int n = list.groupIndexes[size_t(i)];
        g.groupIndex = uint8_t(n);
        CopyGroupPart(p, n, g, part);
    }
}

// Rebuilds the input list of one board from nothing, one fresh entry per video. Each property is a
// separate model record and may be missing, in which case its fields keep the defaults of
// SVInputEntry.
void CopyInputs(const CHwProcessorInfo& p, int slot, SBoardInfo& board) {
    board.inputs.clear();
    const int count = Limited(p.GetBoardVideoCount(slot), kVMaxInputs);
    for (int v = 0; v < count; ++v) {
        SVInputEntry e;
        e.slotNum = slot;
        // A stand-by value: the position serves as source index unless the board's own mark
        // supplies one just below.
        e.sourceIndex = v;
        if (const sVideoMark* m = p.GetInputVideoProtocolIndex(slot, v)) {
            e.present = 1;
            e.sourceIndex = m->sourceIndex;
            e.signalType = uint8_t(m->sourceType);
        }
        if (const SInputVideoSignalInfo* s = p.GetInputVideoSignalInfo(slot, v)) {
            e.width = s->width;
            e.height = s->height;
            // The model holds hundredths, so 5994 becomes 59.94. The unconverted value is kept as
            // well, in rate100.
            e.frameRate = s->frameRate / 100.0;
            e.connected = s->bSignal;
            e.inUse = s->bInputRange;
            e.hdr = s->bHDR;
            e.interlaced = s->bInterlaced;
            e.lowDelay = s->bNoDelay;
            e.grayExpand = s->bGrayExpand;
            e.rate100 = s->frameRate;
            e.bitDepth = int32_t(s->bitDepth);
            e.colorFormat = int32_t(s->colorFormat);
            e.interfaceRate = s->interfaceRate;
        }
        if (const SInputVideoColorInfo* c = p.GetInputVideoColorInfo(slot, v)) {
            e.brightness = c->brightness;
            e.colorTempSwitch = c->bColorTempOn;
            e.colorTemp = c->colorTemperature;
            e.gains[0] = c->red;
            e.gains[1] = c->green;
            e.gains[2] = c->blue;
            e.hue = int16_t(c->hue);
            e.saturation = uint16_t(c->saturation);
            e.lumaCompensation = int16_t(c->luminanceCompensation);
            e.contrast = uint16_t(c->contrast);
        }
        if (const SInputVideoBalancedInfo* bal = p.GetInputVideoBalancedInfo(slot, v)) {
            e.balance[0] = bal->balanceValue1;
            e.balance[1] = bal->balanceValue2;
            e.balance[2] = bal->balanceValue3;
        }
        if (const SInputVideo14WayColorInfo* w = p.GetInputVideo14WayColorInfo(slot, v)) {
            e.wayOn = w->b14WayOn;
            e.wayThreshold = w->threshold;
            e.wayGamma = w->gamma;
            std::memcpy(e.wayGeneral, w->commonParams, sizeof(e.wayGeneral));
            std::memcpy(e.wayColors, w->wayParams, sizeof(e.wayColors));
        }
        if (const SInputVideoColorCurveInfo* c = p.GetInputVideoColorCurveInfo(slot, v)) {
            e.curveOn = c->bCurveOn;
            e.curveDepth = c->depth;
            // Four curves, each with its own point count; the point array is copied at full size
            // whatever that count is.
            for (int k = 0; k < 4; ++k) {
                e.curveCounts[k] = c->channels[k].pointCount;
                std::memcpy(e.curvePoints[k], c->channels[k].points, sizeof(e.curvePoints[k]));
            }
        }
        if (const SInputVideo3DLUTInfo* l = p.GetInputVideo3DLUTInfo(slot, v)) {
            e.lutOn = l->lutOn;
            e.lutStrength = int16_t(l->strength);
            e.lutBitWidth = l->bitWidth;
            // Both names go into one field back to back. The second begins at the fixed size of
            // the first and not at the end of its text, so readers must split at that offset.
            std::memcpy(e.lutNames, l->lutName1, sizeof(l->lutName1));
            std::memcpy(e.lutNames + sizeof(l->lutName1), l->lutName2, sizeof(l->lutName2));
        }
        if (const SInputVideoNameInfo* n = p.GetInputVideoName(slot, v))
            std::memcpy(e.name, n->name, sizeof(e.name));
        if (const SInputVideoClipInfo* c = p.GetInputVideoClipInfo(slot, v)) {
            e.bCutOn = c->bClipOn ? 1 : 0;
            e.cutX = c->x;
            e.cutY = c->y;
            e.cutWidth = c->width;
            e.cutHeight = c->height;
        }
        if (const SInputVideoEDIDInfo* d = p.GetInputVideoEDIDInfo(slot, v)) e.edid = *d;
        if (const SInputVideoLogoInfo* l = p.GetInputVideoLogoInfo(slot, v)) {
            e.logo.shown = l->bLogoShown;
            e.logo.x = l->x;
            e.logo.y = l->y;
        }
        if (const SInputVideoSubtitleInfo* t = p.GetInputVideoSubtitleInfo(slot, v)) {
            SVInputSubtitleEntry& u = e.subtitle;
            u.shown = t->bSubtitleShown;
            u.x = t->x;
            u.y = t->y;
            u.style[0] = t->bStyle0;
            u.style[1] = t->bStyle1;
            u.style[2] = t->bStyle2;
            std::memcpy(u.fontName, t->fontName, sizeof u.fontName);
            u.values[0] = t->subtitleValue1;
            u.values[1] = t->subtitleValue2;
            u.values[2] = t->subtitleValue3;
            u.extra = t->bSubtitleExtra;
            std::memcpy(u.text, t->text, sizeof u.text);
        }
        // Every video gets an entry, even one with no data, so the position in the list equals the
        // video number on the board.
        board.inputs.push_back(e);
    }
}

// Fills the fibre ports, output videos and network ports of one output board. The model numbers
// ports across the whole processor, so both port loops walk all of them and keep those in this
// slot.
void CopyOutputs(const CHwProcessorInfo& p, int slot, SProcessorVInfo& r, SBoardInfo& board) {
    const SVRegularBasicInfo& b = *p.GetProcessorBasicInfo();
    board.fibers.clear();
    // The limit applies to the ports kept for this board, not to those examined, so a board with
    // high port numbers is still reached.
    for (int f = 0; f < int(b.fiberPortCount) && int(board.fibers.size()) < kVMaxFibers; ++f) {
        const SFiberPortInfo* port = p.GetFiberPortInfoByAbsFirberIndex(f);
        if (!port || port->slotNum != slot) continue;
        SVFiberEntry e;
        e.fiberNum = port->absFiberIndex;
        e.linked = port->flag0;
        e.videoLoop = port->bVideoLoop;
        e.loopMembers = port->videoLoopSources;
        board.fibers.push_back(e);
    }
    // Adds to a running total over all boards; CopyBoards must have set it to 0 before the first
    // board.
    r.fiberPortTotal += int32_t(board.fibers.size());
    board.outputVideos.clear();
    const int videos = Limited(p.GetBoardVideoCount(slot), kVMaxInputs);
    for (int v = 0; v < videos; ++v) {
        const sVideoMark* m = p.GetOutputVideoProtocolIndex(slot, v);
        // Videos without a mark are left out, so unlike the inputs, the position in this list can
        // differ from the video number.
        if (!m) continue;
        SVOutputVideoEntry e;
        e.slotNum = m->slotNum;
        e.boardType = m->boardType;
        e.boardIndex = m->boardIndex;
        e.sourceType = m->sourceType;
        e.sourceIndex = m->sourceIndex;
        if (const SOutputVideoSignal* s = p.GetOutputVideoSignalInfo(slot, v)) e.flag = s->bSignal;
        if (const SOutputVideoName* name = p.GetOutputVideoNameInfo(slot, v))
            std::memcpy(e.name, name->name, sizeof e.name);
        board.outputVideos.push_back(e);
    }
    board.ports.clear();
    for (int n = 0; n < int(b.netPortCount) && int(board.ports.size()) < kVMaxNetPorts; ++n) {
        const SNetPortInfo* port = p.GetNetPortInfoByAbsPortIndex(n);
        // A port not known to the model or sitting on another board is passed over.
        if (!port || port->slotNum != slot) continue;
        SVOutputPortEntry e;
        e.portNum = port->absPortIndex;
        e.cnntRcv = port->bCnntRcv;
        e.x = port->x;
        e.y = port->y;
        e.width = port->width;
        e.height = port->height;
        board.ports.push_back(e);
    }
}

// Refreshes the board list for any part: identity, network data and versions each time, the input
// videos for -1 or 7 and the outputs for -1 or 8. Entries are placed by position in the model's
// slot list, and slotNum tells which slot an entry stands for.
void CopyBoards(const CHwProcessorInfo& p, SProcessorVInfo& r, int part) {
    // Updated only together with the output boards, because the mark must describe the port areas
    // that the record actually holds.
    if (part == -1 || part == 8) r.portAreasUnread = p.IsPortAreasUnread();
    std::vector<SBoardProtocolIndex> slots;
    p.GetAllBoardSlotNumInfo(slots);
    r.boardCount = int(slots.size()) < kVMaxBoards ? int(slots.size()) : kVMaxBoards;
    // Rebuilt on each call. Output boards read in this call add their ports in CopyOutputs; those
    // not read again add the number of fibres already in the record. A refresh of the inputs with
    // boards of 4 and 8 fibres therefore still ends at 12.
    r.fiberPortTotal = 0;
    for (int i = 0; i < r.boardCount; ++i) {
        const int slot = int(slots[size_t(i)].slotNum);
        SBoardInfo& board = r.boards[i];
        board.slotNum = slot;
        const SBoardMark* mark = p.GetBoardMark(slot);
        // Without a mark nothing else is known of the slot; the entry is flagged as absent and the
        // rest is skipped.
        if (!mark) {
            board.present = 0;
            continue;
        }
        board.present = mark->bValid;
        board.boardClass = uint8_t(mark->boardClass);
        board.boardType = int32_t(mark->boardType);
        board.boardIndex = int32_t(mark->boardIndex);
        board.boardSeq = int32_t(mark->classIndex);
        if (const CBoardInfo* object = p.GetBoardInfo(slot))
            board.netInfo = object->GetBoardNetworkCommunicationInfo();
        // One routine for both kinds of version list, with the model's getter passed as a member
        // pointer. The list is cleared first, and a version the model cannot supply is left out.
        const auto versions = [&p, slot](int count, auto get, std::vector<SVersionInfo>& to) {
            to.clear();
            for (int v = 0; v < Limited(count, kVMaxVersions); ++v)
                if (const SVersionInfo* info = (p.*get)(slot, v)) to.push_back(*info);
        };
        versions(p.GetFPGAVersionCount(slot), &CHwProcessorInfo::GetFPGAVersionInfo,
                 board.fpgaVersions);
        versions(p.GetARMVersionCount(slot), &CHwProcessorInfo::GetARMVersionInfo,
                 board.armVersions);
        // A board marked invalid still shows its type and versions, but its videos and ports are
        // not read.
        if (!mark->bValid) continue;
        // Inputs are copied only for a full copy or part 7; for other parts the board keeps the
        // list it has.
        if (mark->boardClass == enBoardClassInput && (part == -1 || part == 7))
            CopyInputs(p, slot, board);
        else if (mark->boardClass == enBoardClassOutput && (part == -1 || part == 8))
            CopyOutputs(p, slot, r, board);
        else if (mark->boardClass == enBoardClassOutput)
            r.fiberPortTotal += int32_t(board.fibers.size());
    }
}

}  // namespace

// Turns the position into an ID and continues there. The record is not touched if the index is out
// of range.
bool CProcessorVInfo::GetProcessVInfoByIndex(int index, SProcessorVInfo* info, int part) {
    if (!IsConnectedByIndex(index)) return false;
    return GetProcessVInfoByID(GetIDByIndex(index), info, part);
}

// Copies a model into the caller's record. Part -1 resets the record and fills all of it; another
// part expects a record filled before and replaces one area: 5 network, 6 vsync, 7 inputs, 8
// outputs, 9 groups, 10 scenes, 11 scene cycle, 12 device settings, 13 other group settings, 15
// hot backup, 16 groupings. It returns false, with the record unchanged, for an unknown ID or a
// null record.
bool CProcessorVInfo::GetProcessVInfoByID(unsigned int id, SProcessorVInfo* info, int part) {
    CHwProcessorInfo* p = GetProcessorInfo(id);
    if (!p || !info) return false;
    SProcessorVInfo& r = *info;
    if (part == -1) {
        // The default record comes from the heap: it is too large for a stack.
        r = std::move(*std::make_unique<SProcessorVInfo>());
    }
    r.processorID = id;
    // These pieces can assume a record just reset, so a part the model lacks stays at its default.
    if (part == -1) {
        CopyBasic(*p, r);
        CopyNet(*p, r);
        CopyOther(*p, r);
        CopyHotBackup(*p, r);
        if (const SVRegularFrequencyInfo* f = p->GetFrequencyFrameInfo()) r.frequencyFrame = *f;
        if (const SVRegularAudioInfo* a = p->GetAudioInfo()) CopyAudio(*a, r);
    }
    if (part == -1 || part == 6) {
        if (const SVRegularVSyncInfo* v = p->GetVSyncInfo()) r.vsyncInfo = *v;
    }
    if (part == -1 || part == 16) {
        // Cleared even if the model has no groupings, so a refresh can also empty the list.
        r.groupings.clear();
        if (const std::vector<SInputVideoGrouping>* g = p->GetVideoGrouping()) r.groupings = *g;
    }
    if (part == 5) CopyNet(*p, r);
    if (part == 12) CopyOther(*p, r);
    if (part == 15) CopyHotBackup(*p, r);
    // The part is passed on because the group copy chooses its own pieces by it.
    if (part == -1 || part == 9 || part == 10 || part == 11 || part == 13) CopyGroups(*p, r, part);
    // Runs for every part, since board identity is refreshed each time; the part decides whether
    // videos and ports are read as well.
    CopyBoards(*p, r, part);
    return true;
}

// Returns a new record that the caller owns and must delete. The ID is checked first, so nothing
// is allocated for an unknown processor.
SProcessorVInfo* CProcessorVInfo::GetProcessVInfoByID(unsigned int id) {
    if (!GetProcessorInfo(id)) return nullptr;
    auto* info = new SProcessorVInfo;
    GetProcessVInfoByID(id, info, -1);
    return info;
}

// ------------------------------------------------------------ by ID

#define FENX_BY_ID(Ret, Name, neutral, Params, Args)          \
    Ret CProcessorVInfo::Name(unsigned int id Params) const { \
        const CHwProcessorInfo* p = GetProcessorInfo(id);     \
        return p ? p->Name(Args) : neutral;                   \
    }
// Carries comma-separated lists through the macros as single arguments, as FENX_A does for the
// demo setters. It stays defined until the count methods further down are done with it.
#define FENX_P(...) __VA_ARGS__
// Each line generates a const method that forwards to the model's method of the same name and
// gives the neutral value if the ID is unknown. Pointer results are the model's own and are
// neither copied nor to be freed by the caller. Note that GetTransceiverErrorPack uses -1 as its
// neutral value, so an unknown processor differs from one with 0 errors.
FENX_BY_ID(const SVRegularDiscovery*, GetProcessorCommInfo, nullptr, FENX_P(), FENX_P())
FENX_BY_ID(const SVRegularSimpleInfo*, GetProcessorSimpleInfo, nullptr, FENX_P(), FENX_P())
FENX_BY_ID(const SVRegularNetInfo*, GetProcessorNetInfo, nullptr, FENX_P(), FENX_P())
FENX_BY_ID(const SVRegularVSyncInfo*, GetVSyncInfo, nullptr, FENX_P(), FENX_P())
FENX_BY_ID(const SVRegularAudioInfo*, GetAudioInfo, nullptr, FENX_P(), FENX_P())
FENX_BY_ID(uint32_t, GetProcessorIP, 0, FENX_P(), FENX_P())
FENX_BY_ID(uint8_t, GetProcessorStatus, 0, FENX_P(), FENX_P())
FENX_BY_ID(bool, IsSimulativeProcessor, false, FENX_P(), FENX_P())
FENX_BY_ID(const CDeviceOtherInfo*, GetProcessorOtherInfo, nullptr, FENX_P(), FENX_P())
FENX_BY_ID(int, GetTransceiverCount, 0, FENX_P(), FENX_P())
FENX_BY_ID(int64_t, GetTransceiverErrorPack, -1, FENX_P(, int index), FENX_P(index))
FENX_BY_ID(const SVRegularPortGroup*, GetPortGroupInfo, nullptr, FENX_P(), FENX_P())
FENX_BY_ID(int, GetScreenGroupCount, 0, FENX_P(), FENX_P())
FENX_BY_ID(const SScreenGroupIndexInfo*, GetScreenGroupIndexInfo, nullptr, FENX_P(), FENX_P())
FENX_BY_ID(bool, IsEffectiveBoard, false, FENX_P(, int slot), FENX_P(slot))
FENX_BY_ID(uint32_t, GetBoardSlotNumIndex, 0, FENX_P(, int* slots, int* count, int boardClass),
           FENX_P(slots, count, boardClass))
FENX_BY_ID(int, GetBoardVideoCount, 0, FENX_P(, int slot), FENX_P(slot))
FENX_BY_ID(const SBoardMark*, GetBoardMark, nullptr, FENX_P(, int slot), FENX_P(slot))
FENX_BY_ID(int, GetFPGAVersionCount, 0, FENX_P(, int slot), FENX_P(slot))
FENX_BY_ID(const SVersionInfo*, GetFPGAVersionInfo, nullptr, FENX_P(, int slot, int index),
           FENX_P(slot, index))
FENX_BY_ID(int, GetARMVersionCount, 0, FENX_P(, int slot), FENX_P(slot))
FENX_BY_ID(const SVersionInfo*, GetARMVersionInfo, nullptr, FENX_P(, int slot, int index),
           FENX_P(slot, index))
FENX_BY_ID(int, GetChipCount, 0, FENX_P(, int slot), FENX_P(slot))
FENX_BY_ID(const SChipInfo*, GetChipInfo, nullptr, FENX_P(, int slot, int index),
           FENX_P(slot, index))
FENX_BY_ID(const SInputVideoNameInfo*, GetInputVideoName, nullptr, FENX_P(, int slot, int video),
           FENX_P(slot, video))
FENX_BY_ID(const SInputVideoSignalInfo*, GetInputVideoSignalInfo, nullptr,
           FENX_P(, int slot, int video), FENX_P(slot, video))
FENX_BY_ID(const SInputVideoClipInfo*, GetInputVideoClipInfo, nullptr,
           FENX_P(, int slot, int video), FENX_P(slot, video))
FENX_BY_ID(const SInputVideoEDIDInfo*, GetInputVideoEDIDInfo, nullptr,
           FENX_P(, int slot, int video), FENX_P(slot, video))
FENX_BY_ID(const SInputVideoSubtitleInfo*, GetInputVideoSubtitleInfo, nullptr,
           FENX_P(, int slot, int video), FENX_P(slot, video))
FENX_BY_ID(const SInputVideoLogoInfo*, GetInputVideoLogoInfo, nullptr,
           FENX_P(, int slot, int video), FENX_P(slot, video))
FENX_BY_ID(const SInputVideoColorInfo*, GetInputVideoColorInfo, nullptr,
           FENX_P(, int slot, int video), FENX_P(slot, video))
FENX_BY_ID(const SOutputVideoSignal*, GetOutputVideoSignalInfo, nullptr,
           FENX_P(, int slot, int video), FENX_P(slot, video))
FENX_BY_ID(const SOutputVideoName*, GetOutputVideoNameInfo, nullptr, FENX_P(, int slot, int video),
           FENX_P(slot, video))
FENX_BY_ID(const sVideoMark*, GetInputVideoProtocolIndex, nullptr, FENX_P(, int slot, int video),
           FENX_P(slot, video))
FENX_BY_ID(const sVideoMark*, GetOutputVideoProtocolIndex, nullptr, FENX_P(, int slot, int video),
           FENX_P(slot, video))
FENX_BY_ID(const SNetPortInfo*, GetNetPortInfoByAbsPortIndex, nullptr, FENX_P(, int port),
           FENX_P(port))
FENX_BY_ID(const SFiberPortInfo*, GetFiberPortInfoByAbsFirberIndex, nullptr, FENX_P(, int fibre),
           FENX_P(fibre))
FENX_BY_ID(bool, IsPortCnntRcv, false, FENX_P(, int port), FENX_P(port))
FENX_BY_ID(const SGroupNameInfo*, GetScreenGroupNameInfo, nullptr, FENX_P(, int group),
           FENX_P(group))
FENX_BY_ID(const SGroupEDIDInfo*, GetScreenGroupEDIDInfo, nullptr, FENX_P(, int group),
           FENX_P(group))
FENX_BY_ID(const SGroupLogoInfo*, GetScreenGroupLogoInfo, nullptr, FENX_P(, int group),
           FENX_P(group))
FENX_BY_ID(const SGroupSubtitleInfo*, GetScreenGroupSubtitleInfo, nullptr, FENX_P(, int group),
           FENX_P(group))
FENX_BY_ID(const SGroupColorInfo*, GetScreenGroupColorInfo, nullptr, FENX_P(, int group),
           FENX_P(group))
FENX_BY_ID(const SGroupOtherInfo*, GetScreenStateInfo, nullptr, FENX_P(, int group), FENX_P(group))
FENX_BY_ID(const SGroupSpliceInfo*, GetScreenGroupOutputSpliceInfo, nullptr, FENX_P(, int group),
           FENX_P(group))
FENX_BY_ID(const SGroupSignalBackUpInfo*, GetScreenGroupSignalBackUpInfo, nullptr,
           FENX_P(, int group), FENX_P(group))
FENX_BY_ID(const SGroup3DInfo*, GetScreenGroup3DInfo, nullptr, FENX_P(, int group), FENX_P(group))
FENX_BY_ID(const SGroupCuttingLineInfo*, GetScreenGroupSplitLineInfo, nullptr, FENX_P(, int group),
           FENX_P(group))
FENX_BY_ID(const SLayerInfo*, GetScreenGroupLayerInfo, nullptr, FENX_P(, int group, int layer),
           FENX_P(group, layer))
FENX_BY_ID(const SGroupOutputInfo*, GetScreenGroupOutputNameInfo, nullptr,
           FENX_P(, int group, int output), FENX_P(group, output))
FENX_BY_ID(bool, IsEffectiveScene, false, FENX_P(, int group, int scene), FENX_P(group, scene))
FENX_BY_ID(const SSceneInfo*, GetScreenGroupSceneNameInfo, nullptr, FENX_P(, int group, int scene),
           FENX_P(group, scene))
FENX_BY_ID(const SLayerInfo*, GetScreenGroupSceneLayerInfo, nullptr,
           FENX_P(, int group, int scene, int layer), FENX_P(group, scene, layer))
FENX_BY_ID(const SGroupSceneCountInfo*, GetSceneCountInfo, nullptr, FENX_P(, int group),
           FENX_P(group))
#undef FENX_BY_ID

// A missing group's counts read as 0 here (the model answers an error code).
#define FENX_COUNT_BY_ID(Name, Params, Args)                      \
    int32_t CProcessorVInfo::Name(unsigned int id Params) const { \
        const CHwProcessorInfo* p = GetProcessorInfo(id);         \
        const int32_t n = p ? p->Name(Args) : 0;                  \
        return n < 0 ? 0 : n;                                     \
    }
FENX_COUNT_BY_ID(GetScreenGroupLayerCount, FENX_P(, int group), FENX_P(group))
FENX_COUNT_BY_ID(GetScreenGroupOutputCount, FENX_P(, int group), FENX_P(group))
FENX_COUNT_BY_ID(GetScreenGroupSceneCount, FENX_P(, int group), FENX_P(group))
FENX_COUNT_BY_ID(GetScreenGroupSceneLayerCount, FENX_P(, int group, int scene),
                 FENX_P(group, scene))
#undef FENX_COUNT_BY_ID
#undef FENX_P

bool CProcessorVInfo::GetScreenGroupOutputCoordinateInfo(unsigned int id, int group, int output,
                                                         SGroupOutputCoordinate& out) const {
    // The model is asked only if the ID is known; otherwise the result is false and out is left as
    // the caller set it.
    const CHwProcessorInfo* p = GetProcessorInfo(id);
    return p && p->GetScreenGroupOutputCoordinateInfo(group, output, out);
}
