// Loads both fixture libraries.
#include <cstdio>

int TwinA();
int TwinB();

int main() {
    std::printf("%d %d\n", TwinA(), TwinB());
    return 0;
}
