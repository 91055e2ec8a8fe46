#pragma once
// The soft-edge page's operations: one dispatcher with a busy flag for the
// tool bar and the view's actions, the brightness steps of Page Up and Page
// Down, and the seam keys (hot-key translation and moving the seam selection
// with the arrow keys).
#include <QList>
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "BlendlineExport.h"

class QIODevice;
class QString;
class QWidget;

enum EBlendlineOperation : int {
    enOpPointer = 1,
    enOpViewMove = 2,
    enOpImport = 10,
    enOpExport = 11,
    enOpLineSection = 29,
    enOpSelectCabinet = 30,
    enOpSelectSeam = 31,
    enOpResetSelectedCabinets = 32,
    enOpResetCabinetEdges = 33,
    enOpResetAll = 34,
};

// A seam segment: for a vertical one (x, y1) to (x, y2), for a horizontal
// one (x1, y) to (x2, y), the second coordinate exclusive.
struct SSeamSegment {
    QPoint from;
    QPoint to;
    bool operator==(const SSeamSegment& o) const { return from == o.from && to == o.to; }
};

// A connected cabinet (or one of its modules) of a processor selected on the
// page, in whole-screen pixels with inclusive bounds.
struct SSeamPiece {
    QRect rect;
    int sender = 0;
};

class BLENDLINE_EXPORT CModuleOperationBlendline {
public:
    CModuleOperationBlendline() = default;
    ~CModuleOperationBlendline() {}

    // Runs one operation kind; a call while one runs is dropped. Always true.
    bool DoOperation(int kind, QWidget* parent = nullptr, int a1 = -1, int a2 = -1, int a3 = -1,
                     int a4 = -1, int a5 = -1, int a6 = -1);
    // Page Up (up) and Page Down: the selected processors' brightness by 5 %.
    void StepBrightness(bool up);

    // Maps a pressed seam hot key to its fixed key and modifiers.
    bool TranslateSeamHotKey(bool& ctrl, bool& shift, bool& alt, int& key);
    // Moves the seam selection one step in the direction of an arrow key.
    bool SwitchSeam(int key);

    // Steps of the seam keys.
    bool GetSelectedSegment(QPoint& from, QPoint& to);
    bool SplitSelectedSegments(int key, QList<SSeamSegment>& out);
    bool FindAdjacentSegment(QPoint& from, QPoint& to, int key, bool vertical);
    bool FindNearestSegment(QPoint& from, QPoint& to, int key, bool vertical);
    bool FindTargetSegments(const QList<SSeamSegment>& source, int key,
                            QList<SSeamSegment>& target);
    bool StepSegment(int key);
    bool MoveWholeLine(QPoint& from, QPoint& to, int key, bool vertical);
    void ScrollIntoView(int key, QPoint from, QPoint to);
    // The pieces of the selected processors; false when a selected processor
    // has no connected cabinet (the list then holds the rest).
    static bool CollectPieces(QList<SSeamPiece>& out);

    // Seam coefficient files of whole processors.
    void ExportSeamCoef(QWidget* parent);
    uint32_t ExportSeamCoefToFile(const QString& path, const int* processors, int count,
                                  QString& error, QWidget* parent);
    void ImportSeamCoef(QWidget* parent);
    uint32_t ImportSeamCoefFromFile(const QString& path, QString& error, QWidget* parent);
    // Checks a seam coefficient file's header and every block (sizes, a
    // processor index below processorCount, the block inside the file) and
    // lists the processor indexes of at most the header's count of blocks.
    static uint32_t ListSeamFileProcessors(QIODevice& file, int processorCount, QList<int>& out);
    // The proposed file name for the processors.
    static QString SeamFileName(const QList<int>& processors);

    bool m_bBusy = false;

private:
    void RunOperation(int kind, QWidget* parent);
};
