/*
 * Edits the luminance and chromaticity of red, green and blue, derives white from them, and passes
 * the result to a file, a preset or the receiving cards. m_lxy is the working set behind the
 * boxes, the white row and the chart. A typed value goes through EditSlots, which tries it on a
 * copy and commits it only if accepted; an import, a preset or the defaults replace m_lxy, after
 * which RefreshControl and RefreshCIEWnd bring the widgets in line. Box numbers are 3 * colour +
 * component, with components luminance, x and y, so box 5 is green's y.
 */
#include "OriginalValueDlg.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ChromaGamutInterpolation.h"
#include "ChromaticityDlgWnd.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomProgressbar.h"
#include "HuecraftGlobal.h"
#include "IColorBrightLogic.h"
#include "IReceiverLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace huecraft;

namespace {
QString LxyFolder() {
    return CConstantData::GetGamutDir() + "/LXY/";
}

// The number is the one shown in the menus, 1 to 4, not the array index: preset 2 is
// GamutAdjOriValue2.lxy and sits in m_pPreset[1]. The folder is the same one LxyFolder names.
QString PresetPath(int n) {
    return CConstantData::GetGamutDir() + QString("LXY/GamutAdjOriValue%1.lxy").arg(n);
}

// A tile with several receiving cards keeps a selection flag for each card, asked for by r, the
// card's position within the tile. Other tiles have just the tile's own selection on this page.
bool CardSelected(const CTile* tile, int r) {
    return tile->IsMultiRcvTile() ? tile->IsRcvSelected(r) : tile->IsSelected(enColorBrightDlg);
}
// Titles of the value columns and names of the colour rows.
const char* const kLabels[7] = {QT_TRANSLATE_NOOP("COriginalValueDlg", "亮度"),
                                "X",
                                "Y",
                                QT_TRANSLATE_NOOP("COriginalValueDlg", "红"),
                                QT_TRANSLATE_NOOP("COriginalValueDlg", "绿"),
                                QT_TRANSLATE_NOOP("COriginalValueDlg", "蓝"),
                                QT_TRANSLATE_NOOP("COriginalValueDlg", "白")};
}  // namespace

// The order matters: the widgets must exist before they are laid out and connected, the menus take
// their widths from the finished buttons, and the card's values must be in m_lxy before the two
// refreshes show them.
COriginalValueDlg::COriginalValueDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setFixedSize(700, 450);
    setWindowTitle(tr("原始颜色和亮度"));
    // These pointers are borrowed from the logic object and not deleted here. They stay null
    // without it, so each use tests them first.
    for (int n = 0; n < 4; ++n)
        m_pPreset[n] = g_pColorBrightLogic ? g_pColorBrightLogic->GetDefaultValue(n) : nullptr;
    // Needed before RefreshControl, which checks each chromaticity against this polygon through
    // CheckEditValue and Accepts.
    m_pCIEPolygon = new CChromaGamutInterpolation;
    InitControl();
    SetControlRect();
    SetControlConnect();
    SetontrolMenu();
    GetOriginalLxy();
    RefreshControl();
    RefreshCIEWnd();
}

// The polygon is no QObject child and has to be deleted by hand. The chart is a child widget,
// which the QWidget destructor deletes later, so it can still be called here.
COriginalValueDlg::~COriginalValueDlg() {
    delete m_pCIEPolygon;
    if (m_pChromaWnd) m_pChromaWnd->ReleaseChromaData();
}

// The numbers follow m_listToolBtn and the button argument of ToolButtonSlots; any other number
// gives null.
QMenu* COriginalValueDlg::GetMenu(int i) const {
    return i == 0 ? m_pMenuSavePreset : i == 1 ? m_pMenuLoadPreset : i == 2 ? m_pMenuSave : nullptr;
}

void COriginalValueDlg::InitControl() {
    const QString spinStyle = GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12);
    for (int i = 0; i < 9; ++i) {
        auto* box = new QDoubleSpinBox(this);
        box->setFixedSize(66, 24);
        box->setStyleSheet(spinStyle);
        // Three boxes per colour: 0 is luminance, a whole number from 1 to 9999; 1 is x, up to
        // 0.8; 2 is y, up to 0.9, both with four decimals. Box 7 is therefore blue's x.
        const int k = i % 3;
        box->setDecimals(k == 0 ? 0 : 4);
        box->setRange(k == 0 ? 1 : 0, k == 0 ? 9999 : k == 1 ? 0.8 : 0.9);
        box->setSingleStep(k == 0 ? 1 : 0.0001);
        m_listSpinBox << box;
    }
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(this);
        e->setFixedSize(66, 24);
        e->setStyleSheet(GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12));
        // White is calculated from the other three colours, so its row is display only.
        e->setEnabled(false);
        m_listWhiteEdit << e;
    }
    static const char* const kPush[3] = {QT_TRANSLATE_NOOP("COriginalValueDlg", "导入..."),
                                         QT_TRANSLATE_NOOP("COriginalValueDlg", "导出..."),
                                         QT_TRANSLATE_NOOP("COriginalValueDlg", "设置默认值")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(tr(kPush[i]), this);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
        b->setFixedSize(FitWidth(b, i < 2 ? 56 : 130), 24);
        m_listPushBtn << b;
    }
    static const char* const kTool[3] = {QT_TRANSLATE_NOOP("COriginalValueDlg", "保存为预置"),
                                         QT_TRANSLATE_NOOP("COriginalValueDlg", "加载预置"),
                                         QT_TRANSLATE_NOOP("COriginalValueDlg", "保存到接收卡")};
    for (int i = 0; i < 3; ++i) {
        auto* t = new QToolButton(this);
        t->setText(tr(kTool[i]));
        t->setStyleSheet(GetFontStyleSheet(g_comboxToolStyle, "QToolButton", 12));
        // This mode splits the button into a face and an arrow; SetontrolMenu decides what a click
        // on the face does.
        t->setPopupMode(QToolButton::MenuButtonPopup);
        t->setFixedSize(FitWidth(t, 130), 24);
        m_listToolBtn << t;
    }
    for (int i = 0; i < 7; ++i) {
        // Labels 1 and 2 are the plain letters X and Y and skip translation. Labels 0 to 2 head
        // the columns and 3 to 6 name the rows, which SetControlRect relies on.
        auto* l = new CCustomLabel(i == 1 || i == 2 ? QString(kLabels[i]) : tr(kLabels[i]), this);
        l->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "CCustomLabel", 12));
        l->setAlignment(Qt::AlignCenter);
        if (i == 0) l->setMinimumWidth(60);
        m_listLabel << l;
    }
    m_pChromaWnd = new CChromaticityDlgWnd(this);
    m_pChromaWnd->SetWndType(0);
    // Group 0 starts with whatever m_lxy holds at construction. RefreshCIEWnd later moves these
    // same four points, so the group has to be added here under index 0.
    SChromaGroupInfo g;
    for (int c = 0; c < 4; ++c)
        g.SetPoint(c, CPointEx<float>(m_lxy.GetLxy(c).m_coord.x(), m_lxy.GetLxy(c).m_coord.y()));
    g.bCustomColor = true;
    g.nPenStyle = 1;
    g.fLineWidth = 1;
    g.bVisible = true;
    g.bShowRed = g.bShowGreen = g.bShowBlue = g.bShowWhite = true;
    g.bRGBMode = true;
    g.bShowNote = true;
    m_pChromaWnd->AddChromaGroupByIndex(0, g);
}

void COriginalValueDlg::SetControlRect() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    m_pChromaWnd->setFixedSize(380, 430);
    m_pChromaWnd->SetSize(380, 430);
    m_pChromaWnd->SetWndData(0, 380, 430);
    row->addWidget(m_pChromaWnd);
    auto* panel = new QWidget(this);
    // Margins 10 + 10, chart 380 and panel 290 make 690, which leaves 10 of the dialog's 700 for
    // the gap between them.
    panel->setFixedWidth(290);
    auto* right = new QVBoxLayout(panel);
    right->setSpacing(10);
    auto* files = new QHBoxLayout;
    files->addStretch();
    files->addWidget(m_listPushBtn[0]);
    files->addWidget(m_listPushBtn[1]);
    right->addLayout(files);
    auto* frame = new CCustomLabel(panel);
    frame->setStyleSheet(GetFontStyleSheet(g_labelFrameStyle, "CCustomLabel", 12));
    frame->setFixedHeight(150);
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < 3; ++k) grid->addWidget(m_listLabel[k], 0, k + 1);
    // Row 0 and column 0 hold the titles, so colour c and component k land in cell (c + 1, k + 1):
    // box 5 goes to row 2, column 3. The fourth row takes the white fields instead of boxes.
    for (int c = 0; c < 4; ++c) {
        grid->addWidget(m_listLabel[3 + c], c + 1, 0);
        for (int k = 0; k < 3; ++k)
            grid->addWidget(c < 3 ? static_cast<QWidget*>(m_listSpinBox[3 * c + k])
                                  : static_cast<QWidget*>(m_listWhiteEdit[k]),
                            c + 1, k + 1);
    }
    right->addWidget(frame);
    auto* presets = new QHBoxLayout;
    presets->addWidget(m_listToolBtn[0]);
    presets->addStretch();
    presets->addWidget(m_listToolBtn[1]);
    right->addLayout(presets);
    auto* last = new QHBoxLayout;
    last->addWidget(m_listPushBtn[2]);
    last->addStretch();
    last->addWidget(m_listToolBtn[2]);
    right->addLayout(last);
    right->addStretch();
    row->addWidget(panel);

    // A longer translation widens the luminance title (measured now that
    // the frame's border and padding apply to it) and the colour names; the
    // panel and the dialog grow by as much, the Chinese layout stays.
    const int title = FitWidth(m_listLabel[0], 60);
    m_listLabel[0]->setMinimumWidth(title);
    int extra = qMax(0, title - 66);  // the column's boxes are 66 wide
    int names = 0;
    for (int c = 3; c < 7; ++c) names = qMax(names, TextGrowth(m_listLabel[c], kLabels[c]));
    extra += names;
    // The rows of two 130-wide buttons below the values.
    const auto growth = [](const QWidget* w) { return qMax(0, w->maximumWidth() - 130); };
    // The value grid and the two button rows share one panel, so the widest need wins instead of
    // the sum of all. A title of 80 gives 14 and names 20 wider make 34; buttons of 150 and 140
    // need 20 + 10 = 30, so extra stays 34, the panel becomes 324 and the dialog 734.
    extra = qMax(extra, growth(m_listToolBtn[0]) + growth(m_listToolBtn[1]));
    extra = qMax(extra, growth(m_listPushBtn[2]) + growth(m_listToolBtn[2]));
    panel->setFixedWidth(290 + extra);
    setFixedSize(700 + extra, 450);
}

// Connected only after InitControl, because setRange there already moves the luminance boxes from
// 0 to their minimum of 1 and would otherwise arrive as an edit.
void COriginalValueDlg::SetControlConnect() {
    for (int i = 0; i < 9; ++i)
        connect(m_listSpinBox[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, i] { EditSlots(i); });
    for (int i = 0; i < 3; ++i)
        connect(m_listPushBtn[i], &QPushButton::clicked, this, [this, i] { PushButtonSlots(i); });
}

// Runs once from the constructor and again after a preset is saved. The menus and the click
// connections are made the first time only, while the entries are rebuilt on each call so that the
// load entries follow the presets' validity.
void COriginalValueDlg::SetontrolMenu() {
    const QString style = GetFontStyleSheet(g_menuStyle, "QMenu", 12);
    if (!m_pMenuSavePreset) {
        m_pMenuSavePreset = new QMenu(this);
        m_pMenuLoadPreset = new QMenu(this);
        m_pMenuSave = new QMenu(this);
        // The first two open their menu from the whole button.
        for (int b = 0; b < 2; ++b)
            connect(m_listToolBtn[b], &QToolButton::clicked, m_listToolBtn[b],
                    &QToolButton::showMenu);
        // As the default action it supplies the button's text and runs when the face is clicked.
        // Entry 0 is treated by SaveToCards like entry 1, the current selection.
        auto* own = new QAction(tr("保存到接收卡"), this);
        connect(own, &QAction::triggered, this, [this] { ToolButtonSlots(2, 0); });
        m_listToolBtn[2]->setDefaultAction(own);
    }
    QMenu* menus[3] = {m_pMenuSavePreset, m_pMenuLoadPreset, m_pMenuSave};
    for (int b = 0; b < 3; ++b) {
        // Clearing deletes the actions the menu owns together with their connections, so a rebuild
        // doesn't leave doubled entries or handlers.
        menus[b]->clear();
        menus[b]->setStyleSheet(style);
        menus[b]->setMinimumWidth(m_listToolBtn[b]->width());
    }
    for (int n = 1; n <= 4; ++n) {
        QAction* save = m_pMenuSavePreset->addAction(tr("原始值%1").arg(n));
        connect(save, &QAction::triggered, this, [this, n] { ToolButtonSlots(0, n); });
        QAction* load = m_pMenuLoadPreset->addAction(tr("原始值%1").arg(n));
        // IsValid returns 0 for a usable set. A preset that is absent or not usable stays listed
        // but can't be chosen.
        load->setEnabled(m_pPreset[n - 1] && m_pPreset[n - 1]->IsValid() == 0);
        connect(load, &QAction::triggered, this, [this, n] { ToolButtonSlots(1, n); });
    }
    connect(m_pMenuSave->addAction(tr("保存到当前选择")), &QAction::triggered, this,
            [this] { ToolButtonSlots(2, 1); });
    connect(m_pMenuSave->addAction(tr("保存到所有")), &QAction::triggered, this,
            [this] { ToolButtonSlots(2, 2); });
    for (int b = 0; b < 3; ++b) m_listToolBtn[b]->setMenu(menus[b]);
}

// Takes the values of the first card that belongs to a selected sender, is selected itself and
// supports gamut adjustment, then stops. The other selected cards aren't compared with it. If no
// card qualifies, m_lxy keeps the values it had.
void COriginalValueDlg::GetOriginalLxy() {
    if (!g_pProjectData || !g_pRuntimeData || !g_pReceiverLogic || !g_pColorBrightLogic) return;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender || !g_pRuntimeData->IsSenderSelected(enColorBrightDlg, s)) continue;
        CTileSet all, tiles;
        sender->GetTileSet(all);
        all.GetSelTileSet(tiles, enColorBrightDlg);
        for (int t = 0; t < tiles.GetCount(); ++t) {
            const CTile* tile = tiles.GetTile(t);
            if (!tile) continue;
            for (int r = 0; r < tile->GetMultiRcvsCount(); ++r) {
                const int card = tile->GetBeginRcvCnnt() + r;
                if (!g_pReceiverLogic->IsRcvSupportGamut(s, tile->GetPortIndex(), card) ||
                    !CardSelected(tile, r))
                    continue;
                g_pColorBrightLogic->GetBrightRGB(s, tile->GetPortIndex(), card, &m_lxy);
                // White has to be recalculated from the colours just read, since ShowWhite and the
                // chart take it from m_lxy.
                m_lxy.CalWhiteLxy();
                return;
            }
        }
    }
}

void COriginalValueDlg::ShowWhite() {
    const SLxy& w = m_lxy.GetLxy(3);
    m_listWhiteEdit[0]->setText(QString::number(double(w.m_lumi), 'f', 0));
    m_listWhiteEdit[1]->setText(QString::number(double(w.m_coord.x()), 'f', 4));
    m_listWhiteEdit[2]->setText(QString::number(double(w.m_coord.y()), 'f', 4));
}

// Copies m_lxy into the boxes, then checks each one so that error marks match the new values.
void COriginalValueDlg::RefreshControl() {
    // Without the flag each setValue would call EditSlots. Setting a new x would then be judged
    // together with the old y still in its box, and such a mixed pair could be written back to
    // m_lxy in the middle of the loop.
    m_bRefreshing = true;
    for (int c = 0; c < 3; ++c) {
        const SLxy& v = m_lxy.GetLxy(c);
        m_listSpinBox[3 * c]->setValue(double(v.m_lumi));
        m_listSpinBox[3 * c + 1]->setValue(double(v.m_coord.x()));
        m_listSpinBox[3 * c + 2]->setValue(double(v.m_coord.y()));
    }
    ShowWhite();
    // Checked only after all nine boxes are filled, because a chromaticity is judged as a pair.
    for (int i = 0; i < 9; ++i) CheckEditValue(i);
    m_bRefreshing = false;
}

void COriginalValueDlg::RefreshCIEWnd() {
    SChromaGroupInfo* g = m_pChromaWnd ? m_pChromaWnd->GetChromaGroupByIndex(0) : nullptr;
    if (!g) return;
    for (int c = 0; c < 4; ++c)
        g->SetPoint(c, CPointEx<float>(m_lxy.GetLxy(c).m_coord.x(), m_lxy.GetLxy(c).m_coord.y()));
    m_pChromaWnd->update();
}

// Reads the values from the boxes, not from m_lxy, and writes them into trial, which the caller
// keeps or drops. SetL and Setxy return 0 when they take a value.
bool COriginalValueDlg::Accepts(int index, CLxy& trial) const {
    const int c = index / 3;
    const int k = index % 3;
    if (k == 0) return trial.SetL(c, float(m_listSpinBox[index]->value())) == 0;
    // x and y are valid only together, so either box leads to the same pair: boxes 7 and 8 both
    // give first = 7, blue's x and y.
    const int first = k == 1 ? index : index - 1;
    const float x = float(m_listSpinBox[first]->value());
    const float y = float(m_listSpinBox[first + 1]->value());
    if (trial.Setxy(c, SChromCoordinate(x, y)) != 0) return false;
    return m_pCIEPolygon->IsPointInCIEPolygon(QPointF(x, y));
}

// Keeps the flag and the box's look together. The flag is what SaveToCards and IsEditError go by.
void COriginalValueDlg::Mark(int index, bool error) {
    m_bEditError[index] = error;
    m_listSpinBox[index]->setStyleSheet(GetFontStyleSheet(
        error ? g_doubleSpinBoxErrorStyle : g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
}

void COriginalValueDlg::EditSlots(int index) {
    if (m_bRefreshing || index < 0 || index > 8) return;
    const int k = index % 3;
    // The other half of the pair: box 4 gives 5 and box 5 gives 4. Luminance stands alone and
    // gives -1.
    const int partner = k == 1 ? index + 1 : k == 2 ? index - 1 : -1;
    // Trying the value on a copy leaves m_lxy with the last accepted set when the input is
    // refused, while the box goes on showing the refused value with its mark.
    CLxy trial = m_lxy;
    const bool ok = Accepts(index, trial);
    Mark(index, !ok);
    // Both halves get the same mark, because correcting either of them can make the pair valid
    // again.
    if (partner >= 0) Mark(partner, !ok);
    if (!ok) return;
    m_lxy = trial;
    m_lxy.CalWhiteLxy();
    ShowWhite();
    RefreshCIEWnd();
}

// Unlike EditSlots it doesn't change m_lxy and works during a refresh; it only sets or removes
// marks.
void COriginalValueDlg::CheckEditValue(int index) {
    if (index < 0 || index > 8) return;
    CLxy trial = m_lxy;
    if (!Accepts(index, trial)) {
        Mark(index, true);
        return;
    }
    if (!m_bEditError[index]) return;
    Mark(index, false);
    const int k = index % 3;
    const int partner = k == 1 ? index + 1 : k == 2 ? index - 1 : -1;
    if (partner >= 0 && m_bEditError[partner]) Mark(partner, false);
}

void COriginalValueDlg::PushButtonSlots(int index) {
    if (m_bRefreshing) return;
    if (index == 0) {
        QDir().mkpath(LxyFolder());
        const QStringList files = RunOpenFiles(this, tr("导入"), LxyFolder(), "Parameter(*.lxy)");
        if (files.isEmpty()) return;
        // Loaded into a copy so that a file that can't be read leaves the current values
        // untouched. Only the first chosen file is used.
        CLxy copy = m_lxy;
        if (copy.LoadFromFile(files.first().toStdWString()) != 0) {
            Inform(this, tr("导入失败。"));
            return;
        }
        m_lxy = copy;
        m_lxy.CalWhiteLxy();
    } else if (index == 1) {
        const QString name =
            RunSaveFile(this, tr("导出"), LxyFolder() + "new.lxy", "Parameter(*.lxy)");
        if (name.isEmpty()) return;
        CLxy copy = m_lxy;
        Inform(this,
               copy.SaveToFile(name.toStdWString()) == 0 ? tr("导出成功。") : tr("导出失败。"));
        // An export changes no values, so it leaves before the refreshes that the import and the
        // defaults need.
        return;
    } else if (index == 2) {
        m_lxy.SetDefault();
    } else {
        return;
    }
    RefreshControl();
    RefreshCIEWnd();
}

void COriginalValueDlg::ToolButtonSlots(int button, int entry) {
    if (m_bRefreshing) return;
    if (button == 0 && entry >= 1 && entry <= 4) {
        if (m_lxy.IsValid() != 0) {
            Inform(this, tr("保存失败。"));
            return;
        }
        QDir().mkpath(LxyFolder());
        const bool saved = m_lxy.SaveToFile(PresetPath(entry).toStdWString()) == 0;
        Inform(this, saved ? tr("保存成功。") : tr("保存失败。"));
        // The menu is rebuilt from the presets in memory, so this copy has to come before
        // SetontrolMenu for the new entry to become available.
        if (m_pPreset[entry - 1]) *m_pPreset[entry - 1] = m_lxy;
        SetontrolMenu();
    } else if (button == 1 && entry >= 1 && entry <= 4) {
        if (!m_pPreset[entry - 1]) return;
        // The values are copied, so later edits in the boxes leave the preset as it is.
        m_lxy = *m_pPreset[entry - 1];
        RefreshControl();
        RefreshCIEWnd();
    } else if (button == 2) {
        SaveToCards(entry);
    }
}

// Entry 2 takes the cards of whole senders, any other entry just the selected cards. In both cases
// the sender must be selected and the card must support gamut adjustment.
void COriginalValueDlg::SaveToCards(int entry) {
    // A valid m_lxy isn't enough: after a refused input it still holds the earlier value, which
    // differs from what the box shows. Any marked box therefore stops the save.
    bool flagged = false;
    for (bool e : m_bEditError) flagged = flagged || e;
    if (m_lxy.IsValid() != 0 || flagged) {
        Inform(this, tr("存在不合理参数。"));
        return;
    }
    if (!g_pProjectData || !g_pRuntimeData || !g_pReceiverLogic || !g_pColorBrightLogic) return;
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("保存..."));
    bar.SetValue(2);
    Pause(15);
    bar.SetValue(5);
    Pause(15);
    struct SCard {
        int sender, port, card;
    };
    QList<SCard> cards;
    bool outcome = false;
    const bool all = entry == 2;
    const int n = g_pProjectData->GetSenderCount();
    for (int s = 0; s < n; ++s) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender || !g_pRuntimeData->IsSenderSelected(enColorBrightDlg, s)) continue;
        CTileSet every, tiles;
        sender->GetTileSet(every);
        if (all)
            tiles = every;
        else
            every.GetSelTileSet(tiles, enColorBrightDlg);
        if (tiles.GetRcvCount() < 1) continue;
        // Each sender gets an equal share of the bar: with two senders, the second runs from 50 to
        // 100.
        bar.SetRange(100 * s / n, 100 * (s + 1) / n);
        for (int t = 0; t < tiles.GetCount(); ++t) {
            const CTile* tile = tiles.GetTile(t);
            if (!tile) continue;
            for (int j = 0; j < tile->GetMultiRcvsCount(); ++j) {
                const int card = tile->GetBeginRcvCnnt() + j;
                if (!g_pReceiverLogic->IsRcvSupportGamut(s, tile->GetPortIndex(), card)) continue;
                if (!all && !CardSelected(tile, j)) continue;
                cards << SCard{s, tile->GetPortIndex(), card};
            }
        }
        const int m = cards.size();
        for (int j = 1; j <= m; ++j) {
            const SCard& c = cards[j - 1];
            if (!g_pColorBrightLogic->SaveHWBrightRGB(c.sender, c.port, c.card, &m_lxy)) {
                outcome = false;
                break;
            }
            // Integer steps from just above 5 up to 95: with m = 4 the values are 27, 50, 72 and
            // 95.
            bar.SetRangeValue(int(j * 90 / m + 5));
            if (j == m) outcome = true;
        }
    }
    // Called once after the loops, whether or not a write failed.
    g_pColorBrightLogic->LoadRcvFlashBase(-1, -1, -1);
    bar.End();
    Inform(this, outcome ? tr("保存成功。") : tr("保存失败。"));
}

void COriginalValueDlg::closeEvent(QCloseEvent* event) {
    // A menu is a window of its own, so one still open is hidden along with the dialog.
    for (QMenu* m : {m_pMenuSavePreset, m_pMenuLoadPreset, m_pMenuSave})
        if (m) m->hide();
    CCustomDialog::closeEvent(event);
}
