/*
 * Saves a named preset to the current sender, with a layout and a save sequence picked by
 * IsProcessorV at construction. For a processor the dialog detects the stored scenes first, offers
 * 128 numbers and asks before overwriting a stored scene; otherwise the caller fixes the slot. The
 * name is kept short enough for the buffer that OK fills, and the name and colour choice go back
 * through the caller's pointers. m_nPreset counts from zero and is shown plus one. A save attempt
 * ends with a message and closes the dialog with 1, whether or not it succeeded.
 */
#include "VideoSavePresetDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "FeedstageData.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Models that keep the colour and brightness parameters with a preset.
bool KeepsColorBright(uint32_t type) {
    for (uint32_t t : {35u, 44u, 46u, 51u, 66u, 68u, 69u, 73u})
        if (type == t) return true;
    return false;
}
}  // namespace

// Both pointers may be null; otherwise they must stay valid while the dialog is in use, since OK
// and the colour box write through them. InitControl reads the scenes that InitSceneInfo fills, so
// it comes second. Signals are connected last, so that setting the initial values does not run the
// handlers and write to the caller.
CVideoSavePresetDlg::CVideoSavePresetDlg(QString* name, int preset, unsigned char* colorBright,
                                         QWidget* parent)
    : CCustomDialog(parent, false),
      m_nPreset(preset),
      m_pCallerName(name),
      m_pCallerColor(colorBright) {
    m_bProcessor = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
    if (m_bProcessor) InitSceneInfo();
    InitControl();
    InitControlConnect();
}

int CVideoSavePresetDlg::Sender() const {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

void CVideoSavePresetDlg::InitSceneInfo() {
    const int s = Sender();
    if (g_pSenderLogic) {
        DetectBesideBar(g_pSenderLogic,
                        {SPageDetect::Special(s, static_cast<EnPrcVDetectFlag>(9)),
                         SPageDetect::Special(s, static_cast<EnPrcVDetectFlag>(7))},
                        this);
    }
    // Slots that are not valid keep an empty name, which SetSceneEditName replaces with a numbered
    // default.
    for (int n = 0; n < 128; ++n) {
        m_scenes[n] = SScene();
        if (g_pFeedstageLogic && g_pFeedstageLogic->IsPresetValid(s, n)) {
            m_scenes[n].number = n;
            m_scenes[n].valid = true;
            if (g_pSenderLogic)
                m_scenes[n].name = g_pSenderLogic->GetSenderPresetName(s, n, false, -1);
        }
    }
    // m_nPreset indexes m_scenes, so a start value outside 0 to 127 falls back to the first scene.
    if (m_nPreset < 0 || m_nPreset > 127) m_nPreset = 0;
    setWindowTitle(tr("预置场景保存"));
}

void CVideoSavePresetDlg::InitControl() {
    if (!m_bProcessor) setWindowTitle(tr("保存为预置"));
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(25, 10, 25, 20);
    grid->setVerticalSpacing(8);
    for (int c = 0; c < 5; ++c) grid->setColumnStretch(c, c == 2 ? 1 : 3);
    m_pCaption = new QLabel(this);
    m_pCaption->setStyleSheet(labelStyle);
    m_pNameLabel = new QLabel(tr("名称"), this);
    m_pNameLabel->setStyleSheet(labelStyle);
    m_pName = new QLineEdit(this);
    m_pName->setFixedHeight(22);
    m_pName->setStyleSheet(GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12));
    m_pColor = new QCheckBox(tr("预置颜色和亮度相关参数"), this);
    m_pColor->setFixedHeight(26);
    m_pColor->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pWarning = new QLabel(tr("此序号已保存预置场景"), this);
    m_pWarning->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(80, 26);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    }
    // Type 0 stands in when there is no sender logic; KeepsColorBright does not list it, so the
    // colour box is then hidden.
    const uint32_t type = g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(Sender()) : 0;
    const bool showColor = m_pCallerColor && KeepsColorBright(type);
    m_pColor->setVisible(showColor);
    if (m_bProcessor) {
        m_pCaption->setText(tr("序号"));
        m_pNumber = new CCustomComboBox(this);
        m_pNumber->setFixedHeight(26);
        m_pMenu = new QMenu(m_pNumber);
        m_pMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
        for (int n = 1; n <= 128; ++n) m_pMenu->addAction(QString::number(n));
        m_pNumber->SetMenu(m_pMenu, true, false, false);
        grid->addWidget(m_pCaption, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(m_pNumber, 0, 1, 1, 4);
        grid->addWidget(m_pNameLabel, 1, 0, Qt::AlignLeft);
        grid->addWidget(m_pName, 1, 1, 1, 4);
        grid->addWidget(m_pColor, 2, 0, 1, 5, Qt::AlignLeft);
        grid->addWidget(m_pWarning, 3, 0, 1, 5);
        grid->addWidget(m_pOk, 4, 1);
        grid->addWidget(m_pCancel, 4, 3);
        m_pColor->setChecked(false);
        SetSceneEditName();
    } else {
        m_pCaption->setText(tr("预置%1").arg(m_nPreset + 1));
        grid->addWidget(m_pCaption, 0, 0, 1, 5, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(m_pNameLabel, 1, 0, Qt::AlignLeft);
        grid->addWidget(m_pName, 1, 1, 1, 4);
        grid->addWidget(m_pColor, 2, 0, 1, 5, Qt::AlignLeft);
        grid->addWidget(m_pOk, 3, 1);
        grid->addWidget(m_pCancel, 3, 3);
        m_pWarning->hide();
        m_pName->setText(m_pCallerName ? *m_pCallerName : QString());
        m_strAccepted = m_pName->text();
        if (showColor) {
            // The box has three states here: 1 is checked, 2 partially checked and other values
            // unchecked. OnSaveColorBrightCheckBoxClick maps the states back to the same numbers.
            m_pColor->setTristate(true);
            const unsigned char v = *m_pCallerColor;
            m_pColor->setCheckState(v == 1   ? Qt::Checked
                                    : v == 2 ? Qt::PartiallyChecked
                                             : Qt::Unchecked);
            m_bColorEnable = v == 1 || v == 2;
        }
        // Deferred to the event loop, so focus and selection are set after the constructor has
        // finished. With the dialog as context, the call is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
            m_pName->setFocus();
            m_pName->selectAll();
        });
    }
    UpdateHeight();
}

void CVideoSavePresetDlg::InitControlConnect() {
    connect(m_pOk, &QPushButton::clicked, this, &CVideoSavePresetDlg::OnOkPushButtonClicked);
    connect(m_pCancel, &QPushButton::clicked, this,
            &CVideoSavePresetDlg::OnCancelPushButtonClicked);
    connect(m_pName, &QLineEdit::textChanged, this,
            &CVideoSavePresetDlg::OnPresetNameEditTextChanged);
    connect(m_pColor, &QCheckBox::stateChanged, this,
            &CVideoSavePresetDlg::OnSaveColorBrightCheckBoxClick);
    if (m_pMenu) {
        // Action k carries the text k + 1, so choosing 5 selects scene index 4.
        for (int k = 0; k < m_pMenu->actions().size(); ++k)
            connect(m_pMenu->actions().at(k), &QAction::triggered, this,
                    [this, k] { SelectScene(k); });
    }
}

// Does nothing outside processor mode, where the number box is not created and the scenes are not
// loaded.
void CVideoSavePresetDlg::SelectScene(int preset) {
    if (!m_bProcessor || preset < 0 || preset > 127) return;
    m_nPreset = preset;
    SetSceneEditName();
}

// Puts the chosen scene into the controls; index 4 without a stored name shows number 5 and a
// default name ending in 5. The text is also kept in m_strAccepted, so that the length check has
// something to return to. The warning row comes and goes with scene.valid, hence the new height.
void CVideoSavePresetDlg::SetSceneEditName() {
    const SScene& scene = m_scenes[m_nPreset];
    m_pNumber->setText(QString::number(m_nPreset + 1));
    m_pName->setText(scene.name.isEmpty() ? tr("预置场景%1").arg(m_nPreset + 1) : scene.name);
    m_strAccepted = m_pName->text();
    m_bWarning = scene.valid;
    m_pWarning->setVisible(m_bWarning);
    UpdateHeight();
    m_pName->setFocus();
    m_pName->selectAll();
}

// isVisibleTo is needed because the constructor calls this before the dialog is shown, when
// isVisible would still be false. A processor dialog with the colour box and the warning gets 149
// + 30 = 179; with neither it gets 115.
void CVideoSavePresetDlg::UpdateHeight() {
    int h = m_pColor->isVisibleTo(this) ? 149 : 115;
    if (m_bProcessor && m_bWarning) h += 30;
    setFixedSize(328, h);
}

// Length is counted in local 8-bit bytes, not characters, and leaves room for the closing zero: a
// processor name may have 63 bytes but not 64, others 47 but not 48. An edit that is too long is
// undone as a whole, so a long paste is dropped rather than cut.
void CVideoSavePresetDlg::OnPresetNameEditTextChanged(const QString& text) {
    const int limit = m_bProcessor ? 64 : 48;
    if (text.toLocal8Bit().size() >= limit) {
        // Without the block, setText would run this handler again from inside itself.
        const QSignalBlocker block(m_pName);
        m_pName->setText(m_strAccepted);
        return;
    }
    m_strAccepted = text;
}

// The caller's value changes with each click, not at OK, and the save without a processor reads it
// back from there. Both 1 and 2 count as enabled.
void CVideoSavePresetDlg::OnSaveColorBrightCheckBoxClick(int state) {
    const unsigned char v = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
    if (m_pCallerColor) *m_pCallerColor = v;
    m_bColorEnable = v != 0;
}

void CVideoSavePresetDlg::OnOkPushButtonClicked() {
    const QString name = m_pName->text();
    if (m_pCallerName) *m_pCallerName = name;
    if (name.isEmpty()) {
        CCustomMessageBox::information(this, tr("预置名不能为空。"));
        return;
    }
    if (!g_pFeedstageLogic) return;
    const int s = Sender();
    if (m_bProcessor) {
        // Any answer but yes leaves the dialog open and the scene untouched.
        if (m_scenes[m_nPreset].valid &&
            CCustomMessageBox::question(this, tr("是否覆盖预置场景？"), CMB_YesNo) != CMB_Yes)
            return;
        // At most 63 name bytes, cut where a character ends.
        char buffer[64];
        CFeedstageData::ToDeviceName(name, buffer, 63);
        buffer[63] = 0;
        // The three calls run whatever the others return; their codes are judged together below.
        const uint32_t a = g_pFeedstageLogic->SaveAsPersetParam(s, m_nPreset);
        const uint32_t b = g_pFeedstageLogic->SetPresetEnableColor(s, m_nPreset, m_bColorEnable);
        const uint32_t c =
            g_pFeedstageLogic->RenamePresetParamName(s, m_nPreset, buffer, m_bColorEnable);
        if (g_pSenderLogic) g_pSenderLogic->SaveParamToSender(s);
        SleepMs(50);
        if (g_pSenderLogic) {
            DetectBesideBar(g_pSenderLogic,
                            {SPageDetect::Special(s, static_cast<EnPrcVDetectFlag>(9)),
                             SPageDetect::Special(s, static_cast<EnPrcVDetectFlag>(7))},
                            this);
        }
        // The processor went silent after the settings, which have no reply:
        // whether it took them is not known.
        const bool unconfirmed =
            (a == RC_SAVE_UNCONFIRMED || b == RC_SAVE_UNCONFIRMED || c == RC_SAVE_UNCONFIRMED) &&
            (a == 0 || a == RC_SAVE_UNCONFIRMED) && (b == 0 || b == RC_SAVE_UNCONFIRMED) &&
            (c == 0 || c == RC_SAVE_UNCONFIRMED);
        // Codes 0, RC_SAVE_UNCONFIRMED and 0 give this message. If one of the three is some other
        // error, the save is reported as failed, because a definite error outweighs a missing
        // reply.
        if (unconfirmed)
            CCustomMessageBox::information(this,
                                           tr("写入后主控%1没有应答，无法确认已保存。").arg(s + 1));
        else if (a || b || c)
            CCustomMessageBox::information(this, tr("保存失败。"));
        else
            CCustomMessageBox::information(this, tr("保存成功。"), CMB_Ok, CMB_Ok, 5);
        done(1);
        return;
    }
    char buffer[48];
    CFeedstageData::ToDeviceName(name, buffer, 47);
    buffer[47] = 0;
    const unsigned char v = m_pCallerColor ? *m_pCallerColor : 0;
    // A name the sender did not take is a failed save: the preset would
    // be kept under its old name.
    const uint32_t renamed = g_pFeedstageLogic->RenamePresetParamName(s, m_nPreset, buffer, v != 0);
    SleepMs(200);
    // Here the name goes first, unlike in the processor sequence, and a refused name skips the
    // save through the short circuit.
    if (renamed != 0 || g_pFeedstageLogic->SaveAsPersetParam(s, m_nPreset) != 0)
        CCustomMessageBox::information(this, tr("保存失败。"));
    else
        CCustomMessageBox::information(this, tr("保存成功。"), CMB_Ok, CMB_Ok, 5);
    done(1);
}
