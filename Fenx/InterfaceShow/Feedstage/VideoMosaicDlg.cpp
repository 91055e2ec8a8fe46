/*
 * Edits the grouping record that joins two inputs of a processor into one mosaic, and opens the
 * dialog that suits the processor's model. The constructor builds the widgets with their handlers,
 * lays them out, fills them from the stored record and only then wires the OK button. From there
 * the mosaic view holds the working state: style buttons, spin boxes and signal menu push way,
 * size and pair into it, and the total size is read back from it. Save turns the view's state into
 * the record and sends it. The static helpers convert between the record's bytes and plain
 * numbers, and the other mosaic dialog uses some of them too.
 */
#include "VideoMosaicDlg.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "FeedstageDefine.h"
#include "FeedstageGlobal.h"
#include "FeedstagePositions.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "MosaicView.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"
#include "VideoMosaicLorvenneProDlg.h"

using namespace feedstage;

namespace {
// Reads byte by byte, lowest first, so the block needs no alignment. Each byte is widened to
// uint32_t before its shift, because a plain int would overflow at << 24.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
// The inverse of Le32: 1920 (0x780) is stored as 80 07 00 00.
void PutLe32(uint8_t* p, uint32_t v) {
    for (int k = 0; k < 4; ++k) p[k] = uint8_t(v >> (8 * k));
}
}  // namespace

// The record keeps the whole and the single size as four 32-bit words and
// the rows and columns as two 16-bit fields; each entry's rectangle is four
// 32-bit words.
CVideoMosaicDlg::SFigures CVideoMosaicDlg::FiguresOf(const SInputVideoGrouping& g) {
    SFigures f;
    f.totalWidth = Le32(g.block3);
    f.totalHeight = Le32(g.block3 + 4);
    f.signalWidth = Le32(g.block3 + 8);
    f.signalHeight = Le32(g.block3 + 12);
    f.rowCount = g.value1;
    f.columnCount = g.value2;
    return f;
}

// Touches only the sizes, rows and columns; the count, the entries and the other blocks of the
// record keep what they held. Rows and columns are cut to 16 bits.
void CVideoMosaicDlg::SetFigures(SInputVideoGrouping& g, const SFigures& f) {
    PutLe32(g.block3, f.totalWidth);
    PutLe32(g.block3 + 4, f.totalHeight);
    PutLe32(g.block3 + 8, f.signalWidth);
    PutLe32(g.block3 + 12, f.signalHeight);
    g.value1 = uint16_t(f.rowCount);
    g.value2 = uint16_t(f.columnCount);
}

QRect CVideoMosaicDlg::RectOf(const SGroupingInterface& in) {
    return QRect(int(Le32(in.block)), int(Le32(in.block + 4)), int(Le32(in.block + 8)),
                 int(Le32(in.block + 12)));
}

// Stores width and height, not the right and bottom edges, in the order RectOf reads them. A
// negative x or y survives the round trip through the unsigned word.
void CVideoMosaicDlg::SetRect(SGroupingInterface& in, const QRect& r) {
    PutLe32(in.block, uint32_t(r.x()));
    PutLe32(in.block + 4, uint32_t(r.y()));
    PutLe32(in.block + 8, uint32_t(r.width()));
    PutLe32(in.block + 12, uint32_t(r.height()));
}

CVideoMosaicDlg::CVideoMosaicDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("拼接方式"));
    setFocusPolicy(Qt::ClickFocus);
    InitControl();
    SetControlRect();
    SetControlStatus();
    SetConnection();
}

int CVideoMosaicDlg::Open(QWidget* parent, int sender) {
    if (!g_pSenderLogic || !g_pFeedstageLogic) return 0;
    if (!g_pSenderLogic->IsSenderOnline(sender)) {
        CCustomMessageBox::information(parent, tr("当前主控不在线。"), CMB_Ok, CMB_Ok, 2147483647);
        return 0;
    }
    // The groupings are read again before a dialog is built, since its constructor fills the
    // controls from them. The dialogs receive no sender and look up the current one themselves, so
    // the index passed in has to be that of the current sender.
    DetectSpecialBesideBar(g_pSenderLogic, sender, enPrcVInputGrouping, -1, parent);
    int result = 0;
    // A model with neither code opens nothing and gives 0, yet still runs through the detection
    // and refresh below.
    const uint32_t model = g_pSenderLogic->GetSenderTypeValue(sender);
    if (model == 0x20017) {
        CVideoMosaicDlg dlg(parent);
        result = RunDialog(&dlg);
    } else if (model == 0x2001C) {
        CVideoMosaicLorvenneProDlg dlg(parent);
        result = RunDialog(&dlg);
    }
    DetectSpecialBesideBar(g_pSenderLogic, sender, enPrcVInputVideo, -1, parent);
    HostRefresh(0xFFFFFFFF);
    return result;
}

void CVideoMosaicDlg::InitControl() {
    m_pBtn2x1 = new QToolButton(this);
    m_pBtn1x2 = new QToolButton(this);
    auto* group = new QButtonGroup(this);
    const struct {
        QToolButton* b;
        const char* icon;
        const char* tip;
    } buttons[] = {{m_pBtn2x1, ":/Mosaic/2x1.svg", "2x1"}, {m_pBtn1x2, ":/Mosaic/1x2.svg", "1x2"}};
    for (const auto& it : buttons) {
        it.b->setFixedSize(24, 24);
        it.b->setIcon(QIcon(it.icon));
        it.b->setIconSize(QSize(20, 20));
        it.b->setToolTip(it.tip);
        it.b->setObjectName("Transparent");
        it.b->setCheckable(true);
        group->addButton(it.b);
    }
    group->setExclusive(true);
    m_pMosaicView = new CMosaicView(this);
    m_pSignalCombo = new CCustomComboBox(this);
    m_pSignalCombo->setFixedSize(208, 24);
    m_pSignalCombo->setStyleSheet(m_pSignalCombo->styleSheet() +
                                  "QPushButton{text-align:left; padding-left:10px;}");
    m_pWidthSpin = new CCustomSpinBox(0, this);
    m_pHeightSpin = new CCustomSpinBox(0, this);
    for (CCustomSpinBox* s : {m_pWidthSpin, m_pHeightSpin}) {
        s->setFixedSize(74, 24);
        s->SetMinMax(64, 2048);
    }
    m_pTotalSizeLabel = new CCustomLabel(QString(), this);
    m_pOkBtn = new QPushButton(tr("确定"), this);
    m_pOkBtn->setFixedSize(88, 28);
    m_pOkBtn->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));

    // In the exclusive group one click toggles two buttons, the old one off and the new one on.
    // The handlers drop the off half, so the way is set once per change.
    connect(m_pBtn2x1, &QToolButton::toggled, this, [this](bool on) {
        if (!on) return;
        m_pMosaicView->SetMosaicWay(enMosaic2x1);
        RefreshTotal();
    });
    connect(m_pBtn1x2, &QToolButton::toggled, this, [this](bool on) {
        if (!on) return;
        m_pMosaicView->SetMosaicWay(enMosaic1x2);
        RefreshTotal();
    });
    // Connected here rather than in SetConnection, so that the values SetControlStatus puts in
    // reach the view through OnSize. The view and the total label must exist by now, as OnSize
    // uses both.
    connect(m_pWidthSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { OnSize(true); });
    connect(m_pHeightSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { OnSize(false); });
}

void CVideoMosaicDlg::SetControlRect() {
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    auto makeLabel = [&](const QString& text) {
        auto* l = new CCustomLabel(text, this);
        l->setStyleSheet(label);
        return l;
    };
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->setLabelAlignment(Qt::AlignLeft);
    auto* styles = new QHBoxLayout;
    styles->setContentsMargins(0, 0, 0, 0);
    styles->setSpacing(5);
    styles->addWidget(m_pBtn1x2);
    styles->addWidget(m_pBtn2x1);
    styles->addStretch();
    form->addRow(makeLabel(tr("拼接样式")), styles);
    form->addRow(makeLabel(tr("信号源")), m_pSignalCombo);
    auto* size = new QHBoxLayout;
    size->setContentsMargins(0, 0, 0, 0);
    size->setSpacing(9);
    size->addWidget(makeLabel(tr("宽")));
    size->addWidget(m_pWidthSpin);
    size->addSpacing(5);
    size->addWidget(makeLabel(tr("高")));
    size->addWidget(m_pHeightSpin);
    form->addRow(makeLabel(tr("单信号")), size);
    v->addLayout(form);
    v->addWidget(m_pMosaicView);
    v->addWidget(m_pTotalSizeLabel);
    v->addWidget(m_pOkBtn, 0, Qt::AlignRight);
    // Has to stay last: the size hint covers only what has been added to the layout.
    setFixedSize(v->sizeHint());
}

void CVideoMosaicDlg::SetControlStatus() {
    const int s = CurrentSenderIndex();
    m_pMenu = new QMenu(this);
    std::vector<SSignalPosInfo> candidates;
    g_pFeedstageLogic->GetMosaicSupportSignals(s, candidates);
    for (const SSignalPosInfo& c : candidates) {
        QAction* a = m_pMenu->addAction(g_pFeedstageLogic->GetInputSignalTypeString(s, c, true));
        // The candidate is captured by value, because the vector it comes from is gone when the
        // user picks an entry.
        connect(a, &QAction::triggered, this, [this, c] { OnSignalChosen(c); });
    }
    // Mutes the menu's own signals while the combo box takes it over; the actions' triggered
    // signals are not affected by this.
    m_pMenu->blockSignals(true);
    m_pSignalCombo->SetMenu(m_pMenu, true, true, true);
    m_pMenu->blockSignals(false);
    g_pFeedstageLogic->GetMosaicInfo(s, m_groupingInfo);
    const SFigures f = FiguresOf(m_groupingInfo);
    // A stored mosaic is shown only if it counts exactly two signals and has entries. Otherwise
    // the dialog starts from the first candidate, 1920 x 1080 per signal and the 2x1 style.
    if (m_groupingInfo.count == 2 && !m_groupingInfo.interfaces.empty()) {
        QList<SSignalPosInfo> stored;
        for (const SGroupingInterface& in : m_groupingInfo.interfaces) stored << PosOfMark(in.mark);
        const QString name = g_pFeedstageLogic->GetInputSignalTypeString(s, stored.first(), true);
        m_pSignalCombo->setText(name);
        // The stored signal is found in the menu by its displayed name. If no entry has that name,
        // the box still shows it but no entry becomes current.
        const auto actions = m_pMenu->actions();
        for (int i = 0; i < actions.size(); ++i)
            if (actions[i]->text() == name) {
                m_pSignalCombo->SetCurrentIndex(i, false);
                break;
            }
        m_pMosaicView->SetMosaicSignal(stored);
        m_pWidthSpin->setValue(f.signalWidth);
        m_pHeightSpin->setValue(f.signalHeight);
        // Set explicitly because setValue emits nothing when the value is unchanged. The spin
        // boxes are read back instead of f, so the view gets the size after clamping to their
        // range.
        m_pMosaicView->SetSignalSize(int(m_pWidthSpin->value()), int(m_pHeightSpin->value()));
        // Checking a button fires its toggled handler, which hands the way to the view. The names
        // are rows x columns, so two rows check 2x1 and two columns check 1x2.
        if (f.rowCount == 2) m_pBtn2x1->setChecked(true);
        if (f.columnCount == 2) m_pBtn1x2->setChecked(true);
    } else {
        const auto actions = m_pMenu->actions();
        // Triggering the action runs OnSignalChosen, which puts the candidate and its partner into
        // the view just as a click would.
        if (!actions.isEmpty()) actions.first()->trigger();
        m_pWidthSpin->setValue(1920);
        m_pHeightSpin->setValue(1080);
        m_pBtn2x1->setChecked(true);
    }
    m_lastWidth = int(m_pWidthSpin->value());
    m_lastHeight = int(m_pHeightSpin->value());
    // Without a candidate there is nothing to join.
    m_pOkBtn->setEnabled(m_pMosaicView->GetSignalCount() > 0);
    RefreshTotal();
}

void CVideoMosaicDlg::SetConnection() {
    connect(m_pOkBtn, &QPushButton::clicked, this, [this] { Save(); });
}

void CVideoMosaicDlg::RefreshTotal() {
    const QSize whole = m_pMosaicView->GetWholeSize();
    m_pTotalSizeLabel->setText(tr("总宽高：%1x%2").arg(whole.width()).arg(whole.height()));
}

// Keeps one signal within kMaxSignalPixels by cutting the side being edited, never the other one.
// Calling setValue here enters OnSize again with the cut value, which then passes the checks and
// reaches the view.
void CVideoMosaicDlg::OnSize(bool width) {
    CCustomSpinBox* own = width ? m_pWidthSpin : m_pHeightSpin;
    CCustomSpinBox* other = width ? m_pHeightSpin : m_pWidthSpin;
    const int value = int(own->value());
    const int across = int(other->value());
    int kept = value;
    if (across == 2048 && value > 1080) {
        kept = 1080;
        own->setValue(kept);
    } else if (qint64(value) * across > kMaxSignalPixels) {
        // Example: at width 1920 a height of 1200 makes 2304000 pixels, so the height falls to
        // 2211840 / 1920 = 1152. The test on last avoids a division by zero.
        const int last = width ? m_lastHeight : m_lastWidth;
        kept = last > 0 ? kMaxSignalPixels / last : 64;
        own->setValue(kept);
    }
    (width ? m_lastWidth : m_lastHeight) = kept;
    m_pMosaicView->SetSignalSize(int(m_pWidthSpin->value()), int(m_pHeightSpin->value()));
    RefreshTotal();
}

// Without a matching partner the view keeps the pair it already had.
void CVideoMosaicDlg::OnSignalChosen(const SSignalPosInfo& candidate) {
    SSignalPosInfo partner;
    if (g_pFeedstageLogic->GetMosaicMatchingSignal(CurrentSenderIndex(), candidate, partner))
        m_pMosaicView->SetMosaicSignal({candidate, partner});
}

// Fills the record that GetMosaicInfo read, so the fields not set here go back as they came. The
// entries are rebuilt from the view, their rectangles cut to whole pixels.
void CVideoMosaicDlg::Save() {
    SFigures f;
    m_groupingInfo.count = uint8_t(m_pMosaicView->GetSignalCount());
    m_pMosaicView->GetRowColoumn(f.rowCount, f.columnCount);
    f.signalWidth = uint32_t(m_pWidthSpin->value());
    f.signalHeight = uint32_t(m_pHeightSpin->value());
    const QSize whole = m_pMosaicView->GetWholeSize();
    f.totalWidth = uint32_t(whole.width());
    f.totalHeight = uint32_t(whole.height());
    SetFigures(m_groupingInfo, f);
    m_groupingInfo.interfaces.clear();
    for (const SSignalViewInfo& sig : m_pMosaicView->GetMosaicInfo()) {
        SGroupingInterface in;
        in.mark = MarkOfPos(sig.signalPos);
        const QRectF& r = sig.signalRect;
        SetRect(in, QRect(int(r.x()), int(r.y()), int(r.width()), int(r.height())));
        m_groupingInfo.interfaces.push_back(in);
    }
    const uint32_t rc = g_pFeedstageLogic->SetMosaicInfo(CurrentSenderIndex(), m_groupingInfo);
    SleepMs(500);
    // Any result but zero is a failure: the dialog stays open, and another press of OK builds the
    // record anew from the view.
    if (rc) {
        CCustomMessageBox::information(this, tr("Mosaic信息保存失败"), CMB_Ok, CMB_Ok, 2147483647);
        return;
    }
    accept();
}
