#pragma once
// Sections the sender and the processor parameter files share: the audio
// elements and the advanced parameters.
#include <QDomDocument>
#include <QDomElement>
#include <QMap>

#include <vector>

#include "Sender.h"

namespace paramtext {

// Positions in the option-support flags that decide the sections.
enum ESupportFlag {
    eSup3D = 0,
    eSupHDR = 1,
    eSupNew3D = 2,
    eSupSplitLine = 3,
    eSupExactColor = 4,
    eSupReduceToFull = 6,
    eSupVSyncMultiFreq = 7,
    eSupInputAudio = 9,
    eSupSelectMultiFreq = 11,
    eSupLowLatency = 13,
    eSupPortBrightness = 14,
    eSupArtnet = 16,
    eSupColorCube = 17,
    eSupColorCurve = 18,
    eSupLayerCut = 19,
    eSupPictureAdj = 20,
    eSupBetterGray = 21,
    eSupVSyncDelay = 22,
    eSupScreenColorAndBrt = 23,
    eSupColorSpace = 24,
    eSupSignalAbnormal = 25,
    eSupFrameRemapping = 26,
    eSupFadeSwitch = 28,
    eSupVirtualPix = 29,
    eSupSharpenAdjust = 30,
    eSupBlackFade = 32,
    eSupWorkMode = 33,
    eSupFiberWorkMode = 34,
    eSupHDMIOutput = 35,
    eSupHotBackup = 36,
};

// "InputAudioParam", "InputAudioParamV" and "AudioVolumeParam" under the
// sender's element.
void WriteAudioParam(QDomDocument& doc, QDomElement& parent, CSender& s);
// Read whether the elements are there or not: missing ones give 0.
void ReadAudioParam(const QDomElement& parent, CSender& s);
// The children of "AdvancedParam"; the processor file adds the black fade,
// the work modes, the HDMI output and the hot backup.
void WriteAdvancedParam(QDomDocument& doc, QDomElement& adv, CSender& s, const bool* flags,
                        bool processor);
void ReadAdvancedParam(const QDomElement& adv, CSender& s, bool processor);

// The children named prefix + n for count numbers n from first on, the
// first of each number, in ascending order; found in one pass, so a huge
// count in a damaged file costs nothing, and a count of many numbers does
// not walk the children once per number.
QMap<int, QDomElement> Numbered(const QDomElement& parent, const QString& prefix, int count,
                                int first = 1);

// What a parameter read can change on a sender, so that a failed import
// can put every sender back.
struct SSenderSnapshot {
    explicit SSenderSnapshot(CSender* s);
    void Restore() const;

    CSender* sender = nullptr;
    SProcessorVParamData v;
    SProcessorZParamData z;
    int deviceClass = 0;
    unsigned int ip = 0;
    int signalFreq = 0;
    int colorDepth = 0;
    QSize canvas;
    std::vector<QRect> areas;
};

// Records the senders an import touches, once each, and puts them back,
// with the run-time colour-temperature check, when the import fails.
class CImportGuard {
public:
    CImportGuard();
    void Note(CSender* s);
    void Rollback() const;

private:
    std::vector<SSenderSnapshot> m_snapshots;
    bool m_colorTempCheck;
};

}  // namespace paramtext
