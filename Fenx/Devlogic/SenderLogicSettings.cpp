// Sender settings: each goes to the online senders of the list through the
// view of the current family, then into the store and the project. A value
// is kept only once its send succeeded, and the first failing send is the
// answer. A video processor keeps these settings per screen group: each is
// sent with the target's current group and kept in that group's block.
#include <cmath>
#include <QTextCodec>
#include <algorithm>
#include <cstring>
#include <vector>

#include "DemoSenderData.h"
#include "DeviceSetUse.h"
#include "DeviceManagerLock.h"
#include "VideoMarkConvert.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "IDeviceManager.h"
#include "ProjectData.h"
#include "ColorTempTable.h"
#include "ProcessorVDefine.h"
#include "ProjectTransfer.h"
#include <chrono>
#include <thread>
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"

#include "SenderLogicSetters.h"

// Finds the Z record a setter writes after its send. In demo mode one shared record answers for
// every id, so a loop over several targets writes the same record again each time. Callers test
// the result, as it is null when there is no store.
SNewSenderCardInfo* CSenderLogic::ZRecord(unsigned int id) {
    if (IsDemo()) return g_pDemoSenderData ? g_pDemoSenderData->GetNewSenderInfo() : nullptr;
    return g_pSenderData ? g_pSenderData->GetNewSenderInfoById(id) : nullptr;
}

// The processor counterpart of ZRecord, again with one shared record in demo mode. Settings of a
// screen group are not written to it directly but to the block VGroup finds through it.
SProcessorVInfo* CSenderLogic::VRecord(unsigned int id) {
    if (IsDemo()) return g_pDemoSenderData ? g_pDemoSenderData->GetVerSenderInfo() : nullptr;
    return g_pSenderData ? g_pSenderData->GetProcessorVinfoById(id) : nullptr;
}

// The family that picks the branch in the setters. It is read from m_pCurDeviceSet, or from the
// demo data in demo mode, so setters call UpdateInterface before asking. With neither at hand it
// is 0.
int CSenderLogic::CurrentClass() {
    if (IsDemo()) return g_pDemoSenderData ? g_pDemoSenderData->GetSenderClass() : 0;
    return m_pCurDeviceSet ? int(m_pCurDeviceSet->GetPrcClass()) : 0;
}

// Turns the caller's sender indexes into the IDs the sends use. Null with a count of -1 means all
// senders; null with any other count gives an empty list, which the setters then answer in their
// own way. The list is cleared first, so t may be reused.
void CSenderLogic::Targets(int* indexes, int count, STargets& t) {
    t = STargets();
    if (IsDemo()) {
        // Demo senders are all online and their IDs are their indexes.
        const int all = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
        // At most 255 entries are taken, and the rest are dropped without an error. Listed indexes
        // outside the project are skipped but duplicates stay: with 3 demo senders, the list 2, 5,
        // 2 becomes the IDs 2, 2.
        if (!indexes && count == -1)
            for (int i = 0; i < all && t.n < 255; ++i) t.ids[t.n++] = unsigned(i);
        else if (indexes)
            for (int k = 0; k < count && t.n < 255; ++k)
                if (indexes[k] >= 0 && indexes[k] < all) t.ids[t.n++] = unsigned(indexes[k]);
        return;
    }
    // Live senders need their IDs looked up, which GetOperatorTarget does, filling ids and n in
    // place. n can be 0 afterwards, so callers check it before they read ids[0].
    GetOperatorTarget(indexes, count, t.ids, t.n);
}

// Turns a percentage into a level of 0 to 255 on one of two curves. 50 percent gives 128 on the
// linear one and 193 on the power curve, while 0 and 100 give 0 and 255 on both. SetBrightness
// picks the curve from the sender's better-gray state.
int CSenderLogic::GetBightnessFromPercent(int percent, bool linear) {
    if (linear) {
        const double x = (percent * 255) / 100.0;
        // Half is rounded away from zero: 50 percent is 127.5 and becomes 128. A plain conversion
        // to int would cut it to 127.
        return int(x < 0 ? x - 0.5 : x + 0.5);
    }
    // The exponent 0.4 lifts the dark end: 0.5 to the power 0.4 is about 0.758, which gives 193.
    // SetBetterGrayEnable uses the same exponent, and its inverse 2.5, to move a stored level
    // between the curves, so the two places must change together.
    const float y = 255.0f * std::pow(float(percent) / 100.0f, 0.4f);
    if (!std::isfinite(y)) return 0;  // a negative percent has no real power
    return int(double(y < 0 ? y - 0.5f : y + 0.5f));
}

// Lets a caller finish early in demo mode. result is written only when true is returned; otherwise
// the caller's value stays as it was.
bool CSenderLogic::SetOKInDemoMode(unsigned long& result) {
    if (!IsDemo()) return false;
    result = 0;
    return true;
}

// Answers null in demo mode even when a store exists, so callers must treat a missing record as a
// normal case.
SSenderCardInfo* CSenderLogic::GetSenderInfoById(unsigned int id) {
    if (IsDemo() || !g_pSenderData) return nullptr;
    return g_pSenderData->GetSenderInfoById(id);
}

// Asks the senders to store their settings, through the operations of the current family. It takes
// its own hold on the device set and refreshes the view itself, so it can be called outside a
// setter too. The setters call it with the IDs they have just sent to.
uint32_t CSenderLogic::SaveParamToSenders(unsigned int* ids, int count) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_GENERAL_FAILURE;
    // Demo senders have no device behind them, so a requested save counts as done and the setter
    // goes on to the project.
    if (IsDemo()) return RC_OK;
    switch (CurrentClass()) {
        case enSenderZ: {
            SZSaveSettingsParam p;
            p.flag1 = true;
            p.flag2 = false;
            return m_pProcessorZOP->SaveSettings(ids, count, p);
        }
        case enSenderS:
            return m_pProcessorSOP->SaveSettings(ids, count);
        case enProcessorV:
            return m_pProcessorVOP ? m_pProcessorVOP->SaveSettings(ids, count) : RC_GENERAL_FAILURE;
        // A family without a save operation is answered as success, so a save request does not
        // turn an otherwise accepted setting into an error.
        default:
            return RC_OK;
    }
}

// The save by index rather than by ID. -1 stands for all senders and is turned into the null list
// with count -1 that Targets expects; passing the address of an index of -1 would look for one
// sender of that number instead.
uint32_t CSenderLogic::SaveParamToSender(int index) {
    if (IsDemo()) return RC_OK;
    STargets t;
    if (index == -1)
        Targets(nullptr, -1, t);
    else
        Targets(&index, 1, t);
    // Unlike most list setters, an empty target list is an error here, since nothing would have
    // been saved.
    if (t.n == 0) return RC_NO_TARGET;
    return SaveParamToSenders(t.ids, t.n);
}

// Sets the brightness in the scale of each family: hundredths of a percent for a processor, a
// fraction for a Z sender, and a percentage with a curve flag for an S sender. The project keeps
// the plain percentage.
uint32_t CSenderLogic::SetBrightness(int* indexes, int count, int percent, bool save) {
    // The macro may return from the method, with the first argument when the view cannot be
    // refreshed and the second when no target is left. Past it t holds at least one ID, and demo
    // and cls are in scope for the rest of the method.
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    if (cls == enProcessorV) {
        // One request for all targets, with the first target's screen group.
        SProcessorVInfo* first = VRecord(t.ids[0]);
        // The request takes its group index from this record, so without it there is nothing valid
        // to send.
        if (!first) return RC_BAD_ARGUMENT;
        if (!demo) {
            if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
            SVSetGroupBright p;
            p.groupIndex = first->curGroupIndex;
            // Hundredths of a percent: 50 becomes 5000 and 100 becomes 10000. The record below
            // keeps the same scale, so the two conversions must stay alike.
            p.brightness = uint16_t(percent * 100);
            const uint32_t rc = m_pProcessorVOP->SetScreenGroupBright(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        // Each record is updated in its own current group, which may be another one than the group
        // named in the request.
        for (int k = 0; k < t.n; ++k) {
            SProcessorVInfo* v = VRecord(t.ids[k]);
            if (!v) return RC_BAD_ARGUMENT;
            if (SScreenGroupVInfo* g = VGroup(v)) g->brightness = uint16_t(percent * 100);
        }
    } else if (cls == enSenderZ) {
        if (!demo) {
            SZBrightnessParam p;
            // The fraction travels as the bit pattern of a float: 50 percent is 0.5f and is sent
            // as 0x3F000000. Converting the value to an integer instead would send 0.
            p.brightness = FloatBits(float(percent) / 100.0f);
            const uint32_t rc = m_pProcessorZOP->SetBrightness(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        FOR_Z(z->brightness = float(percent) / 100.0f)
    } else if (cls == enSenderS) {
        // Sent one by one because the curve depends on the better-gray state of each sender. A
        // failure ends the loop, and the senders before it keep the new level on the device and in
        // their records.
        for (int k = 0; k < t.n; ++k) {
            unsigned id = t.ids[k];
            const bool gray = g_pSenderData && g_pSenderData->IsBetterGrayEnable(id);
            SSBrightness p;
            p.bLinear = gray;
            p.percent = percent;
            const uint32_t rc = m_pProcessorSOP->SetBrightness(&id, 1, p);
            if (rc != RC_OK) return rc;
            // The record keeps the level and not the percentage, on the curve the sender was told
            // to use: 50 percent is stored as 128 with better gray on and as 193 with it off.
            if (SSenderCardInfo* s = S_OF(id))
                s->brightness = uint32_t(GetBightnessFromPercent(percent, gray));
        }
    }
    // A failed save returns from inside the macro. The records already hold the new value by then,
    // but the project is not touched.
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetBrightness(percent); });
    // Reached also for a family none of the branches handles; then nothing was sent and the
    // project alone has changed.
    return RC_OK;
}

// The -1 leaves the processor's switch to follow the temperature: on for a nonzero kelvin, off for
// 0.
uint32_t CSenderLogic::SetColorTempRGB(int* indexes, int count, int kelvin, QColor colour,
                                       bool save, bool resetTemperature) {
    return ColorTempRGB(indexes, count, kelvin, colour, save, resetTemperature, -1);
}

// Gives the processor's switch explicitly, so a temperature can be set with the switch off. Z and
// S senders do not look at the switch, and no reset of the temperature is asked for.
uint32_t CSenderLogic::SetProcessorColorTemp(int* indexes, int count, bool on, int kelvin,
                                             QColor colour, bool save) {
    return ColorTempRGB(indexes, count, kelvin, colour, save, false, on ? 1 : 0);
}

// The common body of both colour temperature setters. kelvin 0 means the colour is given directly,
// any other value means a temperature. processorSwitch has three states: negative derives the
// switch from kelvin, 0 is off and other values are on.
uint32_t CSenderLogic::ColorTempRGB(int* indexes, int count, int kelvin, QColor colour, bool save,
                                    bool resetTemperature, int processorSwitch) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    const int r = colour.red(), g = colour.green(), b = colour.blue();
    // A processor without a temperature still gets one: 6500, with the switch
    // off unless the caller gives it.
    const bool vEnable = processorSwitch < 0 ? kelvin != 0 : processorSwitch != 0;
    const uint16_t vTemperature = uint16_t(kelvin != 0 ? kelvin : 6500);
    if (cls == enProcessorV) {
        // A processor takes gains in ten-thousandths: 255 becomes 10000 and 128 becomes 5019. The
        // product is formed as an int before the division, so it neither overflows nor loses the
        // fraction early.
        const uint16_t gains[3] = {uint16_t(r * 10000 / 255), uint16_t(g * 10000 / 255),
                                   uint16_t(b * 10000 / 255)};
        // Each processor gets five requests in a row, all naming its own current group: switch,
        // temperature, red, green, blue. If one fails, the earlier ones have already reached the
        // device but the group's block keeps its old values.
        for (int k = 0; k < t.n; ++k) {
            unsigned id = t.ids[k];
            SProcessorVInfo* v = VRecord(id);
            if (!v) return RC_BAD_ARGUMENT;
            const int32_t group = v->curGroupIndex;
            if (!demo) {
                if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
                SVSetGroupColorTemperatureSwitch sw;
                sw.groupIndex = group;
                sw.enable = vEnable ? 1 : 0;
                uint32_t rc = m_pProcessorVOP->SetScreenGroupColorTemperatureSwitch(&id, 1, sw);
                if (rc != RC_OK) return rc;
                SVSetGroupColorTemperature ct;
                ct.groupIndex = group;
                ct.colorTemperature = vTemperature;
                rc = m_pProcessorVOP->SetScreenGroupColorTemperature(&id, 1, ct);
                if (rc != RC_OK) return rc;
                SVSetGroupColorRed red;
                red.groupIndex = group;
                red.value = gains[0];
                rc = m_pProcessorVOP->SetScreenGroupColorRed(id, red);
                if (rc != RC_OK) return rc;
                SVSetGroupColorGreen green;
                green.groupIndex = group;
                green.value = gains[1];
                rc = m_pProcessorVOP->SetScreenGroupColorGreen(id, green);
                if (rc != RC_OK) return rc;
                SVSetGroupColorBlue blue;
                blue.groupIndex = group;
                blue.value = gains[2];
                rc = m_pProcessorVOP->SetScreenGroupColorBlue(id, blue);
                if (rc != RC_OK) return rc;
            }
            // The block is written only after all five requests went through. A processor whose
            // record holds no group block is sent to all the same.
            if (SScreenGroupVInfo* block = VGroup(v)) {
                block->colorTempSwitch = vEnable ? 1 : 0;
                block->colorTemp = vTemperature;
                for (int c = 0; c < 3; ++c) block->gains[c] = gains[c];
            }
        }
    } else if (cls == enSenderZ) {
        if (!demo) {
            // A Z sender gets either the temperature or the gains. With a nonzero kelvin the
            // colour is not sent and only kept in the record; with 0 the three gains go out as
            // float bits, so 255 is 1.0 and travels as 0x3F800000.
            SZColorTempParam ct;
            ct.colorTemp = uint16_t(kelvin);
            uint32_t rc = RC_OK;
            if (kelvin != 0) {
                rc = m_pProcessorZOP->SetColorTemp(t.ids, t.n, ct);
                if (rc != RC_OK) return rc;
            } else if (resetTemperature) {
                // Only a step before the colour: its answer does not hold the colour back.
                m_pProcessorZOP->SetColorTemp(t.ids, t.n, ct);
            }
            if (kelvin == 0) {
                SZRGBBrightness rgb;
                rgb.red = FloatBits(float(r) / 255.0f);
                rgb.green = FloatBits(float(g) / 255.0f);
                rgb.blue = FloatBits(float(b) / 255.0f);
                rc = m_pProcessorZOP->SetRGBBrightness(t.ids, t.n, rgb);
                if (rc != RC_OK) return rc;
            }
        }
        // The doubled parentheses make the assignments one macro argument. Without them the commas
        // would split the list and FOR_Z would not compile.
        FOR_Z((z->colorTemperature = uint16_t(kelvin), z->colorTempGains[0] = float(r) / 255.0f,
               z->colorTempGains[1] = float(g) / 255.0f, z->colorTempGains[2] = float(b) / 255.0f))
    } else if (cls == enSenderS) {
        // A temperature is sent as its gains; the colour itself is kept.
        uint8_t bytes[3] = {uint8_t(r), uint8_t(g), uint8_t(b)};
        // For a temperature the gains looked up by GetColorTemp replace the caller's colour in the
        // request. They are cut to bytes, so a gain of 0.5 is sent as 127.
        if (kelvin != 0) {
            float gain[3];
            GetColorTemp(kelvin, gain[0], gain[1], gain[2]);
            for (int k = 0; k < 3; ++k) bytes[k] = uint8_t(gain[k] * 255.0f);
        }
        // A sender that refuses in the middle of a selection does not keep
        // the temperature from the senders after it; the first refusal is
        // the answer and the project is left as it was.
        uint32_t refused = RC_OK;
        // Each sender has its own request because the flag follows its own better-gray state. A
        // refusing sender is skipped with continue, which also leaves its record unchanged.
        for (int k = 0; k < t.n; ++k) {
            unsigned id = t.ids[k];
            SSColorTemperature p;
            p.bFlag = g_pSenderData && g_pSenderData->IsBetterGrayEnable(id);
            p.red = bytes[0];
            p.green = bytes[1];
            p.blue = bytes[2];
            p.level = 0xFF;
            p.colorTemp = uint16_t(kelvin);
            const uint32_t rc = m_pProcessorSOP->SetColorTemperature(&id, 1, p);
            if (rc != RC_OK) {
                if (refused == RC_OK) refused = rc;
                continue;
            }
            if (SSenderCardInfo* s = S_OF(id)) {
                // The temperature is stored high byte first: 6500 is 0x1964 and is kept as 0x19,
                // 0x64. Whoever reads the record must join the bytes in that order.
                s->colorTemp[0] = uint8_t(kelvin >> 8);
                s->colorTemp[1] = uint8_t(kelvin & 0xFF);
                // The record gets the caller's colour, not the gains that were sent for a
                // temperature, so the two can differ here.
                s->colorGains[0] = uint8_t(r);
                s->colorGains[1] = uint8_t(g);
                s->colorGains[2] = uint8_t(b);
                s->colorGains[3] = 0xFF;
            }
        }
        if (refused != RC_OK) return refused;
    }
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) {
        // For a processor the project takes the switch and temperature actually used, so a kelvin
        // of 0 is stored as 6500. The other families store kelvin as given and count 0 as no
        // temperature.
        s.SetAdjByColorTemp(cls == enProcessorV ? vEnable : kelvin != 0);
        s.SetColorTempValue(cls == enProcessorV ? int(vTemperature) : kelvin);
        s.SetCurColorRGB(colour);
    });
    return RC_OK;
}

// Switches the colour temperature of Z senders on or off without changing the temperature itself.
// Here an empty target list is answered with RC_NO_TARGET and not with RC_OK, and the project has
// no part in it.
uint32_t CSenderLogic::SetColorTempFlag(int* indexes, int count, uint8_t flag, bool save) {
    SETTER_HEAD(RC_BAD_ARGUMENT, RC_NO_TARGET)
    if (cls != enSenderZ) return RC_NO_FIELD;
    if (!demo) {
        SZColorTemperatureFlag p;
        p.flag = flag;
        const uint32_t rc = m_pProcessorZOP->SetColorTemperatureFlag(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    // The request carries the flag byte as given, while the record keeps only whether it is
    // nonzero.
    FOR_Z(z->colorTempEnabled = flag != 0)
    SAVE_IF(save)
    return RC_OK;
}

// Shows a test pattern. The families treat refusals differently: a processor's answer is ignored,
// a Z sender's refusal is remembered while the loop goes on, and an S sender's refusal ends the
// call at once.
uint32_t CSenderLogic::SetTestMode(int* indexes, int count, int mode, bool save) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    if (cls == enProcessorV) {
        // Checked once before the loop, so the body can use the operations without testing them
        // for each target.
        if (!demo && !m_pProcessorVOP) return RC_GENERAL_FAILURE;
        // The processor's answer is not waited on: the pattern is best effort.
        FOR_V({
            if (!demo) {
                SVSetScreenTestMode p;
                p.groupIndex = group;
                p.testMode = uint8_t(mode);
                m_pProcessorVOP->SetScreenTestMode(id, p);
            }
            if (g) g->testMode = mode & 0xFF;
        })
    }
    // A Z sender that refuses in the middle of a selection does not keep the
    // pattern from the senders after it; the first refusal is the answer.
    uint32_t refused = RC_OK;
    // Processors were dealt with above, which is why the loop condition leaves them out.
    for (int k = 0; k < t.n && cls != enProcessorV; ++k) {
        unsigned id = t.ids[k];
        if (cls == enSenderZ) {
            SNewSenderCardInfo* z = Z_OF(id);
            if (!demo) {
                SZTestModeParam p;
                p.mode = uint8_t(mode);
                // A request carries the mode and the custom colour together, so the stored colour
                // is sent along. It is a property of each sender, which is why Z senders are not
                // sent to in one request here as in most other setters.
                if (z) std::memcpy(p.values, z->customTestRGB, sizeof p.values);
                const uint32_t rc = m_pProcessorZOP->SetTestMode(&id, 1, p);
                if (rc != RC_OK) {
                    if (refused == RC_OK) refused = rc;
                    continue;
                }
            }
            if (z) z->testMode = uint8_t(mode);
        } else if (cls == enSenderS && !demo) {
            SSTestModeParam p;
            p.mode = uint8_t(mode);
            p.value = 0xFFFFFFFFu;  // white
            const uint32_t rc = m_pProcessorSOP->SetTestMode(id, p);
            if (rc != RC_OK) return rc;
        }
    }
    // One refusal keeps the save and the project update from running for the whole list, although
    // the senders that accepted already show the pattern and have it in their records.
    if (refused != RC_OK) return refused;
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetCurTestModel(mode); });
    return RC_OK;
}

// Shows the custom pattern in a given colour. A processor takes the mode and the colour as two
// requests, a Z sender takes both in one. The project stores only that the custom pattern is on,
// not the colour.
uint32_t CSenderLogic::SetCustomTestRGB(int* indexes, int count, int red, int green, int blue,
                                        bool save) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    if (cls == enProcessorV) {
        if (!demo && !m_pProcessorVOP) return RC_GENERAL_FAILURE;
        // The body is pasted into the macro's loop, so its return leaves the whole method and not
        // just one target. Processors handled before a failure keep the new colour on the device
        // and in the record.
        FOR_V({
            if (!demo) {
                SVSetScreenTestMode p;
                p.groupIndex = group;
                p.testMode = E_TEST_MODE_Custom;
                // The answer to the mode request is not looked at; the colour request after the
                // wait decides whether this target succeeded.
                m_pProcessorVOP->SetScreenTestMode(id, p);
                // The pattern must be on before its colour is taken.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                SVSetScreenTestModeRGB rgb;
                rgb.groupIndex = group;
                rgb.red = uint16_t(red);
                rgb.green = uint16_t(green);
                rgb.blue = uint16_t(blue);
                const uint32_t rc = m_pProcessorVOP->SetScreenTestModeRGB(id, rgb);
                if (rc != RC_OK) return rc;
            }
            if (g) {
                g->testMode = E_TEST_MODE_Custom;
                g->customTestRGB[0] = uint32_t(red);
                g->customTestRGB[1] = uint32_t(green);
                g->customTestRGB[2] = uint32_t(blue);
                g->groupIndex = uint8_t(group);
            }
        })
    } else if (cls == enSenderZ) {
        if (!demo) {
            SZTestModeParam p;
            p.mode = E_TEST_MODE_Custom;
            p.values[0] = uint16_t(red);
            p.values[1] = uint16_t(green);
            p.values[2] = uint16_t(blue);
            const uint32_t rc = m_pProcessorZOP->SetTestMode(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        // These channels are what SetTestMode later sends along with a mode, so the custom colour
        // outlives a change to another pattern.
        FOR_Z((z->testMode = E_TEST_MODE_Custom, z->customTestRGB[0] = uint16_t(red),
               z->customTestRGB[1] = uint16_t(green), z->customTestRGB[2] = uint16_t(blue)))
    }
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetCurTestModel(E_TEST_MODE_Custom); });
    return RC_OK;
}

// Sends the picture adjustment in three forms: a processor takes scaled integers in four requests,
// a Z sender float bits and an S sender plain values. The project keeps a fourth form with
// offsets, so each scale below belongs to one receiver.
uint32_t CSenderLogic::SetPictureAdj(int* indexes, int count, const SHwPictureAdjust& adjust,
                                     bool save) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    // A processor takes hue in 1/1024 and saturation and contrast in hundredths.
    const int vHue = int(double(adjust.hue) * 1024.0);
    // Hundredths and 1/1024 steps as integers: a hue of 1.5 becomes 1536 and a saturation of 1.0
    // becomes 100.
    const int vSaturation = int(double(adjust.saturation) * 100.0);
    const int vContrast = int(double(adjust.contrast) * 100.0);
    if (cls == enProcessorV) {
        if (!demo && !m_pProcessorVOP) return RC_GENERAL_FAILURE;
        // The four requests are tone, saturation, compensation and contrast, each naming the
        // target's own group. The block is written after the last of them, so a failure in between
        // leaves it with the old set.
        FOR_V({
            if (!demo) {
                SVSetGroupColorTone tone;
                tone.groupIndex = group;
                // A negative hue goes out as its 16-bit two's complement: -1.0 is -1024 and is
                // sent as 0xFC00. The block keeps it signed.
                tone.value = uint16_t(vHue);
                uint32_t rc = m_pProcessorVOP->SetScreenGroupTone(id, tone);
                if (rc != RC_OK) return rc;
                SVSetGroupColorSaturation sat;
                sat.groupIndex = group;
                sat.value = uint16_t(vSaturation);
                rc = m_pProcessorVOP->SetScreenGroupSaturation(id, sat);
                if (rc != RC_OK) return rc;
                SVSetGroupBrightCompensation comp;
                comp.groupIndex = group;
                comp.value = uint16_t(adjust.brightComp);
                rc = m_pProcessorVOP->SetScreenGroupBrightCompensation(id, comp);
                if (rc != RC_OK) return rc;
                SVSetGroupBrightContrast con;
                con.groupIndex = group;
                con.value = uint16_t(vContrast);
                rc = m_pProcessorVOP->SetScreenGroupBrightContrast(id, con);
                if (rc != RC_OK) return rc;
            }
            if (g) {
                g->hue = int16_t(vHue);
                g->saturation = uint16_t(vSaturation);
                g->brightComp = int16_t(adjust.brightComp);
                g->contrast = uint16_t(vContrast);
            }
        })
    } else if (cls == enSenderZ) {
        if (!demo) {
            SZPictureAdjust p;
            p.selector = adjust.bEnable;
            p.values[0] = FloatBits(adjust.hue);
            p.values[1] = FloatBits(adjust.saturation);
            // The compensation is an integer and is converted by value. Putting it through
            // FloatBits like its three neighbours would send a different number.
            p.values[2] = uint32_t(adjust.brightComp);
            p.values[3] = FloatBits(adjust.contrast);
            const uint32_t rc = m_pProcessorZOP->SetPictureAdjust(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        // memcpy stores the raw four bytes of each value, which matches what the request carried.
        // The third entry is an integer, so a reader must not take all four as floats.
        FOR_Z((z->pictureMode = adjust.bEnable, std::memcpy(z->pictureAdjust[0], &adjust.hue, 4),
               std::memcpy(z->pictureAdjust[1], &adjust.saturation, 4),
               std::memcpy(z->pictureAdjust[2], &adjust.brightComp, 4),
               std::memcpy(z->pictureAdjust[3], &adjust.contrast, 4)))
    } else if (cls == enSenderS && !demo) {
        SSPictureAdjust p;
        p.mode = adjust.bEnable;
        p.value1 = adjust.hue;
        p.value2 = adjust.saturation;
        p.value3 = adjust.brightComp;
        p.value4 = adjust.contrast;
        const uint32_t rc = m_pProcessorSOP->SetPictureAdjust(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
        // Kept where the detect reply puts them, so that the record answers
        // what was set until the next detection.
        for (int k = 0; k < t.n; ++k)
            if (SSenderCardInfo* s = S_OF(t.ids[k])) {
                s->r171 = adjust.bEnable;
                std::memcpy(s->r172, &adjust.hue, 4);
                std::memcpy(s->r172 + 4, &adjust.saturation, 4);
                std::memcpy(s->r172 + 8, &adjust.brightComp, 4);
                std::memcpy(s->r172 + 12, &adjust.contrast, 4);
            }
    }
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) {
        // A processor's values go to the project in the units it was sent, and the adjustment
        // always counts as on, as adjust.bEnable plays no part for this family.
        if (cls == enProcessorV) {
            s.SetPicAdjEnable(true);
            s.SetHueValue(vHue);
            s.SetSatuValue(vSaturation);
            s.SetBrightCompValue(adjust.brightComp);
            s.SetContrastValue(vContrast);
            return;
        }
        s.SetPicAdjEnable(adjust.bEnable != 0);
        // The offset keeps the stored hue positive: 0 is stored as 3000, 1.5 as 3150 and -30 as 0.
        // The compensation is moved in the same way by 30, so -30 is stored as 0. Readers must
        // take the offsets off again.
        s.SetHueValue(RoundHalfAway(double(adjust.hue) * 100.0 + 3000.0));
        s.SetSatuValue(RoundHalfAway(double(adjust.saturation) * 100.0));
        s.SetBrightCompValue(adjust.brightComp + 30);
        s.SetContrastValue(RoundHalfAway(double(adjust.contrast) * 100.0));
    });
    return RC_OK;
}

// Freezes or releases the picture. It takes no save flag, so the state goes to the devices, the
// records and the project but is not stored permanently on the sender from here.
uint32_t CSenderLogic::SetScreenFreeze(int* indexes, int count, bool freeze) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    if (cls == enProcessorV) {
        if (!demo && !m_pProcessorVOP) return RC_GENERAL_FAILURE;
        FOR_V({
            if (!demo) {
                SVSetScreenLockScreen p;
                p.groupIndex = group;
                p.locked = freeze ? 1 : 0;
                const uint32_t rc = m_pProcessorVOP->SetScreenLockScreen(id, p);
                if (rc != RC_OK) return rc;
            }
            if (g) g->freeze = freeze ? 1 : 0;
        })
    } else if (cls == enSenderZ) {
        if (!demo) {
            SZScreenLocked p;
            p.locked = freeze ? 1 : 0;
            const uint32_t rc = m_pProcessorZOP->SetScreenLocked(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        FOR_Z(z->screenFrozen = freeze)
    } else if (cls == enSenderS) {
        // S senders are addressed one at a time, and each record follows its own send, so a
        // failure leaves exactly the senders before it changed.
        for (int k = 0; k < t.n; ++k) {
            SSScreenLocked p;
            p.bLocked = freeze ? 1 : 0;
            const uint32_t rc = m_pProcessorSOP->SetScreenLocked(t.ids[k], p);
            if (rc != RC_OK) return rc;
            if (SSenderCardInfo* s = S_OF(t.ids[k]))
                s->stateFlags = (s->stateFlags & ~0x10u) | (freeze ? 0x10u : 0u);
        }
    }
    ToProject(indexes, count, [&](CSender& s) { s.SetFreezed(freeze); });
    return RC_OK;
}

// Blacks the screen out or shows it again. The senses differ: the processor's field is 1 for
// black, while the Z and S fields are 1 for a shown screen.
uint32_t CSenderLogic::SetScreenBlackOut(int* indexes, int count, bool black) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    if (cls == enProcessorV) {
        if (!demo && !m_pProcessorVOP) return RC_GENERAL_FAILURE;
        FOR_V({
            if (!demo) {
                SVSetScreenOnOrOff p;
                p.groupIndex = group;
                p.screenOn = black ? 1 : 0;
                // The fade time belongs to the same request, so the stored one is sent along to
                // keep it. The block holds seconds and the request milliseconds: 1.5 is sent as
                // 1500. Without a block it is 0.
                p.onOffValue = g ? uint16_t(g->blackFadeTime * 1000.0f) : 0;
                const uint32_t rc = m_pProcessorVOP->SetScreenOnOrOff(id, p);
                if (rc != RC_OK) return rc;
            }
            if (g) g->black = black ? 1 : 0;
        })
    } else if (cls == enSenderZ) {
        if (!demo) {
            SZScreenShowOnOrOff p;
            p.shown = black ? 0 : 1;
            const uint32_t rc = m_pProcessorZOP->SetScreenShowOnOrOff(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        // The record's flag is the show switch.
        FOR_Z(z->blackScreen = !black)
    } else if (cls == enSenderS) {
        for (int k = 0; k < t.n; ++k) {
            SSScreenShowOnOrOff p;
            p.bShowOn = black ? 0 : 1;
            const uint32_t rc = m_pProcessorSOP->SetScreenShowOnOrOff(t.ids[k], p);
            if (rc != RC_OK) return rc;
            // Bit 0x1 of the state flags is set while the screen is shown, so black clears it. The
            // mask leaves the other bits alone, among them 0x10 for freeze and 0x8 for zero delay.
            if (SSenderCardInfo* s = S_OF(t.ids[k]))
                s->stateFlags = (s->stateFlags & ~0x1u) | (black ? 0u : 0x1u);
        }
    }
    ToProject(indexes, count, [&](CSender& s) { s.SetBlackout(black); });
    return RC_OK;
}

// Sets how long the fade to black takes. Only processors are sent the time; for the other families
// it is kept in the project alone.
uint32_t CSenderLogic::SetBlackFadeTime(int* indexes, int count, int milliseconds) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    if (cls == enProcessorV) {
        if (!demo && !m_pProcessorVOP) return RC_GENERAL_FAILURE;
        FOR_V({
            if (!demo) {
                SVSetScreenOnOrOff p;
                p.groupIndex = group;
                // The request always carries the screen state too. Sending the stored state back
                // changes the time without switching the picture.
                p.screenOn = g ? g->black : 0;
                // Sent in milliseconds but stored in seconds: 1500 goes out as it is and is kept
                // as 1.5. The field has 16 bits, so it can hold up to 65535 milliseconds.
                p.onOffValue = uint16_t(milliseconds);
                const uint32_t rc = m_pProcessorVOP->SetScreenOnOrOff(id, p);
                if (rc != RC_OK) return rc;
            }
            if (g) g->blackFadeTime = float(milliseconds / 1000.0);
        })
    }
    ToProject(indexes, count,
              [&](CSender& s) { s.SetBlackoutFadeTime(float(milliseconds / 1000.0)); });
    return RC_OK;
}

// Switches better gray on or off. For S senders it does more than set a flag: the stored
// brightness level is on a curve that depends on this state, so the level is converted as well.
uint32_t CSenderLogic::SetBetterGrayEnable(int* indexes, int count, bool enable, bool save) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    if (cls == enProcessorV) {
        if (!demo && !m_pProcessorVOP) return RC_GENERAL_FAILURE;
        FOR_V({
            if (!demo) {
                SVSetScreenLowBright p;
                p.groupIndex = group;
                p.enable = enable ? 1 : 0;
                const uint32_t rc = m_pProcessorVOP->SetScreenLowBright(id, p);
                if (rc != RC_OK) return rc;
            }
            if (g) g->betterGray = enable ? 1 : 0;
        })
    } else if (cls == enSenderZ) {
        if (!demo) {
            SZBetterGrayEnable p;
            p.enable = enable;
            const uint32_t rc = m_pProcessorZOP->SetBetterGrayEnable(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        FOR_Z(z->betterGray = enable)
    } else if (cls == enSenderS) {
        if (!demo) {
            SSEnableBetterGray p;
            p.bEnable = enable;
            const uint32_t rc = m_pProcessorSOP->SetEnableBetterGray(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        // The level is converted only when the state really changes; a repeated call would
        // otherwise shift it again. A level of 193, which is 50 percent with better gray off,
        // becomes 127 when it is switched on. Rounding to whole levels makes this a close match,
        // not an exact one.
        for (int k = 0; k < t.n; ++k) {
            SSenderCardInfo* s = S_OF(t.ids[k]);
            if (!s) continue;
            // The level moves to the other curve so that it keeps its percentage.
            const bool was = s->betterGray != 0;
            // Only the low byte of the stored brightness is the level. It is scaled to 0 to 1, as
            // the power functions expect.
            const float level = float(s->brightness & 0xFFu) / 255.0f;
            if (was && !enable)
                s->brightness = uint32_t(RoundHalfAway(double(255.0f * std::pow(level, 0.4f))));
            else if (!was && enable)
                s->brightness = uint32_t(RoundHalfAway(double(255.0f * std::pow(level, 2.5f))));
            // The new state must be written after the conversion, which reads the old one to
            // choose its direction.
            s->betterGray = enable ? 3 : 0;
        }
    }
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetBetterGray(enable); });
    return RC_OK;
}

// Sets the low latency switch. The record and the request call it zero delay, and the project
// keeps it under both names, so both project values are set together.
uint32_t CSenderLogic::SetLowLatency(int* indexes, int count, bool enable, bool save) {
    SETTER_HEAD(RC_BAD_ARGUMENT, RC_OK)
    if (cls != enSenderZ && cls != enSenderS) {
        // A processor is sent to once, through the first target; every
        // target's group keeps the switch whatever it answered.
        SProcessorVInfo* first = VRecord(t.ids[0]);
        // Its current group is the one named in the request, so a missing record of the first
        // target ends the call before anything is sent.
        if (!first) return RC_GENERAL_FAILURE;
        uint32_t rc = RC_OK;
        if (!demo) {
            if (!m_pProcessorVOP) return RC_BAD_ARGUMENT;
            SVSetScreenGroupLowDelay p;
            p.groupIndex = first->curGroupIndex;
            p.enable = enable ? 1 : 0;
            rc = m_pProcessorVOP->SetScreenGroupLowDelay(t.ids[0], p);
        }
        FOR_V(if (g) g->zeroDelay = enable ? 1 : 0)
        ToProject(indexes, count, [&](CSender& s) {
            s.SetZeroLatency(enable);
            s.SetLowLatency(enable);
        });
        // The processor's answer is returned here, after the records and the project have taken
        // the switch, so an error does not mean they are unchanged.
        return rc;
    }
    // Z and S senders follow the usual order: nothing is stored unless the single request for all
    // targets went through.
    if (cls == enSenderZ) {
        if (!demo) {
            SZZeroDelayEnable p;
            p.enable = enable ? 1 : 0;
            const uint32_t rc = m_pProcessorZOP->SetZeroDelayEnable(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        FOR_Z(z->zeroDelay = enable)
    } else if (cls == enSenderS) {
        if (!demo) {
            SSEnableZeroDelay p;
            p.bEnable = enable ? 1 : 0;
            const uint32_t rc = m_pProcessorSOP->SetEnableZeroDelay(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        for (int k = 0; k < t.n; ++k)
            if (SSenderCardInfo* s = S_OF(t.ids[k]))
                s->stateFlags = (s->stateFlags & ~0x8u) | (enable ? 0x8u : 0u);
    }
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) {
        s.SetZeroLatency(enable);
        s.SetLowLatency(enable);
    });
    return RC_OK;
}

// Chooses the low latency board of Z senders; 0 stands for off. The zero-delay switch follows from
// the number, so board 2 turns it on and board 0 turns it off.
uint32_t CSenderLogic::SetLowLatencyBoard(int* indexes, int count, uint8_t board, bool save) {
    SETTER_HEAD(RC_BAD_ARGUMENT, RC_OK)
    if (cls != enSenderZ) return RC_GENERAL_FAILURE;
    if (!demo) {
        SZZeroDelayEnable on;
        on.enable = board != 0 ? 1 : 0;
        // Two requests are needed, the switch and then the board. If the second fails, the switch
        // has already changed on the device while the records and the project still hold the old
        // state.
        uint32_t rc = m_pProcessorZOP->SetZeroDelayEnable(t.ids, t.n, on);
        if (rc != RC_OK) return rc;
        SZLowLatencyBoard p;
        p.board = board;
        rc = m_pProcessorZOP->SetLowlatencyBoard(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    FOR_Z((z->zeroDelay = board != 0, z->lowLatencyBoard = board))
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) {
        s.SetZeroLatency(board != 0);
        s.SetLowLatency(board != 0);
        s.SetLowLatencyBoard(board);
    });
    return RC_OK;
}

// The byte is sent and kept in the record as given, while the project only learns whether it is
// nonzero.
uint32_t CSenderLogic::SetGostravinChange(int* indexes, int count, uint8_t on, bool save) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    if (cls != enSenderZ) return RC_NO_FIELD;
    if (!demo) {
        SZGostravinRelayStatus p;
        p.state = on;
        const uint32_t rc = m_pProcessorZOP->SetGostravinRelayStatus(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    FOR_Z(z->gostravinChange = on)
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetGostravinchange(on != 0); });
    return RC_OK;
}

// Chooses between fibre and network port output. Z and S senders must accept the request before
// anything is stored; a processor's records take the value whatever happens to its request.
uint32_t CSenderLogic::SetFiberOutput(int* indexes, int count, bool fibre, bool save) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    if (cls == enProcessorV) {
        // Sent through the first target; its answer is not waited on.
        if (!demo && m_pProcessorVOP) {
            SVFiberOrPortOutput p;
            p.outputMode = fibre ? 1 : 0;
            m_pProcessorVOP->SetFiberOrPortOutPut(t.ids[0], p);
        }
        // The switch belongs to the processor as a whole and not to a screen group, so it is
        // written to v itself.
        FOR_V(v->fiberOutput = fibre ? 1 : 0)
    } else if (cls == enSenderZ) {
        if (!demo) {
            SZFiberOrPortOutput p;
            p.output = fibre ? 1 : 0;
            const uint32_t rc = m_pProcessorZOP->SetFiberOrPortOutput(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        FOR_Z(z->fibreOutput = fibre)
    } else if (cls == enSenderS) {
        if (!demo) {
            SSEnableFiberOrNet p;
            p.bFiber = fibre;
            const uint32_t rc = m_pProcessorSOP->SetEnableFiberOrNet(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        // 1 network, 2 fibre.
        for (int k = 0; k < t.n; ++k)
            if (SSenderCardInfo* s = S_OF(t.ids[k])) s->rAB[0] = fibre ? 2 : 1;
    }
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetFiberout(fibre); });
    return RC_OK;
}

// Chooses the input: 0 is automatic, 1 is HDMI and another value is DVI for a Z sender. The
// records are written after the save here, so a failed save leaves them as they were.
uint32_t CSenderLogic::SetVideoOutput(int* indexes, int count, int video, bool save) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    // A processor has no input choice to send; its save still runs on request.
    if (cls == enSenderZ && !demo) {
        // The automatic switch is always sent first, also to turn it off. Only then is a fixed
        // input chosen for layer 0; for automatic no second request is needed.
        SZInputAutoSwitch automatic;
        automatic.value = video == 0 ? 1 : 0;
        uint32_t rc = m_pProcessorZOP->SetInputAutoSwitch(t.ids, t.n, automatic);
        if (rc != RC_OK) return rc;
        if (video != 0) {
            // Input type 16 is HDMI, 1 DVI.
            SZLayerInputSignalParam p;
            p.layer = 0;
            p.inputSignal = video == 1 ? 16 : 1;
            rc = m_pProcessorZOP->SetLayerInputSignal(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
    } else if (cls == enSenderS && !demo) {
        SSInputNumber p;
        p.inputNumber = video == 2 ? 1 : 0;
        const uint32_t rc = m_pProcessorSOP->SetInputNumber(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    SAVE_IF(save)
    if (cls == enSenderS)
        for (int k = 0; k < t.n; ++k)
            if (SSenderCardInfo* s = S_OF(t.ids[k])) s->initInputType = video == 1 ? 1 : 0;
    // This runs in demo mode too, where the send above is left out. The demo data keeps the chosen
    // number as well, beside the record.
    if (cls == enSenderZ) {
        // The record keeps the automatic choice and, as layer 0's source, the
        // input type sent; the sender's input-type query reads both.
        FOR_Z({
            z->videoInputType = video == 0;
            if (video != 0) z->layers[0].layerSource = video == 1 ? 16 : 1;
        })
        if (demo && g_pDemoSenderData) g_pDemoSenderData->SetVideoInput(video);
    }
    ToProject(indexes, count, [&](CSender& s) { s.SetVideoSetInfo(EVideoSelect(video)); });
    return RC_OK;
}

// HDR settings exist on Z senders and video processors only.
#define HDR_HEAD                        \
    SETTER_HEAD(RC_BAD_ARGUMENT, RC_OK) \
    if (cls != enSenderZ) return RC_NO_FIELD;

// Sets the HDR status. Processors keep it per screen group and are sent to one by one; Z senders
// share one request. Other families have no such setting and answer RC_NO_FIELD.
uint32_t CSenderLogic::SetHDRState(int* indexes, int count, uint8_t status, bool save) {
    SETTER_HEAD(RC_BAD_ARGUMENT, RC_OK)
    if (cls == enProcessorV) {
        if (!demo && !m_pProcessorVOP) return RC_BAD_ARGUMENT;
        // Each target must have a record, unlike with FOR_V, which passes over a missing one. The
        // refusal comes when the loop reaches that target, so the processors before it have
        // already been set.
        FOR_V_ALL({
            if (!demo) {
                SVSetHdrMode p;
                p.groupIndex = group;
                p.mode = status;
                const uint32_t rc = m_pProcessorVOP->SetHdrMode(id, p);
                if (rc != RC_OK) return rc;
            }
            if (g) g->hdrState = status;
        })
        SAVE_IF(save)
        ToProject(indexes, count, [&](CSender& s) { s.SetHDRStatus(status); });
        return RC_OK;
    }
    if (cls != enSenderZ) return RC_NO_FIELD;
    if (!demo) {
        SZHDRStatusMode p;
        p.mode = status;
        const uint32_t rc = m_pProcessorZOP->SetHDRStatusMode(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    // Both the status and the plain switch derived from it are kept: a status of 2 is stored as 2
    // and as on.
    FOR_Z((z->hdrEnabled = status != 0, z->hdrStatus = status))
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetHDRStatus(status); });
    return RC_OK;
}

// Follows SetHDRState step by step for the dynamic calibration switch, with the same refusal of a
// processor that has no record.
uint32_t CSenderLogic::SetHDRDynamicCali(int* indexes, int count, bool enable, bool save) {
    SETTER_HEAD(RC_BAD_ARGUMENT, RC_OK)
    if (cls == enProcessorV) {
        if (!demo && !m_pProcessorVOP) return RC_BAD_ARGUMENT;
        FOR_V_ALL({
            if (!demo) {
                SVSetHdrDynamicCaliEnable p;
                p.groupIndex = group;
                p.enable = enable ? 1 : 0;
                const uint32_t rc = m_pProcessorVOP->SetHdrDynamicCalibra(id, p);
                if (rc != RC_OK) return rc;
            }
            if (g) g->hdrDynamicCali = enable ? 1 : 0;
        })
        SAVE_IF(save)
        ToProject(indexes, count, [&](CSender& s) { s.SetHDRDynamicCali(enable); });
        return RC_OK;
    }
    if (cls != enSenderZ) return RC_NO_FIELD;
    if (!demo) {
        SZHDRDynamicCaliEnable p;
        p.enable = enable ? 1 : 0;
        const uint32_t rc = m_pProcessorZOP->SetHDRDynamicCaliEnable(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    FOR_Z(z->hdrDynamicCali = enable)
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetHDRDynamicCali(enable); });
    return RC_OK;
}

uint32_t CSenderLogic::SetHDRColorSpaceTransModeState(int* indexes, int count, uint8_t mode,
                                                      bool save) {
    // HDR_HEAD lets only Z senders past, so processors get RC_NO_FIELD here although they have
    // other HDR settings. As it contains SETTER_HEAD, it also answers an empty list with RC_OK
    // before it looks at the family.
    HDR_HEAD
    if (!demo) {
        SZScreenColorSpace p;
        p.colorSpace = mode;
        const uint32_t rc = m_pProcessorZOP->SetScreenColorSpace(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    FOR_Z(z->boardKind = mode)  // the record's transform byte
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetColorSpaceTransMode(ETrasSpaceMode(mode)); });
    return RC_OK;
}

// Uses the same request as SetHDRState, with the switch in place of the status. The record's
// hdrStatus is left as it was and only hdrEnabled follows.
uint32_t CSenderLogic::SetHDROnOff(int* indexes, int count, uint8_t on, bool save) {
    HDR_HEAD
    if (!demo) {
        SZHDRStatusMode p;
        p.mode = on;
        const uint32_t rc = m_pProcessorZOP->SetHDRStatusMode(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    FOR_Z(z->hdrEnabled = on != 0)
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetHDREnable(on != 0); });
    return RC_OK;
}

// A setting of S senders. Z senders and processors are refused, and any further family reaches
// only the project.
uint32_t CSenderLogic::SetSyncSource(int* indexes, int count, bool source, bool save) {
    SETTER_HEAD(RC_BAD_ARGUMENT, RC_OK)
    if (cls == enSenderZ || cls == enProcessorV) return RC_NO_FIELD;
    if (cls == enSenderS) {
        if (!demo) {
            SSSyncSourceParam p;
            p.syncSource = source ? 1 : 0;
            const uint32_t rc = m_pProcessorSOP->SetSyncSource(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        // The save comes before the records, so when it fails they keep the old source although
        // the sender has already taken the new one.
        SAVE_IF(save)
        for (int k = 0; k < t.n; ++k)
            if (SSenderCardInfo* s = S_OF(t.ids[k])) s->r4E[1] = source ? 1 : 0;
    }
    ToProject(indexes, count, [&](CSender& s) { s.SetSyncSource(source); });
    return RC_OK;
}

// Hands the reset over to CSenderRestoreFactory. A failed refresh is passed on as ready instead of
// being answered here, and the callback gives the demo data its defaults back.
uint32_t CSenderLogic::RestoreFactory(int* indexes, int count, SRestoreFactoryInfo& info,
                                      ICustomProgressbar* bar) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    const bool ready = UpdateInterface();
    return CSenderRestoreFactory::RestoreSenders(*this, ready, m_restoreFactory, indexes, count,
                                                 info, bar, [] {
                                                     if (g_pDemoSenderData)
                                                         g_pDemoSenderData->SetToDefault();
                                                 });
}

// Collects what a project transfer needs: the demo records and the operations of the current
// family. Operations that do not fit the family stay unset, and the transfer has to cope with
// that. The caller must hold the device set for as long as it uses the view.
CProjectTransfer::SView CSenderLogic::TransferView() {
    CProjectTransfer::SView view;
    view.logic = this;
    view.ready = UpdateInterface();
    view.demoZ = g_pDemoSenderData ? g_pDemoSenderData->GetNewSenderInfo() : nullptr;
    view.demoV = g_pDemoSenderData ? g_pDemoSenderData->GetVerSenderInfo() : nullptr;
    // When the refresh failed the operation pointers may be outdated, so the view goes out without
    // them and with ready false.
    if (!view.ready) return view;
    if (!IsDemo()) {
        view.zop = CurrentClass() == enSenderZ ? m_pProcessorZOP : nullptr;
        view.vop = CurrentClass() == enProcessorV ? m_pProcessorVOP : nullptr;
        return view;
    }
    // Demo mode addresses the Z view of the last live refresh, and only
    // while that set is still the current one: a view of a set the engine
    // has since dropped is never used.
    if (!m_pProcessorZOP || !m_pDeviceManager || m_pDeviceManager != DevlogicDeviceManager())
        return view;
    // The lock keeps the current set from changing between the comparison and the reading of its
    // class. It ends with this method, which is why the callers take a CDeviceSetUse of their own.
    CDeviceManagerLock lock(m_pDeviceManager);
    if (m_pDeviceManager->GetCurDeviceSet() == m_pCurDeviceSet && m_pCurDeviceSet) {
        if (m_pCurDeviceSet->GetPrcClass() == enSenderZ) view.zop = m_pProcessorZOP;
        if (m_pCurDeviceSet->GetPrcClass() == enProcessorV) view.vop = m_pProcessorVOP;
    }
    return view;
}

uint32_t CSenderLogic::ReadbackProjectFromCardToFile(int index, QString* path) {
    // The view's operations stay until the transfer has used them.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    return CProjectTransfer::ReadbackProjectFromCardToFile(TransferView(), index, path);
}

// Both transfers take the hold in the calling method and not in TransferView, since a hold taken
// there would end before the transfer begins.
uint32_t CSenderLogic::WriteProjectFromFileToCard(int index, QString path,
                                                  SProgressWatcherEx2* watcher) {
    // The view's operations stay until the transfer has used them.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    return CProjectTransfer::WriteProjectFromFileToCard(TransferView(), index, path, watcher);
}

// Chooses the audio input. A processor gets the full position of the source, a Z sender just the
// source type. For both the save runs even after a refusal, and the refusal outranks the result of
// the save.
uint32_t CSenderLogic::SetInputAudio(int* indexes, int count, SSignalPosInfo position, bool save) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_NO_TARGET)
    if (cls == enProcessorV) {
        // One request a processor, as with the volume: a processor that
        // refuses keeps its record and its project sender their old source,
        // and the first refusal is what the caller hears.
        if (!demo && !m_pProcessorVOP) return RC_GENERAL_FAILURE;
        uint32_t rc = RC_OK;
        std::vector<unsigned> refused;
        for (int k = 0; k < t.n; ++k) {
            uint32_t one = RC_OK;
            if (!demo) {
                SVSetAudioSwitch p;
                // The switch value is derived from the source type: 0 gives 0, 240 gives 2 and
                // anything else gives 1, so a type of 16 is sent as 1.
                p.audioSwitch = position.sourceType == 0 ? 0 : position.sourceType == 240 ? 2 : 1;
                p.slotNum = int32_t(position.slotNum);
                p.boardType = position.boardType;
                p.boardIndex = position.boardIndex;
                p.sourceType = int32_t(position.sourceType);
                p.sourceIndex = position.sourceIndex;
                one = m_pProcessorVOP->SetInputAudioSwitch(t.ids[k], p);
            }
            if (one != RC_OK) {
                if (rc == RC_OK) rc = one;
                // The refusing processors are remembered by ID because the project is addressed by
                // index and has to leave out exactly these.
                refused.push_back(t.ids[k]);
                continue;
            }
            if (SProcessorVInfo* v = VRecord(t.ids[k])) {
                v->audioSource.slotNum = uint32_t(position.slotNum);
                v->audioSource.boardType = position.boardType;
                v->audioSource.boardIndex = position.boardIndex;
                v->audioSource.sourceType = position.sourceType;
                v->audioSource.sourceIndex = position.sourceIndex;
            }
        }
        std::vector<int> taken;
        // Rebuilds the caller's list without the refused processors. IdOf turns an index into the
        // ID under which a refusal was noted.
        auto take = [&](int i) {
            if (std::find(refused.begin(), refused.end(), IdOf(i)) == refused.end())
                taken.push_back(i);
        };
        if (!indexes && count == -1) {
            for (int i = 0; g_pProjectData && i < g_pProjectData->GetSenderCount(); ++i) take(i);
        } else if (indexes) {
            for (int k = 0; k < count; ++k) take(indexes[k]);
        }
        // When all processors refused, the count is 0 and ToProject does nothing. The pointer may
        // be null then, but only null with -1 means all senders, so passing the real size matters.
        ToProject(taken.data(), int(taken.size()), [&](CSender& s) {
            SSignalPosInfo kept = position;
            s.SetInputAudioV(kept);
        });
        // Saved whatever the sends gave, but a refused send is not reported as done.
        const uint32_t saved = save ? SaveParamToSenders(t.ids, t.n) : RC_OK;
        return rc != RC_OK ? rc : saved;
    }
    if (cls != enSenderZ) return RC_NO_FIELD;
    uint32_t rc = RC_OK;
    if (!demo) {
        SZInputAudioSwitch p;
        p.input = uint8_t(position.sourceType);
        rc = m_pProcessorZOP->SetInputAudioSwitch(t.ids, t.n, p);
    }
    // The record changes only after a successful send, while the project and the save below go
    // ahead either way.
    if (rc == RC_OK) FOR_Z(z->inputAudio = uint8_t(position.sourceType))
    // As with processors: the project takes the input and the save runs
    // whatever the send gave, and a refused send stays the answer.
    ToProject(indexes, count, [&](CSender& s) { s.SetInputAudio(uint8_t(position.sourceType)); });
    const uint32_t saved = save ? SaveParamToSenders(t.ids, t.n) : RC_OK;
    return rc != RC_OK ? rc : saved;
}

// Chooses whether a processor closes its output when the video signal is abnormal. One request
// serves all targets, and the switch is kept for the processor as a whole, not for a screen group.
uint32_t CSenderLogic::SetSignalAbnormal(int* indexes, int count, bool closeOutput, bool save) {
    SETTER_HEAD(RC_BAD_ARGUMENT, RC_OK)
    // A setting of video processors only.
    if (cls != enProcessorV) return RC_NO_FIELD;
    if (!demo) {
        if (!m_pProcessorVOP) return RC_BAD_ARGUMENT;
        SVVideoAbnormalCloseOut p;
        p.closeOut = closeOutput ? 1 : 0;
        const uint32_t rc = m_pProcessorVOP->SetVideoAbnormalCloseOut(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    FOR_V(v->signalAbnormal = closeOutput ? 1 : 0)
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetSignalAbnormal(closeOutput); });
    return RC_OK;
}

// Sets the three parts of the multi-frequency sync in one request. The family is checked before
// the targets, so a processor gets RC_NO_FIELD even when the list is empty.
uint32_t CSenderLogic::SetVSyncMultiFreq(int* indexes, int count, uint8_t frequency, uint8_t flag,
                                         uint8_t way, bool save) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (CurrentClass() != enSenderZ) return RC_NO_FIELD;
    STargets t;
    Targets(indexes, count, t);
    if (t.n == 0) return RC_NO_TARGET;
    uint32_t rc = RC_OK;
    if (!IsDemo()) {
        SZVerticalSyncFrequency p;
        p.selector = frequency;
        p.mode = way;
        // The flag is reduced to 0 or 1 for the request, and the record and project also keep only
        // whether it is nonzero.
        p.flag = flag != 0 ? 1 : 0;
        rc = m_pProcessorZOP->SetVerticalSyncFrequency(t.ids, t.n, p);
    }
    if (rc == RC_OK) {
        FOR_Z(
            (z->vsyncMultiFreq = frequency, z->vsyncMultiWay = way, z->vsyncMultiFlag = flag != 0))
        ToProject(indexes, count, [&](CSender& s) {
            s.SetVSyncMultiFreq(frequency);
            s.SetVSyncMultiWay(way);
            s.SetVSyncMultiFlag(flag != 0);
        });
    }
    // Saved whatever the send gave; a refused send stays the answer.
    const uint32_t saved = save ? SaveParamToSenders(t.ids, t.n) : RC_OK;
    return rc != RC_OK ? rc : saved;
}

// Sets the two audio parameters. The project keeps the second one as the volume; the first lives
// only in the request and the records.
uint32_t CSenderLogic::SetVolume(int* indexes, int count, int first, int second, bool save) {
    SETTER_HEAD(RC_BAD_ARGUMENT, RC_NO_TARGET)
    if (cls == enProcessorV) {
        // One request a processor; each record keeps the volume it took,
        // and the first refusal is what the caller hears, saved or not.
        if (!demo && !m_pProcessorVOP) return RC_BAD_ARGUMENT;
        uint32_t rc = RC_OK;
        for (int k = 0; k < t.n; ++k) {
            uint32_t one = RC_OK;
            if (!demo) {
                SVPrcAudioParam p;
                p.param1 = uint8_t(first);
                p.param2 = uint8_t(second);
                one = m_pProcessorVOP->SetPrcAudioParam(t.ids[k], p);
            }
            if (one != RC_OK) {
                if (rc == RC_OK) rc = one;
                // A processor that refused keeps its old values, and the loop goes on to the next
                // one.
                continue;
            }
            // The processor's record keeps both audio parameters.
            if (SProcessorVInfo* v = VRecord(t.ids[k])) {
                v->audioParam1 = first;
                v->headphoneVolume = second;
            }
        }
        // The project is updated only if all processors accepted, unlike in SetInputAudio, which
        // leaves out just the refusing ones.
        if (rc == RC_OK) ToProject(indexes, count, [&](CSender& s) { s.SetInputVolume(second); });
        const uint32_t saved = save ? SaveParamToSenders(t.ids, t.n) : RC_OK;
        return rc != RC_OK ? rc : saved;
    }
    if (cls != enSenderZ) return RC_GENERAL_FAILURE;
    if (!demo) {
        SZPrcAudioParam p;
        p.first = uint8_t(first);
        p.second = uint8_t(second);
        const uint32_t rc = m_pProcessorZOP->SetPrcAudioParam(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    FOR_Z((z->volumeMode = uint32_t(first), z->volume = uint32_t(second)))
    SAVE_IF(save)
    ToProject(indexes, count, [&](CSender& s) { s.SetInputVolume(second); });
    return RC_OK;
}

// Sends a mask of banned ports to Z senders. Family, mask and targets are checked in that order,
// and each has its own answer. There is no save flag: the method always ends with a save, whose
// result is the answer.
uint32_t CSenderLogic::SetBanPortOutput(int* indexes, int count, SBanPortOutput* mask) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (CurrentClass() != enSenderZ) return RC_NO_FIELD;
    if (!mask) return RC_NULL_OUTPUT;
    STargets t;
    Targets(indexes, count, t);
    if (t.n == 0) return RC_NO_TARGET;
    if (!IsDemo()) {
        SZPortOutputDisable p;
        p.portMask = mask->mask;
        const uint32_t rc = m_pProcessorZOP->SetPortOutputDisable(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    // Bit 0x10 of a port-state word marks the port banned.
    FOR_Z(for (int j = 0; j < std::min(2 * int(z->outputPortCount), 44); ++j) {
        const uint16_t b = ((mask->mask >> j) & 1) ? 0x10 : 0;
        z->portValues[j] = (z->portValues[j] & 0x10) ? uint16_t(z->portValues[j] & b)
                                                     : uint16_t(z->portValues[j] | b);
    })
    return SaveParamToSenders(t.ids, t.n);
}

// The last parameter has no name because it is not used: this method does not save. The project
// follows only when the send was accepted.
uint32_t CSenderLogic::SetSplitNetPort(int* indexes, int count, uint8_t configuration, bool) {
    SETTER_HEAD(RC_GENERAL_FAILURE, RC_OK)
    if (cls != enSenderZ) return RC_NO_FIELD;
    uint32_t rc = RC_OK;
    if (!demo) {
        SZPortConfig p;
        p.config = configuration;
        rc = m_pProcessorZOP->SetOutputPortConfig(t.ids, t.n, p);
    }
    // The records take the configuration before a refusal is answered.
    FOR_Z(z->netPortConfig = configuration)
    if (rc != RC_OK) return rc;
    ToProject(indexes, count, [&](CSender& s) { s.SetNetPortConfig(configuration); });
    return RC_OK;
}

// Sets brightness coefficients port by port for one Z sender. A null list is accepted only
// together with a count of 0 or less. At most 64 coefficients are taken, so a count of 100 uses
// the first 64 and a negative one none.
uint32_t CSenderLogic::SetPortBrightness(int index, float* coefficients, int count, bool save) {
    ONE_HEAD(RC_BAD_ARGUMENT)
    (void)z1;
    if (cls != enSenderZ) return RC_NO_FIELD;
    if (!coefficients && count > 0) return RC_NULL_OUTPUT;
    const int n = std::max(0, std::min(count, 64));
    uint32_t rc = RC_OK;
    if (!demo) {
        SZPortBrightParam p;
        // Each coefficient fills four bytes of the table with its raw float, so port 3 begins at
        // byte 12.
        for (int k = 0; k < n; ++k) std::memcpy(&p.table[4 * k], &coefficients[k], 4);
        rc = m_pProcessorZOP->SetPortBrightInfo(t.ids, 1, p);
        if (save) rc = SaveParamToSender(index);
    }
    // Stored whatever the sends answered, as the device may have taken them.
    if (!z1) return RC_NO_TARGET;
    // Only the first n entries are replaced; ports beyond the given count keep the coefficients
    // they had.
    for (int k = 0; k < n; ++k) z1->portBrightCoef[k] = coefficients[k];
    return rc;
}

// Sends the names and port masks of eight port groups to one Z sender. The request is built before
// the demo check because the record is filled from it in both modes.
uint32_t CSenderLogic::SetPortGroupInfo(int index, const SHwPortGroupInfo& groups) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (cls != enSenderZ) return RC_NO_FIELD;
    SZPortGroupInfo p;
    p.groupCount = 8;
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    for (int g = 0; g < 8; ++g) {
        const QByteArray name = gbk ? gbk->fromUnicode(groups.groups[g].groupName)
                                    : groups.groups[g].groupName.toUtf8();
        // Names are cut to the 32 bytes of the field. A name of full length has no terminating
        // zero, so a reader must stop at 32 by itself.
        std::memcpy(p.groups[g].data, name.constData(), size_t(std::min(name.size(), 32)));
        std::memcpy(p.groups[g].portMask, groups.groups[g].portMask, 8);
    }
    if (!demo) {
        const uint32_t rc = m_pProcessorZOP->SetPortGroupInfo(t.ids, 1, p);
        if (rc != RC_OK) return rc;
    }
    // A demo sender without a record still counts as done, while a live one without a record is an
    // error even though the send went through.
    if (!z1) return demo ? RC_OK : RC_NO_TARGET;
    z1->portGroupCount = p.groupCount;
    // The record has 16 groups but the request was filled for 8. The rest are overwritten with
    // what the request holds there, so groups kept from earlier do not survive.
    for (int g = 0; g < 16; ++g) {
        std::memcpy(z1->portGroups[g].groupPortMask, p.groups[g].portMask, 8);
        std::memcpy(z1->portGroups[g].groupData, p.groups[g].data, 32);
    }
    return RC_OK;
}

// Switches one sender to the layout it holds itself. Z senders and processors save before the
// record changes, an S sender after it, so only an S record has the new value when the save fails.
uint32_t CSenderLogic::SetConnectFromSender(int index, bool fromSender, bool save) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (cls == enSenderZ) {
        if (!demo) {
            SZLayoutFromPrcParam p;
            p.fromProcessor = fromSender ? 1 : 0;
            const uint32_t rc = m_pProcessorZOP->SetLayoutFromProcessor(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        SAVE_IF(save)
        if (z1) z1->layoutFromProcessor = fromSender;
        return RC_OK;
    } else if (cls == enSenderS) {
        if (!demo) {
            SSLayoutFromPrcParam p;
            p.bFromProcessor = fromSender ? 1 : 0;
            const uint32_t rc = m_pProcessorSOP->SetLayoutFromProcessor(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        if (SSenderCardInfo* s = S_OF(t.ids[0])) s->layoutFromProcessor = fromSender ? 1 : 0;
    } else if (cls == enProcessorV) {
        if (!demo) {
            if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
            SVLayoutFromPrcParam p;
            p.realMapping = fromSender ? 1 : 0;
            const uint32_t rc = m_pProcessorVOP->SetLayoutFromProcessor(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        // The record lies behind the save, so a failed save returns with the switch unchanged
        // there.
        SAVE_IF(save)
        FOR_V(v->cnntFromSender = fromSender ? 1 : 0)
        return RC_OK;
    } else {
        return RC_NO_FIELD;
    }
    SAVE_IF(save)
    return RC_OK;
}

// Takes a code for the colour depth. A processor is given the number of bits, a Z sender the code
// itself, so their records hold different units.
uint32_t CSenderLogic::SetOutputColorDepth(int index, uint8_t depth, bool save) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (cls == enProcessorV) {
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        // Code 1 is 10 bits, 2 is 12 bits, and 0 or any other code falls back to 8.
        const uint8_t bits = depth == 2 ? 12 : depth == 1 ? 10 : 8;
        if (!demo) {
            if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
            SVSetVideoBitWidth p;
            p.bitWidth = bits;
            const uint32_t rc = m_pProcessorVOP->SetVideoBitWidth(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        // The save runs before the record is written; if it fails, the record still shows the old
        // depth.
        SAVE_IF(save)
        v->outputColorDepth = bits;
        return RC_OK;
    }
    if (cls != enSenderZ) return RC_GENERAL_FAILURE;
    if (!demo) {
        SZPortOutputColorDepth p;
        p.depth = depth;
        const uint32_t rc = m_pProcessorZOP->SetPortOutputColorDepth(t.ids, 1, p);
        if (rc != RC_OK) return rc;
    }
    SAVE_IF(save)
    if (z1) z1->outputColorDepth = depth;
    return RC_OK;
}

// Sets the sync delay of one sender. The online check comes before ONE_HEAD so that an offline
// sender gets its own code instead of the general RC_NO_TARGET.
uint32_t CSenderLogic::SetVSyncDelay(int index, uint32_t delay) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_GENERAL_FAILURE;
    if (!IsDemo() && !(g_pSenderData && g_pSenderData->IsSenderOnline(IdOf(index))))
        return 0xE083121Cu;
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (cls == enProcessorV) {
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        // Not every processor can do this, so the support flag in its record is asked before
        // anything is sent.
        if (!v->support.vsyncDelay) return RC_NO_FIELD;
        if (!demo) {
            if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
            SVHSSetVSyncDelay p;
            p.delay = int32_t(delay);
            const uint32_t rc = m_pProcessorVOP->SetVSyncDelay(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        v->vsyncDelay = int32_t(delay);
        if (CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr)
            s->SetVsyncDelay(delay);
        return RC_OK;
    }
    if (cls != enSenderZ) return RC_GENERAL_FAILURE;
    if (!demo) {
        SZVerticalSyncTime p;
        p.time = delay;
        const uint32_t rc = m_pProcessorZOP->SetVerticalSyncTime(t.ids, 1, p);
        if (rc != RC_OK) return rc;
    }
    // The record keeps the four bytes of the value in the order of the machine, copied with memcpy
    // because the field is a byte array.
    if (z1) std::memcpy(z1->vsyncDelay, &delay, 4);
    if (CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr)
        s->SetVsyncDelay(delay);
    return RC_OK;
}

// Gives one sender its network settings. Each family gets the addresses as plain 32-bit numbers,
// while the records keep them in byte order for display. A demo sender answers at once and nothing
// is stored.
uint32_t CSenderLogic::SetSenderIPInfo(int index, uint8_t autoAddress, uint32_t address,
                                       uint32_t mask, uint32_t gateway) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (IsDemo()) return RC_OK;
    if (m_pCurDeviceSet) {
        const int link = int(m_pCurDeviceSet->GetPrcSetCnntType());
        // For link types 33 and 34 the sender must answer a new detection first. This happens
        // before ONE_HEAD looks up the record, so the pointer used below is taken after the
        // detection.
        if ((link == 33 || link == 34) && DetectOneSender(index) != RC_OK) return RC_NO_TARGET;
    }
    if (!(g_pSenderData && g_pSenderData->IsSenderOnline(IdOf(index)))) return RC_NO_TARGET;
    ONE_HEAD(RC_BAD_ARGUMENT)
    (void)demo;
    // The record keeps the address most significant byte first.
    auto put = [](uint8_t* to, uint32_t v) {
        // The shift runs 24, 16, 8, 0: the value 0x0A0B0C0D is stored as the bytes 0A, 0B, 0C, 0D
        // whatever the byte order of the machine.
        for (int k = 0; k < 4; ++k) to[k] = uint8_t(v >> (24 - 8 * k));
    };
    if (cls == enSenderZ) {
        if (!z1) return RC_NO_TARGET;
        SZIPAddrParam p;
        p.mode = autoAddress;
        p.ip = address;
        p.mask = mask;
        p.gateway = gateway;
        const uint32_t rc = m_pProcessorZOP->SetIPAddr(t.ids, 1, p);
        if (rc != RC_OK) return rc;
        z1->ipMode = autoAddress;
        put(z1->ipAddress, address);
        put(z1->subnetMask, mask);
        put(z1->gateway, gateway);
    } else if (cls == enSenderS) {
        SSenderCardInfo* s1 = S_OF(t.ids[0]);
        if (!s1) return RC_NO_TARGET;
        SSIPAddrParam p;
        p.mode = autoAddress != 0 ? 1 : 0;
        p.ipAddr = address;
        p.subnetMask = mask;
        p.gateway = gateway;
        const uint32_t rc = m_pProcessorSOP->SetIPAddr(t.ids, 1, p);
        if (rc != RC_OK) return rc;
        // Most significant byte first in memory: the query reads the first
        // number from the lowest byte.
        s1->ipMode = autoAddress;
        put(reinterpret_cast<uint8_t*>(&s1->ipAddr), address);
        put(reinterpret_cast<uint8_t*>(&s1->subnetMask), mask);
        put(reinterpret_cast<uint8_t*>(&s1->gateway), gateway);
        // No detection reads it back: the project keeps it.
        if (CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr)
            s->SetNetSenderIP(s1->ipAddr);
    } else if (cls == enProcessorV) {
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        if (!m_pProcessorVOP) return RC_BAD_ARGUMENT;
        SVProcessorNetInfo p;
        p.mode = autoAddress != 0 ? 1 : 0;
        p.ipAddr = address;
        p.subnetMask = mask;
        p.gateway = gateway;
        p.port = 9099;
        const uint32_t rc = m_pProcessorVOP->SetProcessorNetInfo(t.ids[0], p);
        if (rc != RC_OK) return rc;
        // The record keeps the addresses in network order.
        v->addrMode = p.mode;
        // Swapping the bytes gives the same layout in memory as put does, on a little-endian
        // machine, but in a field that is a 32-bit number.
        v->addr[0][0] = __builtin_bswap32(address);
        v->addr[0][1] = __builtin_bswap32(mask);
        v->addr[0][2] = __builtin_bswap32(gateway);
    }
    // Always saved, with no flag to leave it out. The save's result is the answer, so an error
    // here can come after the sender has taken the new address.
    return SaveParamToSenders(t.ids, t.n);
}

namespace {

// The project's 3D record over what it held: switch, mode, offsets, delay,
// the left-first switch and the eight right-eye marks as set.
Sender3D Project3D(const CSender& s, const SHwSender3D& settings) {
    // Starts from the stored record so that what the settings do not carry, such as the left-eye
    // marks, is kept. A fresh Sender3D would wipe it.
    Sender3D d3;
    s.Get3D(d3);
    d3.bEnable = settings.bEnable3D;
    d3.mode = settings.mode;
    d3.rightOffsetH = settings.xOffset;
    d3.rightOffsetV = settings.yOffset;
    d3.delayTime = int(settings.delayTime);
    d3.bRightFirst = !settings.bRightFirst;
    for (int k = 0; k < 8; ++k) d3.right[k] = LayerSignalOf(settings.rightEyeInputNumber[k]);
    return d3;
}

}  // namespace

// Sets all 3D options of one sender. A processor is passed on to SetProcessor3DInfo, an S sender
// answers RC_OK without any change, and a Z sender gets four requests followed by the records.
uint32_t CSenderLogic::SetSender3DInfo(int index, const SHwSender3D& settings, bool save) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (!IsDemo() && !(g_pSenderData && g_pSenderData->IsSenderOnline(IdOf(index))))
        return RC_NULL_OUTPUT;
    ONE_HEAD(RC_BAD_ARGUMENT)
    if (cls == enProcessorV) return SetProcessor3DInfo(index, t.ids[0], settings, save);
    if (cls != enSenderZ) return RC_OK;
    if (!demo) {
        SZ3DEnableParam on;
        on.enable = settings.bEnable3D ? 1 : 0;
        // Switch, position, right-eye inputs and output order are separate requests. When one
        // fails, those before it have taken effect on the device while the record and the project
        // still hold the old settings.
        uint32_t rc = m_pProcessorZOP->Set3DEnable(t.ids, 1, on);
        if (rc != RC_OK) return rc;
        SZ3DInputPosition pos;
        pos.selector = settings.mode;
        pos.value1 = settings.xOffset;
        pos.value2 = settings.yOffset;
        rc = m_pProcessorZOP->Set3DInputPosition(t.ids, 1, pos);
        if (rc != RC_OK) return rc;
        SZ3DRightInputSignal right;
        for (int k = 0; k < 8; ++k)
            right.data[k] = uint8_t(settings.rightEyeInputNumber[k].sourceType);
        rc = m_pProcessorZOP->Set3DRightInputSignal(t.ids, 1, right);
        if (rc != RC_OK) return rc;
        SZ3DOutputOrder order;
        order.selector = settings.bRightFirst ? 1 : 0;
        order.order = settings.delayTime;
        rc = m_pProcessorZOP->Set3DOutputOrder(t.ids, 1, order);
        if (rc != RC_OK) return rc;
        if (save) {
            // The batch is closed before the save, and both happen only on request; without save
            // the four requests stand alone.
            rc = m_pProcessorZOP->SetCmdBatchFinished(t.ids, 1);
            if (rc != RC_OK) return rc;
            rc = SaveParamToSenders(t.ids, t.n);
            if (rc != RC_OK) return rc;
        }
    }
    // Without a record the method ends as done, but then the project does not take the settings
    // either.
    if (!z1) return RC_OK;
    // The record's 3D byte is what reads as the switch: a mode of 0 with 3D
    // on must not read back as off.
    z1->mode3D = settings.bEnable3D ? 1 : 0;
    z1->order3D = settings.bRightFirst ? 1 : 0;
    z1->offset3D = settings.xOffset;
    z1->delay3D = uint16_t(settings.delayTime);
    for (int k = 0; k < 8; ++k)
        z1->rightEye3D[k] = uint8_t(settings.rightEyeInputNumber[k].sourceType);
    // The demo keeps its mode, vertical offset, delay and right-eye inputs
    // beside the record.
    if (SDemoSenderExtra* x = demo && g_pDemoSenderData ? g_pDemoSenderData->GetExtra() : nullptr) {
        x->mode3D = settings.mode;
        x->yOffset3D = settings.yOffset;
        x->delay3D = settings.delayTime;
        for (int k = 0; k < 8; ++k) x->rightEye[k] = z1->rightEye3D[k];
    }
    if (CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr) {
        Sender3D d3 = Project3D(*s, settings);
        // The settings bring no left-eye inputs, so for a Z sender their source types are taken
        // over from its record.
        for (int k = 0; k < 4; ++k) d3.left[k].sourceType = z1->data3D[k];
        s->Set3D(d3);
    }
    return RC_OK;
}

// Sets the DMX channels for one sender. The Z and S families use separate parts of dmx with
// different layouts, and the project's single record is filled from whichever applies. Processors
// have no such setting.
uint32_t CSenderLogic::SetArtnetDMXParam(int index, const SHwSenderDMX& dmx) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (!IsDemo() && !(g_pSenderData && g_pSenderData->IsSenderOnline(IdOf(index))))
        return 0xE083121Cu;
    ONE_HEAD(RC_BAD_ARGUMENT)
    if (cls == enProcessorV) return RC_NO_FIELD;
    CSender* project = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr;
    SenderDMX rec;
    // The old record is loaded first because a Z sender has no hue, saturation, contrast or
    // compensation channels; those entries keep what the project held.
    if (project) project->GetDMX(rec);
    uint32_t sent = RC_OK;
    if (cls == enSenderZ) {
        const SHwSenderDMXZ& d = dmx.z;
        if (!demo) {
            SZArtnetParam p;
            p.nArtNetAddress = d.portAddress;
            // One bit for each function: 1 brightness, 2 colour, 4 colour temperature, 8 test
            // mode. Brightness and colour temperature together give 5.
            p.nChannelEnables = uint8_t((d.bBright ? 1 : 0) | (d.bColor ? 2 : 0) |
                                        (d.bColorTemp ? 4 : 0) | (d.bTestMode ? 8 : 0));
            auto channel = [](SZArtnetChannel& to, const SHwDMXChannel& from) {
                to.start = from.channel;
                to.min = from.minimum;
                to.max = from.maximum;
            };
            channel(p.brightness, d.bright);
            channel(p.red, d.color[0]);
            channel(p.green, d.color[1]);
            channel(p.blue, d.color[2]);
            channel(p.colorTemp, d.colorTemp);
            p.testModeStart = d.testModeChannel;
            const uint32_t rc = m_pProcessorZOP->SetArtnetParam(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        if (demo) {
            // The demo keeps the whole block beside its record. The smaller of the two sizes
            // bounds the copy, so neither side is overrun.
            if (SDemoSenderExtra* x = g_pDemoSenderData ? g_pDemoSenderData->GetExtra() : nullptr)
                std::memcpy(x->dmx, &d, std::min(sizeof x->dmx, sizeof d));
        } else if (z1) {
            // The record keeps the block as the Art-Net answer lays it out.
            z1->artnetUniverse = d.portAddress;
            const uint8_t on[4] = {d.bBright, d.bColor, d.bColorTemp, d.bTestMode};
            // Each flag byte holds its own bit and not just 1: with all four on they read 1, 2, 4,
            // 8.
            for (int k = 0; k < 4; ++k) z1->dmxFlags[k] = on[k] ? uint8_t(1u << k) : 0;
            const SHwDMXChannel* entries[4] = {&d.bright, &d.color[0], &d.color[1], &d.color[2]};
            for (int k = 0; k < 4; ++k) {
                // The record puts the maximum before the minimum, the reverse of the request
                // above, so the two must not be filled by one common loop.
                z1->presetEntries[k].presetWord = entries[k]->channel;
                z1->presetEntries[k].presetByte0 = entries[k]->maximum;
                z1->presetEntries[k].presetByte1 = entries[k]->minimum;
            }
            z1->presetNameWord = d.colorTemp.channel;
            z1->artnetByte0 = d.colorTemp.maximum;
            z1->artnetByte1 = d.colorTemp.minimum;
            z1->artnetWord = d.testModeChannel;
        }
        // An Art-Net port address packs three numbers: the net above bit 8, the subnet in bits 4
        // to 7 and the universe in bits 0 to 3. 0x0123 gives net 1, subnet 2, universe 3.
        rec.netAddress = d.portAddress >> 8;
        rec.subNetAddress = (d.portAddress >> 4) & 0xF;
        rec.universe = d.portAddress & 0xF;
        rec.brightness = {d.bBright != 0, d.bright.channel};
        rec.rgb = {d.bColor != 0, d.color[0].channel};
        rec.colorTemp = {d.bColorTemp != 0, d.colorTemp.channel};
        rec.testMode = {d.bTestMode != 0, d.testModeChannel};
        rec.brightnessMax = d.bright.maximum;
        rec.brightnessMin = d.bright.minimum;
        rec.rMax = d.color[0].maximum;
        rec.rMin = d.color[0].minimum;
        rec.gMax = d.color[1].maximum;
        rec.gMin = d.color[1].minimum;
        rec.bMax = d.color[2].maximum;
        rec.bMin = d.color[2].minimum;
        rec.gChannel = d.color[1].channel;
        rec.bChannel = d.color[2].channel;
        // The channel limits are in hundreds of kelvin, the project's in kelvin: a maximum of 65
        // is stored as 6500.
        rec.colorTempMax = d.colorTemp.maximum * 100;
        rec.colorTempMin = d.colorTemp.minimum * 100;
    } else if (cls == enSenderS) {
        const SHwSenderDMXS& d = dmx.s;
        if (!demo) {
            SSDMXParam p;
            // Spreads the eight function bits over single flags: 0x05 sets flags 0 and 2 and
            // clears the others.
            for (int b = 0; b < 8; ++b) p.bFlags[b] = (d.sFuncFlags >> b) & 1;
            const SHwDMXChannel* entries[5] = {&d.bright, &d.color[0], &d.color[1], &d.color[2],
                                               &d.colorTemp};
            for (int k = 0; k < 5; ++k)
                p.groups[k] = {entries[k]->channel, entries[k]->minimum, entries[k]->maximum};
            // The test mode channel sits in the middle, between channels 6 and 7. The record
            // copies the same order from p, so a change here reaches both.
            const uint16_t channels[5] = {d.channel5, d.channel6, d.testModeChannel, d.channel7,
                                          d.channel8};
            for (int k = 0; k < 5; ++k) p.params[k] = channels[k];
            // A failure is only noted here and answered at the end, so that the project record
            // below is still filled.
            sent = m_pProcessorSOP->SetDMXParam(t.ids, 1, p);
            SSenderCardInfo* sr =
                g_pSenderData ? g_pSenderData->GetSenderInfoById(t.ids[0]) : nullptr;
            if (sent == RC_OK && sr) {
                // The stored block follows what the sender took, bit 7 and its
                // channel included.
                sr->dmx.funcFlags = d.sFuncFlags;
                sr->dmx.spare = d.spare;
                for (int k = 0; k < 5; ++k) sr->dmx.groups[k] = p.groups[k];
                for (int k = 0; k < 5; ++k) sr->dmx.params[k] = p.params[k];
            }
        }
        // Reads one function bit for the project. Bits 0 to 3 mean the same as for a Z sender, and
        // 4 to 7 add hue, saturation, contrast and brightness compensation.
        auto on = [&](int bit) { return ((d.sFuncFlags >> bit) & 1) != 0; };
        rec.brightness = {on(0), d.bright.channel};
        rec.rgb = {on(1), d.color[0].channel};
        rec.colorTemp = {on(2), d.colorTemp.channel};
        rec.testMode = {on(3), d.testModeChannel};
        rec.hue = {on(4), d.channel5};
        rec.saturation = {on(5), d.channel6};
        rec.contrast = {on(6), d.channel7};
        rec.brightComp = {on(7), d.channel8};
        rec.brightnessMax = d.bright.maximum;
        rec.brightnessMin = d.bright.minimum;
        rec.rMax = d.color[0].maximum;
        rec.rMin = d.color[0].minimum;
        rec.gMax = d.color[1].maximum;
        rec.gMin = d.color[1].minimum;
        rec.bMax = d.color[2].maximum;
        rec.bMin = d.color[2].minimum;
        rec.gChannel = d.color[1].channel;
        rec.bChannel = d.color[2].channel;
        rec.colorTempMax = d.colorTemp.maximum * 100;
        rec.colorTempMin = d.colorTemp.minimum * 100;
    }
    if (project) project->SetDMX(rec);
    // An S sender's project record follows the settings even when the send failed.
    if (sent != RC_OK) return sent;
    // A successful change is always saved, and the result of the save is the answer.
    return SaveParamToSender(index);
}

// Renames one sender. The name is sent in GBK, so without that codec nothing is done;
// SetPortGroupInfo, by contrast, falls back to UTF-8. A successful rename is always saved.
uint32_t CSenderLogic::SetSenderName(int index, QString name) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (!IsDemo() && !(g_pSenderData && g_pSenderData->IsSenderOnline(IdOf(index))))
        return 0xE083121Cu;
    ONE_HEAD(RC_BAD_ARGUMENT)
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    if (!gbk) return RC_BAD_ARGUMENT;
    const QByteArray bytes = gbk->fromUnicode(name);
    if (cls == enSenderZ) {
        // A demo sender without a record has nothing to rename and goes straight to the save,
        // which answers RC_OK in demo mode.
        if (!z1) return demo ? SaveParamToSender(index) : RC_BAD_ARGUMENT;
        SZPrcName p;
        std::memcpy(p.name, bytes.constData(), size_t(std::min(bytes.size(), 64)));
        if (!demo) {
            const uint32_t rc = m_pProcessorZOP->SetName(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        // The whole field is copied and not just the new text, so no tail of a longer old name
        // remains.
        std::memcpy(z1->senderName, p.name, 64);
    } else if (cls == enSenderS) {
        if (demo || !S_OF(t.ids[0])) return RC_BAD_ARGUMENT;
        // The frame's own zero-filled name field, never bytes past the text.
        SSPrcName p;
        std::memcpy(p.name, bytes.constData(), std::min(size_t(bytes.size()), sizeof p.name));
        const uint32_t rc = m_pProcessorSOP->SetName(t.ids[0], p);
        if (rc != RC_OK) return rc;
    } else if (cls == enProcessorV) {
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        SVProcessorName p;
        std::memcpy(p.name, bytes.constData(), size_t(std::min(bytes.size(), 64)));
        if (!demo) {
            if (!m_pProcessorVOP) return RC_BAD_ARGUMENT;
            const uint32_t rc = m_pProcessorVOP->SetProcessorName(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        std::memcpy(v->name, p.name, sizeof v->name);
    }
    // The device answers with its new name from now on: the project's
    // device is known by it.
    FollowProjectDeviceNames();
    return SaveParamToSender(index);
}

// The processor's part of SetSender3DInfo, which has refreshed the view and checked the target
// already. All requests name the current group of the record, and the block and project follow
// once the last one went through.
uint32_t CSenderLogic::SetProcessor3DInfo(int index, unsigned int id, const SHwSender3D& settings,
                                          bool save) {
    const bool demo = IsDemo();
    SProcessorVInfo* v = VRecord(id);
    if (!v) return RC_GENERAL_FAILURE;
    const int32_t group = v->curGroupIndex;
    if (!demo) {
        if (!m_pProcessorVOP) return RC_BAD_ARGUMENT;
        // The switch goes through its own setter, which takes the sender's index, while the
        // requests after it take the ID.
        uint32_t rc = SetSender3DEnable(index, settings.bEnable3D);
        if (rc != RC_OK) return rc;
        SVSet3DMode mode;
        mode.groupIndex = group;
        mode.mode = settings.mode;
        mode.modeValue1 = settings.xOffset;
        mode.modeValue2 = settings.yOffset;
        rc = m_pProcessorVOP->SetScreenGroup3DMode(id, mode);
        if (rc != RC_OK) return rc;
        SVSet3DRightEye right;
        right.groupIndex = group;
        const int layers = g_pFeedstageLogic ? g_pFeedstageLogic->GetLayerCount(index) : 0;
        // The count follows the layers of the sender but stays within 0 to 8, the size of the
        // entry list: 12 layers are sent as 8, and without the layer logic it is 0. All eight
        // entries are filled in any case.
        right.count = std::max(0, std::min(layers, 8));
        for (int k = 0; k < 8; ++k) right.entries[k] = settings.rightEyeInputNumber[k];
        rc = m_pProcessorVOP->SetScreenGroup3DRightEye(id, right);
        if (rc != RC_OK) return rc;
        SVSet3DOutPut out;
        out.groupIndex = group;
        out.outputFlag = settings.bRightFirst ? 1 : 0;
        out.outputValue = int32_t(settings.delayTime);
        rc = m_pProcessorVOP->SetScreenGroup3DOutPut(id, out);
        if (rc != RC_OK) return rc;
        if (save) {
            // As with a Z sender, the batch is closed before the save, and both are left out
            // unless saving is asked for.
            rc = m_pProcessorVOP->SetBatchOperation(id);
            if (rc != RC_OK) return rc;
            rc = SaveParamToSenders(&id, 1);
            if (rc != RC_OK) return rc;
        }
    }
    SScreenGroupVInfo* g = VGroup(v);
    // The block keeps the settings as the caller gave them, all eight right-eye inputs included,
    // whatever count was sent.
    if (g) g->threeD = settings;
    if (CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr)
        s->Set3D(Project3D(*s, settings));
    return RC_OK;
}

// Chooses the packet size of one S sender. Nothing is kept in the record or the project and
// nothing is saved; the answer of the send is all the caller gets, and a demo sender simply
// succeeds.
uint32_t CSenderLogic::SetMTU(int index, bool large) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (!IsDemo() && !(g_pSenderData && g_pSenderData->IsSenderOnline(IdOf(index))))
        return 0xE083121Cu;
    if (CurrentClass() != enSenderS) return RC_NO_FIELD;
    if (IsDemo()) return RC_OK;
    unsigned id = IdOf(index);
    SSMTUType p;
    p.mtuType = large ? 1 : 0;
    return m_pProcessorSOP->SetMTUType(&id, 1, p);
}
