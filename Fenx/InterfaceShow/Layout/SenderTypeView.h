#pragma once
// The sender-type overview: a picture of the model of the reference sender,
// its name, and how many of the senders selected in the tree are online.
#include <QWidget>

#include "LayoutExport.h"

class CCustomLabel;

class LAYOUT_EXPORT CSenderTypeView : public QWidget {
    Q_OBJECT
public:
    explicit CSenderTypeView(QWidget* parent);
    void UpdateSenderTypeInfo();

    // The resource file of a model's picture.
    static QString PictureFile(bool processorV, uint32_t model);
    QString GetPicture() const { return m_picture; }
    CCustomLabel* GetLabel(int i) const { return m_pLabel[i]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CCustomLabel* m_pLabel[3] = {};
    QString m_picture;
};
