#pragma once
// Message boxes answered unattended: each box's text is recorded and the
// next queued answer (OK when none is queued) pressed.
#include <QList>
#include <QStringList>

#include "CustomMessageBox.h"

namespace layouttest {

struct CMessageBoxRecorder {
    QStringList shown;
    QList<StandardButton> answers;
    void Install() {
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            shown << box->Text();
            box->Answer(answers.isEmpty() ? CMB_Ok : answers.takeFirst());
        });
    }
    static void Remove() { CCustomMessageBox::SetShowHook(nullptr); }
};

}  // namespace layouttest
