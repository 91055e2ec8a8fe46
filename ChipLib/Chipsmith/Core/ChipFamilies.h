#pragma once
// Chip families by chip identifier, as the library's parts test them.

// The 990X interface's chips, which keep a configuration of their own.
inline bool Is990X(int id) {
    return id == 14 || id == 15 || id == 16;
}

// Chips of the 16-bit image that have a decoder of their own (the DU9832,
// which has one too, is tested for apart where it matters).
inline bool IsImageChip(int id) {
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
        case 13:
        case 17:
        case 20:
            return true;
        default:
            return false;
    }
}

// Chips whose settings live in the 16-bit image, the DU9832 apart.
inline bool Is16BitImage(int id) {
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

inline bool Is9935Family(int id) {
    return id == 8 || id == 12 || id == 17;
}

inline bool Is9919Family(int id) {
    return id == 7 || id == 9 || id == 11;
}
