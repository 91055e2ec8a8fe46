#pragma once
// The OK and cancel row that ends the print library's small dialogs.
#include <functional>

class QBoxLayout;
class QDialog;

// Appends the row to the layout; OK runs ok, cancel rejects the dialog.
void AddOkCancelRow(QDialog* dialog, QBoxLayout* layout, std::function<void()> ok);
