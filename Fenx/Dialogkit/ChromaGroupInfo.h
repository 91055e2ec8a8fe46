#pragma once
// One chroma group of the chromaticity chart: a gamut triangle of three
// points and a white point. Passed by value and by pointer between the
// library and the pages, so its fields and their order are fixed.
#include <QString>
#include <cstdint>

#include "PointEx.h"

struct SChromaGroupInfo {
    int nIndex = 0;  // the key; the chart overwrites it on insertion
    float fRedX = 0, fRedY = 0;
    float fGreenX = 0, fGreenY = 0;
    float fBlueX = 0, fBlueY = 0;
    float fWhiteX = 0, fWhiteY = 0;
    bool bRedEditable = false, bGreenEditable = false, bBlueEditable = false,
         bWhiteEditable = false;
    uint8_t cRed = 0, cGreen = 0, cBlue = 0;  // drawing colour
    int nPenStyle = 1;                        // Qt::PenStyle of the triangle lines
    float fLineWidth = 1;
    bool bCustomColor = false;  // false: the chart assigns a palette colour
    bool bReserved = false;
    bool bVisible = true;
    bool bShowRed = false, bShowGreen = false, bShowBlue = false;
    bool bReserved2[3] = {false, false, false};
    bool bShowWhite = false;
    bool bRGBMode = true;  // false: the points are cyan, magenta and yellow
    bool bShowNote = false;
    QString strNote;

    // Point 0 to 2 the triangle's, 3 the white point; (0, 0) for another.
    CPointEx<float> Point(int i) const {
        switch (i) {
            case 0:
                return CPointEx<float>(fRedX, fRedY);
            case 1:
                return CPointEx<float>(fGreenX, fGreenY);
            case 2:
                return CPointEx<float>(fBlueX, fBlueY);
            case 3:
                return CPointEx<float>(fWhiteX, fWhiteY);
            default:
                return CPointEx<float>();
        }
    }
    void SetPoint(int i, const CPointEx<float>& p) {
        switch (i) {
            case 0:
                fRedX = p.m_x, fRedY = p.m_y;
                break;
            case 1:
                fGreenX = p.m_x, fGreenY = p.m_y;
                break;
            case 2:
                fBlueX = p.m_x, fBlueY = p.m_y;
                break;
            case 3:
                fWhiteX = p.m_x, fWhiteY = p.m_y;
                break;
            default:
                break;
        }
    }
    bool Editable(int i) const {
        const bool e[4] = {bRedEditable, bGreenEditable, bBlueEditable, bWhiteEditable};
        return i >= 0 && i < 4 && e[i];
    }
    bool Shown(int i) const {
        const bool s[4] = {bShowRed, bShowGreen, bShowBlue, bShowWhite};
        return i >= 0 && i < 4 && s[i];
    }
};
