/*
 * Runs a colour measurement behind a modal dialog. The first show creates the measurement and
 * starts it with this dialog as its watcher; a timer then polls its status and progress for the
 * label. Requests for a colour and the end report come back through the On... methods, which pass
 * them on as signals, so that a call from the worker thread reaches the widgets on their own
 * thread. exec waits in a local event loop until closeEvent, which first stops the measurement,
 * ends it.
 */
#include "ChromaMeasureDlg.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "MultiColorMeasurement.h"
#include "StyleSheetDefine.h"

CChromaMeasureDlg::CChromaMeasureDlg(QWidget* parent)
    : CCustomDialog(parent, false), m_pParent(parent) {
    m_pLabel = new QLabel(this);
    m_pLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, QStringLiteral("QLabel"), 12));
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pOkButton = new QPushButton(tr("确定"), this);
    m_pOkButton->setStyleSheet(
        GetFontStyleSheet(g_pushButtonNoArrow, QStringLiteral("QPushButton"), 12));
    m_pOkButton->setFixedSize(50, 20);
    m_pOkButton->hide();
    setAttribute(Qt::WA_ShowModal, true);
    setFixedSize(350, 120);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_pLabel);
    auto* row = new QHBoxLayout();
    row->addStretch();
    row->addWidget(m_pOkButton);
    column->addLayout(row);

    connect(m_pOkButton, &QPushButton::clicked, this, &QWidget::close);
    // Label and button change only through these signals: a queued delivery is what lets
    // OnMeasureFinish run on the measurement's thread without touching a widget there.
    connect(this, &CChromaMeasureDlg::UpdateText, m_pLabel, &QLabel::setText);
    connect(this, &CChromaMeasureDlg::UpdateBtn, m_pOkButton, &QWidget::setVisible);
}

CChromaMeasureDlg::~CChromaMeasureDlg() {
    // The measurement is no child object, so it is deleted by hand, while the label and button its
    // reports lead to still exist.
    delete m_pMeasurement;
}

uint32_t CChromaMeasureDlg::SetWatcher(IMultiColorMeasurementWatcher*) {
    // A foreign watcher is refused, since the dialog itself fills that place in Start.
    return kMeasureNoWatchers;
}

void CChromaMeasureDlg::SetColorMode(enChromameterMesureColorMode mode) {
    // Only stored here; the measurement gets the mode, like the repeat times, at the next Start.
    m_mode = mode;
}

enChromameterMesureColorMode CChromaMeasureDlg::GetColorMode() {
    return m_mode;
}

int32_t CChromaMeasureDlg::GetMeasureStatus() {
    return m_nStatus;
}

void CChromaMeasureDlg::SetRepeatTimes(unsigned int times) {
    m_nRepeatTimes = times;
}

uint32_t CChromaMeasureDlg::ShowMeasureDlg() {
    // Turns exec's 1 for success into 0, the success value of this interface.
    return exec() == 1 ? 0 : 1;
}

uint32_t CChromaMeasureDlg::GetMesureDataAutoCalced(CLxy* out) {
    if (m_pMeasurement == nullptr) return kMeasureFailed;
    // Asks the measurement afresh instead of relying on the status of the last tick; results are
    // handed out only after a full success.
    m_nStatus = m_pMeasurement->GetMeasureStatus();
    if (m_nStatus != enMesureSucceed) return kMeasureFailed;
    return m_pMeasurement->GetMesureDataAutoCalced(out);
}

bool CChromaMeasureDlg::ConnectToScrColorSignal(const QObject* receiver, const char* slot) const {
    if (receiver == nullptr || slot == nullptr) return false;
    // The leading 2 is the code the SIGNAL macro puts before a signature, so slot must be in the
    // form SLOT gives. The result is false when the connection could not be made.
    return static_cast<bool>(
        connect(this, "2SignalScrColor(QColor)", receiver, slot, Qt::AutoConnection));
}

// Needs m_pMeasurement. The watcher goes in first because StartMeasure fails without one; mode and
// repeat times must also be there before it runs.
void CChromaMeasureDlg::Start() {
    m_pMeasurement->SetWatcher(this);
    m_pMeasurement->SetColorMode(m_mode);
    m_pMeasurement->SetRepeatTimes(m_nRepeatTimes);
    if (m_pMeasurement->StartMeasure() != kMeasureOk) {
        // No end report comes from a start that was refused, so the dialog reports it to itself
        // and the button appears.
        OnMeasureFinish();
    } else {
        m_timer.start(kTickMs, this);
    }
}

uint32_t CChromaMeasureDlg::BeginMeasure() {
    // The measurement exists only after the first show, so a call before that fails.
    if (m_pMeasurement == nullptr) return kMeasureFailed;
    Start();
    return kMeasureOk;
}

void CChromaMeasureDlg::showEvent(QShowEvent* event) {
    // A dialog can be shown more than once, for example when restored; only the first time starts
    // a measurement.
    if (m_pMeasurement == nullptr) {
        m_pMeasurement = new CMultiColorMeasurement();
        Start();
    }
    CCustomDialog::showEvent(event);
}

QString CChromaMeasureDlg::ProgressText(int color, int repetition) const {
    const char* texts[] = {
        QT_TR_NOOP("正在进行红色的第%1次测量，共%2次"),
        QT_TR_NOOP("正在进行绿色的第%1次测量，共%2次"),
        QT_TR_NOOP("正在进行蓝色的第%1次测量，共%2次"),
        QT_TR_NOOP("正在进行白色的第%1次测量，共%2次"),
    };
    if (color < 0 || color > 3) return QString();
    // Colour 1 and repetition 0 with 5 repeats give the text for green, time 1 of 5: the
    // repetition counts from 0, the text from 1.
    return tr(texts[color]).arg(repetition + 1).arg(m_nRepeatTimes);
}

void CChromaMeasureDlg::timerEvent(QTimerEvent* event) {
    // Timers other than the measuring one belong to the base class.
    if (event->timerId() != m_timer.timerId()) {
        CCustomDialog::timerEvent(event);
        return;
    }
    if (m_pMeasurement == nullptr) return;
    m_nStatus = m_pMeasurement->GetMeasureStatus();
    // Between two colours the status is enMesureChangeScreen, so the label keeps its last text and
    // the colour and repetition stay as they were.
    if (m_nStatus != enMesuring) return;
    m_nColorNum = m_pMeasurement->GetCurrentColorNum();
    m_nTimes = m_pMeasurement->GetCurrentTimes();
    QString text = ProgressText(m_nColorNum, m_nTimes);
    ++m_nTicks;
    // The dots show that work goes on: ticks 1, 2, 3 and 4 give two, three, one and two dots.
    text += QString(m_nTicks % 3 + 1, QLatin1Char('.'));
    emit UpdateText(text);
}

uint32_t CChromaMeasureDlg::OnChangeScnShow(unsigned char red, unsigned char green,
                                            unsigned char blue) {
    // Without a parent the request fails and no colour is signalled.
    if (m_pParent == nullptr) return kMeasureFailed;
    emit SignalScrColor(QColor(red, green, blue, 255));
    return kMeasureOk;
}

uint32_t CChromaMeasureDlg::OnSingleMeasureFinish() {
    emit UpdateText(ProgressText(m_nColorNum, m_nTimes));
    return kMeasureOk;
}

uint32_t CChromaMeasureDlg::OnMeasureFinish() {
    // Set by closeEvent: the user has already closed the dialog, so neither the button nor a
    // result text is shown.
    if (m_bStopping) {
        // On the measurement's thread: the close happens on the dialog's own.
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return 1;
    }
    // The button appears for a failure as well as for a success, as the user has to confirm both.
    emit UpdateBtn(true);
    m_nStatus = m_pMeasurement != nullptr ? m_pMeasurement->GetMeasureStatus() : enMesureIdle;
    switch (m_nStatus.load()) {
        case enMesureConnectFail:
            emit UpdateText(tr("色度计连接失败。"));
            break;
        case enMesureError:
            emit UpdateText(tr("测量过程发生错误。"));
            break;
        case enMesureSucceed:
            emit UpdateText(tr("测量成功。"));
            break;
        case enMesureIdle:
            break;
        case enMesuring:
            return kMeasureFailed;
        default:
            emit UpdateText(QString());
            break;
    }
    return kMeasureOk;
}

uint32_t CChromaMeasureDlg::OnMinoltaConnected() {
    return kMeasureNoWatchers;
}

uint32_t CChromaMeasureDlg::OnMinoltaDisconnected() {
    return kMeasureNoWatchers;
}

int CChromaMeasureDlg::exec() {
    // The dialog was made modal in the constructor, so show is enough to block the other windows.
    show();
    if (m_pLoop == nullptr) m_pLoop = new QEventLoop(this);
    // Socket events are held back while this loop runs. It ends with exit code 0 in closeEvent, so
    // the result is taken from the status instead.
    m_pLoop->exec(QEventLoop::ExcludeSocketNotifiers);
    return GetMeasureStatus() == enMesureSucceed ? 1 : 0;
}

void CChromaMeasureDlg::reject() {
    // Leads Escape through closeEvent, which stops the measurement and ends the loop of exec.
    close();
}

void CChromaMeasureDlg::closeEvent(QCloseEvent* event) {
    if (m_pMeasurement != nullptr) {
        m_nStatus = m_pMeasurement->GetMeasureStatus();
        if (m_nStatus == enMesuring) {
            // Raised before StopMeasure, so that an end report arriving from the worker meanwhile
            // takes the stopping branch of OnMeasureFinish.
            m_bStopping = true;
            emit UpdateText(tr("正在停止，请稍等。"));
        }
        // Returns once the worker ended; no end report follows it, so the
        // dialog closes now rather than wait for one.
        m_pMeasurement->StopMeasure();
    }
    // Null when the dialog was shown without exec.
    if (m_pLoop != nullptr) m_pLoop->exit(0);
    m_timer.stop();
    // Not the dialog base's close handling: it rejects, which closes again.
    event->accept();
}

QString CChromaMeasureDlg::GetTipsString() const {
    return tr("当前支持的设备类型：柯尼卡美能达CS-2000，Photo Research PR-655。");
}

QString CChromaMeasureDlg::LabelText() const {
    return m_pLabel->text();
}

bool CChromaMeasureDlg::IsOkButtonShown() const {
    return m_pOkButton->isVisible();
}

int CChromaMeasureDlg::MeasureTimerId() const {
    return m_timer.isActive() ? m_timer.timerId() : -1;
}
