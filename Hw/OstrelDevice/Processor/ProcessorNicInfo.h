#pragma once
// Information of a PC network card standing in for a sender: one processor
// with one output port, every answer a constant.
#include "ProcessorInfo.h"

class CProcessorNicInfo : public CProcessorInfo {
public:
    explicit CProcessorNicInfo(SCreateSetInfo& info) : CProcessorInfo(info) {}

    bool IsConnectedByIndex(int) override { return false; }
    bool IsConnectedByID(unsigned int) override { return false; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    int GetProcessorCount() override { return 1; }
    int GetMaxPortCount() override { return 1; }
    int GetPortCountByIndex(int, bool) override { return 1; }
    int GetPortCountByID(unsigned int) override { return 1; }
    bool IsPortConnectRcvsByIndex(int, int) override { return true; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    bool GetSenderTypeName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeVersionDesp(unsigned int, char*, int&) override { return false; }
    SPortArea GetPortArea(unsigned int, int) override { return {0, 0, 256, 256}; }

    int GetIndexByID(unsigned int id) override { return int(id); }
    unsigned int GetIDByIndex(int index) override { return unsigned(index); }
    bool IsPortConnectRcvsByID(unsigned int, int) override { return true; }
    bool IsPortDisableByIndex(int, int) override { return false; }
    bool IsPortDisableByID(unsigned int, int) override { return false; }
    void GetPortAreaByID(unsigned int, int, SRect& rect) override {
        rect.left = 0;
        rect.top = 0;
        rect.right = 256;
        rect.bottom = 256;
    }
    bool IsSupportEncrpt(unsigned int) override { return false; }

    virtual double GetPortUsePercentByIndex(int, SRect) { return 0.0; }
    virtual double GetPortUsePercentByID(unsigned int, SRect) { return 0.0; }
    virtual bool GetSenderTypeVersion(unsigned int, char*, int&) { return false; }
    virtual bool IsScreenLocked(unsigned int) { return false; }
};
