/*
 * Derives the display name from the parameter path and copies products as a whole, ignoring null
 * and the product itself.
 */
#include "Product.h"

#include <QFileInfo>

void CProduct::SetMulti(bool multi) {
    m_bMulti = multi;
    m_bMultiSet = true;
}

QString CProduct::GetName() const {
    if (m_paramPath.isEmpty()) return QString();
    return QFileInfo(m_paramPath).completeBaseName();
}

void CProduct::CopyByProduct(const CProduct* other) {
    if (!other || other == this) return;
    *this = *other;
}
