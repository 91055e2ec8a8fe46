#pragma once
// What the page's views ask about a sender's hardware: columns, fibre
// outputs, ports, card counts and temperatures, computed on demand from the
// project and the logic layer; plus a selection and a per-node expand state.
#include <cstdint>

#include "StatusboardExport.h"

class STATUSBOARD_EXPORT CModuleDataStatusboard {
public:
    static constexpr int kMaxSenders = 255;
    static constexpr uint32_t kInputColumnBit = 0x08;
    static constexpr uint32_t kFiberBit = 0x40;

    static CModuleDataStatusboard* Instance();

    uint32_t GetHardwareShowColumn(int sender);
    int GetFiberRcvCount(int sender, int fibre);
    int GetPortGroupRcvCount(int sender, int firstPort, int lastPort);
    bool GetRcvTemperature(int sender, int port, int receiver, float& temperature);
    bool SetSelInfo(int sender, int fibre, int port);
    bool GetSelInfo(int& sender, int& fibre, int& port);
    bool IsExistFiber(int sender);
    bool GetNodeExpandState(int sender, int child);
    void SetNodeExpandState(int sender, int child, bool expanded);

    static int FiberCountOf(uint32_t word) { return int(word >> 24); }
    static int PortCountOf(uint32_t word) { return int((word >> 16) & 0xFF); }

private:
    CModuleDataStatusboard() = default;
    static bool* ExpandEntry(bool (&table)[kMaxSenders][9], int sender, int child);

    int m_nSelSender = 0;
    int m_nSelFiber = -1;
    int m_nSelPort = -1;
    bool m_bSelHadFiber = false;
    bool m_expand[kMaxSenders][9] = {};
};
