#pragma once
// Parameter blocks of a sender: one for video processors, one for every other
// device class.

struct SSupportOptionsInfo {
    unsigned char flags[32] = {};
};

struct SProcessorVParam {
    int brightness = 0;
};

struct SProcessorZParam {
    int brightness = 100;
};
