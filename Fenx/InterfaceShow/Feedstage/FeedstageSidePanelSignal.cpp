// The side panel's signal-selection grid, its HDMI/DP switches and the
// direct output.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "FeedstageGlobal.h"
#include "FeedstageSelectWidget.h"
#include "FeedstageSidePanelDlg.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "RowSignalWidget.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"
#include "WndSizeDlg.h"

using namespace feedstage;

namespace {
// Leaves 12 pixels for the caption: 40 less the 26 of the control and the 2 of spacing.
constexpr int kCellHeight = 40;
constexpr int kGroupInputs = 4;
constexpr int kSwitchSteps = 80;

// Relies on the order of the enum: the input draw types must lie between SDI and VBO, and the
// label and switch types outside. The refresh methods tell inputs from other cells by this test
// alone.
bool IsInputCell(int type) {
    return type >= eSpDraw_SDI && type <= eSpDraw_VBO;
}
// Both ends belong to the range: 16 and 19 pass, 20 does not. The result decides the menu text and
// whether an input is offered for direct output.
bool IsHdmiCode(int code) {
    return code >= 16 && code <= 19;
}
bool IsDpCode(int code) {
    return code >= 48 && code <= 51;
}
QString Font12(const QString& style, const char* selector) {
    return GetFontStyleSheet(style, selector, 12);
}
}  // namespace

// The same cell number lands elsewhere in the two layouts: cell 7 is row 1, column 2 with five
// columns, but row 1, column 1 with six.
int CFeedstageSidePanelDlg::Columns() const {
    return m_info.bSingleBoard ? 5 : 6;
}

// E picks the picture, S and K pick the background. For example, E and K without S give the normal
// picture on the blue-grey background.
QString CFeedstageSidePanelDlg::InputButtonStyle(const QString& folder, bool E, bool S, bool K) {
    const QString raised =
        "background-color:qlineargradient(spread:pad, x1:0, x2:0, y1:0, y2:1, stop: 0 rgba(80, 80, "
        "80, 255), stop: 0.1 rgba(65, 65, 65, 255), stop: 0.9 rgba(50, 50, 50, 255), stop: 1 "
        "rgba(40, 40, 40, 255));border:1px solid rgb(20,20,20);color:white;border-radius:1px;"
        "border-style:outset;";
    const QString flat =
        "background:rgb(46,46,46);border:1px solid "
        "rgb(20,20,20);color:white;border-radius:1px;border-style:outset;";
    const QString current =
        "background:rgb(79,91,109);border:1px solid "
        "rgb(20,20,20);color:white;border-radius:1px;border-style:outset;";
    const QString normal = "image:url(:/" + folder + "/Normal.svg);";
    const QString disabled = "image:url(:/" + folder + "/Disable.svg);";
    const QString blue = "QToolButton:hover{background:rgb(79,91,109);}";
    const QString dark = "QToolButton:hover{background:rgb(46,46,46);}";
    // Switchable wins over current, and flat is what remains. RefreshSignalArea never passes both
    // as true, since one needs differing codes and the other equal ones.
    const QString background = S ? raised : K ? current : flat;
    const QString picture = E ? normal : disabled;
    // The dark hover colour equals the flat background, so a button with no state set does not
    // react visibly to the mouse.
    const QString hover = (!E && !S && !K) ? dark : blue;
    return "QToolButton:enabled{" + background + picture + "}" + hover;
}

QString CFeedstageSidePanelDlg::GetBtnStyleSheet(int type, const QString& folder, bool E, bool S,
                                                 bool K) {
    // With a folder given, the type and the three states are ignored; Qt's own enabled, checked
    // and pressed states select the look instead.
    if (!folder.isEmpty())
        return "QToolButton:enabled {background:rgb(59,59,59); image:url(:/" + folder +
               "/Normal.svg); color:white; border:0px ridge #363636; border-radius:2px;}"
               "QToolButton:disabled{background:rgb(40,40,40); image:url(:/" +
               folder +
               "/Disable.svg); color:white; border:0px ridge #363636; border-radius:2px;}"
               "QToolButton:hover{background:rgb(82,82,82);}"
               "QToolButton:checked{background:rgb(110,152,200);}"
               "QToolButton:pressed{background:rgb(110,152,200);}";
    QString f;
    switch (type) {
        case eSpDraw_HDMI:
            f = "/Feedstage/HDMI";
            break;
        case eSpDraw_DP:
            f = "/Feedstage/DP";
            break;
        case eSpDraw_DVI:
            f = "/Feedstage/DVI";
            break;
        case eSpDraw_VGA:
            f = "/Feedstage/VGA";
            break;
        case eSpDraw_VBO:
            f = "/Feedstage/VBO";
            break;
        case eSpDraw_SDI:
        // CVBS has no picture of its own here and shares the one for SDI.
        case eSpDraw_CVBS:
            f = "/Feedstage/SDI";
            break;
        default:
            break;
    }
    return InputButtonStyle(f, E, S, K);
}

// Empties a layout but does not delete the widgets in it: they are only detached from their
// parent, so the caller must delete them or hold them elsewhere. A null layout is accepted.
void CFeedstageSidePanelDlg::DeleteAllitemsOfLayout(QLayout* layout) {
    if (!layout) return;
    // Taking index 0 each time works because the rest move up; takeAt returns null once the layout
    // is empty, which ends the loop.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) w->setParent(nullptr);
        // A nested layout is its own layout item, so the delete below destroys it too. It has to
        // be emptied before that.
        if (QLayout* child = item->layout()) DeleteAllitemsOfLayout(child);
        delete item;
    }
}

// Tears the old grid down completely, then builds row 0 with header and direct output button, and
// the cells from row 1 on. The direct output menu is not filled here; UpdateDirectOutputList does
// that.
void CFeedstageSidePanelDlg::UpdateSignalSelArea() {
    for (CFeedstageSelectWidget* b : m_inputButtons) m_pButtonGroup->removeButton(b);
    // Labels, buttons and switch boxes go before m_cells because they are children of the cells.
    // In the reverse order they would be deleted twice.
    qDeleteAll(m_labels);
    qDeleteAll(m_inputButtons);
    qDeleteAll(m_switchMenus);
    for (const auto& p : m_switchBoxes) delete p.first;
    qDeleteAll(m_cells);
    qDeleteAll(m_groupRows);
    delete m_pHeader;
    delete m_pDirectBtn;  // with its menu
    m_pHeader = nullptr;
    m_pDirectBtn = nullptr;
    m_pDirectMenu = nullptr;
    m_labels.clear();
    m_inputButtons.clear();
    m_switchMenus.clear();
    m_switchBoxes.clear();
    m_cells.clear();
    m_groupRows.clear();
    m_cellLayouts.clear();  // owned by their cells
    // Qt drops the item of a deleted widget by itself, so this clears only what is still left in
    // the grid.
    DeleteAllitemsOfLayout(m_pSignalGrid);

    const SVSSidePanelInfo& info = m_info;
    const bool six = !info.bSingleBoard;
    const int columns = Columns();
    QGridLayout* grid = m_pSignalGrid;
    // Resets all six columns, as the grid object survives rebuilds: a change from six to five
    // columns would otherwise leave the stretch of 90 on column 5.
    for (int c = 0; c < 6; ++c) grid->setColumnStretch(c, 0);
    if (six) {
        // The stretch factors equal the pixel widths: 42 + 4 * 76 + 90 = 436, and with 16 of
        // margins and 5 of spacing 457, which fits into kWidth (462).
        grid->setColumnStretch(0, 42);
        for (int c = 1; c <= 4; ++c) grid->setColumnStretch(c, 76);
        grid->setColumnStretch(5, 90);
        grid->setContentsMargins(8, 4, 8, 10);
    } else {
        for (int c = 0; c <= 4; ++c) grid->setColumnStretch(c, 76);
        grid->setContentsMargins(32, 4, 32, 10);
    }
    // With a single board these widths are 0, so label and blank cells claim no width of their
    // own.
    const int firstWidth = six ? 42 : 0, innerWidth = six ? 76 : 0, lastWidth = six ? 90 : 0;
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(7);
    grid->setRowStretch(0, 32);

    QWidget* group = m_pSignalGroup;
    m_pHeader = new CCustomLabel(group);
    m_pHeader->setAlignment(Qt::AlignCenter);
    m_pHeader->setStyleSheet(Font12(g_labelNoFrameStyle, "QLabel"));
    m_pHeader->setFixedHeight(26);
    // Shares row 0 with the direct output button. The button is created later and therefore lies
    // above the header where the two overlap.
    grid->addWidget(m_pHeader, 0, 0, 1, 6);
    m_pDirectBtn = new QPushButton(tr("直通输出"), group);
    m_pDirectBtn->setStyleSheet(Font12(g_pushButtonStyle, "QPushButton") +
                                "QPushButton::menu-indicator{width:0px;}");
    const int directWidth = FitWidth(m_pDirectBtn, 80);
    m_pDirectBtn->setFixedSize(directWidth, 26);
    // With six columns the wide button covers columns 4 and 5, the normal one column 5 alone.
    if (directWidth > 80)  // a longer text takes the room of the column before
        grid->addWidget(m_pDirectBtn, 0, columns - 2, 1, 2, Qt::AlignRight | Qt::AlignTop);
    else
        grid->addWidget(m_pDirectBtn, 0, columns - 1, Qt::AlignTop);

    // The count is limited to 0..36 and only full rows are kept: 32 cells in five columns give 6
    // rows, and the last 2 cells are not built.
    const int rows = qBound(0, info.nCellCount, 36) / columns;
    for (int r = 0; r < rows; ++r) {
        CRowSignalWidget* row = nullptr;
        if (info.rowIsGroup.value(r)) {
            row = new CRowSignalWidget(group);
            row->setFixedHeight(kCellHeight);
            row->hide();
        }
        // Null is appended for ordinary rows too, so that the list index stays equal to the row
        // number.
        m_groupRows << row;
    }
    // The caption starts as a child of the group box and becomes the cell's child when it is added
    // to the cell's layout.
    auto caption = [this, group](const QString& text, int px) {
        auto* l = new CCustomLabel(text, group);
        l->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        l->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", px));
        m_labels << l;
        return l;
    };
    const int cells = qMin(info.nCellCount, rows * columns);
    for (int n = 0; n < cells; ++n) {
        const int r = n / columns, c = n % columns;
        if (r >= info.drawType.size() || c >= info.drawType[r].size()) continue;
        const int type = info.drawType[r][c];
        const QString text = info.signalText.value(r).value(c);
        // The inputs of a group row are collected in one row widget instead of cells of their own.
        // Other cells of that row, such as its label, still take the normal path below.
        if (IsInputCell(type) && m_groupRows.value(r)) {
            CRowSignalWidget* row = m_groupRows[r];
            if (row->SignalCount() < kGroupInputs) {
                row->AddSignal(info.signalPos[r][c].sourceType, info.signalOnline[r][c], text);
                row->SetStatus(info.signalAddable[r][c], false, false);
                // The row is placed and shown only when its fourth input has arrived; with fewer
                // it stays hidden and outside the grid.
                if (row->SignalCount() == kGroupInputs) {
                    row->SetRowSignalType(info.rowGroupType.value(r));
                    row->Update();
                    // 304 is four input columns of 76, matching the column span of 4 below.
                    row->setFixedSize(304, kCellHeight);
                    connect(row, &CRowSignalWidget::SelectLayerChanged, this,
                            &CFeedstageSidePanelDlg::SelectLayerChanged);
                    grid->addWidget(row, r + 1, 1, 1, 4);
                    row->show();
                }
            }
            continue;
        }
        auto* cell = new QWidget(group);
        cell->setFixedHeight(kCellHeight);
        auto* v = new QVBoxLayout(cell);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        m_cells << cell;
        m_cellLayouts << v;
        if (type == eSpDraw_Label || type == eSpDraw_TailLabel) {
            const bool tail = type == eSpDraw_TailLabel;
            auto* l = new CCustomLabel(text, cell);
            if (tail) {
                // The last column of the fixed-width panel is narrower than
                // the label with its margin: the label takes what is left.
                l->setFixedHeight(26);
                l->setMaximumWidth(lastWidth);
                l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            } else {
                l->setFixedSize(firstWidth, 26);
            }
            l->setAlignment(tail ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            l->setStyleSheet(Font12(g_labelNoFrameStyle, "QLabel"));
            m_labels << l;
            if (tail && six) v->setContentsMargins(8, 0, 0, 0);
            v->addWidget(
                l, 0, tail ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignBottom | Qt::AlignHCenter);
            // The empty caption takes the place of the text under the input buttons, so the label
            // lines up with the buttons rather than with the cell's middle.
            v->addWidget(caption(QString(), 12), 0, Qt::AlignCenter);
        } else if (IsInputCell(type)) {
            const bool addable = info.signalAddable[r][c];
            auto* b = new CFeedstageSelectWidget(cell);
            b->SetSignalType(info.signalPos[r][c]);
            b->SetRow(r);
            b->setFixedSize(76, 26);
            b->setStyleSheet(GetBtnStyleSheet(type, QString(), addable, false, false));
            b->SetStatus(addable, false);
            b->SetOnline(info.signalOnline[r][c]);
            connect(b, &CFeedstageSelectWidget::SelectLayerChanged, this,
                    &CFeedstageSidePanelDlg::SelectLayerChanged);
            v->addWidget(b, 0, Qt::AlignBottom | Qt::AlignHCenter);
            v->addWidget(caption(text, 10), 0, Qt::AlignCenter);
            // Appended row by row from left to right; RefreshSignalArea and
            // UpdateSignalSelBtnStatus count on exactly this order.
            m_inputButtons << b;
        } else if (type == eSpDraw_HdmiDp) {
            auto* box = new CCustomComboBox(cell);
            box->setFixedSize(50, 26);
            auto* menu = new QMenu(this);
            const QList<uint8_t> codes = info.hdmiDpCodes.value(r);
            QString shown;
            // Entry 0 is the code in use and the choices start at 1. Codes 16, 16, 48 give an HDMI
            // and a DP entry, with HDMI checked and shown in the box.
            for (int k = 1; k < codes.size(); ++k) {
                const int code = codes[k];
                if (!IsHdmiCode(code) && !IsDpCode(code)) continue;
                QAction* a = menu->addAction(IsHdmiCode(code) ? "HDMI" : "DP");
                a->setCheckable(true);
                a->setData(code);
                if (code == codes[0]) {
                    a->setChecked(true);
                    shown = a->text();
                }
            }
            menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
            box->setFixedWidth(66);
            box->SetMenu(menu, true, true, true);
            box->setText(shown);
            if (six) v->setContentsMargins(8, 0, 0, 0);
            v->addWidget(box, 0, Qt::AlignLeft | Qt::AlignBottom);
            v->addWidget(caption(QString(), 10), 0, Qt::AlignCenter);
            // Box and menu are appended together, because UpdateSignalSelHDMIDPMenuSel uses the
            // box's index to find its menu.
            m_switchBoxes << qMakePair(box, r);
            m_switchMenus << menu;
            connect(menu, &QMenu::triggered, this, &CFeedstageSidePanelDlg::OnHdmiDpComboBoxSelect);
        } else {
            auto* l = new CCustomLabel(cell);
            l->setFixedSize(c == 0 ? firstWidth : innerWidth, 26);
            l->setStyleSheet(m_cellLabelStyle + GetFontStyleSheet(QString(" "), "QLabel", 12));
            m_labels << l;
            v->addWidget(l, 0, Qt::AlignBottom | Qt::AlignHCenter);
            v->addWidget(caption(QString(), 12), 0, Qt::AlignCenter);
        }
        // Grid row 0 belongs to the header, so record row r goes to grid row r + 1.
        grid->addWidget(cell, r + 1, c);
    }
    for (CFeedstageSelectWidget* b : m_inputButtons) {
        b->setAutoExclusive(true);
        // Qt's auto-exclusion works among children of one parent, and here each button sits in its
        // own cell. The shared group is what can link them across cells.
        m_pButtonGroup->addButton(b);
    }
}

// Fetches a fresh record and applies it to the existing widgets without creating any. The grid
// must already match the record's layout.
void CFeedstageSidePanelDlg::RefreshSignalArea() {
    Trace("side panel signals");
    IFeedstageLogic* fl = g_pFeedstageLogic;
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!fl || !md) return;
    const int s = Sender();
    fl->GetSidePanelInfo(s, m_info);
    const int sel = md->GetCurSelectLayer(s);
    const SLocalLayerInfo layer = md->GetLocalLayerInfo(s, sel);
    // Has to follow GetSidePanelInfo, which fills the record that this call adjusts for the
    // selected layer.
    fl->ResetSignalStatusForSelectLayer(s, &m_info, sel);
    const int layerCode = layer.sourceType;
    if (m_info.nCellCount < 1) return;
    const int columns = Columns();
    int k = 0;
    for (int n = 0; n < m_info.nCellCount; ++n) {
        const int r = n / columns, c = n % columns;
        if (r >= m_info.drawType.size() || c >= m_info.drawType[r].size()) break;
        const int type = m_info.drawType[r][c];
        if (!IsInputCell(type)) continue;
        const bool group = m_info.rowIsGroup.value(r);
        // A group row is compared by the type of the whole group, so its input cells all yield the
        // same code.
        const int code = group ? m_info.rowGroupType.value(r) : m_info.signalPos[r][c].sourceType;
        const bool E = m_info.signalAddable[r][c] && !m_bReadOnly;
        // If the layer shows code 16, a cell with 17 can be switchable while the cell with 16 is
        // current. With no layer selected (-1) nothing is switchable.
        const bool S =
            m_info.signalSwitchable[r][c] && sel != -1 && layerCode != code && !m_bReadOnly;
        const bool K = layerCode == code;
        if (group) {
            CRowSignalWidget* row = m_groupRows.value(r);
            if (!row) continue;
            row->SetRowSignalType(code);
            // Column 0 precedes the inputs of a group row, so columns 1 to 4 become inputs 0 to 3.
            row->SetSignalCnnt(c - 1, m_info.signalOnline[r][c]);
            row->SetStatus(E, S, K);
            row->Update();
            continue;
        }
        // The counter advances even when the button is missing, which keeps later cells matched to
        // their buttons.
        CFeedstageSelectWidget* b = m_inputButtons.value(k++);
        if (!b) continue;
        b->SetOnline(m_info.signalOnline[r][c]);
        b->setStyleSheet(GetBtnStyleSheet(type, QString(), E, S, K));
        b->SetStatus(E, S);
        b->repaint();
    }
}

void CFeedstageSidePanelDlg::UpdateSignalSelBtnStatus() {
    const int columns = Columns();
    int k = 0;
    for (int n = 0; n < m_info.nCellCount; ++n) {
        const int r = n / columns, c = n % columns;
        if (r >= m_info.drawType.size() || c >= m_info.drawType[r].size()) break;
        // Group cells have no entry in m_inputButtons, so they must be skipped before k advances.
        if (!IsInputCell(m_info.drawType[r][c]) || m_info.rowIsGroup.value(r)) continue;
        CFeedstageSelectWidget* b = m_inputButtons.value(k++);
        if (!b) continue;
        b->SetOnline(m_info.signalOnline[r][c]);
        b->repaint();
    }
}

void CFeedstageSidePanelDlg::UpdateSignalSelHDMIDPMenuSel() {
    for (const auto& p : m_switchBoxes) {
        CCustomComboBox* box = p.first;
        // A row without codes yields 255, which no action carries, as the menus hold only 16 to 19
        // and 48 to 51. Nothing is then checked and the box text becomes empty.
        const int current = m_info.hdmiDpCodes.value(p.second).value(0, 255);
        box->setEnabled(!m_bReadOnly);
        const int index = m_switchBoxes.indexOf(p);
        QMenu* m = m_switchMenus.value(index);
        if (!m) continue;
        QString shown;
        for (QAction* a : m->actions()) {
            // Setting the check mark in code does not emit QMenu::triggered, so this update does
            // not start a switch.
            a->setChecked(a->data().toInt() == current);
            if (a->isChecked()) shown = a->text();
        }
        box->setText(shown);
    }
}

void CFeedstageSidePanelDlg::UpdateDirectOutputList() {
    if (!m_pDirectBtn) return;
    IFeedstageLogic* fl = g_pFeedstageLogic;
    const int s = Sender();
    // A new menu is built on each call. Without the logic object the loop is skipped and the
    // button gets an empty menu.
    auto* menu = new QMenu(m_pDirectBtn);
    for (int r = 0; r < 6 && fl; ++r) {
        for (int c = 0; c < 6; ++c) {
            const SSignalPosInfo pos = m_info.signalPos.value(r).value(c);
            const int code = pos.sourceType;
            bool counts = true;
            // On a single board any HDMI or DP input of the record qualifies. Otherwise its code
            // must also be among the sender's accessible inputs, and the search stops at the first
            // match.
            if (!m_info.bSingleBoard) {
                const int n = fl->GetAccessibleInputSignalCount(s);
                counts = false;
                for (int i = 0; i < n && !counts; ++i)
                    counts = fl->GetAccessibleInputSignalType(s, i).sourceType == code;
            }
            if (!counts || !(IsHdmiCode(code) || IsDpCode(code))) continue;
            QAction* a = menu->addAction(fl->GetInputSignalTypeString(s, pos, false));
            a->setShortcut(QKeySequence());
            // The position is captured by copy, so the action stays valid after m_info has been
            // refreshed.
            connect(a, &QAction::triggered, this, [this, pos] { OnDirectOutputSelect(pos); });
        }
    }
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu->setFixedWidth(76);
    // The replaced menu goes with its button's children.
    QMenu* old = m_pDirectMenu;
    m_pDirectBtn->setMenu(menu);
    m_pDirectMenu = menu;
    // Deletion waits for the event loop, so the old menu survives if this update is running from
    // one of its own actions.
    if (old && old->parent() == m_pDirectBtn) old->deleteLater();
    m_pDirectBtn->setEnabled(!m_bReadOnly);
}

// Puts the chosen input on layer 0 at its full size from the origin, removes the other layers, and
// turns off cutting and turns on low latency where needed. A cancelled dialog or an empty size
// returns before any layer or latency setting is changed.
void CFeedstageSidePanelDlg::OnDirectOutputSelect(SSignalPosInfo pos) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    IFeedstageLogic* fl = g_pFeedstageLogic;
    ISenderLogic* sl = g_pSenderLogic;
    if (!md || !fl || !sl) return;
    const int s = Sender();
    if (!sl->IsZeroDelayEnable(s))
        CCustomMessageBox::information(this, tr("直通输出开启了低延迟，请注意输出口带载。"), CMB_Ok,
                                       CMB_Ok, 2147483647);
    QSize size;
    if (fl->IsInputSignalConnected(s, pos)) {
        size = fl->GetInputNumberSize(s, uint8_t(pos.sourceType));
    } else {
        // Starts as -1 by -1, so a dialog accepted without a size being entered is caught by the
        // check below.
        QSize entered(-1, -1);
        CWndSizeDlg dlg(&entered, this);
        if (RunDialog(&dlg) != QDialog::Accepted) return;
        size = entered;
    }
    if (size.width() <= 0 || size.height() <= 0) return;
    md->SetLayerSignalType(s, 0, pos);
    // QRect's corner points are inclusive, hence the - 1: for 1920 x 1080 the lower right corner
    // is (1919, 1079).
    md->SetLayerPosition(s, 0, QRect(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)),
                         true);
    const int n = md->GetLocalLayerCount(s);
    // Index 1 is deleted each time because the following layers move down: with four layers, three
    // deletions leave only layer 0. With one layer the loop does not run.
    for (int i = 0; i < n - 1; ++i) md->DeleteOneLayer(s, 1);
    // The former selection may have been one of the deleted layers, so it is set to 0 before
    // listeners are told.
    md->SetCurSelectLayer(s, 0);
    emit SelectLayerChanged();
    if (fl->IsInputSignalCutted(s, pos)) {
        SSenderVideoAndClipInfo clip;
        // The whole cut record is read and only its on flag changed, so the stored clip values are
        // sent back as they were.
        fl->GetInputSignalCutInfo(s, pos, clip);
        clip.bCutOn = 0;
        fl->SetSenderCut(s, clip);
    }
    if (!sl->IsZeroDelayEnable(s)) {
        int senders[1] = {s};
        sl->SetLowLatency(senders, 1, true, true);
    }
    md->AddInnerRefresh(0xB6);
    md->FinishOperation(s, 0x100, true, 0, true);
    emit DirectOutputSelected(3, nullptr);
}

// Sends the new code, waits a fixed time behind a progress bar, then detects the sender again and
// updates its layers. Choosing a code that is already in use does nothing.
void CFeedstageSidePanelDlg::OnHdmiDpComboBoxSelect(QAction* action) {
    if (m_bBusy || !action || !g_pFeedstageLogic) return;
    const int code = action->data().toInt();
    for (const QList<uint8_t>& row : m_info.hdmiDpCodes)
        if (!row.isEmpty() && row[0] == code) return;
    // The board whose choices hold the code; the first board when none
    // does (the switch itself names no board).
    int board = -1;
    // Looks through the choices only, not entry 0. With rows 16, 16, 48 and 17, 17, 49, picking 49
    // gives board 1.
    for (int r = 0; r < 4 && r < m_info.hdmiDpCodes.size() && board < 0; ++r)
        for (int k = 1; k <= 4 && k < m_info.hdmiDpCodes[r].size(); ++k)
            if (m_info.hdmiDpCodes[r][k] == code) board = r;
    if (board < 0) board = 0;
    const int s = Sender();
    if (g_pRuntimeData && board < m_info.hdmiDpCodes.size() &&
        !m_info.hdmiDpCodes[board].isEmpty()) {
        SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
        // When the selected node is the input being replaced, it moves to the new code: in the
        // example above, from 17 to 49.
        if (node.nodeSignalInfo.sourceType == m_info.hdmiDpCodes[board][0]) {
            node.nodeSignalInfo.sourceType = code;
            g_pRuntimeData->SetCurSelectNode(node);
        }
    }
    m_bBusy = true;
    g_pFeedstageLogic->SetSwitchHDMIDP(s, uint8_t(code));
    {
        // The surrounding block destroys the bar before the detection below begins.
        CCustomProgressbar bar(this, false);
        bar.setLabelText(tr("发送中..."));
        bar.SetRange(0, kSwitchSteps);
        bar.SetValue(2);
        const bool demo = g_pProjectData && g_pProjectData->GetDemoModeEnable();
        for (int step = 0; step < kSwitchSteps; ++step) {
            // Progress is purely timed and does not depend on any answer from the device.
            SleepMs(demo ? 10 : 100);
            bar.SetValue(step);
        }
        bar.End();
    }
    if (g_pSenderLogic) DetectOneBesideBar(g_pSenderLogic, s, this);
    if (g_pModuleDataFeedstage) {
        g_pModuleDataFeedstage->UpdateSenderLayerInfos(s);
        g_pModuleDataFeedstage->FinishOperation(s, 0xFFFFFFFF, true, 0, true);
    }
    // Must be reached on every path after the flag was set; an early return added above would
    // block all later switches.
    m_bBusy = false;
}
