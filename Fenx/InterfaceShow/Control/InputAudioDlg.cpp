/*
 * Lets the user pick the audio source and the volume for the selected senders. The state shown
 * comes from one sender, fixed when the dialog opens, while changes go to the current send
 * targets. The source list has a fixed shape, automatic choice first, separate audio input last
 * and the usable inputs between, and the menu refers to it by index. The source is read back after
 * each attempt to set it, whereas the volume is sent without a read-back.
 */
#include "InputAudioDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <vector>

#include "ControlGlobal.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomSpinBox.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// A sender of this type gets neither the audio input entry nor, while online, the volume controls.
constexpr uint32_t kYallorin = 0x20017;
// Room for the input codes of a sending card; the model lists at most 32.
constexpr int kCodeRoom = 256;
constexpr int kMaxCodes = 32;
// The menu entry of the separate audio input: its list index is the last
// one when it is chosen.
constexpr int kAudioEntry = -1;

// Filters the inputs of video processors; for other senders UpdateInputAudio tests the input code
// with a mask instead.
bool CarriesAudio(int sourceType) {
    return sourceType == 17 || sourceType == 32 || sourceType == 33 || sourceType == 35;
}

// The board type is left out of the comparison. Slot, type and index together identify an entry.
bool SamePlace(const SSignalPosInfo& a, const SSignalPosInfo& b) {
    return a.slotNum == b.slotNum && a.sourceType == b.sourceType && a.sourceIndex == b.sourceIndex;
}
}  // namespace

CInputAudioDlg::CInputAudioDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("音频设置"));
    setFixedSize(330, 115);
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    // Must be set before the calls below, which all query this sender. It is not updated
    // afterwards, so a later change of selection does not alter what the dialog shows.
    m_nSenderIndex = data ? data->GetSelFirstOnScIndex() : -1;
    InitControl();
    InitControlConnect();
    SetInputAudioStatus();
    SetVolumeControlStatus();
}

void CInputAudioDlg::InitControl() {
    m_pSourceLabel = new QLabel(tr("输入音频"), this);
    m_pSource = new CCustomComboBox(this);
    m_pVolumeLabel = new QLabel(tr("音量"), this);
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setRange(0, kMaxVolume);
    m_pSlider->setSingleStep(1);
    m_pSlider->setStyleSheet(g_sliderHor);
    m_pSpin = new CCustomSpinBox(0, this);
    m_pSpin->SetMinMax(0, kMaxVolume);

    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (QLabel* l : {m_pSourceLabel, m_pVolumeLabel}) {
        l->setStyleSheet(label);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setFixedHeight(26);
    }
    m_pSource->setFixedHeight(26);
    m_pSlider->setFixedHeight(26);
    m_pSpin->setFixedSize(60, 24);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 16);
    grid->setSpacing(10);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_pSourceLabel, 0, 0, Qt::AlignLeft);
    grid->addWidget(m_pSource, 0, 1, 1, 2);
    grid->addWidget(m_pVolumeLabel, 1, 0, Qt::AlignLeft);
    grid->addWidget(m_pSlider, 1, 1);
    grid->addWidget(m_pSpin, 1, 2);
}

void CInputAudioDlg::UpdateInputAudio(int senderIndex) {
    m_sources.clear();
    // A default entry at index 0 stands for the automatic choice; SetInputAudioStatus and the menu
    // both rely on that position.
    m_sources << SSignalPosInfo{};  // automatic choice
    if (g_pSenderLogic && g_pFeedstageLogic) {
        if (g_pSenderLogic->IsProcessorV()) {
            std::vector<SSignalPosInfo> inputs;
            g_pFeedstageLogic->GetProcessorInputNumberList(senderIndex, inputs);
            for (const SSignalPosInfo& in : inputs)
                if (CarriesAudio(in.sourceType)) m_sources << in;
        } else {
            unsigned char codes[kCodeRoom] = {};
            int count = 0;
            g_pFeedstageLogic->GetInputNumberListForAll(senderIndex, codes, count);
            // A count above 32 is cut and a negative one gives no entries, so the loop stays
            // inside the buffer.
            for (int i = 0; i < std::clamp(count, 0, kMaxCodes); ++i) {
                // The mask ignores bit 0x20 and the low three bits, so codes 0x10 to 0x17 and 0x30
                // to 0x37 pass. 0x11 gives 0x10 and is kept; 0x18 gives 0x18 and 0x20 gives 0, so
                // both are dropped.
                if ((codes[i] & 0xD8) != 0x10) continue;
                SSignalPosInfo in;
                in.sourceType = codes[i];
                m_sources << in;
            }
        }
    }
    // Appended even for a sender whose menu lacks this entry, so the last index always means the
    // audio input and the list never has fewer than two entries.
    SSignalPosInfo audio;
    audio.sourceType = kAudioInput;
    m_sources << audio;
}

QString CInputAudioDlg::SourceName(int i) const {
    // Gives an empty text for an index out of range. The first and last entries have fixed names
    // that the callers supply themselves.
    if (!g_pSenderLogic || !g_pFeedstageLogic || i < 0 || i >= m_sources.size()) return {};
    const SSignalPosInfo& in = m_sources[i];
    if (g_pSenderLogic->IsProcessorV())
        return g_pFeedstageLogic->GetProcessorInputTypeName(
            m_nSenderIndex, in.slotNum, in.sourceIndex, in.sourceType, true, true);
    return g_pFeedstageLogic->GetVideoInputString(m_nSenderIndex, in.sourceType);
}

void CInputAudioDlg::InitControlConnect() {
    UpdateInputAudio(m_nSenderIndex);
    m_pMenu = new QMenu(this);
    m_pMenu->addAction(tr("自动选择"))->setData(0);
    // Skips the first and last entries: with five sources it adds 1 to 3, with two it adds none.
    // The action keeps the list index, which the handler needs later.
    for (int i = 1; i <= m_sources.size() - 2; ++i) m_pMenu->addAction(SourceName(i))->setData(i);
    const bool yallorin =
        g_pSenderLogic && g_pSenderLogic->GetSenderTypeValue(m_nSenderIndex) == kYallorin;
    if (!yallorin) m_pMenu->addAction(tr("音频输入"))->setData(kAudioEntry);
    m_pSource->SetMenu(m_pMenu, true, false, false);
    connect(m_pSource, &CCustomComboBox::Activated, this, [this](int entry) {
        const QAction* action = m_pMenu->actions().value(entry);
        if (!action) return;
        const int index = action->data().toInt();
        // The last index is worked out at the time of the choice because SetInputAudioStatus
        // rebuilds the list and may change its length, while the menu is built once.
        OnComboSeled(index == kAudioEntry ? m_sources.size() - 1 : index);
    });

    // Slider and spin box update each other; the circle ends because setting an unchanged value
    // emits no signal. Sending hangs on the spin box alone, so moving the slider reaches SendData
    // through it.
    connect(m_pSlider, &QSlider::valueChanged, this, [this](int v) { m_pSpin->setValue(v); });
    connect(m_pSpin, &QDoubleSpinBox::textChanged, this, [this] {
        // The slider has to be set first, since SendData reads the volume from it and not from the
        // spin box.
        m_pSlider->setValue(int(m_pSpin->value()));
        SendData();
    });
}

void CInputAudioDlg::SetInputAudioStatus() {
    // When the sender is offline, the query fails or no entry matches, the combo keeps the text it
    // had.
    if (!g_pSenderLogic || !g_pSenderLogic->IsSenderOnline(m_nSenderIndex)) return;
    UpdateInputAudio(m_nSenderIndex);
    SSignalPosInfo current;
    if (!g_pSenderLogic->GetInputAudio(m_nSenderIndex, current)) return;
    // The match is by place in the list, so a reported source equal to the default entry shows as
    // the automatic choice.
    for (int i = 0; i < m_sources.size(); ++i) {
        if (!SamePlace(m_sources[i], current)) continue;
        if (i == 0)
            m_pSource->setText(tr("自动选择"));
        else if (i == m_sources.size() - 1)
            m_pSource->setText(tr("音频输入"));
        else
            m_pSource->setText(SourceName(i));
        return;
    }
}

void CInputAudioDlg::SetVolumeControlStatus() {
    const bool noVolume = g_pSenderLogic && g_pSenderLogic->IsSenderOnline(m_nSenderIndex) &&
                          g_pSenderLogic->GetSenderTypeValue(m_nSenderIndex) == kYallorin;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pVolumeLabel, m_pSlider, m_pSpin})
        w->setVisible(!noVolume);
    // Without the volume row the dialog is 26 pixels lower in height, the height of one label row.
    setFixedSize(330, noVolume ? 89 : 115);
    if (noVolume) return;
    const int device = g_pSenderLogic ? g_pSenderLogic->GetHeadPhoneVolume(m_nSenderIndex) : 0;
    // The sender's scale runs the other way: device value 0 shows as kMaxVolume and kMaxVolume
    // shows as 0. The clamp keeps a reading outside the range at the nearest end.
    const int shown = std::clamp(kMaxVolume - device, 0, kMaxVolume);
    // Showing the sender's volume is no change of it: nothing may go to the
    // targets, which would otherwise all get the reading sender's volume.
    const QSignalBlocker a(m_pSlider);
    const QSignalBlocker b(m_pSpin);
    // With signals blocked the two controls no longer follow each other, so both are set here. The
    // blockers end with the function.
    m_pSlider->setValue(shown);
    m_pSpin->setValue(shown);
}

// Returns 0 when there is nothing to send to, which makes the callers stop. On a negative count
// they pass a null list along with it.
int CInputAudioDlg::Targets(QVector<int>& list) const {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    list.clear();
    return data ? data->GetSendTargets(list) : 0;
}

void CInputAudioDlg::SendData() {
    QVector<int> list;
    const int count = Targets(list);
    if (count == 0 || !g_pSenderLogic) return;
    // Turns the shown volume back into the sender's reversed scale, the inverse of
    // SetVolumeControlStatus.
    const int device = kMaxVolume - m_pSlider->value();
    g_pSenderLogic->SetVolume(count < 0 ? nullptr : list.data(), count, device, device, false);
}

void CInputAudioDlg::OnComboSeled(int sourceIndex) {
    if (sourceIndex < 0 || sourceIndex >= m_sources.size() || !g_pSenderLogic) return;
    QVector<int> list;
    const int count = Targets(list);
    if (count == 0) return;
    const uint32_t rc = g_pSenderLogic->SetInputAudio(count < 0 ? nullptr : list.data(), count,
                                                      m_sources[sourceIndex], true);
    // Reads the source back so that the combo shows what the sender reports, not what was clicked.
    // It also rebuilds m_sources, so the chosen entry must have been passed on before this.
    SetInputAudioStatus();
    // The drop-down shows the reading sender only: another selected one that
    // refused the source would otherwise go unnoticed.
    if (rc != 0) Inform(this, tr("设置失败。"));
}
