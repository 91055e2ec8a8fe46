// Flat functions of play boxes.
#include "FlatAccess.h"

bool OstrelPlayBoxGetIsUSBConnected() {
    IProcessorInfo* o = Manager()->GetProcessorInfo();
    if (!o) return false;
    return o->GetPlayboxIsUSBConnected();
}

int OstrelPlayBoxGetPortCount() {
    IProcessorInfo* o = Manager()->GetProcessorInfo();
    if (!o) return 0;
    return o->GetPlayBoxPortCount();
}

unsigned int OstrelPlayBoxGetVersion() {
    IProcessorInfo* o = Manager()->GetProcessorInfo();
    if (!o) return 0;
    return o->GetPlayBoxVersion();
}

bool OstrelPlayBoxGetSerial(char* a0, int a1) {
    IProcessorInfo* o = Manager()->GetProcessorInfo();
    if (!o) return false;
    return o->GetPlayBoxSerial(a0, a1);
}

bool OstrelPlayBoxGetIPAddr(char* a0, int a1) {
    IProcessorInfo* o = Manager()->GetProcessorInfo();
    if (!o) return false;
    return o->GetPlayBoxIPAddr(a0, a1);
}

bool OstrelPlayBoxGetType(char* a0, int a1) {
    IProcessorInfo* o = Manager()->GetProcessorInfo();
    if (!o) return false;
    return o->GetPlayBoxType(a0, a1);
}

bool OstrelPlayBoxGetName(char* a0, int a1) {
    IProcessorInfo* o = Manager()->GetProcessorInfo();
    if (!o) return false;
    return o->GetPlayBoxName(a0, a1);
}

bool OstrelPlayBoxGetVersionString(char* buffer, int size) {
    IProcessorInfo* o = Manager()->GetProcessorInfo();
    if (!o) return false;
    return o->GetPlayBoxVersion(buffer, size);
}
