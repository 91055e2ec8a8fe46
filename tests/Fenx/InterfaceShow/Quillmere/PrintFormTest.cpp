// The form below each page: the port loads and their red mark, the table's
// width levels and the column groups.
#include <QPainter>
#include <cmath>

#include "PrintFormData.h"
#include "QuillmereFixture.h"
#include "ShapeRecorder.h"

namespace quillmeretest {
namespace {

class PrintFormTest : public CQuillmereFixture {
protected:
    void SetUp() override {
        CQuillmereFixture::SetUp();
        LoadUiSettings("NetPortPercent=90\n");
    }
    // The form drawn on white into an image as wide as the form area.
    QImage Form(CSender* s, int width) {
        QImage image(width, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        auto printer = MakePrinter();
        CPrintView view(printer.get(), nullptr);
        QPainter painter(&image);
        view.DrawForm(&painter, QRectF(0, 0, width, 120), s);
        painter.end();
        return image;
    }
    double Ratio(CSender* s, int w, int h) {
        auto printer = MakePrinter();
        CPrintView view(printer.get(), nullptr);
        return view.PortLoadRatio(s, w, h);
    }
};

int RedPixels(const QImage& image, QRect cell) {
    int red = 0;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100) ++red;
        }
    }
    return red;
}

bool White(const QImage& image, QRect area) {
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 250) return false;
        }
    }
    return true;
}

struct SLoadCase {
    const char* name;
    bool familyZ;
    bool enable3D;
    bool bigBag;
    bool split;
    int ports;
    int depth;
    int rate;
    int redFrom;  // the smallest height at 512 wide that is over the load
};

TEST_F(PrintFormTest, LoadTurnsRedAboveWhatThePortCarries) {
    const SLoadCase cases[] = {
        // 90 % of 1 Gbit/s at 60 Hz: 1 875 000 bytes a frame; 1654 bytes a
        // row of 512 (one packet of 497 and one of 15); 1133.6 rows.
        {"8 bit", true, false, false, false, 4, 8, 60, 1134},
        // A frame rate of 0 is read as the default 60 Hz.
        {"rate 0", true, false, false, false, 4, 8, 0, 1134},
        // 3D counts every row twice.
        {"3D", true, true, false, false, 4, 8, 60, 567},
        // Big packets: 24 * 512 / 8 + 16 = 1552 bytes a row, 1208.1 rows;
        // a depth of 0 is read as the default 8 bits.
        {"depth 0", false, false, true, false, 4, 0, 60, 1209},
        // 12 bits take 5 bytes a pixel: 298 to a packet, 2678 bytes a row of
        // 512, 700.1 rows; 10 bits take 4: 372 to a packet, 2166 bytes, 865.7.
        {"12 bit", true, false, false, false, 4, 12, 60, 701},
        {"10 bit", true, false, false, false, 4, 10, 60, 866},
        // Split ports with fewer than 4 in use share one 5 Gbit/s group:
        // 9 375 000 / 1654 = 5668.1 rows.
        {"split 2", true, false, false, true, 2, 8, 60, 5669},
    };
    for (const SLoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSender* s = AddSender(c.ports);
        const int i = Project().GetSenderCount() - 1;
        s->SetColorDepth(c.depth);
        s->SetSignalFreq(c.rate);
        sender.familyZ = c.familyZ;
        sender.At(i).enable3D = c.enable3D;
        sender.At(i).bigBag = c.bigBag;
        sender.At(i).split = c.split;
        sender.At(i).speed = 1.0f;
        const double over = Ratio(s, 512, c.redFrom);
        const double under = Ratio(s, 512, c.redFrom - 1);
        EXPECT_TRUE(std::isfinite(over));
        EXPECT_GT(over * 100, 100);
        EXPECT_LE(under * 100, 100);
    }
}

TEST_F(PrintFormTest, OverloadedPortShowsItsLoadInRed) {
    CSender* s = AddSender(4);
    FillBound(s, 0, 512, 1134);
    FillBound(s, 1, 512, 1133);
    const QImage image = Form(s, 1200);
    // One group: a table 370 wide from 830; the load column starts after
    // 100 + 28 + 28 + 76 + 76 and rows are 24 high.
    const int x = 830 + 100 + 28 + 28 + 76 + 76;
    EXPECT_GT(RedPixels(image, QRect(x + 3, 24 + 3, 56, 18)), 0);
    EXPECT_EQ(RedPixels(image, QRect(x + 3, 48 + 3, 56, 18)), 0);
}

TEST_F(PrintFormTest, TableWidthFollowsTheFormArea) {
    struct SWidth {
        int form;
        int table;
    } cases[] = {
        {1200, 1180},  // 4 groups of 270 and the header block
        {1000, 876},   // 4 of 194: no position columns
        {300, 100},    // not even 90 a group: the header block alone
    };
    CSender* s = AddSender(16);
    for (const SWidth& c : cases) {
        SCOPED_TRACE(c.form);
        const int left = LeftmostDark(Form(s, c.form));
        EXPECT_GE(left, c.form - c.table - 1);
        EXPECT_LE(left, c.form - c.table);
    }
}

TEST_F(PrintFormTest, FivePortsLeaveThreeEmptyRowsInTheSecondGroup) {
    CSender* s = AddSender(8);
    s->m_portCount = 5;
    for (int p = 0; p < 8; ++p) s->GetPort(p)->SetPortColor(QColor(40, 60, 200));
    const QImage image = Form(s, 1200);
    // Two groups: a table 640 wide from 560; the second group from 930.
    const int group = 560 + 100 + 270;
    EXPECT_FALSE(White(image, QRect(group + 4, 24 + 4, 20, 16)));  // port 5, coloured
    const int widths[] = {28, 28, 38, 38, 38, 38, 62};
    for (int row = 2; row <= 4; ++row) {
        int x = group;
        for (int w : widths) {
            SCOPED_TRACE(QString("row %1 at %2").arg(row).arg(x).toStdString());
            EXPECT_TRUE(White(image, QRect(x + 4, row * 24 + 4, w - 8, 16)));
            // The cell's frame is drawn.
            EXPECT_LT(qGray(image.pixel(x + w / 2, row * 24)), 128);
            x += w;
        }
    }
}

// The texts drawn in a cell: those whose middle lies inside it.
QString TextIn(const CShapeRecorder& device, QRectF cell) {
    QString found;
    for (const CShapeRecorder::SShape& t : device.Of(CShapeRecorder::Text)) {
        const QPointF p = t.points.at(0) + QPointF(t.width / 2, 0);
        if (p.x() >= cell.left() && p.x() < cell.right() && p.y() > cell.top() &&
            p.y() <= cell.bottom())
            found += t.text;
    }
    return found;
}

bool Drawn(const CShapeRecorder& device, const QString& text) {
    for (const CShapeRecorder::SShape& t : device.Of(CShapeRecorder::Text)) {
        if (t.text == text) return true;
    }
    return false;
}

TEST_F(PrintFormTest, CellsShowTheHeaderAndEachPortOrItsBackupSource) {
    CSender* s = AddSender(4);
    s->m_bPrintName = true;
    s->m_printName = "Wall A";
    SPrintFormData* data = Project().GetPrintSetData();
    data->bDesigner = false;
    data->strDesigner = "Li";
    data->bDesignDate = true;
    data->strDesignDate = "2024-05-06";
    data->bApprover = true;
    data->strApprover = "Wang";
    data->bApproveDate = false;
    data->strApproveDate = "2024-06-07";
    // Port 1: a bound of 30 x 40 at (10, 20) from two cabinets.
    s->GetPort(0)->SetPortColor(QColor(40, 60, 200));
    AddTile(s, 0, 10, 20, 1, 1);
    AddTile(s, 0, 39, 59, 1, 1);
    // Port 2 backs up port 3 of another sender: 50 x 100 at (100, 200) from
    // three cabinets; its own single cabinet and colour are not shown.
    CSender* source = AddSender(4);
    source->GetPort(2)->SetPortColor(QColor(30, 160, 40));
    AddTile(source, 2, 100, 200, 1, 1);
    AddTile(source, 2, 149, 299, 1, 1);
    AddTile(source, 2, 120, 250, 1, 1);
    CPort* backup = s->GetPort(1);
    backup->SetPortColor(QColor(200, 30, 30));
    AddTile(s, 1, 0, 0, 5, 5);
    backup->m_bBackupDest = true;
    backup->m_backupSrcSenderId = source->GetId();
    backup->m_backupSrcPortIndex = 2;

    CShapeRecorder device(1200, 120);
    {
        auto printer = MakePrinter();
        CPrintView view(printer.get(), nullptr);
        QPainter painter(&device);
        view.DrawForm(&painter, QRectF(0, 0, 1200, 120), s);
    }
    // One group of 270: the table from 830, rows 24 high; the header block
    // 100 wide, its values from 870; the columns from 930.
    EXPECT_EQ(TextIn(device, QRectF(830, 0, 100, 24)), "Wall A");
    EXPECT_FALSE(Drawn(device, "Li"));
    EXPECT_EQ(TextIn(device, QRectF(870, 48, 60, 24)), "2024-05-06");
    EXPECT_EQ(TextIn(device, QRectF(870, 72, 60, 24)), "Wang");
    EXPECT_FALSE(Drawn(device, "2024-06-07"));
    EXPECT_EQ(TextIn(device, QRectF(830, 24, 40, 24)), "设计");
    EXPECT_EQ(TextIn(device, QRectF(830, 72, 40, 24)), "审计");

    const int lefts[] = {930, 958, 986, 1024, 1062, 1100, 1138, 1200};
    const char* rows[][7] = {{"1", "2", "10", "20", "30", "40", "1200"},
                             {"2", "3", "100", "200", "50", "100", "5000"},
                             {"3", "0", "0", "0", "0", "0", "0"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 7; ++c) {
            SCOPED_TRACE(QString("row %1 column %2").arg(r + 1).arg(c).toStdString());
            EXPECT_EQ(TextIn(device, QRectF(lefts[c], 24 * (r + 1), lefts[c + 1] - lefts[c], 24)),
                      rows[r][c]);
        }
    }
    // The backup row's number stands right of the backup picture.
    for (const CShapeRecorder::SShape& t : device.Of(CShapeRecorder::Text)) {
        if (t.text == "2" && t.points.at(0).y() > 48 && t.points.at(0).y() <= 72 &&
            t.points.at(0).x() < 958) {
            EXPECT_NEAR(t.points.at(0).x(), 944, 1);
        }
    }
    // The port cells are filled with the colour of the port shown.
    QColor fill[2];
    for (const CShapeRecorder::SShape& rect : device.Of(CShapeRecorder::Rect)) {
        for (int r = 0; r < 2; ++r) {
            if (rect.rect == QRectF(930, 24 * (r + 1), 28, 24) &&
                rect.brush.style() == Qt::SolidPattern)
                fill[r] = rect.brush.color();
        }
    }
    EXPECT_EQ(fill[0], QColor(40, 60, 200));
    EXPECT_EQ(fill[1], QColor(30, 160, 40));

    // At 300 wide only the level of 194 fits: no position columns.
    CShapeRecorder narrow(300, 120);
    {
        auto printer = MakePrinter();
        CPrintView view(printer.get(), nullptr);
        QPainter painter(&narrow);
        view.DrawForm(&painter, QRectF(0, 0, 300, 120), s);
    }
    EXPECT_FALSE(Drawn(narrow, "X"));
    EXPECT_FALSE(Drawn(narrow, "Y"));
    EXPECT_TRUE(Drawn(narrow, "宽"));
    EXPECT_EQ(TextIn(narrow, QRectF(6 + 100 + 56, 24, 38, 24)), "30");
}

}  // namespace
}  // namespace quillmeretest
