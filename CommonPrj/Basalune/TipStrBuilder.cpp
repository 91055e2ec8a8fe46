/*
 * Collects a title and items and joins them into one text; GetResult clears both, so one builder
 * can serve several tips in turn.
 */
#include "TipStrBuilder.h"

void CTipStrBuilder::SetUseChinesePeriod(bool use) {
    m_bIsChinesePeriod = use;
}

void CTipStrBuilder::SetTitleString(const QString& title) {
    m_title = title;
}

void CTipStrBuilder::AddListString(const QString& item) {
    m_contentList.append(item);
}

void CTipStrBuilder::InsertListString(int position, const QString& item) {
    if (position < 0) position = 0;
    if (position >= m_contentList.size())
        m_contentList.append(item);
    else
        m_contentList.insert(position, item);
}

QString CTipStrBuilder::Period() const {
    return m_bIsChinesePeriod ? QString(QChar(0x3002)) : QStringLiteral(".");
}

QString CTipStrBuilder::GetResult() {
    QString text = m_title + QLatin1String(":\n");
    for (const QString& item : m_contentList) text += QLatin1Char('-') + item + Period() + '\n';
    // Removes the line break after the last item, or the one after the colon when the list is
    // empty.
    text.chop(1);
    m_title.clear();
    m_contentList.clear();
    return text;
}
