// The print preview in English: no Chinese text and nothing cut off in the
// dialog, its menu, the dialogs its buttons open, its message and the
// printed page; without the translation it keeps its Chinese texts.
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "InterfaceTexts.h"
#include "PrintDlg.h"
#include "PrintToolBar.h"
#include "PrinterSelectionDlg.h"
#include <QFontMetricsF>

#include "QuillmereFixture.h"
#include "TextRecorder.h"

namespace quillmeretest {
namespace {

using fenxtest::ChineseTexts;
using fenxtest::HasCjk;

class QuillmereLanguageTest : public CQuillmereFixture {
protected:
    void SetUp() override {
        CQuillmereFixture::SetUp();
        for (int i = 0; i < 2; ++i) AddTile(AddSender(4), 0, 0, 0, 100, 100);
        SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
        node.nodeType = EnAllProcessorNode;
        GetRuntimeData()->SetCurSelectNode(node);
        quillmere::SetDialogRunner([this](QDialog* dialog) {
            dialog->show();
            Check(dialog->metaObject()->className(), dialog);
            ++dialogs;
            return int(QDialog::Rejected);
        });
        quillmere::SetFileRunners(
            [this](const QString& caption, const QString&, const QString&) {
                shown << caption;
                return QString();
            },
            [this](const QString& caption, const QString&) {
                shown << caption;
                return QString();
            });
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            shown << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        quillmere::SetMenuRunner(nullptr);
        quillmere::SetDialogRunner(nullptr);
        CQuillmereFixture::TearDown();
    }
    std::unique_ptr<CPrintDlg> Dialog() {
        auto dlg = std::make_unique<CPrintDlg>(nullptr, new QPrinter(QPrinter::ScreenResolution));
        dlg->show();
        QCoreApplication::processEvents();
        return dlg;
    }
    void Check(const QString& where, QWidget* root) {
        EXPECT_EQ(fenxtest::Unreadable(root), "") << where.toStdString();
    }

    QStringList shown;
    int dialogs = 0;
};

TEST_F(QuillmereLanguageTest, EnglishPreviewItsDialogsMessageAndPageHoldNoChinese) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    auto dlg = Dialog();
    Check("print preview", dlg.get());

    // Each menu entry that opens something, then the print button.
    int pick = 0;
    quillmere::SetMenuRunner([this, &pick](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) shown << a->text();
        return menu->actions().value(pick);
    });
    const struct {
        const char* opens;
        int entry;
        int dialogs;
    } clicks[] = {{"picture file", 0, 0}, {"watermark", 1, 1}, {"table header", 2, 1}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.opens);
        pick = c.entry;
        dialogs = 0;
        dlg->GetToolBar()->GetMenuButton()->click();
        EXPECT_EQ(dialogs, c.dialogs);
    }
    const QStringList printers = {"Office"};
    CPrinterSelectionDlg::SetPrinterNames(&printers);
    dialogs = 0;
    dlg->GetToolBar()->GetPrintButton()->click();
    CPrinterSelectionDlg::SetPrinterNames(nullptr);
    EXPECT_EQ(dialogs, 1);
    dlg->PrinterSlots(QString());  // no printer: a message

    EXPECT_TRUE(shown.contains("Save picture")) << shown.join("|").toStdString();
    EXPECT_TRUE(shown.contains("No printer is available")) << shown.join("|").toStdString();
    QStringList chinese;
    for (const QString& t : shown)
        if (HasCjk(t)) chinese << t;
    EXPECT_TRUE(chinese.isEmpty()) << chinese.join("\n").toStdString();

    // The page: the form with every row and the back view's caption.
    SPrintFormData* form = Project().GetPrintSetData();
    form->bDesigner = form->bDesignDate = form->bApprover = form->bApproveDate = true;
    GetRuntimeData()->SetIsEnablePrintBack(true);
    auto printer = MakePrinter();
    const QString text = PdfText(PrintPdf(printer.get(), {0}, "english.pdf"));
    EXPECT_TRUE(text.contains("Back view")) << text.toStdString();
    EXPECT_FALSE(HasCjk(text)) << text.toStdString();
    GetRuntimeData()->SetIsEnablePrintBack(false);
}

// The form's cells keep their widths; each English heading fits its cell at
// the form's 8-point font, as the Chinese ones do.
TEST_F(QuillmereLanguageTest, EnglishFormHeadingsFitTheirCells) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setFamily(GetFontFamily());
    font.setPointSize(8);
    painter.setFont(font);
    const struct {
        const char* text;
        int width;
    } cells[] = {{"设计", 40}, {"日期", 40}, {"审计", 40}, {"输出口", 28},
                 {"数量", 28}, {"宽", 38},   {"高", 38},   {"带载点数", 62}};
    for (const auto& c : cells) {
        const QString shown = QCoreApplication::translate("CPrintView", c.text);
        EXPECT_FALSE(HasCjk(shown)) << c.text;
        EXPECT_LE(painter.fontMetrics().horizontalAdvance(shown), c.width - 2)
            << shown.toStdString();
    }
}

// A device of 600 dots per inch, where the form's 8-point font is six times
// as many units as on the screen.
class CFineTextRecorder : public CTextRecorder {
public:
    using CTextRecorder::CTextRecorder;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 600;
            default:
                return CTextRecorder::metric(m);
        }
    }
};

// Drawn where the device measures the font wider than the screen does (the
// preview cut "Height" and "Pixels"), each heading of the port table still
// lies inside its cell, in both languages.
TEST_F(QuillmereLanguageTest, FormHeadingsLieInsideTheirCellsOnAnyDevice) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 0, 0, 64, 64);
    const struct {
        const char* text;
        int width;
    } cells[] = {{"输出口", 28}, {"数量", 28}, {"宽", 38}, {"高", 38}, {"带载点数", 62}};
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        std::unique_ptr<fenxtest::CEnglishInterface> translator;
        if (english) translator = std::make_unique<fenxtest::CEnglishInterface>();
        CFineTextRecorder device(1200, 120);
        {
            auto printer = MakePrinter();
            CPrintView view(printer.get(), nullptr);
            QPainter painter(&device);
            view.DrawForm(&painter, QRectF(0, 0, 1200, 120), s);
        }
        for (const auto& c : cells) {
            const QString shown = QCoreApplication::translate("CPrintView", c.text);
            bool found = false;
            for (const CTextRecorder::SText& t : device.Texts()) {
                if (t.text != shown) continue;
                found = true;
                const qreal need = QFontMetricsF(t.font, &device).horizontalAdvance(shown);
                EXPECT_LE(need, c.width - 2) << shown.toStdString();
            }
            EXPECT_TRUE(found) << shown.toStdString();
        }
    }
}

// The Chinese interface is unchanged without the translation.
TEST_F(QuillmereLanguageTest, WithoutTheTranslationThePreviewStaysChinese) {
    auto dlg = Dialog();
    QStringList texts;
    for (const auto& t : ChineseTexts(dlg.get())) texts << t.text;
    for (const char* t : {"打印预览", "自动", "横向", "纵向", "菜单", "打印"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t)))
            << t << ": " << texts.join("|").toStdString();
}

}  // namespace
}  // namespace quillmeretest
