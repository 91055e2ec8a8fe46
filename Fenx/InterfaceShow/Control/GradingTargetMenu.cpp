/*
 * Fills two linked combo boxes from the input list of one sender and writes the user's choice into
 * that sender's record. A caller fixes the sender index first, then has the board menu and the
 * signal menu built; both builders read the stored choice back to preselect an entry. Menu actions
 * carry the data their handler needs, so a click runs from the action through a handler to the
 * record and then to the page's refresh callback. A board choice on a video processor can also
 * change the stored input and rebuild the signal menu, because the signals listed depend on the
 * stored slot.
 */
#include "GradingTargetMenu.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QSize>

#include "ControlGlobal.h"
#include "CustomComboBox.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "ProjectData.h"
#include "Sender.h"

using namespace control;

namespace {
// Board types offered for video processors. GetSubBoardName has a case for each of these eight, so
// a type added here needs a name there too, or its entry reads "Invalid".
const int kProcessorBoards[] = {17, 19, 21, 23, 27, 28, 45, 96};

// Marks the input at which UpdateSourceMenu stops listing; whatever follows it in the list is left
// out as well, not just this one input.
bool EndsWalk(const SSignalPosInfo& in) {
    return in.boardType == 45 && in.sourceType == 32;
}
}  // namespace

CGradingTargetMenu::CGradingTargetMenu(EPage page, CCustomComboBox* board, CCustomComboBox* source,
                                       QWidget* owner)
    : QObject(owner), m_page(page), m_pBoardCombo(board), m_pSourceCombo(source), m_pOwner(owner) {}

bool CGradingTargetMenu::IsListedProcessorBoard(int boardType) {
    for (int t : kProcessorBoards)
        if (t == boardType) return true;
    return false;
}

void CGradingTargetMenu::RefreshSenderIndex() {
    const int index = CModuleDataControl::m_pInstance
                          ? CModuleDataControl::m_pInstance->GetSelFirstOnScIndex()
                          : 0;
    // A negative index, or no data control at all, falls back to sender 0, so the index stored
    // here is never negative.
    m_nSenderIndex = index < 0 ? 0 : index;
}

CSender* CGradingTargetMenu::Sender() const {
    return g_pProjectData ? g_pProjectData->GetSender(m_nSenderIndex) : nullptr;
}

void CGradingTargetMenu::SelectedTarget(int& slot, int& source, int& type) const {
    // Zeroed before the sender is looked up, so the caller gets defined values even on the early
    // return.
    slot = 0;
    source = 0;
    type = 0;
    CSender* s = Sender();
    if (!s) return;
    slot = s->GetSelSubBoardIndex();
    s->GetSelFeedstageIndex(source, type);
}

// Compares ids, not list positions, because positions can shift while a menu is open. Null means
// no project or no such sender, and the handlers then return without storing.
CSender* CGradingTargetMenu::FindSender(const QUuid& id) {
    if (!g_pProjectData) return nullptr;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        if (s && s->GetId() == id) return s;
    }
    return nullptr;
}

void CGradingTargetMenu::Refresh() {
    if (statusRefresh) statusRefresh();
}

// The combo shows only the newest menu; the one it replaces goes at once.
void CGradingTargetMenu::Replace(QMenu*& slot, QMenu* menu) {
    QMenu* old = slot;
    slot = menu;
    // Deletion waits for the event loop, so a menu still delivering its triggered signal is not
    // destroyed under its own handler. Callers hand the new menu to the combo first, so the old
    // one is already replaced there when it is scheduled to go.
    if (old && old != menu) old->deleteLater();
}

// For a video processor the zero-based index becomes a leading number: type 17 with index 0 gives
// "1-HDMI x 4". For other senders the index is ignored and the number comes from the board type
// itself.
QString CGradingTargetMenu::GetSubBoardName(int boardType, int index) const {
    if (g_pSenderLogic && g_pSenderLogic->IsProcessorV()) {
        QString name;
        switch (boardType) {
            case 17:
                name = "HDMI x 4";
                break;
            case 19:
                name = "SDI x 4";
                break;
            case 21:
                name = "DP x 4";
                break;
            case 23:
                name = "DP x 2";
                break;
            case 27:
                name = "HDMI x 2";
                break;
            case 28:
                name = "SDI x 2";
                break;
            case 45:
                name = "ST2110";
                break;
            case 96:
                name = "3 in 1";
                break;
            default:
                return "Invalid";
        }
        return QString::number(index + 1) + "-" + name;
    }
    // Types 112 to 115 become numbers 1 to 4, so 113 reads "2IN1-2" on the cube page and "4IN1-2"
    // on the other pages.
    if (boardType >= 112 && boardType <= 115)
        return QString(m_page == enColorCubePage ? "2IN1-%1" : "4IN1-%1").arg(boardType - 111);
    if (boardType >= 120 && boardType <= 123) return QString("3IN1-%1").arg(boardType - 119);
    return "Invalid";
}

// The two sender families store different things in the action: a Z sender's entry holds the board
// type alone, a processor's holds slot and type. Each is connected to the handler that unpacks
// that form.
void CGradingTargetMenu::UpdateBoarderMenu() {
    CSender* sender = Sender();
    if (!sender || !g_pSenderLogic) return;
    const QUuid id = sender->GetId();
    if (g_pSenderLogic->IsSenderZ()) {
        const int n = g_pSenderLogic->GetSubBoardCount(m_nSenderIndex);
        auto* menu = new QMenu(m_pOwner);
        int selected = 0;
        int position = 0;
        for (int i = 0; i < n; ++i) {
            const int t = g_pSenderLogic->GetSubBoardType(m_nSenderIndex, i);
            if (!IsListedZBoard(t)) continue;
            QAction* a = menu->addAction(GetSubBoardName(t, 0));
            a->setData(t);
            // For a Z sender the stored sub-board index is the board type, as OnZBoard writes it,
            // so it is compared with t and not with i. The position counts listed boards only:
            // types 17, 113, 121 with 121 stored select entry 1, not 2.
            if (t == sender->GetSelSubBoardIndex()) selected = position;
            ++position;
        }
        m_pBoardCombo->SetMenu(menu, true, true, true);
        Replace(m_pBoardMenu, menu);
        m_pBoardCombo->SetCurrentIndex(selected, true);
        connect(menu, &QMenu::triggered, this, [this, id](QAction* a) { OnZBoard(id, a); });
        return;
    }
    std::vector<SSignalPosInfo> inputs;
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetProcessorInputNumberList(m_nSenderIndex, inputs);
    // One board can report several inputs; keying by slot folds them into one entry and sorts the
    // entries by slot. Inputs in slots 3, 1, 3 give two entries, slot 1 and then slot 3, the
    // latter described by its last input.
    QMap<int, SSignalPosInfo> bySlot;
    for (const SSignalPosInfo& in : inputs)
        if (IsListedProcessorBoard(in.boardType)) bySlot[in.slotNum] = in;
    // With no listed board the previous menu stays in place. This also covers a null
    // g_pFeedstageLogic, which leaves the list empty, so the loop below can use the pointer
    // unchecked.
    if (bySlot.isEmpty()) return;
    auto* menu = new QMenu(m_pOwner);
    int selected = 0;
    int position = 0;
    for (auto it = bySlot.cbegin(); it != bySlot.cend(); ++it, ++position) {
        const SSignalPosInfo& in = it.value();
        const int seq = g_pFeedstageLogic->TranBoardPhyToSeq(m_nSenderIndex, in.slotNum,
                                                             in.sourceIndex, in.sourceType);
        QAction* a = menu->addAction(GetSubBoardName(in.boardType, seq));
        // QSize serves as a plain pair here: width is the slot, height the board type.
        // OnProcessorBoard reads them back in that order.
        a->setData(QSize(in.slotNum, in.boardType));
        if (in.slotNum == sender->GetSelSubBoardIndex()) selected = position;
    }
    connect(menu, &QMenu::triggered, this,
            [this, id, inputs](QAction* a) { OnProcessorBoard(id, inputs, a); });
    m_pBoardCombo->SetMenu(menu, true, true, true);
    Replace(m_pBoardMenu, menu);
    m_pBoardCombo->SetCurrentIndex(selected, true);
}

void CGradingTargetMenu::UpdateSourceMenu() {
    CSender* sender = Sender();
    if (!sender) return;
    // The function-local static makes the registration run once, on the first call that gets this
    // far.
    static const int registered = qRegisterMetaType<SSignalPosInfo>("SSignalPosInfo");
    Q_UNUSED(registered);
    const QUuid id = sender->GetId();
    auto* menu = new QMenu(m_pOwner);
    std::vector<SSignalPosInfo> inputs;
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetProcessorInputNumberList(m_nSenderIndex, inputs);
    int storedIndex = 0;
    int storedType = 0;
    sender->GetSelFeedstageIndex(storedIndex, storedType);
    const int slot = sender->GetSelSubBoardIndex();
    int selected = 0;
    int position = 0;
    for (const SSignalPosInfo& in : inputs) {
        // On the curve page the end input stops the walk whatever its slot; on the other pages it
        // does so only in the stored slot. With that input in slot 1 and slot 2 stored, the curve
        // page lists nothing that follows it, while the others skip it and go on to slot 2.
        if (m_page == enColorCurvePage && EndsWalk(in)) break;
        if (in.slotNum != slot) continue;
        if (EndsWalk(in)) break;
        const QString text = g_pFeedstageLogic->GetProcessorInputTypeName(
            m_nSenderIndex, in.slotNum, in.sourceIndex, in.sourceType, true, true);
        QAction* a = menu->addAction(text);
        a->setData(QVariant::fromValue(in));
        // If no entry matches the stored input, selected stays 0 and the first entry is shown.
        if (in.sourceIndex == storedIndex && in.sourceType == storedType) selected = position;
        ++position;
    }
    connect(menu, &QMenu::triggered, this, [this, id](QAction* a) { OnSource(id, a); });
    m_pSourceCombo->SetMenu(menu, true, true, true);
    Replace(m_pSourceMenu, menu);
    m_pSourceCombo->SetCurrentIndex(selected, true);
}

void CGradingTargetMenu::OnZBoard(const QUuid& id, QAction* action) {
    CSender* sender = FindSender(id);
    if (!sender || !action) return;
    const int t = action->data().toInt();
    // Choosing the current board again is a no-op on the curve page; the other pages store it and
    // refresh once more.
    if (m_page == enColorCurvePage && t == sender->GetSelSubBoardIndex()) return;
    sender->SetSelSubBoardIndex(t, t);
    Refresh();
}

void CGradingTargetMenu::OnProcessorBoard(const QUuid& id,
                                          const std::vector<SSignalPosInfo>& inputs,
                                          QAction* action) {
    CSender* sender = FindSender(id);
    if (!sender || !action) return;
    const QSize data = action->data().toSize();
    const int slot = data.width();
    if (m_page != enColorCubePage && slot == sender->GetSelSubBoardIndex()) return;
    sender->SetSelSubBoardIndex(slot, data.height());
    int storedIndex = 0;
    int storedType = 0;
    sender->GetSelFeedstageIndex(storedIndex, storedType);
    const SSignalPosInfo* first = nullptr;
    bool kept = false;
    for (const SSignalPosInfo& in : inputs) {
        if (in.slotNum != slot) continue;
        if (!first) first = &in;
        if (in.sourceIndex == storedIndex && in.sourceType == storedType) kept = true;
    }
    // The stored input survives a board change when the new slot has one with the same index and
    // type. With (1, 17) stored, a slot offering (0, 17) and (1, 17) keeps it; a slot offering
    // just (0, 17) switches to that. A slot without inputs leaves the stored input alone.
    if (!kept && first) sender->SetSelFeedstageIndex(first->sourceIndex, first->sourceType);
    // The signal menu is the page's sender's; only rebuild it for that one.
    if (Sender() == sender) UpdateSourceMenu();
    Refresh();
    if (afterProcessorBoard) afterProcessorBoard();
}

void CGradingTargetMenu::OnSource(const QUuid& id, QAction* action) {
    CSender* sender = FindSender(id);
    if (!sender || !action) return;
    int sourceIndex = 0;
    int sourceType = 0;
    QVariant v = action->data();
    // An action without signal data leaves index and type at 0, and these zeros are then handled
    // like any other choice.
    if (v.canConvert<SSignalPosInfo>() && v.convert(qMetaTypeId<SSignalPosInfo>())) {
        const SSignalPosInfo in = v.value<SSignalPosInfo>();
        sourceIndex = in.sourceIndex;
        sourceType = in.sourceType;
    }
    if (m_page != enColorCubePage) {
        int storedIndex = 0;
        int storedType = 0;
        sender->GetSelFeedstageIndex(storedIndex, storedType);
        if (storedIndex == sourceIndex && storedType == sourceType) return;
    }
    // Just the input is stored; the slot remains the one the board menu last set.
    sender->SetSelFeedstageIndex(sourceIndex, sourceType);
    Refresh();
}

void CGradingTargetMenu::CheckStoredTarget() {
    CSender* sender = Sender();
    if (!sender || !g_pSenderLogic) return;
    const int type = sender->GetSelSubBoardType();
    if (g_pSenderLogic->IsProcessorV()) {
        // The list to check against depends on the sender family: type 17 is listed for a
        // processor but lies outside the Z range of 112 to 123. A listed type leaves both combos
        // untouched.
        if (!IsListedProcessorBoard(type)) {
            m_pBoardCombo->SetCurrentIndex(0, true);
            m_pSourceCombo->SetCurrentIndex(0, true);
        }
    } else if (!IsListedZBoard(type)) {
        m_pBoardCombo->SetCurrentIndex(0, true);
    }
}
