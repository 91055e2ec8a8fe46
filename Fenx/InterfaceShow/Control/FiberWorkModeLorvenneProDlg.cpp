/*
 * Lets the user choose copy (0) or backup (1) for the current sender and writes the choice back on
 * confirm. The mode read at construction stays in m_nOpenMode while m_nMode follows the radio
 * buttons, and SetStatus redraws the dialog from both. No mode is sent before OnConfirm runs.
 */
#include "FiberWorkModeLorvenneProDlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
int Current() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : 0;
}
}  // namespace

// SetStatus uses the widgets that InitControl creates, so it has to come after it. The handlers
// are connected last, once the first state is on show.
CFiberWorkModeLorvenneProDlg::CFiberWorkModeLorvenneProDlg(QWidget* parent)
    : CCustomDialog(parent) {
    setFixedSize(200, 130);
    setWindowTitle(tr("光口3、4工作模式"));
    InitControl();
    SetLayout();
    SetStatus(true);
    SetConnection();
}

void CFiberWorkModeLorvenneProDlg::InitControl() {
    const QString radio = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    // tr() gets a variable here, so the macro marks the literals for extraction; its context must
    // stay the class name or the lookup fails.
    const char* modes[] = {QT_TRANSLATE_NOOP("CFiberWorkModeLorvenneProDlg", "复制模式"),
                           QT_TRANSLATE_NOOP("CFiberWorkModeLorvenneProDlg", "备份模式")};
    for (int mode = 0; mode < 2; ++mode) {
        auto* r = new QRadioButton(tr(modes[mode]), this);
        r->setMinimumSize(48, 16);
        r->setStyleSheet(radio);
        m_pGroup->addButton(r, mode);
        m_radios.insert(mode, r);
    }
    auto* confirm = new QPushButton(tr("确认"), this);
    confirm->setMinimumSize(88, 28);
    confirm->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_buttons.insert(0, confirm);
}

void CFiberWorkModeLorvenneProDlg::SetLayout() {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(26, 21, 16, 16);
    main->setSpacing(14);
    main->addWidget(m_radios[0]);
    main->addWidget(m_radios[1]);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_buttons[0]);
    main->addLayout(row);
}

// With readDevice both modes are reloaded, which disables the confirm button; without it only the
// display follows m_nMode.
void CFiberWorkModeLorvenneProDlg::SetStatus(bool readDevice) {
    if (readDevice) {
        m_nOpenMode = g_pSenderLogic ? g_pSenderLogic->GetFiberMode(unsigned(Current())) : 0;
        m_nMode = m_nOpenMode;
    }
    // Shown with the signals blocked: showing a mode is not choosing it.
    QSignalBlocker blockGroup(m_pGroup);
    QSignalBlocker blockCopy(m_radios[0]);
    QSignalBlocker blockBackup(m_radios[1]);
    if (QRadioButton* r = m_radios.value(m_nMode)) {
        r->setChecked(true);
    } else {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
        // moment. A device mode of 2, for example, has no radio button and leaves both unchecked.
        m_pGroup->setExclusive(false);
        for (QRadioButton* b : qAsConst(m_radios)) b->setChecked(false);
        m_pGroup->setExclusive(true);
    }
    m_buttons[0]->setEnabled(m_nMode != m_nOpenMode);
}

void CFiberWorkModeLorvenneProDlg::SetConnection() {
    for (auto it = m_radios.cbegin(); it != m_radios.cend(); ++it) {
        const int mode = it.key();
        // Changing the mode toggles two buttons; the one going off is ignored, so the choice is
        // taken once.
        connect(it.value(), &QRadioButton::toggled, this, [this, mode](bool on) {
            if (!on) return;
            m_nMode = mode;
            SetStatus(false);
        });
    }
    connect(m_buttons[0], &QPushButton::clicked, this, &CFiberWorkModeLorvenneProDlg::OnConfirm);
}

void CFiberWorkModeLorvenneProDlg::OnConfirm() {
    // The index is read once, so setting and saving go to the same sender.
    const int k = Current();
    if (g_pSenderLogic) {
        g_pSenderLogic->SetFiberMode(k, uint8_t(m_nMode));
        g_pSenderLogic->SaveParamToSender(k);
    }
    accept();
}
