#pragma once
// Reader and writer of the project archive and of its XML document.
#include <QString>

class CProjectData;
class CCustomProgressbar;

class CProjectFile {
public:
    static bool Save(CProjectData& project, const QString& path, CCustomProgressbar* progress);
    static bool Load(CProjectData& project, const QString& path, CCustomProgressbar* progress);
};
