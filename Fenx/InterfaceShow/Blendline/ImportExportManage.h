#pragma once
// One import or export of a calibration coefficient file between a file and
// the logic layer's working coefficient set, for the normal soft-edge page.
#include <QRect>
#include <QString>
#include <cstdint>

#include "BlendlineExport.h"

class CCustomProgressbar;
class ICustomProgressbar;
class QWidget;

// In the page's namespace: the calibration page has a manager of this name
// too, and the program binds an exported name to one library's copy.
namespace blendline {

enum EnImportStyle : int { enImportCoef = 0, enImportVu3 = 1, enImportTxt = 2, enImportCc = 3 };

class BLENDLINE_EXPORT CImportExportManage {
public:
    explicit CImportExportManage(QWidget* parent) : m_pParent(parent) {}

    uint32_t ExportAll(QWidget* unused);
    uint32_t ImportAll(int style, QWidget* progressParent);
    uint32_t DoImportAll(int style, QRect& rect, QWidget* progressParent, CCustomProgressbar*& bar);
    // Marks the current sender's cards that the rectangle (whole-screen
    // pixels, inclusive) touches as modified.
    void AddModifiedTile(QRect rect, ICustomProgressbar* bar);

    // The suffix of a typed name, or the pattern of the chosen filter when
    // it has none ("Type(*.9wCoef)" gives "9wCoef"); the name gets it.
    static QString SuffixOf(QString& name, const QString& filter);

private:
    QWidget* m_pParent = nullptr;
};

}  // namespace blendline
