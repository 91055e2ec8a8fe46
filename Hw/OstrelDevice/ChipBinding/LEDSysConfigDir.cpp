#include "LEDSysConfigDir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

std::string GetLEDSysConfigDir() {
    std::string home;
    if (const char* p = std::getenv("HOME")) {
        home = p;
    } else if (const passwd* pw = getpwuid(getuid())) {
        home = pw->pw_dir ? pw->pw_dir : "";
    }
    std::string dir = home + "/" + "Pelluvanta/Fenx/SysConfig/";
    MakeSureDirectoryExist(dir);
    return dir;
}

bool MakeSureDirectoryExist(std::string path) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0) return true;
    if (path.empty() || path.back() != '/') path += '/';
    for (size_t pos = path.find('/'); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        std::string part = path.substr(0, pos);
        if (part.empty()) continue;
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}
