/*
 * Declares a widget that collects rows first and shows them on request: SetTitle and AddRow fill
 * it, then one UpdateShow builds the labels.
 */
#pragma once
// One titled section of the ST 2110 information: key and value rows.
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "FeedstageExport.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class FEEDSTAGE_EXPORT CST2110InfoWidget : public QWidget {
    Q_OBJECT
public:
    explicit CST2110InfoWidget(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    void AddRow(const QString& key, const QString& value);
    void UpdateShow();

    QString Title() const;
    const std::vector<std::pair<QString, QString>>& Rows() const { return m_rows; }

private:
    void InitControl();
    void SetControlRect();
    QHBoxLayout* AddLayout(const QString& key, const QString& value);

    QLabel* m_pTitleLabel = nullptr;
    QVBoxLayout* m_pRowsLayout = nullptr;
    // Kept after UpdateShow, so Rows() still returns the texts that were added.
    std::vector<std::pair<QString, QString>> m_rows;
};
