/*
 * Sends a brightness of 0 to 100 percent to the selected senders, or to the selected processor
 * input, and shows the value held for them. The slider is the hub: the value box and the quick
 * buttons set it, and its change handler updates the box and sends without saving. Releasing the
 * slider, ending an edit or clicking a quick button then sends once more with saving on. SendData
 * reports failures and leaves the choice of target to Send. RefreshWindow works in the other
 * direction with signals blocked, so that a value read for display is not sent back.
 */
#include "LightAdjWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <utility>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "PortBrightenessAdjDlg.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "XmlDocumentReader.h"

using namespace control;

namespace {
const char kIcon[] = ":/Control/GeneralSet/lightset.svg";
// The button captions start from these values while a click sends m_quickValues, so the initial
// list in the header has to hold the same four numbers.
const int kDefaultQuick[] = {25, 50, 75, 100};

CModuleDataControl* Data() {
    return CModuleDataControl::m_pInstance;
}

// The handle is 14px on a 6px groove, so a margin of -4px on both sides centres it (6 + 2 * 4 =
// 14). Pressed, it is 10px plus two 2px borders, again 14, so it keeps its size. The add-page
// covers the gradient beyond the handle.
const char kSliderStyle[] =
    "QSlider::groove:horizontal{height:6px; border-radius:3px; background:qlineargradient("
    "x1:0, y1:0, x2:1, y2:0, stop:0 black, stop:0.6 rgb(128,128,128), stop:1 white);}"
    "QSlider::handle:horizontal{width:14px; height:14px; margin:-4px 0; border-radius:7px; "
    "background:white;}"
    "QSlider::handle:horizontal:pressed{width:10px; height:10px; margin:-4px 0; "
    "border-radius:7px; background:rgb(145,145,145); border:2px solid white;}"
    "QSlider::add-page:horizontal{background:rgb(6,6,6); border-radius:3px;}"
    "QSlider::groove:horizontal:disabled{background:rgb(90,90,90);}"
    "QSlider::handle:horizontal:disabled{background:rgb(120,120,120);}";
}  // namespace

// The order matters: styles and layout need the controls to exist, and connecting last keeps the
// initial setValue calls from sending 100% to the devices.
CLightAdjWidget::CLightAdjWidget(QWidget* parent)
    : CBaseWidget(kIcon, tr("亮度调节"), parent, false) {
    InitControl();
    InitStyle();
    SetControlRect();
    SetConnection();
}

void CLightAdjWidget::InitControl() {
    QWidget* content = GetContent();
    m_pSlider = new QSlider(Qt::Horizontal, content);
    // The range has to come before the value: a new QSlider ends at 99 and would clamp 100.
    m_pSlider->setRange(0, 100);
    m_pSlider->setValue(100);
    m_pValueBox = new CCustomSpinBox(0, content);
    m_pValueBox->SetMinMax(0, 100);
    m_pValueBox->setValue(100);
    m_pValueBox->setSuffix("%");
    for (int i = 0; i < 4; ++i)
        m_quickButtons << new QPushButton(QString("%1%").arg(kDefaultQuick[i]), content);
    m_pMenuButton = new QPushButton(content);
    m_pMenu = new QMenu(m_pMenuButton);
    m_pReset = m_pMenu->addAction(tr("重置"));
    m_pMenu->addSeparator();
    // These start without text; UpdateActionTexts fills them in from the button captions and the
    // slider, so it has to run after all of them exist.
    for (int i = 0; i < 4; ++i) m_convertActions << m_pMenu->addAction(QString());
    m_pMenuButton->setMenu(m_pMenu);
    m_pPortButton = new QPushButton(tr("输出口亮度调节..."), content);
    m_pPortButton->hide();
    UpdateActionTexts();
}

void CLightAdjWidget::InitStyle() {
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : m_quickButtons) b->setStyleSheet(button);
    m_pPortButton->setStyleSheet(button);
    m_pMenuButton->setStyleSheet(button +
                                 "QPushButton::menu-indicator{subcontrol-position:center;}");
    m_pMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    m_pSlider->setStyleSheet(kSliderStyle);
}

void CLightAdjWidget::SetControlRect() {
    auto* column = new QVBoxLayout(GetContent());
    column->setContentsMargins(0, 0, 0, 0);
    auto* quick = new QHBoxLayout;
    quick->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : m_quickButtons) {
        b->setMinimumSize(65, 26);
        quick->addWidget(b);
    }
    m_pMenuButton->setFixedSize(26, 26);
    quick->addWidget(m_pMenuButton);
    auto* slide = new QHBoxLayout;
    slide->setSpacing(10);
    m_pSlider->setFixedHeight(26);
    m_pSlider->setMinimumWidth(195);
    m_pValueBox->setFixedSize(60, 24);
    slide->addWidget(m_pSlider);
    slide->addWidget(m_pValueBox);
    auto* port = new QHBoxLayout;
    port->addStretch();
    m_pPortButton->setFixedSize(FitWidth(m_pPortButton, 170), 26);
    port->addWidget(m_pPortButton);
    column->addLayout(quick);
    column->addLayout(slide);
    column->addLayout(port);
}

void CLightAdjWidget::SetConnection() {
    // Setting the box fires its textChanged, which sets the slider again; the value is equal by
    // then, so the slider emits nothing and the loop ends there.
    connect(m_pSlider, &QSlider::valueChanged, this, [this](int v) {
        RecolourIcon(v);
        m_pValueBox->setValue(v);
        SendData(v, false);
        UpdateActionTexts();
    });
    // The moves of a drag were sent unsaved; the release repeats the final value with saving on.
    // Qt clears the slider-down state before this signal, so SendData may report failures here.
    connect(m_pSlider, &QSlider::sliderReleased, this,
            [this] { SendData(m_pSlider->value(), true); });
    connect(m_pValueBox, &QDoubleSpinBox::textChanged, this,
            [this] { m_pSlider->setValue(int(m_pValueBox->value())); });
    // Qt emits this on Enter and also when the box loses focus, so leaving the box sends and saves
    // even if the number was not changed.
    connect(m_pValueBox, &QDoubleSpinBox::editingFinished, this,
            [this] { SendData(int(m_pValueBox->value()), true); });
    connect(m_pPortButton, &QPushButton::clicked, this, [this] {
        CPortBrightenessAdjDlg dialog(this);
        dialog.exec();
    });
    for (int i = 0; i < 4; ++i) {
        connect(m_quickButtons[i], &QPushButton::clicked, this, [this, i] {
            // If the slider already stands at this value, setValue emits nothing; the explicit
            // send below still delivers and saves it.
            m_pSlider->setValue(m_quickValues[i]);
            SendData(m_quickValues[i], true);
        });
        connect(m_convertActions[i], &QAction::triggered, this, [this, i] {
            // Redefines the quick button from the slider: with the slider at 60, the first action
            // turns 25% into 60%, and later clicks on that button send 60.
            m_quickValues[i] = m_pSlider->value();
            m_quickButtons[i]->setText(QString("%1%").arg(m_quickValues[i]));
            UpdateActionTexts();
        });
    }
    connect(m_pReset, &QAction::triggered, this, [this] {
        for (int i = 0; i < 4; ++i) {
            m_quickValues[i] = kDefaultQuick[i];
            m_quickButtons[i]->setText(QString("%1%").arg(kDefaultQuick[i]));
        }
        UpdateActionTexts();
    });
}

// Each text names the button's present caption and the slider's value, so this has to run after a
// change of either one.
void CLightAdjWidget::UpdateActionTexts() {
    for (int i = 0; i < m_convertActions.size(); ++i)
        m_convertActions[i]->setText(
            tr("将%1转换为%2%").arg(m_quickButtons[i]->text()).arg(m_pSlider->value()));
}

void CLightAdjWidget::resizeEvent(QResizeEvent* event) {
    CBaseWidget::resizeEvent(event);
}

// Sends and decides whether the user is told. While the slider is held down, the first failure is
// stored and nothing is shown. Otherwise a failure equal to the last one told stays silent, and a
// success clears that memory, so the same failure is told again if it returns later.
void CLightAdjWidget::SendData(int value, bool save) {
    QList<int> senders;
    const uint32_t rc = Send(value, save, senders);
    const QString failure = rc == RC_OK ? QString() : SendFailedText(senders, rc);
    if (m_pSlider->isSliderDown()) {
        // A box now would break off the drag: its first failure is told at
        // the release.
        if (failure.isEmpty())
            m_toldFailure.clear();
        else if (m_dragFailure.isEmpty())
            m_dragFailure = failure;
        return;
    }
    // Taken out before a message can open, so a stored drag failure is told at most once. If the
    // final send fails too, its own failure takes precedence and the stored one is dropped.
    const QString drag = std::exchange(m_dragFailure, QString());
    if (!failure.isEmpty()) {
        if (failure == m_toldFailure) return;
        // Remembered before the message opens: the box may lose focus to it and send again, and
        // the same failure must not open a second message.
        m_toldFailure = failure;
        Inform(this, failure);
        return;
    }
    m_toldFailure.clear();
    if (!drag.isEmpty()) Inform(this, drag);
}

// The senders the value went to, for a failure to name them.
uint32_t CLightAdjWidget::Send(int value, bool save, QList<int>& senders) {
    if (!g_pRuntimeData) return RC_OK;
    QList<int> list;
    int online = 0;
    Data()->GetSelSenderArray(list, online);
    int indexes[255];
    // The fixed array holds 255 indexes, so a longer selection is cut to its first 255.
    const int count = qMin(list.size(), 255);
    for (int i = 0; i < count; ++i) indexes[i] = list[i];
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    if (g_pRuntimeData->GetSelInputIndex() < 0) {
        if (!g_pSenderLogic) return RC_OK;
        // With the all-processors node a null list and a count of -1 address all senders, so the
        // names for a failure are gathered from the project's sender count instead of the
        // selection.
        const bool all = node.nodeType == EnAllProcessorNode;
        const int n = all && g_pProjectData ? g_pProjectData->GetSenderCount() : count;
        for (int k = 0; k < n; ++k) {
            const int i = all ? k : indexes[k];
            // Offline senders are left out of the names a failure message lists.
            if (g_pSenderLogic->IsSenderOnline(i)) senders << i;
        }
        return all ? g_pSenderLogic->SetBrightness(nullptr, -1, value, save)
                   : g_pSenderLogic->SetBrightness(indexes, count, value, save);
    }
    // An input's brightness is always kept.
    const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
    senders << node.nodeSenderIndex;
    return g_pFeedstageLogic
               ? g_pFeedstageLogic->SetInputBrightness(node.nodeSenderIndex, in.slotNum,
                                                       in.sourceIndex, in.sourceType, value, true)
               : RC_OK;
}

// Sender indexes count from 0 and the text counts from 1: senders 0 and 2 are named "1, 3". An
// unlisted code is shown in upper-case hex, so 26 reads 0x1A.
QString CLightAdjWidget::SendFailedText(const QList<int>& senders, uint32_t code) {
    QStringList numbers;
    for (int s : senders) numbers << QString::number(s + 1);
    const QString named = numbers.join(", ");
    switch (code) {
        case RC_SAVE_UNCONFIRMED:
            return tr("写入后主控%1没有应答，无法确认已保存。").arg(named);
        case RC_NO_REPLY:
        case RC_TCP_TIMEOUT:
            return tr("主控%1没有应答，亮度发送失败。").arg(named);
        default:
            return tr("主控%1亮度发送失败（错误码0x%2）。")
                .arg(named)
                .arg(QString::number(code, 16).toUpper());
    }
}

// Walks the whole subtree, the given element included. QDomElement copies share their node, so
// setting the attribute through the local child changes the document itself.
void CLightAdjWidget::setSVGProperty(QDomElement& element, QString tag, QString attribute,
                                     QString value) {
    if (element.tagName() == tag) element.setAttribute(attribute, value);
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement()) continue;
        QDomElement child = n.toElement();
        setSVGProperty(child, tag, attribute, value);
    }
}

// Returns the SVG with all path elements filled in the colour and opacity, or an empty array if
// the file cannot be opened or parsed. The file on disk stays as it is.
QByteArray CLightAdjWidget::changSVG(QString path, QColor colour, double opacity) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QDomDocument doc;
    if (!CXmlDocumentReader::Parse(&file, doc)) return {};
    QDomElement root = doc.documentElement();
    setSVGProperty(root, "path", "fill", rgb2HexStr(colour));
    // Six significant digits hide the float rounding of the caller: 0.35f widened to double still
    // gives "0.35".
    setSVGProperty(root, "path", "fill-opacity", QString::number(opacity, 'g', 6));
    return doc.toByteArray(1);
}

// Each channel is padded to two digits, otherwise a small one would shorten the code: (255, 128,
// 5) gives #ff8005. Alpha is dropped; changSVG passes opacity separately.
QString CLightAdjWidget::rgb2HexStr(QColor colour) {
    return QString("#%1%2%3")
        .arg(colour.red(), 2, 16, QChar('0'))
        .arg(colour.green(), 2, 16, QChar('0'))
        .arg(colour.blue(), 2, 16, QChar('0'));
}

// The value becomes the opacity of the white icon, so 50 gives 0.5 and 0 makes the paths
// invisible.
void CLightAdjWidget::RecolourIcon(int value) {
    const float opacity = float(value) / 100.0f;
    const QByteArray svg = changSVG(kIcon, QColor(255, 255, 255), double(opacity));
    QPixmap pixmap(GetIconLabel()->size());
    // A new QPixmap has undefined content, so it is cleared before the faded icon is blended onto
    // it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    // The style sheet's image would draw the full icon over the faded one.
    GetIconLabel()->setStyleSheet("QLabel{background:transparent; border:0px;}");
    GetIconLabel()->setPixmap(pixmap);
}

void CLightAdjWidget::RefreshWindow() {
    if (!Data()->IsShowLightAdjWidget()) {
        hide();
        return;
    }
    show();
    const bool editable = Data()->IsEditable();
    // Sets the children one by one; the setEnabled calls on the panel below act on top of this,
    // and a disabled panel disables its children whatever they were given here.
    for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(editable);
    // Without the blocking, setValue below would run the change handlers and send the displayed
    // value to the devices. The previous states are kept and restored.
    const bool sliderBlocked = m_pSlider->blockSignals(true);
    const bool boxBlocked = m_pValueBox->blockSignals(true);
    QList<int> list;
    Data()->GetSelSenderArray(list);
    const bool input = g_pRuntimeData && g_pRuntimeData->GetSelInputIndex() >= 0;
    // Stays at 100 when there is no online sender or the logic needed to read a value is absent.
    int value = 100;
    if (input) {
        const SSelInputVideoInfo in = g_pRuntimeData->GetSelInputInfo();
        setEnabled(in.sourceType != 37);
        if (g_pFeedstageLogic && g_pProjectData)
            value = g_pFeedstageLogic->GetInputBrightness(
                g_pProjectData->GetCurSenderIndex(), in.slotNum, in.sourceIndex, in.sourceType);
    } else {
        setEnabled(true);
        int chosen = -1;
        if (g_pSenderLogic) {
            if (g_pRuntimeData &&
                g_pRuntimeData->GetCurSelectNode().nodeType == EnAllProcessorNode) {
                // One value has to stand for several senders: the first online one of all, or the
                // first online one of the selection.
                chosen = g_pSenderLogic->GetFirstONScIndex();
            } else {
                for (int index : list)
                    if (g_pSenderLogic->IsSenderOnline(index)) {
                        chosen = index;
                        break;
                    }
            }
        }
        CSender* s = chosen >= 0 && g_pProjectData ? g_pProjectData->GetSender(chosen) : nullptr;
        if (s) value = s->GetBrightness();
    }
    m_pSlider->setValue(value);
    m_pValueBox->setValue(value);
    // The blocked change handler did not do this, so the menu texts are brought up to date here.
    UpdateActionTexts();
    m_pSlider->blockSignals(sliderBlocked);
    m_pValueBox->blockSignals(boxBlocked);
    // Hidden first, then shown again if at least one selected sender supports it; with an input
    // selected it stays hidden.
    m_pPortButton->hide();
    if (!input && g_pSenderLogic)
        for (int index : list)
            if (g_pSenderLogic->IsSupportPortBrightness(index)) {
                m_pPortButton->show();
                break;
            }
}
