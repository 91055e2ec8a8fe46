#pragma once
// The receiver logic's answers in demo mode, from the demo cards. Senders
// are project indexes throughout; nothing reaches the device engine.
#include <QRect>
#include <QString>

class CDemoReceiverData;
struct SDetectReceiverData;

namespace rcvdemo {

// The demo store, or null outside demo mode (or before the library starts).
CDemoReceiverData* Store();

bool GetRcvInfoArray(const CDemoReceiverData& d, int sender, int* ports, int* rcvs, int count);
int GetRcvFromScIndex(const CDemoReceiverData& d, int n);
int GetRcvFromPortIndex(const CDemoReceiverData& d, int n);
int GetRcvFromPortRcvIndex(const CDemoReceiverData& d, int n);
QString GetRcvTypeString(const CDemoReceiverData& d, int sender, int port, int rcv);
int GetEndPortIndexWithRcv(int sender);
bool GetRcvPosition(const CDemoReceiverData& d, int n, int& sender, int& port, int& rcv);
bool GetRcvPosition(const CDemoReceiverData& d, int sender, int port, int rcv, int& outSender,
                    int& outPort, int& outRcv);
bool GetRcvCalibrationEnable(const CDemoReceiverData& d, int sender, int port, int rcv);
// The demo store's record with the type text the product names give.
void CopyDataToMonitor(const CDemoReceiverData& d, int n, SDetectReceiverData& record,
                       bool basicOnly);

}  // namespace rcvdemo
