/*
 * Lets the user add or edit one signal format, with a private record as the single source of what
 * the controls show. A control's signal goes to SlotAction, which changes one field of the record,
 * has ReCaculateFreq renew the totals, clock and warning, and calls SetControlStatus to write the
 * record back into the controls. The busy flag stops the signals raised by that last step from
 * starting the cycle again. Confirm hands the record to the CEdidConfig store and saves the file;
 * Cancel leaves the store as it was.
 */
#include "EdidDetailDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextCodec>
#include <QVBoxLayout>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "CustomSpinBoxEx.h"
#include "EdidConfig.h"
#include "FeedstageGlobal.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"
#include "XmlDocumentWriter.h"

using namespace feedstage;

namespace {

// One past the last preset, so it also serves as the size of the rate tables and the bound for
// indexing them.
constexpr int kCustomRate = 15;
// Applied twice: as a character limit in the name field and as a byte limit in the local encoding
// when the controls are refreshed.
constexpr int kNameBytes = 64;

// The rate each index sets, Hz; index 15 keeps the record's.
const float kRates[kCustomRate] = {23.976f, 24, 25, 29.97f, 30,  48,  50, 59.94f,
                                   60,      75, 85, 100,    120, 144, 240};

// Model codes as returned by SenderModel; the menus, depth choices and clock limits below branch
// on them.
enum EModel {
    kWendrovel = 0x20005,
    kUlvestra = 0x20009,
    kRostavelPro = 0x2000a,
    kTrevassin = 0x2000b,
    kQuarrin = 0x20013,
    kYallorin = 0x20017,
    kLorvennePro = 0x2001c,
    kNestrovan = 0x2001d,
    kLammerin = 0x2001e,
    kUmbrevan = 0x2001f,
};

QString LabelStyle() {
    return GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
}

}  // namespace

// The store is used without a null test and is not deleted here, so it has to outlive the dialog.
// The caller's record is only read, and only when editing; the result is fetched with
// GetSetEdidData. When adding, the dialog starts from the default 1920x1080 record.
CEdidDetailDlg::CEdidDetailDlg(SEdidData& record, CEdidConfig* store, bool add, QWidget* parent)
    : CCustomDialog(parent, false), m_pEdidConfig(store), m_bAdd(add) {
    setWindowTitle(add ? tr("添加信号格式") : tr("编辑信号格式"));
    setFixedSize(510, 340);
    if (!add) m_edidData = record;
    // The edited copy counts as the user's whatever it came from, because Save writes origin 2
    // alone.
    m_edidData.edidFrom = 2;
    // Set before InitControl, which needs the sender's model to build the menus and ranges.
    m_nSenderIndex = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : 0;
    InitControl();
    InitControlConnect();
    // Runs last because it fills the controls from the record and hides the rows that do not
    // apply.
    SetControlStatus();
}

CEdidDetailDlg::~CEdidDetailDlg() = default;

void CEdidDetailDlg::GetSetEdidData(SEdidData& out) {
    out = m_edidData;
}

// Indices 5, 9 and 10 (48, 75 and 85 Hz) have an empty text, and RateMenu offers none of them. An
// index outside 0 to 15 gives a null string.
QString CEdidDetailDlg::GetActTextByID(int rateIndex) {
    static const char* const kTexts[] = {"23.976Hz", "24Hz",  "25Hz",    "29.97Hz", "30Hz",
                                         "",         "50Hz",  "59.94Hz", "60Hz",    "",
                                         "",         "100Hz", "120Hz",   "144Hz",   "240Hz"};
    if (rateIndex >= 0 && rateIndex < kCustomRate) return kTexts[rateIndex];
    if (rateIndex == kCustomRate) return tr("自定义");
    return QString();
}

// Without the logic object the model is -1, which matches no code and leads to the default
// branches.
int CEdidDetailDlg::SenderModel() const {
    return g_pSenderLogic ? static_cast<int>(g_pSenderLogic->GetSenderTypeValue(m_nSenderIndex))
                          : -1;
}

// Colour formats are offered for inputs alone, and only when the current sender supports the
// setting.
bool CEdidDetailDlg::IsFormatOffered() const {
    return !m_pEdidConfig->IsOutputFormat() && g_pSenderLogic && g_pProjectData &&
           g_pSenderLogic->IsSupportEDIDColorSpace(g_pProjectData->GetCurSenderIndex());
}

// Builds the menu from groups of rate indices switched on per model. The argument marks the menu
// shown while a custom rate is active; it matters for two models, whose second menu leaves out
// 23.976, 24 and 25 Hz. For kUlvestra the result is 0, 1, 2, 3, 4, 6, 7, 8, 12 and 15.
QMenu* CEdidDetailDlg::RateMenu(bool second) {
    const int t = SenderModel();
    const int input = m_pEdidConfig->m_nInputType;
    bool low = false, pal = false, video = true, hundred = false, h120 = false, high = false;
    switch (t) {
        case kUlvestra:
        case kRostavelPro:
            low = pal = h120 = true;
            break;
        case kQuarrin:
            low = pal = h120 = high = true;
            break;
        case kYallorin:
        case kLorvennePro:
            low = pal = !second;
            h120 = input == 32;
            break;
        case kWendrovel:
        case kTrevassin:
        case kNestrovan:
        case kLammerin:
            low = h120 = true;
            break;
        case kUmbrevan:
            low = hundred = h120 = high = true;
            break;
        default:
            h120 = true;
            break;
    }
    QList<int> items;
    if (low) items << 0 << 1;
    if (pal) items << 2;
    if (video) items << 3 << 4 << 6 << 7 << 8;
    if (hundred) items << 11;
    if (h120) items << 12;
    if (high) items << 13 << 14;
    // The custom entry closes the menu for each model, so the user can always reach the free rate
    // box.
    items << kCustomRate;
    QStringList texts;
    for (int i : items) texts << GetActTextByID(i);
    return ItemMenu(texts, items);
}

QMenu* CEdidDetailDlg::ItemMenu(const QStringList& texts, const QList<int>& items) {
    auto* menu = new QMenu(this);
    // Each action carries its record value as data, since its position says nothing once items are
    // left out. The two lists must be equally long.
    for (int k = 0; k < texts.size(); ++k) menu->addAction(texts[k])->setData(items[k]);
    return menu;
}

void CEdidDetailDlg::InitControl() {
    const int t = SenderModel();
    const QString labelStyle = LabelStyle();
    const QString editStyle = GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12);
    const QString spinStyle = GetFontStyleSheet(g_spinBoxStyle, "QSpinBox", 12);
    const QString doubleStyle = GetFontStyleSheet(g_spinBoxStyle, "QDoubleSpinBox", 12);
    const QString checkStyle = GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12);
    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    const auto label = [&](const QString& text) {
        auto* l = new CCustomLabel(text, this);
        l->setStyleSheet(labelStyle);
        return l;
    };
    const auto field = [&] {
        auto* e = new QLineEdit(this);
        e->setStyleSheet(editStyle);
        e->setReadOnly(true);
        return e;
    };
    const auto intBox = [&](int lo, int hi) {
        auto* b = new CCustomSpinBoxEx(this);
        b->setStyleSheet(spinStyle);
        b->SetMinMax(lo, hi);
        return b;
    };
    const auto combo = [&](QMenu* menu) {
        auto* c = new CCustomComboBox(this);
        c->SetMenu(menu, true, true, true);
        return c;
    };

    m_pName = new QLineEdit(this);
    m_pName->setStyleSheet(editStyle);
    // This counts characters. A name in Chinese can take more bytes than that, which
    // SetControlStatus checks after each change.
    m_pName->setMaxLength(kNameBytes);
    m_pGenerate = new QPushButton(tr("生成"), this);
    m_pGenerate->setStyleSheet(buttonStyle);

    int maxW = 0, maxH = 0;
    // The size ranges are fixed at construction, so the store's model and input codes have to be
    // set before the dialog is created.
    m_pEdidConfig->GetVideoLimit(maxW, maxH);
    m_pWidth = intBox(64, maxW);
    m_pHeight = intBox(64, maxH);

    // Menu slots 0 to 5 are preset rate, custom rate, depth, standard, horizontal and vertical
    // polarity. InitControlConnect, SetControlStatus and Combo rely on this order.
    m_pMenus[0] = RateMenu(false);
    m_pMenus[1] = RateMenu(true);
    m_pRatePreset = combo(m_pMenus[0]);
    m_pRateCustom = combo(m_pMenus[1]);
    m_pRateValue = new CCustomSpinBox(2, this);
    m_pRateValue->setStyleSheet(doubleStyle);
    // Models other than kUlvestra accept rates from 1 Hz, the same lower bound CheckLoadData uses.
    m_pRateValue->SetMinMax(t == kUlvestra ? 23.976 : 1.0, 240.0);

    // Each depth item passes its own value, also where an earlier one is missing.
    const bool no10 = t == kTrevassin || t == kUmbrevan || t == kNestrovan || t == kLammerin;
    const bool no12 =
        t == kTrevassin || t == kUmbrevan || t == kYallorin || t == kQuarrin || t == kLorvennePro;
    QStringList depthTexts{"8bit"};
    QList<int> depthItems{0};
    if (!no10) {
        depthTexts << "10bit";
        depthItems << 1;
    }
    // The 12 bit item needs both a suitable model and the sender's support. kNestrovan with that
    // support gets 8bit and 12bit, with the values 0 and 2.
    if (!no12 && g_pSenderLogic && g_pSenderLogic->IsSupport10BitAnd12Bit(m_nSenderIndex)) {
        depthTexts << "12bit";
        depthItems << 2;
    }
    m_pMenus[2] = ItemMenu(depthTexts, depthItems);
    m_pDepth = combo(m_pMenus[2]);

    const char* const formatTexts[4] = {"RGB", "YCbCr444", "YCbCr422", "YCbCr420"};
    for (int k = 0; k < 4; ++k) {
        m_pFormats[k] = new QCheckBox(formatTexts[k], this);
        m_pFormats[k]->setStyleSheet(checkStyle);
    }

    // The values 0, 1 and 2 are those of the record's standard field.
    m_pMenus[3] = ItemMenu({"CVT", "CVT-RB", tr("自定义")}, {0, 1, 2});
    m_pStandard = combo(m_pMenus[3]);
    // Even slots are horizontal and odd ones vertical: front porch, sync width, back porch. The
    // first four ranges match CheckLoadData, so a value typed here is accepted when the file is
    // read again.
    m_pTiming[0] = intBox(0, 1023);
    m_pTiming[1] = intBox(0, 63);
    m_pTiming[2] = intBox(0, 1023);
    m_pTiming[3] = intBox(0, 63);
    // The back porch boxes take more than is allowed; SlotAction cuts the value down and the
    // refresh shows the result.
    m_pTiming[4] = intBox(0, 100000);
    m_pTiming[5] = intBox(0, 100000);
    for (int k = 0; k < 2; ++k) {
        m_pMenus[4 + k] = ItemMenu({tr("负(-)"), tr("正(+)")}, {0, 1});
        m_pPol[k] = combo(m_pMenus[4 + k]);
    }
    m_pHTotal = field();
    m_pVTotal = field();
    m_pClock = field();
    m_pWarning = new CCustomLabel(this);
    m_pWarning->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
    m_pWarning->setWordWrap(true);
    m_pConfirm = new QPushButton(tr("确认"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pConfirm, m_pCancel}) {
        b->setStyleSheet(buttonStyle);
        b->setFixedSize(120, 24);
    }

    auto* grid = new QGridLayout;
    const int stretch[10] = {18, 85, 57, 59, 12, 47, 69, 12, 62, 20};
    for (int c = 0; c < 10; ++c) grid->setColumnStretch(c, stretch[c]);
    for (int r = 0; r < 18; ++r) grid->setRowStretch(r, 24);
    grid->setContentsMargins(30, 30, 30, 10);
    grid->setSpacing(12);
    grid->addWidget(label(tr("名称")), 0, 0, 1, 2);
    grid->addWidget(m_pName, 0, 2, 1, 5);
    grid->addWidget(m_pGenerate, 0, 8, 1, 2);
    grid->addWidget(label(tr("宽")), 1, 0, 1, 2);
    grid->addWidget(m_pWidth, 1, 2, 1, 5);
    grid->addWidget(label(tr("高")), 2, 0, 1, 2);
    grid->addWidget(m_pHeight, 2, 2, 1, 5);
    grid->addWidget(label(tr("帧率")), 3, 0, 1, 2);
    // The preset box and the narrower custom box share this cell. SetControlStatus shows one of
    // them, depending on whether the rate index is 15.
    grid->addWidget(m_pRatePreset, 3, 2, 1, 5);
    grid->addWidget(m_pRateCustom, 3, 2, 1, 3);
    grid->addWidget(m_pRateValue, 3, 5, 1, 2);
    grid->addWidget(label(tr("色深")), 4, 0, 1, 2);
    grid->addWidget(m_pDepth, 4, 2, 1, 5);
    int row = 5;
    if (IsFormatOffered()) {
        CCustomLabel* formatLabel = label(tr("颜色格式"));
        m_formatGroup << formatLabel;
        grid->addWidget(formatLabel, 5, 0, 1, 2);
        grid->addWidget(m_pFormats[0], 5, 2, 1, 2);
        grid->addWidget(m_pFormats[1], 5, 5, 1, 2);
        grid->addWidget(m_pFormats[2], 6, 2, 1, 2);
        grid->addWidget(m_pFormats[3], 6, 5, 1, 2);
        row = 7;
        // Remembers that the rows have a place in the grid, so a later change in the sender's
        // answer cannot show boxes that were never laid out.
        m_bFormatPlaced = true;
    }
    // The boxes join the group even when they were not placed; SetControlStatus then hides them
    // instead of leaving them loose in the dialog's corner.
    for (QCheckBox* b : m_pFormats) m_formatGroup << b;
    grid->addWidget(label(tr("标准")), row, 0, 1, 2);
    grid->addWidget(m_pStandard, row, 2, 1, 5);
    // Without colour formats the timing header lands on row 7, its six rows on 8 to 13 and the
    // warning on 14. With them everything lies two rows lower.
    row += 2;  // one empty row
    CCustomLabel* horizontal = label(tr("水平"));
    CCustomLabel* vertical = label(tr("垂直"));
    horizontal->setAlignment(Qt::AlignCenter);
    vertical->setAlignment(Qt::AlignCenter);
    grid->addWidget(horizontal, row, 2, 1, 2);
    grid->addWidget(vertical, row, 5, 1, 2);
    m_timingGroup << horizontal << vertical;
    const QString rowTexts[6] = {tr("前沿"), tr("同步宽度"), tr("同步极性"),
                                 tr("后沿"), tr("总像素"),   tr("像素时钟")};
    QWidget* pairs[5][2] = {{m_pTiming[0], m_pTiming[1]},
                            {m_pTiming[2], m_pTiming[3]},
                            {m_pPol[0], m_pPol[1]},
                            {m_pTiming[4], m_pTiming[5]},
                            {m_pHTotal, m_pVTotal}};
    // The sixth row has only its label in this loop; the clock field spans both columns and is
    // added below at the same row, row + 6.
    for (int k = 0; k < 6; ++k) {
        CCustomLabel* l = label(rowTexts[k]);
        grid->addWidget(l, row + 1 + k, 0, 1, 2);
        m_timingGroup << l;
        if (k < 5) {
            grid->addWidget(pairs[k][0], row + 1 + k, 2, 1, 2);
            grid->addWidget(pairs[k][1], row + 1 + k, 5, 1, 2);
            m_timingGroup << pairs[k][0] << pairs[k][1];
        }
    }
    grid->addWidget(m_pClock, row + 6, 2, 1, 5);
    m_timingGroup << m_pClock;
    grid->addWidget(m_pWarning, row + 7, 0, 1, 10);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pConfirm);
    buttons->addStretch();
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 20);
    main->addLayout(grid);
    main->addLayout(buttons);
}

// Routes the controls' signals to SlotAction with the control's id and, for menus, the chosen
// value. Several of these signals also fire when code sets a value, which the busy flag covers.
void CEdidDetailDlg::InitControlConnect() {
    connect(m_pName, &QLineEdit::textChanged, this, [this] { SlotAction(kName, 0); });
    const auto click = [this](QAbstractButton* b, int id) {
        connect(b, &QAbstractButton::clicked, this, [this, id] { SlotAction(id, 0); });
    };
    click(m_pGenerate, kGenerate);
    // The four format ids have to be consecutive and in the order of the boxes, because the id is
    // computed from the first.
    for (int k = 0; k < 4; ++k) click(m_pFormats[k], kRGB + k);
    click(m_pConfirm, kConfirm);
    click(m_pCancel, kCancel);
    const auto value = [this](CCustomSpinBoxEx* b, int id) {
        connect(b, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, id] { SlotAction(id, 0); });
    };
    value(m_pWidth, kWidth);
    value(m_pHeight, kHeight);
    // Same order as the timing boxes made in InitControl; a swap here would write a value into the
    // wrong field.
    const int timingIds[6] = {kHFront, kVFront, kHSync, kVSync, kHBack, kVBack};
    for (int k = 0; k < 6; ++k) value(m_pTiming[k], timingIds[k]);
    connect(m_pRateValue, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { SlotAction(kRateValue, 0); });
    const int menuIds[6] = {kRatePreset, kRateCustom, kDepth, kStandard, kHPol, kVPol};
    for (int m = 0; m < 6; ++m)
        for (QAction* a : m_pMenus[m]->actions()) {
            const int id = menuIds[m];
            const int item = a->data().toInt();
            // The id and value are captured by copy, as the loop's variables are gone when the
            // action fires.
            connect(a, &QAction::triggered, this, [this, id, item] { SlotAction(id, item); });
        }
}

void CEdidDetailDlg::SlotAction(int control, int item) {
    // A signal raised while SetControlStatus fills the controls is ignored; it would otherwise
    // start a nested refresh.
    if (m_bBusy) return;
    // The warning belongs to the last state of the record, and ReCaculateFreq sets it again if the
    // problem is still there.
    m_strWarning.clear();
    SEdidData& d = m_edidData;
    const auto limit = [this](bool width) {
        int w = 0, h = 0;
        m_pEdidConfig->GetVideoLimit(w, h);
        // With no usable limit, 4095 is taken for both directions.
        if (w == 0 || h == 0) return 4095;
        return width ? w : h;
    };
    switch (control) {
        case kName:
            d.name = CXmlDocumentWriter::CleanName(m_pName->text());
            break;
        case kGenerate:
            d.name = GenerateNewName();
            break;
        case kWidth:
            d.width = qMin(limit(true), m_pWidth->value());
            break;
        case kHeight:
            d.height = qMin(limit(false), m_pHeight->value());
            break;
        case kRatePreset:
        case kRateCustom:
            d.rateIndex = item;
            // The custom item changes the index alone, so the rate box opens with the rate used
            // before: 60 Hz followed by custom starts at 60.
            if (item >= 0 && item < kCustomRate) d.rate = kRates[item];
            break;
        case kRateValue:
            // A rate typed by hand makes the record custom even if it equals a preset.
            d.rateIndex = kCustomRate;
            d.rate = static_cast<float>(m_pRateValue->value());
            break;
        case kDepth:
            d.colorDepth = item;
            break;
        case kRGB:
            d.supportRGB = m_pFormats[0]->isChecked();
            break;
        case kYCbCr444:
            d.supportYCBCR444 = m_pFormats[1]->isChecked();
            break;
        case kYCbCr422:
            // The box labelled YCbCr422 is kept in the field supportYCBCR424, and SetControlStatus
            // reads it back from there.
            d.supportYCBCR424 = m_pFormats[2]->isChecked();
            break;
        case kYCbCr420:
            d.supportYCBCR420 = m_pFormats[3]->isChecked();
            break;
        case kStandard:
            // Changes the label of the standard only; the porches in the record stay as they are.
            d.standard = item;
            break;
        case kHFront:
            d.HFrontPorch = m_pTiming[0]->value();
            break;
        case kVFront:
            d.VFrontPorch = m_pTiming[1]->value();
            break;
        case kHSync:
            d.HSyncWidth = m_pTiming[2]->value();
            break;
        case kVSync:
            d.VSyncWidth = m_pTiming[3]->value();
            break;
        case kHPol:
            d.HsyncPol = item;
            break;
        case kVPol:
            d.VsyncPol = item;
            break;
        case kHBack:
            // Keeps the blanking sum at 4095 or below: with a front porch of 48 and a sync width
            // of 32 the most is 4015. Raising one of those two later can still exceed the sum,
            // which ReCaculateFreq then reports.
            d.HBackPorch = qMin(m_pTiming[4]->value(), 4095 - d.HFrontPorch - d.HSyncWidth);
            break;
        case kVBack:
            d.VBackPorch = qMin(m_pTiming[5]->value(), 4095 - d.VFrontPorch - d.VSyncWidth);
            break;
        case kConfirm:
            // Confirm and Cancel close the dialog, so they return before the refresh below.
            Confirm();
            return;
        case kCancel:
            done(0);
            return;
        default:
            break;
    }
    ReCaculateFreq();
    SetControlStatus();
}

void CEdidDetailDlg::Confirm() {
    SEdidData& d = m_edidData;
    // Also true for an empty name, where both sides are 0.
    if (d.name.count(' ') == d.name.size()) d.name = GenerateNewName();  // blank
    if (!m_bAdd) {
        // Only the user's own formats can be replaced: say so rather than
        // closing as if the change had been kept.
        SEdidData current;
        if (!m_pEdidConfig->GetCurrentEdidConfigData(current) || current.edidFrom != 2) {
            CCustomMessageBox::information(this, tr("内置信号格式不能修改，未作任何改动。"), CMB_Ok,
                                           CMB_Ok, 0x7FFFFFFF);
            done(0);
            return;
        }
        // The store replaces the entry at its own current index, so that index must still point at
        // the format being edited while the dialog is open.
        m_pEdidConfig->CompileEdidData(d);
    } else {
        m_pEdidConfig->AddEdidData(d);
    }
    // A failed save is reported, but the format stays in the store's list and the dialog still
    // closes with 1.
    if (!m_pEdidConfig->Save())
        CCustomMessageBox::information(this, tr("信号格式文件保存失败。"), CMB_Ok, CMB_Ok,
                                       0x7FFFFFFF);
    done(1);
}

// The limit in MHz for a format made by hand, used for the warning. It differs from the store's
// MaxPixelFreq, which filters the built-in rows.
float CEdidDetailDlg::PixelFreqLimit() const {
    const int t = SenderModel();
    const int input = m_pEdidConfig->m_nInputType;
    const bool low = input == 16 || input == 17;
    if (t == kUmbrevan) return low ? 165.0f : 600.0f;
    if (t == kYallorin) return low ? 340.0f : 600.0f;
    return 600.0f;
}

// Derives blanking, totals and clock from the size, porches and sync widths. The default record
// gives 32 + 48 + 80 = 160 and 1920 + 160 = 2080 across, 5 + 3 + 23 = 31 and 1080 + 31 = 1111
// down, and 138.65 MHz at 60 Hz.
void CEdidDetailDlg::ReCaculateFreq() {
    SEdidData& d = m_edidData;
    // In every standard: a standard never replaces the porches the user typed.
    d.HBlank = d.HSyncWidth + d.HFrontPorch + d.HBackPorch;
    d.HTotal = d.width + d.HBlank;
    d.VBlank = d.VSyncWidth + d.VFrontPorch + d.VBackPorch;
    d.VTotal = d.height + d.VBlank;
    d.pixelFreq = m_pEdidConfig->CalculatePixelFreq(d.width, d.HBlank, d.height, d.VBlank, d.rate);
    // One warning is shown at a time, horizontal blanking first, then vertical, then the clock.
    if (d.HBlank >= 4096) {
        m_strWarning = tr("非法水平消隐，水平前沿、水平宽度、水平后沿三者之和不可大于4095。");
    } else if (d.VBlank >= 4096) {
        m_strWarning = tr("非法垂直消隐，垂直前沿、垂直宽度、垂直后沿三者之和不可大于4095。");
    } else if (d.pixelFreq > 165.0f) {
        const float limit = PixelFreqLimit();
        if (d.pixelFreq > limit)
            m_strWarning = tr("非法时序, 像素时钟不能超过%1MHz。").arg(static_cast<int>(limit));
    }
}

// Takes size and depth from the controls, which the last refresh filled from the record. Index 8
// gives 60Hz, loses its unit and ends as 1920x1080@60Hz,8bit. A custom rate keeps four significant
// digits, so 119.88 becomes 119.9.
QString CEdidDetailDlg::GenerateNewName() {
    QString rate = GetActTextByID(m_edidData.rateIndex);
    if (m_edidData.rateIndex == kCustomRate)
        rate = QString::number(double(m_edidData.rate), 'g', 4);
    else if (rate.endsWith("Hz"))
        rate.chop(2);
    return QString("%1x%2@%3Hz,%4")
        .arg(m_pWidth->text(), m_pHeight->text(), rate, m_pDepth->text());
}

// Matches by the text shown, so the menu items and the texts passed in must come from the same
// strings. An empty text unchecks all items.
void CEdidDetailDlg::CheckMenu(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) a->setChecked(a->text() == text);
}

// An equal value is not set again, so the box being typed in is left alone.
void CEdidDetailDlg::SetBoxValue(CCustomSpinBoxEx* box, int value) {
    if (box->value() != value) box->setValue(value);
}

// QLineEdit::setText drops the selection and moves the cursor, so an unchanged text is not
// written.
void CEdidDetailDlg::SetFieldText(QLineEdit* field, const QString& text) {
    if (field->text() != text) field->setText(text);
}

void CEdidDetailDlg::SetControlStatus() {
    if (m_bBusy) return;
    // Held until the controls are filled, as the setters below emit their signals at once.
    m_bBusy = true;
    const SEdidData& d = m_edidData;
    const int t = SenderModel();
    // Only rows placed at construction can show.
    const bool formats = IsFormatOffered() && m_bFormatPlaced;
    for (QWidget* w : m_formatGroup) w->setVisible(formats);
    if (formats) {
        // These models do not offer YCbCr420. The box is hidden after the loop above, which has
        // just shown the whole group.
        if (t == kNestrovan || t == kLammerin || t == kUmbrevan) m_pFormats[3]->setVisible(false);
        m_pFormats[0]->setChecked(d.supportRGB);
        m_pFormats[1]->setChecked(d.supportYCBCR444);
        m_pFormats[2]->setChecked(d.supportYCBCR424);
        m_pFormats[3]->setChecked(d.supportYCBCR420);
    }
    // The height grows with the visible rows: 340 alone, 380 with colour formats, 605 with custom
    // timing and 645 with both.
    setFixedSize(510, 340 + (formats ? 40 : 0) + (d.standard == 2 ? 265 : 0));
    for (QWidget* w : m_timingGroup) w->setVisible(d.standard == 2);
    const bool custom = d.rateIndex == kCustomRate;
    m_pRatePreset->setVisible(!custom);
    m_pRateCustom->setVisible(custom);
    m_pRateValue->setVisible(custom);

    // Equal texts mean the name was typed or did not change. Otherwise the record is ahead, after
    // a generated name or when CleanName altered the typed text, and the field takes it over.
    if (m_pName->text() == d.name) {
        // Typed: keep it within the byte limit of the local encoding.
        QTextCodec* codec = QTextCodec::codecForLocale();
        const QString typed = m_pName->text();
        if (codec && codec->fromUnicode(typed).size() > kNameBytes) {
            const int cursor = m_pName->cursorPosition();
            // The cursor moves back by the length of the rejected text: pasting 3 characters that
            // end at position 10 returns it to 7.
            const int removed = typed.size() - m_strLastName.size();
            m_pName->setText(m_strLastName);
            m_pName->setCursorPosition(qMax(0, cursor - removed));
            // The field's change signal is ignored during the refresh, so the record has to be
            // brought back to the restored name by hand.
            m_edidData.name = CXmlDocumentWriter::CleanName(m_pName->text());
        }
    } else {
        m_pName->setText(d.name);
        // Shows a long name from its beginning instead of its end.
        if (d.name.size() > 33) m_pName->setCursorPosition(0);
    }

    SetBoxValue(m_pWidth, d.width);
    SetBoxValue(m_pHeight, d.height);
    const int timing[6] = {d.HFrontPorch, d.VFrontPorch, d.HSyncWidth,
                           d.VSyncWidth,  d.HBackPorch,  d.VBackPorch};
    for (int k = 0; k < 6; ++k) SetBoxValue(m_pTiming[k], timing[k]);
    m_pRateValue->setValue(double(d.rate));
    const QString rateText = GetActTextByID(d.rateIndex);
    m_pRatePreset->setText(rateText);
    m_pRateCustom->setText(rateText);
    CheckMenu(m_pMenus[0], rateText);
    CheckMenu(m_pMenus[1], rateText);

    static const char* const kDepths[3] = {"8bit", "10bit", "12bit"};
    // A depth outside the table shows an empty text and checks no item; the standard below is
    // treated the same way.
    const QString depth = d.colorDepth >= 0 && d.colorDepth < 3 ? kDepths[d.colorDepth] : "";
    if (m_pDepth->text() != depth) m_pDepth->setText(depth);
    CheckMenu(m_pMenus[2], depth);
    const QStringList standards{"CVT", "CVT-RB", tr("自定义")};
    const QString standard = d.standard >= 0 && d.standard < 3 ? standards[d.standard] : "";
    if (m_pStandard->text() != standard) m_pStandard->setText(standard);
    CheckMenu(m_pMenus[3], standard);
    const int pols[2] = {d.HsyncPol, d.VsyncPol};
    for (int k = 0; k < 2; ++k) {
        const QString pol = pols[k] == 0 ? tr("负(-)") : pols[k] == 1 ? tr("正(+)") : QString();
        if (m_pPol[k]->text() != pol) m_pPol[k]->setText(pol);
        CheckMenu(m_pMenus[4 + k], pol);
    }
    SetFieldText(m_pHTotal, QString::number(d.HTotal));
    SetFieldText(m_pVTotal, QString::number(d.VTotal));
    SetFieldText(m_pClock, QString::number(double(d.pixelFreq), 'f', 2) + "MHz");

    m_pWarning->setText(m_strWarning);
    // The record can be stored only while no warning stands, which keeps blanking sums and clocks
    // over the limit out of the list.
    m_pConfirm->setEnabled(m_strWarning.isEmpty());
    m_bBusy = false;
    // Taken after the name has been settled; it is the text restored when the next change exceeds
    // the byte limit.
    m_strLastName = m_pName->text();
}

// Uses the same numbering as the menus, so Combo and Menu with one index belong together. This and
// the three getters below return null for an index out of range.
CCustomComboBox* CEdidDetailDlg::Combo(int which) const {
    CCustomComboBox* const all[6] = {m_pRatePreset, m_pRateCustom, m_pDepth,
                                     m_pStandard,   m_pPol[0],     m_pPol[1]};
    return which >= 0 && which < 6 ? all[which] : nullptr;
}

QMenu* CEdidDetailDlg::Menu(int which) const {
    return which >= 0 && which < 6 ? m_pMenus[which] : nullptr;
}

CCustomSpinBoxEx* CEdidDetailDlg::TimingBox(int which) const {
    return which >= 0 && which < 6 ? m_pTiming[which] : nullptr;
}

QCheckBox* CEdidDetailDlg::FormatBox(int which) const {
    return which >= 0 && which < 4 ? m_pFormats[which] : nullptr;
}
