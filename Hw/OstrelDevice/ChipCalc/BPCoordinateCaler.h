#pragma once
// Turns a pixel's data address in a receiving card (output, scan line, index
// in the output's data stream) into its position in the receiver's area.
#include <cstdint>

class CHWParamRcvGeneral;

struct tagPOINT {
    int64_t x;
    int64_t y;
};

class CBPCoordinateCaler {
public:
    explicit CBPCoordinateCaler(CHWParamRcvGeneral* pParam);
    ~CBPCoordinateCaler() = default;

    // Keeps the size only when both lie in 1 to 511.
    void Init(int width, int height);
    tagPOINT CalOneDPCoordinate(int output, int scanLine, int dataIndex);
    tagPOINT GetCurrentModulePosInRcv(int output, int dataIndex);
    tagPOINT GetCurrentPointPosInModule(int scanLine, int dataIndex);
    // 0, or 0x80000008 with (-1, -1) when the configuration does not allow it.
    uint32_t GetModulePosR2L(int output, int dataIndex, tagPOINT& pt);
    uint32_t GetModulePosL2R(int output, int dataIndex, tagPOINT& pt);
    uint32_t GetModulePosT2B(int output, int dataIndex, tagPOINT& pt);
    uint32_t GetModulePosB2T(int output, int dataIndex, tagPOINT& pt);

    int rcvWidth = 0;
    int rcvHeight = 0;

private:
    uint32_t ModulePosHorizontal(int output, int dataIndex, bool rightToLeft, tagPOINT& pt);
    // Module place along its output; -1 when the scan length is 0.
    int64_t ModuleIndex(int dataIndex);
    tagPOINT PointInModule(tagPOINT module, int scanLine, int dataIndex);

    CHWParamRcvGeneral* m_pParam;
};
