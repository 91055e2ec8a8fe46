/*
 * Builds two groups of ten hot-key rows and edits a private copy of the table, m_keys. Each
 * checkbox and key field writes its change straight into its entry of the copy, and ShowKeys
 * carries the copy back to the widgets after a reset. The stored settings change only in Apply,
 * which OK runs after the check for duplicates, so Cancel simply drops the copy.
 */
#include "HotkeyDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomMessageBox.h"
#include "HotkeyEdit.h"
#include "SettingDlg.h"
#include "ShellGlobal.h"
#include "StyleSheetDefine.h"

using namespace fenx;

// Fills a whole local table with the defaults of the mode this operation belongs to, then copies
// out the single entry. The entry stays unchanged when false is returned.
bool HotKeys::SetToDefault() {
    HotKeys keys[HOTKEY_COUNT];
    // operation indexes the table below, so it is checked against both ends first.
    if (!g_pConfigData || operation < 0 || operation >= HOTKEY_COUNT) return false;
    const ESettingMode mode = operation < HotKeyOp_Cali_Start ? STM_SEAM : STM_CALI;
    if (!g_pConfigData->SetDefaultHotkeys(keys, HOTKEY_COUNT, mode)) return false;
    *this = keys[operation];
    return true;
}

bool HotKeys::SetDescription(const QString& description) {
    hotKeyDescriptions = description;
    return true;
}

namespace {
// Indexed like m_keys: entries 0 to 9 are the soft-edge rows, 10 to 19 the calibration rows. The
// texts are only marked here and translated when the dialog is built, so the order must match the
// operation numbers.
const char* const kOperations[HOTKEY_COUNT] = {
    QT_TRANSLATE_NOOP("CHotkeyDlg", "增加1"),      QT_TRANSLATE_NOOP("CHotkeyDlg", "减少1"),
    QT_TRANSLATE_NOOP("CHotkeyDlg", "增加0.4"),    QT_TRANSLATE_NOOP("CHotkeyDlg", "减少0.4"),
    QT_TRANSLATE_NOOP("CHotkeyDlg", "切换到上方"), QT_TRANSLATE_NOOP("CHotkeyDlg", "切换到下方"),
    QT_TRANSLATE_NOOP("CHotkeyDlg", "切换到左方"), QT_TRANSLATE_NOOP("CHotkeyDlg", "切换到右方"),
    QT_TRANSLATE_NOOP("CHotkeyDlg", "亮度增加"),   QT_TRANSLATE_NOOP("CHotkeyDlg", "亮度减少"),
    QT_TRANSLATE_NOOP("CHotkeyDlg", "增加1"),      QT_TRANSLATE_NOOP("CHotkeyDlg", "减少1"),
    QT_TRANSLATE_NOOP("CHotkeyDlg", "增加5"),      QT_TRANSLATE_NOOP("CHotkeyDlg", "减少5"),
    QT_TRANSLATE_NOOP("CHotkeyDlg", "切换到上方"), QT_TRANSLATE_NOOP("CHotkeyDlg", "切换到下方"),
    QT_TRANSLATE_NOOP("CHotkeyDlg", "切换到左方"), QT_TRANSLATE_NOOP("CHotkeyDlg", "切换到右方"),
    QT_TRANSLATE_NOOP("CHotkeyDlg", "亮度增加"),   QT_TRANSLATE_NOOP("CHotkeyDlg", "亮度减少"),
};
}  // namespace

CHotkeyDlg::CHotkeyDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("热键"));
    if (g_pConfigData) g_pConfigData->GetHotkey(m_keys, HOTKEY_COUNT);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString check = GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12);
    const QString edit = GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12);
    const QString push = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    auto* modes = new QHBoxLayout;
    for (int m = 0; m < 2; ++m) {
        auto* box = new CCustomGroupBox(m == 0 ? tr("软件融合") : tr("逐点校正"), this);
        auto* grid = new QGridLayout(box->GetMainView());
        for (int row = 0; row < 10; ++row) {
            // Row 3 of the second group is entry 1 * 10 + 3 = 13, the index shared by names,
            // widgets and keys.
            const int entry = m * 10 + row;
            auto* name = new QLabel(tr(kOperations[entry]), box);
            name->setStyleSheet(label);
            m_pEnables[entry] = new QCheckBox(box);
            m_pEnables[entry]->setStyleSheet(check);
            m_pEdits[entry] = new CHotkeyEdit(box);
            m_pEdits[entry]->setStyleSheet(edit);
            m_pEdits[entry]->setFixedWidth(140);
            grid->addWidget(m_pEnables[entry], row, 0);
            grid->addWidget(name, row, 1);
            grid->addWidget(m_pEdits[entry], row, 2);
            // entry is captured by value because the loop variable is gone when the signal
            // arrives.
            connect(m_pEnables[entry], &QCheckBox::toggled, this,
                    [this, entry](bool on) { m_keys[entry].bEnable = on; });
            connect(m_pEdits[entry], &CHotkeyEdit::HotkeyChanged, this,
                    [this, entry](int value, const QString& text) {
                        m_keys[entry].hotKeyValues = value;
                        m_keys[entry].SetDescription(text);
                    });
        }
        auto* reset = new QPushButton(tr("恢复默认"), box);
        reset->setStyleSheet(push);
        grid->addWidget(reset, 10, 2);
        const ESettingMode mode = m == 0 ? STM_SEAM : STM_CALI;
        connect(reset, &QPushButton::clicked, this, [this, mode] { ResetMode(mode); });
        (m == 0 ? m_pSeamDefault : m_pCaliDefault) = reset;
        modes->addWidget(box);
    }
    column->addLayout(modes);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("确定"), this);
    auto* cancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {ok, cancel}) {
        b->setStyleSheet(push);
        b->setFixedSize(90, 30);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        // A refused or failed store leaves the dialog open with the edits intact.
        if (Apply()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ShowKeys();
}

void CHotkeyDlg::ShowKeys() {
    for (int i = 0; i < HOTKEY_COUNT; ++i) {
        // A changed check fires toggled, which writes the same value back into the copy; SetHotkey
        // emits nothing.
        m_pEnables[i]->setChecked(m_keys[i].bEnable);
        m_pEdits[i]->SetHotkey(m_keys[i].hotKeyValues, m_keys[i].hotKeyDescriptions);
    }
}

// Works on the copy alone, so the defaults still need OK to be stored. On failure the widgets are
// left as they are.
void CHotkeyDlg::ResetMode(ESettingMode mode) {
    if (!g_pConfigData || !g_pConfigData->SetDefaultHotkeys(m_keys, HOTKEY_COUNT, mode)) return;
    ShowKeys();
}

// Within one mode a key can stand for one operation only.
bool CHotkeyDlg::Apply() {
    if (!g_pConfigData) return false;
    for (int i = 0; i < HOTKEY_COUNT; ++i) {
        // Starts at the first entry of i's own group: for i = 13 it compares 10, 11 and 12. The
        // same key may therefore serve once in each mode, and a disabled entry never conflicts.
        for (int j = (i / 10) * 10; j < i; ++j) {
            if (m_keys[i].bEnable && m_keys[j].bEnable &&
                m_keys[i].hotKeyValues == m_keys[j].hotKeyValues) {
                CCustomMessageBox::information(
                    this, tr("热键%1已被使用。").arg(m_keys[i].hotKeyDescriptions), CMB_Ok, CMB_Ok,
                    0x7FFFFFFF);
                return false;
            }
        }
    }
    const bool stored = g_pConfigData->SetHotkey(m_keys, HOTKEY_COUNT);
    // Called whether or not the store succeeded; the result was taken before it.
    CSettingDlg::TellReadOnlyRefusal(this);
    return stored;
}
