/*
 * Builds the inputs for chart tests: gamut groups made from four chromaticity points, and a chart
 * whose chosen slot is already rendered. MakeGroup leaves all four points shown and editable, and
 * it does not set strNote or nIndex.
 */
#pragma once
// A chart at the exact-colour view's size with the usual set-up order.
#include <memory>

#include "ChromaticityDlgWnd.h"

inline SChromaGroupInfo MakeGroup(CPointEx<float> r, CPointEx<float> g, CPointEx<float> b,
                                  CPointEx<float> w) {
    SChromaGroupInfo info;
    info.fRedX = r.m_x, info.fRedY = r.m_y;
    info.fGreenX = g.m_x, info.fGreenY = g.m_y;
    info.fBlueX = b.m_x, info.fBlueY = b.m_y;
    info.fWhiteX = w.m_x, info.fWhiteY = w.m_y;
    info.bRedEditable = info.bGreenEditable = info.bBlueEditable = info.bWhiteEditable = true;
    info.bShowRed = info.bShowGreen = info.bShowBlue = info.bShowWhite = true;
    return info;
}

const CPointEx<float> kD65(0.3127f, 0.3290f);

inline SChromaGroupInfo Rec709() {
    return MakeGroup({0.64f, 0.33f}, {0.30f, 0.60f}, {0.15f, 0.06f}, kD65);
}

inline SChromaGroupInfo Rec2020() {
    return MakeGroup({0.708f, 0.292f}, {0.170f, 0.797f}, {0.131f, 0.046f}, kD65);
}

// The same slot goes to SetWndType and SetWndData, so the slot on show is the one rendered; the
// other slots stay without an image.
inline std::unique_ptr<CChromaticityDlgWnd> MakeChart(int slot, int width, int height) {
    auto chart = std::make_unique<CChromaticityDlgWnd>();
    chart->SetWndType(slot);
    chart->setFixedSize(width, height);
    chart->SetSize(width, height);
    chart->SetWndData(slot, width, height);
    return chart;
}
