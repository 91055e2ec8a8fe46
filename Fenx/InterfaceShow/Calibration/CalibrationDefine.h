#pragma once
// Types the calibration page's widgets share.
#include <QMetaType>
#include <cstdint>

enum enSelectMode : int {
    SelectMode_Tile = 0,
    SelectMode_Module = 1,
    SelectMode_Tile_Seam = 2,
    SelectMode_Module_Seam = 3,
};
Q_DECLARE_METATYPE(enSelectMode)

// A receiving card as the calibration logic lists it: sender in bits 24 to
// 31, output port in bits 16 to 23, card number in bits 0 to 15.
inline unsigned int CaliCardKey(int sender, int port, int card) {
    return (static_cast<unsigned int>(sender & 0xFF) << 24) |
           (static_cast<unsigned int>(port & 0xFF) << 16) |
           static_cast<unsigned int>(card & 0xFFFF);
}
inline int CaliKeySender(unsigned int key) {
    return static_cast<int>(key >> 24);
}
inline int CaliKeyPort(unsigned int key) {
    return static_cast<int>((key >> 16) & 0xFF);
}
inline int CaliKeyCard(unsigned int key) {
    return static_cast<int>(key & 0xFFFF);
}
