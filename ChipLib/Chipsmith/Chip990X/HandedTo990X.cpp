/*
 * Forwards each main-interface call unchanged to its 990X accessor and returns that answer,
 * including 5 when no 990X image is loaded.
 */
#include "HandedTo990X.h"

#include "Accessors990X.h"

int SetDoubleClk(int value) {
    return SetDoubleClk990X(value);
}

int GetDoubleClk(int* value) {
    return GetDoubleClk990X(value);
}

int SetCorrection(int value) {
    return SetCorrection990X(value);
}

int GetCorrection(int* value) {
    return GetCorrection990X(value);
}

int SetICNumPerLine(int count) {
    return SetICNumPerLine990X(count);
}

int GetICNumPerLine(int* count) {
    return GetICNumPerLine990X(count);
}
