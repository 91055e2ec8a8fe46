/*
 * Builds the preview window and turns signals from the tool bar and the tree into changes on one
 * shared printer and its preview. Construction runs in a fixed order: children, layout,
 * connections, then a first tree refresh that hands over the sender list. After that the slots do
 * the work: they alter the page setup, the zoom or the sender list, and where the page content is
 * affected they have the preview drawn again.
 */
#include "PrintDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSplitter>

#include "CustomMessageBox.h"
#include "PrintToolBar.h"
#include "PrintTree.h"
#include "PrintView.h"

CPrintDlg::CPrintDlg(QWidget* parent, QPrinter* printer) : CCustomDialog(parent, true) {
    setWindowTitle(tr("打印预览"));
    resize(1024, 690);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(18, 18, 18)));
    setPalette(pal);
    setAutoFillBackground(true);
    CreateChildWnd(printer);
    LayoutChildWnd();
    // Has to come before the tree refresh: the ItemChangeSignals it emits would otherwise reach no
    // slot and the preview would start without senders.
    SetConnect();
    // Fills the tree and starts the preview with the opener's senders.
    m_pTree->RefreshWindow();
}

// The unique_ptr member would release the printer before the QWidget base deletes its children, so
// the view can't be left to the parent.
CPrintDlg::~CPrintDlg() {
    // The preview draws on the printer, so it goes first.
    delete m_pView;
    m_pView = nullptr;
}

void CPrintDlg::CreateChildWnd(QPrinter* printer) {
    m_pToolBar = new CPrintToolBar(this);
    m_pToolBar->show();
    m_pTree = new CPrintTree(this);
    m_pTree->show();
    // Takes ownership of a printer passed in, so the caller must have allocated it with new and
    // must not delete it. With null the dialog makes its own.
    m_pPrinter.reset(printer ? printer : new QPrinter(QPrinter::ScreenResolution));
    m_pPrinter->setOutputFormat(QPrinter::PdfFormat);
    m_pPrinter->setPageSize(QPageSize(QPageSize::A4));
    // A4 and landscape match what the tool bar shows at the start; change both places together.
    m_pPrinter->setPageOrientation(QPageLayout::Landscape);
    m_pViewHolder = new QWidget(this);
    m_pView = new CPrintView(m_pPrinter.get(), m_pViewHolder);
    m_pView->show();
}

void CPrintDlg::LayoutChildWnd() {
    m_pToolBar->setFixedHeight(37);
    auto* holder = new QHBoxLayout(m_pViewHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->setSpacing(0);
    holder->addWidget(m_pView);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);
    m_pTree->setMinimumWidth(250);
    m_pTree->setMaximumWidth(500);
    auto* right = new QWidget(splitter);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(m_pToolBar);
    column->addWidget(m_pViewHolder);
    // The right pane is already in the splitter through its parent. Adding the tree and then the
    // pane again moves the pane to the end, so index 0 is the tree and index 1 the preview side,
    // as the stretch factors expect.
    splitter->addWidget(m_pTree);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 10);
    splitter->setStretchFactor(1, 90);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(1);
    splitter->setStyleSheet(
        "QSplitter::handle{background-color: rgb(18, 18, 18)}QSplitter::handle:pressed{"
        "background-color: rgb(30,30,30);}");
}

void CPrintDlg::SetConnect() {
    connect(m_pToolBar, &CPrintToolBar::ToolControlSignals, this, &CPrintDlg::ToolControlSlots);
    connect(m_pToolBar, &CPrintToolBar::PrinterSignals, this, &CPrintDlg::PrinterSlots);
    connect(m_pToolBar, &CPrintToolBar::SaveAsPicture, m_pView, &CPrintView::SaveAsPicture);
    connect(m_pTree, &CPrintTree::ItemChangeSignals, this, &CPrintDlg::ItemChangeSlots);
    connect(m_pView, &CPrintView::ScaleSignal, m_pToolBar, &CPrintToolBar::ScaleSlots);
}

// The number pair comes from the tool bar: 0 is paper size, 1 landscape, 2 portrait, 3 zoom and 4
// a plain redraw. Other numbers are ignored.
void CPrintDlg::ToolControlSlots(int nID, int subType) {
    switch (nID) {
        case 0:
            m_pPrinter->setPageSize(QPageSize(subType == 1 ? QPageSize::A3 : QPageSize::A4));
            m_pView->updatePreview();
            break;
        case 1:
        case 2:
            m_pPrinter->setPageOrientation(nID == 1 ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
            m_pView->updatePreview();
            break;
        case 3:
            if (subType == -1) {
                m_pView->setZoomMode(QPrintPreviewWidget::FitInView);
                m_pView->updatePreview();
            } else {
                m_pView->setZoomMode(QPrintPreviewWidget::CustomZoom);
                // The zoom arrives in percent, so 150 becomes a factor of 1.5. The pages
                // themselves stay the same and need no new drawing.
                m_pView->setZoomFactor(static_cast<float>(subType) / 100);
            }
            break;
        case 4:
            if (subType == -1) m_pView->updatePreview();
            break;
        default:
            break;
    }
}

void CPrintDlg::PrinterSlots(QString name) {
    // An empty name is what the selection gives when no printer is
    // installed: the printer would then write to a file never named, so the
    // user would see nothing happen.
    if (name.isEmpty()) {
        CCustomMessageBox::information(this, tr("没有可用的打印机"), CMB_Ok, CMB_Ok);
        return;
    }
    // Naming a valid printer also switches the output from PDF to the native format, which is why
    // the format is set back after printing.
    m_pPrinter->setPrinterName(name);
    m_pView->print();
    // The preview keeps working without a physical printer.
    m_pPrinter->setOutputFormat(QPrinter::PdfFormat);
}

void CPrintDlg::ItemChangeSlots(QList<int>& prcIndex) {
    // The list must be in place first, since updatePreview draws the pages from it.
    m_pView->SetSelProcessor(prcIndex);
    m_pView->updatePreview();
}
