// The demo processor's screen group: each setting goes into the model the
// way the device would take it. Records are the settings operations' own
// parameter records.
#include <algorithm>
#include <cstring>

#include "ProcessorVBoardReplies.h"
#include "ResultCode.h"
#include "ScreenGroupInfo.h"

namespace {

constexpr uint32_t kLayerOutOfRange = 0xE083025Cu;
// Returned for a scene index outside m_scenes. Output operations differ: they answer a bad index
// with RC_OK and change nothing.
constexpr uint32_t kSceneOutOfRange = 0xE0830255u;
constexpr uint32_t kNoRecord = 0xE0830001u;
constexpr uint32_t kNullOrderRecord = 0x80000008u;

// Copies the raw bytes into a typed local, so the buffer needs no particular alignment. The caller
// must supply at least sizeof(T) bytes, since no length comes with the pointer, and T must be a
// type that can be filled bytewise. A wrong T for an operation code would misread the fields
// without any error.
template <typename T>
T Take(const char* record) {
    T t;
    std::memcpy(static_cast<void*>(&t), record, sizeof t);
    return t;
}

// Copies exactly size bytes and does not stop at a zero, so the source array must be at least as
// long as the target. A text that fills the array ends up with no closing zero.
void PutBytes(char* to, size_t size, const char* from) {
    std::memset(to, 0, size);
    std::memcpy(to, from, size);
}

// Keeps the bit pattern, so a negative number wraps: -10 is held as 4294967286, and a cast back to
// int32_t gives -10 again. Comparing the stored value as unsigned would treat it as very large.
uint32_t U(int32_t v) {
    return static_cast<uint32_t>(v);
}

}  // namespace

// Chooses the record type by operation code, takes a local copy and writes its fields into the
// model. Codes without a case return RC_OK and change nothing, so success alone does not prove
// that a setting was applied.
uint32_t CScreenGroupInfo::SetSimulativeInfo(int opCode, const char* record) {
    // Stops before any case reads the record. The window order operation reports a null record
    // with a code of its own; the others share one.
    if (!record) return opCode == 0x1024 ? kNullOrderRecord : kNoRecord;
    // Reads the size of m_scenes, so call it with m_sceneLock held and keep the lock while using
    // the index. With an empty list it rejects every index.
    const auto sceneOk = [this](int s) { return s >= 0 && s < int(m_scenes.size()); };
    switch (opCode) {
        case 0x1001: {  // save the current layers, lines and colour as a scene
            const auto r = Take<SVSaveScene>(record);
            // The scene lock is held to the end and the layer lock is nested inside it, here and
            // in loading. Keep that order in both.
            std::lock_guard<std::mutex> g(m_sceneLock);
            if (!sceneOk(r.sceneIndex)) return kSceneOutOfRange;
            SSceneInfo& s = *m_scenes[r.sceneIndex];
            // Saving makes the scene loadable but leaves its name, number and bColorBright as they
            // were, so a scene may be named before or after it is saved.
            s.bValid = 1;
            // Without this, saving over an existing scene would append the current layers to the
            // old ones.
            s.layers.clear();
            {
                // Held just while the list is copied. The scene gets layers of its own, so later
                // window moves do not alter what was saved.
                std::lock_guard<std::mutex> l(m_layerLock);
                for (const auto& layer : m_layers)
                    if (layer) s.layers.emplace_back(new SLayerInfo(*layer));
            }
            s.cuttingLine = m_cuttingLine;
            s.color = m_color;
            return RC_OK;
        }
        case 0x1002: {  // load a scene
            const auto r = Take<SVLoadingScene>(record);
            std::lock_guard<std::mutex> g(m_sceneLock);
            if (!sceneOk(r.sceneIndex)) return kSceneOutOfRange;
            const SSceneInfo& s = *m_scenes[r.sceneIndex];
            // A scene that was not saved is no error, but it must stop here: going on would
            // replace the current layers, lines and colour with empty ones.
            if (!s.bValid) return RC_OK;
            {
                std::lock_guard<std::mutex> l(m_layerLock);
                // The old layers are destroyed here, so pointers to them held elsewhere become
                // invalid. The loop then copies the scene's layers instead of moving them, which
                // lets the same scene be loaded again.
                m_layers.clear();
                for (const auto& layer : s.layers)
                    if (layer) m_layers.emplace_back(new SLayerInfo(*layer));
            }
            m_cuttingLine = s.cuttingLine;
            m_color = s.color;
            return RC_OK;
        }
        // Does not set bValid, so naming an unsaved scene does not make it loadable.
        case 0x1003: {
            const auto r = Take<SVSetSceneName>(record);
            std::lock_guard<std::mutex> g(m_sceneLock);
            if (!sceneOk(r.sceneIndex)) return kSceneOutOfRange;
            m_scenes[r.sceneIndex]->sceneIndex = r.sceneIndex;
            PutBytes(m_scenes[r.sceneIndex]->name, sizeof m_scenes[r.sceneIndex]->name, r.name);
            return RC_OK;
        }
        case 0x1004: {
            const auto r = Take<SVDeleteScene>(record);
            // Empties the scene but keeps its slot, so the indexes of later scenes do not shift.
            // Its sceneIndex and bColorBright stay as they are.
            const auto clear = [](SSceneInfo& s) {
                s.bValid = 0;
                std::memset(s.name, 0, sizeof s.name);
                s.cuttingLine = SGroupCuttingLineInfo{};
                s.color = SGroupColorInfo{};
                s.layers.clear();
            };
            std::lock_guard<std::mutex> g(m_sceneLock);
            // Either value means all scenes and has to be tested before the range check, which
            // would reject both with 128 scenes in the list.
            if (r.sceneIndex == 255 || r.sceneIndex == 0xFFFF) {
                // Skips scenes that are not valid, so a name given to an unsaved scene survives
                // deleting all. Deleting that scene by its index clears the name as well.
                for (auto& s : m_scenes)
                    if (s && s->bValid) clear(*s);
                return RC_OK;
            }
            if (!sceneOk(r.sceneIndex)) return kSceneOutOfRange;
            clear(*m_scenes[r.sceneIndex]);
            return RC_OK;
        }
        case 0x1005: {
            const auto r = Take<SVPresetColor>(record);
            std::lock_guard<std::mutex> g(m_sceneLock);
            if (!sceneOk(r.sceneIndex)) return kSceneOutOfRange;
            m_scenes[r.sceneIndex]->bColorBright = r.presetColorBright;
            return RC_OK;
        }
        // Changes the switch and leaves the positions alone, so hiding the lines and showing them
        // again brings back the same ones.
        case 0x1009: {
            const auto r = Take<SVSetCuttingLineSwitch>(record);
            m_cuttingLine.groupNumber = U(r.groupIndex);
            m_cuttingLine.bShown = r.enable != 0;
            return RC_OK;
        }
        case 0x100A: {
            const auto r = Take<SVSetCuttingLineCoordinate>(record);
            m_cuttingLine.groupNumber = U(r.groupIndex);
            // The lowest bit of direction picks the list, and the count must follow the same
            // choice: 0 selects list1 with count1, 1 selects list2 with count2. The other
            // direction keeps its lines.
            uint16_t* list = (r.direction & 1) ? m_cuttingLine.list2 : m_cuttingLine.list1;
            ((r.direction & 1) ? m_cuttingLine.count2 : m_cuttingLine.count1) = U(r.count);
            // Copies the record's whole array, not just count entries. That array must not be
            // larger than the list, which has 32 positions of 2 bytes, or 64 bytes.
            std::memcpy(list, r.positions, sizeof r.positions);
            return RC_OK;
        }
        case 0x1010:
            m_other.bScreenOn = Take<SVSetScreenOnOrOff>(record).screenOn != 0;
            return RC_OK;
        case 0x1011:
            m_other.bScreenLocked = Take<SVSetScreenLockScreen>(record).locked != 0;
            return RC_OK;
        case 0x1012:
            m_other.testMode = Take<SVSetScreenTestMode>(record).testMode;
            return RC_OK;
        case 0x1013: {
            const auto r = Take<SVSetScreenTestModeRGB>(record);
            m_other.testRed = r.red;
            m_other.testGreen = r.green;
            m_other.testBlue = r.blue;
            return RC_OK;
        }
        case 0x1021: {
            const auto r = Take<SVSetInputLayerCoordinate>(record);
            // Stays ahead of the guard below: if the call locks m_layerLock itself, holding that
            // lock here would deadlock. An error ends the operation before the list is indexed.
            const uint32_t rc = InsertLayerInfoToVector(r.layerIndex);
            if (rc != RC_OK) return rc;
            std::lock_guard<std::mutex> g(m_layerLock);
            SLayerInfo& l = *m_layers[size_t(r.layerIndex)];
            // Writes the window, flags and values but not the signal mark or the original
            // rectangle, which have operations of their own.
            l.groupNumber = U(r.groupIndex);
            l.layerIndex = U(r.layerIndex);
            l.bFlag[0] = r.layerFlag0;
            l.bFlag[1] = r.layerFlag1;
            l.bFlag[2] = r.layerFlag2;
            l.value1 = uint16_t(r.layerValue1);
            l.value2 = r.layerValue2;
            l.x = U(r.window.x);
            l.y = U(r.window.y);
            l.width = U(r.window.width);
            l.height = U(r.window.height);
            return RC_OK;
        }
        // Follows the same steps as the window operation but fills the orig fields, leaving the
        // displayed position untouched.
        case 0x1022: {
            const auto r = Take<SVSetInputLayerOriginalCoordinate>(record);
            const uint32_t rc = InsertLayerInfoToVector(r.layerIndex);
            if (rc != RC_OK) return rc;
            std::lock_guard<std::mutex> g(m_layerLock);
            SLayerInfo& l = *m_layers[size_t(r.layerIndex)];
            l.groupNumber = U(r.groupIndex);
            l.layerIndex = U(r.layerIndex);
            l.origX = U(r.original.x);
            l.origY = U(r.original.y);
            l.origWidth = U(r.original.width);
            l.origHeight = U(r.original.height);
            return RC_OK;
        }
        case 0x1023: {
            const auto r = Take<SVDeleteLayer>(record);
            std::lock_guard<std::mutex> g(m_layerLock);
            if (m_layers.empty()) return RC_OK;
            // 255 means all layers and is tested first, so it cannot serve as the index of a
            // single layer. Another index outside the list is ignored and still returns RC_OK.
            if (r.layerIndex == 255) {
                m_layers.clear();
            } else if (r.layerIndex >= 0 && r.layerIndex < int(m_layers.size())) {
                m_layers.erase(m_layers.begin() + r.layerIndex);
                // Restores the rule that layerIndex equals the position. If layer 1 of four is
                // deleted, the former layers 2 and 3 move to slots 1 and 2 and are renumbered from
                // there; layer 0 needs no change.
                for (size_t i = size_t(r.layerIndex); i < m_layers.size(); ++i)
                    if (m_layers[i]) m_layers[i]->layerIndex = uint32_t(i);
            }
            return RC_OK;
        }
        case 0x1024: {
            const auto r = Take<SVChangeWindowOrder>(record);
            // Called without m_layerLock held, as the mutex is not recursive. The method returns
            // nothing, so a bad index or order kind is not reported.
            ChangeLayerOrder(r.layerIndex, r.orderKind);
            return RC_OK;
        }
        case 0x1030: {
            const auto r = Take<SVSetGroupSubtitle>(record);
            m_subtitle.groupNumber = U(r.groupIndex);
            m_subtitle.bStyle[0] = r.style0;
            m_subtitle.bStyle[1] = r.style1;
            m_subtitle.bStyle[2] = r.style2;
            PutBytes(m_subtitle.fontName, sizeof m_subtitle.fontName, r.fontName);
            m_subtitle.value1 = r.param1;
            m_subtitle.value2 = r.param2;
            m_subtitle.value3 = r.param3;
            m_subtitle.bExtra = r.option;
            // Replaces all 1024 bytes, so nothing of a longer earlier text remains. The shown
            // switch and the area belong to the next two operations and are not reset here.
            PutBytes(m_subtitle.text, sizeof m_subtitle.text, r.text);
            return RC_OK;
        }
        case 0x1031: {
            const auto r = Take<SVSetGroupSubtitleCoordinate>(record);
            m_subtitle.groupNumber = U(r.groupIndex);
            // The length comes from the record's array, so that array must have no more than the 5
            // entries of area.
            std::copy(std::begin(r.areaValues), std::end(r.areaValues), m_subtitle.area);
            return RC_OK;
        }
        case 0x1032: {
            const auto r = Take<SVSetGroupSubtitleSwitch>(record);
            m_subtitle.groupNumber = U(r.groupIndex);
            m_subtitle.bShown = r.enable;
            return RC_OK;
        }
        case 0x1040: {
            const auto r = Take<SVSetGroupLogoCoordinate>(record);
            m_logo.groupNumber = U(r.groupIndex);
            m_logo.x = r.x;
            m_logo.y = r.y;
            return RC_OK;
        }
        case 0x1041: {
            const auto r = Take<SVSetGroupLogoSwitch>(record);
            m_logo.groupNumber = U(r.groupIndex);
            m_logo.bShown = r.enable;
            return RC_OK;
        }
        case 0x1050: {
            const auto r = Take<SVSetGroupBright>(record);
            m_color.groupNumber = U(r.groupIndex);
            m_color.brightness = r.brightness;
            return RC_OK;
        }
        case 0x1051: {
            const auto r = Take<SVSetGroupColorTemperatureSwitch>(record);
            m_color.groupNumber = U(r.groupIndex);
            m_color.bColorTempOn = r.enable != 0;
            return RC_OK;
        }
        case 0x1052: {
            const auto r = Take<SVSetGroupColorTemperature>(record);
            m_color.groupNumber = U(r.groupIndex);
            m_color.colorTemp = r.colorTemperature;
            return RC_OK;
        }
        case 0x1053:
        case 0x1054:
        case 0x1055:
        case 0x1056:
        case 0x1057:
        case 0x1058:
        case 0x1059: {
            const auto r = Take<SVGroupValue>(record);
            m_color.groupNumber = U(r.groupIndex);
            // The order follows the operation codes, not the fields of SGroupColorInfo, where
            // brightCompensation comes before saturation. Code 0x1057 gives index 4 and so
            // saturation; 0x1058 gives 5, brightCompensation. A new case label needs a table entry
            // at the matching place, or the index leaves the table.
            uint16_t* const field[] = {
                &m_color.redGain,    &m_color.greenGain,          &m_color.blueGain, &m_color.tone,
                &m_color.saturation, &m_color.brightCompensation, &m_color.contrast};
            *field[opCode - 0x1053] = r.value;
            return RC_OK;
        }
        case 0x105A: {
            const auto r = Take<SVSetScreenLowBright>(record);
            m_color.groupNumber = U(r.groupIndex);
            m_color.bLowBrightOn = r.enable != 0;
            return RC_OK;
        }
        // From here to the HDR operations just the named field changes. The group number in
        // m_color stays as an earlier operation left it.
        case 0x105B:
            m_color.bExactColorOn = Take<SVSetExactColorEnable>(record).enable != 0;
            return RC_OK;
        case 0x105C:
            m_color.outColorSpaceMode = U(Take<SVSetExactColorOutSpaceMode>(record).mode);
            return RC_OK;
        case 0x105D: {
            const auto r = Take<SVSetExactColorOutSpaceCustomColor>(record);
            // The length is that of the model's field, 32 bytes, so the record's array must be at
            // least as long. The two measured colour tables below follow the same rule with 48
            // bytes each.
            std::memcpy(m_color.customColor, r.customColor, sizeof m_color.customColor);
            return RC_OK;
        }
        case 0x105E:
            m_color.lcpColorMode = uint8_t(Take<SVSetExactColorLCPColorMode>(record).mode);
            return RC_OK;
        case 0x105F: {
            const auto r = Take<SVSetExactColorLCPMeasureColor>(record);
            std::memcpy(m_color.lcpMeasured, r.measureColor, sizeof m_color.lcpMeasured);
            return RC_OK;
        }
        case 0x1060:
            m_color.lcbColorMode = uint8_t(Take<SVSetExactColorLCBColorMode>(record).mode);
            return RC_OK;
        case 0x1061:
            m_color.lcbStandardSpace =
                uint8_t(Take<SVSetExactColorLCBStandColorSpace>(record).mode);
            return RC_OK;
        case 0x1062:
            m_color.lcbLuminance = uint16_t(Take<SVSetExactColorLCBLuminance>(record).luminance);
            return RC_OK;
        case 0x1064: {
            const auto r = Take<SVSetExactColorLCBMeasureColor>(record);
            std::memcpy(m_color.lcbMeasured, r.measureColor, sizeof m_color.lcbMeasured);
            return RC_OK;
        }
        case 0x1067:
            m_color.hdrMode = U(Take<SVSetHdrMode>(record).mode);
            return RC_OK;
        case 0x1068:
            m_color.bHdrDynamicCali = Take<SVSetHdrDynamicCaliEnable>(record).enable != 0;
            return RC_OK;
        case 0x1070: {
            const auto r = Take<SVSetGroupName>(record);
            m_name.groupNumber = U(r.groupIndex);
            PutBytes(m_name.name, sizeof m_name.name, r.name);
            return RC_OK;
        }
        case 0x1071: {
            const auto r = Take<SVSetGrounpEDID>(record);
            m_edid.groupNumber = U(r.groupIndex);
            m_edid.frameRate = r.rate;
            m_edid.width = r.width;
            m_edid.height = r.height;
            // Held as a processor's reply gives them back: depths other
            // than 10 and 12 are 8, bit 8 is the standard 1 alone, and a
            // type other than 1 or 2 is the standard timing.
            m_edid.bitDepth = (r.colorDepth == 10 || r.colorDepth == 12) ? U(r.colorDepth) : 8;
            // A record with depth 9, standard 2 and type 3 is therefore held as depth 8,
            // optionBit8 0 and timingMode 0, while depth 10, standard 1 and type 2 give 10, 1 and
            // 2.
            m_edid.optionBit8 = r.standard == 1 ? 1 : 0;
            m_edid.bOptionBit11 = r.extendedMode;
            m_edid.timingMode = (r.edidType == 1 || r.edidType == 2) ? U(r.edidType) : 0;
            // Other types skip this call, so timing details from an earlier custom setting are not
            // cleared; timingMode tells whether they apply.
            if (r.edidType == 1) ProcessorVWire::TakeCustomTiming(m_edid, r);
            return RC_OK;
        }
        case 0x1073: {
            const auto r = Take<SVSetGroupCanvas>(record);
            m_splice.canvasWidth = U(r.canvasWidth);
            m_splice.canvasHeight = U(r.canvasHeight);
            return RC_OK;
        }
        case 0x10A0: {
            const auto r = Take<SVSetGroupOutputSplice>(record);
            // Sets up the output records that the naming, placing and signal operations look up by
            // index. Those operations ignore an index without a record, so this one has to come
            // first.
            CreatSplicePortObject(r.outputCount);
            m_splice.groupNumber = U(r.groupIndex);
            m_splice.outputCount = U(r.outputCount);
            m_splice.spliceCount1 = U(r.spliceCount1);
            m_splice.spliceCount2 = U(r.spliceCount2);
            return RC_OK;
        }
        case 0x10A1: {
            const auto r = Take<SVSetGroupOutputName>(record);
            // Taken before the size check, so that the list cannot shrink between the check and
            // the use of the record.
            std::lock_guard<std::mutex> g(m_outputLock);
            if (r.outputIndex < 0 || r.outputIndex >= int(m_outputs.size())) return RC_OK;
            SGroupOutputInfo& o = *m_outputs[size_t(r.outputIndex)];
            o.groupNumber = U(r.groupIndex);
            o.outputIndex = U(r.outputIndex);
            PutBytes(o.name, sizeof o.name, r.name);
            return RC_OK;
        }
        case 0x10A3: {
            const auto r = Take<SVSetGroupOutputCoordinate>(record);
            std::lock_guard<std::mutex> g(m_outputLock);
            if (r.outputIndex < 0 || r.outputIndex >= int(m_outputs.size())) return RC_OK;
            SGroupOutputInfo& o = *m_outputs[size_t(r.outputIndex)];
            // Fills the second pair of numbers and the rectangle; the name and the signal mark
            // stay.
            o.coordGroupNumber = U(r.groupIndex);
            o.coordOutputIndex = U(r.outputIndex);
            o.x = U(r.rect.x);
            o.y = U(r.rect.y);
            o.width = U(r.rect.width);
            o.height = U(r.rect.height);
            return RC_OK;
        }
        default:
            return RC_OK;
    }
}

// Serves the two operations whose record does not carry the whole source. The caller supplies the
// missing part as a video mark, which is read during the call and not kept.
uint32_t CScreenGroupInfo::SetSimulativeInfoEx(int opCode, const char* record,
                                               const sVideoMark* mark) {
    // Both pointers are required, even for codes that have no case here; if either is null,
    // nothing is written.
    if (!record || !mark) return kNoRecord;
    switch (opCode) {
        case 0x1020: {
            const auto r = Take<SVSetInputLayerFeedstage>(record);
            const uint32_t rc = InsertLayerInfoToVector(r.layerIndex);
            if (rc != RC_OK) return rc;
            std::lock_guard<std::mutex> g(m_layerLock);
            SLayerInfo& l = *m_layers[size_t(r.layerIndex)];
            l.groupNumber = U(r.groupIndex);
            l.layerIndex = U(r.layerIndex);
            // The mark is put together from two places: board type, board index and source type
            // come from the caller's mark, slot and source index from the record. The slot and
            // index inside the caller's mark are not used.
            l.mark.boardType = U(mark->boardType);
            l.mark.boardIndex = U(mark->boardIndex);
            l.mark.sourceType = U(mark->sourceType);
            l.mark.slotNum = U(r.slotNum);
            l.mark.sourceIndex = U(r.videoIndex);
            return RC_OK;
        }
        case 0x10A2: {
            const auto r = Take<SVSetSignalForGroupOutput>(record);
            std::lock_guard<std::mutex> g(m_outputLock);
            if (r.outputIndex < 0 || r.outputIndex >= int(m_outputs.size())) return RC_OK;
            SGroupOutputInfo& o = *m_outputs[size_t(r.outputIndex)];
            o.coordGroupNumber = U(r.groupIndex);
            o.coordOutputIndex = U(r.outputIndex);
            // Built from the same two places as a layer's mark. The output's rectangle and name
            // are left alone, so its signal can change without placing it again.
            o.mark.boardType = U(mark->boardType);
            o.mark.boardIndex = U(mark->boardIndex);
            o.mark.sourceType = U(mark->sourceType);
            o.mark.slotNum = U(r.slotNum);
            o.mark.sourceIndex = U(r.videoIndex);
            return RC_OK;
        }
        default:
            return RC_OK;
    }
}
