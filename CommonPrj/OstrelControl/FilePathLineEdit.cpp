/*
 * Sets up a path edit whose completer matches, ignoring case, against a file system model; the
 * edit is the parent of both and deletes them.
 */
#include "FilePathLineEdit.h"

#include <QCompleter>
#include <QFileSystemModel>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CFilePathLineEdit::CFilePathLineEdit(QWidget* parent) : QLineEdit(parent) {
    setStyleSheet(GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12));
    auto* model = new QFileSystemModel(this);
    model->setRootPath(QString());
    auto* completer = new QCompleter(model, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completer);
}
