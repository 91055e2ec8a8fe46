// A sender file exported from the control page's tree menu at once after a
// project change, in the whole program in demo mode: what the file holds is
// the device the project's sender stands for, read back by python3, not what
// the sender held before any page detected it.

#include <QAction>
#include <QProcess>

#include "ControlTreeView.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ColorAdjWidget.h"
#include "CustomSpinBox.h"
#include "LightAdjWidget.h"
#include "PicAdjustWidget.h"
#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

constexpr int kExportOne = 10;
constexpr int kYarrowin = 5;  // its place in the demo model menu

class ProjectChangeSenderFile : public WholeProgram {
protected:
    void SetUp() override {
        WholeProgram::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        CManagerLedSetting::SetFileDialogRunner(
            [this](QWidget*, bool save, const QString&, const QString&, const QString&) {
                return save ? m_savePath : QString();
            });
        // The question whether to save the project before a change is
        // answered no; every other box is recorded.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(CMB_No);
        });
    }
    void TearDown() override {
        CManagerLedSetting::SetFileDialogRunner(nullptr);
        WholeProgram::TearDown();
    }
    // Project > New demo project, with the model at a place of its menu.
    bool NewDemoProject(int model) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, model] {
            auto* dlg = qobject_cast<CDemoProjectConfigDlg*>(QApplication::activeModalWidget());
            if (!dlg) return;
            poll->stop();
            poll->deleteLater();
            dlg->ControlClicked(0, model);
            dlg->ControlClicked(1, 0);
        });
        poll->start(10);
        const bool made = m_host->DemoProjectNew();
        Settle();
        return made;
    }
    // The control page, where the sender tree's menu exports.
    void ShowControlPage() {
        m_window->resize(kSizes[0]);
        m_window->show();
        ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
        Settle();
    }
    // The tree menu's "export sender settings" for the current sender.
    QString Export(const QString& name) {
        auto* view = m_window->findChild<CControlTreeView*>();
        if (!view || !view->GetAction(kExportOne)) return QString();
        m_savePath = m_dir.filePath(name);
        boxes.clear();
        view->GetAction(kExportOne)->trigger();
        Settle();
        return m_savePath;
    }
    // python3's reading of the file: the model and device class of its one
    // sender, then what each section holds.
    static QString ReadByPython(const QString& path) {
        const char* script = R"(
import sys, xml.etree.ElementTree as E
r = E.parse(sys.argv[1]).getroot()
p = r.find('Processor_1')
t = p.findtext
n = lambda q: len(p.findall(q))
print(r.tag, r.get('ProcessorCount'), 'model', t('SenderType'), 'class', t('DeviceClass'))
print('layer', t('OutputParam/Layer1/InputNum'), t('OutputParam/Layer1/Width'),
      t('OutputParam/Layer1/Height'))
print('crops', n('CropParam/*[InputNum]'), 'edid', n('EdidParam/*'))
print('artnet', t('ArtNetParam/ColorTemperature/ColorTempMax'), '3d', t('Set3DParam/Set3DDelayTime'))
print('ports', n('BrightParam/PortBright/*'), 'groups', t('PortGroupParam/ValidPortCount'))
)";
        QProcess python;
        python.start("python3", {"-c", script, path});
        if (!python.waitForFinished(60000)) return "python3 did not finish";
        return QString::fromUtf8(python.readAllStandardOutput()) +
               QString::fromUtf8(python.readAllStandardError());
    }

    QTemporaryDir m_dir;
    QString m_savePath;
    QStringList boxes;
};

// The models' values as the demo models give them: Oskarel PRO model 46
// with its 1920 x 1080 window of input 0x10, a crop for each of its seven
// inputs, an EDID for each of the five with an input entry, Art-Net (colour
// temperature up to 100 x 100), the 3D delay 971000 and 16 ports in 8
// groups; Gestrin model 21 with six ports and none of those. Exported right
// after the new demo project, and again right after the saved project is
// opened (the open used to leave model 0 and no sections).
TEST_F(ProjectChangeSenderFile, AnExportRightAfterANewDemoProjectOrAnOpenHoldsTheDevice) {
    const struct {
        int menu;
        const char* python;
    } models[] = {
        {1,
         "SenderParams 1 model 46 class 2\nlayer 16 1920 1080\ncrops 7 edid 5\n"
         "artnet 10000 3d 971000\nports 16 groups 8\n"},
        {0,
         "SenderParams 1 model 21 class 2\nlayer 16 1920 1080\ncrops 0 edid 0\n"
         "artnet None 3d None\nports 6 groups None\n"},
    };
    ASSERT_NO_FATAL_FAILURE(ShowControlPage());
    for (const auto& m : models) {
        SCOPED_TRACE(m.menu);
        ASSERT_TRUE(NewDemoProject(m.menu));
        const QString made = Export(QString("made%1.scp").arg(m.menu));
        EXPECT_EQ(boxes, QStringList{Tr("CControlTreeView", "导出成功。")});
        EXPECT_EQ(ReadByPython(made).toStdString(), m.python);

        const QString project = m_dir.filePath(QString("saved%1.prj").arg(m.menu));
        ASSERT_TRUE(m_host->ProjectSave(project));
        ASSERT_TRUE(m_host->ProjectOpen(project, false, false, -1));
        Settle();
        const QString opened = Export(QString("opened%1.scp").arg(m.menu));
        EXPECT_EQ(boxes, QStringList{Tr("CControlTreeView", "导出成功。")});
        EXPECT_EQ(ReadByPython(opened).toStdString(), m.python);
    }
}

// A window changed on the video-source page after a first export is in the
// next one: the export writes what the device holds, not the project's copy
// of the last project change.
TEST_F(ProjectChangeSenderFile, AWindowChangedAfterAnExportIsInTheNextExport) {
    ASSERT_NO_FATAL_FAILURE(ShowControlPage());
    ASSERT_TRUE(NewDemoProject(1));
    const QString first = Export("first.scp");
    EXPECT_EQ(boxes, QStringList{Tr("CControlTreeView", "导出成功。")});
    EXPECT_TRUE(ReadByPython(first).contains("layer 16 1920 1080\n"));
    // The video-source page's logic, as the page's size boxes reach it.
    ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
    Settle();
    ASSERT_NE(feedstage::g_pFeedstageLogic, nullptr);
    ASSERT_EQ(
        feedstage::g_pFeedstageLogic->SetLayerPositionSize(0, 0, QRect(0, 0, 960, 540), 0, true),
        0u);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
    Settle();
    const QString second = Export("second.scp");
    EXPECT_EQ(boxes, QStringList{Tr("CControlTreeView", "导出成功。")});
    const QString read = ReadByPython(second);
    EXPECT_TRUE(read.contains("layer 16 960 540\n")) << read.toStdString();
}

// A new demo project of the video processor, a second one and the open of
// its saved project each show the demo record on the control page
// (brightness 100 %, 6500 K, contrast 100), not the zeros of a sender no
// detection has filled.
TEST_F(ProjectChangeSenderFile, TheProcessorsControlPageShowsItsRecordAfterEachProjectChange) {
    ASSERT_NO_FATAL_FAILURE(ShowControlPage());
    const QString project = m_dir.filePath("processor.prj");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (round < 2) {
            ASSERT_TRUE(NewDemoProject(kYarrowin));
        } else {
            ASSERT_TRUE(m_host->ProjectSave(project));
            ASSERT_TRUE(m_host->ProjectOpen(project, false, false, -1));
        }
        ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
        Settle();
        auto* light = m_window->findChild<CLightAdjWidget*>();
        auto* colour = m_window->findChild<CColorAdjWidget*>();
        auto* picture = m_window->findChild<CPicAdjustWidget*>();
        ASSERT_TRUE(light && colour && picture);
        EXPECT_EQ(light->GetValueBox()->value(), 100.0);
        EXPECT_EQ(colour->GetTempBox()->value(), 6500.0);
        EXPECT_EQ(picture->GetSpin(3)->value(), 100.0);
    }
}

}  // namespace
