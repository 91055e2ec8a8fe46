/*
 * Carries out the toolbar commands and keyboard shortcuts of the calibration page.
 * ToolBarOperation is the hub: the Ctrl letter keys reach it through CommonKey, and its menu
 * commands build pop-ups whose entries run ImportMenuSlots or ExportMenuSlots. Keys enter at
 * ShortcutExecution; a configured hotkey may first be rewritten to an arrow, plus or minus key,
 * which then moves the selection or steps its values. Edit mode, special operation and selection
 * live in shared global objects, so a command changes them first and then asks the window to
 * redraw through Refresh.
 */
#include "ShortCutkeyOPCalibration.h"

#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

#include "BlockImportExportDlg.h"
#include "CalibrationGlobal.h"
#include "ConfigData.h"
#include "CustomFont.h"
#include "DesignBackground.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ImportExportManage.h"
#include "ModuleDataCalibration.h"
#include "Port.h"
#include "ProjectData.h"
#include "RegionSelectDlg.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace calibration;

namespace {
void Refresh(uint32_t mask, bool partial, bool relayed, bool layout) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, partial, relayed, layout);
}

// Mode 0 edits by point and mode 1 by receiver; without module data the page counts as by
// receiver.
int EditMode() {
    return g_pModuleDataCalibration ? g_pModuleDataCalibration->m_nEditMode : 1;
}

void SetEditMode(int mode) {
    if (g_pModuleDataCalibration) g_pModuleDataCalibration->m_nEditMode = mode;
}

// Converts between the 0-based selection and the 1-based dialog without changing the size:
// (0,0)-(9,9) shifted by 1 is (1,1)-(10,10).
QRect Shifted(const QRect& r, int d) {
    return QRect(QPoint(r.left() + d, r.top() + d), QPoint(r.right() + d, r.bottom() + d));
}

bool HasScreenInfo() {
    return g_pRuntimeData && g_pRuntimeData->IsGotScreenInfo();
}

// A fresh pop-up menu on a tool button; the old one goes once its own
// action, which may be running this rebuild, has returned.
QMenu* FreshMenu(QToolButton* button) {
    QMenu* old = button->menu();
    auto* menu = new QMenu(button);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu->setMinimumWidth(150);
    button->setMenu(menu);
    if (old) old->deleteLater();
    return menu;
}

QMenu* SubMenu(QMenu* menu, const QString& title) {
    QMenu* sub = menu->addMenu(title);
    sub->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    return sub;
}

bool HasReceivers() {
    return g_pReceiverLogic && g_pReceiverLogic->GetRcvCount(-1, -1) > 0;
}

// The last digit of a menu number picks the format, so 1210, 1220 and 1230 all give the first one.
// The number must end in 0, 1 or 2, or the index runs past the array; ImportMenuSlots checks its
// ranges before calling.
EnImportStyle StyleOf(int entry) {
    static const EnImportStyle styles[] = {enImportDefault, enImportTxt, enImportCcCoef};
    return styles[entry % 10];
}
}  // namespace

// The first switch holds the commands that can run without the blendline logic, the second those
// that need it. The result is false only when a region or start point dialog is closed without
// being accepted; a command with nothing to do still returns true.
bool CShortCutkeyOPCalibration::ToolBarOperation(EToolBarOpreationType op, QWidget* widget) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    switch (op) {
        case eTbo_Normal:
            if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
            Refresh(0x1000, false, false, false);
            return true;
        case eTbo_ViewMove:
            if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_ViewMove);
            Refresh(0x1000, false, false, false);
            return true;
        case eTbo_ImportMenu:
            return OpenImportPopMenu(widget);
        case eTbo_ExportMenu:
            return OpenExportPopMenu(widget);
        case eTbo_SelectAll:
            // When there is nothing to select all of, the page falls back to moving the view.
            if (!SelectAll()) return ToolBarOperation(eTbo_ViewMove, widget);
            return true;
        default:
            break;
    }
    if (!cali) return true;
    switch (op) {
        case eTbo_EditByPoint: {
            // Moving the view would block the switch below, so it is ended first; another special
            // operation is left running and stops the switch after the rectangles are cleared.
            if (g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove)
                g_pRuntimeData->SetSpecialOpType(eSot_Normal);
            QRect none;
            cali->SetRectSel(none);
            if (QList<QRect>* modules = cali->GetModuleRectArray()) modules->clear();
            if (g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() != eSot_Normal) return true;
            cali->SetSelRectEmpty();
            CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
            if (!sender) return true;
            // Card selections on every port of the current sender are dropped, since point editing
            // works on a rectangle.
            for (int p = 0; p < sender->GetPortCount(); ++p) {
                if (CPort* port = sender->GetPort(p))
                    port->m_portProject.GetTileSet()->UnSelectAll(enCalibrationDlg);
            }
            // Set only after the sender check above, so without a current sender the edit mode
            // stays as it was.
            SetEditMode(0);
            cali->UpdateColorDatas();
            Refresh(0x25800, false, true, true);
            return true;
        }
        case eTbo_EditByReceiver:
            // Already in this mode: leaving at once keeps the present selection and the copied
            // coefficients.
            if (EditMode() == 1) return true;
            cali->SetSelRectEmpty();
            cali->ClearCopiedCoef();
            SetEditMode(1);
            Refresh(0x25800, false, true, true);
            return true;
        case eTbo_SelectRegion: {
            // The selection is 0-based and the dialog 1-based, so a selection of (0,0)-(99,49)
            // appears as X 1, Y 1, 100 by 50 and is shifted back after acceptance.
            const QRect sel = cali->GetRectSel();
            CRegionSelectDlg dlg(false, true, widget, false);
            dlg.SetSelRect(Shifted(sel, 1));
            if (dlg.exec() != QDialog::Accepted) return false;
            QRect chosen = Shifted(dlg.GetSelectRegion(), -1);
            cali->SetRectSel(chosen);
            return true;
        }
        case eTbo_Copy:
            if (cali->IsCanCopyRegion()) {
                cali->CopyCoef();
                Refresh(0x1000, false, true, false);
            }
            return true;
        case eTbo_Paste: {
            if (!cali->IsCanPastetoRegion()) return true;
            const int mode = EditMode();
            // By point, the user confirms where the copy goes, starting from the selection's
            // corner. PasteCoef takes 0-based coordinates, hence the 1 taken off again.
            if (mode == 0) {
                const QRect sel = cali->GetRectSel();
                CRegionSelectDlg dlg(true, false, widget, false);
                dlg.SetStartPt(sel.left() + 1, sel.top() + 1);
                if (dlg.exec() != QDialog::Accepted) return false;
                const QPoint start = dlg.GetStartPt();
                QRect pasted;
                cali->PasteCoef(start.x() - 1, start.y() - 1, &pasted);
                cali->NormalBlendlineFlagAdd(2);
                Refresh(0x8D800, false, true, false);
                return true;
            }
            // By receiver, the copy goes straight to the selection's corner without a dialog. An
            // empty or negative selection is skipped, and cards are marked as modified only if
            // PasteCoef reports success.
            if (mode == 1) {
                const QRect sel = cali->GetRectSel();
                const int w = sel.right() - sel.left() + 1;
                const int h = sel.bottom() - sel.top() + 1;
                if (w > 0 && h > 0 && sel.left() >= 0 && sel.top() >= 0) {
                    if (cali->PasteCoef(sel.left(), sel.top(), nullptr)) AddModifiedTile(sel);
                    Refresh(0xA0800, false, true, false);
                }
            }
            // Point editing has returned by now, so only the other modes go on to the selected
            // area.
            CDesignBackground* bg =
                g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
            if (bg) cali->GotoSelectedArea(bg->GetClientRect());
            return true;
        }
        case eTbo_Red:
        case eTbo_Green:
        case eTbo_Blue:
        case eTbo_White: {
            // The show type is the operation's value less 49, so the toolbar enum and the show
            // types must be kept in step.
            int colour = int(op) - 49;
            // Choosing the colour already on show turns it off by going to type 0, except while PC
            // simulation is on, when it stays as it is.
            if (colour == cali->GetScreenShowType()) {
                if (cali->IsEnablePCSimulate()) return true;
                colour = 0;
            }
            cali->SetScreenShowType(colour);
            Refresh(0x1000, false, true, false);
            cali->NormalBlendlineFlagAdd(2);
            Refresh(0x80000, false, false, false);
            return true;
        }
        default:
            return true;
    }
}

// The button is the context object, so the connection ends with it. The lambda also holds this, so
// this object must live for as long as the menu can be used. The same number can mean different
// things for import and export, which is why the flag travels with it.
void CShortCutkeyOPCalibration::AddMenuEntry(QMenu* menu, const QString& text, int number,
                                             QWidget* button, bool import) {
    QAction* a = menu->addAction(text);
    QObject::connect(a, &QAction::triggered, button, [this, button, number, import]() {
        import ? ImportMenuSlots(number, button) : ExportMenuSlots(number, button);
        Refresh(0x1000, false, false, false);
    });
}

// The menu is rebuilt at each opening, so the per-card group follows the current number of
// receivers. A widget that is no tool button gets no menu, yet the command still counts as done.
bool CShortCutkeyOPCalibration::OpenImportPopMenu(QWidget* widget) {
    auto* button = qobject_cast<QToolButton*>(widget);
    if (!button) return true;
    QMenu* menu = FreshMenu(button);
    auto add = [this, button](QMenu* m, const QString& text, int number) {
        AddMenuEntry(m, text, number, button, true);
    };
    // The order must match the styles array in StyleOf, because the loop index becomes the last
    // digit of the entry number. The tens digit tells the target: 1 for the whole, 2 for a given
    // position, 3 for cards.
    const QString texts[] = {QObject::tr("常规校正系数..."), QObject::tr("Radiant校正系数..."),
                             QObject::tr("颜色空间校正系数...")};
    QMenu* whole = SubMenu(menu, QObject::tr("导入"));
    for (int i = 0; i < 3; ++i) add(whole, texts[i], 1210 + i);
    QMenu* area = SubMenu(menu, QObject::tr("导入到指定位置"));
    for (int i = 0; i < 3; ++i) add(area, texts[i], 1220 + i);
    if (HasReceivers()) {
        QMenu* cards = SubMenu(menu, QObject::tr("按箱体导入"));
        for (int i = 0; i < 3; ++i) add(cards, texts[i], 1230 + i);
    }
    add(menu, QObject::tr("分块导入..."), 1200);
    return true;
}

bool CShortCutkeyOPCalibration::OpenExportPopMenu(QWidget* widget) {
    auto* button = qobject_cast<QToolButton*>(widget);
    if (!button) return true;
    QMenu* menu = FreshMenu(button);
    auto add = [this, button](QMenu* m, const QString& text, int number) {
        AddMenuEntry(m, text, number, button, false);
    };
    add(menu, QObject::tr("全部导出..."), 1200);
    add(menu, QObject::tr("导出区域..."), 1201);
    if (HasReceivers()) {
        // ExportMenuSlots repeats this test when an entry is clicked; the two must agree, or the
        // file kind exported would differ from the one on the menu.
        const bool chroma = g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->GetChroma();
        QMenu* cards = SubMenu(menu, QObject::tr("按箱体导出"));
        add(cards, chroma ? "9wCoef" : "3wCoef", 1210);
        add(cards, chroma ? "9fCoef" : "3fCoef", 1211);
    }
    add(menu, QObject::tr("分块导出..."), 1203);
    return true;
}

void CShortCutkeyOPCalibration::ImportMenuSlots(int number, QWidget* widget) {
    CImportExportManage manage(widget);
    long result = 0;
    if (number == 1200) {
        CBlockImportExportDlg dlg(true, widget);
        dlg.exec();
    } else if (number >= 1210 && number <= 1212) {
        result = manage.ImportAll(StyleOf(number), widget);
    } else if (number >= 1220 && number <= 1222) {
        result = manage.ImportArea(StyleOf(number), widget);
    } else if (number >= 1230 && number <= 1232) {
        result = manage.ImportRcv(StyleOf(number));
    }
    // A result other than 0 from the manager ends here, leaving the modified flag and the view
    // alone.
    if (result != 0 || !g_pCaliBlendlineLogic) return;
    g_pCaliBlendlineLogic->SetDataModified(true);
    Refresh(0x2D000, false, false, false);
    // Under PC simulation the picture on show depends on the coefficients, so the blendline is
    // flagged and refreshed as well.
    if (g_pCaliBlendlineLogic->IsEnablePCSimulate()) {
        g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
        Refresh(0x80000, false, false, false);
    }
}

void CShortCutkeyOPCalibration::ExportMenuSlots(int number, QWidget* widget) {
    CImportExportManage manage(widget);
    const bool chroma = g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->GetChroma();
    switch (number) {
        case 1200:
            // A full export that returns 0 clears the modified flag; the other exports don't touch
            // it here.
            if (manage.ExportAll(widget) == 0 && g_pCaliBlendlineLogic)
                g_pCaliBlendlineLogic->SetDataModified(false);
            break;
        case 1201:
            manage.ExportArea();
            break;
        case 1203: {
            CBlockImportExportDlg dlg(false, widget);
            dlg.exec();
            break;
        }
        case 1210:
            manage.ExportRcv(chroma ? "9wCoef" : "3wCoef", widget);
            break;
        case 1211:
            manage.ExportRcv(chroma ? "9fCoef" : "3fCoef", widget);
            break;
        default:
            break;
    }
}

// Returns false when the page isn't the current one or a sender is missing in module mode, which
// makes the caller switch to moving the view. By receiver it selects module rectangles or the
// cards themselves, by point one rectangle over the screen.
bool CShortCutkeyOPCalibration::SelectAll() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!g_pRuntimeData || !cali || g_pRuntimeData->GetCurInterfaceDlg() != enCalibrationDlg)
        return false;
    if (EditMode() == 1) {
        if (cali->IsModuleMode()) {
            QList<QRect>* modules = cali->GetModuleRectArray();
            if (modules) modules->clear();
            CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
            if (!sender) return false;
            // A missing module list ends the loop before it starts, and the method still refreshes
            // and reports success.
            for (int p = 0; p < sender->GetPortCount() && modules; ++p) {
                CPort* port = sender->GetPort(p);
                if (!port) continue;
                const CTileSet* tiles = port->m_portProject.GetTileSet();
                for (int i = 0; i < tiles->GetCount(); ++i) {
                    const CTile* t = tiles->GetTile(i);
                    // One rectangle is added per tile, not per module, even though this is module
                    // mode.
                    modules->append(
                        QRect(QPoint(t->GetX(), t->GetY()), QPoint(t->GetRight(), t->GetBottom())));
                }
            }
        } else {
            g_pRuntimeData->SelectAllRecvBySenderFlag(enCalibrationDlg);
        }
    } else if (EditMode() == 0) {
        // Corners are inclusive, so a 1920 by 1080 screen gives (0,0)-(1919,1079).
        QRect all(QPoint(0, 0), QPoint(cali->GetScrnWidth() - 1, cali->GetScrnHeight() - 1));
        cali->SetRectSel(all);
    }
    Refresh(0x25800, false, true, false);
    return true;
}

// Works only in the single processor view. The result tells the caller whether the key was used;
// the common Ctrl keys are tried first, then the page's own keys.
bool CShortCutkeyOPCalibration::ShortcutExecution(QKeyEvent* event, QWidget* widget) {
    if (!event || !g_pRuntimeData ||
        g_pRuntimeData->GetCalibrationSubDlg() != enSingleProcessorView)
        return false;
    if (ShortcutCommonHandle(event, widget)) return true;
    return ShortcutExecutionCalibration(event, widget);
}

// Maps a letter to its toolbar command; the caller must have checked that Ctrl is held. The flag
// tells a key of this set from an unknown one, while the return value is that of the command.
bool CShortCutkeyOPCalibration::CommonKey(int key, QWidget* widget, bool& used) {
    used = true;
    switch (key) {
        case Qt::Key_A:
            return ToolBarOperation(eTbo_SelectAll, widget);
        case Qt::Key_C:
            return ToolBarOperation(eTbo_Copy, widget);
        case Qt::Key_P:
            return ToolBarOperation(eTbo_EditByPoint, nullptr);
        case Qt::Key_T:
            return ToolBarOperation(eTbo_EditByReceiver, widget);
        case Qt::Key_V:
            return ToolBarOperation(eTbo_Paste, nullptr);
        case Qt::Key_R:
            return ToolBarOperation(eTbo_Red, widget);
        case Qt::Key_G:
            return ToolBarOperation(eTbo_Green, widget);
        case Qt::Key_B:
            return ToolBarOperation(eTbo_Blue, widget);
        case Qt::Key_W:
            return ToolBarOperation(eTbo_White, widget);
        // These keys are reported as handled without doing anything, so they don't travel further.
        case Qt::Key_E:
        case Qt::Key_I:
        case Qt::Key_Z:
            return true;
        default:
            used = false;
            return false;
    }
}

bool CShortCutkeyOPCalibration::ShortcutCommonHandle(QKeyEvent* event, QWidget* widget) {
    if (!event) return false;
    const Qt::KeyboardModifiers m = event->modifiers();
    // Ctrl must be held without Shift or Alt; other combinations are left to the page's own
    // handling.
    if (!(m & Qt::ControlModifier) || (m & Qt::ShiftModifier) || (m & Qt::AltModifier))
        return false;
    // Tested before the screen information, so switching the interface works even when no screen
    // has been read yet.
    if (event->key() == Qt::Key_Tab)
        return g_pIQuarvelindLabel && g_pIQuarvelindLabel->DoSwitchInterface();
    if (!HasScreenInfo()) return false;
    bool used = false;
    const bool result = CommonKey(event->key(), widget, used);
    return used && result;
}

bool CShortCutkeyOPCalibration::ShortcutExecutionCalibration(QKeyEvent* event, QWidget* widget) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!event || !cali || !g_pRuntimeData ||
        g_pRuntimeData->GetCurInterfaceDlg() != enCalibrationDlg || !HasScreenInfo())
        return false;
    const Qt::KeyboardModifiers m = event->modifiers();
    // Modifiers and key are copied because the two remaps below may change them before the fixed
    // keys are compared.
    bool control = m & Qt::ControlModifier;
    bool shift = m & Qt::ShiftModifier;
    bool alt = m & Qt::AltModifier;
    int key = event->key();
    // On many layouts the main keyboard's plus needs Shift. Dropping Shift lets it act as a plain
    // plus, and Ctrl+Shift+Plus as Ctrl+Plus. Keypad keys are left alone.
    if (key == Qt::Key_Plus && !(m & Qt::KeypadModifier)) KeypadRemap(key, shift);
    bool handled = false;
    // Only a hotkey that did its work itself ends here. One that was rewritten returns true with
    // handled still false and goes on through the tests below as if the standard key had been
    // pressed.
    if (HotkeyRemap_Cali(control, shift, alt, key, handled) && handled) return true;
    if (!control && !shift && !alt) {
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
            return MoveSelection(key);
        if (key == Qt::Key_Plus || key == Qt::Key_Minus)
            return StepSelection(1.0f, key == Qt::Key_Plus ? 6 : 14, true);
        return false;
    }
    if (control && !shift && !alt) {
        // With Ctrl the step is 5 instead of 1, and the operation codes passed differ too.
        if (key == Qt::Key_Plus || key == Qt::Key_Minus)
            return StepSelection(5.0f, key == Qt::Key_Plus ? 4 : 12, false);
        bool used = false;
        const bool result = CommonKey(key, widget, used);
        return used && result;
    }
    return false;
}

// The caller must have checked the blendline logic. The key counts as used, and the view is
// refreshed, whether or not SetValue succeeds.
bool CShortCutkeyOPCalibration::StepSelection(float value, int op, bool mark) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    // The cards marked are those under the selection one pixel down and
    // right, as the arrow moves store it; the five-step marks none.
    if (cali->SetValue(value, static_cast<EOperation>(op)) && mark)
        AddModifiedTile(cali->GetRectSel().translated(1, 1));
    Refresh(0x4800, false, false, false);
    return true;
}

// Looks the key combination up among the configured hotkeys of the calibration page. On false
// nothing but handled has been written. On true either key and modifiers hold a standard
// combination, or handled is set and nothing is left to do.
bool CShortCutkeyOPCalibration::HotkeyRemap_Cali(bool& control, bool& shift, bool& alt, int& key,
                                                 bool& handled) {
    handled = false;
    if (!g_pConfigData) return false;
    // MakeHotkeyVal takes Alt before Shift, unlike the parameters of this method.
    const int value =
        CConfigData::MakeHotkeyVal(control, alt, shift, CConfigData::QKeyValueToVCValue(key));
    HotKeys found;
    if (!g_pConfigData->GetHotkey(value, &found, STM_CALI)) return false;
    const int op = found.operation;
    if (op < HotKeyOp_Cali_Start || op > HotKeyOp_Cali_End) return false;
    // The user's modifiers must go, or the standard key would fail the exact tests that follow.
    // The steps of five set Ctrl again: a hotkey for Add_5 becomes Ctrl+Plus whatever keys it was
    // given.
    control = shift = alt = false;
    switch (op) {
        case HotKeyOp_Cali_Add_1:
            key = Qt::Key_Plus;
            break;
        case HotKeyOp_Cali_Sub_1:
            key = Qt::Key_Minus;
            break;
        case HotKeyOp_Cali_Add_5:
            key = Qt::Key_Plus;
            control = true;
            break;
        case HotKeyOp_Cali_Sub_5:
            key = Qt::Key_Minus;
            control = true;
            break;
        case HotKeyOp_CaliSwitch_Up:
            key = Qt::Key_Up;
            break;
        case HotKeyOp_CaliSwitch_Down:
            key = Qt::Key_Down;
            break;
        case HotKeyOp_CaliSwitch_Left:
            key = Qt::Key_Left;
            break;
        case HotKeyOp_CaliSwitch_Right:
            key = Qt::Key_Right;
            break;
        // What remains of the range is brightness, carried out here on the current sender. Any
        // operation other than CaliBright_Add lowers it, so a new one in the range needs a case of
        // its own.
        default: {
            handled = true;
            if (!g_pSenderLogic || !g_pProjectData || g_pSenderLogic->GetSenderCount() < 1)
                return true;
            int index = g_pProjectData->GetCurSenderIndex();
            const int b = g_pSenderLogic->GetSenderBrightness(index);
            int v;
            // Steps of 5 held within 0 to 100: 93 becomes 98 and 97 becomes 100; 6 becomes 1 and 3
            // becomes 0.
            if (op == HotKeyOp_CaliBright_Add)
                v = b < 95 ? b + 5 : 100;
            else
                v = b >= 6 ? b - 5 : 0;
            g_pSenderLogic->SetBrightness(&index, 1, v, true);
            return true;
        }
    }
    return true;
}

void CShortCutkeyOPCalibration::KeypadRemap(int& key, bool& shift) {
    if (key == Qt::Key_Plus) shift = false;
}

// Moves a single selected module or card to its neighbour in the arrow's direction. False means
// there wasn't exactly one to start from, so the key stays unused; with no neighbour on that side
// the selection stays and the key still counts as used.
bool CShortCutkeyOPCalibration::MoveSelection(int key) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    QRect cell;
    if (cali->IsModuleMode()) {
        QList<QRect>* modules = cali->GetModuleRectArray();
        if (!modules || modules->size() != 1) return false;
        // The tile returned only tells whether a neighbour was found; the module's own rectangle
        // comes back in cell.
        if (!GetDirectionTile(modules->first(), unsigned(key), cell)) return true;
        modules->clear();
        if (QList<SModuleRectInfo>* chosen = cali->GetSelectedModuleInfo()) chosen->clear();
        modules->append(cell);
        QRect sel = Shifted(cell, 1);
        cali->SetRectSel(sel);
        Refresh(0x4800, false, false, false);
        return true;
    }
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!sender) return false;
    // The tiles of the whole sender are gathered first, so a move can cross from one port to
    // another.
    CTileSet all;
    CTileSet chosen;
    sender->GetTileSet(all);
    all.GetSelTileSet(chosen, enCalibrationDlg);
    if (chosen.GetCount() != 1) return false;
    CTile* old = chosen.GetTile(0);
    CTile* found = GetDirectionTile(old->GetBound(), unsigned(key), cell);
    if (!found) return true;
    old->SetSelected(false, enCalibrationDlg, -1);
    if (found != old) found->SetSelected(true, enCalibrationDlg, -1);
    QRect sel = Shifted(cell, 1);
    cali->SetRectSel(sel);
    Refresh(0x4800, false, false, false);
    return true;
}

// Tells whether two rectangles share a row (vertical) or a column. Edges are inclusive: rows 0-99
// and 99-198 overlap, 0-99 and 100-199 don't.
bool CShortCutkeyOPCalibration::IsRectIntersect(QRect a, QRect b, bool vertical) {
    if (vertical) return a.top() <= b.bottom() && a.bottom() >= b.top();
    return a.left() <= b.right() && a.right() >= b.left();
}

// Finds the nearest cell in the arrow's direction, a cell being a whole tile or, in module mode,
// one module of it. It lists all cells of the current sender, drops those whose centre isn't
// strictly on the wanted side and ranks the rest. When none is left it returns null and cell
// becomes a null rectangle; the early exits leave cell untouched.
CTile* CShortCutkeyOPCalibration::GetDirectionTile(QRect current, unsigned int key, QRect& cell) {
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!sender || !cali) return nullptr;
    CTileSet all;
    sender->GetTileSet(all);
    if (all.GetCount() == 0) return nullptr;
    const bool modules = cali->IsModuleMode();
    const QSize size = cali->GetModuleSize(nullptr);
    const int mw = size.width();
    const int mh = size.height();
    struct SCell {
        QRect rect;
        CTile* tile;
    };
    QList<SCell> cells;
    for (int i = 0; i < all.GetCount(); ++i) {
        CTile* t = all.GetTile(i);
        const QRect b = t->GetBound();
        // Tiles that aren't a whole number of modules wide are passed over in both modes: with
        // modules 64 wide, 128 passes and 100 doesn't. The check for a positive width also keeps
        // the remainder from dividing by zero.
        if (mw > 0 && b.width() % mw != 0) continue;
        if (!modules) {
            cells.append({b, t});
            continue;
        }
        // No module size, no modules to move between.
        if (mw <= 0 || mh <= 0 || b.height() % mh != 0) continue;
        // Cuts the tile into modules row by row. A 128 by 128 tile with 64 by 32 modules gives
        // four rows of two cells, all pointing to the same tile.
        for (int y = b.top(); y + mh - 1 <= b.bottom(); y += mh)
            for (int x = b.left(); x + mw - 1 <= b.right(); x += mw)
                cells.append({QRect(x, y, mw, mh), t});
    }
    const int cx = (current.left() + current.right()) / 2;
    const int cy = (current.top() + current.bottom()) / 2;
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    // Points into the cell list, which therefore must not change while the loop below runs.
    const SCell* best = nullptr;
    bool bestBand = false;
    // A smaller value means nearer for every key. Left and Up negate the far coordinate: going
    // left from 128, cells ending at 127 and 63 give -127 and -63, so the one ending at 127 wins.
    auto nearEdge = [key](const QRect& r) {
        switch (key) {
            case Qt::Key_Left:
                return -r.right();
            case Qt::Key_Right:
                return r.left();
            case Qt::Key_Up:
                return -r.bottom();
            default:
                return r.top();
        }
    };
    for (const SCell& c : cells) {
        const int x = (c.rect.left() + c.rect.right()) / 2;
        const int y = (c.rect.top() + c.rect.bottom()) / 2;
        // The comparison is strict, so the current cell can't be its own neighbour.
        const bool side = (key == Qt::Key_Left && x < cx) || (key == Qt::Key_Right && x > cx) ||
                          (key == Qt::Key_Up && y < cy) || (key == Qt::Key_Down && y > cy);
        if (!side) continue;
        // For Left and Right the cell should share a row with the current one, for Up and Down a
        // column.
        const bool band = IsRectIntersect(c.rect, current, horizontal);
        bool better = !best;
        if (best) {
            const int bx = (best->rect.left() + best->rect.right()) / 2;
            const int by = (best->rect.top() + best->rect.bottom()) / 2;
            const int64_t edge = nearEdge(c.rect);
            const int64_t bestEdge = nearEdge(best->rect);
            const int across = horizontal ? y - cy : x - cx;
            const int bestAcross = horizontal ? by - cy : bx - cx;
            // Squaring as unsigned drops the sign without signed overflow: -32 wraps to a large
            // number whose square is again 1024 in 32 bits.
            const uint32_t dist = uint32_t(across) * uint32_t(across);
            const uint32_t bestDist = uint32_t(bestAcross) * uint32_t(bestAcross);
            const int centre = horizontal ? y : x;
            const int bestCentre = horizontal ? by : bx;
            // Sharing the band comes before nearness. Going right from (0,0)-(99,99), a cell at
            // left 300 in the same rows beats one at left 100 that starts at row 100. Then come
            // the nearer edge and the smaller sideways distance; if two still tie, the upper or
            // left one wins, so the choice doesn't hang on the order of the tiles.
            if (band != bestBand)
                better = band;
            else if (edge != bestEdge)
                better = edge < bestEdge;
            else if (dist != bestDist)
                better = dist < bestDist;
            else
                better = centre < bestCentre;
        }
        if (better) {
            best = &c;
            bestBand = band;
        }
    }
    cell = best ? best->rect : QRect();
    return best ? best->tile : nullptr;
}

// Uses a short-lived manager without a widget and passes the rectangle on unchanged, so any shift
// must be made by the caller, as StepSelection does.
void CShortCutkeyOPCalibration::AddModifiedTile(QRect rect) {
    CImportExportManage(nullptr).AddModifiedTile(rect, nullptr);
}
