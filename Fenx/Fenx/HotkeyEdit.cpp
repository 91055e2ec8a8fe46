/*
 * Turns a key press into a packed value and a display text, keeps both in the field and emits
 * HotkeyChanged. SetHotkey sets them without a signal, so an owner can fill the field without
 * hearing its own change.
 */
#include "HotkeyEdit.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "ConfigData.h"

CHotkeyEdit::CHotkeyEdit(QWidget* parent) : QLineEdit(parent) {
    // Stops the line edit from inserting typed characters; the text comes from SetHotkey.
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
}

void CHotkeyEdit::SetHotkey(int packedValue, const QString& description) {
    m_nValue = packedValue;
    setText(description);
}

// Modifiers alone wait for their key; a key without a virtual-key code is
// not taken.
void CHotkeyEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
        key == Qt::Key_Meta) {
        event->accept();
        return;
    }
    const int code = CConfigData::QKeyValueToVCValue(key);
    if (code == 0) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool alt = mods & Qt::AltModifier;
    QString text;
    if (ctrl) text += "CTRL+";
    if (shift) text += "SHIFT+";
    if (alt) text += "ALT+";
    text += QKeySequence(key).toString(QKeySequence::PortableText).toUpper();
    // Ctrl+Shift+A shows as "CTRL+SHIFT+A"; the packing call takes alt before shift, unlike the
    // text.
    SetHotkey(CConfigData::MakeHotkeyVal(ctrl, alt, shift, code), text);
    emit HotkeyChanged(m_nValue, text);
    event->accept();
}
