/*
 * Ties together the module types, the modules placed in the cabinet and the route and group tables
 * derived from them for the card. Most methods hand their call to one of five managers; the real
 * work is in building modules from types, in saving and loading, and in the conversion.
 * Multi_ModuleDataConversion turns types and placed modules into temporary route records, then
 * into card routes and group offsets, which the table getters read. Editing a type or module does
 * not refresh those results, so the conversion has to run again before the tables are fetched.
 */
#include "RCVMultiModuleDataManager.h"

#include <algorithm>

// All five managers are created here and the methods below use them without a null check, so none
// of these pointers may ever be left empty.
CRCVMultiModuleDataManager::CRCVMultiModuleDataManager()
    : m_types(std::make_unique<CMultiAllModuleTypeManager>()),
      m_rects(std::make_unique<CMultiAllModuleRectManager>()),
      m_routes(std::make_unique<CProtocolMultiAllRouteManager>()),
      m_groups(std::make_unique<CProtocolMultiAllGroupManager>()),
      m_temps(std::make_unique<CMultiModuleRouteTempDataManager>()) {}

// Delegates to the default constructor first, because Copy writes into managers that must already
// exist.
CRCVMultiModuleDataManager::CRCVMultiModuleDataManager(const CRCVMultiModuleDataManager& other)
    : CRCVMultiModuleDataManager() {
    Copy(&other);
}

CRCVMultiModuleDataManager& CRCVMultiModuleDataManager::operator=(
    const CRCVMultiModuleDataManager& other) {
    Copy(&other);
    return *this;
}

CRCVMultiModuleDataManager::~CRCVMultiModuleDataManager() = default;

void CRCVMultiModuleDataManager::Copy(const CRCVMultiModuleDataManager& src) {
    Copy(&src);
}

// Takes over the derived routes, groups and temporary records along with the types and modules, so
// the copy does not depend on a new conversion. The test for src == this has to come before the
// deletion, or assigning an object to itself would empty it. It also covers operator=, which makes
// no such test.
void CRCVMultiModuleDataManager::Copy(const CRCVMultiModuleDataManager* src) {
    if (!src || src == this) return;
    DeleteAllModuleInfo();
    m_dataGroupCount = src->m_dataGroupCount;
    m_chipChannels = src->m_chipChannels;
    m_bcdAsClock = src->m_bcdAsClock;
    m_outputExtend = src->m_outputExtend;
    m_types->Copy(src->m_types.get());
    m_rects->Copy(src->m_rects.get());
    m_routes->Copy(src->m_routes.get());
    m_groups->Copy(src->m_groups.get());
    m_temps->Copy(src->m_temps.get());
}

// Empties the source data and everything derived from it. The data group count, the chip channels
// and the two output settings keep their values.
void CRCVMultiModuleDataManager::DeleteAllModuleInfo() {
    m_types->DeleteAllModuleTypeInfo();
    m_rects->DeleteAllModuleRectInfo();
    m_routes->DeleteAllRoutePtrInfo();
    m_groups->DeleteAllGroupPtrVec();
    m_temps->DeleteAllRouteTempData();
}

// ---- module types ---------------------------------------------------------------------------

int CRCVMultiModuleDataManager::GetModuleTypeInfoCount() const {
    return m_types->GetModuleTypeInfoCount();
}
void CRCVMultiModuleDataManager::AddModuleTypeInfo(const CMultiOneModuleTypeInfo* type) {
    m_types->AddModuleTypeInfo(type);
}
// Goes to the type manager alone. Placed modules of the type are removed through
// DeleteModuleRectInfoByType, and the card routes change with the next conversion.
void CRCVMultiModuleDataManager::DeleteModuleTypeInfo(int type) {
    m_types->DeleteModuleTypeInfo(type);
}
void CRCVMultiModuleDataManager::DeleteAllModuleTypeInfo() {
    m_types->DeleteAllModuleTypeInfo();
}
void CRCVMultiModuleDataManager::ModifyModuleTypeName(int type, const char* name, int length) {
    m_types->ModifyModuleTypeName(type, name, length);
}
int CRCVMultiModuleDataManager::GetNextAddModuleType() const {
    return m_types->GetNextAddModuleType();
}
CMultiOneModuleTypeInfo* CRCVMultiModuleDataManager::QueryModuleTypeInfoByType(int type) const {
    return m_types->QueryModuleTypeInfoByType(type);
}
CMultiOneModuleTypeInfo* CRCVMultiModuleDataManager::QueryModuleTypeInfoByIndex(int i) const {
    return m_types->QueryModuleTypeInfoByIndex(i);
}
// Does nothing if either side is null.
void CRCVMultiModuleDataManager::CopyMultiModuleTypeInfo(CMultiOneModuleTypeInfo* target,
                                                         const CMultiOneModuleTypeInfo* source) {
    if (target && source) target->Copy(source);
}

// ---- placed modules -------------------------------------------------------------------------

int CRCVMultiModuleDataManager::GetModuleRectInfoCount() const {
    return m_rects->GetModuleRectInfoCount();
}
int CRCVMultiModuleDataManager::GetInitedModuleRectInfoCount() const {
    return m_rects->GetInitedModuleRectInfoCount();
}
void CRCVMultiModuleDataManager::GetCabinetSize(int& width, int& height) const {
    m_rects->GetCabinetSize(width, height);
}
void CRCVMultiModuleDataManager::AddModuleRectInfo(const CMultiOneModuleRectInfo* rect) {
    m_rects->AddModuleRectInfo(rect);
}
// The types stay, and so do the routes and group offsets of the last conversion: until it runs
// again the card tables still describe the modules as they were.
void CRCVMultiModuleDataManager::DeleteAllModuleRectInfo() {
    m_rects->DeleteAllModuleRectInfo();
}
void CRCVMultiModuleDataManager::DeleteModuleRectInfoByType(int type) {
    m_rects->DeleteModuleRectInfoByType(type);
}
void CRCVMultiModuleDataManager::DeleteModuleRectInfoByIndex(int module) {
    m_rects->DeleteModuleRectInfoByIndex(module);
}
void CRCVMultiModuleDataManager::ChangeModuleRectIndex() {
    m_rects->ChangeModuleRectIndex();
}
void CRCVMultiModuleDataManager::ModifyModuleRectGroupNumber(int module, int group,
                                                             int groupIndex) {
    m_rects->ModifyModuleRectGroupNumber(module, group, groupIndex);
}
void CRCVMultiModuleDataManager::ModifyModuleRectType(int module, int type) {
    m_rects->ModifyModuleRectType(module, type);
}
void CRCVMultiModuleDataManager::ModifyModuleRect(int module, SCustomRect rect) {
    m_rects->ModifyModuleRect(module, rect);
}
CMultiOneModuleRectInfo* CRCVMultiModuleDataManager::QueryModuleRectInfo(int module) const {
    return m_rects->QueryModuleRectInfo(module);
}
CMultiOneGroupRectInfo* CRCVMultiModuleDataManager::QueryDataGroupRectInfo(int module,
                                                                           int group) const {
    return m_rects->QueryGroupRectInfo(module, group);
}
bool CRCVMultiModuleDataManager::SelectedCabinetModuleHorizontalSort() {
    return m_rects->SelectedCabinetModuleHorizontalSort();
}
bool CRCVMultiModuleDataManager::SelectedCabinetModuleVerticalSort() {
    return m_rects->SelectedCabinetModuleVerticalSort();
}
bool CRCVMultiModuleDataManager::SelectedCabinetModuleAlign(EAlignType align) {
    return m_rects->SelectedCabinetModuleAlign(align);
}
void CRCVMultiModuleDataManager::DeleteAllInvaildGroupIndex(int limit) {
    m_rects->DeleteAllInvaildGroupIndex(limit);
}
void CRCVMultiModuleDataManager::SetSelecteNone() {
    m_rects->SetSelecteNone();
}
bool CRCVMultiModuleDataManager::IsSelecteAll() const {
    return m_rects->IsSelecteAll();
}
void CRCVMultiModuleDataManager::SetSelecteAll() {
    m_rects->SetSelecteAll();
}
int CRCVMultiModuleDataManager::GetSelectedGroupCount() const {
    return m_rects->GetSelectedGroupCount();
}
int CRCVMultiModuleDataManager::GetSelectedModuleCount() const {
    return m_rects->GetSelectedModuleCount();
}
void CRCVMultiModuleDataManager::SetMultiModuleStartX(int module, int x) {
    m_rects->SetMultiModuleStartX(module, x);
}
void CRCVMultiModuleDataManager::SetMultiModuleStartY(int module, int y) {
    m_rects->SetMultiModuleStartY(module, y);
}
void CRCVMultiModuleDataManager::GetRealDataGroupRectByIndex(int module, int group,
                                                             SCustomRect& out) const {
    m_rects->GetRealDataGroupRectByIndex(module, group, out);
}
bool CRCVMultiModuleDataManager::SelectMultiModuleByRect(const SRect& rect) {
    return m_rects->SelectMultiModuleByRect(rect);
}
bool CRCVMultiModuleDataManager::IsSelectMultiModuleDataGroup(int module, int group) const {
    return m_rects->IsSelectMultiModuleDataGroup(module, group);
}
bool CRCVMultiModuleDataManager::IsSelectMultiModule(int module) const {
    return m_rects->IsSelectMultiModule(module);
}
bool CRCVMultiModuleDataManager::IsAllDataGroupGrouped() const {
    return m_rects->IsAllDataGroupGrouped();
}
bool CRCVMultiModuleDataManager::IsCurGroupIndexExisted(int group) const {
    return m_rects->IsCurGroupIndexExisted(group);
}
bool CRCVMultiModuleDataManager::IsExistInvalidGroupInSeleted() const {
    return m_rects->IsExistInvalidGroupInSeleted();
}
bool CRCVMultiModuleDataManager::IsModuleExistInvalidGroup(int module) const {
    return m_rects->IsModuleExistInvalidGroup(module);
}
bool CRCVMultiModuleDataManager::IsExistGroupedInAllDataGroup() const {
    return m_rects->IsExistGroupedInAllDataGroup();
}
// Adds the cabinet's data group count to the question, which the placed modules are not asked to
// know themselves.
int CRCVMultiModuleDataManager::GetCurMinDataGroupIndex() const {
    return m_rects->GetCurMinDataGroupIndex(m_dataGroupCount);
}
void CRCVMultiModuleDataManager::CopyMultiModuleRectInfo(CMultiOneModuleRectInfo* target,
                                                         const CMultiOneModuleRectInfo* source) {
    if (target && source) target->Copy(source);
}

// Fills a placed module from its type, at the origin and with its groups numbered 0, 1, 2 and so
// on. The caller creates the group records first; the loop stops at the first one missing on
// either side, so later groups would stay unfilled. Position and final group numbers are set
// afterwards by others.
void CRCVMultiModuleDataManager::CopyModuleRect(CMultiOneModuleRectInfo* rect,
                                                const CMultiOneModuleTypeInfo* type) const {
    if (!rect || !type) return;
    rect->SetModuleType(type->GetModuleType());
    rect->SetGroupCount(type->GetModuleGroupCount());
    rect->SetModuleRect({0, 0, type->GetModuleWidth(), type->GetModuleHeight()});
    for (int g = 0; g < type->GetModuleGroupCount(); ++g) {
        CMultiOneGroupRectInfo* gr = rect->QueryGroupRectInfo(g);
        const CMultiOneGroupRouteInfo* route = type->QueryGroupRouteInfo(g);
        if (!gr || !route) break;
        gr->SetIsInited(true);
        // The rectangle is relative to the module, not to the cabinet; SetProGroupOffsetInfo adds
        // the module's origin later.
        gr->SetGroupRect(route->GetGroupRect());
        gr->SetGroupIndex(g);
        gr->SetIsEanbleGrouped(true);
    }
}

// Builds one template module and leaves laying out the rows and columns from x0, y0 to the
// rectangle manager. An unknown type adds nothing.
void CRCVMultiModuleDataManager::BatchAddModuleRectInfo(int type, int x0, int y0, int rows,
                                                        int columns) {
    const CMultiOneModuleTypeInfo* t = m_types->QueryModuleTypeInfoByType(type);
    if (!t) return;
    CMultiOneModuleRectInfo tmpl;
    tmpl.CreateGroupRectInfoPtrVec(t->GetModuleGroupCount());
    CopyModuleRect(&tmpl, t);
    m_rects->BatchAddModuleRectInfo(&tmpl, x0, y0, rows, columns);
}

// Replaces all types and modules by one type and one module of it, with index 0 at the origin.
// type is still read after m_types has been emptied, so it must point to a record that this
// deletion does not remove. The derived tables are not touched.
void CRCVMultiModuleDataManager::AddDefaultModuleRouteAndPos(const CMultiOneModuleTypeInfo* type) {
    if (!type) return;
    m_types->DeleteAllModuleTypeInfo();
    m_types->AddModuleTypeInfo(type);
    m_rects->DeleteAllModuleRectInfo();
    // The module gets its group rectangles first, so that it keeps one per
    // data group of the type.
    CMultiOneModuleRectInfo m;
    m.CreateGroupRectInfoPtrVec(type->GetModuleGroupCount());
    CopyModuleRect(&m, type);
    m.SetModuleIndex(0);
    m_rects->AddModuleRectInfo(&m);
}

// ---- rotation -------------------------------------------------------------------------------

int CRCVMultiModuleDataManager::GetAngleByRotaion(ERotationAngle code) {
    switch (code) {
        case enRotation90:
            return 90;
        case enRotation180:
            return 180;
        case enRotation270:
            return 270;
        default:
            return 0;
    }
}

// The reverse of GetAngleByRotaion. It knows 90, 180 and 270 exactly; any other angle, 360 and
// negative ones included, means no rotation, so callers bring the angle into range first.
ERotationAngle CRCVMultiModuleDataManager::GetRotaionByAngle(int angle) {
    return angle == 90    ? enRotation90
           : angle == 180 ? enRotation180
           : angle == 270 ? enRotation270
                          : enRotationNone;
}

uint32_t CRCVMultiModuleDataManager::RotationModuleRouteAndPos(ERotationAngle from,
                                                               ERotationAngle to) {
    // Only the turn from the old to the new rotation is applied, since the data already stands at
    // the old one. From 270 to 90 gives -180, which becomes 180. The difference is never below
    // -270, so adding 360 once is enough.
    int delta = GetAngleByRotaion(to) - GetAngleByRotaion(from);
    if (delta < 0) delta += 360;
    const ERotationAngle code = GetRotaionByAngle(delta);
    // Types and placed modules turn by the same step, so that the routes keep matching the group
    // rectangles copied from them.
    m_types->RotationModuleTypeInfo(code);
    m_rects->RotationModuleRectInfo(code);
    return 0;
}

// ---- block image ----------------------------------------------------------------------------

int CRCVMultiModuleDataManager::GetMulti_ModuleInfoBufLen() const {
    return m_types->GetModuleTypeInfoBufLen() + m_rects->GetModuleRectInfoBufLen();
}

// Writes the types and directly behind them the placed modules. No size is passed in, so the block
// must hold at least GetMulti_ModuleInfoBufLen() bytes. Loading asks for the number of types and
// of modules as arguments, so the caller has to keep both counts.
uint32_t CRCVMultiModuleDataManager::SaveMulti_ModuleInfoToBlock(uint8_t* block) const {
    if (!block) return 0xE0830014u;
    const int types = m_types->GetModuleTypeInfoBufLen();
    const int rects = m_rects->GetModuleRectInfoBufLen();
    m_types->SaveModuleTypeInfoToBuffer(block, types);
    m_rects->SaveModuleRectInfoToBuffer(block + types, rects);
    return 0;
}

uint32_t CRCVMultiModuleDataManager::LoadMulti_ModuleInfoFromBlock(const uint8_t* block,
                                                                   int typeCount, int rectCount,
                                                                   int length) {
    if (!block || length < 0) return 0xE0830013u;
    // Both parts are read into local managers and moved over only when both have succeeded; a
    // failed load leaves the present types and modules as they were.
    CMultiAllModuleTypeManager types;
    CMultiAllModuleRectManager rects;
    uint32_t rc = types.LoadModuleTypeInfoFromBuffer(block, typeCount, length);
    if (rc != 0) return rc;
    // The module part starts where the loaded types would end if saved again. The limit keeps the
    // start inside the block and the remaining length from going negative: with 500 bytes of types
    // in a block of 300, at is 300 and 0 bytes remain.
    const int at = std::min(types.GetModuleTypeInfoBufLen(), length);
    rc = rects.LoadModuleRectInfoFromBuffer(block + at, rectCount, length - at);
    if (rc != 0) return rc;
    *m_types = std::move(types);
    *m_rects = std::move(rects);
    // Routes and group offsets still belong to the earlier data here; the conversion brings them
    // up to date.
    return 0;
}

// ---- conversion -----------------------------------------------------------------------------

void CRCVMultiModuleDataManager::CopyRouteTempData(CMultiOneRouteTempData* temp,
                                                   const CMultiOneGroupRouteInfo* route) const {
    if (!temp || !route) return;
    // Takes the route but keeps the module type the record already has.
    temp->CopyRouteTempData(temp->GetModuleType(), route);
}

// Makes one record for each data group that has a route, in each type, whether or not a module of
// that type is placed. Module type and group number together are the key by which
// ModuleRectMatchRouteType finds the record again. A type with four routed groups gives four
// records.
void CRCVMultiModuleDataManager::InitMultiRouteTempData() {
    m_temps->DeleteAllRouteTempData();
    for (int i = 0; i < m_types->GetModuleTypeInfoCount(); ++i) {
        const CMultiOneModuleTypeInfo* t = m_types->QueryModuleTypeInfoByIndex(i);
        for (int g = 0; g < t->GetModuleGroupCount(); ++g) {
            const CMultiOneGroupRouteInfo* route = t->QueryGroupRouteInfo(g);
            if (!route) continue;
            CMultiOneRouteTempData temp;
            temp.CopyRouteTempData(t->GetModuleType(), route);
            temp.SetGroupSerialIndex(g);
            m_temps->AddOneRouteTempData(&temp);
        }
    }
}

// Gives each group of the placed modules the route type found for its module type and group
// number. The pass for display also marks the records it meets as used; the pass for the card only
// reads them, so it has to come second. Groups without a record keep the route type they had.
void CRCVMultiModuleDataManager::ModuleRectMatchRouteType(bool forCard) {
    // Every module once, by module index: a gap in the numbering leaves no
    // module unconverted.
    for (CMultiOneModuleRectInfo* m : m_rects->ModulesInIndexOrder()) {
        for (int g = 0; g < m->GetGroupCount(); ++g) {
            CMultiOneGroupRectInfo* gr = m->QueryGroupRectInfo(g);
            if (!gr) continue;
            CMultiOneRouteTempData* temp = m_temps->QueryOneRouteTempData(m->GetModuleType(), g);
            if (!temp) continue;
            if (forCard) {
                gr->SetProRouteType(temp->GetProRouteType());
            } else {
                // This mark is what lets a route into the card's table: ProtocalApplyRouteTempData
                // skips records that no placed module has reached.
                temp->SetIsInited(true);
                gr->SetRouteType(temp->GetShowRouteType());
            }
        }
    }
}

void CRCVMultiModuleDataManager::SetRouteTempDataProType() {
    m_temps->SetRouteTempDataType(true);
}

// Reduces the used records to one card route per route type. Records with types 0, 0 and 1 give
// two routes, the first record of type 0 standing for both.
void CRCVMultiModuleDataManager::ProtocalApplyRouteTempData() {
    m_routes->DeleteAllRoutePtrInfo();
    for (int i = 0; i < m_temps->GetRouteTempDataCount(); ++i) {
        const CMultiOneRouteTempData* temp = m_temps->QueryOneRouteTempData(i);
        if (!temp->IsInited()) continue;
        if (m_routes->QueryRouteDataInfoByType(temp->GetProRouteType())) continue;
        CProtocolMultiOneRouteInfo route;
        route.CopyRouteTempData(temp);
        route.SetIsInited(true);
        m_routes->AddRouteTypeInfo(&route);
    }
}

// The order matters: the records are made anew and given their display types and offsets, the
// first matching pass marks the ones in use, and then the card types are set and matched. The
// routes are built last, from the marks and the card types together. The result is always 0; too
// many routes are reported by Multi_ModuleDataConversion.
uint32_t CRCVMultiModuleDataManager::DealRouteTypeInfo() {
    InitMultiRouteTempData();
    m_temps->SetRouteTempDataType(false);
    m_temps->CalRouteTempDataOffset();
    ModuleRectMatchRouteType(false);
    SetRouteTempDataProType();
    ModuleRectMatchRouteType(true);
    ProtocalApplyRouteTempData();
    return 0;
}

// A negative group count is taken as zero, which leaves no records.
void CRCVMultiModuleDataManager::InitProGroupOffsetInfoVec() {
    m_groups->CreateAllGroupPtrVec(std::max(m_dataGroupCount, 0));
}

// Writes the cabinet position and route type of each data group into its record. Groups numbered
// outside 0 to the data group count - 1 are passed over. If two placed groups share a number, the
// later module in index order overwrites the earlier one.
void CRCVMultiModuleDataManager::SetProGroupOffsetInfo() {
    for (const CMultiOneModuleRectInfo* m : m_rects->ModulesInIndexOrder()) {
        if (!m->IsInited()) continue;
        const SCustomRect mr = m->GetModuleRect();
        for (int g = 0; g < m->GetGroupCount(); ++g) {
            const CMultiOneGroupRectInfo* gr = m->QueryGroupRectInfo(g);
            if (!gr) continue;
            const int group = gr->GetGroupIndex();
            if (group < 0 || group >= m_dataGroupCount) continue;
            CProtocolMultiOneGroupInfo* rec = m_groups->QureyOneGroupOffsetInfo(group);
            if (!rec) continue;
            const SCustomRect r = gr->GetGroupRect();
            rec->SetMultiGroupIndex(static_cast<uint8_t>(group));
            // Module origin plus the group's place in the module: a module at 64, 32 with a group
            // at 0, 16 gives 64, 48. Only the low two bits of the route type are kept, enough for
            // the four types 0 to 3.
            rec->SetMultiGroupOffset(groupoffset::Make(int64_t(mr.x) + r.x, int64_t(mr.y) + r.y,
                                                       gr->GetProRouteType() & 3));
        }
    }
}

void CRCVMultiModuleDataManager::ReSortProGroupOffsetInfo() {
    m_groups->ReSortDataGroupInfo();
}

void CRCVMultiModuleDataManager::DeleteAllProGroupOffsetInfo() {
    m_groups->DeleteAllGroupPtrVec();
}

// Starts from fresh records on each call, so a group that no module uses any more keeps no old
// offset. The card route types must already be set in the placed modules, and sorting waits until
// all records are filled.
uint32_t CRCVMultiModuleDataManager::DealDataGroupOffsetInfo() {
    DeleteAllProGroupOffsetInfo();
    InitProGroupOffsetInfoVec();
    SetProGroupOffsetInfo();
    ReSortProGroupOffsetInfo();
    return 0;
}

// Routes come first because the group offsets contain the card route type. Both steps run to the
// end even when there are too many routes, so the tables are filled although an error code is
// returned.
uint32_t CRCVMultiModuleDataManager::Multi_ModuleDataConversion() {
    DealRouteTypeInfo();
    DealDataGroupOffsetInfo();
    return TooManyRoutes() ? kTooManyRoutes : 0;
}

// ---- card tables ----------------------------------------------------------------------------
// Built and answered with any number of routes: the writers refuse five or
// more themselves.

uint32_t CRCVMultiModuleDataManager::GetRouteGroupOffsetData(uint8_t* buffer, int length) {
    if (!buffer) return 0xE0830001u;
    return m_groups->GetGroupOffsetData(buffer, length);
}

uint32_t CRCVMultiModuleDataManager::GetRouteScanOffsetData(int routeType, uint8_t* buffer,
                                                            int length) {
    if (!buffer) return 0xE0830001u;
    return m_routes->GetRouteScanOffsetData(routeType, buffer, length);
}

// Besides the send type, the pixel table depends on the chip channel count held here, so a change
// of that setting takes effect on the next call.
uint32_t CRCVMultiModuleDataManager::GetRoutePixelOffsetData(int sendType, int routeType,
                                                             uint8_t* buffer, int length) {
    if (!buffer) return 0xE0830001u;
    return m_routes->GetRoutePixelOffsetData(sendType, routeType, static_cast<int>(m_chipChannels),
                                             buffer, length);
}

// This count and the maxima below come from the card routes, so they describe the state at the
// last conversion.
int CRCVMultiModuleDataManager::GetRouteTypeCount() const {
    return m_routes->GetValidRouteTypeCount();
}
int CRCVMultiModuleDataManager::GetMaxScanCount() const {
    return m_routes->GetMaxScan();
}
int CRCVMultiModuleDataManager::GetMaxPsc_Full() const {
    return m_routes->GetMaxPscFull();
}
int CRCVMultiModuleDataManager::GetMaxPsc_Max() const {
    return m_routes->GetMaxPscMax();
}
int CRCVMultiModuleDataManager::GetMaxGroupWidth() const {
    return m_routes->GetMaxGroupWidth();
}
int CRCVMultiModuleDataManager::GetMaxGroupHeight() const {
    return m_routes->GetMaxGroupHeight();
}
// Asks the placed modules instead of the routes, so unlike the values above it does not wait for a
// conversion.
int CRCVMultiModuleDataManager::GetEffectiveGroupCount() const {
    return m_rects->GetEffectiveGroupCount();
}
