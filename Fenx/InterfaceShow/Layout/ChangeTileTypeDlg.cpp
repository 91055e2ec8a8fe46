/*
 * Offers the library's cabinet types in a drop-down menu and closes with 1 once one is confirmed,
 * or with 2 on cancel. The constructor takes the size of the selected cabinets, builds the widgets
 * and has FillMenu load the menu. A menu choice runs ComboBoxSelect, which sets m_pProduct, and
 * ButtonClicked later checks that pointer against m_cabinetSize. The code here resizes no cabinet
 * and assigns no type: the result is the closing code plus what GetProduct and GetCabinetSize
 * return.
 */
#include "ChangeTileTypeDlg.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "ShortCutkeyOPLayout.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileTypeManageDlg.h"

using namespace layout;

CChangeTileTypeDlg::CChangeTileTypeDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("更改箱体类型"));
    setFixedSize(290, 245);
    CPort* port =
        CModuleDataLayout::m_instance ? CModuleDataLayout::m_instance->GetCurPort() : nullptr;
    if (port) {
        CTileSet selected;
        port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
        // The first selected cabinet stands for the whole selection, even when the sizes differ.
        // Without a port or a selection the member keeps -1, -1, and the label shows 0 × 0
        // instead.
        if (selected.GetCount() > 0) m_cabinetSize = selected.GetTile(0)->GetSize();
    }
    const QSize shown = m_cabinetSize.width() < 0 ? QSize(0, 0) : m_cabinetSize;

    auto* cabinetBox = new QGroupBox(tr("箱体信息"), this);
    m_pSizeLabel =
        new QLabel(tr("箱体尺寸: %1 × %2").arg(shown.width()).arg(shown.height()), cabinetBox);
    m_pSizeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* cabinetLayout = new QVBoxLayout(cabinetBox);
    cabinetLayout->addWidget(m_pSizeLabel);

    auto* typeBox = new QGroupBox(tr("类型选择"), this);
    m_pCombo = new CCustomComboBox(typeBox);
    m_pCombo->setFixedSize(240, 26);
    m_pCombo->setText(tr("请选择类型"));
    m_pTypeSizeLabel = new QLabel(typeBox);
    m_pTypeSizeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* typeLayout = new QVBoxLayout(typeBox);
    typeLayout->addWidget(m_pCombo);
    typeLayout->addWidget(m_pTypeSizeLabel);

    m_pMenu = new QMenu(this);
    FillMenu();
    m_pCombo->SetMenu(m_pMenu, false, false, false);
    m_pMenu->setMinimumWidth(m_pCombo->width());
    m_pMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    // Connected to the menu and not to single actions, so the connection outlives FillMenu, which
    // replaces the actions.
    connect(m_pMenu, &QMenu::triggered, this, &CChangeTileTypeDlg::ComboBoxSelect);

    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setCheckable(true);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    }
    for (QLabel* l : {m_pSizeLabel, m_pTypeSizeLabel})
        l->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    connect(m_pOk, &QPushButton::clicked, this, [this] { ButtonClicked(1); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { ButtonClicked(2); });

    auto* band = new QWidget(this);
    band->setStyleSheet("background:transparent;border:none;");
    auto* buttons = new QHBoxLayout(band);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(m_pOk, 2);
    buttons->addStretch(1);
    buttons->addWidget(m_pCancel, 2);
    buttons->addStretch(1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(12, 12, 12, 12);
    main->setSpacing(10);
    // The stretch values 68, 101 and 46 in the main layout are shares of the free height, not
    // pixels.
    main->addWidget(cabinetBox, 68);
    main->addWidget(typeBox, 101);
    main->addWidget(band, 46);
}

// Rebuilds the menu from the library. clear() deletes the actions the menu owns, the old m_pManage
// among them, so that pointer has to be set again here. Without a library or a shortcut object
// only the separator and the manager entry remain.
void CChangeTileTypeDlg::FillMenu() {
    m_pMenu->clear();
    CProductDirectorySet* library =
        g_pRuntimeData ? g_pRuntimeData->GetProductDirectorySet() : nullptr;
    CShortCutkeyOPLayout* op =
        CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP() : nullptr;
    if (library && op) op->LoadMenuCanChangeType(library->GetProductDirectory(), m_pMenu, {});
    m_pMenu->addSeparator();
    m_pManage = m_pMenu->addAction(tr("型号管理..."));
}

void CChangeTileTypeDlg::ComboBoxSelect(QAction* action) {
    if (!action || m_pMenu->actions().isEmpty()) return;
    if (action == m_pManage) {
        CTileTypeManageDlg dlg(this);
        dlg.exec();
        // From here on the action passed in must not be used, because rebuilding the menu deletes
        // it. The chosen product is dropped as well: it belongs to the library, which may no
        // longer hold it after the manager was open.
        FillMenu();
        m_pProduct = nullptr;
        m_pCombo->setText(tr("请选择类型"));
        m_pTypeSizeLabel->clear();
        return;
    }
    CProductDirectorySet* library =
        g_pRuntimeData ? g_pRuntimeData->GetProductDirectorySet() : nullptr;
    // The product is looked up by the entry's text, so that text has to stay the name the library
    // searches by.
    m_pProduct = library ? library->FindProductFromFileName(action->text()) : nullptr;
    if (!m_pProduct) return;
    // A zero side means the size is not known yet, and it is read from the parameter file. Only 1
    // to 65535 is accepted because the product keeps 16 bits: 65536 would be stored as 0. The
    // values go into the library's own object, so the next choice of this type skips the reading.
    if (m_pProduct->GetPixelWidth() == 0 || m_pProduct->GetPixelHeight() == 0) {
        int w = 0, h = 0;
        if (g_pReceiverLogic &&
            g_pReceiverLogic->GetTileSizeFromRcvParamFile(m_pProduct->GetParamPath(), w, h) == 0 &&
            w > 0 && h > 0 && w <= 0xFFFF && h <= 0xFFFF) {
            m_pProduct->SetPixelWidth(uint16_t(w));
            m_pProduct->SetPixelHeight(uint16_t(h));
        }
    }
    // Shortened to 220 pixels, the button's 240 less 20, keeping both ends of the name. The
    // shortened text is for display only.
    m_pCombo->setText(
        ElideText(m_pProduct->GetName(), m_pCombo->width() - 20, m_pCombo, Qt::ElideMiddle));
    m_pTypeSizeLabel->setText(
        tr("类型尺寸: %1 × %2").arg(m_pProduct->GetPixelWidth()).arg(m_pProduct->GetPixelHeight()));
}

void CChangeTileTypeDlg::ButtonClicked(int id) {
    if (id == 2) {
        done(2);
        return;
    }
    if (id != 1) return;
    if (!m_pProduct) {
        CCustomMessageBox::information(this, tr("请选择类型。"), CMB_Ok, CMB_Ok, 2147483647);
        return;
    }
    const bool differs = m_cabinetSize.width() != m_pProduct->GetPixelWidth() ||
                         m_cabinetSize.height() != m_pProduct->GetPixelHeight();
    // A 256 × 256 cabinet and a 128 × 256 type bring up the question; a multi type does not. Any
    // answer but OK leaves the dialog open with the choice kept.
    if (differs && !m_pProduct->IsMulti() &&
        CCustomMessageBox::question(this, tr("箱体尺寸和选择的类型尺寸不一致，是否修改箱体尺寸？"),
                                    CMB_OKCancel, CMB_Cancel) != CMB_Ok)
        return;
    // Registered only after the question is settled, so that declining it leaves the project
    // unchanged.
    if (g_pProjectData)
        g_pProjectData->AddParameterFileInfo(m_pProduct->GetName(), m_pProduct->GetMd5());
    done(1);
}
