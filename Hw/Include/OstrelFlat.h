/*
 * Declares a flat layer of free functions over the device manager's objects, with three small
 * records that some of them exchange. A search builds the device set, one address is made current,
 * detections refresh the engine's records, getters hand out pointers to those records, and set
 * calls pass a parameter struct down. No call carries a session handle, so the state sits behind
 * the library and one caller's search or detection changes what the others see. Parameter structs
 * cross the library boundary, so their layouts belong to the binary contract as much as the
 * function names do.
 */
#pragma once
// The engine's flat functions: each drives the current device set through
// one information or operation object of the device manager and returns the
// operation's result unchanged. Without the object an operation answers
// 0xE0830040 and a getter 0, false or null.
//
// The functions take no lock. A caller that calls them from more than one
// thread, or beside other users of the engine, brackets each call (and each
// use of a record a getter returned) with IDeviceManager::Lock and Unlock
// (GetHwDeviceManager()->Lock() ... ->Unlock()): unbracketed, a getter beside
// a search reads records the search freed, and two detections free the same
// records twice.
#include <cstdint>

#include "HwFuncCardDefine.h"
#include "HwRcvCaliParam.h"
#include "HwReceiverInfo.h"
#include "HwReceiverModule.h"
#include "HwReceiverParamDefine.h"
#include "IDeviceObjects.h"
#include "OstrelDeviceExport.h"
#include "ProcessorSDefine.h"
#include "ProcessorVDefine.h"
#include "ProcessorZDefine.h"

// The types from here on are declared without a definition, which is enough because the functions
// below return pointers to them. Code that reads a field, or takes sizeof, needs the full
// definition in view. Keep the class or struct key equal to the one in the definition: MSVC
// encodes it in C++ symbol names, return types included, so a mismatch can leave a function
// unresolved at link time.
class CDeviceOtherInfo;
struct SBoardMark;
struct SGroupColorInfo;
struct SGroupOtherInfo;
struct SGroupSpliceInfo;
struct SInputVideoClipInfo;
struct SInputVideoColorInfo;
struct SInputVideoEDIDInfo;
struct SInputVideoLogoInfo;
struct SInputVideoNameInfo;
namespace hwvideo {
// Has to be declared inside hwvideo, since a type of the same name in the global namespace is a
// different type to the compiler. Declared outside, it would no longer be the type that
// OstrelProcessorVGetInputVideoSignalInfo returns.
struct SInputVideoSignalInfo;
}  // namespace hwvideo
struct SInputVideoSubtitleInfo;
struct SNetPortInfo;
struct SSceneInfo;
struct SVRegularBasicInfo;
struct SVRegularLockInfo;
struct SVRegularPortGroup;
struct SVersionInfo;

// The record of OstrelModuleReadLabel: the low bytes of the selectors name
// the receiving card, the group and the module; the label comes back.
struct SModuleReadLabel {
    // The member defaults zero the whole record, label included, when a caller writes a plain
    // declaration of it, so no leftover stack bytes reach the call. The layout is 4 + 4 + 12 + 512
    // = 532 bytes, without padding. The sender is signed here, while most receiving-card calls
    // take it as uint32_t; the conversion keeps the bits.
    int32_t sender = 0;
    int32_t port = 0;
    // Since the low byte alone does the naming, values that differ only in the upper 24 bits name
    // the same target: 5 and 261 (0x105) both give 5. Keep the numbers within 0 to 255, or two
    // different selectors may meet on one module.
    int32_t selector[3] = {};
    // Filled by the call, in the same record that carried the request. No length comes back beside
    // it, and bytes that a call leaves unwritten keep their former content, so start each read
    // from a fresh record rather than reusing the last one.
    uint8_t label[512] = {};
};

// The area of OstrelReceiverSavePortArea, 16 bytes as callers lay it out.
struct SFlatPortArea {
    // The four coordinates are 16 bits wide, so the largest value is 65535. A wider integer
    // assigned here wraps modulo 65536: 70000 would be stored as 4464. Check the range before
    // filling the area, because the conversion itself reports nothing.
    uint16_t left = 0;
    uint16_t top = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    // Holds bytes 8 and 9, so that data starts at offset 10. Removing it would shift data and
    // shrink the struct to 14 bytes, which the assertion below rejects.
    uint8_t reserved[2] = {};
    // A byte array has no alignment need, so it can start at offset 10 and end exactly at 16. A
    // uint32_t placed here instead would be moved up to offset 12, leaving a gap that callers with
    // the present layout do not have.
    uint8_t data[6] = {};
};
// Adds up as 4 x 2 + 2 + 6 = 16 and stops the build when a member is added, removed or resized. It
// does not notice two members of equal size changing places, for example width and height, so the
// order has to be kept by hand.
static_assert(sizeof(SFlatPortArea) == 16, "the port area is 16 bytes");

// The lock block of a receiving card (OstrelReceiverSetRcvEncryptInfo).
struct SRcvEncryptInfo {
    // The alignment applies to the struct as a whole, not just to the flag. With 8-byte pointers
    // the members lie at 0, 8 and 16 and the size is 24. With 4-byte pointers they lie at 0, 4 and
    // 8, and the 12 bytes used are rounded up to 16. Without alignas the 32-bit size would be 12.
    alignas(8) bool bLock = false;
    // Points at bytes that the caller owns. Passing the struct by value copies this pointer and
    // not the bytes behind it, so the buffer has to stay alive and unchanged at least until
    // OstrelReceiverSetRcvEncryptInfo returns.
    const uint8_t* pData = nullptr;
    // Goes together with pData: the struct has no other record of where the bytes end, so set both
    // or leave both at their defaults of null and 0. The type is signed, so a size computed as
    // size_t has to fit in an int32_t first.
    int32_t length = 0;
};

// ---- the device manager and the current set
extern "C" {
// A search frees the records of the former set, so a pointer taken from a getter before this call
// must not be used after it, even on the same thread; fetch it again. Compare the result as
// uint32_t: 0xE0830040 has its top bit set and turns into -528285632 when stored in a 32-bit int.
OSTRELDEVICE_EXPORT uint32_t OstrelSearchAllDevice();
// Gives 0 when the object behind it is absent as well as when the set holds no device, so a 0
// alone does not tell a caller that a search ran and found nothing. The result of
// OstrelSearchAllDevice is the place to look for that.
OSTRELDEVICE_EXPORT int OstrelGetDeviceCounts();
// The class is delivered through out, and the return value is a separate number. Give out a known
// starting value and look at the return value before relying on it, so that an unwritten variable
// is not taken for a class.
OSTRELDEVICE_EXPORT uint32_t OstrelGetDeviceClass(int* out);
OSTRELDEVICE_EXPORT bool OstrelGetDeviceIsNetConnected();
// Delivers the address as an unsigned int, the same type that OstrelChangeCurDeviceSet takes. A
// caller can therefore note the current address, switch to another set and later switch back,
// provided that the whole sequence is kept under one Lock, since the current set is shared.
OSTRELDEVICE_EXPORT uint32_t OstrelGetCurDeviceIp(unsigned int* addr);
// No capacity is passed, so the function cannot know where the caller's array ends; the array has
// to be large enough before the call. Keep the step that sizes it and this call inside one Lock,
// or a search in between can change the number of addresses.
OSTRELDEVICE_EXPORT int OstrelGetAllDeviceIp(unsigned int* out);
OSTRELDEVICE_EXPORT uint32_t OstrelDisconnectAllDevice();
// Redirects later calls, because the functions here work on the current set and do not name one
// themselves. The switch is seen by other users of the engine too: hold the Lock from the change
// through to the last call that depends on it, otherwise another thread's switch can send a
// command to the wrong devices.
OSTRELDEVICE_EXPORT uint32_t OstrelChangeCurDeviceSet(unsigned int addr);
}

// ---- function cards
extern "C" {
// The second argument is a uint8_t, unlike the int port of the receiving-card calls. A larger
// integer is cut to its low byte without an error: 256 arrives as 0 and 257 as 1. Check the range
// before calling any function in this block that has a uint8_t parameter.
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardDetectAll(uint32_t a0, uint8_t a1);
// The sender, port and card are separate numbers of different widths. All three convert implicitly
// from int, so arguments in the wrong order still compile; at most a narrowing warning shows it.
// Records fetched earlier should be fetched again after a detection, since detections free
// records.
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardDetectOne(uint32_t sender, uint8_t port, int card);
// The pointer leads to a record of the engine, not to a copy, so the caller must neither delete it
// nor keep it past the next search or detection. Test it for null first, and copy out the fields
// needed later while the Lock is still held.
OSTRELDEVICE_EXPORT SNewFuncCardInfo* OstrelFuncCardGetInfo(int a0);
// Takes three numbers where OstrelFuncCardGetInfo takes one, so the two are not interchangeable
// with the same first argument. Here the first is a signed int, whereas the detect calls take a
// uint32_t: 0x80000001 becomes -2147483647, with the same bits.
OSTRELDEVICE_EXPORT SNewFuncCardInfo* OstrelFuncCardGetInfoEx(int a0, int a1, int a2);
OSTRELDEVICE_EXPORT int OstrelFuncCardGetCount();
// The struct travels by value, so the callee works on its own copy and the caller may reuse or
// change its variable once the call is back. The price is that both sides must be compiled with
// the same definition: extern "C" symbols carry no parameter types, so a stale caller still links
// and then passes a differently shaped argument.
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardSaveFuncCardParam(uint32_t a0, uint8_t a1, int a2,
                                                             SSaveFuncCardParam a3);
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardSetBrightCurveParam(uint32_t a0, uint8_t a1, int a2,
                                                               SBrightCurveParam a3);
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardSetLuxmeterTable(uint32_t a0, uint8_t a1, int a2,
                                                            SLuxmeterTableParam a3);
// The relay calls have one parameter type each: automatic condition, manual switching, timing and
// names. Since the types differ, handing one call the struct of another fails to compile, which is
// the check that their otherwise identical first three parameters cannot give.
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardSetRelayAutoCtrlCondition(uint32_t a0, uint8_t a1,
                                                                     int a2, SRelayAutoCtrlInfo a3);
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardSetRelayManually(uint32_t a0, uint8_t a1, int a2,
                                                            SSetRelayManuallyParam a3);
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardSetRelayTimingCtrlCmd(uint32_t a0, uint8_t a1, int a2,
                                                                 SRelayTimingCtrlSet a3);
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardSetRelayNameInfo(uint32_t a0, uint8_t a1, int a2,
                                                            SRelayNameInfo a3);
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardSetFuncCardTime(uint32_t a0, uint8_t a1, int a2,
                                                           SFuncCardTime a3);
// Takes SResetFactoryParam, which is a different type from the SResetFactory of
// OstrelProcessorSResetFactory. The two names are close, but a value of one does not stand in for
// the other.
OSTRELDEVICE_EXPORT uint32_t OstrelFuncCardResetFactory(uint32_t a0, uint8_t a1, int a2,
                                                        SResetFactoryParam a3);
}

// ---- modules behind the receiving cards
extern "C" {
// Module calls take the port as int, where the function-card block uses uint8_t, so a port number
// is not narrowed here. The struct at the end says how to detect and is copied; results are not
// written back into it and have to be fetched with the state getters.
OSTRELDEVICE_EXPORT uint32_t OstrelModuleDetectStateInfo(uint32_t a0, int a1,
                                                         SDetectModuleStateParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelModuleDetectMonitorInfo(uint32_t a0, int a1, int a2,
                                                           SQuickDetectModuleMonitorParam a3);
// Reads one state record by a single number, while the Ex form below takes three. A null answer
// also covers the case without the object, so test for it before the first field access. The
// record remains the engine's and lives until a search or detection frees it.
OSTRELDEVICE_EXPORT SRcvModuleStateInfo* OstrelModuleGetStateInfo(int a0);
OSTRELDEVICE_EXPORT SRcvModuleStateInfo* OstrelModuleGetStateInfoEx(uint32_t a0, int a1, int a2);
// State and monitor data are separate records with separate detect calls,
// OstrelModuleDetectStateInfo and OstrelModuleDetectMonitorInfo. Refreshing one kind is no ground
// to assume that the other is fresh too.
OSTRELDEVICE_EXPORT SRcvModuleMonitorInfo* OstrelModuleGetMonitorInfo(int a0);
OSTRELDEVICE_EXPORT SRcvModuleMonitorInfo* OstrelModuleGetMonitorInfoEx(uint32_t a0, int a1,
                                                                        int a2);
// Take the count and walk the records under a single Lock. If the Lock is released between the
// two, a detection on another thread can shorten the list, and an index below the old count may no
// longer be valid.
OSTRELDEVICE_EXPORT int OstrelModuleGetCount();
OSTRELDEVICE_EXPORT int OstrelModuleGetCountEx(uint32_t sender, int port);
// The labels come as a pointer with an int beside it and the options follow by value. The pointer
// is not const, so the signature does not promise that the array comes back unchanged; pass a copy
// where the original still matters. OstrelModuleSendLabel has the same parameters, so the function
// name alone separates clearing from sending.
OSTRELDEVICE_EXPORT uint32_t OstrelModuleClearLabel(SModuleLable* a0, int a1,
                                                    SModuleLableOPParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelModuleSendLabel(SModuleLable* a0, int a1,
                                                   SModuleLableOPParam a2);
// The one record serves as request and answer: sender, port and selector go in, label comes out.
// It must therefore be a writable object that outlives the call, and two threads must not share
// one.
OSTRELDEVICE_EXPORT uint32_t OstrelModuleReadLabel(SModuleReadLabel* record);
// No element count goes with coef; width and height are the only extents the call receives. A
// rectangle of 128 by 64 covers 8192 positions, so an array prepared for a smaller rectangle must
// not be passed with these sizes. The three flags at the end are plain bools, and swapping two of
// them compiles without a word.
OSTRELDEVICE_EXPORT uint32_t OstrelModuleSendOrSaveCaliCoef(int sender, int port, int left, int top,
                                                            int width, int height,
                                                            S9FloatCoef* coef, bool flag1,
                                                            bool flag2, bool flag3);
// Writes into a buffer whose size is not passed, and in contrast to the send call there is no
// rectangle either. The caller has to know the full extent behind the sender and port beforehand,
// because the function has nothing to check it against.
OSTRELDEVICE_EXPORT uint32_t OstrelModuleReadbackCaliCoef(int sender, int port, S9FloatCoef* buffer,
                                                          bool flag1, bool flag2);
}

// ---- play boxes
extern "C" {
// The play-box functions take no device argument, so they answer for the current set. After
// OstrelChangeCurDeviceSet the same call can speak of another box; read the values that belong
// together under one Lock. A false here may also mean that the object is absent.
OSTRELDEVICE_EXPORT bool OstrelPlayBoxGetIsUSBConnected();
OSTRELDEVICE_EXPORT int OstrelPlayBoxGetPortCount();
OSTRELDEVICE_EXPORT unsigned int OstrelPlayBoxGetVersion();
// The buffer belongs to the caller and its size goes in as a plain int, so the length of the text
// does not come back. When the answer is false, do not use the buffer as a string: there is no
// promise that anything, not even a terminating zero, was written.
OSTRELDEVICE_EXPORT bool OstrelPlayBoxGetSerial(char* a0, int a1);
OSTRELDEVICE_EXPORT bool OstrelPlayBoxGetIPAddr(char* a0, int a1);
OSTRELDEVICE_EXPORT bool OstrelPlayBoxGetType(char* a0, int a1);
OSTRELDEVICE_EXPORT bool OstrelPlayBoxGetName(char* a0, int a1);
// Returns the version as text, while OstrelPlayBoxGetVersion returns it as a number in which 0
// also stands for an absent object. The bool of this form keeps failure apart from the value.
OSTRELDEVICE_EXPORT bool OstrelPlayBoxGetVersionString(char* buffer, int size);
}

// ---- S-family senders
extern "C" {
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSDetectAll();
// Names one device by an unsigned number, whereas OstrelProcessorSGetInfo below takes a signed
// int. Both convert silently into each other, so the compiler does not object when one is passed
// for the other.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSDetectOne(unsigned int a0);
OSTRELDEVICE_EXPORT SSenderCardInfo* OstrelProcessorSGetInfo(int a0);
// Expects an index, not the id that OstrelProcessorSGetTypeNameAndVersion takes. An id passed here
// by mistake compiles, since unsigned int converts to int, but it asks for a position far outside
// the list.
OSTRELDEVICE_EXPORT int OstrelProcessorSGetPortCount(int index);
// Without the object this gives 0.0, the same number as a port that carries no load. Code that
// balances ports by this figure should first make sure that the device is there, for instance
// through a non-null record.
OSTRELDEVICE_EXPORT double OstrelProcessorSGetPortUsePercent(unsigned int a0, int a1, int a2);
// The length is a non-const reference, so the call needs an int variable; a literal such as 64
// does not bind to it. The call can leave another value in it, so set it again before each use
// instead of handing on the number from the previous call. Null is a possible return, so do not
// print the result unchecked.
OSTRELDEVICE_EXPORT char* OstrelProcessorSGetTypeNameAndVersion(unsigned int id, char* buffer,
                                                                int& length);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorSSetRealtimeBrightColorTemp(unsigned int a0, SSRealtimeBrightColorTemp a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetScreenShowOnOrOff(unsigned int a0,
                                                                  SSScreenShowOnOrOff a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetBanAllPortOutput(unsigned int a0,
                                                                 SSBanAllPortOutput a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetScreenLocked(unsigned int a0, SSScreenLocked a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetName(unsigned int a0, SSPrcName a1);
// Takes a pointer and an int where the calls before it take one id;
// OstrelProcessorZSetUH5RelayStatus names such a pair ids and count. The parameter struct is
// single, so the same values go with the whole list. For one device pass the address of its id and
// 1.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetDMXParam(unsigned int* a0, int a1, SSDMXParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetIPAddr(unsigned int* a0, int a1, SSIPAddrParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetLayoutFromProcessor(unsigned int a0,
                                                                    SSLayoutFromPrcParam a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetBrightness(unsigned int* a0, int a1,
                                                           SSBrightness a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetColorTemperature(unsigned int* a0, int a1,
                                                                 SSColorTemperature a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetEnablePeriodBrightAdj(unsigned int* a0, int a1,
                                                                      SSPeriodBrightAdjEnable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetPictureAdjust(unsigned int* a0, int a1,
                                                              SSPictureAdjust a2);
// Carries no parameter struct, just the pointer and the int. The int has to match the array behind
// the pointer, as the callee has no other way of telling where the list ends.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSaveSettings(unsigned int* a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSResetFactory(unsigned int a0, SResetFactory a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetRTCBeginTime(unsigned int a0,
                                                             SSSetDateTimeParam a1);
// One id by value, so running the same test mode on several senders needs one call for each, and
// each result has to be looked at separately. A failure halfway leaves the earlier senders already
// changed.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetTestMode(unsigned int a0, SSTestModeParam a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetCameraCorrect(unsigned int a0,
                                                              SSCameraCorrectParam a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetSeamColorEnable(unsigned int a0,
                                                                SSSeamColorEnable a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorSSetSeamCrosshairsCoordinate(unsigned int a0, SSSeamCrosshairsCoordinate a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetPrcPortArea(unsigned int a0, SSPortArea a1);
// The table goes in by value and comes back through a reference in
// OstrelProcessorSGetPeriodBrightTable. To change a single entry, read the table first, edit it
// and send it back whole, because this call hands over the complete struct and not just the edited
// part.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSetPeriodBrightTable(unsigned int a0,
                                                                  SSPeriodBrightTable a1);
// Fills the caller's struct and reports success through the return value, unlike the getters that
// return a pointer. The result is a copy, so it stays usable after a later search. Use it only
// once the return value has been checked.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSGetPeriodBrightTable(unsigned int a0,
                                                                  SSPeriodBrightTable& a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorSSendEDIDParam(unsigned int a0, SSEDIDParam a1);
}

// ---- video processors
extern "C" {
// The detect calls come in a wide form for everything and narrow forms for one kind of data. They
// answer with a result code and not with the data, which is read afterwards through the getters.
// Pointers obtained before a detection should be dropped and fetched again, because a detection
// frees records.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectAll();
// The second argument tells the detection what to cover, in a struct copied at the call.
// OstrelProcessorVDetectSimpleInfo and its neighbours need no such struct, as the choice lies in
// the function name.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectOne(unsigned int a0, SVDetectPrcParam a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectSimpleInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectBasicInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectNetInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectVSyncInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectEncryptInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectPortGroupInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectAllInputVideoInfo(unsigned int a0);
// The four numbers alternate between unsigned and signed, and each converts silently into the
// other, so the compiler does not catch arguments in the wrong order. The narrower calls below
// have just an id and one further number.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectInputVideoInfo(unsigned int a0, int a1,
                                                                  unsigned int a2, int a3);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectInputVideoNameInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectInputVideoSignalInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectInputVideoClipInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectInputVideoSubtitleInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectInputVideoLogoInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectInputVideoEDIDInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectInputVideoColorInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectInputVideoBalancedInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectOneInputVideoAllInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectAllOutputVideoInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectOutputVideoSignalInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectOutputVideoNameInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectAllBoardVersionInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectVersionInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectAllBoardTemperatureInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectAllOutputPortInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectGroupVaildCountForBuildObject(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectCurrentGroupTotalInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectOneGroupTotalInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectAllGroupTotalInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectAllScreenGroupNameInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupNameInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupEDIDInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupSubtitleInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupLogoInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupColorInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupExactColorInfo(unsigned int a0,
                                                                             int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupHdrInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupOutputSpliceInfo(unsigned int a0,
                                                                               int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupCuttingLineInfo(unsigned int a0,
                                                                              int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenStateInfo(unsigned int a0, int a1);
// The last argument is unsigned while the one before it is signed. A negative number passed there
// wraps: -1 arrives as 4294967295, so a marker value of that kind must not be forwarded from other
// code unchecked.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectGroupSplicePortInfo(unsigned int a0, int a1,
                                                                       unsigned int a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupLayerInfo(unsigned int a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupSceneTotalInfo(unsigned int a0,
                                                                             int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupPresetSceneName(unsigned int a0,
                                                                              int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectScreenGroupPresetSceneContent(unsigned int a0,
                                                                                 int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectOtherInfo(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectBoardCountInfo(unsigned int a0);
// Takes an index, as OstrelProcessorSGetPortCount does, while the getters below take an id. A 0
// covers both a processor without ports and the case without the object.
OSTRELDEVICE_EXPORT int OstrelProcessorVGetPortCount(int index);
OSTRELDEVICE_EXPORT double OstrelProcessorVGetPortUsePercent(unsigned int a0, int a1, int a2);
// The getters from here to OstrelProcessorVGetProcessorOtherInfo return pointers to const: the
// records are for reading, and changes go through the set calls. Casting the const away would
// alter the engine's own data without sending anything to a device.
OSTRELDEVICE_EXPORT const SVRegularLockInfo* OstrelProcessorVGetEncryptInfo(unsigned int id);
OSTRELDEVICE_EXPORT const SVRegularPortGroup* OstrelProcessorVGetPortGroupInfo(unsigned int id);
OSTRELDEVICE_EXPORT const SVRegularBasicInfo* OstrelProcessorVGetProcessorBasicInfo(
    unsigned int id);
// Slots are numbered separately from the inputs on a board and from ports, yet all of these are
// plain ints. The pointer can be null, so check it before reading the mark, and stay under the
// Lock until the reading is done.
OSTRELDEVICE_EXPORT const SBoardMark* OstrelProcessorVGetBoardMark(unsigned int id, int slot);
// Looks a port up by one absolute index, so no slot is passed. An index counted within a single
// board is a different number in general and must be converted before it is used here.
OSTRELDEVICE_EXPORT const SNetPortInfo* OstrelProcessorVGetNetPortInfoByAbsPortIndex(
    unsigned int id, int port);
// FPGA and ARM versions come back as the same record type, so the type does not tell which was
// asked for. Code that collects both has to note the kind itself, together with the slot and index
// used.
OSTRELDEVICE_EXPORT const SVersionInfo* OstrelProcessorVGetFPGAVersionInfo(unsigned int id,
                                                                           int slot, int index);
OSTRELDEVICE_EXPORT const SVersionInfo* OstrelProcessorVGetARMVersionInfo(unsigned int id, int slot,
                                                                          int index);
OSTRELDEVICE_EXPORT const SGroupColorInfo* OstrelProcessorVGetScreenGroupColorInfo(unsigned int id,
                                                                                   int group);
OSTRELDEVICE_EXPORT const SGroupOtherInfo* OstrelProcessorVGetScreenStateInfo(unsigned int id,
                                                                              int group);
OSTRELDEVICE_EXPORT const SGroupSpliceInfo* OstrelProcessorVGetScreenGroupOutputSpliceInfo(
    unsigned int id, int group);
OSTRELDEVICE_EXPORT const CDeviceOtherInfo* OstrelProcessorVGetProcessorOtherInfo(unsigned int id);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetNetInfo(unsigned int a0, SVProcessorNetInfo a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetName(unsigned int a0, SVProcessorName a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetLoginFlag(unsigned int a0, SVProcessorLoginFlag a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetUserInfo(unsigned int a0,
                                                         SVSetProcessorUserInfo a1);
// Applies one date and time to a list of processors given by pointer and int. The struct is built
// once by the caller, so the value that is sent does not advance while the list is worked through.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetDateTime(unsigned int* a0, int a1,
                                                         SVSetProcessorDateTime a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetEnCryptEndDataTime(unsigned int* a0, int a1,
                                                                   SVSetProcessorEncryptEndDate a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetEnCryptFlag(unsigned int* a0, int a1,
                                                            SVSetProcessorEncryptFlag a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetVSyncSource(unsigned int a0, SVSetVSyncSource a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetVSyncInputSignal(unsigned int a0,
                                                                 SVSetVSyncInputSiganl a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetVSyncTimeInterval(unsigned int a0,
                                                                  SVSetVSyncTimeInterval a1);
// The processors here are named by a list, whereas most set calls of this block take one id.
// Taking the address of a single id and passing 1 makes the two forms work together.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSaveSettings(unsigned int* a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetRestoreFactorySet(unsigned int* a0, int a1,
                                                                  SVSetRestoreFactorySet a2);
// Needs nothing but the id: there is no struct and no list. Since the return value is all that
// comes back, it has to be checked before the caller goes on.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetBatchOperation(unsigned int a0);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetLayoutFromProcessor(unsigned int* a0, int a1,
                                                                    SVLayoutFromPrcParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetVideoAbnormalCloseOut(unsigned int* a0, int a1,
                                                                      SVVideoAbnormalCloseOut a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetPortGroupEnable(unsigned int a0,
                                                                SVPortGroupEnable a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetPortGroupName(unsigned int a0, SVPortGroupName a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetPortGroupPortFlag(unsigned int a0,
                                                                  SVPortGroupPortFlag a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetPortGroupBright(unsigned int a0,
                                                                SVPortGroupBright a1);
// Input settings are split into one function for each property, each with its own struct. Setting
// several properties therefore means several commands, and when one fails the ones before it stay
// in force. A caller that needs all or nothing has to restore the earlier values itself.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoName(unsigned int a0,
                                                               SVSetInputVideonName a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoClipSwitch(unsigned int a0,
                                                                     SVSetInputVideoClipSwitch a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoClip(unsigned int a0,
                                                               SVSetInputVideoClip a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoEDID(unsigned int a0,
                                                               SVSetInputVideoEDID a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoNoDelay(unsigned int a0,
                                                                  SVSetInputVideoNoDelay a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoGrayExpand(unsigned int a0,
                                                                     SVSetInputVideoGrayExpand a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoSubtitleParam(unsigned int a0,
                                                                        SVSetInputVideoSubtitle a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoSubtitleCoordinate(
    unsigned int a0, SVSetInputVideoSubtitleCoordinate a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetInputVideoSubtitleSwitch(unsigned int a0, SVSetInputVideoSubtitleSwitch a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetInputVideoLogoCoordinate(unsigned int a0, SVSetInputVideoLogoCoordinate a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoLogoSwitch(unsigned int a0,
                                                                     SVSetInputVideoLogoSwitch a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoBright(unsigned int a0,
                                                                 SVSetInputVideoBright a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetInputVideoColorTemperature(unsigned int a0, SVSetInputVideoColorTemperature a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoHue(unsigned int a0,
                                                              SVSetInputVideoHue a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoSaturation(unsigned int a0,
                                                                     SVSetInputVideoSaturation a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoLuminanceCompensation(
    unsigned int a0, SVSetInputVideoLuminanceCompensation a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoContrast(unsigned int a0,
                                                                   SVSetInputVideoContrast a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoBalance(unsigned int a0,
                                                                  SVSetInputVideoBalanced a1);
// Input and output names use different structs, so the compiler stops a name meant for an input
// from being sent to an output. The same holds for the screen-group name further down.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetOutputVideoName(unsigned int a0,
                                                                SVSetOutputVideoName a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetPortControlArea(unsigned int a0,
                                                                SVPortControlArea a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetOutputPortBackUp(unsigned int a0,
                                                                 SVSetOutputPortBackUp a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetComplexLayout(unsigned int a0,
                                                              SVSetComplexLayout a1);
// Saving, loading, naming, deleting and colouring a scene are separate calls with separate
// structs. Nothing in the signatures ties them together, so the group and scene numbers must be
// repeated correctly in each. OstrelProcessorVGetIsEffectiveScene answers whether a given scene is
// effective.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSavePresetScene(unsigned int a0, SVSaveScene a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVLoadingPresetScene(unsigned int a0, SVLoadingScene a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetPresetSceneName(unsigned int a0, SVSetSceneName a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDeletePresetScene(unsigned int a0, SVDeleteScene a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetPresetSceneColor(unsigned int a0, SVPresetColor a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetScreenGroupCuttingLineSwitch(unsigned int a0, SVSetCuttingLineSwitch a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetScreenGroupCuttingLineCoordinate(unsigned int a0, SVSetCuttingLineCoordinate a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenOnOrOff(unsigned int a0,
                                                              SVSetScreenOnOrOff a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenLockScreen(unsigned int a0,
                                                                 SVSetScreenLockScreen a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenTestMode(unsigned int a0,
                                                               SVSetScreenTestMode a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenTestModeRGB(unsigned int a0,
                                                                  SVSetScreenTestModeRGB a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupSeamsSwitch(unsigned int a0,
                                                                       SVSetGroupSeamsSwitch a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetScreenGroupSeamsCrosshair(unsigned int a0, SVSetGroupSeamsCrosshair a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupCameraCorrect(unsigned int a0,
                                                                         SVCameraCorrectParam a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputLayerFeedstage(unsigned int a0,
                                                                    SVSetInputLayerFeedstage a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputLayerCoordinate(unsigned int a0,
                                                                     SVSetInputLayerCoordinate a1);
// The original coordinates of a layer have their own type, apart from SVSetInputLayerCoordinate
// above. The two calls cannot be mixed up by passing the wrong struct, and setting one does not
// supply a value for the other.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputLayerOriginalCoordinate(
    unsigned int a0, SVSetInputLayerOriginalCoordinate a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDeleteInputLayer(unsigned int a0, SVDeleteLayer a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVChangeWindowOrder(unsigned int a0,
                                                               SVChangeWindowOrder a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGrounpSubtitleParam(unsigned int a0,
                                                                          SVSetGroupSubtitle a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetScreenGroupSubtitleCoordinate(unsigned int a0, SVSetGroupSubtitleCoordinate a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetScreenGroupSubtitleSwitch(unsigned int a0, SVSetGroupSubtitleSwitch a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetScreenGroupLogoCoordinate(unsigned int a0, SVSetGroupLogoCoordinate a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupLogoSwitch(unsigned int a0,
                                                                      SVSetGroupLogoSwitch a1);
// Brightness goes to a list of processors, while the red, green and blue calls below take one id.
// For three processors, brightness is a single call but one colour channel is three calls, with
// three results to check.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupBright(unsigned int* a0, int a1,
                                                                  SVSetGroupBright a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupColorTemperatureSwitch(
    unsigned int* a0, int a1, SVSetGroupColorTemperatureSwitch a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupColorTemperature(
    unsigned int* a0, int a1, SVSetGroupColorTemperature a2);
// Each colour channel has its own command and its own struct type. A full colour is three calls,
// red, green and blue, so other users can see a mixed state in between; if the second call fails,
// red is already changed and the other two are not.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupColorRed(unsigned int a0,
                                                                    SVSetGroupColorRed a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupColorGreen(unsigned int a0,
                                                                      SVSetGroupColorGreen a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupColorBlue(unsigned int a0,
                                                                     SVSetGroupColorBlue a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupTone(unsigned int a0,
                                                                SVSetGroupColorTone a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupSaturation(unsigned int a0,
                                                                      SVSetGroupColorSaturation a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetScreenGroupBrightCompensation(unsigned int a0, SVSetGroupBrightCompensation a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetScreenGroupBrightContrast(unsigned int a0, SVSetGroupBrightContrast a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenLowBright(unsigned int a0,
                                                                SVSetScreenLowBright a1);
// The exact-colour calls hand over one aspect at a time: the switch, the output space, and the LCP
// and LCB settings with their modes and measured colours. A caller that changes a mode together
// with its values makes several calls and has to check each result.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetExactColorEnable(unsigned int a0,
                                                                 SVSetExactColorEnable a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetExactColorOutSpaceMode(unsigned int a0, SVSetExactColorOutSpaceMode a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetExactColorOutSpaceCustomColor(
    unsigned int a0, SVSetExactColorOutSpaceCustomColor a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetExactColorLCPColorMode(unsigned int a0, SVSetExactColorLCPColorMode a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetExactColorLCPMeasureColor(unsigned int a0, SVSetExactColorLCPMeasureColor a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetExactColorLCBColorMode(unsigned int a0, SVSetExactColorLCBColorMode a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetExactColorLCBStandColorSpace(
    unsigned int a0, SVSetExactColorLCBStandColorSpace a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetExactColorLCBLuminance(unsigned int a0, SVSetExactColorLCBLuminance a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetExactColorLCBMeasureColor(unsigned int a0, SVSetExactColorLCBMeasureColor a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetHdrMode(unsigned int a0, SVSetHdrMode a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetHdrDynamicCalibra(unsigned int a0,
                                                                  SVSetHdrDynamicCaliEnable a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupName(unsigned int a0, SVSetGroupName a1);
// The struct name is part of the source interface but not of this symbol, because extern "C" names
// leave out parameter types. Renaming the type breaks callers at compile time, while renaming the
// function breaks those that look it up by name at run time.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupEDID(unsigned int a0,
                                                                SVSetGrounpEDID a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupSwitchover(unsigned int a0,
                                                                      SVSetGroupSwitchover a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupCanvas(unsigned int a0,
                                                                  SVSetGroupCanvas a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupOutputSplice(unsigned int a0,
                                                                        SVSetGroupOutputSplice a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetScreenGroupOutputName(unsigned int a0,
                                                                      SVSetGroupOutputName a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetScreenGroupOutputSignal(unsigned int a0, SVSetSignalForGroupOutput a1);
OSTRELDEVICE_EXPORT uint32_t
OstrelProcessorVSetScreenGroupOutputCoordinate(unsigned int a0, SVSetGroupOutputCoordinate a1);
}
// Stands outside the extern "C" blocks, as do the declarations down to the Z-family section. Their
// symbols are C++ names that encode the parameter types, so GetProcAddress or dlsym does not find
// them under the plain name, and a changed parameter type shows up as a link error. Moving one
// into a block changes its exported name and breaks callers already built.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVDetectWebInfo(unsigned int a0, char* a1, int& a2);
// The text pointer is not const, so a string literal cannot be passed directly in current C++; use
// a writable array. The length goes in by value, whereas the detect call above has a reference
// that can also bring a length back.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetWebParam(unsigned int id, char* text, int length);
OSTRELDEVICE_EXPORT char* OstrelProcessorVGetTypeNameAndVersion(unsigned int id, char* buffer,
                                                                int& length);
// Two int pointers stand side by side, so swapping slots and count compiles. The slots found here
// are what the slot parameter of the getters below expects: ask for the slots of a board class,
// take the number of videos of each slot, then read by id, slot and video.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVGetBoardSlotNumIndex(unsigned int id, int* slots,
                                                                  int* count, int boardClass);
// Gives the bound for the video argument of the getters that follow. With a count of 4 there are
// four inputs to ask for, and with 0 there is nothing to loop over; the 0 also covers an absent
// object.
OSTRELDEVICE_EXPORT int OstrelProcessorVGetBoardVideoCount(unsigned int id, int slot);
// Needs the processor, the slot and the video number together, since a video number by itself
// repeats from board to board. The record is read-only and may be null. Copy the name before
// unlocking if it is kept, for instance for display.
OSTRELDEVICE_EXPORT const SInputVideoNameInfo* OstrelProcessorVGetInputVideoName(unsigned int id,
                                                                                 int slot,
                                                                                 int video);
// The return type carries its namespace, so callers that store the pointer have to write hwvideo::
// or use auto. It follows the same rules on null, lifetime and locking as the name getter above.
OSTRELDEVICE_EXPORT const hwvideo::SInputVideoSignalInfo* OstrelProcessorVGetInputVideoSignalInfo(
    unsigned int id, int slot, int video);
OSTRELDEVICE_EXPORT const SInputVideoClipInfo* OstrelProcessorVGetInputVideoClipInfo(
    unsigned int id, int slot, int video);
OSTRELDEVICE_EXPORT const SInputVideoEDIDInfo* OstrelProcessorVGetInputVideoEDIDInfo(
    unsigned int id, int slot, int video);
OSTRELDEVICE_EXPORT const SInputVideoSubtitleInfo* OstrelProcessorVGetInputVideoSubtitleInfo(
    unsigned int id, int slot, int video);
OSTRELDEVICE_EXPORT const SInputVideoLogoInfo* OstrelProcessorVGetInputVideoLogoInfo(
    unsigned int id, int slot, int video);
OSTRELDEVICE_EXPORT const SInputVideoColorInfo* OstrelProcessorVGetInputVideoColorInfo(
    unsigned int id, int slot, int video);
// A false can mean that the scene is not effective or that the object is absent. Call it before
// using the scene, and within the same Lock as OstrelProcessorVGetScreenGroupSceneNameInfo, so
// that both answers describe the same state.
OSTRELDEVICE_EXPORT bool OstrelProcessorVGetIsEffectiveScene(unsigned int id, int group, int scene);
OSTRELDEVICE_EXPORT const SSceneInfo* OstrelProcessorVGetScreenGroupSceneNameInfo(unsigned int id,
                                                                                  int group,
                                                                                  int scene);
// Has C++ linkage, while its neighbour in meaning, OstrelProcessorVSetInputVideoColorTemperature,
// has C linkage. Code that loads the library by plain function names reaches the latter but not
// this one; code that links against the library and includes this header can use both.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorVSetInputVideoColorTemperatureSwitch(
    unsigned int a0, SVSetInputVideoColorTemperatureSwitch a1);

// ---- Z-family senders
extern "C" {
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZDetectAll();
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZDetectOne(unsigned int a0, SZDetectSpecialInfo a1);
// Returns a record that is not const, but writing to it changes the engine's copy and sends no
// command. Use the set calls to change a device, and read the record again after the next
// detection.
OSTRELDEVICE_EXPORT SNewSenderCardInfo* OstrelProcessorZGetInfo(int a0);
OSTRELDEVICE_EXPORT int OstrelProcessorZGetPortCount(int a0);
OSTRELDEVICE_EXPORT double OstrelProcessorZGetPortUsePercent(unsigned int a0, int a1, int a2);
// Works like the form with the version below and has the same parameters, so one can replace the
// other without a compiler message. The longer text of the second needs a buffer sized for it.
OSTRELDEVICE_EXPORT char* OstrelProcessorZGetTypeName(unsigned int id, char* buffer, int& length);
OSTRELDEVICE_EXPORT char* OstrelProcessorZGetTypeNameAndVersion(unsigned int id, char* buffer,
                                                                int& length);
// Takes a parameter struct, which the save calls of the S family and the video processors do not
// have. Code shared between the families therefore cannot call the three through one function
// pointer type.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSaveSettings(unsigned int* a0, int a1,
                                                          SZSaveSettingsParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetScreenShowOnOrOff(unsigned int* a0, int a1,
                                                                  SZScreenShowOnOrOff a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetScreenLocked(unsigned int* a0, int a1,
                                                             SZScreenLocked a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetZeroDelayEnable(unsigned int* a0, int a1,
                                                                SZZeroDelayEnable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetAllPortOutputEnable(unsigned int* a0, int a1,
                                                                    SZAllPortOutputEnable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetBetterGrayEnable(unsigned int* a0, int a1,
                                                                 SZBetterGrayEnable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSet3DEnable(unsigned int* a0, int a1,
                                                         SZ3DEnableParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetFiberOrPortOutput(unsigned int* a0, int a1,
                                                                  SZFiberOrPortOutput a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPortOutputColorDepth(unsigned int* a0, int a1,
                                                                     SZPortOutputColorDepth a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetHDRStatusMode(unsigned int* a0, int a1,
                                                              SZHDRStatusMode a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetColorSpaceMode(unsigned int* a0, int a1,
                                                               SZColorSpaceMode a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetCustomOutputColorSpace(unsigned int* a0, int a1,
                                                                       SZCustomOutputColorSpace a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetScreenColorSpace(unsigned int* a0, int a1,
                                                                 SZScreenColorSpace a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetScreenColorSpaceBright(unsigned int* a0, int a1,
                                                                       SZScreenColorSpaceBright a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetBrightness(unsigned int* a0, int a1,
                                                           SZBrightnessParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetColorTemp(unsigned int* a0, int a1,
                                                          SZColorTempParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetAfterCaliScreenColorBright(
    unsigned int* a0, int a1, SZAfterCaliScreenColorBright a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetRGBBrightness(unsigned int* a0, int a1,
                                                              SZRGBBrightness a2);
// Sends the area of a single port, while OstrelProcessorZSetAllPortAreas below hands over the
// areas in one struct. Going port by port takes several commands, and a failure in the middle
// leaves a mixture of old and new areas.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetOnePortArea(unsigned int* a0, int a1,
                                                            SZOnePortAreaInfo a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetAllPortAreas(unsigned int* a0, int a1,
                                                             SZAllPortAreasInfo a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetName(unsigned int* a0, int a1, SZPrcName a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetSerialNumber(unsigned int* a0, int a1,
                                                             SZSerialNumber a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetEDIDParam(unsigned int* a0, int a1, SZEDIDParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetEDIDWithExData(unsigned int* a0, int a1,
                                                               SZEDIDWithExData a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZResetFactory(unsigned int* a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetTime(unsigned int* a0, int a1, SZTime a2);
// As with the other list calls of this section, one struct serves the whole list. Senders that
// need different values have to be addressed in separate calls, each with a list of its own.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetTestMode(unsigned int* a0, int a1,
                                                         SZTestModeParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetLayerInputSignal(unsigned int* a0, int a1,
                                                                 SZLayerInputSignalParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetLayerAlphaParam(unsigned int* a0, int a1,
                                                                SZLayerAlphaParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetLayerPostionSizeParam(unsigned int* a0, int a1,
                                                                      SZLayerPostionSizeParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetLayerZoomAndSize(unsigned int* a0, int a1,
                                                                 SZLayerZoomAndSize a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetVideoInputClipInfo(unsigned int* a0, int a1,
                                                                   SZVideoInputClipInfo a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetVideoBalanceSetting(unsigned int* a0, int a1,
                                                                    SZVideoBalanceSetting a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetVideoGrayscaleRange(unsigned int* a0, int a1,
                                                                    SZVideoGrayscaleRange a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetLayerOriPostionSize(unsigned int* a0, int a1,
                                                                    SZLayerOriPostionSize a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetVideoJointOffset(unsigned int* a0, int a1,
                                                                 SZVideoJointOffset a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetArtnetParam(unsigned int* a0, int a1,
                                                            SZArtnetParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetIPAddr(unsigned int* a0, int a1, SZIPAddrParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSet3DOutputOrder(unsigned int* a0, int a1,
                                                              SZ3DOutputOrder a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSet3DInputPosition(unsigned int* a0, int a1,
                                                                SZ3DInputPosition a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSet3DRightInputSignal(unsigned int* a0, int a1,
                                                                   SZ3DRightInputSignal a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetVerticalSyncFrequency(unsigned int* a0, int a1,
                                                                      SZVerticalSyncFrequency a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetVerticalSyncTime(unsigned int* a0, int a1,
                                                                 SZVerticalSyncTime a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetSeamColorEnable(unsigned int* a0, int a1,
                                                                SZSeamColorEnable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetSeamCrosshairsCoordinate(
    unsigned int* a0, int a1, SZSeamCrosshairsCoordinate a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetLayoutFromProcessor(unsigned int* a0, int a1,
                                                                    SZLayoutFromPrcParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetComplexLayout(unsigned int* a0, int a1,
                                                              SZComplexLayout a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetSyncSignalSource(unsigned int* a0, int a1,
                                                                 SZSyncSignalSource a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetFadingEnable(unsigned int* a0, int a1,
                                                             SZFadingEnable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetFadingTime(unsigned int* a0, int a1,
                                                           SZFadingTime a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetBackgroundSizeParam(unsigned int* a0, int a1,
                                                                    SZBackgroundSizeParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPortBackupFlags(unsigned int* a0, int a1,
                                                                SZPortBackupFlags a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetCameraCorrect(unsigned int* a0, int a1,
                                                              SZCameraCorrectParam a2);
// Has a list but no struct, and its name speaks of the end of a batch. Place it after the commands
// that belong to the batch; called earlier, it could not cover what is sent later.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetCmdBatchFinished(unsigned int* a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPictureAdjust(unsigned int* a0, int a1,
                                                              SZPictureAdjust a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPortBrightInfo(unsigned int* a0, int a1,
                                                               SZPortBrightParam a2);
// Saving and loading share the type SZPresetParam, so the compiler cannot tell a save from a load.
// Exchanging the two function names by mistake would overwrite a preset where it should have been
// read.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetSavePresetParam(unsigned int* a0, int a1,
                                                                SZPresetParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetLoadPresetParam(unsigned int* a0, int a1,
                                                                SZPresetParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPresetParamName(unsigned int* a0, int a1,
                                                                SZPresetParamName a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPortGroupInfo(unsigned int* a0, int a1,
                                                              SZPortGroupInfo a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPrcAudioParam(unsigned int* a0, int a1,
                                                              SZPrcAudioParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPresetFeedstage(unsigned int* a0, int a1,
                                                                SZPresetFeedstage a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetTakeFeedstageSwitch(unsigned int* a0, int a1);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetEndingDate(unsigned int* a0, int a1,
                                                           SZEndingDate a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPrcEncryptFlag(unsigned int* a0, int a1,
                                                               SZPrcEncryptFlag a2);
// Takes one id by value and a further int, not a pointer with a count as its neighbours do. An id
// array does not convert to unsigned int, so using the list form here fails to compile.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetRotateParam(unsigned int a0, int a1,
                                                            SZPrcRotateParam a2);
// Reads back through a reference, with the same first two arguments as the set call above. The
// pair allows a value to be read, changed in one field and written back; check the result before
// writing, or a struct that was not filled could be sent to the device.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZDetectPrcRotateParam(unsigned int a0, int a1,
                                                                  SZPrcRotateParam& a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetRotateEnable(unsigned int* a0, int a1,
                                                             SZRotateEnable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetInputAutoSwitch(unsigned int* a0, int a1,
                                                                SZInputAutoSwitch a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPortOutputDisable(unsigned int* a0, int a1,
                                                                  SZPortOutputDisable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetInsideVsyncFreq(unsigned int* a0, int a1,
                                                                SZInsideVsyncFreq a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetTestModeFPS(unsigned int* a0, int a1,
                                                            SZTestModeFPS a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetSplitLineVisible(unsigned int* a0, int a1,
                                                                 SZSplitLineVisible a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetSplitLinePosition(unsigned int* a0, int a1,
                                                                  SZSplitLinePosition a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPreciseColorManagementEnable(
    unsigned int* a0, int a1, SZPreciseColorMgrEnable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetHDRDynamicCaliEnable(unsigned int* a0, int a1,
                                                                     SZHDRDynamicCaliEnable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetBeforeCaliScreenColorBright(
    unsigned int* a0, int a1, SZBeforeCaliScreenColorBright a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetInputAudioSwitch(unsigned int* a0, int a1,
                                                                 SZInputAudioSwitch a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetColorCubeEnable(unsigned int* a0, int a1,
                                                                SZColorCubeEnable a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetColorCubeGamma(unsigned int* a0, int a1,
                                                               SZColorCubeGamma a2);
// The data is passed by value like the small settings, so the entire struct is copied on the way
// in. Switch, gamma and data are three calls with three types, and data that was accepted says
// nothing about the result of the other two.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetColorCubeData(unsigned int* a0, int a1,
                                                              SZColorCubeData a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetColorTemperatureFlag(unsigned int* a0, int a1,
                                                                     SZColorTemperatureFlag a2);
// The parameter names show how the list form is meant: ids points to the device numbers and count
// says how many there are. A count larger than the array makes the callee read past its end, so
// derive both from the same container.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetUH5RelayStatus(unsigned int* ids, int count,
                                                               SZGostravinRelayStatus param);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetHDMIDPSwitch(unsigned int* a0, int a1,
                                                             SZHDMIDPSwitch a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetIsShowProductType(unsigned int* a0, int a1,
                                                                  SZShowProductType a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetCustomProductType(unsigned int* a0, int a1,
                                                                  SZCustomProductTypeParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetPrcPictureEnable(unsigned int* a0, int a1,
                                                                 SZPrcPictureEnable a2);
}
// The one Z-family function outside the extern "C" block, so its exported name is a C++ one.
// Callers that include this header notice no difference; a lookup by the plain name finds the
// other colour-cube calls but not this one.
OSTRELDEVICE_EXPORT uint32_t OstrelProcessorZSetColorCubeSThreshold(unsigned int* a0, int a1,
                                                                    SZColorCubeSThreshold a2);

// ---- receiving cards, their parameters and layouts
extern "C" {
// Detects with a sender and port, and the struct at the end holds the options. The records are
// read afterwards through the getters below; pointers kept from before this call should be treated
// as freed.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverDetectAll(uint32_t a0, int a1, SQuickDetectRcvsParam a2);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverDetectOne(uint32_t a0, int a1, int a2,
                                                     SDetectOneRcvParam a3);
OSTRELDEVICE_EXPORT SRcvCardInfo* OstrelReceiverGetInfo(int a0);
// Addresses a card by three numbers, where OstrelReceiverGetInfo uses one running number. The null
// check applies to both, since an absent object gives null here as well.
OSTRELDEVICE_EXPORT SRcvCardInfo* OstrelReceiverGetInfoEx(uint32_t a0, int a1, int a2);
OSTRELDEVICE_EXPORT int OstrelReceiverGetCount();
OSTRELDEVICE_EXPORT int OstrelReceiverGetCountEx(uint32_t sender, int port);
// The name goes to the caller's buffer, and length is passed by value, so the number of characters
// does not come back. The return value is a result code; read the buffer only after checking it.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverGetName(uint32_t sender, int port, int receiver,
                                                   char* out, int length);
// There is no length argument, so only a terminating zero can show where the text ends. A buffer
// that was filled to its last byte without one must not be passed.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSetName(uint32_t sender, int port, int receiver,
                                                   const char* text);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverMarkPositionEnable(uint32_t sender, int port,
                                                              int receiver, int enable);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverMarkNumberEnable(uint32_t sender, int port, int receiver,
                                                            int enable);
// Fills the caller's struct, so the coefficients remain valid after later detections. To change
// one coefficient, read the set first, alter it and pass it to OstrelReceiverSetColorGamutCoef,
// which takes the struct as a whole.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverGetColorGamutCoef(uint32_t sender, int port,
                                                             int receiver,
                                                             SEepromColorGamutCoef& coef);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSetColorGamutCoef(uint32_t sender, int port,
                                                             int receiver,
                                                             SEepromColorGamutCoef coef);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverCaliInit(uint32_t a0, int a1, int a2, bool a3);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverReadbackCaliCoef(int sender, int port,
                                                            S9FloatCoef* buffer, bool flag1,
                                                            bool flag2);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSendOrSaveCaliCoef(int sender, int port, int left,
                                                              int top, int width, int height,
                                                              S9FloatCoef* coef, bool flag1,
                                                              bool flag2, bool flag3);
// Reports two sizes of a coefficient file without needing a buffer. Call it first and allocate
// from the sizes; the load call below gets only a bare pointer and two ints and cannot tell how
// much memory lies behind it.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverCaliGetSizeFromCoefFile(const char* file, int& first,
                                                                   int& second, bool flag);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverCaliLoadCoefFromFile(const char* file, int a, int b,
                                                                S9FloatCoef* coef, bool flag);
// Six ints in a row separate the file name from the coefficients, and the compiler accepts them in
// whatever order they are written. Check each position against the definition when editing a call,
// as a swap shows up only in the saved file.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverCaliSaveCoefToFile(const char* file, int a, int b, int c,
                                                              int d, int e, int f,
                                                              S9FloatCoef* coef, bool flag);
// Returns the state itself, so 0 stands both for that value and for an absent object. The set call
// takes an int mode and not a bool; keep the int when storing it, because a bool would turn a mode
// of 2 into 1.
OSTRELDEVICE_EXPORT int OstrelReceiverGetEnableCorrect(uint32_t sender, int port, int receiver);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSetEnableCorrect(uint32_t sender, int port, int receiver,
                                                            int mode);
// Sends the parameters of one file to several cards behind a single port: receivers holds the
// numbers and count their quantity. Cards behind another port need a second call.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSaveBasicParamFromFile(const char* file, uint32_t sender,
                                                                  int port, int* receivers,
                                                                  int count);
// Takes the area by pointer and as const, so the caller's struct is left as it is. The 16-byte
// layout checked above is what makes this pointer usable across the library boundary.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSavePortArea(uint32_t sender, int port, int receiver,
                                                        const SFlatPortArea* area);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSaveRcvLayoutFromFile(const char* file, bool first,
                                                                 bool second);
// In contrast to OstrelReceiverGetEnableCorrect, the state comes through out and the return value
// is a result code. A switched-off correction and a failed call can thus be told apart, provided
// that the code is tested before out is read.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverGetEnableSeamCorrect(uint32_t sender, int port,
                                                                int receiver, bool* out);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSetEnableSeamCorrect(uint32_t sender, int port,
                                                                int receiver, bool enable);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSetSeamCoef(uint32_t sender, int port, int receiver,
                                                       SSeamCoefFloatData data);
// The struct is copied but the block behind pData is not, so do not free or reuse that buffer
// before the call returns. OstrelReceiverGetIsEncrypt reads the state back and keeps its answer
// apart from the result code.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSetRcvEncryptInfo(uint32_t sender, int port,
                                                             int receiver, SRcvEncryptInfo info);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverGetIsEncrypt(uint32_t sender, int port, int receiver,
                                                        bool* out);
}
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverDefaultDetectAll(unsigned int sender, int port);
// The path is a char pointer without const, unlike the one in
// OstrelReceiverSaveBasicParamFromFile. A string literal or the result of c_str() does not convert
// to it, so the caller needs a writable copy.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverSaveBasicParamToFile(char* file, unsigned int sender,
                                                                int port, int receiver);
// The layout calls pass no handle, so they share one layout held behind the library. Start it from
// a device, from a file or with OstrelReceiverRcvLayoutInit, then read or fill it, then save. Hold
// the Lock over the whole sequence, or a second user's init replaces the layout half-way.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverRcvLayoutInitFromRcv(int sender, int port);
// Returns a bool, whereas the two other ways to start a layout return a uint32_t code. The tests
// are not alike: the code 0xE0830040 counts as true in a condition, so a uint32_t result must be
// compared and not used as a truth value.
OSTRELDEVICE_EXPORT bool OstrelReceiverRcvLayoutInitFromFile(char* path);
OSTRELDEVICE_EXPORT int OstrelReceiverRcvLayoutGetRcvCount();
// The count is a reference and needs a variable; read it again after the call and go through no
// more entries than it says. Size the array from OstrelReceiverRcvLayoutGetRcvCount under the same
// Lock, so that the layout cannot grow between the two calls.
OSTRELDEVICE_EXPORT bool OstrelReceiverRcvLayoutGetRcvInfo(SLayoutReceiver* out, int& count);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverRcvLayoutInit(int portCount);
// Both arrays, the ports here and the receivers in the next call, are const and stay the caller's.
// Fill them in after the init, since starting a layout anew afterwards would discard what was set.
OSTRELDEVICE_EXPORT bool OstrelReceiverRcvLayoutSetSenderInfo(const SLayoutSenderPort* ports,
                                                              int count);
OSTRELDEVICE_EXPORT bool OstrelReceiverRcvLayoutSetRcvInfo(const SLayoutReceiver* receivers,
                                                           int count);
// An int and a bool convert into each other, so a swapped call compiles: passing true and 4 gives
// a senderCount of 1 and sendOnly as true. Check the order of the arguments in each call, as this
// one writes to devices.
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverRcvLayoutSaveToDevice(int senderCount, bool sendOnly);
OSTRELDEVICE_EXPORT uint32_t OstrelReceiverRcvLayoutSaveToFile(char* path);
