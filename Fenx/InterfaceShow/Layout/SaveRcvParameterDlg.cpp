/*
 * Writes basic parameters and a gamma to the receivers of a chosen cabinet type, over a range from
 * the selected cabinets up to all senders. Opening the dialog gathers the types in that range into
 * m_types, m_gammas and m_custom, parallel lists indexed by m_nCurrent. A click on save runs
 * ErrorCheck, then the routine for the range, which checks the project's cabinets against the
 * receivers present before it opens the progress bar and writes. The routine's result code comes
 * back to ButtonClicked, which turns it into a message.
 */
#include "SaveRcvParameterDlg.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"
#include "SendCardTypeDefine.h"

using namespace layout;

namespace {

constexpr int kLayoutPage = 3;
// The window's width and the margins of its layout.
constexpr int kWidth = 420;
constexpr int kMargin = 20;

CProductDirectorySet* Library() {
    return g_pRuntimeData ? g_pRuntimeData->GetProductDirectorySet() : nullptr;
}

// Null for a missing sender or port alike, so callers need a single test.
CTileSet* PortTiles(CSender* sender, int port) {
    CPort* p = sender ? sender->GetPort(port) : nullptr;
    return p ? p->m_portProject.GetTileSet() : nullptr;
}

bool IsAuxiliaryModel(uint32_t type) {
    return type == SEND_CARD_TYPE_VerrandelPRO || type == SEND_CARD_TYPE_Corvellin ||
           type == SEND_CARD_TYPE_Mystrel || type == 0x20004;
}

// The uniform-type test over cabinets in order: the first non-empty type is
// the reference, every later cabinet must have it.
struct SUniform {
    // Stays false when no cabinet had a type; uniform is then still true, so a caller that needs a
    // reference must test both.
    bool started = false;
    bool uniform = true;
    SMD5 reference;
    // False once the test breaks.
    bool Add(const SMD5& type) {
        if (!started) {
            // Empty types are passed over only at the start: empty, A, A is uniform, but A, empty
            // is not.
            if (type.IsEmpty()) return true;
            started = true;
            reference = type;
            return true;
        }
        if (type != reference) uniform = false;
        return uniform;
    }
};

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, 2147483647);
}

}  // namespace

CSaveRcvParameterDlg::CSaveRcvParameterDlg(const QString& path, QWidget* parent,
                                           ESendTileRange range)
    : CCustomDialog(parent, false), m_strPath(path), m_range(range) {
    setWindowTitle(tr("保存箱体参数"));
    setFixedSize(kWidth, 190);
    // The order matters: the type list must be filled before InitControlConnect builds the menu
    // from it, and the first gamma is shown before the signals are connected, so opening the
    // dialog stores no gamma in the project. The height set above may be replaced while the values
    // are read.
    InitControl();
    InitStyle();
    GetValueFromParamFile();
    InitControlConnect();
    SetControlRect();
}

CSaveRcvParameterDlg::~CSaveRcvParameterDlg() {
    // End leaves the bar in existence; it is freed here or when OpenProgress replaces it.
    delete m_pProgress;
}

void CSaveRcvParameterDlg::InitControl() {
    m_pModelRow = new CCustomLabel(this, Qt::Widget);
    m_pButtonRow = new CCustomLabel(this, Qt::Widget);
    m_pModelLabel = new CCustomLabel(tr("产品型号"), m_pModelRow);
    m_pTypeBtn = new CCustomComboBox(m_pModelRow);
    m_pGammaBox = new CCustomGroupBox(tr("伽马"), this);
    m_pSlider = new QSlider(Qt::Horizontal, m_pGammaBox->GetMainView());
    // Tenths of a gamma: 10 to 40 match the spin box's 1.0 to 4.0.
    m_pSlider->setRange(10, 40);
    m_pSpinBox = new QDoubleSpinBox(m_pGammaBox->GetMainView());
    m_pSpinBox->setRange(1.0, 4.0);
    m_pSpinBox->setSingleStep(0.1);
    m_pSpinBox->setDecimals(1);
    m_pSpinBox->setFocusProxy(m_pSlider);
    m_pNotice = new CCustomLabel(tr("当前型号使用了自定义伽马表，不能设置伽马值。"), this);
    m_pSaveBtn = new QPushButton(tr("保存"), m_pButtonRow);
}

void CSaveRcvParameterDlg::InitStyle() {
    m_pNotice->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
    m_pModelLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pSaveBtn->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_pTypeBtn->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_pSpinBox->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
    m_pSlider->setStyleSheet(g_sliderHor);
    for (CCustomLabel* l : {m_pNotice, m_pModelLabel})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTypeBtn->setFixedSize(220, 24);
    m_pSlider->setFixedHeight(18);
    m_pSpinBox->setFixedHeight(22);
    m_pSaveBtn->setFixedHeight(24);
    m_pGammaBox->setFixedHeight(70);
    m_pNotice->setWordWrap(true);
    m_pNotice->hide();
    m_pSaveBtn->setEnabled(true);
}

// Collects each type once, in the order first met, with its gamma and custom flag at the same
// index. Offline senders are passed over, so their cabinets add no type.
void CSaveRcvParameterDlg::GetValueFromParamFile() {
    if (!g_pProjectData) return;
    QList<int> senders;
    if (m_range == enSendAllSender) {
        for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) senders << i;
    } else {
        senders << g_pProjectData->GetCurSenderIndex();
    }
    CProductDirectorySet* library = Library();
    for (int s : senders) {
        if (!g_pSenderLogic || !g_pSenderLogic->IsSenderOnline(s)) continue;
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender) continue;
        QList<int> ports;
        if (m_range == enSendCurSender || m_range == enSendAllSender) {
            for (int p = 0; p < sender->GetPortCount(); ++p) ports << p;
        } else {
            ports << g_pProjectData->GetCurPortIndex();
        }
        for (int p : ports) {
            CTileSet* set = PortTiles(sender, p);
            if (!set) continue;
            CTileSet tiles(*set);
            if (m_range == enSendSelected) set->GetSelTileSet(tiles, kLayoutPage);
            for (int i = 0; i < tiles.GetCount(); ++i) {
                const SMD5 type = tiles.GetTile(i)->GetType();
                if (m_types.contains(type)) continue;
                m_types << type;
                // A fallback, kept when neither the project nor the product's file supplies a
                // gamma in the second pass.
                m_gammas << 2.8f;
                CProduct* product = library ? library->FindProductFromGuid(type) : nullptr;
                bool custom = false;
                // m_bCustom only receives the answer; it counts when the call returns 0, and
                // otherwise the type is treated as having no custom table.
                if (product && g_pReceiverLogic &&
                    g_pReceiverLogic->IsCustomGamma(product->GetParamPath(), &m_bCustom) == 0)
                    custom = m_bCustom;
                m_custom << custom;
            }
        }
    }
    if (m_types.isEmpty()) return;
    m_nCurrent = 0;
    for (int i = 0; i < m_types.size(); ++i) {
        CProduct* product = library ? library->FindProductFromGuid(m_types[i]) : nullptr;
        if (!product) continue;
        float gamma = 0;
        // A gamma held by the project wins over the one in the product's file; if neither call
        // returns 0, the earlier value stays.
        if (g_pProjectData->GetRcvParamGamma(m_types[i], &gamma) == 0)
            m_gammas[i] = gamma;
        else if (g_pReceiverLogic &&
                 g_pReceiverLogic->GetRcvParamGammaFromFile(product->GetParamPath(), &gamma) == 0)
            m_gammas[i] = gamma;
    }
    RefreshTypeAndGamma();
}

// An empty string stands for an index out of range, a missing library or a type the library cannot
// name, and such a type gets no menu entry.
QString CSaveRcvParameterDlg::GetTypeName(int index) const {
    QString name;
    CProductDirectorySet* library = Library();
    if (index < 0 || index >= m_types.size() || !library) return QString();
    if (!library->GetProductTypeNameFromGuid(m_types[index], name)) return QString();
    return name;
}

void CSaveRcvParameterDlg::InitControlConnect() {
    auto* menu = new QMenu(m_pTypeBtn);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu->setMinimumWidth(m_pTypeBtn->width());
    for (int i = 0; i < m_types.size(); ++i) {
        const QString name = GetTypeName(i);
        if (name.isEmpty()) continue;
        QAction* a = menu->addAction(name);
        // The lambda keeps the index in m_types, not the position in the menu: if type 1 of 0, 1
        // and 2 has no name, the second entry selects 2.
        connect(a, &QAction::triggered, this, [this, i] { SetCurrentIndex(i); });
    }
    m_pTypeBtn->setMenu(menu);
    // The two controls drive each other: 2.4 in the spin box moves the slider to 24, which sets
    // the spin box to 2.4 again; an unchanged value emits no signal, so the loop stops.
    connect(m_pSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double v) { m_pSlider->setValue(int(v * 10)); });
    // Gammas are stored here for the spin box too, since its changes pass through the slider. The
    // index test covers an empty type list.
    connect(m_pSlider, &QSlider::valueChanged, this, [this](int s) {
        m_pSpinBox->setValue(s / 10.0);
        if (m_nCurrent < 0 || m_nCurrent >= m_gammas.size()) return;
        m_gammas[m_nCurrent] = float(s) / 10.0f;
        if (g_pProjectData)
            g_pProjectData->AddRcvParamGamma(m_types[m_nCurrent], m_gammas[m_nCurrent]);
    });
    connect(m_pSaveBtn, &QPushButton::clicked, this, [this] { ButtonClicked(0); });
}

void CSaveRcvParameterDlg::SetControlRect() {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    main->setSpacing(10);
    auto* model = new QHBoxLayout(m_pModelRow);
    model->setContentsMargins(0, 0, 0, 0);
    model->setSpacing(0);
    model->addWidget(m_pModelLabel, 80);
    model->addWidget(m_pTypeBtn, 225);
    model->addStretch(80);
    auto* gamma = new QGridLayout(m_pGammaBox->GetMainView());
    gamma->addWidget(m_pSlider, 0, 0, Qt::AlignVCenter);
    gamma->addWidget(m_pSpinBox, 0, 1, Qt::AlignVCenter);
    gamma->setColumnStretch(0, 300);
    gamma->setColumnStretch(1, 45);
    auto* buttons = new QHBoxLayout(m_pButtonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(80);
    buttons->addWidget(m_pSaveBtn, 225);
    buttons->addStretch(80);
    for (CCustomLabel* row : {m_pModelRow, m_pButtonRow})
        row->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    main->addWidget(m_pModelRow);
    main->addWidget(m_pGammaBox);
    main->addWidget(m_pNotice);
    main->addWidget(m_pButtonRow);
}

void CSaveRcvParameterDlg::SetCurrentIndex(int index) {
    // Must come before the refresh, which moves the slider, whose handler stores the gamma under
    // m_nCurrent. With the old index the previous type would get the new type's gamma.
    m_nCurrent = index;
    RefreshTypeAndGamma();
}

void CSaveRcvParameterDlg::RefreshTypeAndGamma() {
    const int c = m_nCurrent;
    if (c < 0 || c >= m_types.size() || c >= m_custom.size()) return;
    const bool custom = m_custom[c];
    m_pNotice->setVisible(custom);
    m_pTypeBtn->setText(GetTypeName(c));
    // Rounded, not cut, so a float product slightly below 28 would still give 28 for a gamma of
    // 2.8.
    m_pSlider->setValue(int(std::lround(m_gammas[c] * 10)));
    m_pSpinBox->setValue(m_gammas[c]);
    m_pSlider->setEnabled(!custom);
    m_pSpinBox->setEnabled(!custom);
    // A notice that wraps onto more lines makes the window taller by them.
    int extra = 0;
    if (custom) {
        // The style sheet's font must be in place before the text is measured.
        m_pNotice->ensurePolished();
        // The height at the real text width of 420 - 40 = 380, less the height on one line: two
        // lines of 16 pixels give 32 - 16 = 16, so a window of 226 instead of 210.
        extra = qMax(0, m_pNotice->heightForWidth(kWidth - 2 * kMargin) -
                            m_pNotice->heightForWidth(QWIDGETSIZE_MAX));
    }
    setFixedSize(kWidth, custom ? 210 + extra : 190);
}

// True means the save must not go on, because an auxiliary model has receivers on its second block
// of ports. A missing project or logic object gives false.
bool CSaveRcvParameterDlg::ErrorCheck() {
    if (!g_pProjectData || !g_pSenderLogic || !g_pReceiverLogic) return false;
    const int cur = g_pProjectData->GetCurSenderIndex();
    const bool curAux = IsAuxiliaryModel(g_pSenderLogic->GetSenderTypeValue(cur));
    // Looks at ports n to 2n - 1, the block after the first n: for n = 16, ports 16 to 31.
    auto upper = [&](int sender, int n) {
        for (int p = n; p < 2 * n; ++p)
            if (g_pReceiverLogic->GetRcvCount(sender, p) > 0) return true;
        return false;
    };
    switch (m_range) {
        case enSendSelected:
        case enSendCurPort:
            // For a single port the partner is 20 higher: port 3 is checked through port 23.
            return curAux &&
                   g_pReceiverLogic->GetRcvCount(cur, g_pProjectData->GetCurPortIndex() + 20) > 0;
        case enSendCurSender:
            return curAux && upper(cur, g_pSenderLogic->GetPortCount(cur));
        case enSendAllSender:
            for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
                if (!IsAuxiliaryModel(g_pSenderLogic->GetSenderTypeValue(s))) continue;
                const int n = CModuleDataLayout::m_instance
                                  ? CModuleDataLayout::m_instance->GetPortCount(s)
                                  : g_pSenderLogic->GetPortCount(s);
                if (upper(s, n)) return true;
            }
            return false;
    }
    return false;
}

// Points m_strPath at the file of the chosen type, replacing the path given to the constructor. On
// false the old path stays.
bool CSaveRcvParameterDlg::ChosenFile() {
    if (!HasChosen()) return false;
    CProductDirectorySet* library = Library();
    CProduct* product = library ? library->FindProductFromGuid(m_types[m_nCurrent]) : nullptr;
    if (!product) return false;
    m_strPath = product->GetParamPath();
    return true;
}

// A cabinet with several receivers occupies consecutive connection numbers, and one missing makes
// the whole cabinet fail: with first at 4 and a count of 3, numbers 4, 5 and 6 must exist.
bool CSaveRcvParameterDlg::Connected(int sender, int port, const CTile* tile) const {
    if (!g_pReceiverLogic) return false;
    const int first = tile->GetBeginRcvCnnt();
    if (!tile->IsMultiRcvTile()) return g_pReceiverLogic->IsRcvExist(sender, port, first);
    for (int k = 0; k < tile->GetMultiRcvsCount(); ++k)
        if (!g_pReceiverLogic->IsRcvExist(sender, port, first + k)) return false;
    return true;
}

// Keeps only cabinets of the chosen type. With cardsOfMulti, a cabinet of 3 receivers beginning at
// 4 adds 4, 5 and 6; without it each cabinet adds its single connection index. Callers test for an
// empty result before they write, because Write hands an empty list on as null, the form used for
// a whole sender.
QList<int> CSaveRcvParameterDlg::ChosenReceivers(const CTileSet& tiles, bool cardsOfMulti) const {
    QList<int> list;
    if (!HasChosen()) return list;
    for (int i = 0; i < tiles.GetCount(); ++i) {
        const CTile* t = tiles.GetTile(i);
        if (t->GetType() != m_types[m_nCurrent]) continue;
        if (cardsOfMulti && t->IsMultiRcvTile()) {
            for (int k = 0; k < t->GetMultiRcvsCount(); ++k) list << t->GetBeginRcvCnnt() + k;
        } else {
            list << t->GetConnectionIndex();
        }
    }
    return list;
}

void CSaveRcvParameterDlg::OpenProgress() {
    delete m_pProgress;
    m_pProgress = new CCustomProgressbar(this, false);
    m_pProgress->setLabelText(tr("保存..."));
    m_pProgress->GetProgressWatcher()->pOwner = this;
}

// Sends the chosen type's file and gamma to one target. Callers name a whole port with a list
// holding just -1, and a whole sender with an empty list and 0xFFFF or -1 as the port.
// OpenProgress must have run first, since m_pProgress is passed on.
uint32_t CSaveRcvParameterDlg::Write(int sender, int port, QList<int> receivers) {
    if (!g_pReceiverLogic || !ChosenFile()) return kFailure;
    std::vector<int> list(receivers.begin(), receivers.end());
    return g_pReceiverLogic->SaveBasicParamToRcv(m_strPath, m_gammas[m_nCurrent], m_pProgress,
                                                 sender, port, list.empty() ? nullptr : list.data(),
                                                 int(list.size()));
}

uint32_t CSaveRcvParameterDlg::DoSaveSeleted() {
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    const int s = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    const int p = g_pProjectData ? g_pProjectData->GetCurPortIndex() : -1;
    CTileSet* set = PortTiles(sender, p);
    if (!set) return kFailure;
    CTileSet selected;
    set->GetSelTileSet(selected, kLayoutPage);
    if (selected.GetCount() == 0) return kFailure;
    // All selected cabinets are checked, including those of other types, before anything is
    // written, so a mismatch found here leaves the receivers as they were.
    for (int i = 0; i < selected.GetCount(); ++i)
        if (!Connected(s, p, selected.GetTile(i))) return kMismatch;
    // Each receiver of a multi-receiver cabinet is listed on its own here, and selected cabinets
    // of other types drop out.
    const QList<int> list = ChosenReceivers(selected, true);
    if (list.isEmpty()) return kFailure;
    OpenProgress();
    const uint32_t rc = Write(s, p, list);
    m_pProgress->End();
    return rc;
}

uint32_t CSaveRcvParameterDlg::DoSaveCurPort() {
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    const int s = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    const int p = g_pProjectData ? g_pProjectData->GetCurPortIndex() : -1;
    CTileSet* set = PortTiles(sender, p);
    if (!set) return 0;
    if (set->GetCount() == 0) return kFailure;
    SUniform uniform;
    for (int i = 0; i < set->GetCount(); ++i) {
        if (!Connected(s, p, set->GetTile(i))) return kMismatch;
        if (!uniform.Add(set->GetTile(i)->GetType())) break;
    }
    OpenProgress();
    uint32_t rc = 0;
    // A port of one type is written as a whole, but only if that is the chosen type; a mixed port
    // gets a list of its cabinets of the chosen type.
    if (uniform.uniform) {
        rc = HasChosen() && uniform.reference == m_types[m_nCurrent] ? Write(s, p, {-1}) : kFailure;
    } else {
        const QList<int> list = ChosenReceivers(*set, false);
        if (!list.isEmpty()) rc = Write(s, p, list);
    }
    m_pProgress->End();
    return rc;
}

uint32_t CSaveRcvParameterDlg::DoSaveCurSender() {
    if (!g_pProjectData || !g_pSenderLogic) return kFailure;
    const int s = g_pProjectData->GetCurSenderIndex();
    CSender* sender = g_pProjectData->GetSender(s);
    if (!sender) return 0;
    if (!g_pSenderLogic->IsSenderOnline(s)) return kFailure;
    SUniform uniform;
    bool going = true;
    for (int p = 0; p < sender->GetPortCount() && going; ++p) {
        CTileSet* set = PortTiles(sender, p);
        if (!set) continue;
        // A port that is empty in the project must have no receivers connected, or a write to the
        // whole sender would reach cards the project does not know.
        if (set->GetCount() == 0 && g_pSenderLogic->IsPortConnectRcv(s, p)) return kMismatch;
        for (int i = 0; i < set->GetCount() && going; ++i) {
            if (!Connected(s, p, set->GetTile(i))) return kMismatch;
            going = uniform.Add(set->GetTile(i)->GetType());
        }
    }
    bool whole = false;
    // The project shows one type throughout, but the real wiring may differ, so the user decides:
    // yes writes the whole sender in one call, no goes port by port, and anything else ends
    // without a message. Returning here needs no End, as this save has not opened its progress bar
    // yet.
    if (uniform.uniform) {
        const StandardButton answer = CCustomMessageBox::question(
            this, tr("该主控下所有输出口连接的箱体型号是否一致？"), CMB_YesNo, CMB_Cancel);
        if (answer == CMB_Yes)
            whole = true;
        else if (answer != CMB_No)
            return kCancelled;
    }
    QThread::msleep(20);
    OpenProgress();
    for (int v : {2, 5}) {
        m_pProgress->SetValue(v);
        QThread::msleep(15);
    }
    uint32_t rc = 0;
    if (whole) {
        rc = HasChosen() && uniform.reference == m_types[m_nCurrent] ? Write(s, 0xFFFF, {})
                                                                     : kFailure;
    } else {
        const int ports = std::max(1, sender->GetPortCount());
        for (int c = 0; c < sender->GetPortCount(); ++c) {
            CTileSet* set = PortTiles(sender, c);
            if (!set || set->GetCount() == 0) continue;
            // Whole percents per port: with 4 ports, port 1 covers 25 to 50; with 16 the share is
            // 100 / 16 = 6 and the last port ends at 96.
            m_pProgress->SetRange(c * (100 / ports), (c + 1) * (100 / ports));
            SUniform port;
            for (int i = 0; i < set->GetCount(); ++i) port.Add(set->GetTile(i)->GetType());
            if (port.uniform) {
                if (!HasChosen() || port.reference != m_types[m_nCurrent]) continue;
                if (Write(s, c, {-1}) != 0) {
                    rc = kFailure;
                    break;
                }
            } else {
                const QList<int> list = ChosenReceivers(*set, false);
                if (list.isEmpty()) continue;
                rc = Write(s, c, list);
                if (rc != 0) break;
            }
        }
    }
    m_pProgress->End();
    return rc;
}

uint32_t CSaveRcvParameterDlg::DoSaveAllSender() {
    if (!g_pProjectData || !g_pSenderLogic) return 0;
    QList<int> online;
    for (int h = 0; h < g_pProjectData->GetSenderCount(); ++h)
        if (g_pSenderLogic->IsSenderOnline(h) && g_pProjectData->GetSender(h)) online << h;
    const int n = online.size();
    if (n == 0) return 0;
    SUniform all;
    bool going = true;
    for (int h : online) {
        CSender* sender = g_pProjectData->GetSender(h);
        for (int p = 0; p < sender->GetPortCount() && going; ++p) {
            CTileSet* set = PortTiles(sender, p);
            if (!set) continue;
            if (set->GetCount() == 0 && g_pSenderLogic->IsPortConnectRcv(h, p)) return kMismatch;
            for (int i = 0; i < set->GetCount() && going; ++i) {
                if (!Connected(h, p, set->GetTile(i))) return kMismatch;
                // The first difference ends the comparison at all three levels, because the single
                // write for everything is ruled out from then on.
                going = all.Add(set->GetTile(i)->GetType());
            }
        }
        if (!going) break;
    }
    bool single = false;
    if (all.uniform) {
        const StandardButton answer = CCustomMessageBox::question(
            this, tr("所有主控下所有输出口连接的箱体型号是否一致？"), CMB_YesNo, CMB_Cancel);
        if (answer == CMB_Yes)
            single = true;
        else if (answer != CMB_No)
            return kCancelled;
    }
    QThread::msleep(10);
    OpenProgress();
    for (int v : {2, 5}) {
        m_pProgress->SetValue(v);
        QThread::msleep(15);
    }
    uint32_t rc = 0;
    CProductDirectorySet* library = Library();
    CProduct* reference =
        library && all.started ? library->FindProductFromGuid(all.reference) : nullptr;
    // started is needed as well, since uniform stays true when no cabinet has a type, and there
    // would be no reference to look up.
    if (single && all.started) {
        // The reference type's file with the chosen gamma, to every card.
        if (!reference || !g_pReceiverLogic || !HasChosen()) {
            rc = kFailure;
        } else {
            m_strPath = reference->GetParamPath();
            rc = g_pReceiverLogic->SaveBasicParamToRcv(m_strPath, m_gammas[m_nCurrent], m_pProgress,
                                                       -1, -1, nullptr, 0);
        }
        m_pProgress->End();
        return rc;
    }
    for (int h : online) {
        CSender* sender = g_pProjectData->GetSender(h);
        const int ports = std::max(1, sender->GetPortCount());
        SUniform whole;
        for (int p = 0; p < sender->GetPortCount(); ++p) {
            if (CTileSet* set = PortTiles(sender, p))
                for (int i = 0; i < set->GetCount(); ++i) whole.Add(set->GetTile(i)->GetType());
        }
        // A sender of one type takes a single write when that type is the chosen one and none
        // otherwise; a mixed sender goes on to its ports.
        if (whole.uniform) {
            if (!whole.started || !HasChosen() || whole.reference != m_types[m_nCurrent]) continue;
            m_pProgress->SetRange(h * 100 / n, (h * 100 + 100) / n);
            rc = Write(h, -1, {});
            if (rc != 0) break;
            continue;
        }
        const int step = (100 / n) / ports;
        for (int c = 0; c < sender->GetPortCount() && rc == 0; ++c) {
            CTileSet* set = PortTiles(sender, c);
            if (!set || set->GetCount() == 0) continue;
            // Ports of a mixed sender can still be of one type each, so the test is repeated port
            // by port.
            SUniform port;
            for (int i = 0; i < set->GetCount(); ++i) port.Add(set->GetTile(i)->GetType());
            m_pProgress->SetRange((c + ports * h) * step, (c + ports * h + 1) * step);
            if (port.uniform) {
                if (HasChosen() && port.reference == m_types[m_nCurrent]) rc = Write(h, c, {-1});
            } else {
                const QList<int> list = ChosenReceivers(*set, false);
                if (!list.isEmpty()) rc = Write(h, c, list);
            }
        }
        // The port loop stops by itself on a failed write; this carries the stop to the remaining
        // senders.
        if (rc != 0) break;
    }
    m_pProgress->End();
    return rc;
}

void CSaveRcvParameterDlg::ButtonClicked(int button) {
    if (button != 0) return;
    // Runs before the range routines, so a refused save opens no progress bar and writes nothing.
    if (ErrorCheck()) {
        Inform(this, tr("无法保存，请确保需要保存的接收卡都连接在主输出口下。"));
        return;
    }
    uint32_t rc = kFailure;
    switch (m_range) {
        case enSendSelected:
            rc = DoSaveSeleted();
            break;
        case enSendCurPort:
            rc = DoSaveCurPort();
            break;
        case enSendCurSender:
            rc = DoSaveCurSender();
            break;
        case enSendAllSender:
            rc = DoSaveAllSender();
            break;
    }
    // Senders are counted from 0 inside and from 1 in the unconfirmed message, hence the + 1
    // there; without a receiver logic it shows 0. The codes kCancelled and 0xE0830003 end without
    // a message.
    if (rc == 0)
        Inform(this, tr("保存成功。"));
    else if (rc == RC_SAVE_UNCONFIRMED)
        Inform(this,
               tr("写入后主控%1没有应答，无法确认已保存。")
                   .arg((g_pReceiverLogic ? g_pReceiverLogic->GetUnconfirmedSender() : -1) + 1));
    else if (rc == kMismatch)
        Inform(this, tr("工程数据与连接关系不一致，无法保存箱体参数。"));
    else if (rc != kCancelled && rc != 0xE0830003)
        Inform(this, tr("保存失败。"));
}
