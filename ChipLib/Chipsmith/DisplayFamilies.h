#pragma once
// Chip families of the display-timing exports, by configured chip ID.
namespace display {

inline bool Is990X(int id) {
    return id == 14 || id == 15 || id == 16;
}

// Chips whose settings live in the 16-bit image (the DU9832 apart).
inline bool Is16Bit(int id) {
    switch (id) {
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 17:
        case 20:
            return true;
        default:
            return false;
    }
}

inline bool Is32Bit(int id) {
    return id != 22 && !Is990X(id) && !Is16Bit(id);
}

inline bool Is9935Family(int id) {
    return id == 8 || id == 12 || id == 17;
}

inline bool Is9919Family(int id) {
    return id == 7 || id == 9 || id == 11;
}

// The 9929 family and the 9961, whose high-bit values fold in the Y2 flag.
inline bool Is9929Rule(int id) {
    return id == 4 || id == 5 || id == 10;
}

}  // namespace display
