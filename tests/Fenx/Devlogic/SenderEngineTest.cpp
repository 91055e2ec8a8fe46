// The sender data store against the device engine itself, with a simulated
// sender answering discovery on loopback.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include "DeviceSimulator.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "FenxData.h"
#include "IDeviceManager.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "TestEnv.h"
#include "VideoProcSimulator.h"

TEST(SenderEngine, RefreshOfAFoundSetWithoutSenderRecordsReportsNothingDetected) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    fenxtest::CDeviceSimulator sim("127.0.0.23", 9099, 0);
    ASSERT_TRUE(sim.Start());
    // Probe: EB, 0, 00 FF 01 55, EE CC, zeros to 256 bytes; its answer: EA,
    // byte 4 01, byte 21 the link (0 UDP). Then the S detection: AA 44 and
    // zeros to 262 bytes, answered by 512 bytes starting AA 01.
    const std::string probe = fenxtest::Hex("EB 00 00 FF 01 55 EE CC") + std::string(248, '\0');
    std::string answer(64, '\0');
    answer[0] = char(0xEA);
    answer[4] = 0x01;
    std::string detect(512, '\0');
    detect[0] = char(0xAA);
    detect[1] = 0x01;
    sim.ExpectUdp(probe, {answer});
    sim.ExpectUdp(fenxtest::Hex("AA 44") + std::string(260, '\0'), {detect});

    QuarvelindData_Init();
    Devlogic_Init();
    auto* sender = new CSender;
    sender->SetPortCount(8);
    GetProjectData()->AddSender(sender);

    IDeviceManager* m = GetHwDeviceManager();
    m->SetDetectStrategy(enDetectSpecifiedIP);
    m->SetTargetDevice(1);
    unsigned ip = inet_addr("127.0.0.23");
    int port = 9099;
    ASSERT_EQ(m->SpecialDiscoveryProcessors(&ip, &port, 1, nullptr), 0u);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    ASSERT_NE(m->GetCurDeviceSet(), nullptr);
    EXPECT_EQ(m->GetCurDeviceSet()->GetPrcClass(), enSenderS);

    // The engine's family objects hold no sender records yet.
    EXPECT_EQ(g_pSenderData->CopySenderDataFromHw(), 0xE0831222u);
    EXPECT_EQ(g_pSenderData->GetSenderInfo(0), nullptr);
    EXPECT_EQ(g_pSenderData->GetNewSenderInfo(0), nullptr);
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), 8) << "left alone";
    ASSERT_TRUE(m->Lock()) << "the refresh released the manager";
    m->Unlock();

    m->DisconnectWithProcessors();
    m->SetDetectStrategy(enDetectNone);
    Devlogic_Release();
    QuarvelindData_Release();
}

TEST(SenderEngine, DiscoveryFindsAVideoProcessorAndTheProjectListsIt) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // The probe's answer names a TCP link (byte 21 = 1) to a video
    // processor (byte 22 = 2); the processor then answers on TCP 9999.
    fenxtest::CVideoProcSimulator processor("127.0.0.24", 9999, 9099);
    const std::string probe = fenxtest::Hex("EB 00 00 FF 01 55 EE CC") + std::string(248, '\0');
    std::string answer(64, '\0');
    answer[0] = char(0xEA);
    answer[4] = 0x01;
    answer[21] = 0x01;
    answer[22] = 0x02;
    processor.ExpectUdp(probe, {answer});
    ASSERT_TRUE(processor.Start());
    processor.AnswerEveryKind(true);
    // Basic information: type byte 3 (0x20003), last of its cascade.
    std::string basic = fenxtest::CVideoProcSimulator::WholeBlock(0x60, 256);
    basic[16] = 3;
    basic[19] = 0x10;
    processor.SetRecord(0x60, basic);

    QuarvelindData_Init();
    Devlogic_Init();
    IDeviceManager* m = GetHwDeviceManager();
    m->SetDetectStrategy(enDetectSpecifiedIP);
    m->SetTargetDevice(1);
    unsigned ip = inet_addr("127.0.0.24");
    int port = 9099;
    ASSERT_EQ(m->SpecialDiscoveryProcessors(&ip, &port, 1, nullptr), 0u);
    ASSERT_NE(m->GetCurDeviceSet(), nullptr);
    EXPECT_EQ(m->GetCurDeviceSet()->GetPrcClass(), enProcessorV);

    // The logic remembers the set of the last detection for the whole
    // process; an earlier case may have detected another one.
    GetRuntimeData()->SetChangeDeviceSet(true);
    EXPECT_EQ(g_pSenderLogic->DetectAllSender(nullptr, true), 0u);
    ASSERT_NE(g_pSenderData->GetProcessorVInfo(0), nullptr);
    EXPECT_EQ(g_pSenderData->GetProcessorVInfo(0)->processorType, 0x20003);
    EXPECT_EQ(GetProjectData()->GetSenderCount(), 1);

    m->DisconnectWithProcessors();
    m->SetDetectStrategy(enDetectNone);
    Devlogic_Release();
    QuarvelindData_Release();
}
