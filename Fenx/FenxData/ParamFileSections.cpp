#include "ParamFileSections.h"

#include "FenxData.h"
#include "ParamFileText.h"
#include "ProjectData.h"
#include "RuntimeData.h"

namespace paramtext {

namespace {

QDomElement Put(QDomDocument& doc, QDomElement& parent, const QString& name, const QString& text) {
    return CProjectData::InsertChildNode(doc, parent, name, text);
}

QDomElement Container(QDomDocument& doc, QDomElement& parent, const QString& name) {
    QDomElement e = doc.createElement(name);
    parent.appendChild(e);
    return e;
}

const char* const kSignalFields[7] = {"slotNum",     "boardType",       "boardIndex", "sourceType",
                                      "sourceIndex", "sourecTypeIndex", "cutID"};

int* SignalField(SInputVideoBackupSide& side, int k) {
    int* fields[7] = {&side.slotNum,     &side.boardType,       &side.boardIndex, &side.sourceType,
                      &side.sourceIndex, &side.sourceTypeIndex, &side.cutId};
    return fields[k];
}

}  // namespace

QMap<int, QDomElement> Numbered(const QDomElement& parent, const QString& prefix, int count,
                                int first) {
    QMap<int, QDomElement> out;
    for (QDomElement c = parent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString tag = c.tagName();
        if (!tag.startsWith(prefix) || tag.size() == prefix.size()) continue;
        const QString digits = tag.mid(prefix.size());
        bool ok = false;
        const int n = digits.toInt(&ok);
        // only the plain decimal form names the element
        if (!ok || n < first || n - first >= count || digits != QString::number(n) ||
            out.contains(n))
            continue;
        out.insert(n, c);
    }
    return out;
}

SSenderSnapshot::SSenderSnapshot(CSender* s)
    : sender(s),
      v(s->m_processorVParam),
      z(s->m_processorZParam),
      deviceClass(s->GetDeviceClass()),
      ip(s->GetNetSenderIP()),
      signalFreq(s->m_signalFreq),
      colorDepth(s->m_colorDepth),
      canvas(s->GetCanvasSize()) {
    for (const CPort& p : s->m_ports) areas.push_back(p.m_portArea);
}

void SSenderSnapshot::Restore() const {
    // The blocks' own assignments keep some members; their data bases copy all.
    static_cast<SProcessorVParamData&>(sender->m_processorVParam) = v;
    static_cast<SProcessorZParamData&>(sender->m_processorZParam) = z;
    sender->SetDeviceClass(deviceClass);
    sender->SetNetSenderIP(ip);
    sender->m_signalFreq = signalFreq;
    sender->m_colorDepth = colorDepth;
    sender->m_canvasSize = canvas;
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) sender->m_ports[i].SetPortArea(areas[size_t(i)]);
}

CImportGuard::CImportGuard() : m_colorTempCheck(GetRuntimeData()->GetModifyColorTempCheck()) {}

void CImportGuard::Note(CSender* s) {
    for (const SSenderSnapshot& snap : m_snapshots) {
        if (snap.sender == s) return;
    }
    m_snapshots.emplace_back(s);
}

void CImportGuard::Rollback() const {
    for (const SSenderSnapshot& snap : m_snapshots) snap.Restore();
    GetRuntimeData()->SetModifyColorTempCheck(m_colorTempCheck);
}

void WriteAudioParam(QDomDocument& doc, QDomElement& parent, CSender& s) {
    QDomElement a = Container(doc, parent, "InputAudioParam");
    Put(doc, a, "InputAudio", Flag(s.GetInputAudio()));
    QDomElement v = Container(doc, parent, "InputAudioParamV");
    const SSignalPosInfo pos = s.GetInputAudioV();
    Put(doc, v, "InputAudioslotNum", Int(pos.slotNum));
    Put(doc, v, "InputAudioboardType", Int(pos.boardType));
    Put(doc, v, "InputAudioboardIndex", Int(pos.boardIndex));
    Put(doc, v, "InputAudiosourceType", Int(pos.sourceType));
    Put(doc, v, "InputAudiosourceIndex", Int(pos.sourceIndex));
    QDomElement vol = Container(doc, parent, "AudioVolumeParam");
    Put(doc, vol, "HeadphoneVolume", Int(s.GetInputVolume()));
}

void ReadAudioParam(const QDomElement& parent, CSender& s) {
    s.SetInputAudio(uint8_t(IntOf(Child(parent, "InputAudioParam"), "InputAudio")));
    const QDomElement av = Child(parent, "InputAudioParamV");
    SSignalPosInfo pos;
    pos.slotNum = IntOf(av, "InputAudioslotNum");
    pos.boardType = IntOf(av, "InputAudioboardType");
    pos.boardIndex = IntOf(av, "InputAudioboardIndex");
    pos.sourceType = IntOf(av, "InputAudiosourceType");
    pos.sourceIndex = IntOf(av, "InputAudiosourceIndex");
    s.SetInputAudioV(pos);
    s.SetInputVolume(IntOf(Child(parent, "AudioVolumeParam"), "HeadphoneVolume"));
}

void WriteAdvancedParam(QDomDocument& doc, QDomElement& adv, CSender& s, const bool* f,
                        bool processor) {
    auto put = [&](const QString& name, const QString& text) { Put(doc, adv, name, text); };
    put("VideoSelect", Int(s.GetVideoSetInfo()));
    put("bLowLatency", Flag(s.IsLowLatency()));
    put("bFiberOutput", Flag(s.IsFiberout()));
    put("curTestModel", Int(s.GetCurTestModel()));
    put("SignalFreq", Int(s.m_signalFreq));
    put("ColorDepth", Int(s.m_colorDepth));
    put("FadeTime", Int(s.GetFadeTime()));
    put("SyncSource", Int(s.GetSyncLockSocue()));
    put("VSyncFreq", UInt(s.GetVSyncFreq()));
    put("LowDelayBoardEnable", Flag(s.GetLowLatencyBoard()));
    if (f[eSupVSyncMultiFreq] || f[eSupSelectMultiFreq]) {
        put("VSyncMutiFreq", Int(s.GetVSyncMultiFreq()));
        put("VSyncMutiWay", Flag(s.GetVSyncMultiWay()));
        put("VSyncMutiFlag", Flag(s.GetVSyncMultiFlag()));
    }
    if (f[eSupBetterGray]) put("BetterGray", Flag(s.IsBetterGray()));
    if (f[eSupVSyncDelay]) put("Vsync", UInt(s.GetVsyncDelay()));
    if (f[eSupVirtualPix]) {
        put("VirtualPixStatus", Flag(s.GetVirtualPixStatus()));
        put("VirtualPixRouting", Flag(s.GetVirtualPixRouting()));
        put("VirtualPixRowOffset", Int(s.GetVirtualPixRowOffset()));
        put("VirtualPixColOffset", Int(s.GetVirtualPixColOffset()));
    }
    if (f[eSupSharpenAdjust]) {
        SSenderPeakBrightness peak;
        s.GetPeakBrightnessCoef(peak);
        put("PeakBrightnessEnable", Flag(peak.bDynamicBrightness));
        put("PeakBrightnessSharpen", Int(peak.sharpen));
    }
    if (!processor) return;
    if (f[eSupBlackFade]) put("outputOtherParamBlackFade", Real(s.GetBlackoutFadeTime()));
    if (f[eSupWorkMode]) put("outputOtherParamWorkMode", Flag(s.GetDeviceMode()));
    if (f[eSupFiberWorkMode]) put("outputOtherParamFiberWorkMode", Flag(s.GetFiberMode()));
    if (f[eSupHDMIOutput]) put("outputOtherParamHDMIOutput", Flag(s.GetVideoOutputMode()));
    if (f[eSupHotBackup]) {
        SInputVideoHotBackup backup;
        s.GetHotBackupInfo(backup);
        QDomElement hb = Container(doc, adv, "outputOtherParamHotBackup");
        Put(doc, hb, "hotbackupEnable", Flag(backup.enable != 0));
        Put(doc, hb, "hotbackupCount", Int(backup.count));
        for (int i = 0; i < backup.pairs.size(); ++i) {
            SInputVideoBackupPair pair = backup.pairs[i];
            Put(doc, hb, QString("hotbackupId%1").arg(i), Flag(uint32_t(pair.id)));
            Put(doc, hb, QString("hotbackupEnable%1").arg(i), Flag(pair.bEnable));
            for (int k = 0; k < 7; ++k)
                Put(doc, hb, QString("hotbackupMain%1%2").arg(kSignalFields[k]).arg(i),
                    Int(*SignalField(pair.main, k)));
            for (int k = 0; k < 7; ++k)
                Put(doc, hb, QString("hotbackupBackup%1%2").arg(kSignalFields[k]).arg(i),
                    Int(*SignalField(pair.backup, k)));
        }
    }
}

void ReadAdvancedParam(const QDomElement& adv, CSender& s, bool processor) {
    s.SetVideoSetInfo(EVideoSelect(IntOf(adv, "VideoSelect")));
    s.SetLowLatency(SwitchOf(adv, "bLowLatency"));
    s.SetZeroLatency(SwitchOf(adv, "bLowLatency"));
    s.SetFiberout(SwitchOf(adv, "bFiberOutput"));
    s.SetVSyncMultiFreq(IntOf(adv, "VSyncMutiFreq"));
    s.SetVSyncMultiWay(uint8_t(IntOf(adv, "VSyncMutiWay")));
    s.SetVSyncMultiFlag(uint8_t(IntOf(adv, "VSyncMutiFlag")));
    s.m_signalFreq = IntOf(adv, "SignalFreq");
    s.m_colorDepth = IntOf(adv, "ColorDepth");
    s.SetFadeTime(uint16_t(IntOf(adv, "FadeTime")));
    s.SetVsyncDelay(uint32_t(IntOf(adv, "Vsync")));
    s.SetBetterGray(SwitchOf(adv, "BetterGray"));
    s.SetSyncLockSocue(IntOf(adv, "SyncSource"));
    s.SetVSyncFreq(uint32_t(IntOf(adv, "VSyncFreq")));
    s.SetLowLatencyBoard(uint8_t(IntOf(adv, "LowDelayBoardEnable")));
    s.SetVirtualPixStatus(uint8_t(IntOf(adv, "VirtualPixStatus")));
    s.SetVirtualPixRouting(uint8_t(IntOf(adv, "VirtualPixRouting")));
    s.SetVirtualPixRowOffset(IntOf(adv, "VirtualPixRowOffset"));
    s.SetVirtualPixColOffset(IntOf(adv, "VirtualPixColOffset"));
    s.SetDynamicBrightnessEnabled(SwitchOf(adv, "PeakBrightnessEnable"));
    s.SetDynamicBrightnessSharpen(IntOf(adv, "PeakBrightnessSharpen"));
    if (!processor) return;
    s.SetBlackoutFadeTime(FloatOf(adv, "outputOtherParamBlackFade"));
    s.SetDeviceMode(uint8_t(IntOf(adv, "outputOtherParamWorkMode")));
    s.SetFiberMode(uint8_t(IntOf(adv, "outputOtherParamFiberWorkMode")));
    s.SetVideoOutputMode(uint8_t(IntOf(adv, "outputOtherParamHDMIOutput")));
    // Always three entries, whatever the count says.
    const QDomElement hb = Child(adv, "outputOtherParamHotBackup");
    SInputVideoHotBackup backup;
    backup.enable = SwitchOf(hb, "hotbackupEnable");
    backup.count = IntOf(hb, "hotbackupCount");
    for (int i = 0; i < 3; ++i) {
        SInputVideoBackupPair pair;
        pair.id = uint8_t(IntOf(hb, QString("hotbackupId%1").arg(i)));
        pair.bEnable = SwitchOf(hb, QString("hotbackupEnable%1").arg(i));
        for (int k = 0; k < 7; ++k) {
            *SignalField(pair.main, k) =
                IntOf(hb, QString("hotbackupMain%1%2").arg(kSignalFields[k]).arg(i));
            *SignalField(pair.backup, k) =
                IntOf(hb, QString("hotbackupBackup%1%2").arg(kSignalFields[k]).arg(i));
        }
        backup.pairs.append(pair);
    }
    s.SetHotBackupInfo(backup);
}

}  // namespace paramtext
