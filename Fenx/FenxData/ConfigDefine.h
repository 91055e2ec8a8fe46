#pragma once
// Value types of the application settings.
#include <QString>
#include <cstdint>

#include "FenxDataExport.h"

// Windows language identifiers.
enum ELanguageType : int32_t {
    enLanguageChinese = 2052,
    enLanguageEnglish = 1033,
    enLanguageFrench = 1036,
    enLanguageJapanese = 1041,
    enLanguageSpanish = 1034,
    enLanguageKorean = 1042,
    enLanguagePortuguese = 2070,
    enLanguageChineseBig5 = 4100,
    enLanguageRussian = 1049,
};

// Settings modes of the hot-key table.
enum ESettingMode : int32_t {
    STM_DESIGN = 0,  // no hot keys
    STM_SEAM = 1,    // entries 0 to 9
    STM_CALI = 2,    // entries 10 to 19
};

enum enHotKeyOperations : int32_t {
    HotKeyOp_Seam_Start = 0,
    HotKeyOp_Seam_Add_1 = 0,
    HotKeyOp_Seam_Sub_1 = 1,
    HotKeyOp_Seam_Add_0d4 = 2,
    HotKeyOp_Seam_Sub_0d4 = 3,
    HotKeyOp_SeamSwitch_Up = 4,
    HotKeyOp_SeamSwitch_Down = 5,
    HotKeyOp_SeamSwitch_Left = 6,
    HotKeyOp_SeamSwitch_Right = 7,
    HotKeyOp_SeamBright_Add = 8,
    HotKeyOp_SeamBright_Sub = 9,
    HotKeyOp_Seam_End = 9,
    HotKeyOp_Cali_Start = 10,
    HotKeyOp_Cali_Add_1 = 10,
    HotKeyOp_Cali_Sub_1 = 11,
    HotKeyOp_Cali_Add_5 = 12,
    HotKeyOp_Cali_Sub_5 = 13,
    HotKeyOp_CaliSwitch_Up = 14,
    HotKeyOp_CaliSwitch_Down = 15,
    HotKeyOp_CaliSwitch_Left = 16,
    HotKeyOp_CaliSwitch_Right = 17,
    HotKeyOp_CaliBright_Add = 18,
    HotKeyOp_CaliBright_Sub = 19,
    HotKeyOp_Cali_End = 19,
    HotKeyOp_Counts = 20,
};

constexpr int HOTKEY_COUNT = 20;

// One hot key: the packed value is the virtual-key code plus 65536 for Ctrl,
// 131072 for Shift and 262144 for Alt.
struct FENXDATA_EXPORT HotKeys {
    bool bEnable = false;
    int operation = 0;
    int hotKeyValues = 0;
    QString hotKeyDescriptions;

    // Defined by the main program's hot-key dialog; this library never calls them.
    bool SetToDefault();
    bool SetDescription(const QString& description);
};
