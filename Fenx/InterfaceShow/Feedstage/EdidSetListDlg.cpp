#include "EdidSetListDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMetaType>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "EdidConfig.h"
#include "EdidDetailDlg.h"
#include "EdidRecords.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {

constexpr int kRecordRole = Qt::UserRole + 1;
constexpr int kIndexRole = Qt::UserRole + 2;

enum {
    kName = 0,
    kWidth,
    kHeight,
    kRate,
    kDepth,
    kStandard,
    kHFront,
    kVFront,
    kHSync,
    kVSync,
    kHPol,
    kVPol,
    kHBack,
    kVBack,
    kHTotal,
    kVTotal,
    kClock,
};

SEdidData RecordOf(const QTreeWidgetItem* item) {
    const QVariant v = item->data(0, kRecordRole);
    return v.canConvert<SEdidData>() ? v.value<SEdidData>() : SEdidData();
}

QString DepthText(int depth) {
    switch (depth) {
        case 0:
            return "8bit";
        case 1:
            return "10bit";
        case 2:
            return "12bit";
        default:
            return QString();
    }
}

int DepthIndex(int bits) {
    return bits == 8 ? 0 : bits == 10 ? 1 : bits == 12 ? 2 : 0;
}

}  // namespace

CEdidSetListDlg::CEdidSetListDlg(int slotNum, int sourceIndex, bool outputFormat, QWidget* parent)
    : CCustomDialog(parent, false),
      m_nSlotNum(slotNum),
      m_nSourceIndex(sourceIndex),
      m_bOutputFormat(outputFormat) {
    qRegisterMetaType<SEdidData>("SEdidData");
    setWindowTitle(outputFormat ? tr("输出信号格式") : QString("EDID"));
    setFixedSize(800, 580);
    LoadData();
    InitControl();
    InitControlConnect();
    SetControlStatus();
}

CEdidSetListDlg::~CEdidSetListDlg() {
    delete m_pEdidConfig;
}

int CEdidSetListDlg::CurrentSender() const {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : 0;
}

bool CEdidSetListDlg::GetSelectEdidConfig(SEdidData& out) {
    if (m_pEdidConfig->GetCurrentIndex() == 0) return false;
    return m_pEdidConfig->GetCurrentEdidConfigData(out);
}

void CEdidSetListDlg::ApplyTiming(SEdidData& d, int standard, int customTiming) {
    if (customTiming == 0) {
        d.standard = standard == 1 ? 1 : 0;
        m_pEdidConfig->CalculateTiming(d);
        d.pixelFreq =
            m_pEdidConfig->CalculatePixelFreq(d.width, d.HBlank, d.height, d.VBlank, d.rate);
    }
}

void CEdidSetListDlg::FillCurrentFromInput(SEdidData& d) {
    const int s = CurrentSender();
    SInputVideoEDIDInfo e = {};
    SInputVideoSignalInfo signal;
    signal.mark = sVideoMark{};
    if (g_pFeedstageLogic) {
        g_pFeedstageLogic->GetInputVideoEDIDInfo(s, m_nSlotNum, m_nSourceIndex, &e);
        g_pFeedstageLogic->GetInputVideoSignalInfo(s, m_nSlotNum, m_nSourceIndex, &signal);
    }
    m_pEdidConfig->m_nInputType = signal.mark.sourceType;
    EdidFromInputInfo(e, *m_pEdidConfig, d);
}

void CEdidSetListDlg::FillCurrentFromGroup(SEdidData& d) {
    SGroupEDIDInfo g = {};
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetGroupEDIDInfo(CurrentSender(), g);
    d.width = g.width;
    d.height = g.height;
    d.rate = static_cast<int32_t>(g.frameRate) / 100.0f;
    d.colorDepth = DepthIndex(static_cast<int>(g.bitDepth));
    if (g.timingMode == 1) {
        ApplyCustomTiming(d, g);
    } else {
        ApplyTiming(d, static_cast<int>(g.optionBit8), static_cast<int>(g.timingMode));
    }
}

void CEdidSetListDlg::LoadData() {
    delete m_pEdidConfig;
    m_pEdidConfig = nullptr;
    const int s = CurrentSender();
    if (g_pSenderLogic)
        DetectSpecialBesideBar(g_pSenderLogic, s,
                               m_bOutputFormat ? enPrcVGroupTotal : enPrcVInputVideo, -1, this);
    m_pEdidConfig = new CEdidConfig(m_nSlotNum, m_nSourceIndex, m_bOutputFormat);
    if (g_pSenderLogic)
        m_pEdidConfig->m_nSenderType = static_cast<int>(g_pSenderLogic->GetSenderTypeValue(s));
    SEdidData current;
    current.edidFrom = 0;
    current.name = tr("当前信号格式");
    if (m_bOutputFormat)
        FillCurrentFromGroup(current);
    else
        FillCurrentFromInput(current);
    m_pEdidConfig->UpdateCurrentVideoEdidData(current);
    // No file yet is the usual start; a file the reader refuses is said, as
    // its formats are missing from the list.
    QString reason;
    if (!m_pEdidConfig->Load(&reason) && !reason.isEmpty())
        CCustomMessageBox::information(this, tr("信号格式文件读取失败。%1").arg(reason), CMB_Ok,
                                       CMB_Ok, 0x7FFFFFFF);
}

void CEdidSetListDlg::InitControl() {
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString editStyle = GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12);
    const QString checkStyle = GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12);
    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    const QString panelStyle = GetFontStyleSheet(g_widgetNoFrameStyle, "QWidget", 12);
    const auto label = [&](const QString& text, QWidget* parent) {
        auto* l = new CCustomLabel(text, parent);
        l->setStyleSheet(labelStyle);
        return l;
    };
    const auto tool = [&](const QString& tip, const QString& name, bool disable, QWidget* parent) {
        auto* b = new QToolButton(parent);
        b->setFixedSize(30, 30);
        b->setToolTip(tip);
        QIcon icon(QString(":/Feedstage/EdidListDlg/%1/Normal.svg").arg(name));
        if (disable)
            icon.addFile(QString(":/Feedstage/EdidListDlg/%1/Disable.svg").arg(name), QSize(),
                         QIcon::Disabled);
        b->setIcon(icon);
        b->setIconSize(QSize(30, 30));
        b->setAutoRaise(true);
        return b;
    };

    auto* left = new QWidget(this);
    left->setStyleSheet(panelStyle);
    auto* right = new QWidget(this);
    right->setStyleSheet(panelStyle);

    m_pAdd = tool(tr("添加"), "add", false, left);
    m_pDelete = tool(tr("删除"), "delete", true, left);
    m_pEdit = tool(tr("编辑"), "edit", true, left);
    m_pTitle = new CCustomLabel(tr(" 信号格式列表"), left);
    m_pTitle->setFixedHeight(30);
    m_pTitle->setStyleSheet("QLabel{background:rgb(70,70,70);color:rgb(217,219,221);border:none;}" +
                            QString("QLabel{font:normal 12px %1;}").arg(GetFontFamily()));
    m_pList = new QTreeWidget(left);
    m_pList->setFixedHeight(475);
    m_pList->setHeaderHidden(true);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setRootIsDecorated(false);
    m_pList->setStyleSheet(
        QString("QTreeWidget{background:rgb(0,0,0);color:rgb(255,255,255);border:none;"
                "font:normal 12px %1;}QTreeWidget::item{height:26px;}")
            .arg(GetFontFamily()));
    m_pList->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pList->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);

    auto* leftGrid = new QGridLayout(left);
    leftGrid->setContentsMargins(0, 0, 0, 0);
    // The buttons, the title and the 475-pixel list fill the 540 pixels
    // inside the margins.
    leftGrid->setVerticalSpacing(2);
    leftGrid->addWidget(m_pAdd, 0, 0);
    leftGrid->addWidget(m_pDelete, 0, 1);
    leftGrid->addWidget(m_pEdit, 0, 2);
    leftGrid->setColumnStretch(3, 1);
    leftGrid->addWidget(m_pTitle, 1, 0, 1, 4);
    leftGrid->addWidget(m_pList, 2, 0, 1, 4);

    for (QLineEdit*& f : m_pFields) {
        f = new QLineEdit(right);
        f->setStyleSheet(editStyle);
        f->setReadOnly(true);
    }
    m_pFields[kName]->setFixedWidth(213);
    const char* const formatTexts[4] = {"RGB", "YCbCr444", "YCbCr422", "YCbCr420"};
    for (int k = 0; k < 4; ++k) {
        m_pFormats[k] = new QCheckBox(formatTexts[k], right);
        m_pFormats[k]->setStyleSheet(checkStyle);
        m_pFormats[k]->setEnabled(false);
    }
    m_pSave = new QPushButton(tr("保存"), right);
    m_pCancel = new QPushButton(tr("取消"), right);
    for (QPushButton* b : {m_pSave, m_pCancel}) {
        b->setStyleSheet(buttonStyle);
        b->setFixedHeight(26);
    }

    auto* grid = new QGridLayout(right);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    const auto single = [&](const QString& text, int field) {
        grid->addWidget(label(text, right), row, 0);
        grid->addWidget(m_pFields[field], row++, 1, 1, 2);
    };
    single(tr("名称"), kName);
    single(tr("宽"), kWidth);
    single(tr("高"), kHeight);
    single(tr("帧率"), kRate);
    single(tr("色深"), kDepth);
    m_pFormatLabel = label(tr("颜色格式"), right);
    if (IsFormatShown()) {
        grid->addWidget(m_pFormatLabel, row, 0);
        grid->addWidget(m_pFormats[0], row, 1);
        grid->addWidget(m_pFormats[1], row++, 2);
        grid->addWidget(m_pFormats[2], row, 1);
        grid->addWidget(m_pFormats[3], row++, 2);
        row += 2;
        m_bFormatPlaced = true;
    }
    single(tr("标准"), kStandard);
    CCustomLabel* spacer = label(QString(), right);
    grid->addWidget(spacer, row++, 0);
    CCustomLabel* horizontal = label(tr("水平"), right);
    CCustomLabel* vertical = label(tr("垂直"), right);
    grid->addWidget(horizontal, row, 1);
    grid->addWidget(vertical, row++, 2);
    m_timingGroup << spacer << horizontal << vertical;
    const QString rows[5] = {tr("前沿"), tr("同步宽度"), tr("同步极性"), tr("后沿"), tr("总像素")};
    for (int k = 0; k < 5; ++k) {
        CCustomLabel* l = label(rows[k], right);
        grid->addWidget(l, row, 0);
        grid->addWidget(m_pFields[kHFront + 2 * k], row, 1);
        grid->addWidget(m_pFields[kHFront + 2 * k + 1], row++, 2);
        m_timingGroup << l << m_pFields[kHFront + 2 * k] << m_pFields[kHFront + 2 * k + 1];
    }
    CCustomLabel* clock = label(tr("像素时钟"), right);
    grid->addWidget(clock, row, 0);
    grid->addWidget(m_pFields[kClock], row++, 1, 1, 2);
    m_timingGroup << clock << m_pFields[kClock];
    grid->setRowStretch(row++, 1);
    grid->addWidget(m_pSave, row, 1);
    grid->addWidget(m_pCancel, row, 2);

    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(20);
    main->addWidget(left);
    main->addWidget(right);
}

void CEdidSetListDlg::InitControlConnect() {
    connect(m_pAdd, &QToolButton::clicked, this, [this] { AddNewEdid(); });
    connect(m_pDelete, &QToolButton::clicked, this, [this] { DeleteSelectEdid(); });
    connect(m_pEdit, &QToolButton::clicked, this, [this] { EditEdid(); });
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { ItemChanged(); });
    connect(m_pSave, &QPushButton::clicked, this, [this] { SaveEdid(); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
}

void CEdidSetListDlg::UpdateTreeInfo() {
    m_pCurItem = nullptr;
    m_pList->clear();
    QList<SEdidData> all;
    m_pEdidConfig->GetAllEdidConfigData(all);
    for (int i = 0; i < all.size(); ++i) {
        auto* item = new QTreeWidgetItem(m_pList, QStringList{all[i].name});
        item->setData(0, kRecordRole, QVariant::fromValue(all[i]));
        item->setData(0, kIndexRole, i);
        item->setSizeHint(0, QSize(0, 26));
        if (i == m_pEdidConfig->GetCurrentIndex()) m_pCurItem = item;
    }
    if (m_pCurItem)
        m_pList->scrollToItem(m_pCurItem);
    else
        m_pCurItem = m_pList->topLevelItem(0);
}

void CEdidSetListDlg::SetControlStatus() {
    UpdateTreeInfo();
    if (m_pCurItem) {
        m_pList->setCurrentItem(m_pCurItem);
        m_edidData = RecordOf(m_pCurItem);
    }
    UpdateBtnStatus();
    UpdateRightWidget();
}

void CEdidSetListDlg::UpdateBtnStatus() {
    m_pDelete->setEnabled(m_edidData.edidFrom == 2);
    m_pEdit->setEnabled(m_edidData.edidFrom == 2);
}

void CEdidSetListDlg::ItemChanged() {
    // The selection, not the current item: the selection changes first.
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty()) return;
    m_edidData = RecordOf(selected.first());
    m_pEdidConfig->SetCurrentIndex(selected.first()->data(0, kIndexRole).toInt());
    UpdateBtnStatus();
    UpdateRightWidget();
}

bool CEdidSetListDlg::IsFormatShown() const {
    return !m_bOutputFormat && g_pSenderLogic &&
           g_pSenderLogic->IsSupportEDIDColorSpace(CurrentSender());
}

void CEdidSetListDlg::UpdateRightWidget() {
    const SEdidData& d = m_edidData;
    QLineEdit* name = m_pFields[kName];
    name->setText(ElideText(d.name, name->width() - 10, name, Qt::ElideMiddle));
    name->setToolTip(d.name);
    m_pFields[kWidth]->setText(QString::number(d.width));
    m_pFields[kHeight]->setText(QString::number(d.height));
    m_pFields[kRate]->setText(QString::number(double(d.rate), 'g', 6));
    const QString depth = DepthText(d.colorDepth);
    if (!depth.isEmpty()) m_pFields[kDepth]->setText(depth);
    const bool formats = IsFormatShown() && m_bFormatPlaced;
    m_pFormatLabel->setVisible(formats);
    for (QCheckBox* b : m_pFormats) b->setVisible(formats);
    if (formats) {
        m_pFormats[0]->setChecked(d.supportRGB);
        m_pFormats[1]->setChecked(d.supportYCBCR444);
        m_pFormats[2]->setChecked(d.supportYCBCR424);
        m_pFormats[3]->setChecked(d.supportYCBCR420);
    }
    const QStringList standards{"CVT", "CVT-RB", tr("自定义")};
    if (d.standard >= 0 && d.standard < 3) m_pFields[kStandard]->setText(standards[d.standard]);
    const bool custom = d.standard == 2;
    for (QWidget* w : m_timingGroup) w->setVisible(custom);
    if (custom) {
        const auto pol = [this](int p) { return p != 0 ? tr("正(+)") : tr("负(-)"); };
        m_pFields[kHFront]->setText(QString::number(d.HFrontPorch));
        m_pFields[kVFront]->setText(QString::number(d.VFrontPorch));
        m_pFields[kHSync]->setText(QString::number(d.HSyncWidth));
        m_pFields[kVSync]->setText(QString::number(d.VSyncWidth));
        m_pFields[kHPol]->setText(pol(d.HsyncPol));
        m_pFields[kVPol]->setText(pol(d.VsyncPol));
        m_pFields[kHBack]->setText(QString::number(d.HBackPorch));
        m_pFields[kVBack]->setText(QString::number(d.VBackPorch));
        m_pFields[kHTotal]->setText(QString::number(d.HTotal));
        m_pFields[kVTotal]->setText(QString::number(d.VTotal));
        m_pFields[kClock]->setText(QString::number(double(d.pixelFreq), 'g', 6) + " MHz");
    }
    m_pSave->setEnabled(m_pEdidConfig->GetCurrentIndex() != 0);
}

void CEdidSetListDlg::AddNewEdid() {
    {
        CEdidDetailDlg editor(m_edidData, m_pEdidConfig, true, this);
        RunDialog(&editor);
    }
    SetControlStatus();
}

void CEdidSetListDlg::EditEdid() {
    {
        CEdidDetailDlg editor(m_edidData, m_pEdidConfig, false, this);
        RunDialog(&editor);
    }
    LoadData();
    SetControlStatus();
}

void CEdidSetListDlg::DeleteSelectEdid() {
    if (!m_pEdidConfig->DeleteCurrentEdidData())
        CCustomMessageBox::information(this, tr("信号格式文件保存失败。"), CMB_Ok, CMB_Ok,
                                       0x7FFFFFFF);
    LoadData();
    SetControlStatus();
}

int CEdidSetListDlg::DeviceRate(const SEdidData& d) {
    // Indices 5, 9 and 10 carry 48, 75 and 85 Hz: they are sent as such.
    static const int kRates[15] = {2397, 2400, 2500, 2997,  3000,  4800,  5000, 5994,
                                   6000, 7500, 8500, 10000, 12000, 14400, 24000};
    if (d.rateIndex >= 0 && d.rateIndex < 15) return kRates[d.rateIndex];
    // Rounded for the same reason as the pixel clock: 59.94 is 59.9399...
    if (d.rateIndex == 15) return qRound(double(d.rate) * 100.0);
    return 6000;
}

void CEdidSetListDlg::SaveEdid() {
    if (m_bOutputFormat) {
        done(1);
        return;
    }
    if (m_pEdidConfig->GetCurrentIndex() == 0) return;
    SEdidData entry;
    m_pEdidConfig->GetCurrentEdidConfigData(entry);
    const SVSetInputVideoEDID rec = InputEdidRecord(
        entry, m_pEdidConfig->GetSlotNum(), m_pEdidConfig->GetSourceIndex(), DeviceRate(entry));
    if (rec.slotNum < 0 || rec.videoIndex < 0) return;
    SVSetInputVideoEDID out = rec;
    const uint32_t code =
        g_pFeedstageLogic ? g_pFeedstageLogic->SetInputVideoEDID(CurrentSender(), &out) : 0;
    if (code != 0) {
        // Nothing to wait for: say so and show what the processor has.
        CCustomMessageBox::information(
            this,
            tr("设置信号格式失败（0x%1）。")
                .arg(QString::number(code, 16).toUpper().rightJustified(8, '0')),
            CMB_Ok, CMB_Ok, 0x7FFFFFFF);
    } else {
        RunEdidSettingWait(this, this);
    }
    LoadData();
    SetControlStatus();
    m_pSave->setEnabled(false);
}

QLineEdit* CEdidSetListDlg::Field(int which) const {
    return which >= 0 && which < 17 ? m_pFields[which] : nullptr;
}

QCheckBox* CEdidSetListDlg::FormatBox(int which) const {
    return which >= 0 && which < 4 ? m_pFormats[which] : nullptr;
}
