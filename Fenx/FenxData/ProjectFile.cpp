/*
 * Save and Load report failure for any input and touch nothing.
 */
#include "ProjectFile.h"

#include "ProjectData.h"

bool CProjectFile::Save(CProjectData&, const QString&, CCustomProgressbar*) {
    return false;
}

bool CProjectFile::Load(CProjectData&, const QString&, CCustomProgressbar*) {
    return false;
}
