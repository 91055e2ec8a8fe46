/*
 * Sums up a set of cabinets and shows the result in seven read-only fields: count, type,
 * resolution, size, voltage, power and weight. The constructor gathers first and builds the
 * controls afterwards, because filling the fields is the last step of building them. Gathering
 * picks the tiles by scope and groups them into m_typeList, with technical data looked up once per
 * new entry through the product library or the project's parameter files. The display then depends
 * on that list: one entry is shown in detail, several are joined into lists and totals.
 */
#include "CabinetInfoDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cfloat>
#include <cmath>

#include "CustomFont.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "ShortCutkeyOPLayout.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace layout;

namespace {
const QString kNone = QStringLiteral(" - ");
// Physical values below this count as not given and leave their field at the placeholder.
constexpr float kEps = FLT_EPSILON;
// Totals past this are a type file's garbage, not a wall.
constexpr double kMaxTotal = 2147483648.0;

// A null type is treated like the custom one, so both land in the same kind of entry.
bool IsCustomType(const SMD5& type) {
    return type == MD5_CUSTOM || type == MD5_NULL;
}

QString Two(double v) {
    return QString::number(v, 'f', 2);
}

// The tolerance is absolute. Floats near 500 lie about 0.00003 apart, so at such sizes only
// identical values pass.
bool Near(float a, float b) {
    return std::fabs(a - b) < kEps;
}
}  // namespace

CCabinetInfoDlg::CCabinetInfoDlg(int scope, QWidget* parent)
    : CCustomDialog(parent, false), m_nScope(scope) {
    setWindowTitle(tr("箱体信息"));
    setFixedSize(381, 325);
    // The result is not needed here: when nothing could be gathered, the list is empty and the
    // fields keep the placeholder.
    GetCabinetInfo();
    InitControl();
    InitStyle();
    connect(m_pOk, &QPushButton::clicked, this, [this] { ButtonClicked(7); });
    SetControlRect();
}

// Scope -1 takes the selected tiles of the current port, 255 the tiles of every port of the
// current sender, and any other value from 0 up the whole current port; that value is not used as
// a port number. Lower values are refused. False also means there was no port, sender or tile.
bool CCabinetInfoDlg::GetCabinetInfo() {
    if (m_nScope < -1 || !g_pProjectData) return false;
    CTileSet tiles;
    if (m_nScope == 255) {
        CSender* s = g_pProjectData->GetCurrentSender();
        if (!s) return false;
        for (int i = 0; i < s->GetPortCount(); ++i) {
            CPort* port = s->GetPort(i);
            if (port) tiles.AddFromOther(*port->m_portProject.GetTileSet());
        }
    } else {
        CPort* port =
            CModuleDataLayout::m_instance ? CModuleDataLayout::m_instance->GetCurPort() : nullptr;
        if (!port) return false;
        if (m_nScope == -1)
            port->m_portProject.GetTileSet()->GetSelTileSet(tiles, enLayoutDesignDlg);
        else
            tiles.AddFromOther(*port->m_portProject.GetTileSet());
    }
    if (tiles.GetCount() == 0) return false;
    return GetCabinetInfoFromTileSet(tiles);
}

// Groups the tiles in order, one entry per kind, so the order of m_typeList is that of first
// appearance. Works on its own copy of the set, as it is passed by value.
bool CCabinetInfoDlg::GetCabinetInfoFromTileSet(CTileSet tiles) {
    if (tiles.GetCount() < 1) return false;
    m_nTotalCount = tiles.GetCount();
    m_typeList.clear();
    // Custom cabinets are counted by size only while the last type added
    // was custom (or the first one was).
    bool mergeCustom = true;
    bool first = true;
    for (int i = 0; i < tiles.GetCount(); ++i) {
        CTile* t = tiles.GetTile(i);
        if (!t) continue;
        // A cabinet without a type is entered as custom, and is matched so.
        const bool custom = IsCustomType(t->GetType());
        // The first tile has nothing to be compared with and always opens an entry.
        if (first) {
            first = false;
            AddTypeInfo(t);
            if (!custom) mergeCustom = false;
            continue;
        }
        bool matched = false;
        // A tile with a type is matched by its id alone, whatever its size; the size comparison
        // applies to custom tiles.
        for (SProductInfo& e : m_typeList) {
            const bool hit = custom ? mergeCustom &&
                                          std::fabs(double(e.width) - t->GetWidth()) < 0.00001 &&
                                          std::fabs(double(e.height) - t->GetHeight()) < 0.00001
                                    : e.typeId == t->GetType();
            if (hit) {
                ++e.count;
                matched = true;
                break;
            }
        }
        if (matched) continue;
        AddTypeInfo(t);
        if (custom) mergeCustom = true;
    }
    return true;
}

// Appends one entry for the tile's type. Custom tiles get only a name and the tile's own size. For
// others the product library is asked first and the project's parameter files only when it has no
// such product; either can supply a parameter file with the technical data.
bool CCabinetInfoDlg::AddTypeInfo(CTile* tile) {
    if (!tile) return false;
    SProductInfo info;
    // The tile's size is the fallback; it stays when no parameter file can be read below.
    info.width = tile->GetWidth();
    info.height = tile->GetHeight();
    if (IsCustomType(tile->GetType())) {
        info.typeId = MD5_CUSTOM;
        info.name = tr("自定义");
        m_typeList.append(info);
        return true;
    }
    info.typeId = tile->GetType();
    QString paramFile;
    CProductDirectorySet* library =
        g_pRuntimeData ? g_pRuntimeData->GetProductDirectorySet() : nullptr;
    CProduct* product = library ? library->FindProductFromGuid(info.typeId) : nullptr;
    if (product) {
        if (!product->GetName().isEmpty()) info.name = product->GetName();
        paramFile = product->GetParamPath();
    } else if (g_pProjectData) {
        // The loop does not stop at a match, so if several files carry the same type id, the last
        // one decides both the name and the path.
        for (const SParameterFileInfo* p : g_pProjectData->GetParamFileInfo()) {
            if (!p || p->md5 != info.typeId) continue;
            info.name = p->fileName;
            // A name that would leave the project's folder names no file.
            if (!CShortCutkeyOPLayout::ProjectParamFilePath(p->fileName, &paramFile))
                paramFile.clear();
        }
    }
    // From here the parameter file takes precedence: its resolution replaces the tile's, and
    // weight, power, physical size and voltage come from nowhere else.
    if (!paramFile.isEmpty() && g_pReceiverLogic) {
        const SHwCabinetInfo c = g_pReceiverLogic->GetCabinetInfo(paramFile);
        info.width = c.width;
        info.height = c.height;
        info.weight = c.weight;
        info.power = c.power;
        info.physicalWidth = c.sizeWidth;
        info.physicalHeight = c.sizeHeight;
        info.voltageMin = c.voltageMin;
        info.voltageMax = c.voltageMax;
    }
    m_typeList.append(info);
    return true;
}

void CCabinetInfoDlg::ShowCabinetInfo() {
    // These positions must follow the order of the names in InitControl, which fills m_fields.
    enum { Count, Type, Resolution, Size, Voltage, Power, Weight };
    if (m_fields.size() < 7) return;
    // Everything is reset first, so each value that is missing below simply leaves the
    // placeholder, and no old tooltip remains.
    for (QLineEdit* e : m_fields) {
        e->setText(kNone);
        e->setToolTip(QString());
    }
    if (m_nTotalCount < 1 || m_typeList.isEmpty()) return;
    // Despite its name, true means the value is not to be shown: either practically zero or beyond
    // the limit.
    auto total = [](double v) { return v < kEps || v > kMaxTotal; };
    m_fields[Count]->setText(QString::number(m_nTotalCount));
    if (m_typeList.size() == 1) {
        const SProductInfo& e = m_typeList.first();
        m_fields[Type]->setText(e.name);
        m_fields[Type]->setToolTip(e.name);
        m_fields[Resolution]->setText(QString("%1 × %2").arg(e.width).arg(e.height));
        // Both sides are needed; a size with only one of them stays at the placeholder.
        if (e.physicalWidth >= kEps && e.physicalHeight >= kEps)
            m_fields[Size]->setText(QString("%1mm × %2mm")
                                        .arg(Two(double(e.physicalWidth)))
                                        .arg(Two(double(e.physicalHeight))));
        if (e.voltageMin >= kEps && e.voltageMax >= kEps)
            m_fields[Voltage]->setText(
                QString("%1V ~ %2V").arg(Two(double(e.voltageMin))).arg(Two(double(e.voltageMax))));
        // The test looks at one cabinet's power, the text at all of them: 10 cabinets of 150.5 W
        // show 1505.00W.
        if (!total(double(e.power)))
            m_fields[Power]->setText(QString("%1W").arg(Two(double(m_nTotalCount) * e.power)));
        if (!total(double(e.weight)))
            m_fields[Weight]->setText(QString("%1Kg").arg(Two(double(m_nTotalCount) * e.weight)));
        // Moves the view back to the start, as a long text would otherwise show its end.
        for (QLineEdit* f : m_fields) f->setCursorPosition(0);
        return;
    }
    // Several types: names and resolutions are numbered or joined in list order, for example 1.A;
    // 2.B; and the tooltip has one line per type. The voltage field keeps the placeholder here.
    QString type = tr("多种类型 (");
    QStringList tips;
    QString resolution;
    double power = 0, weight = 0;
    bool sameSize = true;
    const SProductInfo& head = m_typeList.first();
    for (int i = 0; i < m_typeList.size(); ++i) {
        const SProductInfo& e = m_typeList[i];
        const QString wh = QString("%1×%2").arg(e.width).arg(e.height);
        type += QString("%1.").arg(i + 1) + e.name + "; ";
        tips << QString("%1.").arg(i + 1) + e.name + "(" + wh + ")";
        resolution += wh + "; ";
        // Weighted by each entry's count: 3 cabinets of 100 W and 2 of 200 W add up to 700 W.
        // Unlike the single type, the limits are then applied to the sum.
        power += double(e.count) * double(e.power);
        weight += double(e.count) * double(e.weight);
        // Compared with the first entry and never set back to true, so one deviating type is
        // enough to hide the common size.
        sameSize = sameSize && Near(e.physicalWidth, head.physicalWidth) &&
                   Near(e.physicalHeight, head.physicalHeight) &&
                   Near(e.voltageMin, head.voltageMin) && Near(e.voltageMax, head.voltageMax);
    }
    type += ")";
    m_fields[Type]->setText(type);
    m_fields[Type]->setToolTip(tips.join("\r\n"));
    m_fields[Resolution]->setText(resolution);
    m_fields[Resolution]->setToolTip(resolution);
    if (sameSize && head.physicalWidth >= kEps && head.physicalHeight >= kEps)
        m_fields[Size]->setText(QString("%1mm × %2mm")
                                    .arg(Two(double(head.physicalWidth)))
                                    .arg(Two(double(head.physicalHeight))));
    if (!total(power)) m_fields[Power]->setText(QString("%1W").arg(Two(power)));
    if (!total(weight)) m_fields[Weight]->setText(QString("%1Kg").arg(Two(weight)));
    for (QLineEdit* e : m_fields) e->setCursorPosition(0);
}

// 7 is the id that the constructor's connection passes for the confirm button.
void CCabinetInfoDlg::ButtonClicked(int id) {
    if (id == 7) accept();
}

void CCabinetInfoDlg::InitControl() {
    // QT_TR_NOOP only marks the texts for translation; the tr() call in the loop looks them up at
    // run time.
    const char* names[] = {QT_TR_NOOP("数量"),  QT_TR_NOOP("类型"),     QT_TR_NOOP("分辨率"),
                           QT_TR_NOOP("尺寸"),  QT_TR_NOOP("工作电压"), QT_TR_NOOP("总功耗"),
                           QT_TR_NOOP("总重量")};
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(tr(names[i]), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new QLineEdit(this);
        edit->setFixedHeight(26);
        // Type and resolution can be long: readable and scrollable, not
        // editable.
        if (i == 1 || i == 2)
            edit->setReadOnly(true);
        else
            edit->setEnabled(false);
        m_labels << label;
        m_fields << edit;
    }
    m_pOk = new QPushButton(tr("确定"), this);
    m_pOk->setFixedHeight(26);
    m_pOk->setCheckable(true);
    // Must come after the loop, since ShowCabinetInfo returns without effect while there are fewer
    // than seven fields.
    ShowCabinetInfo();
}

void CCabinetInfoDlg::InitStyle() {
    for (QLabel* l : m_labels)
        l->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    for (QLineEdit* e : m_fields)
        e->setStyleSheet(GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12));
    m_pOk->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
}

// Needs the controls from InitControl. Labels and fields are paired by index, one grid row each,
// so both lists must have the same length.
void CCabinetInfoDlg::SetControlRect() {
    auto* upper = new QWidget(this);
    auto* grid = new QGridLayout(upper);
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(6);
    grid->setContentsMargins(0, 0, 20, 1);
    for (int i = 0; i < m_fields.size(); ++i) {
        grid->addWidget(m_labels[i], i, 0);
        grid->addWidget(m_fields[i], i, 1);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    // Stretches of 3, 2 and 3 centre the button and give it about a quarter of the width.
    auto* band = new QHBoxLayout;
    band->addStretch(3);
    band->addWidget(m_pOk, 2);
    band->addStretch(3);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(24);
    // The grid and the button row share the height at about 250 to 28.
    main->addWidget(upper, 250);
    main->addLayout(band, 28);
}
