// Ports, fibres, port groups, the address and the texts of one sender.
#include <QObject>
#include <QTextCodec>
#include <algorithm>

#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "Monitor/MonitorDetectData.h"
#include "ReceiverLogic.h"
#include "RuntimeData.h"
#include "SenderData.h"
#include "SenderTypeName.h"
#include "SendCardTypeDefine.h"

namespace {

// Declares a lock object named storeLock that lasts until the end of the enclosing scope, so
// record pointers fetched after it are used while it is held. Several methods that hold it call
// others that take it again, as GetSenderBound does with GetPortArea, so the lock must be
// re-entrant on one thread.
#define STORE_LOCK CDeviceManagerLock storeLock(DevlogicDeviceManager())

// The value is cast to the list's element type before comparing, so narrow record fields and int
// codes can share one list. The length comes from the array type, so a pointer will not bind.
template <typename T, typename U, size_t N>
bool OneOf(T value, const U (&list)[N]) {
    return std::find(std::begin(list), std::end(list), static_cast<U>(value)) != std::end(list);
}

// The stored board count comes from the record and is held to 0..64 here. The board loops below
// use this bound instead of the raw field: -1 gives 0 boards and 200 gives 64.
int ListedBoards(const SProcessorVInfo* v) {
    return std::max(0, std::min(v->boardCount, 64));
}

// The first output-port entry with that number on the present output boards.
const SVOutputPortEntry* FindOutPort(const SProcessorVInfo* v, int port) {
    // Ports are matched by the number stored in the entry, not by position, because each board
    // carries its own list. The returned pointer leads into the record, so callers keep the store
    // lock while they use it.
    for (int b = 0; b < ListedBoards(v); ++b) {
        const SBoardInfo& e = v->boards[b];
        if (!e.present || e.boardClass != 5) continue;
        for (const SVOutputPortEntry& p : e.ports)
            if (p.portNum == port) return &p;
    }
    return nullptr;
}

// The same search as FindOutPort over the fibre entries: boards that are absent or not of class 5
// are skipped, the first entry with the number wins, and null means no board lists it.
const SVFiberEntry* FindFiber(const SProcessorVInfo* v, int fibre) {
    for (int b = 0; b < ListedBoards(v); ++b) {
        const SBoardInfo& e = v->boards[b];
        if (!e.present || e.boardClass != 5) continue;
        for (const SVFiberEntry& f : e.fibers)
            if (f.fiberNum == fibre) return &f;
    }
    return nullptr;
}

// Size is in bytes and bits count from the lowest one of each byte: bit 10 is bit 2 of byte 1. A
// bit outside the mask reads as false, so callers may pass an unchecked port number, even a
// negative one.
bool Bit(const uint8_t* bits, int size, int bit) {
    return bit >= 0 && bit < size * 8 && (bits[bit / 8] >> (bit % 8)) & 1;
}

// A name that fills its whole field has no terminator, so the length is the first zero byte or the
// field size, whichever comes first. Without the GBK codec the bytes are read as Latin-1, which
// keeps ASCII names readable.
QString Gbk(const char* bytes, int size) {
    const int n = int(qstrnlen(bytes, uint(size)));
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(bytes, n) : QString::fromLatin1(bytes, n);
}

// The receiver and video-source logic are addressed by sender index, not by id. Without runtime
// data the id itself serves as the index.
int SenderIndex(unsigned int id) {
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIndexbyID(id, false) : int(id);
}

bool HasReceivers(unsigned int id, int port) {
    return g_pReceiverLogic && g_pReceiverLogic->GetRcvCount(SenderIndex(id), port) > 0;
}

// The minor number is padded to two digits except when it is zero: 1 and 5 give "1.05", 2 and 13
// give "2.13", 1 and 0 give "1.0".
QString Edition(int major, int minor) {
    return QStringLiteral("%1.%2").arg(major).arg(
        minor == 0 ? QStringLiteral("0")
                   : QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0')));
}

// Reverses the four bytes: 0x01020304 becomes 0x04030201. GetSenderIPInfo uses it to bring one
// family's address words into the byte order of the other two.
uint32_t Swap(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// The count follows from the low byte of the type, not from the record's own portCount field: 4
// for the listed codes, 6 for code 18 and 2 for the rest.
int SPortCount(const SSenderCardInfo& s) {
    static const int kFour[] = {1, 2, 7, 8, 10, 11, 12, 14, 23};
    const int code = s.senderType & 0xFF;
    return OneOf(code, kFour) ? 4 : code == 18 ? 6 : 2;
}

QString NoSignal() {
    return QObject::tr("无信号");
}

}  // namespace

// ------------------------------------------------------------- counts

int CSenderData::GetPortCount(unsigned int id) const {
    // When FromMonitor returns true the monitor settles the answer and the stored records are not
    // consulted. A null m then means there is no data for this sender, and a default is returned.
    // The other methods that call FromMonitor follow the same pattern.
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, false, copy, m)) return m ? m->portCount : 4;
    STORE_LOCK;
    // A missing record still yields a usable count: 32 for the V family and 4 otherwise. Callers
    // therefore cannot tell an unknown sender from a real one by this number.
    switch (CurrentFamily()) {
        case EFamily::S: {
            const SSenderCardInfo* s = GetSenderInfoById(id);
            return s ? SPortCount(*s) : 4;
        }
        case EFamily::Z: {
            const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
            return z ? z->outputPortCount : 4;
        }
        case EFamily::V: {
            const SProcessorVInfo* v = GetProcessorVinfoById(id);
            return v ? v->portCount : 32;
        }
        default:
            return 4;
    }
}

// A Z sender reports fibres for four models and 0 for the others. A V processor reports its stored
// count unless one of its output boards rules fibres out.
int CSenderData::GetFiberCount(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, false, copy, m)) return m ? m->fiberCount : 0;
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        static const int kModels[] = {35, 44, 59, 68};
        return OneOf(z->senderType, kModels) ? z->fibrePortCount : 0;
    }
    if (const SProcessorVInfo* v = CurV(id)) {
        const int f = v->fiberCount;
        // With no fibres or no boards there is nothing for the board check to change, so the
        // stored value goes back as it is.
        if (f < 1 || v->boardCount < 1) return f;
        const uint32_t t = uint32_t(v->processorType);
        // These two types keep their fibre count whatever boards are fitted, so they must return
        // before the board loop.
        if (t == SENDER_TYPE_YALLORIN || t == SENDER_TYPE_LORVENNE_PRO) return f;
        for (int b = 0; b < ListedBoards(v); ++b) {
            const SBoardInfo& e = v->boards[b];
            // One present output board of type 129 is enough to make the whole processor report no
            // fibres.
            if (e.present && e.boardClass == 5 && e.boardType == 129) return 0;
        }
        return f;
    }
    return 0;
}

// The default is 10, both without a record and for the S and Z families. Of the V types one has a
// fixed 2, and another depends on the first present output board: 4 for board type 134, otherwise
// 10. With no such board the loop falls through to 10.
int CSenderData::GetFiberPortCount(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, false, copy, m)) return m ? m->fiberPortCount : 10;
    STORE_LOCK;
    if (const SProcessorVInfo* v = CurV(id)) {
        const uint32_t t = uint32_t(v->processorType);
        if (t == SENDER_TYPE_QUARRIN) return 2;
        if (t != SENDER_TYPE_YARROWIN) return 10;
        for (int b = 0; b < ListedBoards(v); ++b) {
            const SBoardInfo& e = v->boards[b];
            if (e.present && e.boardClass == 5) return e.boardType == 134 ? 4 : 10;
        }
    }
    return 10;
}

uint16_t CSenderData::GetSubBoardCount(unsigned int id) const {
    STORE_LOCK;
    const SNewSenderCardInfo* z = CurZ(id);
    return z ? z->subBoardCount : 0;
}

namespace {

// The index must lie below both the stored count and the array length, so a count larger than the
// array cannot lead past its end. Null stands for any index outside that range.
const SZSubBoard* SubBoard(const SNewSenderCardInfo* z, int i) {
    const int n =
        std::min<int>(z->subBoardCount, int(sizeof(z->subBoards) / sizeof(z->subBoards[0])));
    return i >= 0 && i < n ? &z->subBoards[i] : nullptr;
}

}  // namespace

// 255 is the answer for no Z record or no sub-board at that index, so 0 stays free as a board
// type.
uint16_t CSenderData::GetSubBoardType(unsigned int id, int i) const {
    STORE_LOCK;
    const SNewSenderCardInfo* z = CurZ(id);
    const SZSubBoard* e = z ? SubBoard(z, i) : nullptr;
    return e ? e->boardType : 255;
}

// The buffer may be null. Otherwise it needs room for the whole boardInputs array, and it is
// written only when the sub-board exists: after a return of 0 for a missing board it still holds
// what the caller put there.
uint8_t CSenderData::GetSubBoardSignal(unsigned int id, int i, unsigned char* out) const {
    STORE_LOCK;
    const SNewSenderCardInfo* z = CurZ(id);
    const SZSubBoard* e = z ? SubBoard(z, i) : nullptr;
    if (!e) return 0;
    if (out) std::copy(std::begin(e->boardInputs), std::end(e->boardInputs), out);
    return e->boardSignal;
}

// ------------------------------------------------------------- areas

QRect CSenderData::GetPortArea(unsigned int id, int port) const {
    // The S and Z areas are indexed directly and so need the bounds 6 and 44, while a V area is
    // searched by port number. An unknown port or sender gives a null rectangle, which
    // GetSenderBound can unite without effect.
    STORE_LOCK;
    if (const SSenderCardInfo* s = CurS(id)) {
        if (port < 0 || port >= 6) return QRect();
        const uint32_t* a = s->portAreas[port];
        return QRect(int(a[0]), int(a[1]), int(a[2]), int(a[3]));
    }
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        if (port < 0 || port >= 44) return QRect();
        const SZPortArea& a = z->portAreas[port];
        return QRect(a.x, a.y, a.width, a.height);
    }
    if (const SProcessorVInfo* v = CurV(id)) {
        const SVOutputPortEntry* p = FindOutPort(v, port);
        return p ? QRect(p->x, p->y, p->width, p->height) : QRect();
    }
    return QRect();
}

// An offline sender gives (0, 0). So does an unknown port, since the null rectangle's top-left
// corner is the origin, and the two cases look alike to the caller.
QPoint CSenderData::GetPortOffset(unsigned int id, int port) const {
    if (!IsSenderOnline(id)) return QPoint(0, 0);
    return GetPortArea(id, port).topLeft();
}

// The bound is the union of the port areas: two ports of 100x50 at x 0 and x 100 give 200x50 at
// the origin. Null rectangles add nothing, and a sender without a record has a null bound.
QRect CSenderData::GetSenderBound(unsigned int id) const {
    STORE_LOCK;
    QRect bound;
    if (const SSenderCardInfo* s = CurS(id)) {
        // The stored count is held to the six areas of the record.
        const int n = std::max(0, std::min(int(s->portCount), 6));
        for (int p = 0; p < n; ++p) bound |= GetPortArea(id, p);
    } else if (const SNewSenderCardInfo* z = CurZ(id)) {
        const int n = std::min<int>(z->portCount, 44);
        for (int p = 0; p < n; ++p) bound |= GetPortArea(id, p);
    } else if (CurV(id)) {
        // The count here comes from GetPortCount, which asks the monitor before the record, and is
        // capped at 160. Ports without an entry add a null rectangle.
        const int n = std::min(GetPortCount(id), 160);
        for (int p = 0; p < n; ++p) bound |= GetPortArea(id, p);
    }
    return bound;
}

// ------------------------------------------------------------- port marks

bool CSenderData::IsPortConnectRcv(unsigned int id, int port) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, false, copy, m)) {
        if (!m) return false;
        // For these types the answer comes from the receivers known to the receiver logic, not
        // from the detected connection bits.
        static const int kCounted[] = {6,  7,  8,  10, 11, 12, 14, 16, 19,
                                       20, 21, 24, 31, 43, 53, 54, 62, 73};
        if (OneOf(m->type, kCounted)) return HasReceivers(id, port);
        return Bit(m->portCnntRcvInfo, int(sizeof(m->portCnntRcvInfo)), port);
    }
    STORE_LOCK;
    if (const SProcessorVInfo* v = CurV(id)) {
        const SVOutputPortEntry* p = FindOutPort(v, port);
        return p && p->cnntRcv;
    }
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        static const int kCounted[] = {16, 19, 20, 24, 31, 43, 53, 54, 62, 73};
        const int code = int(z->senderType);
        // Bit 0 of the port's flag byte is the connection mark. The bounds test comes first in the
        // expression, so a port outside the array reads as not connected.
        const bool status =
            port >= 0 && port < int(sizeof(z->portFlags)) && (z->portFlags[port] & 1);
        if (OneOf(code, kCounted)) return HasReceivers(id, port);
        if (code == 8 || code == 12 || code == 21) {
            // The high byte is the major version and the low byte counts hundredths: 0x0131 is
            // 1.49 and goes by the receiver count, while 0x0132 is exactly 1.5 and goes by the
            // flag byte, unless fibre output is on.
            const double version = (z->version >> 8) + (z->version & 0xFF) / 100.0;
            if (version < 1.5 || z->fibreOutput) return HasReceivers(id, port);
            return status;
        }
        return status;
    }
    if (const SSenderCardInfo* s = CurS(id)) {
        static const int kCounted[] = {6, 7, 10, 11, 14};
        if (OneOf(s->senderType & 0xFF, kCounted)) return HasReceivers(id, port);
        // The S record keeps no connection mask: each of its own ports counts as connected.
        return port >= 0 && port < SPortCount(*s);
    }
    return false;
}

// The mark comes from the monitor's bit mask, from the V port entry, or from the Z or S record's
// own bits. Without any of them no port has a backup.
bool CSenderData::IsPortExistBackupSign(unsigned int id, int port) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, false, copy, m))
        return m && Bit(m->portBackupInfo, int(sizeof(m->portBackupInfo)), port);
    STORE_LOCK;
    if (const SProcessorVInfo* v = CurV(id)) {
        const SVOutputPortEntry* p = FindOutPort(v, port);
        return p && p->backup;
    }
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        // On these three models ports from 40 up, or past the port count, are refused before the
        // mask is read, even though the mask has bits for 64 ports.
        if (z->senderType == SEND_CARD_TYPE_VerrandelPRO ||
            z->senderType == SEND_CARD_TYPE_Corvellin || z->senderType == SEND_CARD_TYPE_Mystrel)
            if (port < 0 || port > 39 || port >= GetPortCount(id)) return false;
        return port >= 0 && port < 64 && (z->portBackupSigns[port / 8] >> (port % 8)) & 1;
    }
    // The S record gives one byte to these marks, so ports 0 to 7 can be set and any other reads
    // as false.
    if (const SSenderCardInfo* s = CurS(id)) return Bit(&s->r4E[3], 1, port);
    return false;
}

// A negative port asks whether any port is disabled. A missing record or a port count of zero
// counts as not disabled.
bool CSenderData::IsPortDisable(unsigned int id, int port) const {
    STORE_LOCK;
    if (CurrentFamily() == EFamily::V) {
        const SProcessorVInfo* v = GetProcessorVinfoById(id);
        if (!v || v->portCount < 1) return false;
        const int n = std::min(v->portCount, 160);
        if (port >= 0) {
            // A port at or past the count is not looked up at all, so a board entry with a number
            // beyond the processor's port count has no effect.
            const SVOutputPortEntry* p = port < n ? FindOutPort(v, port) : nullptr;
            return p && p->disabled != 0;
        }
        // Any port: every entry counts, a port number may be listed on several boards.
        for (int b = 0; b < ListedBoards(v); ++b) {
            const SBoardInfo& e = v->boards[b];
            if (!e.present || e.boardClass != 5) continue;
            for (const SVOutputPortEntry& p : e.ports)
                if (p.portNum >= 0 && p.portNum < n && p.disabled) return true;
        }
        return false;
    }
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    if (!z || z->outputPortCount == 0) return false;
    // The limit is the number of array elements, not bytes, because the values may be wider than
    // one byte.
    const int words = int(sizeof(z->portValues) / sizeof(z->portValues[0]));
    if (port < 0) {
        // The query for any port covers twice the output port count, cut to the array: 20 ports
        // check the first 40 values. Bit 0x10 of a value is the disable mark.
        const int n = std::min(2 * int(z->outputPortCount), words);
        for (int w = 0; w < n; ++w)
            if (z->portValues[w] & 0x10) return true;
        return false;
    }
    // A single port is bounded by the array and not by the port count, so the values of the second
    // half can be asked for by their own index.
    return port < words && (z->portValues[port] & 0x10) != 0;
}

// Both families have 16 groups here, but the masks differ in width: 16 bytes for V, which is 128
// ports, and 8 bytes for Z, which is 64. Bit turns away ports outside the mask.
bool CSenderData::IsPortCheckedInGroup(unsigned int id, int group, int port) const {
    if (group < 0 || group >= 16) return false;
    STORE_LOCK;
    if (CurrentFamily() == EFamily::V) {
        const SProcessorVInfo* v = GetProcessorVinfoById(id);
        return v && port < 128 && Bit(v->portGroups[group].portFlags, 16, port);
    }
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    return z && Bit(z->portGroups[group].groupPortMask, 8, port);
}

// ------------------------------------------------------------- fibres

bool CSenderData::IsOpticalFiberOutputEnable(unsigned int id) const {
    if (!IsSenderOnline(id)) return false;
    STORE_LOCK;
    // The first record found for the id decides, asked in the order S, Z, V. In the S record the
    // switch is bit 1 of this byte.
    if (const SSenderCardInfo* s = GetSenderInfoById(id)) return (s->rAB[0] >> 1) & 1;
    if (const SNewSenderCardInfo* z = GetNewSenderInfoById(id)) return z->fibreOutput;
    if (const SProcessorVInfo* v = GetProcessorVinfoById(id)) return v->fiberOutput != 0;
    return false;
}

bool CSenderData::IsOpticalFiberConnectted(unsigned int id, int fibre) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, false, copy, m)) {
        if (!m) return false;
        int f = fibre;
        // This type has fibres 1 and 2 exchanged in the detected mask: asking for fibre 1 reads
        // bit 2 and the reverse. Other fibres keep their bit.
        if (m->type == SEND_CARD_TYPE_VerrandelPRO_G2) f = f == 1 ? 2 : f == 2 ? 1 : f;
        return f >= 0 && f < 32 && (m->fiberCnntPortInfo >> f) & 1;
    }
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        const int code = z->senderType;
        int index;
        if (code == 35 || code == 44 || code == 59 || code == 68) {
            // The fibre flags lie in the port flag array behind two runs of port flags: with 20
            // ports, fibre 0 is at index 40.
            index = fibre + 2 * GetPortCount(id);
            // Two of the models have entries 41 and 42 exchanged. With 20 ports these are fibres 1
            // and 2, so fibre 1 reads index 42.
            if (code == 68 || code == 59) index = index == 41 ? 42 : index == 42 ? 41 : index;
        } else if (code == 51) {
            // This model has a single run of port flags before the fibres, so the offset is the
            // port count once.
            index = fibre + GetPortCount(id);
        } else {
            return false;
        }
        return index >= 0 && index < int(sizeof(z->portFlags)) && (z->portFlags[index] & 1);
    }
    if (const SProcessorVInfo* v = CurV(id)) {
        const SVFiberEntry* f = FindFiber(v, fibre);
        return f && f->linked;
    }
    return false;
}

// Answered from the V fibre entry; for the other families there is no such entry and the result is
// false.
bool CSenderData::IsOpticalFiberSupportVideoLoop(unsigned int id, int fibre) const {
    STORE_LOCK;
    const SProcessorVInfo* v = CurV(id);
    const SVFiberEntry* f = v ? FindFiber(v, fibre) : nullptr;
    return f && f->videoLoop;
}

// ------------------------------------------------------------- groups

bool CSenderData::GetPortGroupInfo(unsigned int id, SHwPortGroupInfo& info) const {
    STORE_LOCK;
    // An empty name field is shown as a numbered default counted from one, so index 0 becomes
    // "Group 1". Both families' names are read from at most 32 bytes.
    auto name = [](const char* bytes, int j) {
        return bytes[0] ? Gbk(bytes, 32) : QStringLiteral("Group %1").arg(j + 1);
    };
    if (CurrentFamily() == EFamily::V) {
        const SProcessorVInfo* v = GetProcessorVinfoById(id);
        if (!v) return false;
        // The V family reports a fixed 8 groups, although IsPortCheckedInGroup accepts group
        // numbers up to 15.
        info.groupCount = 8;
        for (int j = 0; j < 8; ++j) {
            info.groups[j].groupName = name(v->portGroups[j].name, j);
            std::copy(v->portGroups[j].portFlags, v->portGroups[j].portFlags + 16,
                      info.groups[j].portMask);
        }
        return true;
    }
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    if (!z) return false;
    const int c = z->portGroupCount;
    const int code = z->senderType;
    // A stored count of 1 to 8 is used as it is. Any other falls back by model: 0 on code 16 gives
    // 4 groups, 12 on code 20 gives 8.
    info.groupCount = c >= 1 && c <= 8                                         ? c
                      : (code == 16 || code == 23 || code == 31 || code == 63) ? 4
                                                                               : 8;
    // Groups from groupCount on are not written, and each Z mask fills 8 bytes while a V mask
    // fills 16. Whatever the caller had in the rest stays, so a caller that reads further has to
    // set those fields first.
    for (int j = 0; j < info.groupCount; ++j) {
        info.groups[j].groupName =
            name(reinterpret_cast<const char*>(z->portGroups[j].groupData), j);
        std::copy(z->portGroups[j].groupPortMask, z->portGroups[j].groupPortMask + 8,
                  info.groups[j].portMask);
    }
    return true;
}

// Marks in flags each port that belongs to some group. It also changes the stored record, despite
// being const: a port found in a second group is taken out of that one.
bool CSenderData::GetAllCheckedPort(unsigned int id, unsigned char* flags) const {
    if (!flags) return false;
    STORE_LOCK;
    // These pointers are not const because the group masks are edited below.
    SProcessorVInfo* v = nullptr;
    SNewSenderCardInfo* z = nullptr;
    if (CurrentFamily() == EFamily::V)
        v = GetProcessorVinfoById(id);
    else
        z = GetNewSenderInfoById(id);
    if (!v && !z) return false;
    // The caller's array needs one entry for each of these ports. The caps equal the mask widths,
    // so p / 8 stays inside the 16 or 8 mask bytes.
    const int ports = std::min(GetPortCount(id), v ? 128 : 64);
    for (int g = 0; g < 16; ++g) {
        for (int p = 0; p < ports; ++p) {
            if (!IsPortCheckedInGroup(id, g, p)) continue;
            // With port 5 in groups 0 and 2, group 0 sets flags[5] and group 2 then loses its bit
            // 5. An entry that is nonzero on entry counts as already taken, so the array must
            // start at zero or the port is removed from every group.
            if (flags[p]) {
                // A port belongs to its first group only.
                uint8_t* mask = v ? v->portGroups[g].portFlags : z->portGroups[g].groupPortMask;
                mask[p / 8] = uint8_t(mask[p / 8] & ~(1u << (p % 8)));
            } else {
                flags[p] = 1;
            }
        }
    }
    return true;
}

// ------------------------------------------------------------- address

int CSenderData::GetSenderIPInfo(unsigned int id, SHwIPInfo& info) const {
    // The result is 0 in every case. When no record is found info is left untouched, so the
    // caller's starting values show through.
    STORE_LOCK;
    // First number in the lowest byte, as the bytes came in network order.
    auto word = [](const uint8_t* a) {
        return uint32_t(a[0]) | uint32_t(a[1]) << 8 | uint32_t(a[2]) << 16 | uint32_t(a[3]) << 24;
    };
    if (const SSenderCardInfo* s = CurS(id)) {
        // Here and in the Z branch the automatic flag is raised but never cleared; the V branch
        // overwrites it with the stored mode.
        if (s->ipMode) info.bAutoGetIP = 1;
        info.ipAddr = s->ipAddr;
        info.subnetMask = s->subnetMask;
        info.gateway = s->gateway;
    } else if (const SNewSenderCardInfo* z = CurZ(id)) {
        if (z->ipMode) info.bAutoGetIP = 1;
        info.ipAddr = word(z->ipAddress);
        info.subnetMask = word(z->subnetMask);
        info.gateway = word(z->gateway);
    } else if (const SProcessorVInfo* v = CurV(id)) {
        info.bAutoGetIP = v->addrMode;
        // A processor that takes its address automatically reports the one
        // in use in the second block; one that left it empty is known by
        // its configured address, never by 0.0.0.0 (a parameter file
        // exported so named no processor to import it into).
        const uint32_t* block = v->addr[v->addrMode ? 1 : 0];
        // The whole block is exchanged, so the mask and the gateway come from the same
        // configuration as the address.
        if (v->addrMode && block[0] == 0) block = v->addr[0];
        // These words hold the first number in the highest byte. The swap gives the layout that
        // word() builds for the Z family.
        info.ipAddr = Swap(block[0]);
        info.subnetMask = Swap(block[1]);
        info.gateway = Swap(block[2]);
    }
    return 0;
}

// ------------------------------------------------------------- texts

QString CSenderData::GetSenderName(unsigned int id) const {
    STORE_LOCK;
    if (SNewSenderCardInfo* z = const_cast<SNewSenderCardInfo*>(CurZ(id))) {
        // A first byte of 0xFF marks a name that was never set. The field is cleared in the stored
        // record itself, which is why the const is cast away, so later readers of the record find
        // an empty name too.
        if (uint8_t(z->senderName[0]) == 0xFF) {
            std::fill(std::begin(z->senderName), std::end(z->senderName), '\0');
            return QString("");
        }
        return Gbk(z->senderName, int(sizeof(z->senderName)));
    }
    // The S record carries no name.
    if (CurS(id)) return QString("");
    if (const SProcessorVInfo* v = CurV(id)) return Gbk(v->name, int(sizeof(v->name)));
    return QString("");
}

// Each record adds one entry, an empty one where there is no name, so the list is as long as the
// three stores together: Z first, then S, then V.
QStringList CSenderData::GetSenderNames() const {
    STORE_LOCK;
    QStringList names;
    for (const SNewSenderCardInfo* z : m_newSenderInfos) names << GetSenderName(z->senderID);
    for (const SSenderCardInfo* s : m_senderInfos) names << GetSenderName(s->senderID);
    for (const SProcessorVInfo* v : m_processorVInfos) names << GetSenderName(v->processorID);
    return names;
}

QString CSenderData::GetSenderTypeName(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, false, copy, m)) return m ? m->typeName : QString("");
    STORE_LOCK;
    if (const SProcessorVInfo* v = CurV(id)) {
        // A custom model name takes precedence over the built-in one, but needs both its flag and
        // a non-empty text.
        if (v->customModelFlag && v->customModelName[0])
            return GetCorrectUnicode(
                QByteArray(v->customModelName, int(sizeof(v->customModelName))));
        const uint32_t t = uint32_t(v->processorType);
        // These two types are reported as unknown before the name table is asked.
        if (t == SENDER_TYPE_XANTREL || t == SENDER_TYPE_XANTREL_7U)
            return QStringLiteral("Unknown Type");
        return ProcessorTypeNameOf(t);
    }
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        // All three conditions must hold, otherwise the built-in name is used. The text is cut at
        // its first zero byte or at 16 bytes, since a full field has no terminator.
        if (z->showCustomType && z->customTypeSet && z->customTypeName[0])
            return GetCorrectUnicode(
                QByteArray(z->customTypeName, int(qstrnlen(z->customTypeName, 16))));
        if (z->senderType == SEND_CARD_TYPE_RostavelNEW) return QStringLiteral("Unknown Type");
        return SenderTypeNameOf(z->senderType & 0xFF);
    }
    if (const SSenderCardInfo* s = CurS(id)) {
        if ((s->senderType & 0xFF) == 11) return QStringLiteral("Unknown Type");
        return SenderTypeNameOf(s->senderType & 0xFF);
    }
    return QString("");
}

QString CSenderData::GetSenderEdition(unsigned int id) const {
    STORE_LOCK;
    const EFamily f = CurrentFamily();
    // No family gives a null string, while a known family without a record gives an empty one;
    // isNull tells the two apart.
    if (f == EFamily::None) return QString();
    if (const SProcessorVInfo* v = CurV(id)) return Edition(v->versionMajor, v->versionMinor);
    if (const SNewSenderCardInfo* z = CurZ(id)) return Edition(z->version >> 8, z->version & 0xFF);
    // An S sender has two versions, and here a zero minor number is padded as well, unlike in
    // Edition: 1, 5, 2 and 0 give "1.05 arm 2.00".
    if (const SSenderCardInfo* s = CurS(id))
        return QStringLiteral("%1.%2 arm %3.%4")
            .arg(s->fpgaVersionMajor)
            .arg(s->fpgaVersionMinor, 2, 10, QLatin1Char('0'))
            .arg(s->armVersionMajor)
            .arg(s->armVersionMinor, 2, 10, QLatin1Char('0'));
    return QString("");
}

QDateTime CSenderData::GetSenderTime(unsigned int id) const {
    STORE_LOCK;
    // The start of 2000 is returned when no date is known, which includes every V processor, as
    // neither branch below reads one.
    QDateTime t(QDate(2000, 1, 1), QTime(0, 0, 0));
    auto take = [&](int y, int mo, int d, int h, int mi, int s) {
        // A zero year, month or day means the clock was not set, and the default stays. Zero
        // hours, minutes and seconds are valid and are accepted.
        if (y && mo && d) t = QDateTime(QDate(y, mo, d), QTime(h, mi, s, 0));
    };
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        const SZSenderTime& c = z->senderTime;
        take(c.year, c.month, c.day, c.hour, c.minute, c.second);
    } else if (const SSenderCardInfo* s = CurS(id)) {
        const SSenderDateTime& c = s->firstDateTime;
        take(c.year, c.month, c.day, c.hour, c.minute, c.second);
    }
    return t;
}

// The text names the connector, size and rate of one input. The bShort flag matters in the S
// branch alone; the other branches ignore it.
QString CSenderData::GetInputSignalInfo(unsigned int id, bool bShort) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, false, copy, m)) {
        if (!m) return NoSignal();
        static const int kShown[] = {8, 12, 21, 54};
        // Monitor data is shown for the four listed types and for the whole S family; other types
        // get a null string, not the no-signal text.
        if (!OneOf(m->type, kShown) && CurrentFamily() != EFamily::S) return QString();
        if (m->allInputSignal.isEmpty()) return QString();
        const SInputSignalInfo& s = m->allInputSignal.first();
        if (s.signalType == 1)
            return QStringLiteral("%1 %2x%3@%4Hz")
                .arg("DVI")
                .arg(s.width)
                .arg(s.height)
                .arg(s.frequency);
        // HDMI rates are printed with two decimals, so 60 reads "60.00", while the DVI text above
        // sets no number of decimals.
        if (s.signalType == 16)
            return QStringLiteral("%1 %2x%3@%4Hz")
                .arg("HDMI")
                .arg(s.width)
                .arg(s.height)
                .arg(s.frequency, 0, 'f', 2);
        return QString();
    }
    STORE_LOCK;
    switch (CurrentFamily()) {
        case EFamily::Z: {
            const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
            if (!z) return NoSignal();
            static const int kShown[] = {21, 8, 12, 54};
            if (!OneOf(z->senderType, kShown)) return QString("");
            // The record carries no input-type byte apart from the entries:
            // the first active entry is the signal shown.
            const SSenderVideoInfo* first = nullptr;
            for (const SSenderVideoInfo& in : z->inputs)
                if (in.inputValid == 1) {
                    first = &in;
                    break;
                }
            if (!first) return NoSignal();
            const char* kind = first->inputKind == 16  ? "HDMI"
                               : first->inputKind == 1 ? "DVI"
                                                       : nullptr;
            // An active input of a kind other than these two gives a null string: a signal exists,
            // so the no-signal text would be wrong.
            if (!kind) return QString();
            return QStringLiteral("%1 %2x%3@%4Hz")
                .arg(QLatin1String(kind))
                .arg(first->inputWidth)
                .arg(first->inputHeight)
                .arg(double(first->frameRate), 0, 'g');
        }
        case EFamily::S: {
            const SSenderCardInfo* s = GetSenderInfoById(id);
            if (!s) return NoSignal();
            // Bit 2 of the input flags: a signal is present; bit 0: DVI.
            if (!(s->inputFlags & 4) || s->inputWidth == 0 || s->inputHeight == 0)
                return NoSignal();
            const QString size = QStringLiteral("%1x%2").arg(s->inputWidth).arg(s->inputHeight);
            // A period of 0 ticks has no rate; the text keeps its form.
            const float rate = s->vSync ? 1000000000.0f / float(s->vSync) * 0.125f : 0.0f;
            const QString text = size + QStringLiteral("@%1Hz").arg(double(rate), 0, 'g');
            if (bShort) return text;
            return QStringLiteral("%1 %2").arg((s->inputFlags & 1) ? "DVI" : "HDMI", text);
        }
        case EFamily::V:
            return QString("");
        default:
            return QString("");
    }
}

QString CSenderData::GetSenderPresetName(unsigned int id, int preset, bool bNumbered,
                                         int number) const {
    // Preset names are GBK text, so without that codec nothing is returned, not even the number
    // prefix.
    if (!IsSenderOnline(id) || !QTextCodec::codecForName("GBK")) return QString("");
    STORE_LOCK;
    switch (CurrentFamily()) {
        case EFamily::Z: {
            const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
            if (!z || preset < 0 || preset >= 16) return QString("");
            const QString name =
                Gbk(z->presets[preset].presetName, int(sizeof(z->presets[preset].presetName)));
            if (!bNumbered) return name;
            // The Z prefix counts from the preset itself, so preset 0 shows as "1.". The separate
            // number argument is not used in this branch.
            const QString prefix = QStringLiteral("%1.").arg(preset + 1);
            const int code = z->senderType;
            // On these three models the video-source logic knows whether a preset is filled. An
            // unfilled one is shown as blank even if a name is stored, and so is every preset when
            // that logic is absent.
            if (code == 46 || code == 51 || code == 56) {
                const bool valid =
                    g_pFeedstageLogic && g_pFeedstageLogic->IsPresetValid(SenderIndex(id), preset);
                if (!valid) return (prefix + QObject::tr("空白")).trimmed();
                return (prefix + (name.isEmpty() ? QObject::tr("未命名") : name)).trimmed();
            }
            return (prefix + (name.isEmpty() ? QObject::tr("未命名预置") : name)).trimmed();
        }
        case EFamily::V: {
            const SProcessorVInfo* v = GetProcessorVinfoById(id);
            if (!v || v->groups.empty() || preset < 0 || preset >= 128) return QString("");
            // The names come from the first screen group, whichever group is current. The empty
            // check above is what makes element 0 valid.
            const SSceneVInfo& e = v->groups[0].presets[preset];
            const QString name = Gbk(e.name, int(sizeof(e.name)));
            if (!bNumbered) return name;
            // The V prefix uses the caller's number and not the preset index, so a list may number
            // its rows independently: preset 7 with number 0 shows as "1.".
            const QString prefix = QStringLiteral("%1.").arg(number + 1);
            return (prefix + (e.name[0] ? name : QObject::tr("空"))).trimmed();
        }
        default:
            return QString("");
    }
}

// Returns 1 or 0, with 0 also for an offline sender, another family or a preset outside 0 to 15.
uint8_t CSenderData::GetSenderIsPresetColor(unsigned int id, int preset) const {
    if (!IsSenderOnline(id)) return 0;
    STORE_LOCK;
    const SNewSenderCardInfo* z = CurZ(id);
    if (!z || preset < 0 || preset >= 16) return 0;
    return z->presets[preset].presetIsColor ? 1 : 0;
}
