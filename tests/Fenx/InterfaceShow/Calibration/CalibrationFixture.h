/*
 * Gives a test working globals before its body runs and takes most of them away afterwards. SetUp
 * starts the base fixture, binds the globals to the data objects and the fakes, then routes pauses
 * and message boxes into paused and shown. A test adds senders and cards, may open the page with
 * MakePage, and reads what those members collected. The hooks capture this fixture, so TearDown
 * removes them while it still exists.
 */
#pragma once
// The data library started as the program starts it, the calibration
// library's globals pointing at it and at the fakes, and seams for the
// message boxes, progress dialogs and pauses.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "Calibration.h"
#include "CalibrationClock.h"
#include "CalibrationFakes.h"
#include "CalibrationGlobal.h"
#include "CustomMessageBox.h"
#include "LayoutFixture.h"
#include "ModuleDataCalibration.h"

namespace calitest {

class CCalibrationFixture : public layouttest::CLayoutFixture {
protected:
    void SetUp() override {
        CLayoutFixture::SetUp();
        Bind();
        CModuleDataCalibration::m_instance->m_nEditMode = 1;
        // Adds up the requested milliseconds: pauses of 200 and 300 leave 500.
        CCalibrationClock::SetPauseHook([this](int ms) { paused += ms; });
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            shown << box->Text();
            // The box gets the preset answer, so a test that wants another button sets answer
            // before the box opens.
            box->Answer(answer);
        });
        host.parent = parent.get();
        parent->resize(1600, 900);
    }
    void TearDown() override {
        // The parent widget and its children go while the globals are still set, so a destructor
        // that reads them finds live objects.
        parent.reset();
        CCustomMessageBox::SetShowHook(nullptr);
        CCalibrationClock::SetPauseHook(nullptr);
        using namespace calibration;
        g_pSenderLogic = nullptr;
        g_pReceiverLogic = nullptr;
        g_pCaliBlendlineLogic = nullptr;
        g_pMonitorLogic = nullptr;
        g_pIQuarvelindLabel = nullptr;
        g_pProjectData = nullptr;
        g_pRuntimeData = nullptr;
        g_pConfigData = nullptr;
        g_pConstantData = nullptr;
        CLayoutFixture::TearDown();
    }
    void Bind() {
        using namespace calibration;
        g_pProjectData = GetProjectData();
        g_pRuntimeData = GetRuntimeData();
        g_pConfigData = GetConfigData();
        g_pConstantData = GetConstantData();
        g_pModuleDataCalibration = CModuleDataCalibration::m_instance;
        g_pSenderLogic = &cs;
        g_pReceiverLogic = &cr;
        g_pCaliBlendlineLogic = &cali;
        g_pMonitorLogic = &monitor;
        g_pIQuarvelindLabel = &host;
    }
    CCalibration* MakePage() {
        IFenxLabel* face = nullptr;
        if (!Calibration_Init(&host, &face)) return nullptr;
        // Binds again so that the globals hold the fakes whatever Calibration_Init stored in them.
        Bind();
        page = dynamic_cast<CCalibration*>(face);
        return page;
    }
    // A sender in the project and in the fake sender logic.
    CSender* NewSender(int ports) {
        CSender* s = AddSender(ports);
        // Takes the new sender to be the last: with two in the project, index 1 gets the port
        // count.
        cs.At(Project().GetSenderCount() - 1).ports = ports;
        return s;
    }
    // A connected one-card cabinet.
    CTile* Card(CSender* s, int port, int x, int y, int w, int h, int connection) {
        return AddTile(s, port, x, y, w, h, false, connection);
    }
    static QString Tr(const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    }
    static QString Panel(const char* text) { return Tr("CCalibrationSiderPanelDlg", text); }

    CCaliSenderLogic cs;
    CCaliReceiverLogic cr;
    CFakeCaliLogic cali;
    QStringList shown;
    StandardButton answer = CMB_Ok;
    int paused = 0;
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    CCalibration* page = nullptr;
};

}  // namespace calitest
