/*
 * Keeps one shared set of yes/no capability flags for the sending device selected last, and hands
 * them out through inline getters. Everything is static, so the selection and its flags are common
 * to all callers and there is no object to pass around. A getter takes no device argument: its
 * answer belongs to whichever device was selected before the call, and it has to be read again
 * after the next selection. Code that reads several flags for one device must not let another
 * selection come in between.
 */
#pragma once
// What each model of sending device offers, for one selected sender at a
// time: select with SetSenderIndex, then read one flag.
#include <cstdint>

#include "DevlogicExport.h"

// The state is private, so outside code can read flags but can change them only through the public
// setters. There is no snapshot of the whole set: to compare two devices, copy the wanted flags of
// the first into locals, then select the second and read again.
class DEVLOGIC_EXPORT CSenderSupport {
public:
    // With the constructor deleted, a variable of this type does not compile; callers write
    // CSenderSupport::IsSupportRotate() and the like.
    CSenderSupport() = delete;

    // Outside demo mode the argument is the sender's device ID.
    static void SetSenderIndex(uint32_t id);
    // The SetTo functions take no argument and return nothing. A caller that uses one directly
    // names the model itself instead of giving an ID, and has to read the getters to learn the
    // outcome.
    static void SetToDefault();
    static void SetToTolvern();
    static void SetToBrennick();
    static void SetToGestrin();
    static void SetToCadderly_Pardessa();
    static void SetToRostavel();
    static void SetToVerrandel_ZaberdinPRO();
    static void SetToFrambel();
    static void SetToAldrevoDelphrin();
    static void SetToSablemar();
    static void SetToEskaron();
    static void SetToJorrimac();
    static void SetToOskarelPemberlinQuintrel_ZaberdinLITE();
    static void SetToZembrolBorrivanCasselinFolvesta();
    static void SetToTambrelis();
    static void SetToVerrandelPRO_Corvellin();
    static void SetToAbrevane();
    static void SetToGrendolinHestramorIvorlane();
    static void SetToOskarelPRO();
    static void SetToMordavel();
    static void SetToLorvenne();
    static void SetToSelvadon();
    static void SetToKaldrinPRO();
    static void SetToIrvasco();
    static void SetToMystrel();
    static void SetToJessamor();
    static void SetToKaldrinPRO_U();
    static void SetToRostavelNEW();
    static void SetToDravenor();
    static void SetToRammoren();
    static void SetToVerrandelPRO_G2();
    static void SetToKesterval();
    static void SetToKaldrinPRO_V();
    static void SetToYarrowin();
    static void SetToXantrel();
    static void SetToXantrel7U();
    static void SetToUlvestra();
    static void SetToValdorin();
    static void SetToTrevassin();
    static void SetToUmbrevan();
    static void SetToNestrovan();
    static void SetToLammerin();
    static void SetToYallorin();
    static void SetToLorvennePro();

    // Each getter is a plain read of one static flag, with no look-up and no check that a device
    // was selected first. Because the bodies are inline, the read is compiled into the callers,
    // which must be rebuilt when a getter or the flags change.
    static bool IsSupportZeroLatency() { return m_bZeroLatency; }
    static bool IsSupportLowLatency() { return m_bLowLatency; }
    static bool IsSupportPortBrightness() { return m_bPortBrightness; }
    static bool IsSupportSyncSource() { return m_bSyncSource; }
    static bool IsSupportLongFrame() { return m_bLongFrame; }
    static bool IsSupportTimer() { return m_bSenderTimer; }
    static bool IsSupportSenderRename() { return m_bSenderRename; }
    // The spelling of this name is part of the public interface, so changing it means changing
    // each caller too; the flag behind it is spelled differently.
    static bool IsSupportOpticFibere() { return m_bOpticFiber; }
    static bool IsSupportNetControl() { return m_bNetControl; }
    static bool IsSupportArtnet() { return m_bArtnet; }
    static bool IsSupportDMX() { return m_bDMX; }
    static bool IsSupportColorCube() { return m_bColorCube; }
    static bool IsSupportColorCurve() { return m_bColorCurve; }
    static bool IsSupport3D() { return m_b3D; }
    // Independent of IsSupport3D: each reads its own flag, so a caller interested in either kind
    // has to ask both.
    static bool IsSupportNew3D() { return m_bNew3D; }
    // Answers from m_bLayoutFromSender; search for that name, not the getter's, to find where the
    // value is set.
    static bool IsSupportSendRcvLayOut() { return m_bLayoutFromSender; }
    static bool IsSupportRotate() { return m_bRotate; }
    static bool IsSupportCustomTestPatterns() { return m_bCustomTestPatterns; }
    static bool IsSupportTestPatternCMY() { return m_bSupportCMY; }
    static bool IsSupportSaveProject() { return m_bSaveProject; }
    static bool IsSupportControlSetEDID() { return m_bControlSetEDID; }
    static bool IsVideoBitSupport() { return m_bVideoBit; }
    static bool IsSupportShowFeedstage() { return m_bShowFeedstage; }
    static bool IsVideoDesignGenLock() { return m_bVideoDesignGenLock; }
    // Backed by m_bSupportTake, although the getter is named like IsVideoDesignGenLock above,
    // whose flag does carry the VideoDesign prefix.
    static bool IsVideoDesignTake() { return m_bSupportTake; }
    static bool IsSupportLayerCut() { return m_bSupportLayerCut; }
    static bool IsSupportLayerZoom() { return m_bSupportLayerZoom; }
    static bool IsSupportAdvancedBlendlineLabel() { return m_bSupportAdvancedBlendline; }
    static bool IsSupportPictureAdj() { return m_bSupportShowPictureAdj; }
    static bool IsSupportShowHDR() { return m_bSupportShowHDR; }
    static bool IsSupportControlShowVideo() { return m_bSupportControlShowVideo; }
    static bool IsSupportGostravinchange() { return m_bSupportGostravinchange; }
    static bool IsSupportHDRtoHLG() { return m_bSupportHDRtoHLG; }
    static bool IsSupportBetterGray() { return m_bSupportBetterGray; }
    static bool IsSupportVsyncDelay() { return m_bSupportVsyncDelay; }
    static bool IsSupportScreenColorAndBrt() { return m_bSupportScreenColorAndBrt; }
    static bool IsSupportColorSpace() { return m_bSupportColorSpace; }
    static bool IsSupportAccColorMng() { return m_bSupportAccColorMng; }
    static bool IsSupportInputAudio() { return m_bSupportInputAudio; }
    static bool IsSupportSignalAbnormal() { return m_bSupportSignalAbnormal; }
    static bool IsSupportFrameRemapping() { return m_bSupportFrameRemapping; }
    static bool IsSupportReduceToFull() { return m_bSupportReduceToFull; }
    static bool IsSupportFreeze() { return m_bSupportFreeze; }
    static bool IsSupportBlackScreen() { return m_bSupportBlackScreen; }
    static bool IsSupportTestMode() { return m_bSupportTestMode; }
    // This and IsLayerFixedPosition are separate flags, and neither getter takes the other into
    // account.
    static bool IsLayerFixedLeftTop() { return m_bLayerFixedLeftTop; }
    static bool IsLayerFixedPosition() { return m_bLayerFixedPosition; }
    static bool IsSupportLayerKeepLockInfo() { return m_bSupportLayerKeepLockInfo; }
    static bool IsSupportPresetScene() { return m_bSupportPresetScene; }
    static bool IsSupportSignalChange() { return m_bSupportSignalChange; }

private:
    // No getter returns this value, so outside code cannot ask which device the flags belong to
    // and has to remember its own selection.
    static uint32_t m_curSenderIndex;
    // These are declarations only: each flag also needs one definition in a source file, or the
    // getter that reads it fails to link. Static storage starts zeroed, so a flag is false at
    // start unless its definition gives another value. A new capability therefore takes a member
    // here, a definition and a getter.
    static bool m_bZeroLatency;
    static bool m_bLowLatency;
    static bool m_bPortBrightness;
    static bool m_bSyncSource;
    static bool m_bLongFrame;
    static bool m_bSenderTimer;
    static bool m_bSenderRename;
    static bool m_bOpticFiber;
    static bool m_bNetControl;
    static bool m_bArtnet;
    static bool m_bDMX;
    static bool m_bColorCube;
    static bool m_bColorCurve;
    static bool m_b3D;
    static bool m_bNew3D;
    static bool m_bLayoutFromSender;
    static bool m_bRotate;
    static bool m_bCustomTestPatterns;
    static bool m_bSupportCMY;
    static bool m_bSaveProject;
    static bool m_bControlSetEDID;
    static bool m_bVideoBit;
    static bool m_bShowFeedstage;
    static bool m_bVideoDesignGenLock;
    static bool m_bSupportTake;
    static bool m_bSupportLayerCut;
    static bool m_bSupportLayerZoom;
    static bool m_bSupportAdvancedBlendline;
    static bool m_bSupportShowPictureAdj;
    static bool m_bSupportShowHDR;
    static bool m_bSupportControlShowVideo;
    static bool m_bSupportGostravinchange;
    static bool m_bSupportHDRtoHLG;
    static bool m_bSupportBetterGray;
    static bool m_bSupportVsyncDelay;
    static bool m_bSupportScreenColorAndBrt;
    static bool m_bSupportColorSpace;
    static bool m_bSupportAccColorMng;
    static bool m_bSupportInputAudio;
    static bool m_bSupportSignalAbnormal;
    static bool m_bSupportFrameRemapping;
    static bool m_bSupportReduceToFull;
    static bool m_bSupportFreeze;
    static bool m_bSupportBlackScreen;
    static bool m_bSupportTestMode;
    static bool m_bLayerFixedLeftTop;
    static bool m_bLayerFixedPosition;
    static bool m_bSupportLayerKeepLockInfo;
    static bool m_bSupportPresetScene;
    static bool m_bSupportSignalChange;
};
