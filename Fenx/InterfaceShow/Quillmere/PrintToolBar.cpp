/*
 * Builds the row of controls and translates each choice into a number pair or a request to print
 * or save. Paper and orientation entries emit directly, zoom is read back from the text of its
 * box, and the print button goes through ActionSlots to the printer dialog. The options menu is
 * built anew at each opening from the runtime data, writes changes back there and then asks for a
 * redraw. In the other direction ScaleSlots shows a zoom made in the preview.
 */
#include "PrintToolBar.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "PrinterSelectionDlg.h"
#include "QuillmereGlobal.h"
#include "RuntimeData.h"
#include "SetTableHeaderDlg.h"
#include "SetWaterMarkDlg.h"
#include "StyleSheetDefine.h"

namespace {
// The parent widget owns the menu, so the caller doesn't delete it.
QMenu* StyledMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    return menu;
}

// A chosen entry's menu gets its style applied afresh.
void Restyle(QMenu* menu) {
    menu->style()->unpolish(menu);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu->style()->polish(menu);
    menu->update();
}
}  // namespace

CPrintToolBar::CPrintToolBar(QWidget* parent) : QWidget(parent) {
    InitControl();
}

void CPrintToolBar::InitControl() {
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(40, 40, 40)));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 5, 10, 0);
    layout->setAlignment(Qt::AlignCenter);

    m_pZoom = new CCustomComboBox(this);
    m_pZoom->setFixedSize(100, 24);
    QMenu* zoom = StyledMenu(m_pZoom);
    zoom->addAction(tr("自动"));
    zoom->addSeparator();
    // DoScale reads the number in front of the percent sign, so a new entry must keep this form.
    for (const char* text : {"25%", "50%", "75%", "100%", "150%", "250%", "500%"})
        zoom->addAction(text);
    m_pZoom->SetMenu(zoom, true, false, false);
    // DoScale takes the text of the box, not the action, so the box has to show the chosen entry
    // by the time this runs.
    connect(zoom, &QMenu::triggered, this, [this, zoom] {
        Restyle(zoom);
        DoScale();
    });
    layout->addWidget(m_pZoom);

    m_pPaper = new CCustomComboBox(this);
    m_pPaper->setFixedSize(100, 24);
    QMenu* paper = StyledMenu(m_pPaper);
    QAction* a3 = paper->addAction("A3");
    QAction* a4 = paper->addAction("A4");
    a3->setShortcut(QKeySequence());
    a4->setShortcut(QKeySequence());
    m_pPaper->SetMenu(paper, true, false, false);
    // Shows the dialog's starting page size; setting the text here emits nothing, as the signals
    // hang on the two actions.
    m_pPaper->setText("A4");
    connect(a3, &QAction::triggered, this, [this] { emit ToolControlSignals(0, 1); });
    connect(a4, &QAction::triggered, this, [this] { emit ToolControlSignals(0, 2); });
    layout->addWidget(m_pPaper);

    const QString radio = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    m_pLandscape = new QRadioButton(tr("横向"), this);
    m_pPortrait = new QRadioButton(tr("纵向"), this);
    m_pLandscape->setStyleSheet(radio);
    m_pPortrait->setStyleSheet(radio);
    m_pOrientation = new QButtonGroup(this);
    m_pOrientation->setExclusive(true);
    m_pOrientation->addButton(m_pLandscape);
    m_pOrientation->addButton(m_pPortrait);
    m_pLandscape->setChecked(true);
    // Uses clicked rather than toggled: a change toggles both buttons, and toggled would also
    // report the one being switched off. Clicking the button that is already checked emits again
    // and just redraws.
    connect(m_pLandscape, &QRadioButton::clicked, this, [this] { emit ToolControlSignals(1, -1); });
    connect(m_pPortrait, &QRadioButton::clicked, this, [this] { emit ToolControlSignals(2, -1); });
    layout->addSpacing(10);
    layout->addWidget(m_pLandscape);
    layout->addSpacing(10);
    layout->addWidget(m_pPortrait);
    layout->addStretch();

    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pMenuBtn = new QPushButton(tr("菜单"), this);
    m_pPrintBtn = new QPushButton(tr("打印"), this);
    for (QPushButton* b : {m_pMenuBtn, m_pPrintBtn}) {
        b->setFixedSize(100, 24);
        b->setStyleSheet(button);
        layout->addWidget(b);
    }
    connect(m_pMenuBtn, &QPushButton::clicked, this, [this] { DoMenu(); });
    connect(m_pPrintBtn, &QPushButton::clicked, this, [this] { ActionSlots(5, -1); });
}

// Gives the tool bar's functions by number. 0 to 2 pass straight on, 3 ignores subType and reads
// the zoom box, 4 opens the menu and 5 prints.
void CPrintToolBar::ActionSlots(int nID, int subType) {
    switch (nID) {
        case 0:
        case 1:
        case 2:
            emit ToolControlSignals(nID, subType);
            break;
        case 3:
            DoScale();
            break;
        case 4:
            DoMenu();
            break;
        case 5: {
            CPrinterSelectionDlg dialog(this);
            // The name is read while the dialog still exists. It may be empty, which the receiver
            // has to handle; a cancelled dialog sends nothing.
            if (quillmere::RunDialog(&dialog) == QDialog::Accepted)
                emit PrinterSignals(dialog.GetPrinterName());
            break;
        }
        default:
            break;
    }
}

void CPrintToolBar::DoScale() {
    const QString text = m_pZoom->text();
    // The automatic entry is compared in its translated form, as the box shows it, and is sent as
    // -1. Otherwise "150%" is cut at the percent sign and sent as 150.
    if (text == tr("自动")) {
        emit ToolControlSignals(3, -1);
        return;
    }
    emit ToolControlSignals(3, text.section('%', 0, 0).toInt());
}

void CPrintToolBar::ScaleSlots(float value) {
    // The fraction of a percent is dropped: a factor of 0.8333 shows as "83%". Nothing is emitted
    // here, so a zoom made in the preview isn't sent back to it.
    m_pZoom->setText(QString::number(static_cast<int>(value * 100)) + "%");
}

// The menu and its actions live on the stack, so RunMenu must be done with them before it returns.
void CPrintToolBar::DoMenu() {
    CRuntimeData* runtime = quillmere::g_pRuntimeData;
    QMenu menu(m_pMenuBtn);
    menu.setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    QPixmap clear(16, 16);
    clear.fill(Qt::transparent);
    connect(menu.addAction(QIcon(clear), tr("保存为图片...")), &QAction::triggered, this,
            [this] { emit SaveAsPicture(); });
    connect(menu.addAction(tr("水印设置...")), &QAction::triggered, this, [this] {
        CSetWaterMarkDlg dialog(nullptr);
        quillmere::RunDialog(&dialog);
        // Sent whichever way the dialog ended, as its result isn't looked at. The header entry
        // does the same.
        emit ToolControlSignals(4, -1);
    });
    connect(menu.addAction(tr("编辑表头...")), &QAction::triggered, this, [this] {
        CSetTableHeaderDlg dialog(nullptr);
        quillmere::RunDialog(&dialog);
        emit ToolControlSignals(4, -1);
    });
    // Adds a checkable entry. QT_TR_NOOP at the calls marks the texts for the translation tools,
    // which can't see a literal behind tr(text). The check mark shows the runtime value at
    // opening.
    const auto toggle = [&](const char* text, bool on, std::function<void()> flip) {
        QAction* action = menu.addAction(tr(text));
        action->setCheckable(true);
        action->setChecked(on);
        connect(action, &QAction::triggered, this, [this, flip] {
            // Flips the stored value before the signal, because the redraw reads it from the
            // runtime data.
            flip();
            emit ToolControlSignals(4, -1);
        });
    };
    toggle(QT_TR_NOOP("显示画布区域"), runtime->IsShowVideoArea(),
           [runtime] { runtime->SetShowVideoArea(!runtime->IsShowVideoArea()); });
    toggle(QT_TR_NOOP("启用装订"), runtime->IsEnableStapling(),
           [runtime] { runtime->SetEnableStapling(!runtime->IsEnableStapling()); });
    toggle(QT_TR_NOOP("背视图"), runtime->IsEnablePrintBack(),
           [runtime] { runtime->SetIsEnablePrintBack(!runtime->IsEnablePrintBack()); });
    // The button's position is relative to this bar, so the bar does the mapping. A button at
    // (800, 9) with height 24 puts the menu at (800, 33) of the bar, its lower left corner.
    const QPoint at = mapToGlobal(QPoint(m_pMenuBtn->x(), m_pMenuBtn->y() + m_pMenuBtn->height()));
    quillmere::RunMenu(&menu, at);
}
