/*
 * Supplies the defaults, comparison and assignment of the monitoring settings. Each group compares
 * its own fields in operator!=, and CMonitorInterfaceData joins the results, so a new field goes
 * unnoticed as a change until its group's operator includes it. The two reset methods of the class
 * pass the call on to the groups; only the line and receiver groups differ between the variants.
 */
#include "MonitorInterfaceData.h"

#include <cmath>

namespace {

bool BoundDiffers(double a, double b) {
    // 5.0 and 5.0004 count as equal, 5.0 and 5.002 as different.
    return std::fabs(a - b) >= 0.001;
}

// The entries have only operator!=, so QList's == does not serve.
template <class T>
bool ListsDiffer(const QList<T>& a, const QList<T>& b) {
    // Besides being quick, this keeps b[i] in range below. Order matters: the same entries in
    // another sequence count as different.
    if (a.size() != b.size()) return true;
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return true;
    return false;
}

}  // namespace

bool SInputSignalSetting::operator!=(const SInputSignalSetting& other) const {
    // The frequency is compared exactly, without the tolerance used for voltages. Width, height
    // and frequency count even while bFormat is off.
    return senderIndex != other.senderIndex || senderType != other.senderType ||
           signalType != other.signalType || slotNum != other.slotNum ||
           sourceIndex != other.sourceIndex || bFormat != other.bFormat || width != other.width ||
           height != other.height || frequency != other.frequency || typeName != other.typeName;
}

void SSenderSetting::SetToDefault() {
    bMonitorInputSignal = bMonitorSenderFreeze = bMonitorSenderBlackout = bMonitorBrightnessZero =
        true;
    // A reset also discards the expected inputs, and those of all senders, since they share this
    // one list.
    allInputVideos.clear();
}

bool SSenderSetting::operator!=(const SSenderSetting& other) const {
    if (bMonitorInputSignal != other.bMonitorInputSignal ||
        bMonitorSenderBlackout != other.bMonitorSenderBlackout ||
        bMonitorSenderFreeze != other.bMonitorSenderFreeze ||
        bMonitorBrightnessZero != other.bMonitorBrightnessZero)
        return true;
    // The lists are walked only when the four switches agree.
    return ListsDiffer(allInputVideos, other.allInputVideos);
}

void SLineSetting::SetToDefault() {
    bMonitorCableError = false;
    bSelfBackup = true;
}

void SLineSetting::SetToDefaultForVideo() {
    bMonitorCableError = false;
    // The one difference from SetToDefault.
    bSelfBackup = false;
}

bool SLineSetting::operator!=(const SLineSetting& other) const {
    return bMonitorCableError != other.bMonitorCableError || bSelfBackup != other.bSelfBackup;
}

void SRecevierSetting::SetToDefault() {
    *this = SRecevierSetting();
}

// Starts from the initial values in the struct definition, so a default changed there applies here
// too. Only switches are turned off afterwards: the limits of 60 and 85 stay, ready for when a
// check is turned on again. Smog, fan, door, voltage and cable checks are already off in the
// ordinary defaults.
void SRecevierSetting::SetToDefaultForVideo() {
    *this = SRecevierSetting();
    bMonitorTemperature = false;
    bMonitorHumidity = false;
    bMonitorPower1 = bMonitorPower2 = bMonitorPower3 = bMonitorPower4 = bMonitorPower5 = false;
}

bool SRecevierSetting::operator!=(const SRecevierSetting& other) const {
    if (bMonitorTemperature != other.bMonitorTemperature ||
        temperatureValue != other.temperatureValue || bMonitorHumidity != other.bMonitorHumidity ||
        humidityValue != other.humidityValue || bMonitorSmog != other.bMonitorSmog ||
        bMonitorFan != other.bMonitorFan || bMonitorCabinetDoor != other.bMonitorCabinetDoor ||
        bMonitorPower1 != other.bMonitorPower1 || bMonitorPower2 != other.bMonitorPower2 ||
        bMonitorPower3 != other.bMonitorPower3 || bMonitorPower4 != other.bMonitorPower4 ||
        bMonitorPower5 != other.bMonitorPower5 || bMonitorVoltage1 != other.bMonitorVoltage1 ||
        bMonitorVoltage2 != other.bMonitorVoltage2 || bMonitorVoltage3 != other.bMonitorVoltage3 ||
        bMonitorVoltage4 != other.bMonitorVoltage4 || bCableDetection != other.bCableDetection)
        return true;
    // Bounds count even while their voltage check is off, so editing a limit of a disabled check
    // still registers as a change.
    return BoundDiffers(voltage1Min, other.voltage1Min) ||
           BoundDiffers(voltage1Max, other.voltage1Max) ||
           BoundDiffers(voltage2Min, other.voltage2Min) ||
           BoundDiffers(voltage2Max, other.voltage2Max) ||
           BoundDiffers(voltage3Min, other.voltage3Min) ||
           BoundDiffers(voltage3Max, other.voltage3Max) ||
           BoundDiffers(voltage4Min, other.voltage4Min) ||
           BoundDiffers(voltage4Max, other.voltage4Max);
}

bool SMailInfo::operator!=(const SMailInfo& other) const {
    return name != other.name || address != other.address;
}

SEmailSetting::SEmailSetting() {
    // The switches and numbers of this struct have no initial values of their own, so without this
    // call a new object would hold indeterminate ones.
    SetToDefault();
}

void SEmailSetting::SetToDefault() {
    bEnable = false;
    bRecoverNotice = true;
    repeatErrorTimes = 3;
    receivers.clear();
    // A full reset includes the sending account; SenderSetToDefault alone leaves the receivers,
    // the enable switch and the repeat count as they are.
    SenderSetToDefault();
}

void SEmailSetting::SenderSetToDefault() {
    senderAddress.clear();
    senderPassword.clear();
    // Has to go together with senderPassword: a kept password left behind would be written back to
    // the project for an account that has been reset.
    keptPassword.clear();
    senderServer.clear();
    sslEncryption = true;
    senderPort = 465;
}

// keptPassword takes part too, so two settings that both have an empty senderPassword can still
// differ.
bool SEmailSetting::operator!=(const SEmailSetting& other) const {
    if (bEnable != other.bEnable || bRecoverNotice != other.bRecoverNotice ||
        sslEncryption != other.sslEncryption || repeatErrorTimes != other.repeatErrorTimes ||
        senderPort != other.senderPort || senderAddress != other.senderAddress ||
        senderPassword != other.senderPassword || keptPassword != other.keptPassword ||
        senderServer != other.senderServer)
        return true;
    return ListsDiffer(receivers, other.receivers);
}

CMonitorInterfaceData::CMonitorInterfaceData() {
    SetToDefault();
}

CMonitorInterfaceData::~CMonitorInterfaceData() = default;

// Lists the members by hand, while the copy constructor is defaulted. A new member is copied by
// the constructor without further work but must be added here and in operator!=.
CMonitorInterfaceData& CMonitorInterfaceData::operator=(const CMonitorInterfaceData& other) {
    if (this == &other) return *this;
    m_intervalTime = other.m_intervalTime;
    m_senderSettings = other.m_senderSettings;
    m_lineSettings = other.m_lineSettings;
    m_receiverSettings = other.m_receiverSettings;
    m_mailSetting = other.m_mailSetting;
    return *this;
}

bool CMonitorInterfaceData::operator!=(const CMonitorInterfaceData& other) const {
    if (this == &other) return false;
    return m_intervalTime != other.m_intervalTime || m_senderSettings != other.m_senderSettings ||
           m_lineSettings != other.m_lineSettings ||
           m_receiverSettings != other.m_receiverSettings || m_mailSetting != other.m_mailSetting;
}

void CMonitorInterfaceData::SetToDefault() {
    m_intervalTime = 10;
    m_senderSettings.SetToDefault();
    m_lineSettings.SetToDefault();
    m_receiverSettings.SetToDefault();
    m_mailSetting.SetToDefault();
}

void CMonitorInterfaceData::SetToDefaultForVideo() {
    // Same interval as in SetToDefault; the two values are separate and have to be changed
    // together if they are to stay equal.
    m_intervalTime = 10;
    m_senderSettings.SetToDefault();
    m_lineSettings.SetToDefaultForVideo();
    m_receiverSettings.SetToDefaultForVideo();
    m_mailSetting.SetToDefault();
}

void CMonitorInterfaceData::SetSenderSetting(const SSenderSetting& setting) {
    // GetSenderSetting hands out the address of this member, so a caller may edit it in place and
    // pass the same object back. The test turns that into a no-op; the other three setters do the
    // same for their members.
    if (&setting != &m_senderSettings) m_senderSettings = setting;
}

void CMonitorInterfaceData::SetLineSetting(const SLineSetting& setting) {
    if (&setting != &m_lineSettings) m_lineSettings = setting;
}

void CMonitorInterfaceData::SetReceiverSetting(const SRecevierSetting& setting) {
    if (&setting != &m_receiverSettings) m_receiverSettings = setting;
}

void CMonitorInterfaceData::SetMailSetting(const SEmailSetting& setting) {
    if (&setting != &m_mailSetting) m_mailSetting = setting;
}
