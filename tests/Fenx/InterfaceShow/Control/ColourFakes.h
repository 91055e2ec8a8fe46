/*
 * Stands in for the sender logic by answering reads from a record per sender index and writing
 * sends as text into the inherited call log, in the order they are made. Tests fill the records
 * first, run the page or dialog, and then compare the log and the kept payloads. What a send
 * returns is set beforehand, which is how refusals are played. The host fake does the same for
 * imports from colour files, and the fixture points the program's global pointers at both after
 * the base fixture is ready.
 */
#pragma once
// The sender logic's colour answers and sends for the exact colour page, the
// HDR page and the colour dialogs, and a fixture that binds it in place of
// the control page's plain sender fake.
#include <QStringList>

#include "ControlFixture.h"
#include <QAction>
#include <QMenu>

#include "ColorSpace.h"
#include "IQuarvelindLabel.h"
#include "Lxy.h"

namespace controltest {

struct SFakeColour {
    // Indexed by the type argument of the two RGBW getters, 0 to 3.
    SHwLXY before[4];
    SHwLXY after[4];
    // Four x, y pairs, in the order in which the custom coordinates are sent.
    float custom[8] = {};
    int colorSpaceMode = 0;
    uint8_t hdrColorSpaceMode = 0;
    uint8_t translate = 0;
    uint16_t screenBright = 0;
    uint8_t afterFlag = 0;
    uint8_t beforeFlag = 0;
    bool exact = true;
    bool dynamic = true;
    uint8_t hdrStatus = 0;
    SHwHDRColorBright colourBright;
};

class CFakeColourSenderLogic : public CFakeSenderLogic {
public:
    // The getters use value(), which gives a default record for an index that was never set and
    // adds nothing. A read of sender -1 therefore answers mode 0, zero coordinates and the two
    // enable flags true.
    QMap<int, SFakeColour> colours;
    uint32_t result = 0;      // of every colour send
    // Separate from result, so that a test can refuse the mode and still accept the coordinates
    // that follow it.
    uint32_t modeResult = 0;  // of SetHDRColorSpaceMode
    // Full copies of what was sent, since the log line holds only the known flag.
    QList<SHwSrcBrightAndClr> records;
    QList<SHwHDRClrSpace> spaces;
    // The unrounded floats; the log shows them with six significant digits.
    QList<std::vector<float>> values;

    // Adds the record on first use and returns it by reference, so tests can change single fields
    // in place.
    SFakeColour& C(int i) { return colours[i]; }
    // Six significant digits hide the float's error: 0.64f is about 0.63999999 as a double but
    // prints as "0.64". Whole values such as 1000 print without decimals.
    static QString F(float v) { return QString::number(double(v), 'g', 6); }
    static QString Floats(const float* v, int n) {
        QStringList out;
        for (int i = 0; i < n; ++i) out << F(v[i]);
        return out.join(",");
    }

    bool GetCaliPreRGBWLxy(int i, int type, SHwLXY* out) override {
        // An index outside the four-element array returns false and leaves *out as it was.
        if (type < 0 || type > 3) return false;
        *out = colours.value(i).before[type];
        return true;
    }
    bool GetAfterCaliRGBWLxy(int i, int type, SHwLXY* out) override {
        if (type < 0 || type > 3) return false;
        *out = colours.value(i).after[type];
        return true;
    }
    bool GetHDRColorSpaceCustomData(int i, float* out) override {
        const SFakeColour c = colours.value(i);
        // Writes eight floats, so the caller's buffer must hold at least that many. True is
        // returned for an unknown sender too, with zeros.
        std::copy(c.custom, c.custom + 8, out);
        return true;
    }
    int GetColorSpaceMode(int i) override { return colours.value(i).colorSpaceMode; }
    uint8_t GetHDRColorSpaceMode(int i) override { return colours.value(i).hdrColorSpaceMode; }
    uint8_t GetHDRColorTranslate(int i) override { return colours.value(i).translate; }
    uint16_t GetHDRSrceenBright(int i) override { return colours.value(i).screenBright; }
    uint8_t GetRGBWKnownFlagAfterCali(int i) override { return colours.value(i).afterFlag; }
    uint8_t GetCalibrationPreKnowFlag(int i) override { return colours.value(i).beforeFlag; }
    bool IsExactColorEnable(int i) override { return colours.value(i).exact; }
    bool IsHDRDynamicCalibrationEnable(int i) override { return colours.value(i).dynamic; }
    uint8_t GetHDRStatus(int i) override { return colours.value(i).hdrStatus; }
    bool GetHDRColorAndBrightInfo(int i, SHwHDRColorBright& out) override {
        // Logged, unlike the other reads here, so that a test can show that nothing was read
        // without an online sender.
        calls << QString("GetHDRColorAndBrightInfo(%1)").arg(i);
        out = colours.value(i).colourBright;
        return true;
    }

    uint32_t SetEnableExactColorManage(int i, uint8_t on, bool save) override {
        calls << QString("SetEnableExactColorManage(%1,%2,%3)").arg(i).arg(on).arg(save);
        return result;
    }
    // Copies the record and returns the log text, which the caller appends. The copy is made
    // during the call, so it stays valid when the sender's own record is gone.
    QString Record(const char* name, int i, SHwSrcBrightAndClr* r, bool save) {
        records << *r;
        return QString("%1(%2,%3,%4)").arg(name).arg(i).arg(r->bKnown).arg(save);
    }
    uint32_t SetColorBrightCalibrationPre(int i, SHwSrcBrightAndClr* r, bool save) override {
        calls << Record("SetColorBrightCalibrationPre", i, r, save);
        return result;
    }
    uint32_t SetScreenBrightAndColor(int i, SHwSrcBrightAndClr* r, bool save) override {
        calls << Record("SetScreenBrightAndColor", i, r, save);
        return result;
    }
    uint32_t SetHDRColorSpaceTransMode(int i, uint8_t mode, bool save) override {
        calls << QString("SetHDRColorSpaceTransMode(%1,%2,%3)").arg(i).arg(mode).arg(save);
        return result;
    }
    uint32_t SetHDRColorSpaceBrightValue(int i, uint16_t value, bool save) override {
        calls << QString("SetHDRColorSpaceBrightValue(%1,%2,%3)").arg(i).arg(value).arg(save);
        return result;
    }
    uint32_t SetHDRColorSpaceMode(int i, uint8_t mode, bool save) override {
        calls << QString("SetHDRColorSpaceMode(%1,%2,%3)").arg(i).arg(mode).arg(save);
        return modeResult;
    }
    uint32_t SetHDRCustomClrSpaceTrans(int i, SHwHDRClrSpace* s, bool save) override {
        spaces << *s;
        calls << QString("SetHDRCustomClrSpaceTrans(%1,%2,%3)")
                     .arg(i)
                     .arg(Floats(s->values, 8))
                     .arg(save);
        return result;
    }
    uint32_t SetHDRColorSpaceCustomParam(int i, float* v) override {
        calls << QString("SetHDRColorSpaceCustomParam(%1,%2)").arg(i).arg(Floats(v, 8));
        return result;
    }
    uint32_t SetSrcBrightAndColor(int i, float* v, bool known) override {
        // Takes exactly twelve floats from the pointer: luminance, x and y for red, green, blue
        // and white.
        values.push_back(std::vector<float>(v, v + 12));
        calls << QString("SetSrcBrightAndColor(%1,%2,%3)").arg(i).arg(Floats(v, 12)).arg(known);
        return result;
    }
    uint32_t SetTestModeForMeasureGamut(int i, int mode, uint8_t level) override {
        calls << QString("SetTestModeForMeasureGamut(%1,%2,%3)").arg(i).arg(mode).arg(level);
        // Does not follow result: measuring patterns are accepted even while a test makes the
        // colour sends fail.
        return 0;
    }
    uint32_t SetHDRState(int* indexes, int count, uint8_t status, bool save) override {
        calls
            << QString("SetHDRState(%1,%2,%3)").arg(Targets(indexes, count)).arg(status).arg(save);
        return result;
    }
    uint32_t SetHDRDynamicCali(int* indexes, int count, bool on, bool save) override {
        calls << QString("SetHDRDynamicCali(%1,%2,%3)")
                     .arg(Targets(indexes, count))
                     .arg(on)
                     .arg(save);
        return result;
    }
    uint32_t SetHDRColorSpaceTransModeState(int* indexes, int count, uint8_t mode,
                                            bool save) override {
        calls << QString("SetHDRColorSpaceTransModeState(%1,%2,%3)")
                     .arg(Targets(indexes, count))
                     .arg(mode)
                     .arg(save);
        return result;
    }
};

// The host's colour file imports: a set or a space handed back as if read.
class CColourHost : public CRecordingHost {
public:
    // While false, DoImportLXY leaves the caller's set untouched, as after an import that read
    // nothing.
    bool importResult = false;
    CLxy lxy;
    CColorSpace space;
    QStringList entries;  // menu entries; the checked ones were read
    QStringList checked;
    bool DoImportLXY(QMenu*, CLxy* out) override {
        if (importResult) *out = lxy;
        return importResult;
    }
    // Only fills the menu and returns true at once; the space arrives later, when an entry is
    // triggered. The slot keeps the out pointer, so the caller's object must still exist then. The
    // menu is the connection's context, so the slot goes when the menu does.
    bool DoImportColorSpace(QMenu* menu, CColorSpace* out) override {
        for (const QString& e : entries) {
            QAction* a = menu->addAction(e);
            a->setCheckable(true);
            QObject::connect(a, &QAction::triggered, menu, [this, a, e, out] {
                if (checked.contains(e)) {
                    *out = space;
                    // A checkable action has already flipped its tick when triggered() arrives.
                    // Setting it outright keeps a read entry ticked on a second click and takes
                    // the tick off one that was not read.
                    a->setChecked(true);
                } else {
                    a->setChecked(false);
                }
            });
        }
        return true;
    }
};

class CColourFixture : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        // Comes after the base set-up, so that these pointers are the ones left in place.
        Rebind();
    }
    // Stores the parent's raw pointer, so it has to run again if a test replaces the parent
    // window.
    void Rebind() {
        control::g_pSenderLogic = &colour;
        colourHost.parent = parent.get();
        control::g_pIQuarvelindLabel = &colourHost;
    }
    CSender* Add() {
        CSender* s = AddSender();
        // The new sender has the last index, count - 1: the first Add() gives 0, the second 1.
        // At() is called for its effect on the fake, and its return value is dropped.
        colour.At(Project().GetSenderCount() - 1);
        return s;
    }
    // Hands over the log and clears it, so each call covers only what happened since the one
    // before. Store the result if it is needed twice.
    QStringList Calls() {
        QStringList out = colour.calls;
        colour.calls.clear();
        return out;
    }
    static SHwLXY L(float l, float x, float y) {
        SHwLXY r;
        r.lumi = l, r.x = x, r.y = y;
        return r;
    }

    // The global pointers refer to these two members, so they are valid only while the fixture
    // lives.
    CFakeColourSenderLogic colour;
    CColourHost colourHost;
};

}  // namespace controltest
