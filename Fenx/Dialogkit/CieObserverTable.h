#pragma once
// The CIE 1931 2-degree standard colorimetric observer at 1 nm from 360 nm to
// 830 nm: wavelength, x-bar, y-bar, z-bar.

struct SCieObserverRow {
    double nm;
    double x;
    double y;
    double z;
};

constexpr int kCieObserverRows = 471;
extern const SCieObserverRow g_cieObserver1931[kCieObserverRows];
