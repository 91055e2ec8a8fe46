/*
 * Lets the user switch the background picture on, pick its file and set its fit and transparency.
 * The constructor loads the stored values, builds the widgets and shows the values in them. After
 * that each widget signal reaches ActionSlots with a number; it updates the member values, and
 * RefreshView stores them and redraws. m_bRefreshing is raised while code sets the widgets, so
 * that signals caused by this are not taken for user input.
 */
#include "BackgroundImageDlg.h"

#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "ConstantData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomSwitchButton.h"
#include "DialogkitGlobal.h"
#include "IQuarvelindLabel.h"
#include "ProjectData.h"
#include "SafeTemporaryFile.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace Dialogkit;

namespace {

CBackgroundImageDlg::FileChooser& Chooser() {
    static CBackgroundImageDlg::FileChooser chooser;
    return chooser;
}

const char* kSliderStyle =
    "QSlider::groove:horizontal{height:6px; border-radius:3px; background:qlineargradient("
    "x1:0, y1:0, x2:1, y2:0, stop:0 black, stop:0.5 grey, stop:1 white);}"
    "QSlider::handle:horizontal{width:14px; height:14px; margin:-4px 0; border-radius:7px; "
    "background:white;}"
    "QSlider::groove:horizontal:disabled{background:rgb(90,90,90);}"
    "QSlider::handle:horizontal:disabled{background:rgb(140,140,140);}";

// Copies the picture beside the stored one first, into a temporary of this
// copy's own, so that a failed copy leaves the stored picture as it was and
// two copies never write into one temporary.
bool ReplaceFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    CSafeTemporaryFile part(target);
    QFile out(part.Path());
    if (!part.IsValid() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    char chunk[65536];
    qint64 n = 0;
    while ((n = in.read(chunk, sizeof chunk)) > 0)
        if (out.write(chunk, n) != n) return false;
    // read gives 0 at the end of the file and a negative value on an error, so this tells a whole
    // picture from a half-read one. The explicit flush matters because QFile::close ignores write
    // errors.
    if (n < 0 || !out.flush()) return false;
    out.close();
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // The rename replaces the stored picture at once: it is never gone meanwhile.
    return part.Commit();
}

}  // namespace

// One chooser serves all dialogs of the process; setting an empty function brings the file dialog
// back.
void CBackgroundImageDlg::SetFileChooser(FileChooser chooser) {
    Chooser() = std::move(chooser);
}

int CBackgroundImageDlg::TransparencyOf(int alpha) {
    return 100 - static_cast<int>(std::lround(alpha * 100 / 255.0));
}

// Drops the fraction, while TransparencyOf rounds to the nearest. A percentage survives the trip
// to alpha and back, but an alpha may not: 200 shows as 22 percent, and 22 gives 78 * 255 / 100 =
// 198.
int CBackgroundImageDlg::AlphaOf(int transparency) {
    return (100 - transparency) * 255 / 100;
}

CBackgroundImageDlg::CBackgroundImageDlg(QWidget* parent) : CCustomDialog(parent) {
    setFixedSize(330, 135);
    setWindowTitle(tr("背景图片设置"));
    const int index = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : 0;
    const QString stored = CConstantData::GetSenderBKImgName(index, true);
    // An empty path stands for no picture; RefreshWindow then shows the switch as off even if the
    // sender's show flag is set.
    if (QFileInfo::exists(stored)) m_strPath = stored;
    if (const CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr) {
        m_bShow = sender->GetBKImgShow();
        m_nAlpha = sender->GetBKImgAlpha();
        m_bStretch = sender->GetBKImgStretch();
    }
    // InitControl must come first, as RefreshWindow writes to the widgets it creates.
    InitControl();
    RefreshWindow();
}

void CBackgroundImageDlg::InitControl() {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    auto makeRow = [&](const QString& text) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(15);
        auto* label = new QLabel(text, this);
        label->setFixedSize(80, 24);
        label->setStyleSheet(labelStyle);
        row->addWidget(label);
        main->addLayout(row);
        return row;
    };
    QHBoxLayout* first = makeRow(tr("启用"));
    m_pSwitch = new CCustomSwitchButton(this);
    m_pChoose = new QPushButton(tr("选取图片..."), this);
    m_pChoose->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    // 100 wide, or wider where the translated text needs it.
    m_pChoose->setFixedSize(FitWidth(m_pChoose, 100), 24);
    first->addWidget(m_pSwitch);
    first->addStretch();
    first->addWidget(m_pChoose);
    QHBoxLayout* second = makeRow(tr("契合度"));
    m_pFit = new CCustomComboBox(this);
    m_pFit->setFixedHeight(24);
    auto* menu = new QMenu(m_pFit);
    menu->addAction("1:1");
    menu->addAction(tr("拉伸"));
    m_pFit->SetMenu(menu, true, false, false);
    second->addWidget(m_pFit);
    QHBoxLayout* third = makeRow(tr("透明度"));
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setRange(0, 100);
    m_pSlider->setFixedHeight(24);
    m_pSlider->setStyleSheet(kSliderStyle);
    m_pSpin = new QDoubleSpinBox(this);
    m_pSpin->setRange(0, 100);
    m_pSpin->setDecimals(0);
    m_pSpin->setSuffix("%");
    m_pSpin->setFixedSize(55, 22);
    m_pSpin->setStyleSheet(GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
    third->addWidget(m_pSlider);
    third->addWidget(m_pSpin);

    // Connected last, so that setting the ranges above triggers no action. The slots ignore the
    // value a signal carries and use the widgets or members instead.
    connect(m_pSwitch, &CCustomSwitchButton::checked, this, [this](bool) { ActionSlots(0); });
    connect(m_pChoose, &QPushButton::clicked, this, [this]() { ActionSlots(1); });
    // Action 2 reads the choice back from the box's text, so the text must already have changed
    // when this slot runs.
    connect(menu, &QMenu::triggered, this, [this](QAction*) { ActionSlots(2); });
    connect(m_pSlider, &QSlider::valueChanged, this, [this](int) { ActionSlots(3); });
    connect(m_pSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double) { ActionSlots(4); });
}

void CBackgroundImageDlg::RefreshWindow() {
    // Without the flag, filling the slider and the spin box would run actions 3 and 4 and store
    // the rounded alpha: merely opening the window would turn a stored 200 into 198.
    m_bRefreshing = true;
    const bool on = m_bShow && !m_strPath.isEmpty();
    m_pSwitch->setOpen(on, true);
    m_pFit->setText(m_bStretch ? tr("拉伸") : QString("1:1"));
    m_pSlider->setValue(TransparencyOf(m_nAlpha));
    m_pSpin->setValue(TransparencyOf(m_nAlpha));
    for (QWidget* w : {static_cast<QWidget*>(m_pChoose), static_cast<QWidget*>(m_pFit),
                       static_cast<QWidget*>(m_pSlider), static_cast<QWidget*>(m_pSpin)})
        w->setEnabled(on);
    m_bRefreshing = false;
}

void CBackgroundImageDlg::RefreshView(bool full) {
    if (m_bRefreshing) return;
    CConstantData::GetBKImagePath();  // made when missing
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    // Without a sender or an existing picture no setting is stored, but the redraw at the end
    // still runs.
    if (sender && !m_strPath.isEmpty() && QFileInfo::exists(m_strPath)) {
        const int index = g_pProjectData->GetCurSenderIndex();
        const QString target = CConstantData::GetSenderBKImgName(index, true);
        // After a successful copy m_strPath is the stored picture itself, so later changes of fit
        // or transparency skip the copy and only write the settings.
        const bool same =
            QFileInfo(m_strPath).absoluteFilePath() == QFileInfo(target).absoluteFilePath();
        if (same || ReplaceFile(m_strPath, target)) {
            m_strPath = target;
            sender->SetBKImgAlpha(static_cast<unsigned char>(m_nAlpha));
            sender->SetBKImgShow(m_bShow);
            sender->SetBKImgStretch(m_bStretch);
        } else {
            // The stored picture and the sender's settings stay as they were.
            m_strPath = QFileInfo::exists(target) ? target : QString();
        }
    }
    // 0x24000 is 0x4000 with 0x20000 added. The larger value goes with the switch and a new
    // picture, the smaller one with fit and transparency.
    if (g_pIQuarvelindLabel)
        g_pIQuarvelindLabel->RefreshWindow(full ? 0x24000 : 0x4000, true, false, false);
}

void CBackgroundImageDlg::ActionSlots(int action) {
    switch (action) {
        case 0: {
            m_bShow = !m_bShow;
            m_bRefreshing = true;
            m_pSwitch->setOpen(m_bShow, true);
            m_bRefreshing = false;
            // Follows m_bShow alone, unlike RefreshWindow, which also wants a picture. Otherwise
            // the choose button would stay disabled as long as there is no picture, and a first
            // one could not be picked.
            for (QWidget* w : {static_cast<QWidget*>(m_pChoose), static_cast<QWidget*>(m_pFit),
                               static_cast<QWidget*>(m_pSlider), static_cast<QWidget*>(m_pSpin)})
                w->setEnabled(m_bShow);
            RefreshView(true);
            break;
        }
        case 1: {
            const QString file =
                Chooser() ? Chooser()(this)
                          : QFileDialog::getOpenFileName(this, tr("选取图片..."), QString(),
                                                         "Image File(*.PNG *.JPG *.JPEG *.JPE)");
            if (file.isEmpty()) return;
            m_strPath = file;
            RefreshView(true);
            break;
        }
        case 2:
            // "1:1" is the entry that is not translated, so comparing with it works in every
            // language.
            m_bStretch = m_pFit->text() != "1:1";
            RefreshView(false);
            break;
        case 3:
            if (m_bRefreshing) return;
            // Changing the spin box runs action 4 before this call returns, and that one stores
            // and redraws. This is why no RefreshView follows here.
            m_pSpin->setValue(m_pSlider->value());
            m_nAlpha = AlphaOf(m_pSlider->value());
            break;
        case 4:
            if (m_bRefreshing) return;
            // The flag keeps the slider's own signal from sending action 3 back to the spin box.
            m_bRefreshing = true;
            m_pSlider->setValue(static_cast<int>(m_pSpin->value()));
            m_bRefreshing = false;
            m_nAlpha = AlphaOf(static_cast<int>(m_pSpin->value()));
            RefreshView(false);
            break;
        default:
            break;
    }
}
