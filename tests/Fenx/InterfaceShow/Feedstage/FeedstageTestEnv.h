#pragma once
// Fixture of the video-source page's tests: the real data library, fakes of
// the logic interfaces in the page library's globals, a recording host, a
// clock the case sets and delayed calls the case runs itself. Each case gets
// its own module data, built after the clock is set.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "ConfigData.h"
#include "DesignBackground.h"
#include "RuntimeData.h"
#include "FeedstageFakes.h"
#include "FeedstageGlobal.h"
#include "FenxData.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "RecordingPageHost.h"
#include "Sender.h"

class FeedstageTest : public ::testing::Test {
protected:
    struct SLater {
        int ms;
        std::function<void()> call;
    };

    void SetUp() override {
        QuarvelindData_Init();
        using namespace feedstage;
        g_pProjectData = GetProjectData();
        g_pConstantData = GetConstantData();
        g_pConfigData = GetConfigData();
        g_pRuntimeData = GetRuntimeData();
        g_pMonitorData = GetMonitorData();
        g_pSenderLogic = &sender;
        g_pFeedstageLogic = &logic;
        g_pIQuarvelindLabel = &host;
        SetClockFn([this] { return now; });
        SetLaterFn([this](QObject*, int ms, std::function<void()> call) {
            later.push_back({ms, std::move(call)});
        });
        SetRefreshTrace([this](const QString& area) { trace << area; });
        saved = g_pModuleDataFeedstage;
        data = std::make_unique<CModuleDataFeedstage>();
        g_pModuleDataFeedstage = data.get();
        now += 1000;  // the time windows start when the data is built
        AddSenders(1);
        Canvas(0, QSize(1920, 1080));
    }
    void TearDown() override {
        using namespace feedstage;
        g_pModuleDataFeedstage = saved;
        data.reset();
        SetClockFn(nullptr);
        SetLaterFn(nullptr);
        SetSleepFn(nullptr);
        SetMenuRunner(nullptr);
        SetDialogRunner(nullptr);
        SetRefreshTrace(nullptr);
        g_pSenderLogic = nullptr;
        g_pFeedstageLogic = nullptr;
        g_pIQuarvelindLabel = nullptr;
        g_pProjectData = nullptr;
        g_pConstantData = nullptr;
        g_pConfigData = nullptr;
        g_pRuntimeData = nullptr;
        g_pMonitorData = nullptr;
        QuarvelindData_Release();
    }
    void AddSenders(int n) {
        while (GetProjectData()->GetSenderCount() < n) {
            ASSERT_TRUE(GetProjectData()->NewSender());
            GetProjectData()
                ->GetSender(GetProjectData()->GetSenderCount() - 1)
                ->SetId(QUuid::createUuid());
        }
    }
    void Canvas(int s, QSize size) { GetProjectData()->GetSender(s)->SetCanvasSize(size); }
    // A local layer of the given rectangle and input code.
    void Layer(int s, int k, QRect r, int code = 16) {
        SSignalPosInfo sig;
        sig.sourceType = code;
        data->SetLocalLayerSignalType(s, k, sig);
        data->SetLocalLayerPosition(s, k, r);
        data->SetLocalLayerAlpha(s, k, 0.0f);
    }
    static SHwSenderLayer DeviceLayer(int x, int y, int w, int h, int code = 16) {
        SHwSenderLayer l;
        l.x = uint16_t(x);
        l.y = uint16_t(y);
        l.width = uint16_t(w);
        l.height = uint16_t(h);
        l.inputNumber = uint8_t(code);
        l.alpha = 1.0f;
        return l;
    }
    // Selects a tree node of the page.
    static void Select(PrcTreeNodeType type, int sender = 0, int group = 0) {
        GetRuntimeData()->SetCurInterfaceDlg(enFeedstageDlg);
        SNodeSelect node;
        node.nodeType = type;
        node.nodeSenderIndex = sender;
        node.nodeGroupIndex = group;
        GetRuntimeData()->SetCurSelectNode(node);
    }
    // The canvas view's zoom.
    static void Zoom(float scale) {
        GetRuntimeData()->SetCurInterfaceDlg(enFeedstageDlg);
        GetRuntimeData()->SetFeedstageSubDlg(enSingleSenderView);
        GetRuntimeData()->GetDesignBackground()->SetViewScaling(scale, QPoint(-1, -1));
        ASSERT_FLOAT_EQ(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), scale);
    }
    // The device's reference lines, shown.
    void DeviceLines(QList<int> hori, QList<int> vert) {
        logic.lines = SHwSenderSpiltLineData{};
        logic.lines.bShow = true;
        logic.lines.horiCount = uint16_t(hori.size());
        logic.lines.vertCount = uint16_t(vert.size());
        for (int k = 0; k < hori.size(); ++k) logic.lines.horiPos[k] = uint16_t(hori[k]);
        for (int k = 0; k < vert.size(); ++k) logic.lines.vertPos[k] = uint16_t(vert[k]);
    }
    // The page's copy of sender 0's lines of one direction.
    QList<int> Lines(bool hori) const {
        int h = 0, v = 0;
        data->GetSplitLineCount(0, 0, h, v);
        QList<int> out;
        for (int k = 0; k < (hori ? h : v); ++k) out << data->GetSplitLinePosition(0, 0, hori, k);
        return out;
    }
    // Takes every queued item, oldest first.
    QList<SDataToSend> Drain() {
        QList<SDataToSend> items;
        SDataToSend item;
        while (data->GetDataToSend(item)) items << item;
        return items;
    }
    static QList<int> Kinds(const QList<SDataToSend>& items) {
        QList<int> k;
        for (const SDataToSend& i : items) k << i.type;
        return k;
    }

    CFakeSenderLogic sender;
    CFakeFeedstageLogic logic;
    CRecordingPageHost host;
    int64_t now = 10'000'000;
    std::vector<SLater> later;
    QStringList trace;  // areas refreshed, in order
    std::unique_ptr<CModuleDataFeedstage> data;
    CModuleDataFeedstage* saved = nullptr;
};
