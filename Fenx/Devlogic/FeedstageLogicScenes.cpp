// Presets and scene cycles, the Z-family sync source and internal VSync
// rate, and fading. A video processor's presets belong to its current screen
// group, so every record sent for them names that group.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "FeedstageLogic.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "ProcessorZDefine.h"
#include "SaveConfirmation.h"
#include "Sender.h"

namespace {
// A video processor's scene settings get no reply: one went out to a
// processor that stopped answering all the same. The processor's answer to
// a query after it tells (RC_SAVE_UNCONFIRMED when none), asked with the
// manager's lock let go.
uint32_t ProcessorStillAnswers(int index) {
    const CFeedstageLock::CFree free;
    return ConfirmSendersAnswer(index, nullptr);
}
}  // namespace

namespace {

constexpr uint32_t kClassNotServed = 0x80000008u;
constexpr uint32_t kViewsUnavailable = 0xE0830001u;
constexpr uint32_t kOffline = 0xE0830000u;
constexpr uint32_t kWrongClass = 0xE0830003u;
constexpr uint32_t kNotRedetected = 0xE0831222u;
constexpr int kZPresets = 32;
constexpr int kVerrandel = 17;
constexpr long long kFadeSettleUs = 1000000;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

SProcessorVInfo* VOf(int index) {
    return Src().IsProcessorV() ? Src().VRecord(Src().SenderId(index)) : nullptr;
}

SScreenGroupVInfo* CurBlock(SProcessorVInfo* v) {
    return v ? const_cast<SScreenGroupVInfo*>(v->CurGroup()) : nullptr;
}

SScreenGroupVInfo* CurBlockOf(int index) {
    return CurBlock(VOf(index));
}

bool ValidPosition(int preset) {
    return preset >= 0 && preset < kVMaxPresets;
}

int32_t CurGroupIndex(int index) {
    const SProcessorVInfo* v = VOf(index);
    return v ? v->curGroupIndex : 0;
}

// The presets the processor lists, in its order.
std::vector<int> PresetNumbers(const SScreenGroupVInfo& g) {
    const int n = std::min<int>(g.presetCount, kVMaxPresets);
    return std::vector<int>(g.presetNumbers, g.presetNumbers + n);
}

// Takes a deleted preset out of the list, so that the list and its count
// keep naming the presets still held until the next detection.
void Unlist(SScreenGroupVInfo& g, int preset) {
    const int n = std::min<int>(g.presetCount, kVMaxPresets);
    uint16_t* end = g.presetNumbers + n;
    uint16_t* at = std::find(g.presetNumbers, end, uint16_t(preset));
    if (at == end) return;
    std::copy(at + 1, std::end(g.presetNumbers), at);
    g.presetNumbers[kVMaxPresets - 1] = 0;
    --g.presetCount;
}

// A controller keeps its settings: the first flag set, the second clear.
uint32_t SaveZ(IProcessorZOP& op, unsigned int* ids, int count) {
    SZSaveSettingsParam p;
    p.flag1 = true;
    p.flag2 = false;
    return op.SaveSettings(ids, count, p);
}

}  // namespace

// ----------------------------------------------------------- queries

int CFeedstageLogic::GetPresetSceneCount(int index, std::vector<int>& numbers) {
    FEEDSTAGE_LOGIC_GUARD;
    numbers.clear();
    const SScreenGroupVInfo* g = CurBlockOf(index);
    if (!g) return 0;
    numbers = PresetNumbers(*g);
    return int(numbers.size());
}

bool CFeedstageLogic::IsPresetValid(int index, int preset) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return false;
    if (Src().IsProcessorV()) {
        const SScreenGroupVInfo* g = CurBlockOf(index);
        return g && ValidPosition(preset) && g->presets[preset].valid != 0;
    }
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    if (!z || preset < 0 || preset >= kZPresets) return false;
    if (int(z->senderType) == kVerrandel && !IsNewMainBoard(index)) {
        // The old main board keeps no bitmap; a named preset is a saved one.
        const int kept = int(sizeof z->presets / sizeof z->presets[0]);
        return preset < kept && z->presets[preset].presetName[0] != 0;
    }
    return (z->presetValidMask >> preset) & 1u;
}

bool CFeedstageLogic::GetSceneCycleInfo(int index, SVSceneCycleInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    const SScreenGroupVInfo* g = CurBlockOf(index);
    if (!g) return false;
    static_cast<SGroupSceneCycleInfo&>(info) = g->sceneCycle;
    return true;
}

int CFeedstageLogic::GetPresetSceneMaxCount(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    const SProcessorVInfo* v = VOf(index);
    return v ? v->maxPresetCount : 16;
}

int CFeedstageLogic::GetPresetSceneNumber(int index, int position) {
    FEEDSTAGE_LOGIC_GUARD;
    const SScreenGroupVInfo* g = CurBlockOf(index);
    if (!g) return -1;
    int preset = position;
    if (Src().IsSupportMoreThan16Scenes(index)) {
        const std::vector<int> numbers = PresetNumbers(*g);
        if (position < 0 || position >= int(numbers.size())) return -1;
        preset = numbers[size_t(position)];
    }
    return ValidPosition(preset) ? int(g->presets[preset].sceneNumber) : -1;
}

bool CFeedstageLogic::GetPresetColorBright(int index, int preset) {
    FEEDSTAGE_LOGIC_GUARD;
    const SScreenGroupVInfo* g = CurBlockOf(index);
    return g && ValidPosition(preset) && g->presets[preset].colorBright != 0;
}

bool CFeedstageLogic::GetPresetSceneLayer(int index, int preset, SSenderOutVideoInfo* layers) {
    FEEDSTAGE_LOGIC_GUARD;
    const SScreenGroupVInfo* g = CurBlockOf(index);
    if (!g || !layers || !ValidPosition(preset) || !g->presets[preset].valid) return false;
    const SSceneVInfo& p = g->presets[preset];
    for (int k = 0; k < kVMaxPresetLayers; ++k) {
        const SVLayerEntry& l = p.layers[k];
        SSenderOutVideoInfo& o = layers[k];
        o.entryFlag = 0;
        o.layerIndex = uint8_t(k);
        o.inputNumber = l.inputNumber;
        o.slotNumber = l.slotNumber;
        o.sourceIndex = l.sourceIndex;
        o.alpha = float(l.alpha) / 10000.0f;
        o.bLocked = 0;
        o.width = uint16_t(l.width);
        o.height = uint16_t(l.height);
        o.x = uint16_t(l.x);
        o.y = uint16_t(l.y);
    }
    return true;
}

// ----------------------------------------------------------- changes

uint32_t CFeedstageLogic::DeletePresetScene(int index, int preset, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kViewsUnavailable;
    if (!Src().IsProcessorV()) return kClassNotServed;
    unsigned int id = Src().SenderId(index);
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        SVDeleteScene r;
        r.groupIndex = CurGroupIndex(index);
        r.sceneIndex = uint16_t(preset);  // -1 goes out as 0xFFFF: every preset
        uint32_t rc = Call(m_pProcessorVOP, &IProcessorVOP::DeletePresetScene, id, r);
        if (!rc && save) rc = Call(m_pProcessorVOP, &IProcessorVOP::SaveSettings, &id, 1);
        if (!rc) rc = ProcessorStillAnswers(index);
        if (rc) return rc;
    }
    SScreenGroupVInfo* g = CurBlockOf(index);
    if (!g) return 0;
    if (preset == -1) {
        for (SSceneVInfo& p : g->presets) {
            p.valid = 0;
            std::memset(p.name, 0, sizeof p.name);
        }
        std::fill(std::begin(g->presetNumbers), std::end(g->presetNumbers), uint16_t(0));
        g->presetCount = 0;
    } else if (ValidPosition(preset)) {
        SSceneVInfo& p = g->presets[preset];
        if (p.valid) Unlist(*g, preset);
        p.valid = 0;
        std::memset(p.name, 0, sizeof p.name);
    }
    return 0;
}

uint32_t CFeedstageLogic::SceneCycleNumber(int index, SVSceneCycleNumber* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunGroupChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetSceneCycleNumber(id, *r); },
        [&](SScreenGroupVInfo& g) {
            g.sceneCycle.listCount = uint32_t(r->count);
            std::copy(std::begin(r->scenes), std::end(r->scenes), g.sceneCycle.list);
        });
}

uint32_t CFeedstageLogic::SwitchSceneMode(int index, SVSwitchSceneMode* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunGroupChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SwitchSceneMode(id, *r); },
        [&](SScreenGroupVInfo& g) { g.sceneCycle.bSceneMode = r->mode != 0; });
}

uint32_t CFeedstageLogic::SceneCycleOnOff(int index, SVSceneCycleOnOff* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunGroupChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetSceneCycleOnOff(id, *r); },
        [&](SScreenGroupVInfo& g) { g.sceneCycle.bCycleOn = r->enable != 0; });
}

uint32_t CFeedstageLogic::SceneCycleSpacing(int index, SVSceneCycleSpacing* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    return RunGroupChange(
        index, [&](IProcessorVOP& op, unsigned id) { return op.SetSceneCycleSpacing(id, *r); },
        [&](SScreenGroupVInfo& g) { g.sceneCycle.interval = uint32_t(r->spacing); });
}

uint32_t CFeedstageLogic::SavePresetSceneWithName(int index, SVSavePresetScene* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV() || !UpdateInterface() || !r) return kClassNotServed;
    if (Src().IsDemo()) return 0;
    if (!m_pProcessorVOP) return kViewsUnavailable;
    if (const uint32_t rc = Call(m_pProcessorVOP, &IProcessorVOP::SavePresetSceneWithoutNum,
                                 Src().SenderId(index), *r))
        return rc;
    return ProcessorStillAnswers(index);
}

uint32_t CFeedstageLogic::SetPresetEnableColor(int index, int preset, bool colorBright) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kClassNotServed;
    if (index < 0 || !Src().IsSenderOnline(index)) return kOffline;
    if (!Src().IsProcessorV()) return kClassNotServed;
    if (Src().IsDemo()) return 0;
    if (!m_pProcessorVOP) return kViewsUnavailable;
    SVPresetColor r;
    r.groupIndex = CurGroupIndex(index);
    r.sceneIndex = uint16_t(preset);
    r.presetColorBright = colorBright ? 1 : 0;
    if (const uint32_t rc =
            Call(m_pProcessorVOP, &IProcessorVOP::SetPresetSceneColor, Src().SenderId(index), r))
        return rc;
    if (const uint32_t rc = ProcessorStillAnswers(index)) return rc;
    SScreenGroupVInfo* g = CurBlockOf(index);
    if (g && ValidPosition(preset)) g->presets[preset].colorBright = r.presetColorBright;
    return 0;
}

uint32_t CFeedstageLogic::RenamePresetParamName(int index, int preset, char* name,
                                                bool colorBright) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kClassNotServed;
    if (index < 0 || !Src().IsSenderOnline(index)) return kOffline;
    unsigned int id = Src().SenderId(index);
    const bool demo = Src().IsDemo();
    if (Src().IsProcessorV()) {
        SProcessorVInfo* v = VOf(index);
        if (!v) return kClassNotServed;
        SVSetSceneName r;
        r.groupIndex = v->curGroupIndex;
        r.sceneIndex = uint16_t(preset);
        if (name) std::memcpy(r.name, name, sizeof r.name);
        if (!demo) {
            if (!m_pProcessorVOP) return kViewsUnavailable;
            if (const uint32_t rc =
                    Call(m_pProcessorVOP, &IProcessorVOP::SetPresetSceneName, id, r))
                return rc;
            if (const uint32_t rc = ProcessorStillAnswers(index)) return rc;
            v = VOf(index);
        }
        SScreenGroupVInfo* g = v ? CurBlock(v) : nullptr;
        if (g && ValidPosition(preset)) std::memcpy(g->presets[preset].name, r.name, sizeof r.name);
        return 0;
    }
    if (!Src().IsSenderZ()) return kClassNotServed;
    // 47 name bytes, then the colour-and-brightness flag.
    SZPresetParamName r;
    r.preset = uint8_t(preset);
    if (name) std::memcpy(r.name, name, 47);
    r.name[47] = colorBright ? 1 : 0;
    uint32_t rc = 0;
    if (!demo) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        rc = Call(m_pProcessorZOP, &IProcessorZOP::SetPresetParamName, &id, 1, r);
    }
    SNewSenderCardInfo* z = Src().ZRecord(id);
    if (!z) return kNotRedetected;
    if (rc) return rc;
    const int kept = int(sizeof z->presets / sizeof z->presets[0]);
    if (preset >= 0 && preset < kept) {
        std::memcpy(z->presets[preset].presetName, r.name, 47);
        z->presets[preset].presetIsColor = colorBright;
    }
    return 0;
}

uint32_t CFeedstageLogic::SaveAsPersetParam(int index, int preset) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!UpdateInterface()) return kClassNotServed;
    if (index < 0 || !Src().IsSenderOnline(index)) return kOffline;
    unsigned int id = Src().SenderId(index);
    if (Src().IsProcessorV()) {
        if (Src().IsDemo()) return 0;
        if (!m_pProcessorVOP) return kViewsUnavailable;
        SVSaveScene r;
        r.groupIndex = CurGroupIndex(index);
        r.sceneIndex = uint16_t(preset);
        if (const uint32_t rc = Call(m_pProcessorVOP, &IProcessorVOP::SavePresetScene, id, r))
            return rc;
        if (const uint32_t rc = ProcessorStillAnswers(index)) return rc;
        // The processor keeps the group's layers under the number: the record
        // holds the scene as the next detection would read it.
        SScreenGroupVInfo* g = CurBlockOf(index);
        if (g && ValidPosition(preset)) {
            SSceneVInfo& p = g->presets[preset];
            if (!p.valid && g->presetCount < kVMaxPresets)
                g->presetNumbers[g->presetCount++] = uint16_t(preset);
            p.valid = 1;
            p.sceneNumber = uint16_t(preset);
            p.layerCount = std::max(0, std::min(g->layerCount, kVMaxPresetLayers));
            std::copy(g->layers, g->layers + p.layerCount, p.layers);
            std::fill(p.layers + p.layerCount, std::end(p.layers), SVLayerEntry{});
        }
        return 0;
    }
    if (!Src().IsSenderZ()) return kClassNotServed;
    if (!Src().IsDemo()) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        SZPresetParam r;
        r.preset = uint8_t(preset);
        if (const uint32_t rc =
                Call(m_pProcessorZOP, &IProcessorZOP::SetSavePresetParam, &id, 1, r))
            return rc;
    }
    SNewSenderCardInfo* z = Src().ZRecord(id);
    if (!z) return kNotRedetected;
    if (preset >= 0 && preset < kZPresets) z->presetValidMask |= 1u << preset;
    return 0;
}

uint32_t CFeedstageLogic::LoadPresetParam(int* indexes, int count, int* presetNos) {
    std::vector<unsigned int> ids;
    bool v = false;
    long long fadeMs = 0;
    {
        FEEDSTAGE_LOGIC_GUARD;
        if (!UpdateInterface()) return kClassNotServed;
        if (!presetNos) return kClassNotServed;
        struct Target {
            int index;
            unsigned int id;
            int preset;
        };
        std::vector<Target> targets;
        auto consider = [&](int index, int preset) {
            if (targets.size() < 255 && IsPresetValid(index, preset))
                targets.push_back({index, Src().SenderId(index), preset});
        };
        if (!indexes && count == -1) {
            const int n = Src().SenderCount();
            for (int i = 0; i < n; ++i) consider(i, presetNos[0]);
        } else if (indexes) {
            for (int i = 0; i < count; ++i) consider(indexes[i], presetNos[i]);
        }
        if (Src().IsDemo()) return 0;
        // No sender holds the preset: nothing to load, so nothing to wait for or save.
        if (targets.empty()) return 0;
        for (const Target& t : targets) ids.push_back(t.id);
        v = Src().IsProcessorV();
        if (v) {
            if (!m_pProcessorVOP) return kViewsUnavailable;
            // Every target is sent; the first refusal is what the caller hears.
            uint32_t first = 0;
            for (const Target& t : targets) {
                SVLoadingScene r;
                r.groupIndex = CurGroupIndex(t.index);
                r.sceneIndex = uint16_t(t.preset);
                const uint32_t rc =
                    Call(m_pProcessorVOP, &IProcessorVOP::LoadingPresetScene, t.id, r);
                if (rc && !first) first = rc;
            }
            if (first) return first;
        } else {
            if (!m_pProcessorZOP) return kViewsUnavailable;
            SZPresetParam r;
            r.preset = uint8_t(presetNos[0]);
            if (const uint32_t rc = Call(m_pProcessorZOP, &IProcessorZOP::SetLoadPresetParam,
                                         ids.data(), int(ids.size()), r))
                return rc;
        }
        // One second for the device, plus the longest fade, which is kept in
        // milliseconds.
        for (const Target& t : targets)
            fadeMs = std::max(fadeMs, static_cast<long long>(GetSenderFadingTime(t.index)));
    }
    // The devices settle without the lock: the monitoring and send threads
    // read the records meanwhile.
    Src().SleepMicroseconds(kFadeSettleUs + fadeMs * 1000);
    FEEDSTAGE_LOGIC_GUARD;
    // The views may have been fetched anew, or the device set switched,
    // while the lock was free.
    if (!UpdateInterface() || Src().IsProcessorV() != v) return kClassNotServed;
    if (v) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        return Call(m_pProcessorVOP, &IProcessorVOP::SaveSettings, ids.data(), int(ids.size()));
    }
    if (!m_pProcessorZOP) return kViewsUnavailable;
    return Free([&, op = m_pProcessorZOP] { return SaveZ(*op, ids.data(), int(ids.size())); });
}

// ----------------------------------------------------- sync and fading

int CFeedstageLogic::GetGenLockInputNumber(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return 0;
    if (const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index))) return z->syncSource;
    // An S-family sender reports its sync source in detect-reply byte 0xB0.
    if (const SSenderCardInfo* s = Src().SRecord(index)) return s->r4E[1];
    return 0;
}

uint32_t CFeedstageLogic::RealParamSetSyncSource(unsigned char source, bool save, int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return kWrongClass;
    const bool demo = Src().IsDemo();
    if (!demo && !UpdateInterface()) return kViewsUnavailable;
    if (index < 0 || index > 254) return kClassNotServed;
    unsigned int id = Src().SenderId(index);
    if (!Src().IsSenderZ()) return kClassNotServed;
    SNewSenderCardInfo* z = Src().ZRecord(id);
    if (!save && (!z || z->syncSource == source)) return 0;
    if (!demo) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        SZSyncSignalSource r;
        r.source = source;
        if (const uint32_t rc =
                Call(m_pProcessorZOP, &IProcessorZOP::SetSyncSignalSource, &id, 1, r))
            return rc;
        if (save)
            if (const uint32_t rc = Free([&, op = m_pProcessorZOP] { return SaveZ(*op, &id, 1); }))
                return rc;
        z = Src().ZRecord(id);
    }
    if (z) z->syncSource = source;
    if (CSender* s = Src().ProjectSender(index)) s->SetSyncLockSocue(source);
    return 0;
}

uint32_t CFeedstageLogic::SetInternalVsyncFreq(unsigned int freq, bool save, int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return kWrongClass;
    if (!UpdateInterface()) return kViewsUnavailable;
    if (index < 0 || index > 254) return kClassNotServed;
    // Only a controller takes an internal frame rate.
    if (!Src().IsSenderZ()) return kClassNotServed;
    unsigned int id = Src().SenderId(index);
    SNewSenderCardInfo* z = Src().ZRecord(id);
    if (!save && (!z || z->insideVsyncFreq == freq)) return 0;
    if (!Src().IsDemo()) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        SZInsideVsyncFreq r;
        r.frameRate = freq;
        if (const uint32_t rc =
                Call(m_pProcessorZOP, &IProcessorZOP::SetInsideVsyncFreq, &id, 1, r))
            return rc;
        if (save)
            if (const uint32_t rc = Free([&, op = m_pProcessorZOP] { return SaveZ(*op, &id, 1); }))
                return rc;
        z = Src().ZRecord(id);
    }
    if (z) z->insideVsyncFreq = freq;
    // No detection answer carries the rate: the project keeps the one set.
    if (CSender* s = Src().ProjectSender(index)) s->SetVSyncFreq(freq);
    return 0;
}

bool CFeedstageLogic::GetSenderFadeEnable(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return true;
    const SScreenGroupVInfo* g = CurBlockOf(index);
    return g && g->fadeEnable != 0;
}

int CFeedstageLogic::GetSenderFadingTime(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) {
        const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
        return z ? z->fadingTime : 0;
    }
    const SScreenGroupVInfo* g = CurBlockOf(index);
    return g ? g->fadeTime : 0;
}

uint32_t CFeedstageLogic::SetFadingEnable(int index, bool enable, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    if (index < 0 || !Src().IsSenderOnline(index)) return kOffline;
    if (!UpdateInterface()) return kViewsUnavailable;
    unsigned int id = Src().SenderId(index);
    // The demo device keeps the switch in its record, as a device would.
    if (Src().IsDemo()) {
        if (Src().IsSenderZ()) {
            if (SNewSenderCardInfo* z = Src().ZRecord(id)) z->fadingEnabled = enable;
        } else if (SProcessorVInfo* v = VOf(index)) {
            if (SScreenGroupVInfo* g = CurBlock(v)) g->fadeEnable = enable ? 1 : 0;
        }
        return 0;
    }
    if (Src().IsSenderZ()) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        SZFadingEnable r;
        r.enable = enable ? 1 : 0;
        if (const uint32_t rc = Call(m_pProcessorZOP, &IProcessorZOP::SetFadingEnable, &id, 1, r))
            return rc;
        if (SNewSenderCardInfo* z = Src().ZRecord(id)) z->fadingEnabled = enable;
        return save ? Call(m_pProcessorZOP, &IProcessorZOP::SetCmdBatchFinished, &id, 1) : 0;
    }
    SProcessorVInfo* v = VOf(index);
    if (!v || !m_pProcessorVOP) return 0;
    SVSetScreenGroupFadeFunctionSwitch r;
    r.groupIndex = v->curGroupIndex;
    r.enable = enable;
    const uint32_t rc =
        Call(m_pProcessorVOP, &IProcessorVOP::SetScreenGroupFadeFunctionSwitch, id, r);
    if (!rc && (v = VOf(index)))
        if (SScreenGroupVInfo* g = CurBlock(v)) g->fadeEnable = enable ? 1 : 0;
    return rc;
}

uint32_t CFeedstageLogic::SetFadingTime(int index, int time, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    if (index < 0 || !Src().IsSenderOnline(index)) return kOffline;
    if (!UpdateInterface()) return kViewsUnavailable;
    unsigned int id = Src().SenderId(index);
    // Both commands carry 16 bits: a longer time is held to the longest they
    // carry, so that what is kept is what the device holds.
    const uint16_t carried = uint16_t(std::clamp(time, 0, 0xFFFF));
    // The demo device keeps the time in its record, as a device would.
    if (Src().IsDemo()) {
        if (Src().IsSenderZ()) {
            if (SNewSenderCardInfo* z = Src().ZRecord(id)) z->fadingTime = carried;
        } else if (SProcessorVInfo* v = VOf(index)) {
            if (SScreenGroupVInfo* g = CurBlock(v)) g->fadeTime = carried;
        }
        return 0;
    }
    if (Src().IsSenderZ()) {
        if (!m_pProcessorZOP) return kViewsUnavailable;
        SZFadingTime r;
        r.time = carried;
        if (const uint32_t rc = Call(m_pProcessorZOP, &IProcessorZOP::SetFadingTime, &id, 1, r))
            return rc;
        if (SNewSenderCardInfo* z = Src().ZRecord(id)) z->fadingTime = r.time;
        return save ? Call(m_pProcessorZOP, &IProcessorZOP::SetCmdBatchFinished, &id, 1) : 0;
    }
    SProcessorVInfo* v = VOf(index);
    if (!v || !m_pProcessorVOP) return 0;
    SVSetScreenGroupFadeTime r;
    r.groupIndex = v->curGroupIndex;
    r.fadeTime = carried;
    const uint32_t rc = Call(m_pProcessorVOP, &IProcessorVOP::SetScreenGroupFadeTime, id, r);
    if (!rc && (v = VOf(index)))
        if (SScreenGroupVInfo* g = CurBlock(v)) g->fadeTime = carried;
    return rc;
}

uint32_t CFeedstageLogic::ConfirmProcessorAnswers(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV() || Src().IsDemo()) return 0;
    return ProcessorStillAnswers(index);
}

// ------------------------------------------------------------ frame

uint32_t CFeedstageLogic::RunGroupChange(int index, const InputStep& send,
                                         const std::function<void(SScreenGroupVInfo&)>& update) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return kClassNotServed;
    if (!UpdateInterface()) return kViewsUnavailable;
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kViewsUnavailable;
        const unsigned int id = Src().SenderId(index);
        if (const uint32_t rc = Free([&, op = m_pProcessorVOP] { return send(*op, id); }))
            return rc;
    }
    if (SScreenGroupVInfo* g = CurBlockOf(index)) update(*g);
    return 0;
}
