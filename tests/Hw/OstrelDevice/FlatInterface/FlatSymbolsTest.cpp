// The engine library exports exactly the listed flat functions, read back
// from its dynamic symbol table by nm.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace {

std::set<std::string> Listed() {
    std::set<std::string> names;
    std::ifstream in(FLAT_SYMBOLS);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') names.insert(line);
    return names;
}

// Defined dynamic symbols of the library whose demangled names start with
// "Ostrel"; false when nm cannot be run.
bool Exported(std::set<std::string>& out) {
    const std::string cmd = std::string("nm -D --defined-only -C '") + FLAT_LIBRARY + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char buf[4096];
    int lines = 0;
    while (fgets(buf, sizeof buf, p)) {
        ++lines;
        std::string l(buf);
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
        // "address type name"
        const size_t a = l.find(' ');
        const size_t b = a == std::string::npos ? a : l.find(' ', a + 1);
        if (b == std::string::npos) continue;
        const std::string name = l.substr(b + 1);
        if (name.compare(0, 6, "Ostrel") == 0) out.insert(name);
    }
    return pclose(p) == 0 && lines > 0;
}

TEST(FlatSymbols, TheLibraryExportsEveryListedFunctionAndNoOther) {
    const std::set<std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 377u);
    std::set<std::string> exported;
    ASSERT_TRUE(Exported(exported)) << "nm (binutils) is needed to read " << FLAT_LIBRARY;
    for (const std::string& n : listed) EXPECT_TRUE(exported.count(n)) << "missing: " << n;
    for (const std::string& n : exported) EXPECT_TRUE(listed.count(n)) << "extra: " << n;
    size_t typed = 0;
    for (const std::string& n : exported) typed += n.find('(') != std::string::npos;
    EXPECT_EQ(typed, 27u) << "names that carry their parameter types";
}

}  // namespace
