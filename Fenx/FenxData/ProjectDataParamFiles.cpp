// The gamma of each receiver-parameter type and the project's parameter files.
#include <QFile>

#include "DataAccess.h"
#include "ProjectData.h"
#include "ProjectFileFields.h"
#include "XmlDocumentWriter.h"

using namespace projectfile;

namespace {
const unsigned int kNotFound = 0x80000008u;
const unsigned int kNullOutput = 0xE0830000u;
}  // namespace

void CProjectData::AddRcvParamGamma(const SMD5& md5, float gamma) {
    for (SRcvParamGamma& g : m_rcvparamGammaArrays) {
        if (g.rcvParam == md5) {
            g.gamma = gamma;
            return;
        }
    }
    SRcvParamGamma entry;
    entry.rcvParam = md5;
    entry.gamma = gamma;
    m_rcvparamGammaArrays.append(entry);
}

void CProjectData::SetRcvParamGamma(const SMD5& md5, float gamma) {
    for (SRcvParamGamma& g : m_rcvparamGammaArrays) {
        if (g.rcvParam == md5) {
            g.gamma = gamma;
            return;
        }
    }
}

unsigned int CProjectData::GetRcvParamGamma(const SMD5& md5, float* gamma) const {
    if (!gamma) return kNullOutput;
    for (const SRcvParamGamma& g : m_rcvparamGammaArrays) {
        if (g.rcvParam == md5) {
            *gamma = g.gamma;
            return 0;
        }
    }
    return kNotFound;
}

void CProjectData::DeleteRcvParamGamma(const SMD5& md5) {
    for (int i = 0; i < m_rcvparamGammaArrays.size(); ++i) {
        if (m_rcvparamGammaArrays[i].rcvParam == md5) {
            m_rcvparamGammaArrays.removeAt(i);
            return;
        }
    }
}

QString CProjectData::SafeBaseName(const QString& name) {
    QString out;
    out.reserve(name.size());
    // What a name cannot hold (control characters, non-characters, halves of
    // pairs) would also make the project file unreadable.
    for (int i = 0; i < name.size(); ++i) {
        const bool pair =
            name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const QString one = name.mid(i, pair ? 2 : 1);
        const bool bad =
            CXmlDocumentWriter::CleanName(one) != one || QString("/\\:*?\"<>|").contains(name[i]);
        out.append(bad ? QString('_') : one);
        if (pair) ++i;
    }
    if (out.isEmpty() || out == "." || out == ".." || out.startsWith("..")) out.prepend('_');
    return out;
}

void CProjectData::AddParameterFileInfo(QString name, const SMD5& md5) {
    name = SafeBaseName(name);
    for (const SParameterFileInfo* p : m_parameterFiles) {
        if (p->md5 == md5) {
            ExchangeNameByMD5(md5, name);
            return;
        }
    }
    SParameterFileInfo* entry = new SParameterFileInfo;
    entry->fileName = name;
    entry->md5 = md5;
    m_parameterFiles.append(entry);
    // A file left under this name belongs to no entry; it must never be packed
    // under this entry's digest, not even when the type has no file to copy.
    const QString target = ParamFilePath(name);
    QFile::remove(target);
    const QString source = DataProductPath(md5);
    if (source.isEmpty()) return;
    QFile::copy(source, target);
}

bool CProjectData::ExchangeNameByMD5(const SMD5& md5, QString name) {
    name = SafeBaseName(name);
    for (const SParameterFileInfo* p : m_parameterFiles) {
        if (p->fileName == name) return false;
    }
    for (SParameterFileInfo* p : m_parameterFiles) {
        if (p->md5 == md5) {
            const QString oldPath = ParamFilePath(p->fileName);
            p->fileName = name;
            // No entry has the new name, so a file under it is left over from
            // elsewhere: it gives way (a rename never replaces a file).
            QFile::remove(ParamFilePath(name));
            QFile::rename(oldPath, ParamFilePath(name));
            return true;
        }
    }
    return false;
}

void CProjectData::DeleteParameterFileInfo(SMD5& md5) {
    for (int i = 0; i < m_parameterFiles.size(); ++i) {
        if (m_parameterFiles[i]->md5 == md5) {
            SParameterFileInfo* p = m_parameterFiles.takeAt(i);
            QFile::remove(ParamFilePath(p->fileName));
            delete p;
            return;
        }
    }
}
