#pragma once
// The data library and the layout fixture's fakes, with the print library's
// globals pointing at them; helpers that print a view into a PDF file and
// read it back with the poppler tools.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "LayoutFixture.h"
#include "PrintView.h"
#include "QuillmereGlobal.h"

namespace quillmeretest {

class CQuillmereFixture : public layouttest::CLayoutFixture {
protected:
    void SetUp() override {
        CLayoutFixture::SetUp();
        quillmere::g_pIQuarvelindLabel = &host;
        quillmere::g_pProjectData = GetProjectData();
        quillmere::g_pConfigData = GetConfigData();
        quillmere::g_pRuntimeData = GetRuntimeData();
        quillmere::g_pSenderLogic = &sender;
        // Cases choose the canvas area themselves.
        GetRuntimeData()->SetShowVideoArea(false);
    }
    void TearDown() override {
        quillmere::SetFileRunners(nullptr, nullptr);
        quillmere::g_pIQuarvelindLabel = nullptr;
        quillmere::g_pProjectData = nullptr;
        quillmere::g_pConfigData = nullptr;
        quillmere::g_pRuntimeData = nullptr;
        quillmere::g_pSenderLogic = nullptr;
        CLayoutFixture::TearDown();
    }

    // A printer set up as the print dialog sets it: PDF, A4, landscape.
    std::unique_ptr<QPrinter> MakePrinter() {
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Landscape);
        return printer;
    }

    // Prints the senders through the view into a PDF file; its path.
    QString PrintPdf(QPrinter* printer, const QList<int>& senders, const QString& name) {
        const QString path = pdfDir.filePath(name);
        printer->setOutputFileName(path);
        CPrintView view(printer, nullptr);
        view.SetSelProcessor(senders);
        view.print();
        return path;
    }

    // Runs an outside tool; a missing tool fails the case.
    static QString Tool(const QString& program, const QStringList& args) {
        QProcess process;
        process.start(program, args);
        if (!process.waitForStarted(10000)) {
            ADD_FAILURE() << program.toStdString() << " is missing (poppler-utils)";
            return QString();
        }
        process.waitForFinished(60000);
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static QString PdfInfo(const QString& pdf, const QString& key) {
        for (const QString& line : Tool("pdfinfo", {pdf}).split('\n')) {
            if (line.startsWith(key + ":")) return line.mid(key.size() + 1).trimmed();
        }
        return QString();
    }
    // The text in compatibility form: a CJK fallback font may map an
    // ideograph's glyph to its Kangxi radical, which folds back to it.
    static QString PdfText(const QString& pdf) {
        return Tool("pdftotext", {pdf, "-"}).normalized(QString::NormalizationForm_KC);
    }
    // The first page rendered at the printer's resolution, so that one image
    // pixel is one device pixel.
    QImage PdfPage(const QString& pdf, int dpi) {
        const QString base = pdfDir.filePath("page");
        Tool("pdftoppm",
             {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", "-singlefile", pdf, base});
        return QImage(base + ".png");
    }

    QTemporaryDir pdfDir;
};

// The leftmost column holding a dark pixel, or -1.
inline int LeftmostDark(const QImage& image) {
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) return x;
        }
    }
    return -1;
}

}  // namespace quillmeretest
