/*
 * Lets the user choose what the current sender synchronises to and sends each choice at once,
 * without an OK step. The constructor requests the sync data, builds the controls and menus, and
 * then calls UpdateShow, which needs all of them to exist. UpdateShow reads the state back from
 * the logic layer and redraws everything, so it also serves as the rollback after a refused write.
 * The codes 0, 1 and 2 index the radio buttons and the panels alike and are the values sent as the
 * sync source. Rates travel as integers in hundredths of a hertz.
 */
#include "OtherVSyncSettingDlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "FeedstageDefine.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageDetect.h"
#include "ProcessorVDefine.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Turns a rate in hundredths into text with two decimals: 5994 becomes "59.94".
QString Hundredths(int v) {
    return QString::number(double(float(v) / 100.0f), 'f', 2);
}
QString Style(const QString& style, const char* selector) {
    return GetFontStyleSheet(style, selector, 12);
}
}  // namespace

COtherVSyncSettingDlg::COtherVSyncSettingDlg(QWidget* parent) : CCustomDialog(parent, false) {
    // The first five texts stand in the same order as m_rates, and the sixth, index 5, is the
    // custom entry. UpdateVSyncInfo, UpdateCtlVisible and FreqSelect rely on that 5.
    m_rateTexts << "29.97"
                << "30.00"
                << "59.94"
                << "60.00"
                << "120.00" << tr("自定义");
    setWindowTitle(tr("信号同步"));
    // Only one of the three panels is shown at a time and hidden widgets take no room in the
    // layout, so the height needed is 20 + 85 + 20 + 100 + 20 = 245.
    setFixedSize(450, 260);
    DetectInfo();
    InitControl();
    InitControlConnect();
    InitControlStatus();
    UpdateShow();
}

// Runs before the controls are built, so that the first UpdateShow finds the requested sync
// information in the logic layer.
void COtherVSyncSettingDlg::DetectInfo() {
    DetectSpecialBesideBar(g_pSenderLogic, CurrentSenderIndex(), enPrcVVSyncInfo, -1, this);
}

// Matches exact values only: 5994 gives 2, while 5000 gives -1, which UpdateVSyncInfo turns into
// the custom entry.
int COtherVSyncSettingDlg::FindTimeInterValueIndex(int rate) const {
    for (int i = 0; i < 5; ++i)
        if (m_rates[i] == rate) return i;
    return -1;
}

void COtherVSyncSettingDlg::InitControl() {
    const QString label = Style(g_labelNoFrameStyle, "QLabel");
    const QString edit = Style(g_lineEditStyle, "QLineEdit");
    auto makeLabel = [&](const QString& text, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setStyleSheet(label);
        return l;
    };
    auto makeEdit = [&](QWidget* parent) {
        auto* e = new QLineEdit(parent);
        e->setStyleSheet(edit);
        e->setEnabled(false);
        e->setFixedSize(280, 24);
        return e;
    };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(20);

    auto* source = new QWidget(this);
    source->setStyleSheet(Style(g_widgetFrameStyle, "QWidget"));
    source->setFixedHeight(85);
    auto* sv = new QVBoxLayout(source);
    sv->setContentsMargins(5, 0, 5, 0);
    sv->addWidget(makeLabel(tr("同步信号选择"), source));
    auto* radios = new QHBoxLayout;
    const QString texts[] = {tr("输入信号"), "Genlock", tr("自生成信号")};
    m_pGroup = new QButtonGroup(this);
    for (int c = 0; c < 3; ++c) {
        m_pSource[c] = new QRadioButton(texts[c], source);
        m_pSource[c]->setStyleSheet(Style(g_radioBtnStyle, "QRadioButton"));
        // The button id, the panel index and the source code are one number, so reordering the
        // texts would change what gets sent.
        m_pGroup->addButton(m_pSource[c], c);
        radios->addWidget(m_pSource[c]);
    }
    sv->addLayout(radios);
    m_pActual = new QLabel(source);
    m_pActual->setStyleSheet(Style(g_labelWarnStyle, "QLabel"));
    m_pActual->hide();
    sv->addWidget(m_pActual);
    outer->addWidget(source);

    const QString titles[] = {tr("详细设置"), tr("详细信息"), tr("详细设置")};
    QGridLayout* grids[3];
    for (int k = 0; k < 3; ++k) {
        m_pPanel[k] = new QWidget(this);
        m_pPanel[k]->setStyleSheet(Style(g_widgetFrameStyle, "QWidget"));
        m_pPanel[k]->setFixedHeight(100);
        auto* v = new QVBoxLayout(m_pPanel[k]);
        v->setContentsMargins(5, 0, 10, 0);
        v->addWidget(makeLabel(titles[k], m_pPanel[k]));
        grids[k] = new QGridLayout;
        v->addLayout(grids[k]);
        outer->addWidget(m_pPanel[k]);
    }
    // input panel
    QLabel* effLabel = makeLabel(tr("生效信号"), m_pPanel[0]);
    QLineEdit* effSignal = makeEdit(m_pPanel[0]);
    effLabel->hide();
    effSignal->hide();
    grids[0]->addWidget(effLabel, 0, 0, Qt::AlignCenter);
    grids[0]->addWidget(effSignal, 0, 1);
    m_pInputLabel = makeLabel(tr("详细设置"), m_pPanel[0]);
    m_pInputList = new CCustomComboBox(m_pPanel[0]);
    m_pInputList->setFixedSize(280, 24);
    m_pWarning = new QLabel(tr("存在低延迟信号，系统自动设置。"), m_pPanel[0]);
    m_pWarning->setStyleSheet(Style(g_labelWarnStyle, "QLabel"));
    grids[0]->addWidget(m_pInputLabel, 1, 0, Qt::AlignCenter);
    grids[0]->addWidget(m_pInputList, 1, 1);
    grids[0]->addWidget(m_pWarning, 2, 1);
    // genlock panel
    m_pGenlockState = makeEdit(m_pPanel[1]);
    m_pGenlockRate = makeEdit(m_pPanel[1]);
    grids[1]->addWidget(makeLabel(tr("状态"), m_pPanel[1]), 0, 0, Qt::AlignCenter);
    grids[1]->addWidget(m_pGenlockState, 0, 1);
    grids[1]->addWidget(makeLabel(tr("帧率"), m_pPanel[1]), 1, 0, Qt::AlignCenter);
    grids[1]->addWidget(m_pGenlockRate, 1, 1);
    // self-generated panel
    QLabel* effRateLabel = makeLabel(tr("生效帧率"), m_pPanel[2]);
    m_pEffectiveRate = makeEdit(m_pPanel[2]);
    effRateLabel->hide();
    m_pEffectiveRate->hide();
    grids[2]->addWidget(effRateLabel, 0, 0, Qt::AlignCenter);
    grids[2]->addWidget(m_pEffectiveRate, 0, 1);
    QLabel* setRate = makeLabel(tr("设置帧率"), m_pPanel[2]);
    setRate->setFixedHeight(24);
    m_pRateList = new CCustomComboBox(m_pPanel[2]);
    m_pRateList->setFixedHeight(24);
    m_pRateBox = new CCustomSpinBox(2, m_pPanel[2]);
    m_pRateBox->setStyleSheet(Style(g_doubleSpinBoxStyle, "QDoubleSpinBox"));
    m_pRateBox->setFixedHeight(24);
    // The range starts at 0, below the lowest rate that is sent. The handlers in
    // InitControlConnect hold back lower values while the user types and raise them once editing
    // ends.
    m_pRateBox->SetMinMax(0, 240);
    m_pRateBox->setSingleStep(0.01);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(m_pRateList);
    rateRow->addWidget(m_pRateBox);
    grids[2]->addWidget(setRate, 1, 0, Qt::AlignCenter);
    grids[2]->addLayout(rateRow, 1, 1);
}

// Gives the type name and, for a connected input only, its format in brackets. The menu entries
// and the fallback text of the combo box share it, so both read alike.
QString COtherVSyncSettingDlg::InputText(const SSignalPosInfo& p) const {
    const int s = CurrentSenderIndex();
    QString text = g_pFeedstageLogic->GetInputSignalTypeString(s, p, true);
    if (g_pFeedstageLogic->IsInputSignalConnected(s, p))
        text += " (" + g_pFeedstageLogic->GetInputSignalFormatString(s, p, false) + ")";
    return text;
}

void COtherVSyncSettingDlg::InitControlConnect() {
    for (int c = 0; c < 3; ++c)
        connect(m_pSource[c], &QRadioButton::clicked, this, [this, c] {
            m_nSource = c;
            SetVSyncSource();
            UpdateShow();
        });
    const int s = CurrentSenderIndex();
    m_pInputMenu = new QMenu(this);
    const int count = g_pFeedstageLogic->GetAccessibleInputSignalCount(s);
    for (int n = 0; n < count; ++n) {
        const SSignalPosInfo p = g_pFeedstageLogic->GetAccessibleInputSignalType(s, n);
        // A skipped input still uses up its n, so action numbers and n drift apart: if n = 1 is
        // skipped, n = 2 becomes action 1.
        if (p.boardType == 45 && p.sourceType == 32) continue;
        // Has to be appended in step with addAction, because UpdateShow uses an index into this
        // list as the index of the menu action.
        m_menuPositions << p;
        QAction* a = m_pInputMenu->addAction(InputText(p));
        connect(a, &QAction::triggered, this, [this, p, n] { SignalSelect(p, n); });
    }
    m_pInputList->SetMenu(m_pInputMenu, true, true, true);
    m_pRateMenu = new QMenu(this);
    for (int i = 0; i < m_rateTexts.size(); ++i)
        connect(m_pRateMenu->addAction(m_rateTexts[i]), &QAction::triggered, this,
                [this, i] { FreqSelect(i); });
    m_pRateList->SetMenu(m_pRateMenu, false, false, false);
    // Fires for each value change not blocked by UpdateShow, including the setValue calls in
    // FreqSelect and in the handler below. Rounding matters because a decimal such as 29.97 has no
    // exact binary form, and plain truncation could yield 2996.
    connect(m_pRateBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double v) {
                const int rate = int(std::lround(v * 100.0));
                if (rate < 2398 || rate > 24000) return;
                SVSetVSyncTimeInterval r;
                r.interval = rate;
                g_pFeedstageLogic->SetVSyncTimeInterval(CurrentSenderIndex(), &r);
            });
    // Waits for the end of editing, since correcting earlier would disturb someone typing 60 by
    // way of 6. The corrected 23.98 passes through the handler above and is sent as 2398.
    connect(m_pRateBox, &QDoubleSpinBox::editingFinished, this, [this] {
        if (m_pRateBox->value() < 23.98) m_pRateBox->setValue(23.98);
    });
}

void COtherVSyncSettingDlg::InitControlStatus() {
    m_pSource[0]->setChecked(true);
    for (int k = 0; k < 3; ++k) m_pPanel[k]->setVisible(m_pSource[k]->isChecked());
}

// Rebuilds the list that m_nInputIndex points into. One low-delay input is enough to set
// m_bLowDelay, which makes UpdateCtlVisible replace the input list with the warning.
void COtherVSyncSettingDlg::GetInputSignalInfo() {
    const int s = CurrentSenderIndex();
    m_positions.clear();
    m_bLowDelay = false;
    std::vector<SSignalPosInfo> list;
    g_pFeedstageLogic->GetProcessorInputNumberList(s, list);
    for (const SSignalPosInfo& p : list) {
        if (g_pFeedstageLogic->GetInputLowDelay(s, p.slotNum, p.sourceIndex, p.sourceType))
            m_bLowDelay = true;
        m_positions << p;
    }
}

// Needs the m_positions that GetInputSignalInfo has just rebuilt. A source code above 2, or an
// input found nowhere in the list, leaves the previous value in place.
void COtherVSyncSettingDlg::UpdateVSyncInfo() {
    SVSyncInfo info;
    g_pFeedstageLogic->GetVSyncInfo(CurrentSenderIndex(), &info);
    // The limit of 2 keeps both codes valid as indexes into m_pSource and m_pPanel.
    if (info.VSyncSource <= 2) m_nSource = int(info.VSyncSource);
    if (info.CurVSyncSource <= 2) m_nEffective = int(info.CurVSyncSource);
    for (int i = 0; i < m_positions.size(); ++i)
        if (m_positions[i].slotNum == int(info.SlotNum) &&
            m_positions[i].sourceIndex == int(info.SourceIndex)) {
            m_nInputIndex = i;
            break;
        }
    if (info.CurGenlockState) {
        m_pGenlockState->setText(tr("已连接"));
        m_pGenlockRate->setText(Hundredths(info.CurGenlockFreq));
    } else {
        m_pGenlockState->setText(tr("未连接"));
        m_pGenlockRate->clear();
    }
    m_pEffectiveRate->setText(Hundredths(int(info.CurVSyncFreq)));
    // Clamped to the range the dialog can send, 23.98 to 240.00 Hz, so an interval of 0 is shown
    // as 23.98.
    m_nSetRate = int(std::min<uint32_t>(std::max<uint32_t>(info.TimeInterval, 2398), 24000));
    const int index = FindTimeInterValueIndex(m_nSetRate);
    // An interval of 5000 is not in the table, so index 5 is chosen and the box shows 50.00.
    m_nRateIndex = index >= 0 ? index : 5;
}

// Redrawing never sends: the controls are filled with their signals
// blocked, so a device rate the box does not hold is not sent back.
void COtherVSyncSettingDlg::UpdateShow() {
    // The order matters: UpdateVSyncInfo searches the list loaded here, and everything below draws
    // from the members both calls set.
    GetInputSignalInfo();
    UpdateVSyncInfo();
    if (m_nInputIndex >= 0 && m_nInputIndex < m_positions.size()) {
        const SSignalPosInfo& chosen = m_positions[m_nInputIndex];
        const QString text = InputText(chosen);
        m_pInputMenu->blockSignals(true);
        // The menu's own entry of that input: the list position counts
        // entries the menu leaves out.
        int action = -1;
        for (int k = 0; k < m_menuPositions.size() && action < 0; ++k) {
            const SSignalPosInfo& p = m_menuPositions[k];
            if (p.slotNum == chosen.slotNum && p.sourceIndex == chosen.sourceIndex &&
                p.sourceType == chosen.sourceType)
                action = k;
        }
        if (action >= 0 && action < m_pInputMenu->actions().size()) {
            m_pInputList->SetCurrentIndex(action, false);
        } else {
            // With no menu entry for this input, only the text is set, shortened in the middle to
            // the list width less 30 pixels.
            m_pInputList->setText(
                ElideText(text, m_pInputList->width() - 30, m_pInputList, Qt::ElideMiddle));
        }
        m_pInputMenu->blockSignals(false);
    }
    m_pRateList->setText(m_rateTexts.value(m_nRateIndex));
    m_pRateBox->blockSignals(true);
    m_pRateBox->setValue(double(float(m_nSetRate) / 100.0f));
    m_pRateBox->blockSignals(false);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
    // each button gets its state and restored afterwards.
    m_pGroup->setExclusive(false);
    for (int c = 0; c < 3; ++c) m_pSource[c]->setChecked(c == m_nSource);
    m_pGroup->setExclusive(true);
    m_pActual->setText(tr("实际锁相源：%1").arg(m_pSource[m_nEffective]->text()));
    UpdateCtlVisible();
}

// Shows the one panel of the chosen source. The rate box appears only for the self-generated
// source with the custom entry, as the preset rates need no typing.
void COtherVSyncSettingDlg::UpdateCtlVisible() {
    for (int k = 0; k < 3; ++k) m_pPanel[k]->setVisible(k == m_nSource);
    const bool warn = m_nSource == 0 && m_bLowDelay;
    m_pInputLabel->setVisible(!warn);
    m_pInputList->setVisible(!warn);
    m_pWarning->setVisible(warn);
    m_pRateBox->setVisible(m_nSource == 2 && m_nRateIndex == 5);
}

void COtherVSyncSettingDlg::Failed() {
    CCustomMessageBox::information(this, tr("设置失败。"), CMB_Ok, CMB_Ok, 2147483647);
}

// Sends the code already stored in m_nSource. The setters of the logic layer return nonzero for a
// failure; then UpdateShow reloads the state, and nothing is saved.
void COtherVSyncSettingDlg::SetVSyncSource() {
    SVSetVSyncSource r;
    r.syncSource = m_nSource;
    if (g_pFeedstageLogic->SetVSyncSource(CurrentSenderIndex(), &r)) {
        Failed();
        UpdateShow();
        return;
    }
    g_pSenderLogic->SaveParamToSender(CurrentSenderIndex());
}

void COtherVSyncSettingDlg::SignalSelect(SSignalPosInfo position, int index) {
    Q_UNUSED(index);
    const int s = CurrentSenderIndex();
    // Returns false after a refusal, once the message was shown and the state redrawn. The callers
    // then return at once and so skip the save at the end.
    auto send = [&](const SSignalPosInfo& p) {
        SVSetVSyncInputSiganl r;
        r.slotNum = p.slotNum;
        r.videoIndex = p.sourceIndex;
        if (g_pFeedstageLogic->SetVSyncInputSignal(s, &r)) {
            Failed();
            UpdateShow();
            return false;
        }
        return true;
    };
    if (g_pFeedstageLogic->IsInputSignalConnected(s, position)) {
        if (!send(position)) return;
    } else {
        // An input without signal locks to a layer's input that has one.
        bool sent = false;
        const int layers =
            g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetLocalLayerCount(s) : 0;
        const int count = g_pFeedstageLogic->GetAccessibleInputSignalCount(s);
        // Layers are tried in index order and the first whose input is connected wins. A layer is
        // matched to an accessible input by board index and source index.
        for (int l = 0; l < layers && !sent; ++l) {
            const SLocalLayerInfo layer = g_pModuleDataFeedstage->GetLocalLayerInfo(s, l);
            SSignalPosInfo found;
            for (int n = 0; n < count; ++n) {
                const SSignalPosInfo p = g_pFeedstageLogic->GetAccessibleInputSignalType(s, n);
                if (p.boardIndex == layer.boardIndex && p.sourceIndex == layer.sourceIndex) {
                    found = p;
                    break;
                }
            }
            if (!g_pFeedstageLogic->IsInputSignalConnected(s, found)) continue;
            if (!send(found)) return;
            sent = true;
        }
        // When no layer offers a connected input, the rate now in the box is sent instead, as if
        // the custom entry had been picked.
        if (!sent) FreqSelect(5);
    }
    g_pSenderLogic->SaveParamToSender(s);
}

// Entries 0 to 4 take their rate from the table and put it in the box; any other value takes the
// rate from the box. Picking 2 sends 5994 and hides the box, while picking 5 sends what the box
// holds and shows it.
void COtherVSyncSettingDlg::FreqSelect(int entry) {
    int rate = 0;
    if (entry >= 0 && entry <= 4) {
        rate = m_rates[entry];
        // If this changes the value, the valueChanged handler sends the rate as well. The write
        // below also covers an unchanged box, and it is the one whose result is checked before
        // saving.
        m_pRateBox->setValue(double(float(rate) / 100.0f));
    } else {
        rate = int(std::lround(float(m_pRateBox->value() * 100.0)));
    }
    // A rate outside the range is neither sent nor saved, yet the choice is still shown, so the
    // custom entry can open the box for correction.
    if (rate >= 2398 && rate <= 24000) {
        SVSetVSyncTimeInterval r;
        r.interval = rate;
        if (g_pFeedstageLogic->SetVSyncTimeInterval(CurrentSenderIndex(), &r)) {
            Failed();
            UpdateShow();
            return;
        }
        g_pSenderLogic->SaveParamToSender(CurrentSenderIndex());
    }
    m_nRateIndex = entry;
    m_pRateList->setText(m_rateTexts.value(entry));
    m_pRateBox->setVisible(entry == 5);
}
