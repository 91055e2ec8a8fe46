// The monitoring settings: the two default variants and the comparison the
// monitoring page uses to decide whether the settings changed.
#include <gtest/gtest.h>

#include <vector>

#include <functional>

#include "Monitor/MonitorInterfaceData.h"

namespace {

// Every receiver switch and value that differs between the variants, plus
// the ones that do not.
struct SReceiverExpect {
    bool temperature, humidity, power;
};

void ExpectReceiver(const SRecevierSetting& r, const SReceiverExpect& e) {
    EXPECT_EQ(r.bMonitorTemperature, e.temperature);
    EXPECT_EQ(r.temperatureValue, 60);
    EXPECT_EQ(r.bMonitorHumidity, e.humidity);
    EXPECT_EQ(r.humidityValue, 85);
    EXPECT_FALSE(r.bMonitorSmog);
    EXPECT_FALSE(r.bMonitorFan);
    EXPECT_FALSE(r.bMonitorCabinetDoor);
    for (bool p :
         {r.bMonitorPower1, r.bMonitorPower2, r.bMonitorPower3, r.bMonitorPower4, r.bMonitorPower5})
        EXPECT_EQ(p, e.power);
    for (bool v : {r.bMonitorVoltage1, r.bMonitorVoltage2, r.bMonitorVoltage3, r.bMonitorVoltage4})
        EXPECT_FALSE(v);
    for (double lo : {r.voltage1Min, r.voltage2Min, r.voltage3Min, r.voltage4Min})
        EXPECT_EQ(lo, 5.0);
    for (double hi : {r.voltage1Max, r.voltage2Max, r.voltage3Max, r.voltage4Max})
        EXPECT_EQ(hi, 12.0);
    EXPECT_FALSE(r.bCableDetection);
}

void ExpectMailDefaults(const SEmailSetting& m) {
    EXPECT_FALSE(m.bEnable);
    EXPECT_TRUE(m.bRecoverNotice);
    EXPECT_EQ(m.repeatErrorTimes, 3);
    EXPECT_TRUE(m.sslEncryption);
    EXPECT_EQ(m.senderPort, 465);
    EXPECT_TRUE(m.senderAddress.isEmpty());
    EXPECT_TRUE(m.senderPassword.isEmpty());
    EXPECT_TRUE(m.senderServer.isEmpty());
    EXPECT_TRUE(m.receivers.isEmpty());
}

void ExpectSenderDefaults(CMonitorInterfaceData& d) {
    SSenderSetting* s = d.GetSenderSetting();
    EXPECT_TRUE(s->bMonitorInputSignal);
    EXPECT_TRUE(s->bMonitorSenderFreeze);
    EXPECT_TRUE(s->bMonitorSenderBlackout);
    EXPECT_TRUE(s->bMonitorBrightnessZero);
    EXPECT_TRUE(s->allInputVideos.isEmpty());
}

// The whole of one default variant: the video one watches neither the
// self-backup line nor the receivers' temperature, humidity and power.
void ExpectVariant(CMonitorInterfaceData& d, bool video) {
    EXPECT_EQ(d.GetIntervalTime(), 10);
    ExpectSenderDefaults(d);
    EXPECT_FALSE(d.GetLineSetting()->bMonitorCableError);
    EXPECT_EQ(d.GetLineSetting()->bSelfBackup, !video);
    ExpectReceiver(*d.GetReceiverSetting(), {!video, !video, !video});
    ExpectMailDefaults(*d.GetMailSetting());
}

// Settings with something in every list and every switch moved off its
// default, so that a reset has something to undo.
void Scramble(CMonitorInterfaceData& d) {
    d.SetIntervalTime(99);
    SSenderSetting* s = d.GetSenderSetting();
    s->bMonitorInputSignal = s->bMonitorSenderFreeze = false;
    s->allInputVideos.append(SInputSignalSetting());
    d.GetLineSetting()->bMonitorCableError = true;
    d.GetLineSetting()->bSelfBackup = false;
    SRecevierSetting* r = d.GetReceiverSetting();
    r->bMonitorSmog = r->bMonitorFan = true;
    r->temperatureValue = 1;
    r->voltage3Max = 40.0;
    SEmailSetting* m = d.GetMailSetting();
    m->bEnable = true;
    m->bRecoverNotice = false;
    m->repeatErrorTimes = 9;
    m->senderPort = 25;
    m->sslEncryption = false;
    m->senderAddress = "a@b.c";
    m->senderPassword = "pw";
    m->senderServer = "mail.b.c";
    m->receivers.append(SMailInfo{"n", "n@b.c"});
}

}  // namespace

TEST(MonitorSettings, NewSettingsHoldTheOrdinaryDefaults) {
    CMonitorInterfaceData d;
    ExpectVariant(d, false);
    EXPECT_FALSE(d != CMonitorInterfaceData());
}

TEST(MonitorSettings, ResetsGiveEachVariantAndEmptyTheLists) {
    CMonitorInterfaceData d;
    Scramble(d);
    d.SetToDefaultForVideo();
    ExpectVariant(d, true);

    Scramble(d);
    d.SetToDefault();
    EXPECT_FALSE(d != CMonitorInterfaceData());
}

TEST(MonitorSettings, SenderResetTouchesOnlyTheAccount) {
    SEmailSetting m;
    m.bEnable = true;
    m.bRecoverNotice = false;
    m.repeatErrorTimes = 7;
    m.receivers.append(SMailInfo{"n", "n@b.c"});
    m.sslEncryption = false;
    m.senderPort = 25;
    m.senderAddress = "a@b.c";
    m.senderPassword = "pw";
    m.senderServer = "mail.b.c";
    m.SenderSetToDefault();
    EXPECT_TRUE(m.bEnable);
    EXPECT_FALSE(m.bRecoverNotice);
    EXPECT_EQ(m.repeatErrorTimes, 7);
    ASSERT_EQ(m.receivers.size(), 1);
    EXPECT_TRUE(m.sslEncryption);
    EXPECT_EQ(m.senderPort, 465);
    EXPECT_TRUE(m.senderAddress.isEmpty());
    EXPECT_TRUE(m.senderPassword.isEmpty());
    EXPECT_TRUE(m.senderServer.isEmpty());

    m.SetToDefault();
    ExpectMailDefaults(m);
}

TEST(MonitorSettings, ComparisonFindsEachDifference) {
    struct SCase {
        const char* what;
        std::function<void(CMonitorInterfaceData&)> change;
        bool differs;
    };
    const SCase cases[] = {
        {"interval", [](CMonitorInterfaceData& d) { d.SetIntervalTime(11); }, true},
        {"sender switch",
         [](CMonitorInterfaceData& d) { d.GetSenderSetting()->bMonitorBrightnessZero = false; },
         true},
        {"extra input",
         [](CMonitorInterfaceData& d) {
             d.GetSenderSetting()->allInputVideos.append(SInputSignalSetting());
         },
         true},
        {"self backup", [](CMonitorInterfaceData& d) { d.GetLineSetting()->bSelfBackup = false; },
         true},
        {"cable error",
         [](CMonitorInterfaceData& d) { d.GetLineSetting()->bMonitorCableError = true; }, true},
        {"humidity threshold",
         [](CMonitorInterfaceData& d) { d.GetReceiverSetting()->humidityValue = 86; }, true},
        {"power 4",
         [](CMonitorInterfaceData& d) { d.GetReceiverSetting()->bMonitorPower4 = false; }, true},
        {"cable detection",
         [](CMonitorInterfaceData& d) { d.GetReceiverSetting()->bCableDetection = true; }, true},
        // Voltage bounds closer than 0.001 are the same bound.
        {"bound 5.0005",
         [](CMonitorInterfaceData& d) { d.GetReceiverSetting()->voltage1Min = 5.0005; }, false},
        {"bound 4.9991",
         [](CMonitorInterfaceData& d) { d.GetReceiverSetting()->voltage4Min = 4.9991; }, false},
        {"bound 5.002",
         [](CMonitorInterfaceData& d) { d.GetReceiverSetting()->voltage1Min = 5.002; }, true},
        {"bound 12.5", [](CMonitorInterfaceData& d) { d.GetReceiverSetting()->voltage2Max = 12.5; },
         true},
        {"recover notice",
         [](CMonitorInterfaceData& d) { d.GetMailSetting()->bRecoverNotice = false; }, true},
        {"password", [](CMonitorInterfaceData& d) { d.GetMailSetting()->senderPassword = "x"; },
         true},
        {"server", [](CMonitorInterfaceData& d) { d.GetMailSetting()->senderServer = "x"; }, true},
        {"mail port", [](CMonitorInterfaceData& d) { d.GetMailSetting()->senderPort = 25; }, true},
        {"recipient",
         [](CMonitorInterfaceData& d) {
             d.GetMailSetting()->receivers.append(SMailInfo{"a", "a@b"});
         },
         true},
    };
    for (const SCase& c : cases) {
        CMonitorInterfaceData a, b;
        c.change(b);
        EXPECT_EQ(a != b, c.differs) << c.what;
        EXPECT_EQ(b != a, c.differs) << c.what;
    }
}

// Every switch and every bound counts on its own, and every member of an
// expected input.
TEST(MonitorSettings, EveryMemberCountsInTheComparison) {
    using R = SRecevierSetting;
    for (bool R::*flag :
         {&R::bMonitorTemperature, &R::bMonitorHumidity, &R::bMonitorSmog, &R::bMonitorFan,
          &R::bMonitorCabinetDoor, &R::bMonitorPower1, &R::bMonitorPower2, &R::bMonitorPower3,
          &R::bMonitorPower4, &R::bMonitorPower5, &R::bMonitorVoltage1, &R::bMonitorVoltage2,
          &R::bMonitorVoltage3, &R::bMonitorVoltage4, &R::bCableDetection}) {
        CMonitorInterfaceData a, b;
        b.GetReceiverSetting()->*flag = !(b.GetReceiverSetting()->*flag);
        EXPECT_TRUE(a != b);
    }
    for (double R::*bound : {&R::voltage1Min, &R::voltage1Max, &R::voltage2Min, &R::voltage2Max,
                             &R::voltage3Min, &R::voltage3Max, &R::voltage4Min, &R::voltage4Max}) {
        CMonitorInterfaceData a, b;
        b.GetReceiverSetting()->*bound += 0.002;
        EXPECT_TRUE(a != b);
    }
    {
        CMonitorInterfaceData a, b;
        b.GetReceiverSetting()->temperatureValue = 61;
        EXPECT_TRUE(a != b);
    }
    using S = SSenderSetting;
    for (bool S::*flag : {&S::bMonitorInputSignal, &S::bMonitorSenderFreeze,
                          &S::bMonitorSenderBlackout, &S::bMonitorBrightnessZero}) {
        CMonitorInterfaceData a, b;
        b.GetSenderSetting()->*flag = false;
        EXPECT_TRUE(a != b);
    }
    using M = SEmailSetting;
    for (bool M::*flag : {&M::bEnable, &M::bRecoverNotice, &M::sslEncryption}) {
        CMonitorInterfaceData a, b;
        b.GetMailSetting()->*flag = !(b.GetMailSetting()->*flag);
        EXPECT_TRUE(a != b);
    }
    {
        CMonitorInterfaceData a, b;
        b.GetMailSetting()->repeatErrorTimes = 4;
        EXPECT_TRUE(a != b);
        b = a;
        b.GetMailSetting()->senderAddress = "a@b";
        EXPECT_TRUE(a != b);
    }
    const std::vector<std::function<void(SInputSignalSetting&)>> inputs = {
        [](SInputSignalSetting& i) { i.senderIndex = 1; },
        [](SInputSignalSetting& i) { i.senderType = 1; },
        [](SInputSignalSetting& i) { i.signalType = 1; },
        [](SInputSignalSetting& i) { i.slotNum = 1; },
        [](SInputSignalSetting& i) { i.sourceIndex = 1; },
        [](SInputSignalSetting& i) { i.bFormat = true; },
        [](SInputSignalSetting& i) { i.width = 1; },
        [](SInputSignalSetting& i) { i.height = 1; },
    };
    for (size_t k = 0; k < inputs.size(); ++k) {
        CMonitorInterfaceData a, b;
        a.GetSenderSetting()->allInputVideos = {SInputSignalSetting()};
        SInputSignalSetting changed;
        inputs[k](changed);
        b.GetSenderSetting()->allInputVideos = {changed};
        EXPECT_TRUE(a != b) << k;
    }
}

TEST(MonitorSettings, ListsCompareByPositionAndEveryMember) {
    CMonitorInterfaceData a, b;
    a.GetMailSetting()->receivers = {{"a", "a@x"}, {"b", "b@x"}};
    b.GetMailSetting()->receivers = {{"b", "b@x"}, {"a", "a@x"}};
    EXPECT_TRUE(a != b);  // same recipients, another order
    b.GetMailSetting()->receivers = a.GetMailSetting()->receivers;
    EXPECT_FALSE(a != b);
    b.GetMailSetting()->receivers[1].address = "c@x";
    EXPECT_TRUE(a != b);

    SInputSignalSetting in;
    in.senderType = 0x20004;
    in.frequency = 59.94;
    in.typeName = "HDMI";
    a.GetSenderSetting()->allInputVideos = {in};
    b.GetSenderSetting()->allInputVideos = {in};
    b.GetMailSetting()->receivers = a.GetMailSetting()->receivers;
    EXPECT_FALSE(a != b);
    // The frequency is compared exactly.
    b.GetSenderSetting()->allInputVideos[0].frequency = 59.9400001;
    EXPECT_TRUE(a != b);
    b.GetSenderSetting()->allInputVideos[0] = in;
    b.GetSenderSetting()->allInputVideos[0].typeName = "DVI";
    EXPECT_TRUE(a != b);
}

TEST(MonitorSettings, CopiesAreIndependentAndSelfSetIsHarmless) {
    CMonitorInterfaceData a;
    Scramble(a);
    CMonitorInterfaceData b;
    b = a;
    EXPECT_FALSE(a != b);
    a.GetMailSetting()->receivers.clear();
    a.GetSenderSetting()->allInputVideos.clear();
    EXPECT_EQ(b.GetMailSetting()->receivers.size(), 1);
    EXPECT_EQ(b.GetSenderSetting()->allInputVideos.size(), 1);

    // A Set with the object's own member leaves it as it was.
    b.SetMailSetting(*b.GetMailSetting());
    b.SetSenderSetting(*b.GetSenderSetting());
    b.SetReceiverSetting(*b.GetReceiverSetting());
    b.SetLineSetting(*b.GetLineSetting());
    CMonitorInterfaceData& same = b;
    b = same;
    EXPECT_EQ(b.GetMailSetting()->senderPassword, "pw");
    EXPECT_EQ(b.GetSenderSetting()->allInputVideos.size(), 1);
    EXPECT_EQ(b.GetReceiverSetting()->voltage3Max, 40.0);
}
