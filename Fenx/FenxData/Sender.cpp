/*
 * Keeps one sender's settings, its port slots and the views of tiles and groups gathered from
 * those ports. The ports own their tiles and groups; the layout queries only fill sets that refer
 * to them, which is why the group views are emptied rather than deleted. Parameter accessors
 * choose between two storage records by IsV(), and a record that exists for one kind only is
 * ignored or refused for the other. Lists with one record per input go through FindInput, which
 * matches the slot and, when IsV() holds, the source as well. Some setters may claim a free record
 * there, while others change only a record already present.
 */
#include "Sender.h"

#include "ConstantData.h"
#include "InterfaceEnumDefine.h"
#include "Tile.h"
#include "TileGroup.h"
#include "XmlDocumentWriter.h"

// What is stored is the result of CleanName, so the name read back can differ from the text passed
// in.
void CSender::SetSenderName(const QString& name) {
    m_senderName = CXmlDocumentWriter::CleanName(name);
}

namespace {
// The only counts SetPortCount stores. The steps aren't regular: 14, 18 and 22 are missing, for
// example.
const int kAcceptedPortCounts[] = {2, 4, 6, 8, 10, 12, 16, 20, 24, 26, 28, 32, 40, 80, 160};

// Copies one of the records only the non-video-processor block holds, out or
// in; refused for a video processor and for a null pointer.
template <class T>
bool CopyCardRecord(bool videoProcessor, const T* from, T* to) {
    // On a refusal the target keeps its old content, so a caller must look at the result before it
    // uses an output.
    if (videoProcessor || !from || !to) return false;
    *to = *from;
    return true;
}
}  // namespace

// Every slot is prepared, not only those within the port count, so raising the count later needs
// no further setup. The identifier is created before the body runs, which lets the loop pass it
// on.
CSender::CSender() : m_id(QUuid::createUuid()) {
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
        m_ports[i].SetSenderIdAndPortIndex(m_id, i);
        QColor color(CConstantData::GetColorByPort(i));
        // An alpha of 204 out of 255 is 80 percent opaque, so what lies below a port's colour
        // stays visible.
        color.setAlpha(204);
        m_ports[i].SetPortColor(color);
    }
}

CSender::~CSender() {
    ClearAllTiles();
}

// Each port is told its sender's identifier, so assigning m_id alone would leave the ports naming
// the old sender.
void CSender::SetId(const QUuid& id) {
    m_id = id;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) m_ports[i].SetSenderIdAndPortIndex(id, i);
}

void CSender::ResetMonitorRenderParam(bool resetPos) {
    // A width and height of -1 make the rectangle invalid for Qt, so an area that was never set
    // can be told from a real one.
    m_monitorRenderArea = QRect(-1, -1, -1, -1);
    m_monitorRcvOffsetPt = QPoint(-1, -1);
    // The relative position survives a plain reset; it goes back to its default only when the
    // caller asks for it.
    if (resetPos) m_monitorRenderRelativePos = 2;
}

void CSender::GetMultiNetPortInfo(bool& on, int& first, int& second) const {
    on = m_bMultiNetPort;
    first = m_multiNetPortFirst;
    second = m_multiNetPortSecond;
}

void CSender::SetMultiNetPortInfo(bool on, int first, int second) {
    m_bMultiNetPort = on;
    m_multiNetPortFirst = first;
    m_multiNetPortSecond = second;
}

// Zero stands for the default of 4. Any other count missing from the table is dropped without
// notice and the old one stays: with 8 stored, 16 is taken, but 5 leaves 8. Read the count back if
// it matters whether it was accepted.
void CSender::SetPortCount(int count) {
    if (count == 0) count = 4;
    for (int accepted : kAcceptedPortCounts) {
        if (accepted == count) {
            m_portCount = count;
            return;
        }
    }
}

// Checks against the number of slots, not the port count, so a slot beyond the active ports is
// returned too. An index outside the slots gives null.
CPort* CSender::GetPort(int index) {
    if (index < 0 || index >= SENDER_PORT_SLOTS) return nullptr;
    return &m_ports[index];
}

const CPort* CSender::GetPort(int index) const {
    if (index < 0 || index >= SENDER_PORT_SLOTS) return nullptr;
    return &m_ports[index];
}

bool CSender::SetRecentPortIndex(int index) {
    // Compared before the range test, so repeating the stored index always succeeds. A new index
    // need only name an existing slot, even one beyond the port count.
    if (index == m_recentPortIndex) return true;
    if (index < 0 || index >= SENDER_PORT_SLOTS) return false;
    m_recentPortIndex = index;
    return true;
}

bool CSender::HaveBkPorts() const {
    // Only active ports count. The second limit keeps the loop inside the array if the port count
    // is larger than the number of slots.
    for (int i = 0; i < m_portCount && i < SENDER_PORT_SLOTS; ++i) {
        if (m_ports[i].m_bBackupDest) return true;
    }
    return false;
}

// The first active backup port decides. If port 1 is backed up from this sender and port 3 from
// another, selfBackup becomes true. It is written only when a backup port is found, so the caller
// must give it a starting value.
bool CSender::ExistBackupDest(bool* selfBackup) const {
    for (int i = 0; i < m_portCount && i < SENDER_PORT_SLOTS; ++i) {
        if (m_ports[i].m_bBackupDest) {
            if (selfBackup) *selfBackup = m_ports[i].m_backupSrcSenderId == m_id;
            return true;
        }
    }
    return false;
}

void CSender::ClearAllTiles() {
    // Goes through all slots, so tiles on ports that a lower port count has made inactive are
    // removed too.
    for (CPort& port : m_ports) port.m_portProject.ClearAllTiles();
}

// Copies the layout of every port slot and leaves the sender's own fields, its identifier among
// them, alone. CopySender is the one that takes those as well.
bool CSender::LayoutCopy(const CSender& other) {
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) m_ports[i].LayoutCopy(other.m_ports[i]);
    return true;
}

bool CSender::CopySender(const CSender& other) {
    // Copying onto itself must stop here, before the ports are asked to copy from themselves.
    if (this == &other) return true;
    m_signalFreq = other.m_signalFreq;
    m_colorDepth = other.m_colorDepth;
    m_canvasSize = other.m_canvasSize;
    // The copy gets the same identifier. To use it as a second sender beside the first, call SetId
    // with a new one afterwards, which also updates the ports.
    m_id = other.m_id;
    m_senderName = other.m_senderName;
    m_printName = other.m_printName;
    m_bPrintName = other.m_bPrintName;
    m_portCount = other.m_portCount;
    m_groupId = other.m_groupId;
    m_offset = other.m_offset;
    m_recentPortIndex = other.m_recentPortIndex;
    m_bkImgAlpha = other.m_bkImgAlpha;
    m_bBkImgShow = other.m_bBkImgShow;
    m_bBkImgStretch = other.m_bBkImgStretch;
    m_netSenderIP = other.m_netSenderIP;
    m_monitorRenderArea = other.m_monitorRenderArea;
    m_monitorRenderRelativePos = other.m_monitorRenderRelativePos;
    m_monitorRcvOffsetPt = other.m_monitorRcvOffsetPt;
    m_bMultiNetPort = other.m_bMultiNetPort;
    m_multiNetPortFirst = other.m_multiNetPortFirst;
    m_multiNetPortSecond = other.m_multiNetPortSecond;
    m_deviceClass = other.m_deviceClass;
    m_processorType = other.m_processorType;
    m_bExportConfig = other.m_bExportConfig;
    // Both parameter blocks are copied whatever the sender's kind, so neither one is left with the
    // target's old values.
    m_processorVParam = other.m_processorVParam;
    m_processorZParam = other.m_processorZParam;
    m_supportOptions = other.m_supportOptions;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) m_ports[i].Copy(other.m_ports[i], false);
    return true;
}

void CSender::SetCanvasSize(QSize size) {
    // Widths from 64 to 32768 and heights from 64 to 16384 are taken. Anything else is neither
    // clamped nor ignored: 4000 by 50 replaces the whole size with 1920 by 1080, and the previous
    // size is lost.
    if (size.width() >= 64 && size.width() <= 32768 && size.height() >= 64 &&
        size.height() <= 16384) {
        m_canvasSize = size;
    } else {
        m_canvasSize = QSize(1920, 1080);
    }
}

QRect CSender::GetBound() const {
    // Qt's rectangles include their corner points, so running from (0, 0) to (-1, -1) gives a
    // width and height of 0. That is the result when no active port has a tile, and OffsetValid
    // relies on it.
    QRect bound(QPoint(0, 0), QPoint(-1, -1));
    for (int i = 0; i < m_portCount && i < SENDER_PORT_SLOTS; ++i) {
        // A port without tiles must not take part, as its rectangle could stretch the result to a
        // place where nothing lies.
        if (m_ports[i].m_portProject.GetTileSet()->GetCount() == 0) continue;
        const QRect r = m_ports[i].GetBound();
        // The first port found replaces the empty start value; the later ones are united with it.
        // Corners (100, 0) to (199, 99) and (300, 50) to (399, 149) give (100, 0) to (399, 149).
        if (bound.left() > bound.right() || bound.top() > bound.bottom()) {
            bound = r;
        } else {
            bound = bound | r;
        }
    }
    return bound;
}

// Raises the offset just enough that no tile lies left of or above the origin. With tiles starting
// at -30 and an offset of 10, the sum is -20, so the offset becomes 30 and the tiles start at 0.
// An offset that is large enough stays, and a sender without tiles keeps whatever it has.
void CSender::OffsetValid() {
    const QRect bound = GetBound();
    if (bound.width() == 0 || bound.height() == 0) return;
    if (m_offset.width() + bound.left() < 0) m_offset.setWidth(-bound.left());
    if (m_offset.height() + bound.top() < 0) m_offset.setHeight(-bound.top());
}

QSize CSender::GetOffset() {
    // Reading corrects the stored offset too, so this getter can change the sender and isn't
    // const.
    OffsetValid();
    return m_offset;
}

bool CSender::GetTileSet(CTileSet& out) {
    out.DeleteAllTiles();
    // Must come before the ports' tiles are added: the set only refers to them, and the ports keep
    // them after the set is gone.
    out.SetOwnerShip(false);
    for (int i = 0; i < m_portCount && i < SENDER_PORT_SLOTS; ++i)
        out.AddFromOther(*m_ports[i].m_portProject.GetTileSet());
    // True says that the sender has ports, not that a tile was found; the set can still be empty.
    return m_portCount > 0;
}

bool CSender::GetTileGroupSet(CTileGroupSet& out) {
    // The output is a view of the ports' groups: it is emptied without
    // deleting, since DeleteAll on a refilled view would delete port groups.
    out.RemoveAll();
    for (int i = 0; i < m_portCount && i < SENDER_PORT_SLOTS; ++i)
        out.AddFromOther(*m_ports[i].m_portProject.GetTileGroupSet());
    return m_portCount > 0;
}

// Collects the groups of the given tiles together with their parent groups. Tiles are visited from
// last to first, and each group is looked up once: three tiles in groups A, A and B cause two
// lookups. Tiles without a group are skipped, and the result is false when nothing was collected.
bool CSender::GetAllGroupsFromTileSet(QList<QUuid>& ids, CTileSet& tiles) {
    ids.clear();
    CTileGroupSet groups;
    GetTileGroupSet(groups);
    QList<QUuid> seen;
    for (int i = tiles.GetCount() - 1; i >= 0; --i) {
        const CTile* t = tiles.GetTile(i);
        if (!t || t->GetGroupId().isNull() || seen.contains(t->GetGroupId())) continue;
        seen.append(t->GetGroupId());
        groups.GroupAndParentAddGuidArray(ids, t->GetGroupId());
    }
    // The local set refers to groups the ports own. It has to be emptied before it goes out of
    // scope, on every path.
    groups.RemoveAll();
    return !ids.isEmpty();
}

// Looks for the group among the direct groups only, then adds the tiles of its subgroups. When
// there is no such group, the output is already empty and the result is false.
bool CSender::GetAllTileSetInGroup(CTileSet& out, QUuid groupId) {
    out.DeleteAllTiles();
    out.SetOwnerShip(false);
    CTileGroupSet groups;
    GetTileGroupSet(groups);
    CTileGroup* g = groups.GetDirectGroupByDirID(groupId);
    // The group found belongs to a port and outlives the view, so g stays usable afterwards.
    // Emptying here also covers the early return below.
    groups.RemoveAll();
    if (!g) return false;
    CTileSet all;
    GetTileSet(all);
    all.GetTileSetInGroup(out, groupId, true);
    if (g->GetSubGroupCount() > 0) GetAllTileSetInGroupPart(out, g->GetSubGroupSet());
    return true;
}

bool CSender::GetAllTileSetInGroupPart(CTileSet& out, CTileGroupSet* subGroups) {
    // Without subgroups the output is left as it is, so the tiles that GetAllTileSetInGroup has
    // already gathered remain.
    if (!subGroups || subGroups->GetDirectCount() == 0) return false;
    CTileSet all;
    GetTileSet(all);
    return subGroups->GetTilesOfGroups(all, out);
}

// Adds the tiles of the group, then calls itself for each direct subgroup. The output isn't
// emptied here, so a caller should pass in a fresh set. The tiles are gathered before the group is
// looked up, so false can come with tiles in the output. The groups must form a tree, since a
// group inside itself would never end, and every level builds its sets anew.
bool CSender::GetTileSetInGroupRecursive(CTileSet& out, QUuid groupId) {
    CTileSet all;
    GetTileSet(all);
    all.GetTileSetInGroup(out, groupId, true);
    CTileGroupSet groups;
    GetTileGroupSet(groups);
    CTileGroup* g = groups.GetSubGroupBySubID(groupId);
    groups.RemoveAll();
    if (!g) return false;
    const CTileGroupSet* subs = g->GetSubGroupSet();
    for (int i = 0; i < subs->GetDirectCount(); ++i) {
        const CTileGroup* sub = subs->GetDirectGroupByDirIndex(i);
        if (sub) GetTileSetInGroupRecursive(out, sub->GetID());
    }
    return true;
}

bool CSender::RemoveGroupWhenTileOut(QList<QUuid>& ids, CTileSet& tiles) {
    CTileGroupSet groups;
    GetTileGroupSet(groups);
    // The group set does the removing and asks back through the function for the tiles of a group.
    // That query builds its own views, so it doesn't disturb the one in use here, which is emptied
    // only after the call.
    const bool removed = groups.RemoveGroupWhenTileOut(
        ids, tiles,
        [this](CTileSet& out, const QUuid& id) { GetTileSetInGroupRecursive(out, id); });
    groups.RemoveAll();
    return removed;
}

// Answers two questions. With port -1 it tells whether the selected tiles lie on more than one
// port; otherwise, whether any selected tile lies off the given port. A selection on ports 2 and 2
// gives false for -1 and for 2, but true for 3. An empty selection gives false.
bool CSender::IsSelectMultiPortTile(int port) {
    CTileSet all;
    GetTileSet(all);
    CTileSet sel;
    all.GetSelTileSet(sel, enLayoutDesignDlg);
    if (sel.GetCount() == 0) return false;
    if (port == -1) {
        const int first = sel.GetTile(0)->GetPortIndex();
        for (int i = 1; i < sel.GetCount(); ++i) {
            if (sel.GetTile(i)->GetPortIndex() != first) return true;
        }
        return false;
    }
    for (int i = 0; i < sel.GetCount(); ++i) {
        if (sel.GetTile(i)->GetPortIndex() != port) return true;
    }
    return false;
}

// ---- parameter blocks ----

template <typename T>
T* CSender::FindInput(QList<T>& list, int slot, int source, bool claim, bool claimSource) {
    // The source is compared only when IsV() holds; otherwise the slot alone names the record, and
    // a source passed in has no effect. The pointer returned leads into the list, so don't keep it
    // across a change of that list.
    const bool v = IsV();
    for (T& r : list) {
        if (r.pos.slotNumber == slot && (!v || r.pos.sourceIndex == source)) return &r;
    }
    if (!claim) return nullptr;
    // With no match, the first free record is taken over, free meaning slot 0 and, when IsV()
    // holds, source 0 too. Asking for slot 3, source 1 turns it into that input's record. The list
    // never grows here, so null comes back once no free record is left.
    for (T& r : list) {
        if (r.pos.slotNumber == 0 && (!v || r.pos.sourceIndex == 0)) {
            r.pos.slotNumber = slot;
            // Without claimSource the record keeps its old source, so a later lookup that compares
            // sources may not find it under the one asked for.
            if (claimSource) r.pos.sourceIndex = source;
            return &r;
        }
    }
    return nullptr;
}

// The lookup for getters: it never claims, so reading a setting can't use up a free record.
template <typename T>
const T* CSender::FindInput(const QList<T>& list, int slot, int source) const {
    const bool v = IsV();
    for (const T& r : list) {
        if (r.pos.slotNumber == slot && (!v || r.pos.sourceIndex == source)) return &r;
    }
    return nullptr;
}

// Applies a change to a record that already exists. It never claims a free one, so for an unknown
// input the list stays as it is and the result is false.
template <typename T, typename Edit>
bool CSender::EditInput(QList<T>& list, int slot, int source, Edit edit) {
    T* r = FindInput(list, slot, source, false, false);
    if (!r) return false;
    edit(*r);
    return true;
}

bool CSender::SetSelSubBoardIndex(int index, int type) {
    if (IsV()) {
        V().selSubBoardIndex = index;
        V().selSubBoardType = type;
    } else {
        Z().selSubBoardIndex = index;
        Z().selSubBoardType = type;
    }
    return true;
}

bool CSender::SetSelFeedstageIndex(int index, int second) {
    if (!IsV()) return false;
    V().selFeedstageIndex = index;
    V().selFeedstageSecond = second;
    return true;
}

void CSender::GetSelFeedstageIndex(int& index, int& second) const {
    // Both outputs are left untouched here, so the caller must give them starting values.
    if (!IsV()) return;
    index = V().selFeedstageIndex;
    second = V().selFeedstageSecond;
}

void CSender::GetExactColorInfo(SExactColorParam& out) const {
    if (IsV()) {
        out = V().exactColor;
        return;
    }
    const SProcessorZParam& z = Z();
    out.bExactColor = z.bExactColor;
    out.colorMode = z.exColorMode;
    out.bKnown = z.bExKnown;
    out.bManage = z.bExManage;
    out.ledBrightness = z.exLedBrightness;
    out.colorTransform = static_cast<uint8_t>(z.colorSpaceTransMode);
    for (int i = 0; i < 4; ++i) {
        out.primaries[i] = z.exPrimaries[i];
        out.preScreen[i] = z.exPreScreen[i];
    }
    out.preScreenMode = z.exPreScreenMode;
    out.hdrStatus = z.hdrStatus;
    out.bHdrDynamicCali = z.bHdrDynamicCali;
}

// When IsV() is false, the fields are stored one by one. hdrStatus and bHdrDynamicCali aren't
// among them, though GetExactColorInfo reads them out, so writing back what was read leaves those
// two as stored.
void CSender::SetExactColorInfo(SExactColorParam param) {
    if (IsV()) {
        V().exactColor = param;
        return;
    }
    SProcessorZParam& z = Z();
    z.bExactColor = param.bExactColor;
    z.exColorMode = static_cast<uint8_t>(param.colorMode);
    z.bExKnown = param.bKnown;
    z.bExManage = param.bManage;
    z.exLedBrightness = param.ledBrightness;
    z.colorSpaceTransMode = param.colorTransform;
    for (int i = 0; i < 4; ++i) {
        z.exPrimaries[i] = param.primaries[i];
        z.exPreScreen[i] = param.preScreen[i];
    }
    z.exPreScreenMode = param.preScreenMode;
}

void CSender::GetCuttingLineInfo(SCuttingLineParam& out) const {
    out = IsV() ? V().cuttingLine : Z().cuttingLine;
}

void CSender::SetCuttingLineInfo(const SCuttingLineParam& param) {
    (IsV() ? V().cuttingLine : Z().cuttingLine) = param;
}

// The array must have room for LAYER_WND_COUNT entries when IsV() holds and for LAYER_WND_COUNT_Z
// otherwise. In the second case only some fields are filled, so the rest keep what the caller put
// there.
void CSender::GetLayerInfo(SLayerWndParam* layers) const {
    if (!layers) return;
    if (IsV()) {
        for (int i = 0; i < LAYER_WND_COUNT; ++i) layers[i] = V().layers[i];
        return;
    }
    for (int i = 0; i < LAYER_WND_COUNT_Z; ++i) {
        const SLayerWndCompact& c = Z().layers[i];
        layers[i].layerIndex = i;
        layers[i].sourceType = c.inputNumber;
        // The compact record stores a fraction and the layer a percentage: 0.5 becomes 50. The
        // cast cuts off decimals instead of rounding.
        layers[i].alpha = static_cast<int>(c.alpha * 100);
        // Bits 1 and 2 become separate flags, so a stored 6 sets both and a stored 4 only
        // flags[2]. flags[0] isn't written.
        layers[i].flags[1] = (c.flags >> 1) & 1;
        layers[i].flags[2] = (c.flags >> 2) & 1;
        layers[i].rect = c.rect;
        layers[i].originalRect = c.originalRect;
    }
}

void CSender::SetLayerInfo(SLayerWndParam* layers) {
    if (!layers) return;
    if (IsV()) {
        for (int i = 0; i < LAYER_WND_COUNT; ++i) V().layers[i] = layers[i];
        return;
    }
    for (int i = 0; i < LAYER_WND_COUNT_Z; ++i) {
        SLayerWndCompact& c = Z().layers[i];
        // The original rectangle stays: a Z sender reports none, and a
        // detection must not empty the project's. The flags are the
        // device's own (its scaler bits), taken as reported.
        c.inputNumber = layers[i].sourceType;
        c.alpha = layers[i].alpha / 100.0f;
        // Packs the two flags back into bits 1 and 2: both set give 2 | 4 = 6. The byte is built
        // anew, so its other bits become 0.
        c.flags = uint8_t((layers[i].flags[1] ? 2 : 0) | (layers[i].flags[2] ? 4 : 0));
        c.rect = layers[i].rect;
    }
}

bool CSender::GetPortGroupInfo(SPortGroupParam& out) const {
    out = IsV() ? V().portGroup : Z().portGroup;
    return true;
}

void CSender::SetPortGroupInfo(const SPortGroupParam& param) {
    (IsV() ? V().portGroup : Z().portGroup) = param;
}

bool CSender::GetVSyncInfo(SVSyncParam& out) const {
    // Sync settings are kept only when IsV() holds. Otherwise the output stays as it was, and the
    // matching setter does nothing.
    if (!IsV()) return false;
    out = V().vsync;
    return true;
}

void CSender::SetVSyncInfo(const SVSyncParam& param) {
    if (IsV()) V().vsync = param;
}

bool CSender::GetFrequencyFrameMultiParam(SFrequencyFrameMultiParam* out) const {
    if (out) *out = FreqFrame();
    return true;
}

void CSender::SetFrequencyFrameMultiParam(const SFrequencyFrameMultiParam* param) {
    if (param) FreqFrame() = *param;
}

void CSender::SetFrameSetting(const SFrameRemapping& entry, int index) {
    // There are ten entries, 0 to 9; any other index is ignored.
    if (index >= 0 && index < 10) FreqFrame().frames[index] = entry;
}

// The result is true even for a null pointer or an index outside 0 to 9, and the output is then
// untouched. Check the index before relying on the value.
bool CSender::GetFrameSetting(SFrameRemapping* out, int index) const {
    if (out && index >= 0 && index < 10) *out = FreqFrame().frames[index];
    return true;
}

bool CSender::Get3D(Sender3D& out) const {
    out = IsV() ? V().sender3D : Z().sender3D;
    return true;
}

bool CSender::Set3D(const Sender3D& param) {
    (IsV() ? V().sender3D : Z().sender3D) = param;
    return true;
}

bool CSender::GetDMX(SenderDMX& out) const {
    return CopyCardRecord(IsV(), &Z().dmx, &out);
}

bool CSender::SetDMX(const SenderDMX& param) {
    return CopyCardRecord(IsV(), &param, &Z().dmx);
}

bool CSender::GetSenderVideoInfo(SenderVideoInfo* out) const {
    return CopyCardRecord(IsV(), &Z().videoInfo, out);
}

bool CSender::SetSenderVideoInfo(const SenderVideoInfo* param) {
    return CopyCardRecord(IsV(), param, &Z().videoInfo);
}

// False can mean that the range flag is off, that no entry has this input number, or that the
// sender keeps no such entries.
bool CSender::GetInputRange(int input) const {
    if (IsV()) return false;
    for (const SVideoInputEntry& e : Z().videoInfo.entries) {
        if (e.inputNumber == input) return e.bRange;
    }
    return false;
}

// Changes the first entry with this input number. True tells only that the sender keeps such
// entries, not that one matched.
bool CSender::SetInputRange(int input, bool range) {
    if (IsV()) return false;
    for (SVideoInputEntry& e : Z().videoInfo.entries) {
        if (e.inputNumber == input) {
            e.bRange = range;
            break;
        }
    }
    return true;
}

bool CSender::GetInputClipInfo(SenderVideoInputClip* out) const {
    return CopyCardRecord(IsV(), &Z().inputClip, out);
}

bool CSender::SetInputClipInfo(const SenderVideoInputClip* param) {
    return CopyCardRecord(IsV(), param, &Z().inputClip);
}

bool CSender::GetInputJointOffsetInfo(SenderJointOffset* out) const {
    return CopyCardRecord(IsV(), &Z().joint, out);
}

bool CSender::SetInputJointOffsetInfo(const SenderJointOffset* param) {
    return CopyCardRecord(IsV(), param, &Z().joint);
}

bool CSender::GetInputEDIDInfo(SenderEDID* out) const {
    return CopyCardRecord(IsV(), &Z().edid, out);
}

bool CSender::SetInputEDIDInfo(const SenderEDID* param) {
    return CopyCardRecord(IsV(), param, &Z().edid);
}

bool CSender::GetPeakBrightnessCoef(SSenderPeakBrightness& out) const {
    if (IsV()) return false;
    out = Z().peakBrightness;
    return true;
}

void CSender::SetPeakBrightnessCoefTable(SSenderPeakBrightness& param) {
    if (IsV()) return;
    // The dynamic brightness switch isn't part of what this call changes: the stored value is put
    // into the new record before that replaces the old one. The caller's object is altered too,
    // hence the non-const reference.
    param.bDynamicBrightness = Z().peakBrightness.bDynamicBrightness;
    Z().peakBrightness = param;
}

SInputVideoHotBackup CSender::GetHotBackupInfo(SInputVideoHotBackup& out) const {
    out = V().hotBackup;
    return out;
}

bool CSender::SetHotBackupInfo(SInputVideoHotBackup& param) {
    V().hotBackup = param;
    return true;
}

bool CSender::GetProcessorSupportInfo(SSupportOptionsInfo& out) const {
    out = m_supportOptions;
    return true;
}

bool CSender::SetColorCubeEnable(bool enable, int slot, int source) {
    // Device class 2 has one switch for the whole sender, so slot and source are ignored. When
    // IsV() holds, each input has its own, and a free record may be claimed for it.
    if (m_deviceClass == 2) {
        Z().bColorCubeEnable = enable;
        return true;
    }
    if (!IsV()) return false;
    SInputVideoColorCubeParam* r = FindInput(V().colorCubes, slot, source, true, true);
    if (!r) return false;
    r->bEnable = enable;
    return true;
}

bool CSender::GetColorCubeEnable(int slot, int source) const {
    if (!IsV()) return Z().bColorCubeEnable;
    const SInputVideoColorCubeParam* r = FindInput(V().colorCubes, slot, source);
    return r && r->bEnable;
}

bool CSender::SetColorCubeParam(int row, int column, float value, int slot, int source) {
    // The coefficients lie in rows of three, so the column is 0 to 2 and the row stays below a
    // third of the total. This keeps the index worked out below inside the array.
    if (row < 0 || row >= COLOR_CUBE_COEF_COUNT / 3 || column < 0 || column > 2) return false;
    QList<SInputVideoColorCubeParam>& list = IsV() ? V().colorCubes : Z().colorCubes;
    SInputVideoColorCubeParam* r = FindInput(list, slot, source, true, true);
    if (!r) return false;
    // Row 2, column 1 is entry 2 * 3 + 1 = 7.
    r->coef[row * 3 + column] = value;
    return true;
}

float CSender::GetColorCubeParam(int row, int column, int slot, int source) const {
    if (row < 0 || row >= COLOR_CUBE_COEF_COUNT / 3 || column < 0 || column > 2) return 0;
    const SInputVideoColorCubeParam* r =
        FindInput(IsV() ? V().colorCubes : Z().colorCubes, slot, source);
    // A missing record also reads as 0, the same as a stored zero.
    return r ? r->coef[row * 3 + column] : 0.f;
}

// Replaces the whole record of an input already present. Unlike the form taking a row and column,
// it claims no free record, so it returns false for an unknown input.
bool CSender::SetColorCubeParam(SInputVideoColorCubeParam param) {
    return EditInput(IsV() ? V().colorCubes : Z().colorCubes, param.pos.slotNumber,
                     param.pos.sourceIndex, [&](SInputVideoColorCubeParam& r) { r = param; });
}

bool CSender::GetColorCubeParam(SInputVideoColorCubeParam& out, int slot, int source) const {
    const SInputVideoColorCubeParam* r =
        FindInput(IsV() ? V().colorCubes : Z().colorCubes, slot, source);
    if (!r) return false;
    out = *r;
    return true;
}

// Replaces the whole list, and so also fixes how many records there are to be claimed later, since
// the single setters never add one.
bool CSender::SetColorCubeParams(const QList<SInputVideoColorCubeParam>& list) {
    (IsV() ? V().colorCubes : Z().colorCubes) = list;
    return true;
}

bool CSender::GetColorCubeParams(QList<SInputVideoColorCubeParam>& out) const {
    out = IsV() ? V().colorCubes : Z().colorCubes;
    return true;
}

bool CSender::GetProcessorColorCubeInfo(QList<SInputVideoColorCubeParam>& out) const {
    if (!IsV()) return false;
    out = V().colorCubes;
    return true;
}

bool CSender::SetColorCubeGamma(float gamma, int slot) {
    if (IsV()) return false;
    QList<SInputVideoColorCubeParam>& list = Z().colorCubes;
    // Only the first four records are searched, however long the list is. The limit in
    // GetColorCubeGamma has to match, or a value could be set but not read back.
    for (int i = 0; i < list.size() && i < 4; ++i) {
        if (list[i].pos.slotNumber == slot) {
            list[i].gamma = gamma;
            return true;
        }
    }
    return false;
}

float CSender::GetColorCubeGamma(int slot) const {
    // -1 means this kind of sender has no such gamma, while 0 means that no record was found for
    // the slot.
    if (IsV()) return -1.0f;
    const QList<SInputVideoColorCubeParam>& list = Z().colorCubes;
    for (int i = 0; i < list.size() && i < 4; ++i) {
        if (list[i].pos.slotNumber == slot) return list[i].gamma;
    }
    return 0.0f;
}

bool CSender::SetColorCurveEnable(bool enable, int slot, int source) {
    if (!IsV()) {
        Z().bColorCurveEnable = enable;
        return true;
    }
    SInputVideoColorCurveParam* r = FindInput(V().colorCurves, slot, source, true, true);
    if (r) r->bEnable = enable;
    return true;
}

bool CSender::GetColorCurveEnable(int slot, int source) const {
    if (!IsV()) return Z().bColorCurveEnable;
    const SInputVideoColorCurveParam* r = FindInput(V().colorCurves, slot, source);
    return r && r->bEnable;
}

bool CSender::SetColorCurveLock(bool lock, int slot, int source) {
    const bool v = IsV();
    QList<SInputVideoColorCurveParam>& list = v ? V().colorCurves : Z().colorCurves;
    const bool all = v ? V().bColorCurveAllSignal : Z().bColorCurveAllSignal;
    for (SInputVideoColorCurveParam& r : list) {
        // With the all-signal switch on, every record gets the lock, whatever slot and source were
        // passed. Otherwise only matching ones do, and no free record is claimed.
        if (all || (r.pos.slotNumber == slot && (!v || r.pos.sourceIndex == source)))
            r.bLock = lock;
    }
    return true;
}

bool CSender::GetColorCurveLock(int slot, int source) const {
    const SInputVideoColorCurveParam* r =
        FindInput(IsV() ? V().colorCurves : Z().colorCurves, slot, source);
    return r && r->bLock;
}

bool CSender::SetColorCurveParam(SInputVideoColorCurveParam param) {
    return EditInput(IsV() ? V().colorCurves : Z().colorCurves, param.pos.slotNumber,
                     param.pos.sourceIndex, [&](SInputVideoColorCurveParam& r) { r = param; });
}

bool CSender::SetColorCurveParams(const QList<SInputVideoColorCurveParam>& list) {
    // The class is tested before IsV(), and a sender that fits neither test is refused.
    // GetColorCurveParams decides in the same order, so what was written is what gets read.
    if (m_deviceClass == 2) {
        Z().colorCurves = list;
        return true;
    }
    if (IsV()) {
        V().colorCurves = list;
        return true;
    }
    return false;
}

bool CSender::GetColorCurveParams(QList<SInputVideoColorCurveParam>& out) const {
    if (m_deviceClass == 2) {
        out = Z().colorCurves;
        return true;
    }
    if (IsV()) {
        out = V().colorCurves;
        return true;
    }
    return false;
}

bool CSender::SetProcessorColorCurveInfo(const QList<SInputVideoColorCurveParam>& list) {
    (IsV() ? V().colorCurves : Z().colorCurves) = list;
    return true;
}

bool CSender::SetColorCurveAdjPoint(int channel, QList<QPointF>& points, int slot, int source) {
    QList<SInputVideoColorCurveParam>& list = IsV() ? V().colorCurves : Z().colorCurves;
    SInputVideoColorCurveParam* r = FindInput(list, slot, source, false, false);
    if (!r) return false;
    // An unknown channel changes nothing but still gives true; false is kept for an input without
    // a record.
    if (channel < 0 || channel > 3) return true;
    // The count never exceeds the 20 stored points, so a read stays inside.
    SCurvePoints& c = r->curves[channel];
    // Of 25 points, the first 20 are stored and the last five dropped. Points beyond the new count
    // keep old values, so readers must stop at the count.
    c.count = qMin(points.size(), 20);
    for (int i = 0; i < c.count; ++i) c.points[i] = points[i];
    return true;
}

bool CSender::GetColorCurveAdjPoint(int channel, QList<QPointF>& points, int slot,
                                    int source) const {
    const SInputVideoColorCurveParam* r =
        FindInput(IsV() ? V().colorCurves : Z().colorCurves, slot, source);
    if (!r) return false;
    // Emptied only once a record is found, so a false result leaves the caller's list as it was.
    points.clear();
    if (channel < 0 || channel > 3) return true;
    const SCurvePoints& c = r->curves[channel];
    for (int i = 0; i < c.count && i < 20; ++i) points.append(c.points[i]);
    return true;
}

bool CSender::Set3DLUTEnable(bool enable, int slot, int source) {
    QList<SInputVideo3DLUTParam>& list = IsV() ? V().luts3D : Z().luts3D;
    SInputVideo3DLUTParam* r = FindInput(list, slot, source, false, false);
    // A missing record counts as a failure only when IsV() holds; otherwise the call reports
    // success without having stored anything.
    if (!r) return !IsV();
    r->bEnable = enable;
    return true;
}

bool CSender::Get3DLUTEnable(int slot, int source) const {
    const SInputVideo3DLUTParam* r = FindInput(IsV() ? V().luts3D : Z().luts3D, slot, source);
    return r && r->bEnable;
}

bool CSender::Set3DLutStrength(float strength, int slot, int source) {
    return EditInput(IsV() ? V().luts3D : Z().luts3D, slot, source,
                     [&](SInputVideo3DLUTParam& r) { r.strength = strength; });
}

float CSender::Get3DLUTStrength(int slot, int source) const {
    const SInputVideo3DLUTParam* r = FindInput(IsV() ? V().luts3D : Z().luts3D, slot, source);
    // 0 stands for a missing record as well as for a stored strength of 0.
    return r ? r->strength : 0.f;
}

bool CSender::Set3DLUTFileName(QString name, int slot, int source) {
    return EditInput(IsV() ? V().luts3D : Z().luts3D, slot, source,
                     [&](SInputVideo3DLUTParam& r) { r.fileName = name; });
}

QString CSender::Get3DLUTFileName(int slot, int source) const {
    const SInputVideo3DLUTParam* r = FindInput(IsV() ? V().luts3D : Z().luts3D, slot, source);
    return r ? r->fileName : QString();
}

bool CSender::Set3DLUTFileTitle(QString title, int slot, int source) {
    return EditInput(IsV() ? V().luts3D : Z().luts3D, slot, source,
                     [&](SInputVideo3DLUTParam& r) { r.fileTitle = title; });
}

QString CSender::Get3DLUTFileTitle(int slot, int source) const {
    const SInputVideo3DLUTParam* r = FindInput(IsV() ? V().luts3D : Z().luts3D, slot, source);
    return r ? r->fileTitle : QString();
}

// The pointer leads into the stored list, so writing through it changes the sender directly. Use
// it at once: replacing the list with Set3DLUTData makes it invalid. It is null when there is
// neither a match nor a record to claim.
SInputVideo3DLUTParam* CSender::Get3DLUTData(int slot, int source) {
    if (IsV()) return FindInput(V().luts3D, slot, source, false, false);
    // Here a mere request can claim a free record for the slot. The record's source stays as it
    // was, which does no harm to lookups, as they compare only the slot in this case.
    return FindInput(Z().luts3D, slot, source, true, false);
}

bool CSender::Reset3DLUTData(int slot, int source) {
    return EditInput(IsV() ? V().luts3D : Z().luts3D, slot, source,
                     [](SInputVideo3DLUTParam& r) { r.SetDefault(); });
}

bool CSender::Set3DLUTData(const QList<SInputVideo3DLUTParam>& list) {
    (IsV() ? V().luts3D : Z().luts3D) = list;
    return true;
}

bool CSender::GetInputVideoInfo(QList<SInputVideoParam>& out) const {
    // Emptied before the test, so a refusal leaves an empty list and not the caller's old one.
    out.clear();
    if (!IsV()) return false;
    out = V().inputVideos;
    return true;
}

void CSender::SetInputVideoInfo(const QList<SInputVideoParam>& list) {
    if (IsV()) V().inputVideos = list;
}

bool CSender::GetSenderBalancedSetting(QList<SenderBalanced>& out) const {
    if (m_deviceClass != 2) return false;
    // Appends to the caller's list without emptying it, so start with an empty one; a second call
    // with the same list would double the entries.
    out.append(Z().balances);
    return true;
}

void CSender::SetSenderBalancedSetting(const QList<SenderBalanced>& list) {
    // Replaces the stored list for device class 2 and is ignored for any other class, matching the
    // test in the getter.
    if (m_deviceClass == 2) Z().balances = list;
}
