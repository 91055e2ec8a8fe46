/*
 * Styles a line edit and gives it a completer built afresh from each list it is handed.
 */
#include "CompleterLineEdit.h"

#include <QAbstractItemView>
#include <QCompleter>

#include "CustomFont.h"

CCompleterLineEdit::CCompleterLineEdit(QWidget* parent) : QLineEdit(parent) {
    setStyleSheet(
        GetFontStyleSheet("QLineEdit{background:rgb(30,30,30);color:rgb(217,219,221);"
                          "border:1px solid rgb(70,70,70);}",
                          "QLineEdit", 12));
}

void CCompleterLineEdit::SetSearchStringList(const QStringList& list) {
    // The line edit as parent is what lets the next call free this completer.
    auto* fresh = new QCompleter(list, this);
    fresh->setCaseSensitivity(Qt::CaseSensitive);
    // Typing "Ab" offers "Abc", but neither "abc" nor "xAbc".
    fresh->setFilterMode(Qt::MatchStartsWith);
    fresh->setCompletionMode(QCompleter::PopupCompletion);
    // The pop-up needs its own sheet, as the QLineEdit selector does not match it.
    fresh->popup()->setStyleSheet(GetFontStyleSheet(
        "QAbstractItemView{background:rgb(42,42,42);color:rgb(217,219,221);"
        "selection-background-color:rgb(0,120,215);border:1px solid rgb(70,70,70);}",
        "QAbstractItemView", 12));
    // The line edit deletes the completer it had when that one is its child.
    setCompleter(fresh);
}
