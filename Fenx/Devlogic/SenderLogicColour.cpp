// Colour settings of one sender (colour spaces, measured colours, exact
// colour) and the colour grading of Z senders (cube, curves, 3D LUT). A video
// processor keeps its colour settings per screen group; the exact-colour
// record of the project is read whole, changed and written back.
#include <algorithm>
#include <cstring>

#include "DevlogicGlobal.h"
#include "DeviceSetUse.h"
#include "FeedstageLogic.h"
#include "ProcessorVDefine.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SenderLogicSetters.h"

namespace {

// Setters here check the target sender, send one packet to the device unless the demo set is
// active, and then bring the local records in line: the Z record or the processor's current screen
// group, and for exact colour the project's record too. A failed send returns before these records
// change, so they do not run ahead of the device. The single-sender setters can end by saving
// through SaveParamToSender. The cube, curve and 3D LUT setters at the end only send or forward
// and keep no local copy. The head and tail macros declare names and contain returns, so each must
// keep its place in the body.
constexpr uint32_t RC_OFFLINE = 0xE083121Cu;

// Calibration colours as luminance, x and y of red, green, blue and white.
void ToLxy(const float* values, uint8_t (&groups)[4][12]) {
    // Twelve bytes are three floats: for c = 2 the values 6 to 8, blue's luminance, x and y, fill
    // groups[2] as raw bytes.
    for (int c = 0; c < 4; ++c) std::memcpy(groups[c], &values[3 * c], 12);
}
// Only luminance, lumX and lumY are written. The spaceX and spaceY of the same entries belong to
// SetHDRCustomClrSpaceTrans and survive, because the callers pass a record that was read first.
void ToPrimaries(const float* values, SColorPrimary (&to)[4]) {
    for (int c = 0; c < 4; ++c) {
        // The stride is three: white, c = 3, comes from values 9, 10 and 11.
        to[c].luminance = values[3 * c];
        to[c].lumX = values[3 * c + 1];
        to[c].lumY = values[3 * c + 2];
    }
}
// The frame carries the known byte, a 32-byte block and one 32-bit value:
// the first nine of the twelve values, in order.
template <typename R>
void CaliFrame(uint8_t known, const float* values, R& p) {
    // The selector takes the byte unchanged, so callers may pass a plain 0 or 1 or a mode code.
    p.selector = known;
    // The block takes values 0 to 7, that is red, green and blue up to its x. Blue's y follows in
    // the next field, and white's values 9 to 11 do not travel in this frame.
    std::memcpy(p.colorBlock, values, sizeof p.colorBlock);
    // Copied as bits rather than assigned, so the float arrives unchanged whatever 32-bit type the
    // field has.
    std::memcpy(&p.value, &values[8], sizeof p.value);
}

// Fills the colour packet of either processor measurement. The group index is not touched here and
// must be set by the caller.
template <typename R>
void MeasuredColours(const float* values, R& p) {
    // The copy below takes its length from the packet, so a packet of another size would read past
    // the twelve floats or drop some of them. The check stops that at compile time.
    static_assert(sizeof p.measureColor == 12 * sizeof(float), "twelve values");
    std::memcpy(p.measureColor, values, sizeof p.measureColor);
}
// A processor's calibration colours: the colour mode, then the measured
// colours only when they are known.
template <typename Mode, typename Colours>
uint32_t SendMeasured(IProcessorVOP& op, unsigned id, int32_t group,
                      const SHwSrcBrightAndClr& colours,
                      uint32_t (IProcessorVOP::*sendMode)(unsigned int, Mode&),
                      uint32_t (IProcessorVOP::*sendColours)(unsigned int, Colours&)) {
    // Both packet types are deduced from the two member pointers, so one routine serves the pair
    // used before calibration and the pair used after it.
    Mode m;
    m.groupIndex = group;
    // The flag is sent as a mode code in full; a value of 2 goes out as 2 and is not reduced to
    // true.
    m.mode = colours.bKnown;
    const uint32_t rc = (op.*sendMode)(id, m);
    // Only mode 1 is followed by colours. With 0 or 2 the answer of the mode command is already
    // the final one, and a refused mode also ends here.
    if (rc != RC_OK || colours.bKnown != 1) return rc;
    Colours c;
    c.groupIndex = group;
    MeasuredColours(colours.values, c);
    // The mode has been accepted by now, so the answer reported is that of the colours alone.
    return (op.*sendColours)(id, c);
}

// The Z record keeps its custom colour space as eight floats in two blocks.
void StoreZCustomSpace(SNewSenderCardInfo& z, const float* values) {
    // The second block starts at the fifth float: red and green x and y go into the first block,
    // blue and white into the second. The caller's array must hold eight floats.
    std::memcpy(z.colorBlock1, values, sizeof z.colorBlock1);
    std::memcpy(z.colorBlock2, values + 4, sizeof z.colorBlock2);
}

// The processor's counterpart of ToLxy, writing named fields. Its callers use it only for mode 1,
// so a screen group keeps its last measured colours while the mode says something else.
void ToGroupLxy(const float* values, SHwLXY (&to)[4]) {
    for (int c = 0; c < 4; ++c) {
        to[c].lumi = values[3 * c];
        to[c].x = values[3 * c + 1];
        to[c].y = values[3 * c + 2];
    }
}

}  // namespace

// Takes a project index, whereas the sender store is asked by device ID, hence IdOf. Demo devices
// count as online, and without a store nothing does.
bool CSenderLogic::OnlineOrDemo(int index) {
    return IsDemo() || (g_pSenderData && g_pSenderData->IsSenderOnline(IdOf(index)));
}

// The change works on a local copy, so fields it does not name go back as they were. Without a
// project or a sender at this index the change is never called and the caller is not told.
template <typename F>
void CSenderLogic::EditExactColor(int index, F&& change) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr;
    if (!s) return;
    SExactColorParam rec;
    s->GetExactColorInfo(rec);
    change(rec);
    s->SetExactColorInfo(rec);
}

// Writes the same Z command and record fields as SetScreenBrightAndColor, but takes the flag as a
// bool, saves in every successful case and leaves the project's exact-colour record alone.
uint32_t CSenderLogic::SetSrcBrightAndColor(int index, float* values, bool known) {
    // The names t, cls, demo and z1 used below are not declared in this body, so the macro has to
    // stay its first statement.
    ONE_HEAD(RC_BAD_ARGUMENT)
    if (!OnlineOrDemo(index)) return RC_OFFLINE;
    // Only null is caught. The array must hold twelve floats, since ToLxy reads all of them even
    // though the frame needs nine.
    if (!values) return RC_NULL_OUTPUT;
    if (cls == enProcessorV) return RC_NO_FIELD;
    // Only Z senders take measured colours; never the Z view for another class.
    if (cls != enSenderZ) return RC_NO_FIELD;
    if (!demo) {
        SZAfterCaliScreenColorBright p;
        CaliFrame(uint8_t(known), values, p);
        const uint32_t rc = m_pProcessorZOP->SetAfterCaliScreenColorBright(t.ids, 1, p);
        if (rc != RC_OK) return rc;
    }
    // Saved before z1 changes, so a failed save leaves the cached flag and colours at their former
    // values.
    const uint32_t saved = SaveParamToSender(index);
    if (saved != RC_OK) return saved;
    if (z1) {
        z1->colorFlags = uint8_t(known);  // known after calibration
        ToLxy(values, z1->rgbwAfterCali);
    }
    return RC_OK;
}

uint32_t CSenderLogic::SetHDRColorSpaceMode(int index, uint8_t mode, bool save) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (!OnlineOrDemo(index)) return RC_OFFLINE;
    if (cls == enProcessorV) {
        // Looked up in demo mode as well, so a missing processor record is an error there too.
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        if (!demo) {
            if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
            SVSetExactColorOutSpaceMode p;
            // A processor holds this setting per screen group; the packet names the group that is
            // current now, and the cached copy below goes to the group that VGroup finds for the
            // same record.
            p.groupIndex = v->curGroupIndex;
            p.mode = mode;
            const uint32_t rc = m_pProcessorVOP->SetExactColorOutSpaceMode(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        // A missing group record is not an error: the device has taken the mode and the project
        // still records it below.
        if (SScreenGroupVInfo* g = VGroup(v)) g->colorSpaceMode = mode;
    } else if (cls == enSenderZ) {
        if (!demo) {
            SZColorSpaceMode p;
            p.mode = mode;
            const uint32_t rc = m_pProcessorZOP->SetColorSpaceMode(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        if (z1) z1->colorSpaceMode = mode;
    }
    // The project takes the mode for any class that gets this far; the next line then answers
    // classes other than Z and V with a failure.
    EditExactColor(index, [&](SExactColorParam& r) { r.colorMode = mode; });
    if (cls != enSenderZ && cls != enProcessorV) return RC_GENERAL_FAILURE;
    return save ? SaveParamToSender(index) : RC_OK;
}

uint32_t CSenderLogic::SetHDRColorSpaceCustomParam(int index, float* values) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (!OnlineOrDemo(index)) return RC_OFFLINE;
    if (!values) return RC_NULL_OUTPUT;
    if (cls == enProcessorV) {
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        if (!demo) {
            if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
            SVSetExactColorOutSpaceCustomColor p;
            p.groupIndex = v->curGroupIndex;
            // The length comes from the packet field, so the caller's array must be at least that
            // long.
            std::memcpy(p.customColor, values, sizeof p.customColor);
            const uint32_t rc = m_pProcessorVOP->SetExactColorOutSpaceCustomColor(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        if (SScreenGroupVInfo* g = VGroup(v))
            std::memcpy(g->customColorSpace, values, sizeof g->customColorSpace);
    } else if (cls == enSenderZ && !demo) {
        SZCustomOutputColorSpace p;
        std::memcpy(p.data, values, sizeof p.data);
        const uint32_t rc = m_pProcessorZOP->SetCustomOutputColorSpace(t.ids, 1, p);
        if (rc != RC_OK) return rc;
    }
    // Kept apart from the send above, whose condition excludes demo mode, so that the demo's Z
    // record also takes the new colour space.
    if (cls == enSenderZ && z1) StoreZCustomSpace(*z1, values);
    // There is no save parameter here: the setting is saved on each successful call. The project's
    // record is not changed either, unlike in SetHDRCustomClrSpaceTrans.
    return SaveParamToSender(index);
}

uint32_t CSenderLogic::SetEnableExactColorManage(int index, uint8_t enable, bool save) {
    ONE_HEAD(RC_BAD_ARGUMENT)
    if (!OnlineOrDemo(index)) return RC_NULL_OUTPUT;
    if (cls == enProcessorV) {
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        if (!demo) {
            if (!m_pProcessorVOP) return RC_BAD_ARGUMENT;
            SVSetExactColorEnable p;
            p.groupIndex = v->curGroupIndex;
            // Any nonzero value becomes 1, so 5 is sent as 1; the cached group flag below follows
            // the same rule.
            p.enable = enable != 0 ? 1 : 0;
            const uint32_t rc = m_pProcessorVOP->SetExactColorEnable(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        if (SScreenGroupVInfo* g = VGroup(v)) g->exactColor = enable != 0 ? 1 : 0;
    } else if (cls != enSenderZ) {
        return RC_NO_FIELD;
    } else {
        if (!demo) {
            SZPreciseColorMgrEnable p;
            p.enable = enable != 0 ? 1 : 0;
            const uint32_t rc = m_pProcessorZOP->SetPreciseColorManagementEnable(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        if (z1) z1->exactColorEnabled = enable != 0;
    }
    if (save) {
        // The save comes before the project's switch is set. If it fails, the device and the
        // cached record already have the new state while the project's flag keeps the old one.
        const uint32_t saved = SaveParamToSender(index);
        if (saved != RC_OK) return saved;
    }
    // A project without this sender is passed over, and the call still succeeds.
    if (CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr)
        s->SetExactColor(enable != 0);
    return RC_OK;
}

// The single-sender setters of the exact-colour record that share their
// answers: offline 0xE0830000, Z or V 0 (with save the save's answer),
// other classes 0x80000008.
#define EXACT_HEAD                                                                   \
    ONE_HEAD(RC_GENERAL_FAILURE)                                                     \
    if (!OnlineOrDemo(index)) return RC_NULL_OUTPUT;                                 \
    SProcessorVInfo* v = cls == enProcessorV ? VRecord(t.ids[0]) : nullptr;          \
    if (cls == enProcessorV && !v) return RC_BAD_ARGUMENT;                           \
    if (cls == enProcessorV && !demo && !m_pProcessorVOP) return RC_GENERAL_FAILURE; \
    SScreenGroupVInfo* g = VGroup(v);                                                \
    const int32_t group = v ? v->curGroupIndex : 0;                                  \
    (void)g;                                                                         \
    (void)group;

// Holds the final returns, so nothing after it runs. It relies on parameters named save and index
// and on cls from the head. Other classes have skipped both branches by then, so nothing was sent
// for them.
#define EXACT_TAIL                                                          \
    if (cls != enSenderZ && cls != enProcessorV) return RC_GENERAL_FAILURE; \
    return save ? SaveParamToSender(index) : RC_OK;

// Takes the colours measured before calibration. A Z sender gets them in one frame, a processor as
// a mode and then the colours; the cached record and the project's preScreen entries follow.
uint32_t CSenderLogic::SetColorBrightCalibrationPre(int index, SHwSrcBrightAndClr* colours,
                                                    bool save) {
    EXACT_HEAD
    if (!colours) return RC_NULL_OUTPUT;
    if (cls == enSenderZ) {
        if (!demo) {
            SZBeforeCaliScreenColorBright p;
            CaliFrame(colours->bKnown, colours->values, p);
            const uint32_t rc = m_pProcessorZOP->SetBeforeCaliScreenColorBright(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        if (z1) {
            // All twelve values are cached for a Z sender whatever the flag says, white included,
            // although the frame leaves white out.
            z1->preCaliKnown = colours->bKnown;
            ToLxy(colours->values, z1->rgbwBeforeCali);
        }
        EditExactColor(index, [&](SExactColorParam& r) {
            r.preScreenMode = colours->bKnown;
            ToPrimaries(colours->values, r.preScreen);
        });
    } else if (cls == enProcessorV) {
        if (!demo) {
            // The LCP pair of commands belongs to the colours before calibration; the LCB pair in
            // SetScreenBrightAndColor belongs to those after it. Swapping them would still compile
            // only if the packet types matched.
            const uint32_t rc = SendMeasured(*m_pProcessorVOP, t.ids[0], group, *colours,
                                             &IProcessorVOP::SetExactColorLCPColorMode,
                                             &IProcessorVOP::SetExactColorLCPMeasureColor);
            if (rc != RC_OK) return rc;
        }
        if (g) {
            g->preCaliKnown = colours->bKnown;
            // With any other mode the group's earlier colours stay, matching the device, which was
            // sent no colours in that case.
            if (colours->bKnown == 1) ToGroupLxy(colours->values, g->preCali);
        }
        // Unlike the group, the project takes all twelve values in every mode.
        EditExactColor(index, [&](SExactColorParam& r) {
            r.preScreenMode = colours->bKnown;
            ToPrimaries(colours->values, r.preScreen);
        });
    }
    EXACT_TAIL
}

// The counterpart of SetColorBrightCalibrationPre for colours measured after calibration. It uses
// separate fields throughout, so one measurement does not overwrite the other.
uint32_t CSenderLogic::SetScreenBrightAndColor(int index, SHwSrcBrightAndClr* colours, bool save) {
    EXACT_HEAD
    if (!colours) return RC_NULL_OUTPUT;
    if (cls == enSenderZ) {
        if (!demo) {
            SZAfterCaliScreenColorBright p;
            CaliFrame(colours->bKnown, colours->values, p);
            const uint32_t rc = m_pProcessorZOP->SetAfterCaliScreenColorBright(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        if (z1) {
            z1->colorFlags = colours->bKnown;
            ToLxy(colours->values, z1->rgbwAfterCali);
        }
        EditExactColor(index, [&](SExactColorParam& r) {
            r.bKnown = colours->bKnown;
            ToPrimaries(colours->values, r.primaries);
        });
    } else if (cls == enProcessorV) {
        if (!demo) {
            const uint32_t rc = SendMeasured(*m_pProcessorVOP, t.ids[0], group, *colours,
                                             &IProcessorVOP::SetExactColorLCBColorMode,
                                             &IProcessorVOP::SetExactColorLCBMeasureColor);
            if (rc != RC_OK) return rc;
        }
        if (g) {
            g->afterCaliKnown = colours->bKnown;
            if (colours->bKnown == 1) ToGroupLxy(colours->values, g->afterCali);
        }
        EditExactColor(index, [&](SExactColorParam& r) {
            r.bKnown = colours->bKnown;  // a processor's mode code, kept whole
            ToPrimaries(colours->values, r.primaries);
        });
    }
    EXACT_TAIL
}

// One mode byte is kept under a different field name in each record, so a reader of any of them
// must use the field that is written here.
uint32_t CSenderLogic::SetHDRColorSpaceTransMode(int index, uint8_t mode, bool save) {
    EXACT_HEAD
    if (cls == enSenderZ) {
        if (!demo) {
            SZScreenColorSpace p;
            p.colorSpace = mode;
            const uint32_t rc = m_pProcessorZOP->SetScreenColorSpace(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        // The Z record holds this mode in boardKind.
        if (z1) z1->boardKind = mode;
        EditExactColor(index, [&](SExactColorParam& r) { r.colorTransform = mode; });
    } else if (cls == enProcessorV) {
        if (!demo) {
            SVSetExactColorLCBStandColorSpace p;
            p.groupIndex = group;
            p.mode = mode;
            const uint32_t rc = m_pProcessorVOP->SetExactColorLCBStandColorSpace(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        if (g) g->colorSpaceTrans = mode;
        EditExactColor(index, [&](SExactColorParam& r) { r.colorTransform = mode; });
    }
    EXACT_TAIL
}

// The brightness is passed on as a full 16-bit number, without scaling or a range check, and the
// same number reaches the device, the cached record and the project.
uint32_t CSenderLogic::SetHDRColorSpaceBrightValue(int index, uint16_t value, bool save) {
    EXACT_HEAD
    if (cls == enSenderZ) {
        if (!demo) {
            SZScreenColorSpaceBright p;
            p.brightness = value;
            const uint32_t rc = m_pProcessorZOP->SetScreenColorSpaceBright(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        if (z1) z1->colorWord = value;
        EditExactColor(index, [&](SExactColorParam& r) { r.ledBrightness = value; });
    } else if (cls == enProcessorV) {
        if (!demo) {
            SVSetExactColorLCBLuminance p;
            p.groupIndex = group;
            p.luminance = value;
            const uint32_t rc = m_pProcessorVOP->SetExactColorLCBLuminance(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        if (g) g->hdrScreenBright = value;
        EditExactColor(index, [&](SExactColorParam& r) { r.ledBrightness = value; });
    }
    EXACT_TAIL
}

uint32_t CSenderLogic::SetHDRCustomClrSpaceTrans(int index, SHwHDRClrSpace* space, bool save) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (!OnlineOrDemo(index)) return RC_NULL_OUTPUT;
    if (!space) return RC_NULL_OUTPUT;
    // Refused before anything is sent or recorded, so for other classes the project's colour space
    // stays as it was.
    if (cls != enSenderZ && cls != enProcessorV) return RC_NULL_OUTPUT;
    if (cls == enProcessorV) {
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        if (!demo) {
            if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
            SVSetExactColorOutSpaceCustomColor p;
            p.groupIndex = v->curGroupIndex;
            std::memcpy(p.customColor, space->values, sizeof p.customColor);
            const uint32_t rc = m_pProcessorVOP->SetExactColorOutSpaceCustomColor(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        if (SScreenGroupVInfo* g = VGroup(v))
            std::memcpy(g->customColorSpace, space->values, sizeof g->customColorSpace);
    } else {
        if (!demo) {
            SZCustomOutputColorSpace p;
            std::memcpy(p.data, space->values, sizeof p.data);
            const uint32_t rc = m_pProcessorZOP->SetCustomOutputColorSpace(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        if (z1) StoreZCustomSpace(*z1, space->values);
    }
    EditExactColor(index, [&](SExactColorParam& r) {
        // Pairs, not triples: blue, c = 2, takes values 4 and 5. The measured luminance and
        // coordinates in the same entries are left alone.
        for (int c = 0; c < 4; ++c) {
            r.primaries[c].spaceX = space->values[2 * c];
            r.primaries[c].spaceY = space->values[2 * c + 1];
        }
    });
    return save ? SaveParamToSender(index) : RC_OK;
}

// Colour cube: Z senders; index -1 all senders.
uint32_t CSenderLogic::SetSenderColorCubeEnable(int index, uint8_t enable) {
    STargets t;
    // For -1 the index pointer is null and the count -1, the request for all senders; any other
    // index is passed as a list of one.
    Targets(index == -1 ? nullptr : &index, index == -1 ? -1 : 1, t);
    if (t.n == 0) return RC_NO_TARGET;
    // The use object lives until the function returns, so it covers both the lookup of the
    // operations and the send.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_GENERAL_FAILURE;
    // Checked before demo mode, so a demo processor is refused in the same way as a real one.
    if (CurrentClass() != enSenderZ) return RC_NO_FIELD;
    if (IsDemo()) return RC_OK;
    SZColorCubeEnable p;
    p.enable = enable != 0 ? 1 : 0;
    return m_pProcessorZOP->SetColorCubeEnable(t.ids, t.n, p);
}

uint32_t CSenderLogic::SetSenderColorCubeGamma(int index, uint16_t gamma, uint8_t selector) {
    STargets t;
    Targets(index == -1 ? nullptr : &index, index == -1 ? -1 : 1, t);
    if (t.n == 0) return RC_NO_TARGET;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_GENERAL_FAILURE;
    const int cls = CurrentClass();
    if (cls == enProcessorV) return RC_NO_FIELD;
    // Classes other than Z and V answer success with nothing sent here, whereas
    // SetSenderColorCubeEnable refuses each class but Z.
    if (cls != enSenderZ || IsDemo()) return RC_OK;
    SZColorCubeGamma p;
    p.selector = selector;
    p.gamma = gamma;
    return m_pProcessorZOP->SetColorCubeGamma(t.ids, t.n, p);
}

uint32_t CSenderLogic::SetSenderColorCubeInfo(int index, SHWColorCube& cube) {
    STargets t;
    Targets(index == -1 ? nullptr : &index, index == -1 ? -1 : 1, t);
    if (t.n == 0) return RC_NO_TARGET;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_GENERAL_FAILURE;
    const int cls = CurrentClass();
    if (cls == enProcessorV) return RC_NO_FIELD;
    if (cls != enSenderZ || IsDemo()) return RC_OK;
    // The switch goes first, through the public setter, which works out the targets again from the
    // same index. If it fails, no cube data is sent.
    uint32_t rc = SetSenderColorCubeEnable(index, cube.enable);
    if (rc != RC_OK) return rc;
    SZColorCubeData p;
    p.selector = cube.selector;
    // The length is that of the packet field, which must not exceed the 84 bytes of cube.data.
    std::memcpy(p.cube, cube.data, sizeof p.cube);
    return m_pProcessorZOP->SetColorCubeData(t.ids, t.n, p);
}

// Colour curves and 3D LUT: one online sender.
#define GRADING_HEAD                                         \
    const CDeviceSetUse headSetUse(DevlogicDeviceManager()); \
    if (!UpdateInterface()) return RC_GENERAL_FAILURE;       \
    STargets t;                                              \
    Targets(&index, 1, t);                                   \
    if (t.n == 0) return RC_NO_TARGET;                       \
    if (!OnlineOrDemo(index)) return RC_NULL_OUTPUT;         \
    const int cls = CurrentClass();                          \
    const bool demo = IsDemo();

// Z senders take curves and LUTs here; video processors take a curve table
// and their LUTs per input through the video-source logic, and its answer
// is reported rather than passed off as done.
#define GRADING_SEND(call)                       \
    if (cls == enProcessorV) return RC_NO_FIELD; \
    if (cls != enSenderZ || demo) return RC_OK;  \
    return m_pProcessorZOP->call;

// For a processor this always returns; other classes fall through to the Z packet. The second
// argument decides about demo mode: on/off, strength, bit width and name are forwarded there too,
// while curve data, LUT data and clearing only answer success.
#define GRADING_TO_SOURCE(call, alsoInDemo)                                      \
    if (cls == enProcessorV) {                                                   \
        if (demo && !(alsoInDemo)) return RC_OK;                                 \
        return g_pFeedstageLogic ? g_pFeedstageLogic->call : RC_GENERAL_FAILURE; \
    }

// There is no forwarding step here, so a video processor gets RC_NO_FIELD from the send macro.
uint32_t CSenderLogic::SetSenderColorCurveEnable(int index, uint8_t enable) {
    GRADING_HEAD
    SZColorCurveEnable p;
    p.enable = enable != 0 ? 1 : 0;
    GRADING_SEND(SetColorCurveEnable(t.ids, t.n, p))
}

uint32_t CSenderLogic::SetSenderColorCurveBitWidth(int index, uint8_t width) {
    GRADING_HEAD
    SZColorCurveBitWidth p;
    p.bitWidth = width;
    GRADING_SEND(SetColorCurveBitWidth(t.ids, t.n, p))
}

uint32_t CSenderLogic::SetSenderColorCurveAdjustPoints(int index, unsigned short* points,
                                                       uint8_t board, uint8_t channel, int count) {
    GRADING_HEAD
    SZColorCurveAdjustPoint p;
    // The parameter named board fills the packet's curve field, and channel its selector.
    p.curve = board;
    p.selector = channel;
    // At most 20 points; none without a point array.
    const int n = points ? std::max(0, std::min(count, 20)) : 0;
    // A count of 25 is cut to 20 and one of -3 becomes 0. The caller's array must hold two numbers
    // for each point that is left, at most 40.
    p.count = n;
    for (int k = 0; k < n; ++k) {
        // The numbers alternate between x and y: point 3 is read from places 6 and 7.
        p.points[k].x = points[2 * k];
        p.points[k].y = points[2 * k + 1];
    }
    GRADING_SEND(SetColorCurveAdjustPoint(t.ids, t.n, p))
}

uint32_t CSenderLogic::SetSenderColorCurveDeltaArray(int index, SColorCurveData* curve) {
    GRADING_HEAD
    if (!curve) return RC_NULL_OUTPUT;
    // Comes before the slot number is touched, so the video-source logic sees the record as the
    // caller filled it.
    GRADING_TO_SOURCE(SetInputVideoColorCurveData(index, curve), false)
    if (curve->toAllSignal) curve->slotNum = 255;
    // By now the caller's own record may have changed: with toAllSignal set its slotNum has become
    // 255 and stays so after the call, in demo mode as well.
    SZColorCurveTable p;
    p.curve = uint8_t(curve->toAllSignal ? 255 : curve->slotNum);
    p.byte8 = curve->curveParam1;
    p.byte12 = curve->curveParam2;
    p.byte13 = curve->curveParam3;
    std::memcpy(p.table, curve->deltaData, sizeof p.table);
    GRADING_SEND(SetColorCurveTable(t.ids, t.n, p))
}

// The 3D LUT setters answer with their send's result too, not 0.

uint32_t CSenderLogic::SetSender3DLUTOnOff(S3DLUTOnOff* lut, int index) {
    GRADING_HEAD
    if (!lut) return RC_NULL_OUTPUT;
    GRADING_TO_SOURCE(SetInputVideo3DLUTOnOff(index, lut), true)
    SZ3DLUTEnable p;
    // The slot number is narrowed to one byte, so only 0 to 255 arrive unchanged.
    p.selector = uint8_t(lut->slotNum);
    p.enable = lut->enable != 0 ? 1 : 0;
    GRADING_SEND(Set3DLUTEnable(t.ids, t.n, p))
}

uint32_t CSenderLogic::SetSender3DLUTStrength(S3DLUTStrength* lut, int index) {
    GRADING_HEAD
    if (!lut) return RC_NULL_OUTPUT;
    GRADING_TO_SOURCE(SetInputVideo3DLUTStrength(index, lut), true)
    SZ3DLUTStrength p;
    p.selector = uint8_t(lut->slotNum);
    // Passed on as given; no range is enforced at this level.
    p.strength = lut->strength;
    GRADING_SEND(Set3DLUTStrength(t.ids, t.n, p))
}

uint32_t CSenderLogic::SetSender3DLUTBitWidth(S3DLUTBitWidth* lut, int index) {
    GRADING_HEAD
    if (!lut) return RC_NULL_OUTPUT;
    GRADING_TO_SOURCE(SetInputVideo3DLUTBitWidth(index, lut), true)
    SZ3DLUTBitWidth p;
    p.selector = uint8_t(lut->slotNum);
    p.bitWidth = lut->bitWidth;
    GRADING_SEND(Set3DLUTBitWidth(t.ids, t.n, p))
}

uint32_t CSenderLogic::SetSender3DLUTData(S3DLUTData* lut, int index) {
    GRADING_HEAD
    if (!lut) return RC_NULL_OUTPUT;
    GRADING_TO_SOURCE(SetInputVideo3DLUTData(index, lut), false)
    SZ3DLUTData p;
    // The slot goes out as 32 bits here, while the other LUT packets carry it in one byte.
    p.selector = uint32_t(lut->slotNum);
    p.control = lut->packetFlag;
    // Each call sends a single packet. The caller splits the table, numbers the packets and
    // repeats the call.
    p.packet = lut->packetNumber;
    std::memcpy(p.entries, lut->data, sizeof p.entries);
    GRADING_SEND(Set3DLUTData(t.ids, t.n, p))
}

// The second input reaches only a processor's video-source logic; a Z sender is told to clear
// input1 alone.
uint32_t CSenderLogic::SetSender3DLUTClear(int index, int input1, int input2){
    GRADING_HEAD GRADING_TO_SOURCE(SetInputVideo3DLUTClear(index, input1, input2), false)
        GRADING_SEND(Set3DLUTClear(t.ids, t.n, input1))}

uint32_t CSenderLogic::SetSender3DLUTName(int index, S3DLUTName* lut) {
    GRADING_HEAD
    if (!lut) return RC_NULL_OUTPUT;
    GRADING_TO_SOURCE(SetInputVideo3DLUTName(index, lut), true)
    SZ3DLUTName p;
    p.selector = uint8_t(lut->slotNum);
    // The whole field is copied, including any bytes behind the terminator. The length computed
    // below says how much of it counts: "warm" gives 4, and a field without a zero byte gives its
    // full size.
    std::memcpy(p.name, lut->fileName, sizeof p.name);
    // The name ends at its first zero byte or at the field's end.
    p.nameLen = int32_t(std::find(lut->fileName, lut->fileName + sizeof lut->fileName, '\0') -
                        lut->fileName);
    GRADING_SEND(Set3DLUTName(t.ids, t.n, p))
}
