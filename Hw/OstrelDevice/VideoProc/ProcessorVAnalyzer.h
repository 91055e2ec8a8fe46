/*
 * Declares the class that turns reply blocks from a video processor into changes to the model held
 * by CProcessorVInfo. Analyze takes the kind of a reply along with the block and leads to the
 * member for that kind; those members share one signature, so they can all be reached in the same
 * way. CheckReadDataHeader is static and works from its arguments alone. Between calls an object
 * keeps nothing but the pointer to its model.
 */
#pragma once
// Reads the reply of a video-processor detect frame into the model of one
// processor: checks the reply block, walks its records and hands each to
// the setter of the model object it names. Every record walked is bounded
// by the block's own length.
#include <cstdint>

// A forward declaration is enough here, because the header only stores and passes a pointer.
// ProcessorVInfo.cpp, which creates the analyzer, includes both full definitions.
class CProcessorVInfo;
class CHwProcessorInfo;

class CProcessorVAnalyzer {
public:
    // Stores the pointer as given, without a null check. CProcessorVInfo passes its own this while
    // it is still being constructed, so nothing may be read through the pointer at this point.
    explicit CProcessorVAnalyzer(CProcessorVInfo* info) : m_pDeviceInfo(info) {}
    virtual ~CProcessorVAnalyzer() = default;
    // Copying is off, so an analyzer stays tied to the one model object it was created for.
    CProcessorVAnalyzer(const CProcessorVAnalyzer&) = delete;
    CProcessorVAnalyzer& operator=(const CProcessorVAnalyzer&) = delete;

    // Needs no analyzer object, so a block can be checked before any model is involved.
    static uint32_t CheckReadDataHeader(uint8_t kind, const unsigned char* block, int length);
    // The member of a detect-frame kind; RC_BAD_ARGUMENT for a kind no
    // member reads.
    uint32_t Analyze(uint8_t kind, unsigned int id, const unsigned char* block, int length);

// Declares one reply member per use, with the arguments that Analyze takes after the kind. A
// change of signature here reaches the whole list, and every definition has to follow it. The
// macro is undefined after the list so that it does not leak into files including this header.
#define FENX_VPARSER_MEMBER(Name) \
    uint32_t Name(unsigned int id, const unsigned char* block, int length);
    FENX_VPARSER_MEMBER(AnalyzeInpuVideoNameInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoSignalInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoClipInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoEDIDInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoSubtitleInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoLogoInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoColorInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoBalancedInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideo14WayColorInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoColorCurveInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideo3DLUTInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupOutputNameInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupOutputCoordinateInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupSpliceInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupNameInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupEDIDInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupLayerInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupSubtitleInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupLogoInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupColorInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupExactColorInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupHdrInfo)
    FENX_VPARSER_MEMBER(AnalyzePresetSceneCountInfo)
    FENX_VPARSER_MEMBER(AnalyzePresetSceneNameInfo)
    FENX_VPARSER_MEMBER(AnalyzePresetScenePreviewInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupCuttingLineInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupCountInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenStateInfo)
    FENX_VPARSER_MEMBER(AnalyzeSceneCycleInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupVideoOutSpiltLineInfo)
    FENX_VPARSER_MEMBER(AnalyzeFilePathInfo)
    FENX_VPARSER_MEMBER(AnalyzeSendPicProgress)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroup3DInfo)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupSignalBackUp)
    FENX_VPARSER_MEMBER(AnalyzeScreenGroupOtherInfo)
    FENX_VPARSER_MEMBER(AnalyzeProcessorBasicInfo)
    FENX_VPARSER_MEMBER(AnalyzeProcessorNetInfo)
    FENX_VPARSER_MEMBER(AnalyzeBoardCountInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputBoardSourceInfo)
    FENX_VPARSER_MEMBER(AnalyzeOutputBoardSourceInfo)
    FENX_VPARSER_MEMBER(AnalyzeProcessorSimpleInfo)
    FENX_VPARSER_MEMBER(AnalyzeVSyncInfo)
    FENX_VPARSER_MEMBER(AnalyzeOthreInfo)
    FENX_VPARSER_MEMBER(AnalyzeEncryptInfo)
    FENX_VPARSER_MEMBER(AnalyzePortGroupInfo)
    FENX_VPARSER_MEMBER(AnalyzePreviewVideoInfo)
    FENX_VPARSER_MEMBER(AnalyzeFrequencyFrameInfo)
    FENX_VPARSER_MEMBER(AnalyzeAudioParamInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoGrouping)
    FENX_VPARSER_MEMBER(AnalyzeCustomProductTypeInfo)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoGroupingCount)
    FENX_VPARSER_MEMBER(AnalyzeInputVideoBackup)
    FENX_VPARSER_MEMBER(AnalyzeOutputVideoSignalInfo)
    FENX_VPARSER_MEMBER(AnalyzeOutputVideoNameInfo)
    FENX_VPARSER_MEMBER(AnalyzeFiberPortBasicInfo)
    FENX_VPARSER_MEMBER(AnalyzeNetPortBasicInfo)
    FENX_VPARSER_MEMBER(AnalyzeNetPortControlArea)
    FENX_VPARSER_MEMBER(AnalyzeFiberPortVideoLoop)
    FENX_VPARSER_MEMBER(AnalyzeErrorCodeInfo)
    FENX_VPARSER_MEMBER(AnalyzeVersionInfo)
    FENX_VPARSER_MEMBER(AnalyzeChipTemperatureInfo)
    FENX_VPARSER_MEMBER(AnalyzeBoardErrorRateInfo)
    FENX_VPARSER_MEMBER(AnalyzeBoardNetworkCommunicationInfo)
#undef FENX_VPARSER_MEMBER

private:
    // Not owned: the default destructor leaves the model alone. The model must outlive the
    // analyzer, which CProcessorVInfo ensures by releasing its analyzer in its own destructor.
    CProcessorVInfo* m_pDeviceInfo;
};
