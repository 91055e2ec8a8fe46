// What the senders keep of a layout: the area of every output port and,
// per port, the table of receiver rectangles; and the checks a caller may
// run on a layout against the senders' limits before saving it.
#include <algorithm>
#include <cstring>
#include <memory>

#include "DeviceInfo.h"
#include "HWParamSendingCard.h"
#include "ProcessorSInfo.h"
#include "ProcessorSOP.h"
#include "ProcessorZInfo.h"
#include "ProcessorZOP.h"
#include "RcvLayoutSendAndWriter.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

// Both connection writers return this when there are no records to write.
constexpr uint32_t kNoRecords = 0xE083121Fu;

bool OneOf(uint32_t v, std::initializer_list<uint32_t> set) {
    return std::find(set.begin(), set.end(), v) != set.end();
}

// Packs two decimal digits into one byte, so 37 becomes 0x37. Values outside 0 to 99 are clamped
// first, which keeps each half a valid digit.
uint8_t Bcd(int v) {
    v = std::min(99, std::max(0, v));
    return uint8_t((v / 10) << 4 | (v % 10));
}

// Turns edges into position and size. Right and bottom lie one past the area, so the width is
// right - left with nothing added. Each value is cut to 16 bits.
SUSCAreaInfo AreaInfo(const SRect& r) {
    SUSCAreaInfo a;
    a.y = uint16_t(r.top);
    a.height = uint16_t(r.bottom - r.top);
    a.x = uint16_t(r.left);
    a.width = uint16_t(r.right - r.left);
    return a;
}

// The entry of a place between records that no receiver holds.
SRcvConnectionRecord GapRecord(const SRcvConnectionRecord& next) {
    SRcvConnectionRecord r;
    // The gap takes the port of the record that follows it, so a gap at the start of a chain
    // already opens the new port's block.
    r.sender = next.sender;
    r.port = next.port;
    r.left = r.top = r.right = r.bottom = 0;
    r.held = false;
    return r;
}

// Raises an area to 128 by 128, from the same top left corner, only when both sides are at most
// 127. An area of 100 by 100 grows, while 64 by 128 stays as it is.
SRect Enlarged(SRect r) {
    if (r.right - r.left <= 127 && r.bottom - r.top <= 127) {
        r.right = r.left + 128;
        r.bottom = r.top + 128;
    }
    return r;
}

}  // namespace

// Returns the area that the processor info holds for a port. For the listed types, an area that
// loads the port beyond its full capacity (a ratio above 1.0) is replaced by 512 by 512 at 0,0. On
// a null processor info the output is an empty rectangle.
uint32_t CRcvLayoutSendAndWriter::GetPortAreaAfterChange(SRect* out, int sender, int port) {
    if (!out) return RC_NULL_OUTPUT;
    *out = SRect{};
    if (!m_pProcessorInfo) return RC_BAD_ARGUMENT;
    const unsigned id = SenderID(sender);
    const SPortArea a = m_pProcessorInfo->GetPortArea(id, port);
    if (OneOf(GetScType(), {6, 7, 8, 14, 18, 19, 20, 47}) &&
        m_pProcessorInfo->GetPortUsePercent(id, a.width, a.height) > 1.0) {
        out->right = 512;
        out->bottom = 512;
        return RC_OK;
    }
    out->left = a.x;
    out->top = a.y;
    out->right = int64_t(a.x) + a.width;
    out->bottom = int64_t(a.y) + a.height;
    return RC_OK;
}

// Applies the test of GetPortAreaAfterChange to a given rectangle. Without processor info the
// answer is false, still with RC_OK.
uint32_t CRcvLayoutSendAndWriter::GetIsNeedChangePortArea(bool* out, int sender, SRect rect) {
    if (!out) return RC_NULL_OUTPUT;
    *out = m_pProcessorInfo && OneOf(GetScType(), {6, 7, 8, 14, 18, 19, 20, 47}) &&
           m_pProcessorInfo->GetPortUsePercent(SenderID(sender), int(rect.right - rect.left),
                                               int(rect.bottom - rect.top)) > 1.0;
    return RC_OK;
}

// Picks the area of a port that has receivers: the one entered by hand in manual mode, else the
// bound of its initialised receivers. In manual mode a port without sender info takes over the
// previous port's area.
SRect CRcvLayoutSendAndWriter::ManualOrBound(int sender, int port, const SRect& previous) {
    if (m_bManualPortArea) {
        const SSenderPortInfo* info = m_pRcvLayout->GetSenderInfo(sender, port);
        if (!info) return previous;
        SRect r;
        r.left = info->x;
        r.top = info->y;
        r.right = int64_t(info->x) + info->width;
        r.bottom = int64_t(info->y) + info->height;
        return r;
    }
    return m_pRcvLayout->GetInitedPortBound(sender, port);
}

// Decides a port's area in this order: its own receivers, then the port it backs up, then the area
// the processor info holds. If port 2 is empty and backs up port 0, it gets port 0's area, so it
// can show the same picture. Areas derived from receivers pass through Enlarged; stored ones do
// not.
SRect CRcvLayoutSendAndWriter::PortAreaRule(int sender, int port, const SRect& previous) {
    // A sender that is not listed or a port out of range counts as having no receivers, so a
    // source port of -1 never indexes the list.
    auto count = [&](int s, int p) -> size_t {
        for (const SenderPortRcvList* l : m_vecPortRcvLists)
            if (int(l->senderIndex) == s && p >= 0 && p < int(CRcvLayout::PORT_COUNT))
                return l->rcvList[p].size();
        return 0;
    };
    int bs = -1, bp = -1;
    const bool backed = m_pRcvLayout->GetBackupSrcSendAndPort(sender, port, &bs, &bp);
    if (count(sender, port) > 0) {
        // A port backed by another sender shows that sender's chain; a
        // port backed by a port of its own sender keeps its own receivers.
        if (!m_bManualPortArea && backed && bs != sender)
            return Enlarged(m_pRcvLayout->GetInitedPortBound(bs, port));
        return Enlarged(ManualOrBound(sender, port, previous));
    }
    SRect r;
    if (!backed) {
        GetPortAreaAfterChange(&r, sender, port);
        return r;
    }
    if (count(bs, bp) > 0) return Enlarged(ManualOrBound(bs, bp, previous));
    // The source port is empty too, so its stored area is used in place of this port's own.
    GetPortAreaAfterChange(&r, bs, bp);
    return r;
}

// Sends the port areas of each sender that has receivers, with one call per sender for the S and Z
// classes and one per port for the V class. The first error ends the loop, and senders already
// written keep their new areas. Other device classes return 1 with nothing sent.
uint32_t CRcvLayoutSendAndWriter::SendSenderCardArea(bool) {
    const EnPrcClass c = m_pDeviceInfo ? m_pDeviceInfo->GetPrcClass() : enPrcUnknown;
    if (c != enSenderS && c != enSenderZ && c != enProcessorV) return 1;
    if ((c == enSenderS && !m_pSenderSOP) || (c == enSenderZ && !m_pSenderZOP) ||
        (c == enProcessorV && !m_pProcessorVOP) || !m_pProcessorInfo)
        return RC_NO_OBJECT;
    m_sleep(50);
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        if (!HasReceivers(*l)) continue;
        const int s = int(l->senderIndex);
        unsigned ids[] = {SenderID(s)};
        // Bounded by the sender's own ports and by PORT_COUNT, the range that PortAreaRule
        // accepts.
        const int n = std::min(PortCountOf(s), int(CRcvLayout::PORT_COUNT));
        uint32_t rc = RC_OK;
        // Carries the last area from port to port for ManualOrBound, and starts afresh with each
        // sender.
        SRect prev;
        if (c == enProcessorV) {
            // The processors take their areas through their own step; here
            // the first sender's ports are set and the step ends with 1.
            for (int p = 0; p < n; ++p) {
                prev = PortAreaRule(s, p, prev);
                SVPortControlArea area;
                area.portIndex = p;
                area.area.x = int32_t(prev.left);
                area.area.y = int32_t(prev.top);
                area.area.width = int32_t(prev.right - prev.left);
                area.area.height = int32_t(prev.bottom - prev.top);
                const uint32_t vrc = m_pProcessorVOP->SetPortControlArea(ids[0], area);
                if (vrc != RC_OK) return vrc;
            }
            return 1;
        }
        if (c == enSenderS) {
            // The info record may be null. The areas are then still sent, and only the copy held
            // in memory is left alone.
            SSenderCardInfo* si =
                m_pSenderSInfo ? m_pSenderSInfo->GetSenderSInfoByID(ids[0]) : nullptr;
            SSPortArea area;
            // The S senders carry six port areas; further ports have none.
            for (int p = 0; p < std::min(n, 6); ++p) {
                prev = PortAreaRule(s, p, prev);
                SSPortAreaEntry& e = area.ports[p];
                e.x = uint16_t(prev.left);
                e.y = uint16_t(prev.top);
                e.width = uint16_t(prev.right - prev.left);
                e.height = uint16_t(prev.bottom - prev.top);
                if (si) {
                    // Keeps the sender info in step with what is sent, since SaveSenderCardArea
                    // later starts from this record.
                    si->portAreas[p][0] = e.x;
                    si->portAreas[p][1] = e.y;
                    si->portAreas[p][2] = e.width;
                    si->portAreas[p][3] = e.height;
                }
            }
            rc = m_pSenderSOP->SetPrcPortArea(ids[0], area);
        } else {
            SNewSenderCardInfo* zi =
                m_pSenderZInfo ? m_pSenderZInfo->GetSenderZInfoByID(ids[0]) : nullptr;
            SZAllPortAreasInfo areas;
            // The Z senders carry 44 port areas; further ports have none.
            for (int p = 0; p < std::min(n, int(kZPortCount)); ++p) {
                prev = PortAreaRule(s, p, prev);
                const SZPortArea a{uint16_t(prev.left), uint16_t(prev.top),
                                   uint16_t(prev.right - prev.left),
                                   uint16_t(prev.bottom - prev.top)};
                areas.areas[p] = a;
                if (zi) zi->portAreas[p] = a;
            }
            rc = m_pSenderZOP->SetAllPortAreas(ids, 1, areas);
        }
        if (rc != RC_OK) return rc;
        // Progress advances by one pack weight per sender, not per port.
        m_fElapsed += float(m_nPackWeight);
        NotifyProgress(false);
    }
    return RC_OK;
}

// Saves the complete basic parameters of each S sender. The settings are gathered from the
// sender's info record, because the buffer is sent as a whole and carries them along with the
// rectangles. Only then are the rectangles set by PortAreaRule. Other classes return RC_OK without
// any action, and a sender without an info record is skipped.
uint32_t CRcvLayoutSendAndWriter::SaveSenderCardArea(bool) {
    const EnPrcClass c = m_pDeviceInfo ? m_pDeviceInfo->GetPrcClass() : enPrcUnknown;
    if (c != enSenderS) return RC_OK;
    if (!m_pSenderSOP || !m_pSenderSInfo) return RC_NO_OBJECT;
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        if (!HasReceivers(*l)) continue;
        const int s = int(l->senderIndex);
        const unsigned id = SenderID(s);
        const SSenderCardInfo* si = m_pSenderSInfo->GetSenderSInfoByID(id);
        if (!si) continue;
        CHWParamSendingCard card;
        for (int p = 0; p < 6; ++p) {
            SUSCAreaInfo a;
            a.y = uint16_t(si->portAreas[p][1]);
            a.height = uint16_t(si->portAreas[p][3]);
            a.x = uint16_t(si->portAreas[p][0]);
            a.width = uint16_t(si->portAreas[p][2]);
            card.SetOutputRect(p, a);
        }
        uint8_t backup = si->r4E[3];  // the sender's own byte 0xB2
        if (si->rBA[4] & 4) {         // byte 0xBE bit 2: it takes port backup flags
            backup = 0;
            // Each backed port sets its own bit, so ports 1 and 3 give 0x0A. This replaces the
            // stored byte entirely.
            for (int k = 0; k < 6; ++k) {
                int bs = -1, bp = -1;
                if (m_pRcvLayout->GetBackupSrcSendAndPort(s, k, &bs, &bp))
                    backup |= uint8_t(1 << k);
            }
        }
        card.SetPortBackup(backup);
        card.SetSplit(uint8_t(si->r29));
        card.SetBigPack(si->lineModeFlag != 0);
        card.SetIsAutoBrighte(uint8_t((si->stateFlags >> 2) & 1));
        card.SetFrameRate(uint8_t(si->r3B));
        card.SetRealParamFlags(si->r64);
        card.SetSavedBright(uint8_t(si->brightness));
        SUColorTempInfo temp{};
        // The two bytes are joined high byte first: 0x19 and 0x64 give 0x1964, which is 6500.
        temp.value = uint16_t(si->colorTemp[0] << 8 | si->colorTemp[1]);
        card.SetColorTempture(temp);
        card.SetResolution(si->inputWidth, si->inputHeight);
        card.SetIsHasEndTime(uint8_t((si->stateFlags >> 5) & 1));
        card.Set3D((si->syncByte & 4) != 0);
        card.SetIsUseOpticFibere(si->rAB[0] == 2);
        card.SetWorkMode(si->rAB[1]);
        card.SetSendRcvLayOut(si->layoutFromProcessor != 0);
        card.SetSyncSource(si->r4E[1]);
        // A value of 3 is saved as 2; other values pass unchanged.
        card.SetSyncMethod(si->r48 == 3 ? 2 : si->r48);
        const SSenderDateTime& t = si->secondDateTime;
        SUBCDDateTime end;
        // A year before 2000 (an empty record) gives year 00, not a broken digit.
        const uint8_t bytes[8] = {
            0,           Bcd(int(t.year) - 2000), Bcd(t.month),  Bcd(t.day),
            Bcd(t.hour), Bcd(t.minute),           Bcd(t.second), uint8_t(t.weekday)};
        std::copy(std::begin(bytes), std::end(bytes), end.bytes);
        card.SetEndTime(end);
        card.SetZeroDelay(uint8_t((si->stateFlags >> 3) & 1));
        card.SetBrightColorFromSC(si->betterGray == 0);
        // 12 bits are saved as 2, 10 bits as 1 and any other depth as 0.
        card.SetTenBitFlag(si->videoBits == 12 ? 2 : si->videoBits == 10 ? 1 : 0);
        card.SetbHDCP(si->syncByte != 0);
        // Three separate bits are added up. With initInputType 1 and both other fields 0 the
        // result is 0 + 16 + 64 = 80.
        card.SetInputType(uint8_t((si->initInputType == 1 ? 0 : 1) +
                                  (si->noInputNoOutput == 0 ? 16 : 0) +
                                  (si->autoSwitch == 0 ? 64 : 0)));
        // All six rectangles follow the area rule, also past the sender's
        // own port count.
        SRect prev;
        // The previous area starts empty for each sender and is carried across the six ports, as
        // in SendSenderCardArea.
        for (int p = 0; p < 6; ++p) {
            prev = PortAreaRule(s, p, prev);
            card.SetOutputRect(p, AreaInfo(prev));
        }
        SSPrcBasicParam param;
        if (card.SaveToBuffer(param.buffer, int(sizeof param.buffer)) != RC_OK) return 0xE0831220u;
        // The length is what the card needs, not the size of the buffer.
        param.length = card.GetNeedSaveBufLen();
        // The elapsed value is noted before the send and set from that note afterwards, so
        // anything added to it during the send is dropped and the step counts exactly the save
        // wait.
        const float before = m_fElapsed;
        if (m_pSenderSOP->SendPrcBasicParam(id, param) != RC_OK) return 0xE0831220u;
        m_fElapsed = before + float(m_nSenderSaveWaitMs);
        // The wait follows every successful send, so the next sender is not addressed until it has
        // passed.
        m_sleep(unsigned(m_nSenderSaveWaitMs));
        NotifyProgress(true);
    }
    return RC_OK;
}

// The count is tested before the pointer, so an empty set reports kNoRecords even when the record
// pointer is null.
uint32_t CRcvLayoutSendAndWriter::DoWriteConnectionToSender(int sender) {
    if (m_nConnCount == 0) return kNoRecords;
    if (!m_pConnRecords) return RC_BAD_ARGUMENT;
    if (!m_pSenderSOP) return RC_NO_OBJECT;
    return SendConnectionRecords(sender, m_pConnRecords, m_nConnCount, false);
}

// Cuts a sender's records into blocks of 128 entries, each for a single port. A port with 130
// places gives a block with mode 0 and 128 entries, then one with mode 1 and 2 entries. The
// records of a port must lie together, and count must be above 0, because the first record is read
// at once.
uint32_t CRcvLayoutSendAndWriter::SendConnectionRecords(int sender,
                                                        const SRcvConnectionRecord* records,
                                                        int count, bool lastFirst) {
    const unsigned id = SenderID(sender);
    SSRcvLayoutParam block;
    int port = records[lastFirst ? count - 1 : 0].port;
    int filled = 0;
    // Clears the block after each transfer, so a shorter block that follows carries no entries of
    // the one before.
    auto send = [&]() -> uint32_t {
        const uint32_t rc = m_pSenderSOP->SetRcvLayout(id, port, block);
        block = SSRcvLayoutParam{};
        filled = 0;
        return rc;
    };
    int next = 0;  // the port's next place
    // Sends the current block only when a new entry does not fit or belongs to another port. A
    // block that is exactly full therefore waits for the next entry or for the final send.
    auto put = [&](const SRcvConnectionRecord& r, int position) -> uint32_t {
        if (r.port != port || filled == 128) {
            const uint32_t rc = send();
            if (rc != RC_OK) return rc;
            port = r.port;
        }
        // The mode is the block's number within the port, taken from the place of its first entry:
        // place 128 gives 1.
        if (filled == 0) block.mode = uint8_t(position / 128);
        uint16_t* e = block.entries[filled++];
        e[0] = r.left;
        e[1] = r.top;
        e[2] = r.right;
        e[3] = r.bottom;
        e[4] = r.reserved;
        return RC_OK;
    };
    for (int k = 0; k < count; ++k) {
        const SRcvConnectionRecord& r = records[lastFirst ? count - 1 - k : k];
        if (r.sender != sender) continue;
        // Must be tested before put runs, because put moves port on to the new record's port.
        if (r.port != port) next = 0;
        // A place of the chain that no receiver holds has no record; its
        // entry stays, empty, so that each card keeps its place.
        for (; !lastFirst && next < r.position; ++next) {
            const uint32_t rc = put(GapRecord(r), next);
            if (rc != RC_OK) return rc;
        }
        // Places are counted through the gaps, so the position and the entry's slot in the block
        // stay aligned when walking forwards.
        const uint32_t rc = put(r, r.position);
        if (rc != RC_OK) return rc;
        next = r.position + 1;
    }
    // Sends the last block, whether it is full or not.
    return send();
}

// Groups a sender's records by port, calling entry for each slot and flush once the port's run
// ends. Records at places 0, 2 and 3 give four entries, the second of them empty, and a flush with
// filled 4 and last 3. A port whose records do not lie together would be flushed more than once.
// If the sender has no records, flush is not called and the result is RC_OK.
uint32_t CRcvLayoutSendAndWriter::WalkPortBlocks(
    int sender, const SRcvConnectionRecord* records, int count, bool lastFirst,
    const std::function<void(const SRcvConnectionRecord&, int)>& entry,
    const std::function<uint32_t(int, int, int)>& flush) {
    int port = -1, filled = 0, last = 0;
    for (int v = 0; v < count; ++v) {
        const SRcvConnectionRecord& r = records[lastFirst ? count - 1 - v : v];
        if (r.sender != sender) continue;
        if (r.port != port) {
            if (port >= 0) {
                const uint32_t rc = flush(port, filled, last);
                if (rc != RC_OK) return rc;
            }
            port = r.port;
            filled = 0;
            // Set to -1 so that the gap loop starts at place 0 of the new port.
            last = -1;
        }
        // A place of the chain that no receiver holds has no record; its
        // entry stays, empty, so that each card keeps its place.
        for (int gap = last + 1; !lastFirst && gap < r.position && filled < 128; ++gap)
            entry(GapRecord(r), filled++);
        // Updated before the test for a full block, so flush learns the place of the last record
        // seen even when that record got no entry.
        last = r.position;
        // A block holds 128 receivers; the limits keep a port within them.
        if (filled == 128) continue;
        entry(r, filled++);
    }
    return port >= 0 ? flush(port, filled, last) : RC_OK;
}

// Writes one block per port to a Z sender. WalkPortBlocks drives the two functions below, which
// share the block: one fills its entries, the other completes and sends it.
uint32_t CRcvLayoutSendAndWriter::WriteZBlocks(int sender, const SRcvConnectionRecord* records,
                                               int count, bool lastFirst) {
    if (!m_pSenderZOP) return RC_NO_OBJECT;
    unsigned ids[] = {SenderID(sender)};
    SZComplexLayout block;
    auto entry = [&](const SRcvConnectionRecord& r, int at) {
        uint16_t* e = block.entries[at];
        e[0] = r.left;
        e[1] = r.top;
        e[2] = r.right;
        e[3] = r.bottom;
        e[4] = r.reserved;
    };
    auto flush = [&](int port, int filled, int last) -> uint32_t {
        block.selector[0] = uint8_t(port);
        block.selector[1] = 1;
        block.selector[2] = 0;
        // Places count from 0, so a last place of 3 is written as 4, gaps included.
        block.value = uint16_t(last + 1);
        // The unused entries repeat the port's first receiver.
        for (int e = filled; e < 128; ++e)
            std::copy(block.entries[0], block.entries[0] + 5, block.entries[e]);
        const uint32_t rc = m_pSenderZOP->SetComplexLayout(ids, 1, block);
        // The next port starts from a fresh block, and an entry left empty there holds nothing of
        // this port.
        block = SZComplexLayout{};
        return rc;
    };
    return WalkPortBlocks(sender, records, count, lastFirst, entry, flush);
}

// Makes the same checks as DoWriteConnectionToSender, except that the test for the sender object
// sits in WriteZBlocks.
uint32_t CRcvLayoutSendAndWriter::DoWriteConnectionToNewSender(int sender) {
    if (m_nConnCount == 0) return kNoRecords;
    if (!m_pConnRecords) return RC_BAD_ARGUMENT;
    return WriteZBlocks(sender, m_pConnRecords, m_nConnCount, false);
}

// Gives the furthest right and bottom edges that the sender type allows. 0xFFFF stands for no
// limit, and CheckSenderPortArea skips its edge tests on that value. It is the result for types
// not listed and for a sender index past the processor count, which a star link lets through.
void CRcvLayoutSendAndWriter::GetMaxRightAndBottom(int sender, int* maxRight, int* maxBottom) {
    if (!maxRight || !maxBottom) return;
    *maxRight = *maxBottom = 0xFFFF;
    if (sender > 255 || !m_pProcessorInfo) return;
    const int count = m_pProcessorInfo->GetProcessorCount();
    if (count <= 0 || sender >= count) return;
    const uint32_t t = GetScType();
    int r = 0xFFFF, b = 0xFFFF;
    if (OneOf(t, {16, 23, 24, 31, 38, 63}))
        r = b = 4096;
    else if (OneOf(t, {17, 26, 27, 28, 29, 35, 36, 37, 39, 40, 41, 44, 46, 49, 53, 62, 68, 73}))
        r = b = 8192;
    else if (OneOf(t, {19, 20, 30, 34, 42, 43, 60, 61, 64, 65})) {
        // The one group whose two limits differ.
        r = 4096;
        b = 2560;
    } else if (OneOf(t, {51, 66, 69, 0x20002, 0x20003, 0x20005, 0x2000B, 0x2001F}))
        r = b = 16384;
    else if (t == 0x20004)
        r = b = 32767;
    *maxRight = r;
    *maxBottom = b;
}

// Returns the largest port area for the sender's frame rate. The product of area and rate is fixed
// at 39321600: at 60 it gives the default 655360, at 50 it gives 786432 and at 30 it gives
// 1310720. S info decides alone when present, and Z info is looked at only without it.
int CRcvLayoutSendAndWriter::CalMaxArea(int sender) {
    constexpr int kDefault = 655360;
    if (sender > 255 || !m_pProcessorInfo || m_pProcessorInfo->GetProcessorCount() <= 0)
        return kDefault;
    if (m_pSenderSInfo) {
        const SSenderCardInfo* si = m_pSenderSInfo->GetSenderSInfoByIndex(sender);
        return si && si->r3B == 30 ? 1310720 : kDefault;
    }
    if (m_pSenderZInfo) {
        const SNewSenderCardInfo* zi = m_pSenderZInfo->GetSenderZInfoByIndex(sender);
        if (!zi) return kDefault;
        // The field holds a code, not a rate: 1 means 30, 2 means 50 and anything else 60.
        const int rate = zi->selfFrameRate == 1 ? 30 : zi->selfFrameRate == 2 ? 50 : 60;
        int area = 39321600 / rate;
        // For these two types, this colour depth leaves three quarters of the area: 655360 becomes
        // 491520.
        if ((zi->senderType == 17 || zi->senderType == 36) && zi->outputColorDepth == 1)
            area = int(area * 0.75);
        return area;
    }
    return kDefault;
}

// Fills the lists only while they are empty. After a change to the layout they have to be emptied
// first, or the checks go on using the old entries.
void CRcvLayoutSendAndWriter::EnsureLists() {
    if (m_vecPortRcvLists.empty()) m_pRcvLayout->GetInitedSenderPortRcvList(m_vecPortRcvLists);
    if (m_vecPortRcvCounts.empty()) m_pRcvLayout->GetInitedSenderPortRcvCountEx(m_vecPortRcvCounts);
}

// Checks each sender of the layout against its port count, port load and edge limits, and stops at
// the first violation. The return code tells which limit was broken, and m_nErrSender and
// m_nErrPort tell where.
uint32_t CRcvLayoutSendAndWriter::CheckSenderPortArea() {
    if (!m_pRcvLayout || !m_pProcessorInfo) return RC_BAD_ARGUMENT;
    EnsureLists();
    // Taken from the layout on every run; ManualOrBound and PortAreaRule read the same flag.
    m_bManualPortArea = !m_pRcvLayout->GetAutoCalPortArea();
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        const int s = int(l->senderIndex);
        const unsigned id = SenderID(s);
        // With a star link the index may lie past the processor count, so the test is left out.
        if (!m_bStarNetLink && s >= m_pProcessorInfo->GetProcessorCount()) {
            m_nErrSender = s;
            return 0xE083121Cu;
        }
        int maxRight = 0, maxBottom = 0;
        GetMaxRightAndBottom(s, &maxRight, &maxBottom);
        const int n = std::min(m_pProcessorInfo->GetPortCountByID(id), int(CRcvLayout::PORT_COUNT));
        for (int p = 0; p < n; ++p) {
            if (l->rcvList[p].empty()) {
                // Only a port of this sender: another sender's port is not
                // in this sender's lists.
                int bs = -1, bp = -1;
                // An empty port is an error when its source is a port of the same sender that
                // holds receivers but lies past the usable ports. With 4 ports, port 1 backing up
                // port 5 fails, and port 5 is the one reported.
                if (m_pRcvLayout->GetBackupSrcSendAndPort(s, p, &bs, &bp) && bs == s && bp >= n &&
                    bp < int(CRcvLayout::PORT_COUNT) && !l->rcvList[bp].empty()) {
                    m_nErrSender = s;
                    if (bp >= 2) m_nErrPort = bp;
                    return 0xE083121Du;
                }
                continue;
            }
            SRect r;
            if (m_bManualPortArea) {
                if (const SSenderPortInfo* info = m_pRcvLayout->GetSenderInfo(s, p)) {
                    r.left = info->x;
                    r.top = info->y;
                    r.right = int64_t(info->x) + info->width;
                    r.bottom = int64_t(info->y) + info->height;
                }
            } else {
                r = m_pRcvLayout->GetInitedPortBound(s, p);
            }
            uint32_t rc = RC_OK;
            // The load is tested first, then the right edge, then the bottom one. The edges are
            // positions, not sizes: an area at x = 3900 with a width of 300 ends at 4200 and
            // breaks a limit of 4096.
            if ((m_pSenderSInfo || m_pSenderZInfo) &&
                m_pProcessorInfo->GetPortUsePercent(id, int(r.right - r.left),
                                                    int(r.bottom - r.top)) > 1.0)
                rc = 0xE083121Eu;
            else if (maxRight != 0xFFFF && r.right > maxRight)
                rc = 0xE0831234u;
            else if (maxBottom != 0xFFFF && r.bottom > maxBottom)
                rc = 0xE0831235u;
            if (rc != RC_OK) {
                m_nErrSender = s;
                m_nErrPort = p;
                return rc;
            }
        }
    }
    return RC_OK;
}

// Runs a detection on each port that the layout gives receivers, and can report the first port
// where none answers. Without reportMissing the detections still run, but an empty port does not
// end the check.
uint32_t CRcvLayoutSendAndWriter::CheckHasRcvConnectedInEnd(bool reportMissing) {
    if (!m_pRcvLayout || !m_pReceiverOP || !m_pReceiverInfo) return RC_BAD_ARGUMENT;
    EnsureLists();
    const int n = std::min(GetPortCount(), int(CRcvLayout::PORT_COUNT));
    for (const SenderPortRcvList* l : m_vecPortRcvLists) {
        const int s = int(l->senderIndex);
        // Only senders without a backup source sender are checked.
        if (m_pRcvLayout->GetBackupSrcSender(s) != -1) continue;
        for (int p = 0; p < n; ++p) {
            if (l->rcvList[p].empty()) continue;
            // On the heap: the record holds a pointer per possible card.
            std::unique_ptr<SQuickDetectRcvsParam> q(new SQuickDetectRcvsParam());
            q->useType = RcvInfoUseType(5);
            q->count = 10240;
            q->pWatcher = nullptr;
            m_pReceiverOP->QuickDetectReceivers(uint32_t(s), p, *q);
            // The verdict comes from the count in the receiver info, not from the detection's
            // return value, so it has to be read after the detection.
            if (m_pReceiverInfo->GetRcvCountByIndex(uint32_t(s), p) == 0 && reportMissing)
                return 0xE083122Cu;
        }
    }
    return RC_OK;
}
