// The twenty hot keys, their packed values and the Qt to virtual-key table.
#include <gtest/gtest.h>

#include "ConfigData.h"
#include "SettingsTestUtil.h"

TEST(HotKeys, DefaultsOfBothModes) {
    CConfigData config;
    HotKeys keys[HOTKEY_COUNT];
    ASSERT_TRUE(config.GetHotkey(keys, HOTKEY_COUNT));
    struct Row {
        int value;
        const char* text;
    } defaults[10] = {{107, "+"},      {109, "-"},       {65, "A"},    {68, "D"},
                      {38, "UP"},      {40, "DOWN"},     {37, "LEFT"}, {39, "RIGHT"},
                      {33, "PAGE UP"}, {34, "PAGE DOWN"}};
    for (int i = 0; i < HOTKEY_COUNT; ++i) {
        EXPECT_TRUE(keys[i].bEnable) << i;
        EXPECT_EQ(keys[i].operation, i);
        EXPECT_EQ(keys[i].hotKeyValues, defaults[i % 10].value) << i;
        EXPECT_EQ(keys[i].hotKeyDescriptions, defaults[i % 10].text) << i;
    }
    EXPECT_EQ(HotKeyOp_Cali_Sub_5, 13);
    EXPECT_EQ(HotKeyOp_Seam_End, HotKeyOp_SeamBright_Sub);

    HotKeys untouched[HOTKEY_COUNT];
    EXPECT_FALSE(config.SetDefaultHotkeys(untouched, 19, STM_SEAM));
    EXPECT_FALSE(config.SetDefaultHotkeys(untouched, 20, STM_DESIGN));
    for (const HotKeys& k : untouched) EXPECT_FALSE(k.bEnable);
    EXPECT_TRUE(config.SetDefaultHotkeys(untouched, 20, STM_CALI));
    EXPECT_FALSE(untouched[9].bEnable);
    EXPECT_TRUE(untouched[10].bEnable);
    EXPECT_EQ(untouched[12].hotKeyValues, 65);

    int first = 0, last = 0;
    EXPECT_TRUE(config.GetHotKeyOpRange(first, last, STM_CALI));
    EXPECT_EQ(first, 10);
    EXPECT_EQ(last, 19);
    EXPECT_FALSE(config.GetHotKeyOpRange(first, last, STM_DESIGN));
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
    EXPECT_FALSE(config.SetHotkey(nullptr, 20));
    EXPECT_FALSE(config.GetHotkey(keys, 21));
}

TEST(HotKeys, LookUpByPackedValueInTheModesRange) {
    CConfigData config;
    HotKeys out;
    ASSERT_TRUE(config.GetHotkey(107, &out, STM_CALI));
    EXPECT_EQ(out.operation, 10);
    EXPECT_EQ(out.hotKeyDescriptions, "+");
    EXPECT_FALSE(config.GetHotkey(107 + 65536, &out, STM_CALI));
    // Every default key finds its own entry, the last of each mode too.
    const int values[10] = {107, 109, 65, 68, 38, 40, 37, 39, 33, 34};
    for (int pos = 0; pos < 10; ++pos) {
        ASSERT_TRUE(config.GetHotkey(values[pos], &out, STM_SEAM)) << pos;
        EXPECT_EQ(out.operation, pos);
        ASSERT_TRUE(config.GetHotkey(values[pos], &out, STM_CALI)) << pos;
        EXPECT_EQ(out.operation, 10 + pos);
    }

    EXPECT_FALSE(config.GetHotkey(107, &out, STM_DESIGN));

    HotKeys keys[HOTKEY_COUNT];
    config.GetHotkey(keys, HOTKEY_COUNT);
    keys[12].bEnable = false;  // default "A" of calibration
    keys[15].hotKeyValues = 65;
    ASSERT_TRUE(config.SetHotkey(keys, HOTKEY_COUNT));
    ASSERT_TRUE(config.GetHotkey(65, &out, STM_CALI));
    EXPECT_EQ(out.operation, 15);
    ASSERT_TRUE(config.GetHotkey(65, &out, STM_SEAM));
    EXPECT_EQ(out.operation, 2);
}

TEST(HotKeys, PackedValuesAndKeyCodes) {
    struct Pack {
        bool ctrl, alt, shift;
        int key, value;
    } packs[] = {{true, true, true, 65, 458817},
                 {true, false, false, 65, 65601},
                 {false, true, false, 38, 262182},
                 {false, false, true, 112, 131184},
                 {false, false, false, 34, 34}};
    for (const Pack& p : packs)
        EXPECT_EQ(CConfigData::MakeHotkeyVal(p.ctrl, p.alt, p.shift, p.key), p.value) << p.value;

    struct Key {
        int qt, vk;
    } keys[] = {{32, 32},          {48, 48},          {57, 57},         {65, 65},
                {90, 90},          {39, 222},         {42, 106},        {43, 107},
                {45, 109},         {46, 190},         {47, 111},        {59, 186},
                {61, 146},         {91, 219},         {92, 220},        {93, 221},
                {96, 192},         {0x01000012, 37},  {0x01000013, 38}, {0x01000014, 39},
                {0x01000015, 40},  {0x01000016, 33},  {0x01000017, 34}, {0x01000024, 20},
                {0x01000030, 112}, {0x01000035, 117}, {0x0100003B, 123}};
    for (const Key& k : keys) {
        EXPECT_EQ(CConfigData::QKeyValueToVCValue(k.qt), k.vk) << k.qt;
        EXPECT_EQ(CConfigData::HokeyValueQt2VS(k.qt), k.vk) << k.qt;
        EXPECT_EQ(CConfigData::HokeyValueVS2Qt(k.vk), k.qt) << k.vk;
    }
    struct Other {
        int qt, vk, qt2vs, vs2qt;
    } others[] = {
        {33, 0, 33, 0x01000016},                  // "!" is not in the table; vk 33 is Page Up
        {97, 0, 97, 97},                          // lower-case a
        {0x0100003C, 0, 0x0100003C, 0x0100003C},  // F13
        {0x01000000, 0, 0x01000000, 0x01000000},  // Escape
    };
    for (const Other& o : others) {
        EXPECT_EQ(CConfigData::QKeyValueToVCValue(o.qt), o.vk) << o.qt;
        EXPECT_EQ(CConfigData::HokeyValueQt2VS(o.qt), o.qt2vs) << o.qt;
        EXPECT_EQ(CConfigData::HokeyValueVS2Qt(o.qt), o.vs2qt) << o.qt;
    }
    EXPECT_EQ(CConfigData::HokeyValueVS2Qt(146), 61);
    EXPECT_EQ(CConfigData::HokeyValueVS2Qt(124), 124);  // beyond F12
}
