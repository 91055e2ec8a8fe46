#pragma once
// What a sender model can do: its layer count and sizes, pixel budgets,
// input numbers, input names and boards. A model is selected first; every
// later query reads the values of that selection. A selection changes only
// what its model sets, so the rest carries over from the model before.
#include <QString>
#include <cstdint>
#include <vector>

#include "DevlogicExport.h"
#include "FeedstageDefine.h"
#include "VideoLayerLimitData.h"

struct SNewSenderCardInfo;
struct SSenderLayer;

// Sort order of input numbers: level of a below level of b.
DEVLOGIC_EXPORT bool IsInputNumberMoreThan(unsigned char a, unsigned char b);

class DEVLOGIC_EXPORT CVideoLayerLimit {
public:
    CVideoLayerLimit();
    virtual ~CVideoLayerLimit() = default;

    // Selection.
    static bool SetSenderIndex(int index);
    static void SetSenderType(int type, bool flagA, bool flagB, bool flagC,
                              unsigned char colorDepth);
    static void ClearToDefault();

    // Model operations.
    static void SetToXantrel(bool b3D);
    static void SetToYarrowin(bool b3D);
    static void SetToUlvestra(bool b3D);
    static void SetToZembrol();
    static void SetToCasselin();
    static void SetToAldrevo(bool flag);
    static void SetToDelphrin(bool flag);
    static void SetToGrendolinHestramorIvorlane(unsigned char type);
    static void SetToMordavel(bool flag);
    static void SetToSablemar(bool flag);
    static void SetToOskarel(bool flagC);
    static void SetToOskarelPRO(bool b3D, bool flagC);
    static void SetToPemberlin(bool flagC);
    static void SetToQuintrel(bool flagC);
    static void SetToJorrimac();
    static void SetToRostavel(bool flagC);
    static void SetToTambrelis(bool flagC);
    static void SetToEskaron(bool flagC);
    static void SetToAbrevane();
    static void SetToVerrandel(bool flag, bool flagC);
    static void SetToVerrandelPRO(bool b3D, unsigned char colorDepth);
    static void SetToGestrin();
    static void SetToIrvasco();
    static void SetToLorvenne();
    static void SetToSelvadon(bool b3D);
    static void SetToKaldrinPRO(bool flagA);
    static void SetToKaldrinPRO_V(bool flagA);
    static void SetToJessamor();

    // Queries of the last selection.
    static int GetMaxLayerCount();
    static int GetLayerInitMinWidth();
    static int GetLayerInitMinHeight();
    static void GetScreenLimit(CLayerLimit& limit);
    static bool GetEvenLimit();
    static bool GetIsLimitLayerArea();
    static bool GetPipOverlapLimit();
    static int GetScType();

    // Input numbers and names.
    static QString GetVideoInputString(unsigned char inputNumber);
    static bool InputNumberIsDVI(int inputNumber);
    static bool InputNumberIsHDMI(int inputNumber);
    static bool InputNumberIsSDI(int inputNumber);
    static bool InputNumberIsSDIBorad(int inputNumber);
    static int GetInputLeval(unsigned char inputNumber);
    static QString GetInputFormat(int inputNumber, const SNewSenderCardInfo* z,
                                  bool withColorFormat, bool withBitDepth, bool withHdr);
    static bool IsBoardExist(int inputNumber, const SNewSenderCardInfo* z);
    static bool IsInputNumberHasSource(int inputNumber, const SNewSenderCardInfo* z);
    static bool IsInputExist(unsigned char inputNumber, const SNewSenderCardInfo* z);
    static bool GetInputNumberListForAll(unsigned char index, unsigned char* out, int& count);
    static bool GetInputListForVerrandel(unsigned char index);
    static bool GetInputNumberListForOskarel(unsigned char index);
    static bool GetInputNumberListForVerrandelPro(unsigned char index);
    static void GetInputNumberBySendCardType(int index, int& count, bool flag);

    // Input groups: switches, genlock sources, 3D right eye, sub-boards.
    static bool GetSwitchInputList(unsigned char inputNumber, std::vector<unsigned char>& members);
    static unsigned char GetInputIsPartOfBoard(int index, unsigned char inputNumber);
    static bool GetGenLockInputList(int index, int& count, int* list);
    static bool Get3dRightEyeSelect(int index, std::vector<unsigned char>& inputs);
    static bool Get3dRightEyeSelect(unsigned char* inputs, int& count);
    static void GetSwitchInputListBySubBoardInfo(int index, unsigned char* list, int& count,
                                                 unsigned char* subList, int& subCount,
                                                 bool bWith3D, bool bNoExtraCapacity);

    // Boards.
    static QString GetBoardText(uint8_t inputNumber);
    static uint8_t GetDPSwicth(uint8_t inputNumber, int position, SBoardSignalInfo& board);
    static uint8_t GetDPSwitchStatus(uint8_t inputNumber, int position, SBoardSignalInfo& board);
    static bool GetBoardBSwitch(SBoardSignalInfo& board);
    static int GetBoardInfo(int index, std::vector<SBoardSignalInfo>& boards, int count);
    static int GetNewProtocolBoardInfo(int index, std::vector<SBoardSignalInfo>& boards, int count);
    static int GetBoardInfoForOskarelPRO(int index, std::vector<SBoardSignalInfo>& boards,
                                         int count);
    static void GetSingleBoardInfo(int index, SBoardSignalInfo& board, int position);
    static int GetBoardInfoForJorrimacOskarel(int index, std::vector<SBoardSignalInfo>& boards,
                                              bool withSwitch);
    static int GetBoardInfoForOskarel(int index, std::vector<SBoardSignalInfo>& boards,
                                      bool withSwitch);

    // Layer sizes and areas under the last selection.
    static int GetLayerMinWidth(const SSenderOutVideoInfo* layer);
    static int GetLayerMinHeight(const SSenderOutVideoInfo* layer);
    static void GetLayerLimitByInputNumber(CLayerLimit& limit, unsigned char inputNumber,
                                           const SSenderOutVideoInfo* layers, int layerIndex);
    static bool GetCurDviLayerMaxArea(int& area, const SSenderOutVideoInfo* layers, int layerIndex);
    static bool GetCurSDILayerMaxArea(int& area, const SSenderOutVideoInfo* layers, int layerIndex);
    static bool GetCurLayerMaxArea(int& area, const SSenderOutVideoInfo* layers, int layerIndex);
    static bool GetOutputAreaWithoutTMode(int type, int& area);
    static bool IsMustBeTModeByOutput(int type, const SSenderLayer* layers, unsigned int& reasons);
    static bool IsEdidAreaOver(int index);
    static bool IsLayerEvenLimit(int index);
    static bool IsLayerSDILimit(int index);
    static bool IsLayerTotalMaxAreaLimit(int index);

    // The values of the last selection, read by the size and area checks.
    static int32_t m_maxLayer;
    static int32_t m_minWidth;
    static int32_t m_minHeight;
    static CLayerLimit m_hdmi;
    static CLayerLimit m_dvi;
    static CLayerLimit m_sdi;
    static CLayerLimit m_sdiBoard;
    static CLayerLimit m_screen;
    static CAllWndPixelLimit m_allWndPixel;
    static CDviBoardPixelLimit m_dviBoardPixel;
    static CSdiBoardPixelLimit m_sdiBoardPixel;
    static CVideoLayerSetup m_videoLayerSetup;
    static CInputMutiChannelSupport m_videoMutiSupport;
    static CInputNumberList m_inputNumberList;
    static int32_t iLastType;

private:
    static void ApplyLayerRule(const std::vector<SBoardSignalInfo>& boards);
};
