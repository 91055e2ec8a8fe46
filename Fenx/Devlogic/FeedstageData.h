#pragma once
// Data holder of the video-source logic: input texts of S- and Z-family
// senders and the fixed-width GBK names that go to and come from devices.
#include <QByteArray>
#include <QString>

#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CFeedstageData {
public:
    CFeedstageData() = default;
    CFeedstageData(const CFeedstageData&) = delete;
    CFeedstageData& operator=(const CFeedstageData&) = delete;

    QString GetVideoInputTypeString(int index, int inputCode);

    // GBK bytes of a name in a field of width bytes: cut at a character
    // boundary, the rest zero.
    static void ToDeviceName(const QString& name, char* field, int width);
    // A device name up to its first zero byte, at most width bytes.
    static QString FromDeviceName(const char* field, int width);
};
