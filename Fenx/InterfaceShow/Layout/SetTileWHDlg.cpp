/*
 * Lets the user set two side lengths in bounded spin boxes and writes them to the configuration.
 * The constructor fills the boxes from the stored size, and both buttons end in ActionSlots, which
 * saves on OK and closes the dialog. The size is not handed back directly: a caller runs exec()
 * and, once it is accepted, reads the size from the configuration data.
 */
#include "SetTileWHDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "LayoutGlobal.h"
#include "StyleSheetDefine.h"

namespace {
constexpr int kMinSide = 8;
constexpr int kMaxSide = 1024;
}  // namespace

CSetTileWHDlg::CSetTileWHDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setFixedSize(270, 105);
    setWindowTitle(tr("自定义箱体信息"));
    // Without configuration data this is QSize(), that is -1 x -1, which the qBound below turns
    // into 8 x 8.
    const QSize stored =
        layout::g_pConfigData ? layout::g_pConfigData->GetCustomerTileSize() : QSize();
    auto* row = new QHBoxLayout;
    const char* names[] = {QT_TR_NOOP("宽"), QT_TR_NOOP("高")};
    const int values[] = {stored.width(), stored.height()};
    // The three arrays run in step: entry 0 must stay the width and entry 1 the height in each of
    // them.
    CCustomSpinBox** boxes[] = {&m_pWidth, &m_pHeight};
    for (int i = 0; i < 2; ++i) {
        auto* label = new CCustomLabel(tr(names[i]), this);
        label->setFixedSize(40, 24);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        auto* box = new CCustomSpinBox(0, this);
        box->setFixedSize(60, 24);
        box->SetMinMax(kMinSide, kMaxSide);
        // The box itself would take more while digits are typed; a stored
        // size is held to the range at once.
        box->setValue(qBound(kMinSide, values[i], kMaxSide));
        *boxes[i] = box;
        row->addWidget(label);
        row->addWidget(box);
    }
    row->addStretch();
    auto* ok = new QPushButton(tr("确定"), this);
    auto* cancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {ok, cancel}) {
        b->setFixedSize(80, 24);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(10, 10, 10, 10);
    main->addLayout(row);
    main->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { ActionSlots(0); });
    connect(cancel, &QPushButton::clicked, this, [this] { ActionSlots(1); });
}

void CSetTileWHDlg::ActionSlots(int action) {
    if (action == 0) {
        if (layout::g_pConfigData)
            layout::g_pConfigData->SetCustomerTileSize(
                QSize(int(m_pWidth->value()), int(m_pHeight->value())));
        // 1 is QDialog::Accepted, which AddTileMenuAction tests; the size is stored first because
        // that caller reads it right after exec().
        done(1);
    } else if (action == 1) {
        done(0);
    }
}
