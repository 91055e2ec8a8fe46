// The newcomer's whole job on the road a user with hardware takes: the
// program started with the detection set to the address of a simulated
// sender of each family with its cards (in this process, on loopback), then
// the job's steps through the widgets the demo-mode job presses where they
// apply on hardware. Each result is checked in what the simulated devices
// keep and in the files read back with python3. Once more on a network that
// loses 1 % of the answers and delays and repeats 20 %: each step ends in
// its success over the right kept state, or in a failure the user is told
// (who, told so at every try, mends the network and does the step again).
// The video processor's cards go through the same steps on a sound network
// (its steps of its own, on the faulty one too, are the processor job's); on
// the faulty network by hand: each detection of the processor there takes
// about a minute, and the retries' detections run the case for many. The
// Z sender's job once more on a wall of two ports, with each page's screen.
#include "WholeJob.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

#include "ConnectionSidePanelDlg.h"
#include "RuntimeData.h"
#include "SenderDataModel.h"
#include "SenderInfoTreeView.h"
#include "SimVideoProcessor.h"
#include "Statusboard.h"

namespace {

using namespace wholeprogram;

struct SSimJob {
    const char* name;
    char model;
    bool faulty;
};

const SSimJob kSimJobs[] = {
    {"Z", 'Z', false},
    {"S", 'S', false},
    {"V", 'V', false},
    {"ZLostLateAndDuplicated", 'Z', true},
    {"SLostLateAndDuplicated", 'S', true},
};

void PrintTo(const SSimJob& job, std::ostream* os) {
    *os << job.name;
}

// Six ports (the S family's sender type has them) of three cards: one card
// behind each cabinet drawn on the first port. Behind the processor two:
// each of its detections asks every port with cards for them, and on the
// faulty network that is what takes long.
constexpr unsigned kPorts = 6;
constexpr unsigned kProcessorPorts = 2;
constexpr unsigned kCards = 3;
// A user told of a failure tries again; so many times at most.
constexpr int kTries = 3;

std::string Be16(unsigned v) {
    return std::string{char((v >> 8) & 0xFF), char(v & 0xFF)};
}

std::string Rects(const QList<QRect>& rects) {
    std::string out;
    for (const QRect& r : rects)
        out += QString("(%1,%2 %3x%4)")
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height())
                   .toStdString();
    return out;
}

class NewcomerJobOnSimulator : public SimulatorJob, public ::testing::WithParamInterface<SSimJob> {
protected:
    // The areas the first port's cards report (left, top, right, bottom).
    std::string CardAreas(unsigned cards) const {
        std::string out;
        for (unsigned c = 0; c < cards; ++c) {
            const std::string a = m_sim->CardInfo(0, c, 17, 8);
            if (a.size() < 8) return out + " card " + std::to_string(c) + " missing";
            const auto at = [&](int k) {
                return std::to_string(uint8_t(a[k]) << 8 | uint8_t(a[k + 1]));
            };
            out += "(" + at(0) + "," + at(2) + "-" + at(4) + "," + at(6) + ")";
        }
        return out;
    }
    void SetUp() override {
        StartOn(GetParam().model, CardPorts(), kCards, 0, kCabinetSize);
        if (IsSkipped() || HasFatalFailure()) return;
    }
    // Runs `step` until it ends in success, as a user told of a failure
    // tries again: the device page's detection first (a lost answer may
    // have left the program without the sender; one told that no sender
    // was found detects again), then back to the page of the step. When
    // every try on the faulty network ended in a failure told, the user
    // mends the network and does the step once more, so that the later
    // steps are reached on the faulty network too. False when the step
    // failed.
    bool Tried(SMessages& messages, const std::function<bool()>& step, int number) {
        const EInterfaceDlg page = m_host->GetCurrentPage();
        const auto again = [&] {
            bool found = false;
            for (int k = 0; k < kTries && !found; ++k) {
                CStatusboard* devices = DetectOnDevicePage(m_host);
                found = devices && devices->Tree()->Model()->rowCount() == 1;
            }
            // What the detections told is not the step's.
            messages.Take();
            m_host->SwitchInterfaceType(page);
            Settle();
            return found;
        };
        for (int i = 0; i < (GetParam().faulty ? kTries : 1); ++i) {
            if (i > 0 && !again()) continue;
            if (step()) return true;
        }
        if (!GetParam().faulty) return false;
        RecordProperty("ToldFailedAtStep" + std::to_string(number), kTries);
        m_sim->Mend();
        EXPECT_TRUE(again()) << At() << " the sender was not found on a sound network";
        const bool done = step();
        EXPECT_TRUE(done) << At() << " step " << number << " failed on a sound network";
        m_sim->SetFaults(LostLateAndDuplicated());
        return done;
    }
    // The step's success or the failure told, as EndsInSuccess judges it.
    bool Succeeded(SMessages& messages, const QString& done) {
        return EndsInSuccess(messages.Take(), done, GetParam().faulty);
    }
    std::string At() const { return GetParam().name; }
    bool Processor() const { return GetParam().model == 'V'; }
    // The ports with cards behind them.
    static unsigned CardPorts() { return GetParam().model == 'V' ? kProcessorPorts : kPorts; }
    // The ports the device reports (the processor's net ports; cards stand
    // behind the first CardPorts()) and its type code.
    int Ports() const {
        return Processor() ? int(fenxtest::CSimVideoProcessor::Ports().size()) : int(kPorts);
    }
    unsigned Type() const {
        return Processor() ? fenxtest::CSimVideoProcessor::kProductCode : m_sim->SenderType();
    }
};

TEST_P(NewcomerJobOnSimulator, TheWholeJobThroughThePagesWidgets) {
    const bool faulty = GetParam().faulty;
    SMessages messages;

    // 1. Detection: the start takes what answers and leaves demo mode; the
    // device page's detection shows the sender with its cards.
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    CStatusboard* devices = DetectOnDevicePage(m_host);
    ASSERT_NE(devices, nullptr);
    EXPECT_EQ(messages.Take(), QStringList()) << At();
    ASSERT_EQ(devices->Tree()->Model()->rowCount(), 1);
    EXPECT_EQ(devices->Tree()->Model()->index(0, 4).data().toString(),
              QString::number(CardPorts() * kCards));
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), Ports());
    // From here on the network may lose and delay answers.
    if (faulty) m_sim->SetFaults(LostLateAndDuplicated());

    // 2. Draw three cabinets of the type on the first port, right of the
    // rows where the sender shows its other ports' cards (port p's row at y
    // = 192 p, three cabinets wide): read back, those cards become cabinets
    // there, and a click on a cabinet drawn under one of them would select
    // that card's port.
    CProduct* product =
        GetRuntimeData()->GetProductDirectorySet()->FindProductFromFileName(kCabinet);
    ASSERT_NE(product, nullptr) << "the first start installed no " << kCabinet;
    ASSERT_NO_FATAL_FAILURE(DrawCabinets(QPointF(700, 400)));
    const QList<QRect> drawn = Cabinets();
    const QList<QRect> placed = AtOrigin(drawn);
    const SMD5 cabinetType = product->GetMd5();
    const QString typePath = product->GetParamPath();
    messages.Take();

    // 3. Save the connection to the cards: each card keeps its rectangle
    // within the port's picture in its EEPROM from address 2 (left, top,
    // right, bottom as big-endian words, right and bottom exclusive), and
    // the connection image in flash sector 29 after its mark 11 22 33 44 55
    // 66.
    CConnectionSidePanelDlg* panel = LayoutPage()->GetConnectionSidePanelDlg();
    ASSERT_NE(panel, nullptr);
    const bool saved = Tried(
        messages,
        [&] {
            QTest::mouseClick(panel->SaveButton(), Qt::LeftButton);
            Settle();
            return Succeeded(messages, Tr("CConnectionSidePanelDlg", "保存成功。"));
        },
        3);
    if (!saved) return;
    for (int c = 0; c < placed.size(); ++c) {
        const QRect& r = placed[c];
        EXPECT_EQ(m_sim->CardEeprom(0, unsigned(c), 2, 8), Be16(r.left()) + Be16(r.top()) +
                                                               Be16(r.left() + r.width()) +
                                                               Be16(r.top() + r.height()))
            << At() << " card " << c;
        EXPECT_EQ(m_sim->CardFlash(0, unsigned(c), 29 << 8, 6), "\x11\x22\x33\x44\x55\x66")
            << At() << " card " << c;
    }

    // The cards of the other ports, behind no cabinet, are not written.
    EXPECT_EQ(m_sim->CardEeprom(1, 0, 2, 8), std::string(8, '\xFF')) << At();
    EXPECT_EQ(m_sim->CardFlash(1, 0, 29 << 8, 6), std::string(6, '\xFF')) << At();

    // 4. Read the connection back from the cards, the cabinets taken off
    // the project first: the same cabinets in the same order where they were
    // drawn (the cards of the other ports become cabinets of their own).
    Tiles()->DeleteAllTiles();
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    Settle();
    ASSERT_EQ(Tiles()->GetCount(), 0);
    const bool readBack = Tried(
        messages,
        [&] {
            QTest::mouseClick(panel->ReadBackButton(), Qt::LeftButton);
            Settle();
            // The read-back says when it went well.
            const QStringList said = messages.Take();
            if (said != QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")}) {
                EXPECT_TRUE(faulty) << said.join(" | ").toStdString();
                return false;
            }
            if (Cabinets() == drawn) return true;
            // Nothing told over a port read short: its cards' answers to the
            // quick detection were lost or came after the next request, which
            // the datagrams of the S family cannot tell from cards not there
            // (the detection of the other ports succeeding). The user sees the
            // port short and reads again; on a stream a lost answer fails the
            // step.
            EXPECT_TRUE(faulty && GetParam().model == 'S')
                << At() << " read back " << Rects(Cabinets()) << ", drawn " << Rects(drawn)
                << ", the port's cards hold " << CardAreas(unsigned(drawn.size()));
            RecordProperty("ShortReadBackNotTold", Cabinets().size());
            return false;
        },
        4);
    if (!readBack) return;
    // The other ports' cards stand clear of them, as drawn for.
    for (int p = 1; p < int(CardPorts()); ++p)
        for (const QRect& r : Cabinets(p))
            for (const QRect& d : drawn)
                EXPECT_FALSE(r.intersects(d)) << At() << " port " << p << " over a cabinet drawn";

    // 5. The cabinet type chosen for the cabinets read back and its
    // parameters sent with a gamma of 2.6: each card keeps them in flash
    // sector 7, the gamma code (2 x 16 + 6) | 0x80 first, modules of 64 x
    // 64 at 4 and 5, 32 scans at 7.
    const bool sent = Tried(
        messages,
        [&] {
            return EndsInSuccess(ChangeTypeAndSaveParameters(messages, 2.6, false),
                                 Tr("CSaveRcvParameterDlg", "保存成功。"), faulty);
        },
        5);
    if (!sent) return;
    ASSERT_EQ(Tiles()->GetCount(), placed.size());
    for (int i = 0; i < Tiles()->GetCount(); ++i)
        EXPECT_TRUE(Tiles()->GetTile(i)->GetType() == cabinetType) << At() << " cabinet " << i;
    for (int c = 0; c < placed.size(); ++c) {
        const std::string page = m_sim->CardFlash(0, unsigned(c), 7 << 8, 256);
        EXPECT_EQ(uint8_t(page[0]), 0xA6) << At() << " card " << c;
        EXPECT_EQ(uint8_t(page[4]), 64) << At() << " card " << c;
        EXPECT_EQ(uint8_t(page[5]), 64) << At() << " card " << c;
        EXPECT_EQ(uint8_t(page[7]), 32) << At() << " card " << c;
    }
    // Only the cards behind the cabinets selected take them.
    for (unsigned p = 1; p < CardPorts(); ++p)
        for (unsigned c = 0; c < kCards; ++c)
            EXPECT_EQ(m_sim->CardFlash(p, c, 7 << 8, 8), std::string(8, '\xFF'))
                << At() << " port " << p << " card " << c;

    // 6. The parameters read back from the second card into a file: the
    // group the read-back made is taken apart so that a click selects that
    // cabinet alone, then "Cabinet parameters > Read back cabinet
    // parameters...". python3 finds in the file the image the card keeps:
    // its length at the start of page 128 of sector 7, then that many bytes
    // (more than the first KB read holds).
    const QString cardFile = m_dir.filePath("card.rcvbp");
    m_layoutAnswer = cardFile;
    ASSERT_TRUE(FromCabinetMenu(1, false, {Tr("CTilesViewArea", "拆组")}));
    const bool cardRead = Tried(
        messages,
        [&] {
            // The entry is off while the program does not see the card (a
            // detection on the faulty network missed its answer): the user
            // detects again.
            if (!FromCabinetMenu(
                    1, false,
                    {Tr("CTilesViewArea", "箱体参数"), Tr("CTilesViewArea", "回读箱体参数...")},
                    [](QWidget*) {}, faulty)) {
                messages.Take();
                return false;
            }
            return Succeeded(messages, Tr("CShortCutkeyOPLayout", "回读成功。"));
        },
        6);
    m_layoutAnswer.clear();
    if (cardRead) {
        const QString read = Python(
            "import sys\n"
            "d=open(sys.argv[1],'rb').read()\n"
            "f=bytes.fromhex(sys.argv[2])\n"
            "n=int.from_bytes(f[:4],'little')\n"
            "print('whole', len(d) == n and n > 1020)\n"
            "print('same', d == f[4:4+n])\n",
            {cardFile,
             QByteArray::fromStdString(m_sim->CardFlash(0, 1, (7 << 8) + 128, 32768)).toHex()});
        EXPECT_EQ(Line(read, "whole"), "True") << read.toStdString();
        EXPECT_EQ(Line(read, "same"), "True") << read.toStdString();
    }

    // 7. The sender's parameter file exported from the control page's tree
    // menu, read back by python's XML parser: the simulated sender's type and
    // class, a brightness entry per port (the processor's file: its type and
    // class, its outputs' section). The menu offers no parameter file for a
    // sender of the S family.
    const QString params = m_dir.filePath(Processor() ? "params.vp" : "params.scp");
    m_answer = params;
    if (GetParam().model == 'S') {
        EXPECT_EQ(SenderMenuEntry("主控参数导出..."), nullptr);
    } else if (Tried(
                   messages,
                   [&] {
                       EXPECT_NO_FATAL_FAILURE(FromSenderMenu("主控参数导出..."));
                       return Succeeded(messages, Tr("CControlTreeView", "导出成功。"));
                   },
                   7)) {
        const QString read = ReadParameterFile(params);
        const QMap<QString, QString> v = Values(read);
        const std::string all = read.toStdString();
        EXPECT_EQ(Line(read, "root"), Processor() ? "DeviceParams 1 1" : "SenderParams 1 1") << all;
        EXPECT_EQ(v.value("SenderType"), QString::number(Type())) << all;
        EXPECT_EQ(v.value("DeviceClass"), Processor() ? "4" : "2") << all;
        if (Processor()) {
            EXPECT_TRUE(Line(read, "sections").split(' ').contains("OutputParamsXmlRoot")) << all;
        } else {
            int ports = 0;
            while (v.contains(QString("BrightParam/PortBright/Port%1").arg(ports))) ++ports;
            EXPECT_EQ(ports, int(kPorts)) << all;
        }
    }

    // 8. Project > Save as...: python's zipfile and XML parser find the
    // sender's type and ports, the cabinets where they were drawn with the
    // type's digest, the type's file and the gamma sent.
    const QString project = m_dir.filePath(QString(GetParam().name) + ".prj");
    {
        const QStringList said = SaveProjectAs(messages, project);
        ASSERT_TRUE(QFileInfo::exists(project)) << said.join('|').toStdString();
        const QString read = ReadProjectFile(project, typePath);
        const std::string all = read.toStdString();
        const QString md5 = Line(read, "md5");
        EXPECT_EQ(Line(read, "senders"), "1") << all;
        EXPECT_EQ(Line(read, "model"), QString::number(Type())) << all;
        EXPECT_EQ(Line(read, "class"), Processor()               ? "4"
                                       : GetParam().model == 'Z' ? "2"
                                                                 : "1")
            << all;
        EXPECT_EQ(Line(read, "ports"), QString("%1 %1").arg(Ports())) << all;
        EXPECT_EQ(Lines(read, "tile"), TileLines(drawn, md5)) << all;
        EXPECT_EQ(Lines(read, "typefile"), QStringList{md5 + " " + kCabinet}) << all;
        const QStringList gammas = Lines(read, "gamma");
        ASSERT_EQ(gammas.size(), 1) << all;
        EXPECT_NEAR(gammas[0].section(' ', 1, 1).toDouble(), 2.6, 1e-4) << all;
    }

    // 9. Project > Open project...: the project as saved.
    {
        const QStringList said = OpenProject(messages, project);
        EXPECT_EQ(m_host->GetProjectPath(), project) << said.join('|').toStdString();
        EXPECT_FALSE(GetProjectData()->GetDemoModeEnable());
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
        EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), Ports()) << At();
        EXPECT_EQ(Cabinets(), drawn) << At();
        for (int i = 0; i < Tiles()->GetCount(); ++i)
            EXPECT_TRUE(Tiles()->GetTile(i)->GetType() == cabinetType) << At() << " " << i;
        float gamma = 0;
        EXPECT_EQ(GetProjectData()->GetRcvParamGamma(cabinetType, &gamma), 0u) << At();
        EXPECT_NEAR(gamma, 2.6f, 1e-4f) << At();
    }

    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
    if (faulty) {
        EXPECT_GT(m_sim->FaultyAnswers(), 0u);
    }
}

// The job on a wall of two ports of a simulated Z sender with three cards
// behind each: the first port's cabinets away from the canvas origin, the
// second's beside them.
class NewcomerJobOnTwoSimulatedPorts : public SimulatorJob {
protected:
    void SetUp() override {
        StartOn('Z', 2, kCards, 0, kCabinetSize);
        if (IsSkipped() || HasFatalFailure()) return;
    }
};

TEST_F(NewcomerJobOnTwoSimulatedPorts, SavedReadBackAndEveryPageReadsTheSameScreen) {
    SMessages messages;
    ASSERT_NO_FATAL_FAILURE(SwitchCalibrationOn());
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    messages.Take();
    QList<QRect> first, second;
    ASSERT_NO_FATAL_FAILURE(DrawWall(QPointF(700, 400), first, second));
    messages.Take();

    // Saved: each card keeps its rectangle within its port's picture (left,
    // top, right, bottom as big-endian words, right and bottom exclusive).
    ASSERT_EQ(PressOnSidePanel(messages, true),
              QStringList{Tr("CConnectionSidePanelDlg", "保存成功。")});
    const QList<QRect> blocks[2] = {AtOrigin(first), AtOrigin(second)};
    for (unsigned p = 0; p < 2; ++p)
        for (int c = 0; c < blocks[p].size(); ++c) {
            const QRect& r = blocks[p][c];
            EXPECT_EQ(m_sim->CardEeprom(p, unsigned(c), 2, 8), Be16(r.left()) + Be16(r.top()) +
                                                                   Be16(r.left() + r.width()) +
                                                                   Be16(r.top() + r.height()))
                << "port " << p << " card " << c;
        }

    // Each page's "Get screen information" right after the save.
    const struct {
        EInterfaceDlg page;
        const char* context;
    } pages[] = {{enBlendlineDlg, "CSidePanelNormalBlendlineDlg"},
                 {enColorBrightDlg, "CSidePanelHuecraftDlg"},
                 {enCalibrationDlg, "CCalibrationSiderPanelDlg"}};
    for (const auto& p : pages) {
        EXPECT_EQ(ScreenInformation(messages, p.page, p.context).join(" | ").toStdString(), "")
            << p.context;
        EXPECT_EQ(Cabinets(0), first) << p.context;
        EXPECT_EQ(Cabinets(1), second) << p.context;
    }

    // Read back from the cards, the cabinets taken off first: every one
    // where it was drawn.
    for (int p = 0; p < 2; ++p) Tiles(p)->DeleteAllTiles();
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    Settle();
    EXPECT_EQ(PressOnSidePanel(messages, false),
              QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")});
    EXPECT_EQ(Cabinets(0), first) << Rects(Cabinets(0));
    EXPECT_EQ(Cabinets(1), second) << Rects(Cabinets(1));

    // A seam of the second port changed and saved to the cards: the two
    // cards beside it (the second port's first and second) keep coefficients
    // of their own, the second port's third card and the first port's second,
    // beside no changed seam, the same as each other. Read back once more,
    // every cabinet stays where drawn and the page finds the same screen.
    EXPECT_EQ(ScreenInformation(messages, enBlendlineDlg, "CSidePanelNormalBlendlineDlg")
                  .join(" | ")
                  .toStdString(),
              "");
    const SSeamWork seam = SeamChangedAndSaved(
        messages, QPoint(second[1].left(), second[0].center().y()), m_dir.path());
    ASSERT_FALSE(seam.reset.isEmpty());
    EXPECT_NE(seam.saved, seam.reset) << "the seam change is not in what was saved";
    // Read back from the cards, the page holds what it saved within the
    // cards' 8-bit brightness (half a step of 1/255, and a word of rounding);
    // the seam's two columns keep their change: 0.85 is word 55704, byte
    // 217 (55704 / 257 = 216.75), the seam's 1% more byte 219, back as
    // 217 x 257 and 219 x 257 words.
    ASSERT_FALSE(seam.readBackValues.isEmpty());
    QPoint worst;
    EXPECT_LE(LargestDifference(seam.readBackValues, seam.savedValues, seam.width, &worst),
              0.5f / 255 + 1.0f / 65535)
        << "read back at " << worst.x() << "," << worst.y();
    const auto readBack = [&](QPoint q) {
        return seam.readBackValues[3 * (q.y() * seam.width + q.x())];
    };
    const QPoint at(second[1].left(), second[0].center().y());
    EXPECT_FLOAT_EQ(readBack(at), float(219 * 257 / 65535.0));
    EXPECT_FLOAT_EQ(readBack(at - QPoint(1, 0)), float(219 * 257 / 65535.0));
    EXPECT_FLOAT_EQ(readBack(at + QPoint(40, 0)), float(217 * 257 / 65535.0));
    const auto coefficients = [&](unsigned port, unsigned card) {
        return m_sim->CardCoefficients(port, card, fenxtest::CSimCard::kBright8,
                                       size_t(kCabinetSize.width() * kCabinetSize.height()));
    };
    EXPECT_EQ(coefficients(1, 2), coefficients(0, 1));
    EXPECT_NE(coefficients(1, 0), coefficients(1, 2));
    EXPECT_NE(coefficients(1, 1), coefficients(1, 2));
    EXPECT_NE(coefficients(1, 2), std::string(coefficients(1, 2).size(), '\xFF'))
        << "nothing saved";
    EXPECT_EQ(PressOnSidePanel(messages, false),
              QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")});
    EXPECT_EQ(Cabinets(0), first) << Rects(Cabinets(0));
    EXPECT_EQ(Cabinets(1), second) << Rects(Cabinets(1));
    EXPECT_EQ(ScreenInformation(messages, enBlendlineDlg, "CSidePanelNormalBlendlineDlg")
                  .join(" | ")
                  .toStdString(),
              "");
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

const auto kJobName = [](const ::testing::TestParamInfo<SSimJob>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Families, NewcomerJobOnSimulator, ::testing::ValuesIn(kSimJobs), kJobName);
// The processor's cards on the faulty network: each detection there takes
// about a minute, and the job 12 to 25 minutes (a long case of the suite);
// under the sanitizers longer than that, so there by hand, with
// --gtest_also_run_disabled_tests.
#ifdef FENX_SANITIZED
INSTANTIATE_TEST_SUITE_P(DISABLED_ProcessorCardsOnAFaultyNetwork, NewcomerJobOnSimulator,
                         ::testing::Values(SSimJob{"VLostLateAndDuplicated", 'V', true}), kJobName);
#else
INSTANTIATE_TEST_SUITE_P(ProcessorCardsOnAFaultyNetwork, NewcomerJobOnSimulator,
                         ::testing::Values(SSimJob{"VLostLateAndDuplicated", 'V', true}), kJobName);
#endif

}  // namespace
