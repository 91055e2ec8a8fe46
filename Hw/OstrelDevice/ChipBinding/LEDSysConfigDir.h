#pragma once
// The folder below the home folder for chip-configuration files written and
// read at run time (scan-table texts, the receiver test bench).
#include <string>

// "$HOME/Pelluvanta/Fenx/SysConfig/", created when missing. Without HOME the
// home folder of the user account is used.
std::string GetLEDSysConfigDir();

// Creates every missing folder of the path (0755); true when it exists after.
bool MakeSureDirectoryExist(std::string path);
