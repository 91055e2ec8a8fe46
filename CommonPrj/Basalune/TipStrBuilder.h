#pragma once
// Composes the multi-line text of a bubble tip: a title, then one item per
// line, each closed with the full stop of the interface language.
#include <QString>
#include <QStringList>

#include "BasaluneExport.h"

class BASALUNE_EXPORT CTipStrBuilder {
public:
    void SetUseChinesePeriod(bool use);
    void SetTitleString(const QString& title);
    void AddListString(const QString& item);
    // Inserts before position; at or past the end appends, below 0 inserts first.
    void InsertListString(int position, const QString& item);
    QString Period() const;
    // The composed text; the builder is emptied (the full-stop choice stays).
    QString GetResult();

private:
    bool m_bIsChinesePeriod = false;
    QString m_title;
    QStringList m_contentList;
};
