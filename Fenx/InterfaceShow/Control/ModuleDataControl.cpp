/*
 * Answers, for the current tree selection, which panels and buttons the control page offers, and
 * passes refreshes on to the registered panels. The selection comes from the tree view, the node
 * and input from the runtime data, and the abilities of a sender from the sender logic. Most of
 * the feature queries go through AnyOnline, SingleOnline or AllOnline, which differ in how many
 * online senders are needed and how many of them must support the feature. The single instance is
 * created at load time and deleted by a static object at exit.
 */
#include "ModuleDataControl.h"

#include "BaseWidget.h"
#include "ControlGlobal.h"
#include "ControlTreeView.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "RuntimeData.h"
#include "SendCardTypeDefine.h"

using namespace control;

CModuleDataControl* CModuleDataControl::m_pInstance = new CModuleDataControl;

// Runs during static destruction. The pointer is reset as well, so code that still runs afterwards
// can test it for null, as the main view's destructor does.
CModuleDataControl::CGarbo::~CGarbo() {
    delete CModuleDataControl::m_pInstance;
    CModuleDataControl::m_pInstance = nullptr;
}

namespace {
CModuleDataControl::CGarbo s_garbo;

// Panel positions in the list the main view hands over.
enum EPanel {
    // These positions have to match the order in which CMainView::InitControl creates the panels;
    // a shift would refresh the wrong panel.
    kGeneralFirst = 0,
    kGeneralLast = 5,
    kHDR = 6,
    k3D = 7,
    kAdvance = 8,
    kArtNet = 9,
    kExactColor = 10,
    kFrameRemapping = 11,
};

const uint32_t kSixProcessors[] = {0x20005, 0x20009, 0x2000A, 0x2000B, 0x20013, 0x2001F};
// The six models above plus 0x20017 and 0x2001C.
const uint32_t kEightProcessors[] = {0x20005, 0x20009, 0x2000A, 0x2000B,
                                     0x20013, 0x2001F, 0x20017, 0x2001C};

template <size_t N>
bool IsIn(uint32_t code, const uint32_t (&set)[N]) {
    for (uint32_t c : set)
        if (c == code) return true;
    return false;
}

// False without sender logic. The selection templates below test this before they call a feature,
// which is what lets the features use g_pSenderLogic without a null check of their own.
bool Online(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderOnline(index);
}

bool InputSelected() {
    return g_pRuntimeData && g_pRuntimeData->GetSelInputIndex() >= 0;
}

SNodeSelect Node() {
    return g_pRuntimeData ? g_pRuntimeData->GetCurSelectNode() : SNodeSelect();
}

// Gives 0 without sender logic, which is in neither model list, so SignalNodeOf is false then.
uint32_t NodeTypeCode(const SNodeSelect& node) {
    return g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(node.nodeSenderIndex) : 0;
}

// A signal node of one of the listed processor models.
template <size_t N>
bool SignalNodeOf(const uint32_t (&set)[N]) {
    const SNodeSelect node = Node();
    return node.nodeType == EnSignalNode && IsIn(NodeTypeCode(node), set);
}
}  // namespace

bool CModuleDataControl::GetSelSenderArray(QList<int>& list, int& onlineCount) {
    // Without a tree view the outputs are still reset, so callers that ignore the result see an
    // empty selection and not old data.
    if (!m_pTreeView) {
        list.clear();
        onlineCount = 0;
        return false;
    }
    return m_pTreeView->GetSelSenderArray(list, onlineCount);
}

bool CModuleDataControl::GetSelSenderArray(QList<int>& list) {
    int count = 0;
    return GetSelSenderArray(list, count);
}

// Returns the first online sender in selection order, or -1 if there is none; the list and count
// are filled in either case.
int CModuleDataControl::GetSelFirstOnScIndex(QList<int>& list, int& onlineCount) {
    GetSelSenderArray(list, onlineCount);
    if (onlineCount == 0) return -1;
    for (int index : list)
        if (Online(index)) return index;
    return -1;
}

int CModuleDataControl::GetSelFirstOnScIndex() {
    QList<int> list;
    int count = 0;
    return GetSelFirstOnScIndex(list, count);
}

int CModuleDataControl::GetSelSenderCount() {
    QList<int> list;
    GetSelSenderArray(list);
    return list.size();
}

bool CModuleDataControl::HasSelSenderOnline() {
    QList<int> list;
    int count = 0;
    GetSelSenderArray(list, count);
    return count > 0;
}

// Returns -1 with an empty list for the all-processors node, meaning all senders, and 0 when
// nothing is selected. Callers have to tell these two apart by the result, since the list is empty
// in both. More than 255 selected senders are cut to the first 255.
int CModuleDataControl::GetSendTargets(QVector<int>& indexes) {
    indexes.clear();
    if (Node().nodeType == EnAllProcessorNode) return -1;
    QList<int> list;
    GetSelSenderArray(list);
    for (int i = 0; i < list.size() && i < 255; ++i) indexes << list[i];
    return indexes.size();
}

bool CModuleDataControl::IsEditable() {
    return HasSelSenderOnline() && !IsPageLocked();
}

// Replaces the whole registration. An empty list, as the main view passes when it is destroyed,
// turns the refresh calls into no-ops.
void CModuleDataControl::SetControlWidgets(QList<CBaseWidget*> widgets) {
    m_widgets.clear();
    for (CBaseWidget* w : widgets) m_widgets.append(w);
}

// Positions past the end and empty entries are skipped, so a refresh may be asked for before the
// panels are registered.
void CModuleDataControl::RefreshAt(int position) {
    if (position < m_widgets.size() && m_widgets[position]) m_widgets[position]->RefreshWindow();
}

void CModuleDataControl::RefreshGeneralSetView() {
    for (int i = kGeneralFirst; i <= kGeneralLast; ++i) RefreshAt(i);
}

void CModuleDataControl::RefreshHDRView() {
    RefreshAt(kHDR);
}

void CModuleDataControl::Refresh3DView() {
    RefreshAt(k3D);
}

void CModuleDataControl::RefreshAdvanceView() {
    RefreshAt(kAdvance);
}

void CModuleDataControl::RefreshArtNetView() {
    RefreshAt(kArtNet);
}

void CModuleDataControl::RefreshExactColorView() {
    RefreshAt(kExactColor);
}

void CModuleDataControl::RefreshFrameRemmaping() {
    RefreshAt(kFrameRemapping);
}

template <class F>
bool CModuleDataControl::AnyOnline(F feature) {
    // With a processor input selected, sender features are not offered.
    if (InputSelected()) return false;
    QList<int> list;
    int count = 0;
    GetSelSenderArray(list, count);
    if (list.isEmpty()) return false;
    for (int index : list)
        if (Online(index) && feature(index)) return true;
    return false;
}

template <class F>
bool CModuleDataControl::SingleOnline(F feature) {
    if (InputSelected()) return false;
    QList<int> list;
    int count = 0;
    GetSelSenderArray(list, count);
    // Exactly one online sender is required, though offline ones may be selected with it: of three
    // selected with one online, that one decides, and with two online the answer is false.
    if (list.isEmpty() || count != 1) return false;
    for (int index : list)
        if (Online(index) && !feature(index)) return false;
    return true;
}

// At least one online sender is required and all online ones must support the feature; offline
// ones are ignored. With inputTest false, a selected input does not rule the feature out.
template <class F>
bool CModuleDataControl::AllOnline(F feature, bool inputTest) {
    if (inputTest && InputSelected()) return false;
    QList<int> list;
    int count = 0;
    GetSelSenderArray(list, count);
    if (list.isEmpty() || count < 1) return false;
    for (int index : list)
        if (Online(index) && !feature(index)) return false;
    return true;
}

// Wraps a sender logic query as a lambda for the templates. It uses the pointer unchecked, so it
// must only be called for a sender that Online has accepted.
#define CONTROL_FLAG(name) [](int i) { return g_pSenderLogic->name(i); }

bool CModuleDataControl::IsShowBetterGray() {
    return AnyOnline(CONTROL_FLAG(IsSupportBetterGray));
}
bool CModuleDataControl::IsShowZeroLatency() {
    return AnyOnline(CONTROL_FLAG(IsSupportZeroLatency));
}
bool CModuleDataControl::IsShowGostravinChangeStatus() {
    return AnyOnline(CONTROL_FLAG(IsSupportGostravinchange));
}
bool CModuleDataControl::IsShowFiberOutput() {
    return AnyOnline(CONTROL_FLAG(IsSupportOpticFibere));
}
bool CModuleDataControl::IsShowSyncSource() {
    return AnyOnline(CONTROL_FLAG(IsSupportSyncSource));
}
bool CModuleDataControl::IsShowSignalAbnormal() {
    return AnyOnline(CONTROL_FLAG(IsSupportSignalAbnormal));
}
bool CModuleDataControl::IsShowFeedstageWidget() {
    return AnyOnline(CONTROL_FLAG(IsSupportControlShowVideo));
}
bool CModuleDataControl::IsShowEdidSetButton() {
    return SingleOnline(CONTROL_FLAG(IsSupportControlSetEDID));
}
bool CModuleDataControl::IsShowNetPkgLenButton() {
    return SingleOnline(CONTROL_FLAG(IsSupportLongFrame));
}
bool CModuleDataControl::IsShowNetworkSetButton() {
    return SingleOnline(CONTROL_FLAG(IsSupportNetControl));
}
bool CModuleDataControl::IsShowVsyncDelayButton() {
    return SingleOnline(CONTROL_FLAG(IsSupportVSyncDelay));
}
bool CModuleDataControl::IsShowScreenColorAndBrtButton() {
    return SingleOnline(CONTROL_FLAG(IsSupportScreenColorAndBrt));
}
bool CModuleDataControl::IsShowColorSpaceButton() {
    return SingleOnline(CONTROL_FLAG(IsSupportColorSpace));
}
bool CModuleDataControl::IsShow3DLUTButton() {
    return SingleOnline(CONTROL_FLAG(IsSupport3DLUT));
}
bool CModuleDataControl::IsShowFrameRemappingButton() {
    return SingleOnline(CONTROL_FLAG(IsSupportFrameRemapping));
}
bool CModuleDataControl::IsShowSplitNetPort() {
    return SingleOnline(CONTROL_FLAG(IsSupportSplitNetPort));
}
bool CModuleDataControl::IsShowLowLatencyBoard() {
    return SingleOnline(CONTROL_FLAG(IsSupportLowLatencyBoard));
}
bool CModuleDataControl::IsShowColorCubeLabel() {
    return SingleOnline(CONTROL_FLAG(IsSupportColorCube));
}
bool CModuleDataControl::IsShowColorCurveLabel() {
    return SingleOnline(CONTROL_FLAG(IsSupportColorCurve));
}
bool CModuleDataControl::IsShowInputAudioButton() {
    return AllOnline(CONTROL_FLAG(IsSupportInputAudio));
}
bool CModuleDataControl::IsShowVirtualPix() {
    return AllOnline(CONTROL_FLAG(IsSupportVirtualPix));
}
bool CModuleDataControl::IsShowPrcWorkMode() {
    return AllOnline(CONTROL_FLAG(IsSupportWorkMode));
}
bool CModuleDataControl::IsShowFiberWorkMode() {
    return AllOnline(CONTROL_FLAG(IsSupportFiberWorkMode));
}
// Either ability will do, judged sender by sender: one may qualify through sharpening and the next
// through dynamic brightness.
bool CModuleDataControl::IsShowPeakBrightness() {
    return AllOnline([](int i) {
        return g_pSenderLogic->IsSupportSharpenAdjust(i) ||
               g_pSenderLogic->IsSupportDynamicBrightness(i);
    });
}
bool CModuleDataControl::IsShowVSyncMultiFreqButton() {
    return AllOnline([](int i) {
        const bool multi = g_pSenderLogic->IsSupportVSyncMultiFreq(i) ||
                           g_pSenderLogic->IsSupportSelectMultiFreq(i);
        // A sender of type 0x20017 in bypass fails the test even if it supports multiple
        // frequencies, and under AllOnline that hides the button for the whole selection.
        const bool bypassedYallorin =
            g_pSenderLogic->GetSenderTypeValue(i) == 0x20017 && g_pSenderLogic->IsSenderByPass(i);
        return multi && !bypassedYallorin;
    });
}
bool CModuleDataControl::IsSupportColorTempFLag() {
    // The false keeps the flag available while a processor input is selected, unlike the other
    // AllOnline queries.
    return AllOnline(CONTROL_FLAG(IsSupportColorTempFLag), false);
}

#undef CONTROL_FLAG

bool CModuleDataControl::IsShowLightAdjWidget() {
    const bool v = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
    // Both conditions have to hold to hide the panel, so it stays visible without sender logic or
    // a selected signal node.
    return !(v && SignalNodeOf(kSixProcessors));
}

bool CModuleDataControl::IsShowColorAdjWidget() {
    // Uses the longer list and ignores IsProcessorV: for a signal node of type 0x20017 the colour
    // panel is hidden while the brightness panel stays.
    return !SignalNodeOf(kEightProcessors);
}

bool CModuleDataControl::IsShowPictureAdjWidget() {
    const bool v = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
    // Has to come before the input test, which would otherwise answer true for these models as
    // well.
    if (v && SignalNodeOf(kSixProcessors)) return false;
    if (InputSelected()) return true;
    return AllOnline([](int i) { return g_pSenderLogic->IsSupportPictureAdj(i); });
}

bool CModuleDataControl::IsShowTestModeWidget() {
    QList<int> list;
    GetSelSenderArray(list);
    // Checks all selected senders, offline ones included, so a single one without support hides
    // the panel. An empty selection passes the loop.
    for (int index : list)
        if (!g_pSenderLogic || !g_pSenderLogic->IsSupportTestMode(index)) return false;
    return !InputSelected();
}

bool CModuleDataControl::IsShowFreezeBlackWidget() {
    QList<int> list;
    GetSelSenderArray(list);
    for (int index : list) {
        if (!g_pSenderLogic) return false;
        // A sender needs just one of the two functions; the panel is hidden as soon as one
        // selected sender has neither. Online state and a selected input play no part.
        if (!g_pSenderLogic->IsSupportBlackScreen(index) && !g_pSenderLogic->IsSupportFreeze(index))
            return false;
    }
    return true;
}

bool CModuleDataControl::IsShowInputRange() {
    const SNodeSelect node = Node();
    if (node.nodeType != EnSignalNode || !g_pSenderLogic) return false;
    // These source types never offer the setting; for the others the support of the sender that
    // owns the node decides.
    switch (node.nodeSignalInfo.sourceType) {
        case 16:
        case 18:
        case 34:
        case 37:
        case 38:
        case 132:
            return false;
        default:
            return g_pSenderLogic->IsSupportReduceToFull(node.nodeSenderIndex);
    }
}

// True for a selected input. Otherwise the online senders are tried in selection order, and the
// first of a kDelayModels type settles the answer either way; a sender of another type can only
// settle it as true, and if it does not, the next one is tried.
bool CModuleDataControl::IsShowLowLatency() {
    if (InputSelected()) return true;
    QList<int> list;
    int count = 0;
    GetSelSenderArray(list, count);
    if (list.isEmpty() || !g_pSenderLogic) return false;
    static const uint32_t kDelayModels[] = {0x20009, 0x20013, 0x2000A, 0x20017, 0x2001C};
    for (int index : list) {
        if (!Online(index)) continue;
        if (IsIn(g_pSenderLogic->GetSenderTypeValue(index), kDelayModels))
            return g_pSenderLogic->IsSupportSignalLowDelay(index);
        // Outside those models a sender counts only if its low latency does not come from the low
        // latency board, which IsShowLowLatencyBoard covers.
        if (g_pSenderLogic->IsSupportLowLatency(index) &&
            !g_pSenderLogic->IsSupportLowLatencyBoard(index))
            return true;
    }
    return false;
}

bool CModuleDataControl::IsShowRecoverFactoryButton() {
    if (InputSelected()) return false;
    QList<int> list;
    int count = 0;
    GetSelSenderArray(list, count);
    // Needs exactly one online sender, whatever its model; offline ones may be selected too.
    return !list.isEmpty() && count == 1;
}

EHDRLabel CModuleDataControl::HDRLabelSelected(int senderIndex) {
    if (!g_pSenderLogic) return HDR_LABEL_NONE;
    // Tested before the model, so a sender with this support gets the exact colour label whatever
    // its type.
    if (g_pSenderLogic->IsSupportExactColor(senderIndex)) return HDR_LABEL_EXACT_COLOR;
    switch (g_pSenderLogic->GetSenderTypeValue(senderIndex)) {
        case SEND_CARD_TYPE_VerrandelPRO:
        case SEND_CARD_TYPE_Corvellin:
        case SEND_CARD_TYPE_VerrandelPRO_G2:
            return HDR_LABEL_NEW_BOARD;
        case SEND_CARD_TYPE_Verrandel:
        case SEND_CARD_TYPE_ZaberdinPro:
            // For these two types the model alone does not tell the board, so the feedstage logic
            // is asked; without it the old board is assumed.
            return g_pFeedstageLogic && g_pFeedstageLogic->IsNewMainBoard(senderIndex)
                       ? HDR_LABEL_NEW_BOARD
                       : HDR_LABEL_OLD_BOARD;
        default:
            return HDR_LABEL_NONE;
    }
}

// Gives one label for the whole selection: the kind shared by all online senders, or none if they
// differ or none is online. A new board next to an old board gives none.
EHDRLabel CModuleDataControl::HDRLabelSelect() {
    QList<int> list;
    GetSelSenderArray(list);
    EHDRLabel kind = HDR_LABEL_NONE;
    // Needed because none is also a valid kind: without the flag, a first sender of kind none
    // would look like no sender seen yet.
    bool first = true;
    for (int index : list) {
        if (!Online(index)) continue;
        const EHDRLabel k = HDRLabelSelected(index);
        if (first) {
            kind = k;
            first = false;
        } else if (k != kind) {
            return HDR_LABEL_NONE;
        }
    }
    return kind;
}
