#include "PrintDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinter>

#include "PrintView.h"
#include "ProjectData.h"
#include "QuillmereGlobal.h"

CPrintDlg::CPrintDlg(QWidget* parent, QPrinter* printer) : CCustomDialog(parent, true) {
    setWindowTitle(QCoreApplication::translate("QObject", "打印预览"));
    resize(1024, 690);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(18, 18, 18)));
    setPalette(pal);
    setAutoFillBackground(true);
    CreateChildWnd(printer);
    LayoutChildWnd();
    // Until the sender tree chooses, every sender of the project is shown.
    QList<int> all;
    for (int i = 0; i < quillmere::g_pProjectData->GetSenderCount(); ++i) all << i;
    ItemChangeSlots(all);
}

CPrintDlg::~CPrintDlg() {
    // The preview draws on the printer, so it goes first.
    delete m_pView;
    m_pView = nullptr;
}

void CPrintDlg::CreateChildWnd(QPrinter* printer) {
    m_pPrinter.reset(printer ? printer : new QPrinter(QPrinter::ScreenResolution));
    m_pPrinter->setOutputFormat(QPrinter::PdfFormat);
    m_pPrinter->setPageSize(QPageSize(QPageSize::A4));
    m_pPrinter->setPageOrientation(QPageLayout::Landscape);
    m_pView = new CPrintView(m_pPrinter.get(), this);
    m_pView->show();
}

void CPrintDlg::LayoutChildWnd() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_pView);
}

void CPrintDlg::ItemChangeSlots(QList<int>& prcIndex) {
    m_pView->SetSelProcessor(prcIndex);
    m_pView->updatePreview();
}
