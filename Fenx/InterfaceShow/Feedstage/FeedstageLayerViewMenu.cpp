// Context menus and actions of the video-source canvas.
#include <QAction>
#include <QCursor>
#include <QMenu>

#include "BackgroundImageDlg.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "ICaliBlendlineLogic.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "VideoOutSetDlg.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "Sender.h"
#include "SetCanvasDlg.h"
#include "SetDepthRateDlg.h"
#include "SetWndSizeDlg.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
int CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}
}  // namespace

void CFeedstageLayerView::OpenBackgroundMenu() {
    const int s = CurSender();
    auto* menu = new QMenu(this);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    connect(menu->addAction(tr("帧率和色深设置...")), &QAction::triggered, this,
            [this] { ActionSlots(0); });
    menu->addSeparator();
    ISenderLogic* sl = g_pSenderLogic;
    // A video out processor gets the output entry in place of the canvas size, and type 0x20017
    // with an output mode other than 0 gets neither. The rest see the canvas entry, greyed while
    // the size may not be changed; the longer text names the freeze as the reason.
    if (sl && sl->IsVideoOutProcessor(s)) {
        connect(menu->addAction(tr("输出设置...")), &QAction::triggered, this,
                [this] { ActionSlots(1); });
    } else if (sl && sl->GetSenderTypeValue(s) == 0x20017 && sl->GetVideoOutputMode(s) != 0) {
    } else {
        const bool enabled = sl && sl->GetCanvasSizeChangeEnable(s);
        QString text = tr("画布大小设置...");
        if (!enabled && sl && sl->IsFreeze(s)) text = tr("画布大小设置...(关闭冻结)");
        QAction* a = menu->addAction(text);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [this] { ActionSlots(2); });
    }
    connect(menu->addAction(tr("背景图片设置...")), &QAction::triggered, this,
            [this] { ActionSlots(4); });
    RunMenu(menu, QCursor::pos());
    // The deletion is left to the event loop, so the menu outlives any signal of its actions still
    // being handled.
    menu->deleteLater();
}

// Fills the two menus the view keeps and reuses. The numbers handed to add are those ActionSlots
// switches on. A layer with a fixed position gets no entries for order, size or lock, which leaves
// the signal submenu alone.
void CFeedstageLayerView::OpenLayerMenu(CCustomLayerItem* item) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!item || !md) return;
    const int s = CurSender();
    const bool locked = item->IsLocked();
    const bool max = item->IsEnableRestoreDown();
    const int index = item->data(3).toInt();
    // Clearing deletes the actions the menu owns, and their connections with them, so entries made
    // for an earlier layer cannot fire again.
    m_pMenu->clear();
    // Entries keep the layer index and find its item when picked: a refresh
    // of the canvas replaces every item while the menu is open.
    auto add = [this, index](const QString& text, int id, bool enabled) {
        QAction* a = m_pMenu->addAction(text);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [this, id, index] {
            if (CCustomLayerItem* found = FindLayerItem(index)) ActionSlots(id, found);
        });
        return a;
    };
    const bool fixed = g_pSenderLogic && g_pSenderLogic->IsLayerFixedPosition(s);
    if (!fixed) {
        add(tr("置顶"), 5, g_pFeedstageLogic && g_pFeedstageLogic->IsSupportLayerMoveTop(s, index));
        add(tr("置底"), 6,
            g_pFeedstageLogic && g_pFeedstageLogic->IsSupportLayerMoveBottom(s, index));
        if (g_pSenderLogic && g_pSenderLogic->IsSupportSplitLine(s)) {
            add(tr("放大"), 7, md->IsLayerSplitLineMaxValid(s, 0, index) && !max && !locked);
            add(tr("缩小"), 8, md->IsLayerSplitLineMinValid(s, index) && !max && !locked);
        }
        if (max)
            add(tr("向下还原"), 10, !locked);
        else
            add(tr("最大化"), 9, !locked);
        add(locked ? tr("解除锁定") : tr("锁定位置"), 11, true);
    }
    m_pSignalMenu->clear();
    if (g_pSenderLogic && g_pSenderLogic->IsSenderZ())
        AddSwitchEntriesZ(item);
    else
        AddSwitchEntries(item);
    // The submenu is attached last, once it is known to hold entries, so no empty submenu appears.
    if (!m_pSignalMenu->isEmpty() && g_pSenderLogic && g_pSenderLogic->IsSupportSignalChange(s))
        m_pMenu->addMenu(m_pSignalMenu);
    if (!fixed) add(tr("设置窗口大小..."), 12, !max && !locked);
    RunMenu(m_pMenu, QCursor::pos());
}

// ActionSlots receives just a number and an item, so the chosen input travels in m_switchSignal
// and must be stored before the call. If the layer has gone while the menu was open, nothing is
// switched.
void CFeedstageLayerView::PickSwitchSignal(int layer, const SSignalPosInfo& signal, int id) {
    m_switchSignal = signal;
    if (CCustomLayerItem* found = FindLayerItem(layer)) ActionSlots(id, found);
}

// Lists the inputs the layer could change to. The first pass looks up the full record of the
// present input, which stays zeroed if the list does not hold it; the second leaves out that input
// and those the board rules exclude.
void CFeedstageLayerView::AddSwitchEntries(CCustomLayerItem* item) {
    IFeedstageLogic* fl = g_pFeedstageLogic;
    if (!fl || !g_pSenderLogic) return;
    const int s = CurSender();
    const int index = item->data(3).toInt();
    const int srcType = item->data(4).toInt(), slot = item->data(5).toInt();
    const int srcIndex = item->data(7).toInt(), boardIndex = item->data(8).toInt();
    const uint32_t type = g_pSenderLogic->GetSenderTypeValue(s);
    const int n = fl->GetAccessibleInputSignalCount(s);
    const int deviceLayers = fl->GetLayerCount(s);
    const bool nIn1 = fl->IsSupportNIn1Board(s);
    SSignalPosInfo cur{};
    for (int k = 0; k < n; ++k) {
        const SSignalPosInfo p = fl->GetAccessibleInputSignalType(s, k);
        if (p.sourceType == srcType && p.slotNum == slot && p.sourceIndex == srcIndex) cur = p;
    }
    for (int k = 0; k < n; ++k) {
        const SSignalPosInfo p = fl->GetAccessibleInputSignalType(s, k);
        // Only the low byte of the source type counts here, unlike in the first pass: 0x120 and
        // 0x20 are the same source if slot and index agree too.
        if ((p.sourceType & 0xFF) == (srcType & 0xFF) && p.slotNum == slot &&
            p.sourceIndex == srcIndex)
            continue;
        if ((p.sourceType & 0xFF) == 0x25 && deviceLayers > 1) continue;
        // Inputs on these boards are offered only when they sit on the layer's own board. Types
        // 0x70 to 0x7B follow that rule just where the sender supports such boards; elsewhere they
        // fall through to the general test in the last branch.
        if (p.boardType >= 0x70 && p.boardType <= 0x7B && nIn1) {
            if (p.boardIndex != boardIndex) continue;
        } else if (p.boardType == 1 || p.boardType == 32 || p.boardType == 33 ||
                   p.boardType == 64) {
            if (p.boardIndex != boardIndex) continue;
        } else {
            if (type != 0x20017 && type != 0x2001C && !fl->IsSupportInputSignalChangeTo(s, cur, p))
                continue;
            if (p.boardType == 0x2D && p.sourceType == 0x20) continue;
        }
        QAction* a = m_pSignalMenu->addAction(fl->GetInputSignalTypeString(s, p, true));
        // The lambda keeps copies of the sender, the input and the layer index, because the loop
        // variables are gone when an entry is picked. The logic pointer is read again at that
        // moment.
        connect(a, &QAction::triggered, this, [this, s, type, p, index] {
            IFeedstageLogic* logic = g_pFeedstageLogic;
            if (!logic) return;
            const QSize size = logic->GetInputSignalAddToLayerSize(s, p);
            // The product is taken in 64 bits. An input of 2560x2560 is exactly 6553600 pixels and
            // passes; 3840x2160 is 8294400 and stops with the message before anything is changed.
            if (type == 0x20017 && g_pSenderLogic && g_pSenderLogic->IsSenderByPass(s) &&
                int64_t(size.width()) * size.height() > 6553600) {
                CCustomMessageBox::information(
                    this, tr("视频源总像素点数超过6553600，请调整视频源分辨率后重试。"), CMB_Ok,
                    CMB_Ok, 0x7FFFFFFF);
                return;
            }
            // Any number from 13 up means a change of input to ActionSlots; a low byte of 0x20
            // gives 45. Which input it is comes from the stored signal, not from the number.
            PickSwitchSignal(index, p, 13 + (p.sourceType & 0xFF));
        });
    }
}

// Takes the entries from the side panel's table instead of the input list, so the submenu follows
// the panel's rows, with one entry for a whole group row and one per cell elsewhere.
void CFeedstageLayerView::AddSwitchEntriesZ(CCustomLayerItem* item) {
    IFeedstageLogic* fl = g_pFeedstageLogic;
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!fl || !md) return;
    const int s = CurSender();
    const int index = item->data(3).toInt();
    SVSSidePanelInfo info;
    fl->GetSidePanelInfo(s, info);
    const int curLayer = md->GetCurSelectLayer(s);
    fl->ResetSignalStatusForSelectLayer(s, &info, curLayer);
    const SLocalLayerInfo rec = md->GetLocalLayerInfo(s, curLayer);
    const int columns = info.bSingleBoard ? 5 : 6;
    int lastRow = -1;
    for (int n = 0; n < info.nCellCount; ++n) {
        // The cells are numbered row by row. With 6 columns, cell 13 is row 2, column 1. The first
        // cell outside the table ends the loop.
        const int row = n / columns, col = n % columns;
        if (row >= info.drawType.size() || col >= info.drawType[row].size()) break;
        const int draw = info.drawType[row][col];
        if (draw < 2 || draw > 7) continue;
        // Unlike drawType these tables are not checked for size. value() gives a default for an
        // absent cell, so a shorter table reads as not switchable.
        const bool switchable = info.signalSwitchable.value(row).value(col);
        const QString text = info.signalText.value(row).value(col);
        const SSignalPosInfo pos = info.signalPos.value(row).value(col);
        if (info.rowIsGroup.value(row)) {
            if (lastRow == row) continue;
            // Noted before the tests below, so the first drawn cell of a group row decides for the
            // whole row: if it cannot be switched, the later cells do not bring the entry back.
            lastRow = row;
            const int group = info.rowGroupType.value(row);
            if (!switchable || curLayer < 0 || group == rec.sourceType) continue;
            // A group row switches to its first cell's input under the group's code.
            SSignalPosInfo signal = pos;
            signal.sourceType = group;
            connect(m_pSignalMenu->addAction(text), &QAction::triggered, this,
                    [this, index, signal, group] { PickSwitchSignal(index, signal, 13 + group); });
        } else {
            if (pos.sourceType == item->data(4).toInt() && pos.slotNum == item->data(5).toInt() &&
                pos.sourceIndex == item->data(7).toInt())
                continue;
            if (!switchable) continue;
            connect(m_pSignalMenu->addAction(text), &QAction::triggered, this,
                    [this, index, pos] { PickSwitchSignal(index, pos, 13 + pos.boardType); });
        }
    }
}

// Sets a new canvas size in the project and on the device, then fits the layers to it. Without ask
// the dialog is built but not shown, and the size it starts with is used.
void CFeedstageLayerView::RefitCanvas(bool ask) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    if (!md || !sender) return;
    const int s = CurSender();
    CSetCanvasDlg dlg(this);
    if (ask && RunDialog(&dlg) != QDialog::Accepted) return;
    int right = 0, bottom = 0;
    const int oldCount = md->GetLocalLayerCount(s);
    // Finds how far the layers reach to the right and down. A layer at x 1000 with a width of 1200
    // reaches 2200, so a canvas of 1920 would cut it and brings up the question below.
    for (int i = 0; i < oldCount; ++i) {
        const SLocalLayerInfo r = md->GetLocalLayerInfo(s, i);
        right = qMax(right, r.x + r.width);
        bottom = qMax(bottom, r.y + r.height);
    }
    const QSize size = dlg.GetCanvasSize();
    const int W = size.width(), H = size.height();
    if (ask && (W < right || H < bottom) &&
        CCustomMessageBox::question(this, tr("当前画布修改会使窗口大小修改，是否继续？"), CMB_YesNo,
                                    CMB_Cancel) == CMB_No)
        return;
    sender->SetCanvasSize(QSize(W, H));
    uint32_t rc = 0;
    if (IFeedstageLogic* fl = g_pFeedstageLogic) {
        const uint32_t canvas = fl->SetOutPutSize(s, W, H, true);
        const uint32_t original = fl->SetOutPutOriginalSize(s, W, H, true);
        // Only a video processor has an original canvas: the other classes
        // refuse it, which is no failure. An offline sender and the demo
        // device keep the size in the project alone.
        ISenderLogic* sl = g_pSenderLogic;
        const bool demo = g_pProjectData->GetDemoModeEnable();
        if (sl && !demo && sl->IsSenderOnline(s)) {
            rc = canvas ? canvas : sl->IsProcessorV() ? original : 0;
            // The processor's canvas settings get no reply.
            if (!rc) rc = fl->ConfirmProcessorAnswers(s);
        }
    }
    // Runs whatever the device answered, since the project already holds the new size and the
    // layers must match it. The result is reported afterwards, with senders counted from 1 for the
    // user.
    FitLayersToCanvas(s, W, H, oldCount);
    if (rc == RC_SAVE_UNCONFIRMED)
        CCustomMessageBox::information(this,
                                       tr("写入后主控%1没有应答，无法确认已保存。").arg(s + 1),
                                       CMB_Ok, CMB_Ok, 0x7FFFFFFF);
    else if (rc)
        CCustomMessageBox::information(this, tr("主控%1画布大小设置失败。").arg(s + 1), CMB_Ok,
                                       CMB_Ok, 0x7FFFFFFF);
}

void CFeedstageLayerView::ActionSlots(int nID, CCustomLayerItem* pItem) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = CurSender();
    // Numbers 0 to 4 concern the canvas and 12 opens its dialog without an item; the others read
    // the layer index from the item and are dropped without one.
    const bool needsItem = (nID >= 5 && nID <= 11) || nID >= 13;
    if (needsItem && !pItem) return;
    const int index = pItem ? pItem->data(3).toInt() : -1;
    switch (nID) {
        case 0: {
            CSetDepthRateDlg dlg(this);
            RunDialog(&dlg);
            return;
        }
        case 1: {
            CVideoOutSetDlg dlg(this);
            RunDialog(&dlg);
            return;
        }
        case 2:
        case 3:
            RefitCanvas(nID == 2);
            return;
        case 4: {
            CBackgroundImageDlg dlg(this);
            RunDialog(&dlg);
            return;
        }
        case 5:
        case 6: {
            // Done before the records move, because the items on screen still carry their old
            // layer indices until the canvas is rebuilt.
            for (CCustomLayerItem* item : LayerItems()) item->SetPaintDisabled();
            const int n = md->GetLocalLayerCount(s);
            SLocalLayerInfo rec = md->GetLocalLayerInfo(s, index);
            if (nID == 5) {
                // The copy goes in at the end before the old record is taken out. With three
                // layers and index 0 it lands at 3, and the deletion moves it down to 2, which is
                // the n - 1 selected next.
                md->SetLocalLayerInfo(s, n, rec);
                md->DeleteLocalLayer(s, index, false);
                md->SetCurSelectLayer(s, n - 1);
                md->SetEnableShowLowDelay(false, true);
            } else {
                // Whether this was the top layer has to be asked while the record is still in its
                // place. The copy in rec survives the deletion and becomes layer 0, the bottom of
                // the order.
                md->SetEnableShowLowDelay(!md->IsTopLayer(s, index), true);
                md->DeleteLocalLayer(s, index, false);
                md->InsertLocalLayer(s, 0, rec);
                md->SetCurSelectLayer(s, 0);
            }
            emit SelectLayerChanged();
            // A change of order shifts the indices of other layers as well, so the data of all of
            // them goes out, not just that of the moved one.
            md->SendAllLayerData(s);
            md->AddInnerRefresh(0x24);
            md->FinishOperation(s, 0x100, true, 0, true);
            return;
        }
        case 7:
        case 8:
            md->SetLayerToSplitLineMax(s, 0, index, nID == 7);
            return;
        case 9:
        case 10:
        case 11: {
            auto apply = [nID](CCustomLayerItem* item) {
                if (nID == 9) item->SetToMax();
                if (nID == 10) item->SetToRestoreDown();
                if (nID == 11) item->SetToLockUnLock();
            };
            // The partner is changed first and the picked layer after a pause, 10 ms for the lock
            // and 100 ms for a change of size, so the two changes do not follow on each other's
            // heels.
            const int partner = index != 0 ? PartnerLayer(s, index) : -1;
            if (CCustomLayerItem* other = partner >= 0 ? FindLayerItem(partner) : nullptr) {
                apply(other);
                SleepMs(nID == 11 ? 10 : 100);
            }
            apply(pItem);
            if (nID == 11) HostRefresh(0x1800);
            return;
        }
        case 12: {
            CSetWndSizeDlg dlg(this);
            RunDialog(&dlg);
            return;
        }
        default:
            break;
    }
    if (nID < 13) return;
    // Layers that go together show the same input, so the partner is switched along with the
    // picked layer.
    md->SetLayerSignalType(s, index, m_switchSignal);
    const int partner = PartnerLayer(s, index);
    if (partner >= 0) md->SetLayerSignalType(s, partner, m_switchSignal);
    // Each side is cut by itself and the top left corner stays: 2560x720 becomes 1920x720. The
    // input types tested are those the resize limit in ResizedRect uses.
    if (g_pFeedstageLogic && g_pFeedstageLogic->IsLayerSDILimit(s) &&
        m_switchSignal.sourceType >= 0x20 && m_switchSignal.sourceType <= 0x2F) {
        QRect r = md->GetLocalLayerInfo(s, index).Rect();
        r.setWidth(qMin(r.width(), 1920));
        r.setHeight(qMin(r.height(), 1080));
        md->SetLayerPosition(s, index, r, true);
    }
    // Must follow the cut above, because in by-pass the layer takes the input's full size at the
    // canvas origin and this overrides the shortened rectangle.
    if (g_pSenderLogic && g_pFeedstageLogic && g_pSenderLogic->GetSenderTypeValue(s) == 0x20017 &&
        g_pSenderLogic->IsSenderByPass(s))
        md->SetLayerPosition(
            s, index,
            QRect(QPoint(0, 0), g_pFeedstageLogic->GetInputSignalAddToLayerSize(s, m_switchSignal)),
            true);
    if (g_pFeedstageLogic)
        g_pFeedstageLogic->RealParamSetSyncSource(
            static_cast<unsigned char>(g_pFeedstageLogic->GetGenLockInputNumber(s)), true, s);
    emit SelectLayerChanged();
    md->SetEnableShowLowDelay(false, true);
    md->AddInnerRefresh(0x36);
    md->FinishOperation(s, 0x100, true, 0, true);
}

// Closes a layer where layers 1 and 2 are tied. Closing layer 0 of three takes layer 2 with it and
// leaves the former layer 1; with one or two layers only layer 0 goes. Closing layer 1 or 2
// removes just that one. Layer 0 among more than three layers is left in place.
void CFeedstageLayerView::CloseLayerWithAlpha(int layer) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = CurSender();
    const int n = md->GetLocalLayerCount(s);
    if (layer == 0) {
        if (n == 1 || n == 2) {
            md->DeleteOneLayer(s, 0);
        } else if (n == 3) {
            // The higher index goes first: deleting layer 0 would move layer 2 down to 1, and the
            // second call would miss it.
            md->DeleteOneLayer(s, 2);
            md->DeleteOneLayer(s, 0);
        }
    } else if (layer == 1 || layer == 2) {
        md->DeleteOneLayer(s, layer);
    }
    // The old selection may now point at a different layer, so it is dropped before the refresh.
    md->SetCurSelectLayer(s, -1);
    md->AddInnerRefresh(0xB6);
    md->FinishOperation(s, 0x100, true, 0, true);
}
