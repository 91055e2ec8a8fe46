/*
 * Runs the page that loads a colour table into a record owned by the selected sender, shows it on
 * six cube faces and transmits it. A control handler writes the record first and then calls a
 * DoSend method, which reads the values back from the sender, so storing must come before sending.
 * SetControlStatus goes the other way and copies the record into the controls without sending. The
 * constructor only creates the controls; the preview, timer, layouts and connections wait for the
 * first show. Transfers pause between commands, and a record pointer must be fetched again after
 * such a pause.
 */
#include "3DLUT.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextCodec>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "3DLUTFile.h"
#include "3DLUTPreview.h"
#include "ControlGlobal.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "CustomLineEdit.h"
#include "CustomProgressbar.h"
#include "CustomSwitchButton.h"
#include "GradingTargetMenu.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProcessorVDefine.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SenderParam.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// Answered by the DoSend methods when there is no sender or no sender logic. The packet loop in
// DoSend3DLUTData also stops when the logic itself answers this code.
constexpr uint32_t kNoSender = 0x80000008;

// Faces count from 0 in code and from 1 in the resources: face 0 is side1.svg, face 5 is
// side6.svg.
QString FacePath(int face) {
    return QString(":/Control/3DLUT/side%1.svg").arg(face + 1);
}

// The 32-bit format lets the pixel loops below read and write plain ARGB values. An image that
// fails to load stays null with zero width, so those loops do nothing.
QImage LoadFace(int face) {
    return QImage(FacePath(face)).convertToFormat(QImage::Format_ARGB32);
}

// GBK bytes of a text in a fixed field; a text that fills it keeps no zero.
void CopyGbk(char* field, size_t size, const QString& text) {
    // The codec is looked up once and kept; without GBK support the local 8-bit encoding is used.
    // Bytes behind the text are not written, so the caller must zero the field first: 5 bytes in a
    // 128-byte field leave 123 untouched.
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    const QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLocal8Bit();
    std::memcpy(field, bytes.constData(), std::min(size, size_t(bytes.size())));
}
}  // namespace

// m_pPreview and m_pTimer are still null when this returns, so code that can run before the first
// show has to test m_pPreview.
C3DLUT::C3DLUT(QWidget* parent) : CBaseWidget(parent) {
    setMinimumHeight(650);
    setFixedWidth(960);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // Radii 0, 12, 12, 0: the rectangle from (0, 12) to (11, 11).
    setBackGroundColor(QColor("#212223"), 0, QRect(QPoint(0, 12), QPoint(11, 11)));
    InitControl();
}

// Can be null, and callers test it before each use.
CSender* C3DLUT::Sender() const {
    return m_pTargets->Sender();
}

// Without sender logic the page behaves as for a processor of another kind, which hides the source
// choice.
bool C3DLUT::IsProcessorV() const {
    return g_pSenderLogic && g_pSenderLogic->IsProcessorV();
}

// Fills all three values from the target menu. Callers set them to 0 beforehand and fetch them
// anew for each operation, so a changed selection takes effect at once.
void C3DLUT::Selected(int& slot, int& source, int& type) const {
    m_pTargets->SelectedTarget(slot, source, type);
}

// Looks the record up by the current selection on every call. The result points into the sender's
// data and is not owned here; do not keep it across a pause or a dialog, since the event loop may
// change the selection or the data.
SInputVideo3DLUTParam* C3DLUT::Record() const {
    CSender* s = Sender();
    if (!s) return nullptr;
    int slot = 0;
    int source = 0;
    int type = 0;
    Selected(slot, source, type);
    return s->Get3DLUTData(slot, source);
}

// Only creates the controls and gives them their parents; sizes and layouts follow in
// InitControlStyle and SetControlRect.
void C3DLUT::InitControl() {
    QWidget* area = GetContent();
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    m_pResetBtn = new CCustomImageButton("ToolBar/Reset", area, false, true, true, true);
    m_pResetBtn->setToolTip(tr("重置"));
    m_pBoardLabel = new CCustomLabel(tr("子板:"), area);
    m_pSourceLabel = new CCustomLabel(tr("信号:"), area);
    m_pBoardCombo = new CCustomComboBox(area);
    m_pSourceCombo = new CCustomComboBox(area);
    m_pSwitch = new CCustomSwitchButton(area);
    m_pInputLabel = new CCustomLabel(area);
    for (CCustomLabel* l : {m_pBoardLabel, m_pSourceLabel, m_pInputLabel}) l->setStyleSheet(label);
    m_pAllSignal = new QCheckBox(tr("应用于当前主控的所有信号"), area);
    m_pSaveBtn = new QPushButton(tr("保存"), area);
    m_pPreviewArea = new CCustomLabel(area);
    m_pPreviewFrame = new CCustomLabel(m_pPreviewArea);
    m_pLoadGroup = new CCustomGroupBox(tr("载入LUT"), m_pPreviewArea);
    m_pLoadLabel = new CCustomLabel(tr("载入文件"), m_pLoadGroup);
    m_pTitleLabel = new CCustomLabel(tr("文件名称"), m_pLoadGroup);
    m_pStrengthLabel = new CCustomLabel(tr("强度"), m_pLoadGroup);
    m_pFileEdit = new QLineEdit(m_pLoadGroup);
    m_pTitleEdit = new QLineEdit(m_pLoadGroup);
    m_pFileEdit->setReadOnly(true);
    m_pTitleEdit->setReadOnly(true);
    m_pBrowseBtn = new QPushButton(tr("浏览..."), m_pLoadGroup);
    m_pSlider = new QSlider(Qt::Horizontal, m_pLoadGroup);
    m_pStrengthEdit = new CCustomLineEdit(m_pLoadGroup, "%");
    // Must come after both combo boxes exist, because the menu object is handed them here. From
    // then on Sender, Selected and Record work through it.
    m_pTargets = new CGradingTargetMenu(CGradingTargetMenu::en3DLUTPage, m_pBoardCombo,
                                        m_pSourceCombo, this);
    // This callback may arrive before the first show, when the preview does not exist yet, hence
    // the test.
    m_pTargets->statusRefresh = [this] {
        SetControlStatus();
        if (m_pPreview) m_pPreview->update();
    };
}

// Needs m_pPreview, which it sizes and turns to its starting angle without a null test, so
// showEvent creates the preview first.
void C3DLUT::InitControlStyle() {
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString edit = GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12);
    const QString push = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pResetBtn->setFixedSize(25, 25);
    m_pBoardCombo->setFixedSize(100, 25);
    m_pSourceCombo->setFixedSize(100, 25);
    m_pAllSignal->setFixedHeight(25);
    m_pAllSignal->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pAllSignal->hide();
    m_pSaveBtn->setFixedSize(140, 25);
    m_pSaveBtn->setStyleSheet(push);
    m_pSaveBtn->hide();
    m_pPreviewArea->setFixedSize(912, 520);
    m_pPreviewArea->setStyleSheet(
        "QLabel{background:#18191B; border:1px solid black; border-radius:6px;}");
    m_pPreviewFrame->setFixedSize(300, 190);
    m_pPreviewFrame->setStyleSheet(
        "QLabel{background:qradialgradient(spread:pad, cx:0.5, cy:0.5, radius:0.5, fx:0.5, "
        "fy:0.9, stop:0 black, stop:0.4 #0f0f0f, stop:1 #18181b); border:0px; "
        "border-radius:6px; color:white;}");
    m_pLoadGroup->setFixedSize(580, 200);
    m_pLoadGroup->setStyleSheet(
        "QLabel{background:#121212; border: 1px solid black; border-radius:6px; color:white;}");
    for (CCustomLabel* l : {m_pLoadLabel, m_pTitleLabel, m_pStrengthLabel}) {
        l->setFixedSize(80, 25);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(label);
    }
    for (QLineEdit* e : {m_pFileEdit, m_pTitleEdit}) {
        e->setFixedSize(350, 25);
        e->setStyleSheet(edit);
    }
    m_pBrowseBtn->setFixedSize(80, 25);
    m_pBrowseBtn->setStyleSheet(push);
    m_pSlider->setFixedSize(350, 45);
    // The slider counts tenths of a percent: 1000 is 100.0 %, 655 is 65.5 %. OnSliderValue and
    // SetControlStatus convert with the same factor 10.
    m_pSlider->setRange(0, 1000);
    m_pSlider->setStyleSheet(GetSliderStyle(0));
    // Lets eventFilter see press and release, which decide when a dragged strength is saved.
    m_pSlider->installEventFilter(this);
    m_pStrengthEdit->setFixedSize(80, 25);
    m_pStrengthEdit->setStepValue(-1, 0, 1000, 1);
    m_pStrengthEdit->setStyleSheet(edit);
    m_pStrengthEdit->installEventFilter(this);
    m_pPreview->setFixedSize(180, 180);
    m_pPreview->rotateBy(320, 320, -336);
}

// Places the controls in nested layouts. It also adds m_pPreview, so it too has to run after the
// preview is created, and only once, since a widget takes just one layout.
void C3DLUT::SetControlRect() {
    auto* outer = new QVBoxLayout(GetContent());
    outer->setContentsMargins(25, 20, 25, 5);
    outer->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(5);
    top->addWidget(m_pBoardLabel);
    top->addWidget(m_pBoardCombo);
    top->addSpacing(10);
    top->addWidget(m_pSourceLabel);
    top->addWidget(m_pSourceCombo);
    top->addSpacing(10);
    top->addWidget(m_pResetBtn);
    top->addStretch();
    top->addWidget(m_pSwitch);
    top->addWidget(m_pInputLabel);
    outer->addLayout(top);
    outer->addSpacing(4);
    outer->addWidget(m_pPreviewArea);
    outer->addSpacing(20);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_pAllSignal);
    bottom->addWidget(m_pSaveBtn);
    outer->addLayout(bottom);
    outer->addStretch();

    auto* area = new QVBoxLayout(m_pPreviewArea);
    area->setSpacing(20);
    area->addStretch();
    area->addWidget(m_pPreviewFrame, 0, Qt::AlignHCenter);
    area->addWidget(m_pLoadGroup, 0, Qt::AlignHCenter);
    area->addStretch(2);
    auto* frame = new QHBoxLayout(m_pPreviewFrame);
    frame->addWidget(m_pPreview, 0, Qt::AlignCenter);

    auto* group = new QVBoxLayout(m_pLoadGroup->GetMainView());
    // Adds one row to the group, in call order. The closing stretch takes the spare width, so the
    // widgets stay together at the left.
    auto row = [group](std::initializer_list<QWidget*> widgets) {
        auto* r = new QHBoxLayout;
        for (QWidget* w : widgets) r->addWidget(w);
        r->addStretch();
        group->addLayout(r);
    };
    row({m_pLoadLabel, m_pFileEdit, m_pBrowseBtn});
    row({m_pTitleLabel, m_pTitleEdit});
    row({m_pStrengthLabel, m_pSlider, m_pStrengthEdit});
}

// Must run only once, or each signal would be handled twice and, for the switch, the second run
// would undo the first.
void C3DLUT::SetConnection() {
    // The signal's own value is ignored: the new state is the opposite of the stored flag, so the
    // record decides and the switch is then set to match. A stored false becomes true, is sent and
    // saved, and SetControlStatus then unlocks the strength controls.
    connect(m_pSwitch, &CCustomSwitchButton::checked, this, [this](bool) {
        CSender* s = Sender();
        if (!s) return;
        int slot = 0;
        int source = 0;
        int type = 0;
        Selected(slot, source, type);
        const bool on = !s->Get3DLUTEnable(slot, source);
        s->Set3DLUTEnable(on, slot, source);
        m_pSwitch->setOpen(on, true);
        DoSend3DLUTEnableBitWith(true);
        SetControlStatus();
    });
    connect(m_pBrowseBtn, &QPushButton::clicked, this, &C3DLUT::OnBrowse);
    connect(m_pResetBtn, &QToolButton::clicked, this, &C3DLUT::OnReset);
    connect(m_pSaveBtn, &QPushButton::clicked, this, &C3DLUT::OnSave);
    connect(m_pSlider, &QSlider::valueChanged, this, &C3DLUT::OnSliderValue);
    // The value goes through the slider, whose valueChanged runs OnSliderValue. That stores and
    // sends the strength before the save below, so the save covers the new value. The slider
    // limits it to 0 to 1000 and stays silent if it is unchanged.
    connect(m_pStrengthEdit, &CCustomLineEdit::valueIntChange, this, [this](int value) {
        m_pSlider->setValue(value);
        // A value that does not come from a drag was typed.
        if (!m_bFieldDragging && g_pSenderLogic)
            g_pSenderLogic->SaveParamToSender(m_pTargets->SenderIndex());
    });
    // A drag in the field is saved once, when it ends, instead of at each step.
    connect(m_pStrengthEdit, &CCustomLineEdit::moveReleaseEdit, this, [this] {
        if (g_pSenderLogic) g_pSenderLogic->SaveParamToSender(m_pTargets->SenderIndex());
    });
}

// Builds the rest of the page on the first show; m_bShown turns later shows into a plain base
// call. The order is fixed: preview first because the styles and layouts use it, connections last
// so that setting up the controls triggers no handler.
void C3DLUT::showEvent(QShowEvent* event) {
    CBaseWidget::showEvent(event);
    if (m_bShown) return;
    m_bShown = true;
    m_pPreview = new C3DLUTPreview(this);
    m_pTimer = new QTimer(this);
    // Turns the cube by one step on two axes every 20 ms, about 50 times a second.
    connect(m_pTimer, &QTimer::timeout, this, [this] { m_pPreview->rotateBy(0, -1, -1); });
    m_pTimer->start(20);
    InitControlStyle();
    SetControlRect();
    SetConnection();
}

// Watches the mouse on the slider and the strength field to tell a drag from its end. Moving the
// slider sends each value without saving; the save waits for the release. The events are only
// observed here and then go on to the base class.
bool C3DLUT::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pSlider) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_bPressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (m_bPressed && m_bChanged && g_pSenderLogic && g_pProjectData)
                g_pSenderLogic->SaveParamToSender(g_pProjectData->GetCurSenderIndex());
            // Both flags are cleared at each release, so a click that moves nothing saves nothing
            // and the next drag starts fresh.
            m_bPressed = false;
            m_bChanged = false;
        }
    } else if (watched == m_pStrengthEdit) {
        // While this is true, the valueIntChange handler passes values on but does not save them.
        if (event->type() == QEvent::MouseButtonPress) m_bFieldDragging = true;
        if (event->type() == QEvent::MouseButtonRelease) m_bFieldDragging = false;
    }
    return CBaseWidget::eventFilter(watched, event);
}

// Takes tenths of a percent. A value of 655 is stored as 65.5 and reaches the preview as a weight
// of 0.655. The strength has to be stored before DoSender3DLUTStrength, which reads it back from
// the sender; false leaves saving to the caller or to the mouse release.
void C3DLUT::OnSliderValue(int value) {
    const float strength = float(value) / 10.f;
    if (CSender* s = Sender()) {
        int slot = 0;
        int source = 0;
        int type = 0;
        Selected(slot, source, type);
        s->Set3DLutStrength(strength, slot, source);
    }
    m_pStrengthEdit->setNumber(value, false);
    DoSender3DLUTStrength(false);
    DealImageAphla(strength / 100.f);
    // Changes made without the mouse button held, such as setValue from the strength field, are
    // not marked for the release.
    if (m_bPressed) m_bChanged = true;
}

// The steps build on each other: the sender index first, then the boards, then the sources, and
// last the status of the target this leaves selected.
void C3DLUT::RefreshWindow() {
    m_pTargets->RefreshSenderIndex();
    m_pTargets->UpdateBoarderMenu();
    m_pTargets->UpdateSourceMenu();
    SetControlStatus();
    if (m_pPreview) m_pPreview->update();
}

// Copies the selected record into the controls. Without a sender the controls keep what they show.
void C3DLUT::SetControlStatus() {
    CSender* s = Sender();
    if (!s) return;
    // Comes before Selected, so the values read below belong to the target as it stands after this
    // check.
    m_pTargets->CheckStoredTarget();
    int slot = 0;
    int source = 0;
    int type = 0;
    Selected(slot, source, type);
    const bool locked = IsPageLocked();
    m_pSwitch->setOpen(s->Get3DLUTEnable(slot, source), true);
    // Sets every unnamed widget below the content area at once; widgets with an object name keep
    // their own state. The finer rules for the switch and the strength controls must follow this
    // loop, or it would enable them again.
    for (QWidget* w : GetContent()->findChildren<QWidget*>())
        if (w->objectName().isEmpty()) w->setEnabled(!locked);
    const bool v = IsProcessorV();
    m_pSourceCombo->setVisible(v);
    m_pSourceLabel->setVisible(v);
    const float strength = s->Get3DLUTStrength(slot, source);
    {
        // Without the blocker, setValue would run OnSliderValue, and merely showing a record would
        // store and send its strength.
        const QSignalBlocker block(m_pSlider);
        m_pSlider->setValue(int(strength * 10));
    }
    const QString name = s->Get3DLUTFileName(slot, source);
    // A name that does not end in "cube" counts as no file. The emptied field then also hides the
    // title row and disables the switch further down.
    if (name.right(4) == "cube")
        m_pFileEdit->setText(name);
    else
        m_pFileEdit->clear();
    const QString title = s->Get3DLUTFileTitle(slot, source);
    // The title row shows only beside a loaded file and from 10 characters on: a title of 9 hides
    // it, one of 10 shows it. It tests the file field, so that must be filled first.
    const bool titled = title.size() >= 10 && !m_pFileEdit->text().isEmpty();
    m_pTitleLabel->setVisible(titled);
    m_pTitleEdit->setVisible(titled);
    m_pTitleEdit->setText(title);
    // There is nothing to switch on without a loaded file.
    m_pSwitch->setEnable(!locked && !m_pFileEdit->text().isEmpty());
    // Strength can be changed only while the table is switched on; isOpen reflects the stored flag
    // set above.
    const bool weighted = !locked && m_pSwitch->isOpen();
    m_pSlider->setEnabled(weighted);
    m_pStrengthEdit->setEnabled(weighted);
    m_pStrengthEdit->setNumber(double(strength), false);
    if (v && g_pFeedstageLogic)
        m_pInputLabel->setText(g_pFeedstageLogic->GetProcessorInputTypeName(
            m_pTargets->SenderIndex(), slot, source, type, true, true));
    else
        m_pInputLabel->setText(tr("全部信号"));
    m_pLoadGroup->setEnabled(!locked);
}

// Imports, sends and previews a file. The import creates the bar but this method owns it, so each
// way out deletes it. It is still null if the dialog was cancelled or the file did not open.
void C3DLUT::OnBrowse() {
    CCustomProgressbar* bar = nullptr;
    uint32_t r = DoImport3DLUTFile(&bar);
    if (r == C3DLUTFile::kBadFile) {
        if (bar) bar->End();
        delete bar;
        Inform(this, tr("浏览文件失败。"));
        return;
    }
    // Any other code, such as a cancelled dialog, ends quietly without a message.
    if (r != 0) {
        delete bar;
        return;
    }
    // The table goes out twice: first without clearing, then with the clear step, which moves the
    // bar. The second call passes false for report because this method shows its own message.
    DoSend3DLUTData(false, nullptr, true);
    Pause(1000);
    DoSend3DLUTData(true, bar, false);
    Pause(1000);
    // The import has set the strength to 100, so it must be sent too; true also saves the sender's
    // parameters.
    r = DoSender3DLUTStrength(true);
    if (bar) bar->End();
    delete bar;
    if (r == 0) {
        SetControlStatus();
        Update3DPreView(false);
    } else {
        Inform(this, tr("导入失败。"));
    }
}

// Resets the record first, so the commands that follow read and send the reset name, switch and
// strength.
void C3DLUT::OnReset() {
    m_pFileEdit->clear();
    m_pTitleEdit->clear();
    if (CSender* s = Sender()) {
        int slot = 0;
        int source = 0;
        int type = 0;
        Selected(slot, source, type);
        s->Reset3DLUTData(slot, source);
    }
    DoSend3DLUTFileName(false);
    DoSend3DLUTEnableBitWith(false);
    // The float table survives the reset: the last table goes out again,
    // switched off.
    DoSend3DLUTData(false, nullptr, true);
    DoSender3DLUTStrength(true);
    SetControlStatus();
    // Stores the plain faces as the processed ones too, so a later strength change mixes equal
    // images and the cube keeps its original colours.
    Update3DPreView(true);
}

// Sends the stored table again with the clear step. The bar is a local object that outlives the
// call using it.
void C3DLUT::OnSave() {
    CCustomProgressbar bar;
    bar.setLabelText(tr("保存中..."));
    bar.setRange(0, 100);
    const uint32_t r = DoSend3DLUTData(true, &bar, true);
    bar.End();
    Inform(this, r == 0 ? tr("保存成功。") : tr("保存失败。"));
}

// Scheme 1 gives green, 2 gives blue, and any other number gives grey to white. Each colour is the
// list of four numbers inside rgba(): %1 is the middle of the groove, %2 its end and the end of
// the filled part.
QString C3DLUT::GetSliderStyle(int scheme) {
    QString middle = "128, 128, 128, 255";
    QString end = "255, 255, 255, 255";
    if (scheme == 1) {
        middle = "0, 128, 0, 255";
        end = "0, 255, 0, 255";
    } else if (scheme == 2) {
        middle = "0, 0, 128, 255";
        end = "0, 0, 255, 255";
    }
    return QString(
               "QSlider{background:transparent;}"
               "QSlider::groove:horizontal{height:12px; border-radius:6px; "
               "background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(20,20,20), "
               "stop:0.5 rgba(%1), stop:1 rgba(%2));}"
               "QSlider::sub-page:horizontal{height:12px; border-radius:6px; "
               "background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(20,20,20), "
               "stop:1 rgba(%2));}"
               "QSlider::handle:horizontal{width:10px; margin:-4px 0px; "
               "image:url(:/Control/Slider/Vertical/Normal.svg);}"
               "QSlider::handle:horizontal:pressed{image:url(:/Control/Slider/Vertical/Down.svg);}"
               "QSlider::handle:horizontal:disabled{"
               "image:url(:/Control/Slider/Vertical/Disable.svg);}"
               "QSlider::groove:horizontal:disabled{background:rgb(80,80,80);}"
               "QSlider::sub-page:horizontal:disabled{background:rgb(80,80,80);}")
        .arg(middle, end);
}

// ---- preview processing ----

void C3DLUT::Update3DPreView(bool unprocessed) {
    // Rebuilds m_processed with six faces in index order, which DealImageAphla relies on. They are
    // kept at full strength, without the strength setting. The preview gets a deep copy, so its
    // pixels are separate from the stored ones.
    m_processed.clear();
    for (int i = 0; i < 6; ++i) {
        QImage face = LoadFace(i);
        if (!unprocessed) DealImageFile(face);
        m_processed << face;
        if (m_pPreview) m_pPreview->SetTexture(face.copy(), i);
    }
}

// Changes the image in place. The conversion comes first because setPixel needs a 32-bit format to
// take direct colour values. Alpha is carried over unchanged.
void C3DLUT::DealImageFile(QImage& image) const {
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            int rgb[3] = {qRed(p), qGreen(p), qBlue(p)};
            DealInterpolation(rgb);
            image.setPixel(x, y, qRgba(rgb[0], rgb[1], rgb[2], qAlpha(p)));
        }
}

// Replaces the three 0 to 255 channels with the table's result. Without a record an empty table is
// passed instead of following a null pointer.
void C3DLUT::DealInterpolation(int rgb[3]) const {
    static const std::vector<float> kNone;
    const SInputVideo3DLUTParam* r = Record();
    C3DLUTFile::Interpolate(r ? r->tableF : kNone, rgb);
}

// Expects a weight from 0 to 1 and does nothing above 1 or before Update3DPreView has run. Each
// call starts from freshly loaded faces and leaves m_processed alone, so repeated slider moves do
// not add up.
void C3DLUT::DealImageAphla(float strength) {
    if (strength > 1.f || m_processed.isEmpty()) return;
    for (int i = 0; i < m_processed.size(); ++i) {
        const QImage& done = m_processed[i];
        QImage plain = LoadFace(i);
        for (int x = 0; x < plain.width() && x < done.width(); ++x)
            for (int y = 0; y < plain.height() && y < done.height(); ++y) {
                const QRgb u = plain.pixel(x, y);
                const QRgb p = done.pixel(x, y);
                auto mix = [strength](int processed, int original) {
                    // Original 100 and processed 200 at weight 0.25 give 75 + 50 = 125; fractions
                    // are cut off.
                    return int(float(original) * (1.f - strength) + float(processed) * strength);
                };
                plain.setPixel(x, y,
                               qRgba(mix(qRed(p), qRed(u)), mix(qGreen(p), qGreen(u)),
                                     mix(qBlue(p), qBlue(u)), 255));
            }
        if (m_pPreview) m_pPreview->SetTexture(plain, i);
    }
}

// ---- import and transfer ----

uint16_t C3DLUT::SetFloatToWord(float value, uint8_t integerBits, uint8_t fractionBits) {
    return C3DLUTFile::SetFloatToWord(value, integerBits, fractionBits);
}

// Blue runs fastest, then green (17 entries), then red (17 * 17 = 289), with three floats per
// point. Point (1, 2, 3) is entry 289 + 34 + 3 = 326 and starts at float 978. Without a record, or
// with a position outside the table, the result is a zero vector.
QVector3D C3DLUT::GetColor(int red, int green, int blue) const {
    const SInputVideo3DLUTParam* r = Record();
    const int at = (red * 289 + green * 17 + blue) * 3;
    if (!r || at < 0 || size_t(at) + 2 >= r->tableF.size()) return QVector3D();
    return QVector3D(r->tableF[size_t(at)], r->tableF[size_t(at) + 1], r->tableF[size_t(at) + 2]);
}

// Reads a chosen file into the selected record and sends nothing. If bar is given, it receives a
// new dialog once the file is open, and the caller must delete it, also after a failure.
uint32_t C3DLUT::DoImport3DLUTFile(CCustomProgressbar** bar) {
    CSender* s = Sender();
    if (!s) return 1;
    SInputVideo3DLUTParam* record = Record();
    if (!record) return C3DLUTFile::kNoTable;
    const QString path = RunFileDialog(this, false, tr("导入cube文件"), QString(), "*.cube");
    if (path.isEmpty()) return C3DLUTFile::kNoTable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return C3DLUTFile::kBadFile;
    CCustomProgressbar* dialog = nullptr;
    if (bar) {
        dialog = new CCustomProgressbar(this);
        dialog->setLabelText(tr("加载中..."));
        dialog->setRange(0, 100);
        dialog->SetValue(5);
        *bar = dialog;
    }
    // Read whole before anything is stored: a refused file leaves the
    // record as it was.
    S3DLUTFileData data;
    data.title = record->fileTitle;
    // A large file takes seconds: the bar moves from 5 to 25 with the bytes
    // read, and the window keeps painting meanwhile.
    const uint32_t r = C3DLUTFile::Parse(file, data, [dialog](qint64 done, qint64 total) {
        if (!dialog) return;
        // Half of the bytes read gives 5 + 10 = 15; the minimum keeps the bar from passing 25.
        if (total > 0) dialog->SetValue(5 + int(20 * std::min(done, total) / total));
        // User input is held back, so no click can start a second import or change the target
        // during the reading, while timers and painting go on.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (dialog) dialog->SetValue(25);
    file.close();
    if (r != 0) return C3DLUTFile::kBadFile;
    // The reading may have run the event loop; find the record again.
    record = Record();
    if (!record) return C3DLUTFile::kNoTable;
    // Only the float table is replaced here; the 16-bit words are built from it by
    // DoSend3DLUTData.
    record->tableF = std::move(data.table);
    record->fileTitle = data.title;
    // Keeps the part after the last slash: "D:/lut/film.cube" becomes "film.cube".
    record->fileName = path.section('/', -1);
    record->bEnable = true;
    record->strength = 100;
    return 0;
}

// Sends the on/off flag and then the bit width, 100 ms apart. If the flag is refused, it returns
// at once, without sending the width or saving.
uint32_t C3DLUT::DoSend3DLUTEnableBitWith(bool save) {
    CSender* s = Sender();
    if (!s || !g_pSenderLogic) return kNoSender;
    const int index = m_pTargets->SenderIndex();
    int slot = 0;
    int source = 0;
    int type = 0;
    Selected(slot, source, type);
    S3DLUTOnOff onOff;
    onOff.slotNum = slot;
    onOff.videoIndex = source;
    onOff.unread = 0;
    onOff.enable = s->Get3DLUTEnable(slot, source) ? 1 : 0;
    uint32_t r = g_pSenderLogic->SetSender3DLUTOnOff(&onOff, index);
    if (r != 0) return r;
    Pause(100);
    S3DLUTBitWidth width;
    width.slotNum = slot;
    width.videoIndex = source;
    width.unread = 0;
    const int depth = s->GetColorDepth();
    // Depth 10 is sent as 1 and 12 as 2; every other depth, 8 included, is sent as 0.
    width.bitWidth = depth == 10 ? 1 : depth == 12 ? 2 : 0;
    r = g_pSenderLogic->SetSender3DLUTBitWidth(&width, index);
    if (!save) return r;
    // The save still runs after a failed send, but a good save must not
    // hide that failure.
    const uint32_t saved = g_pSenderLogic->SaveParamToSender(index);
    return r != 0 ? r : saved;
}

// Unlike the switch and strength commands, this one saves only after a successful send.
uint32_t C3DLUT::DoSend3DLUTFileName(bool save) {
    CSender* s = Sender();
    if (!s || !g_pSenderLogic) return kNoSender;
    const int index = m_pTargets->SenderIndex();
    int slot = 0;
    int source = 0;
    int type = 0;
    Selected(slot, source, type);
    // Zeroed because CopyGbk adds no end mark. The file name takes bytes 0 to 127 and the title
    // 128 to 255.
    S3DLUTName name{};
    name.slotNum = slot;
    name.videoIndex = source;
    CopyGbk(name.fileName, 128, s->Get3DLUTFileName(slot, source));
    CopyGbk(name.fileName + 128, 128, s->Get3DLUTFileTitle(slot, source));
    const uint32_t r = g_pSenderLogic->SetSender3DLUTName(index, &name);
    if (r == 0 && save) return g_pSenderLogic->SaveParamToSender(index);
    return r;
}

uint32_t C3DLUT::DoSender3DLUTStrength(bool save) {
    CSender* s = Sender();
    if (!s || !g_pSenderLogic) return kNoSender;
    const int index = m_pTargets->SenderIndex();
    int slot = 0;
    int source = 0;
    int type = 0;
    Selected(slot, source, type);
    S3DLUTStrength strength;
    strength.slotNum = slot;
    strength.videoIndex = source;
    strength.unread = 0;
    const float tenths = s->Get3DLUTStrength(slot, source) * 10.f;
    // The percentage goes out in tenths: 65.5 becomes 655. Clamping to 0 to 1000 comes before the
    // cast, since converting a negative float to an unsigned type is undefined.
    strength.strength = uint16_t(std::min(1000.f, std::max(0.f, tenths)));
    const uint32_t r = g_pSenderLogic->SetSender3DLUTStrength(&strength, index);
    if (!save) return r;
    const uint32_t saved = g_pSenderLogic->SaveParamToSender(index);
    // The save runs in either case, but a failed send is what gets reported.
    return r != 0 ? r : saved;
}

// Sends the whole table: an optional clear, then switch, bit width and name, then the packets.
// clear also selects the packet form and the progress display; report lets a failure show a
// message, though only together with clear.
uint32_t C3DLUT::DoSend3DLUTData(bool clear, CCustomProgressbar* bar, bool report) {
    CSender* s = Sender();
    if (!s || !g_pSenderLogic) return kNoSender;
    SInputVideo3DLUTParam* record = Record();
    // No record means nothing to send and counts as success.
    if (!record) return 0;
    const int index = m_pTargets->SenderIndex();
    int slot = 0;
    int source = 0;
    int type = 0;
    Selected(slot, source, type);
    int low = 0;
    int high = 100;
    if (clear) {
        g_pSenderLogic->SetSender3DLUTClear(index, slot, source);
        // The clear command gets 1.6 seconds before anything else follows. The bar then steps
        // through 30, 45 and 50, and the packets use the range from 50 on.
        Pause(1600);
        if (bar) bar->SetValue(30);
        Pause(100);
        if (bar) bar->SetValue(45);
        Pause(100);
        if (bar) {
            bar->SetValue(50);
            bar->SetRange(50, 100);
        }
        low = 50;
    }
    DoSend3DLUTEnableBitWith(false);
    DoSend3DLUTFileName(false);
    Pause(100);
    // The pauses may have run the event loop; find the record again.
    record = Record();
    if (!record) return 0;
    // Encoded anew at each send, so the words match the sender's current colour depth.
    record->table16 = C3DLUTFile::ToWords(record->tableF, s->GetColorDepth());
    const QList<S3DLUTData> packets =
        C3DLUTFile::Packets(record->table16, slot, type, source, clear);
    uint32_t r = 0;
    for (int n = 0; n < packets.size(); ++n) {
        S3DLUTData p = packets[n];
        r = g_pSenderLogic->SetSender3DLUTData(&p, index);
        // Only a missing sender ends the loop early; after any other code the next packet still
        // goes out.
        if (r == kNoSender) break;
        Pause(12);
        // With low at 50 this is 50 + n: packet 10 shows 60, and the last of 33 packets shows 82.
        if (clear && bar) bar->SetValue(low + (high - low) * n / 50);
    }
    if (r != 0 && clear && report) Inform(this, tr("保存失败"));
    return r;
}

// Returns the depth itself, such as 10, when the record already has that bit width and nothing is
// sent. Otherwise it returns the result of the send, so a nonzero answer is not by itself an
// error.
uint32_t C3DLUT::UpdatePointData() {
    CSender* s = Sender();
    SInputVideo3DLUTParam* record = Record();
    if (!s || !record) return 0;
    const int depth = s->GetColorDepth();
    const int code = depth == 8 ? 0 : depth == 10 ? 1 : depth == 12 ? 2 : -1;
    if (code == record->bitWidth) return uint32_t(depth);
    // A depth other than 8, 10 or 12 gives -1, which is not stored; the record keeps its last
    // known width.
    if (code >= 0) record->bitWidth = code;
    record->table16 = C3DLUTFile::ToWords(record->tableF, depth);
    return DoSend3DLUTData(false, nullptr, true);
}
