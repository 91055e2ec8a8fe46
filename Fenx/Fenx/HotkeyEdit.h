#pragma once
// Field that takes the next key pressed in it, with Ctrl, Shift and Alt, as
// a hot key: its packed value and the text shown for it.
#include <QLineEdit>

class CHotkeyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CHotkeyEdit(QWidget* parent = nullptr);

    void SetHotkey(int packedValue, const QString& description);
    int GetValue() const { return m_nValue; }

signals:
    void HotkeyChanged(int packedValue, QString description);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_nValue = 0;
};
