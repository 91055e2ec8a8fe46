#pragma once
// Middle of the colour-adjustment page: the cabinet view with a horizontal
// ruler above it and a vertical ruler at its left.
#include <QWidget>

#include "HuecraftExport.h"

class CHuecraftScaleDlg;
class CHuecraftView;

class HUECRAFT_EXPORT CHuecraftViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CHuecraftViewDlg(QWidget* parent);
    ~CHuecraftViewDlg() override;

    void RefreshWindow();
    void RefreshScaleDlg();
    // Zooms the view to the scale, keeping the top-left corner when the
    // design background asks for it once.
    void SetScale(float scale);

    CHuecraftView* GetView() const { return m_pView; }
    CHuecraftScaleDlg* GetScaleHor() const { return m_pScaleHor; }
    CHuecraftScaleDlg* GetScaleVer() const { return m_pScaleVer; }

private:
    void FollowStoredScale();

    CHuecraftView* m_pView = nullptr;
    CHuecraftScaleDlg* m_pScaleHor = nullptr;
    CHuecraftScaleDlg* m_pScaleVer = nullptr;
};
