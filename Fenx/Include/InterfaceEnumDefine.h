/*
 * Numbers the pages consecutively, while the refresh and child constants are single bits that
 * combine by OR.
 */
#pragma once
// Pages of the main window and the refresh bits the host routes to them.
#include <cstdint>

enum EInterfaceDlg : int32_t {
    enDeviceInfoDlg = 0,
    enFeedstageDlg = 1,
    enSenderControlDlg = 2,
    enLayoutDesignDlg = 3,
    enCalibrationDlg = 4,
    enBlendlineDlg = 5,
    enColorBrightDlg = 6,
    enMonitorDlg = 7,
    enProjectSelectDlg = 8,
    // Equals the number of pages only while they run from 0 without gaps, so a new page goes
    // before it and this value rises.
    enInterfaceCount = 9,
};

// Bits of RefreshWindow's mask.
constexpr uint32_t REFRESH_TITLE_BAR = 0x1u;
constexpr uint32_t REFRESH_DEVICE_INFO = 0x2u;
constexpr uint32_t REFRESH_FEEDSTAGE_PARTIAL = 0x100u;
constexpr uint32_t REFRESH_STATUS_BAR = 0x400u;
constexpr uint32_t REFRESH_SIDE_PANEL = 0x800u;
constexpr uint32_t REFRESH_TOOL_BAR = 0x1000u;
constexpr uint32_t REFRESH_MAIN_VIEW = 0x4000u;
constexpr uint32_t REFRESH_VIEW_SCALE = 0x8000u;
// With REFRESH_MAIN_VIEW this makes the mask 0x14000.
constexpr uint32_t REFRESH_TREE = 0x10000u;
constexpr uint32_t REFRESH_CALI_PREVIEW = 0x20000u;
constexpr uint32_t REFRESH_OUTPUT_PREVIEW = 0x80000u;
// Sets all 32 bits, those without a name here included.
constexpr uint32_t REFRESH_ALL = 0xFFFFFFFFu;

// Child bits of the host's page creation.
constexpr uint32_t CHILD_TITLE_MENU = 1u;
// These bits are not page indexes: calibration is page 4 but child bit 32.
constexpr uint32_t CHILD_DEVICE_INFO = 2u;
constexpr uint32_t CHILD_LAYOUT = 4u;
constexpr uint32_t CHILD_CONTROL = 8u;
constexpr uint32_t CHILD_BLENDLINE = 16u;
constexpr uint32_t CHILD_CALIBRATION = 32u;
constexpr uint32_t CHILD_COLOR_ADJUST = 128u;
constexpr uint32_t CHILD_FEEDSTAGE = 256u;
constexpr uint32_t CHILD_MONITORING = 512u;
constexpr uint32_t CHILD_STATUS_AREA = 1024u;
constexpr uint32_t CHILD_START_PAGE = 0x40000u;
