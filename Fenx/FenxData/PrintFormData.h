/*
 * Holds five header texts, each paired with a flag of its own, as plain values that start out off
 * and empty.
 */
#pragma once
// Header form of the printed report, held by the project document.
#include <QString>

struct SPrintFormData {
    bool bProjectName = false;
    QString strProjectName;
    bool bDesigner = false;
    QString strDesigner;
    bool bDesignDate = false;
    QString strDesignDate;
    bool bApprover = false;
    QString strApprover;
    bool bApproveDate = false;
    QString strApproveDate;

    void SetDefault() { *this = SPrintFormData(); }
    // Texts count even where their flag is off, so two forms with the same flags can still differ.
    bool operator==(const SPrintFormData& o) const {
        return bProjectName == o.bProjectName && strProjectName == o.strProjectName &&
               bDesigner == o.bDesigner && strDesigner == o.strDesigner &&
               bDesignDate == o.bDesignDate && strDesignDate == o.strDesignDate &&
               bApprover == o.bApprover && strApprover == o.strApprover &&
               bApproveDate == o.bApproveDate && strApproveDate == o.strApproveDate;
    }
};
