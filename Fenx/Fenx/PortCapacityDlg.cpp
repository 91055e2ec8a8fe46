/*
 * Shows a small dialog that works out how heavily one network port is loaded by a picture of a
 * given width, height, rate and colour depth, and how many rows fit at that width. The constructor
 * seeds the inputs from the current sender where there is one, and each later edit runs Calculate
 * again. Calculate reads the inputs together with the sender's port properties and leaves its
 * results in two members and two labels, which GetResultText reads back.
 */
#include "PortCapacityDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "CustomFont.h"
#include "ISenderLogic.h"
#include "PortLoad.h"
#include "ProjectData.h"
#include "HwSenderInfo.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "ShellGlobal.h"
#include "StyleSheetDefine.h"

using namespace fenx;

namespace {
constexpr int kMaxRows = 65535;
}

CPortCapacityDlg::CPortCapacityDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("网口带载计算"));
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    auto addRow = [&](int row, const QString& text, QWidget* field) {
        auto* l = new QLabel(text, this);
        l->setStyleSheet(label);
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
    };
    m_pWidth = new QSpinBox(this);
    m_pWidth->setRange(1, 65535);
    m_pWidth->setValue(1280);
    m_pHeight = new QSpinBox(this);
    m_pHeight->setRange(1, 65535);
    m_pHeight->setValue(512);
    m_pRate = new QSpinBox(this);
    m_pRate->setRange(1, 480);
    m_pDepth = new QComboBox(this);
    for (int d : {8, 10, 12}) m_pDepth->addItem(QString::number(d), d);
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    // Only the low byte of the signal frequency is taken as the rate; zero there, or no sender,
    // gives 60.
    m_pRate->setValue(s && (s->GetSignalFreq() & 0xFF) > 0 ? s->GetSignalFreq() & 0xFF : 60);
    // findData returns -1 for a depth not in the list; qMax turns that into the first entry, 8.
    if (s) m_pDepth->setCurrentIndex(qMax(0, m_pDepth->findData(s->GetColorDepth())));
    addRow(0, tr("宽度"), m_pWidth);
    addRow(1, tr("高度"), m_pHeight);
    addRow(2, tr("帧率"), m_pRate);
    addRow(3, tr("颜色深度"), m_pDepth);
    m_pLoad = new QLabel(this);
    m_pRows = new QLabel(this);
    m_pLoad->setStyleSheet(label);
    m_pRows->setStyleSheet(label);
    grid->addWidget(m_pLoad, 4, 0, 1, 2);
    grid->addWidget(m_pRows, 5, 0, 1, 2);
    auto* close = new QPushButton(tr("关闭"), this);
    close->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    close->setFixedSize(90, 30);
    grid->addWidget(close, 6, 1, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the initial values are set, so filling the fields does not calculate; the
    // call at the end does it once.
    for (QSpinBox* b : {m_pWidth, m_pHeight, m_pRate})
        connect(b, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { Calculate(); });
    connect(m_pDepth, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { Calculate(); });
    setMinimumWidth(360);
    Calculate();
}

// The current sender's port: its rate, split ports, packets and 3D decide
// what one row costs; the settings give the share that may be used.
void CPortCapacityDlg::Calculate() {
    SPortLoadInput in;
    const int sender = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    in.signalFreq = m_pRate->value();
    in.colorDepth = m_pDepth->currentData().toInt();
    in.netPortPercent = g_pConfigData ? ConfiguredNetPortPercent() : 100;
    if (g_pSenderLogic && sender >= 0) {
        in.portCount = g_pSenderLogic->GetPortCount(sender);
        in.splitNetPort = g_pSenderLogic->IsSupportSplitNetPort(sender);
        const float speed = g_pSenderLogic->OutputPortSpeedValue(sender);
        // A speed of zero or less leaves the default of SPortLoadInput in place.
        if (speed > 0) in.portSpeed = speed;
        const bool z = g_pSenderLogic->IsSenderZ();
        in.bigPacket = !z && g_pSenderLogic->IsSendMethodBigBag(sender);
        SHwSender3D d3;
        // d3 is read only after GetSender3DInfo has succeeded.
        in.shift3D = z && g_pSenderLogic->GetSender3DInfo(sender, d3) && d3.bEnable3D ? 1 : 0;
    }
    in.width = m_pWidth->value();
    in.height = m_pHeight->value();
    // Must come before the search, which overwrites in.height.
    m_nLoad = CalcPortLoadPercent(in);
    // The load grows with the rows: the last row count within 100 %.
    int low = 0, high = kMaxRows;
    // mid rounds up so that low = mid always advances: with low 4 and high 5 it is 5, whereas
    // rounding down would give 4 and never end. If a single row already exceeds 100 %, low stays
    // 0.
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        in.height = mid;
        if (CalcPortLoadPercent(in) <= 100)
            low = mid;
        else
            high = mid - 1;
    }
    m_nMaxRows = low;
    m_pLoad->setText(tr("网口带载：%1%").arg(m_nLoad));
    m_pRows->setText(tr("此宽度下一个网口最多带载%1行。").arg(m_nMaxRows));
}

QString CPortCapacityDlg::GetResultText() const {
    return m_pLoad->text() + "\n" + m_pRows->text();
}
