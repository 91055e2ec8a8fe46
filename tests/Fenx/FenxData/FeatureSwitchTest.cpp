// Feature switches of "SystemConfigUI.ini", page locks and the "Setup" keys
// of the product list file.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "ConfigData.h"
#include "SettingsTestUtil.h"

using namespace settingstest;

namespace {

// A value of the product list file as python3's configparser reads it.
std::string ProductListValue(const char* section, const char* key) {
    std::string out;
    Python(
        "import configparser\n"
        "c = configparser.ConfigParser()\n"
        "c.read('" +
            (LedConfigDir() + "ProductList.ini").toStdString() +
            "')\n"
            "print(c.get('" +
            section + "', '" + key + "', fallback='<missing>'))\n",
        &out);
    return out;
}

}  // namespace

// The access code is no longer built in: a missing key is filled in with the
// installation default, and a code set in the file is the one used.
TEST(SetupKeys, AccessCodeIsASettingWithTheOldDefault) {
    CConfigData config;
    EXPECT_EQ(ProductListValue("Setup", "Password"), "<missing>\n");
    EXPECT_EQ(config.GetAuthorizationPassword(), "539");
    EXPECT_EQ(ProductListValue("Setup", "Password"), "539\n");
    Put(LedConfigDir() + "ProductList.ini", "[Setup]\nPassword=246\n");
    EXPECT_EQ(config.GetAuthorizationPassword(), "246");
}
