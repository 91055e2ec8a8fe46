#pragma once
// The even-odd inside test of the chart and its geometry: an edge counts when
// the point's y is above one end's and at or below the other's, its x at or
// beyond one end's, and greater than the edge's x at that y.

template <class XAt, class YAt>
bool EvenOddInside(int n, XAt xAt, YAt yAt, float px, float py) {
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const float xi = xAt(i), yi = yAt(i), xj = xAt(j), yj = yAt(j);
        if (((py > yi && py <= yj) || (py > yj && py <= yi)) && (px >= xi || px >= xj) &&
            px > xi + (py - yi) / (yj - yi) * (xj - xi))
            inside = !inside;
    }
    return inside;
}
