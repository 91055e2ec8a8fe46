#pragma once
// What a project holds beside its undo history: the ports' locks, shown
// state and backup links and the senders' paired-port backup. The host
// takes it when the project is saved, opened or made, and a project whose
// state differs since then counts as modified.
#include <QByteArray>

class CProjectData;

class CProjectUnrecordedState {
public:
    void Take(const CProjectData* project);
    bool Differs(const CProjectData* project) const;

    // A digest of the state, equal for equal states.
    static QByteArray Digest(const CProjectData* project);

private:
    QByteArray m_digest;
};
