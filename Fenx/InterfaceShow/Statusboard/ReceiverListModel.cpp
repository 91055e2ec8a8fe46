#include "ReceiverListModel.h"

#include <QIcon>

#include "ConfigData.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataStatusboard.h"
#include "StatusboardGlobal.h"

using namespace statusboard;

CReceiverListModel::CReceiverListModel(QStringList titles, ReceiverData data, QObject* parent)
    : QAbstractItemModel(parent),
      m_titles(titles.isEmpty() ? QStringList{"1"} : titles),
      m_data(data) {}

int CReceiverListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return m_data.bFixedBackup ? m_data.nMainCount + m_data.nBackupCount : m_data.nMainCount;
}

int CReceiverListModel::columnCount(const QModelIndex&) const {
    return m_titles.size();
}

QModelIndex CReceiverListModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || column >= m_titles.size())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex CReceiverListModel::parent(const QModelIndex&) const {
    return QModelIndex();
}

QVariant CReceiverListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return m_titles.value(section);
    return QVariant();
}

void CReceiverListModel::removeAllData() {
    removeRows(0, rowCount());
}

QString CReceiverListModel::RunningTimeText(uint32_t ms) {
    return QString("%1:%2:%3")
        .arg(ms / 3600000u)
        .arg((ms / 60000u) % 60u, 2, 10, QChar('0'))
        .arg((ms / 1000u) % 60u, 2, 10, QChar('0'));
}

QString CReceiverListModel::TemperatureText(float celsius, bool fahrenheit) {
    if (!fahrenheit) return QString::number(double(celsius), 'f', 2) + QString::fromUtf8("°C");
    const float f = celsius * 1.8f + 32.0f;
    return QString::fromUtf8("%1°F").arg(int(f));
}

void CReceiverListModel::ResolveRow(int R, int& x, int& r, bool& d) const {
    ISenderLogic* logic = g_pSenderLogic;
    IReceiverLogic* rcv = g_pReceiverLogic;
    const int S = m_data.nSender, F = m_data.nFiber, P = m_data.nPort, W = m_data.nPortsPerFiber;
    const bool X = m_data.bFixedBackup;
    const int PC = logic->GetPortCount(S);
    const uint32_t type = logic->GetSenderTypeValue(S);
    const bool x4 = logic->IsOutBoardFiberx4(S);
    const bool wide = type == 0x20002 && logic->IsSupportFixedBackUp(0x20002, S) && x4;
    x = 0;
    r = 0;
    d = false;
    // Plain ports: the first whose running total passes the row.
    auto walkPlain = [&](int from, int to) {
        int total = 0;
        for (int p = from; p <= to; ++p) {
            const int n = rcv->GetRcvCount(S, p);
            if (total + n > R) {
                x = p;
                r = R - total;
                d = logic->IsPortExistBackupSign(S, p);
                return true;
            }
            total += n;
        }
        return false;
    };
    // Main cards of each port, then its backup cards.
    auto walkPaired = [&](int from, int to, int& total) {
        for (int p = from; p <= to; ++p) {
            const int q = wide ? p + 20 * (p / 20) : p;
            const int m = rcv->GetRcvCount(S, q);
            const int k = rcv->GetRcvCount(S, wide ? q + 20 : PC + p);
            if (R < total + m) {
                x = p;
                r = R - total;
                d = false;
                return true;
            }
            if (R < total + m + k) {
                x = x4 ? p + 20 : PC + p;
                r = R - total - m;
                d = true;
                return true;
            }
            total += m + k;
        }
        return false;
    };
    if (F < 0 && P < 0) {
        if (!X) {
            walkPlain(0, PC - 1);
        } else {
            int total = 0;
            const int fibres = logic->GetFiberCount(S);
            for (int f = 0; f < fibres; ++f)
                if (walkPaired(W * f, W * (f + 1) - 1, total)) break;
        }
    } else if (P < 0) {
        if (!X) {
            if (type == 0x2001F && F == 2)
                walkPlain(20, 25);
            else
                walkPlain(W * F, W * (F + 1) - 1);
        } else {
            int total = 0;
            walkPaired(W * F, W * (F + 1) - 1, total);
        }
    } else if (!X) {
        x = P;
        r = R;
        d = logic->IsPortExistBackupSign(S, P);
    } else if (R < m_data.nMainCount) {
        x = P;
        r = R;
    } else {
        x = x4 ? P + 20 : P + PC;
        r = R - m_data.nMainCount;
        d = true;
    }
}

QVariant CReceiverListModel::data(const QModelIndex& index, int role) const {
    ISenderLogic* logic = g_pSenderLogic;
    IReceiverLogic* rcv = g_pReceiverLogic;
    if (!index.isValid() || !logic || !rcv || !rcv->IsHasRcvData()) return QVariant();
    const int R = index.row();
    if (R >= m_data.nMainCount + m_data.nBackupCount) return QVariant();
    int x = 0, r = 0;
    bool d = false;
    ResolveRow(R, x, r, d);
    const int S = m_data.nSender;
    QString remark;
    const bool ok = rcv->IsRcvCableOK(S, x, r, remark);
    if (ok && m_data.bOnlyFailed) return QVariant();
    if (role == Qt::DecorationRole)
        return index.column() == 0 && d ? QVariant(QIcon(":/Port/Backup/Back_Normal.png"))
                                        : QVariant();
    if (role != Qt::DisplayRole) return QVariant();
    switch (index.column()) {
        case 0: {
            if (!m_data.bFixedBackup) return x + 1;
            const int PC = logic->GetPortCount(S);
            if (d && logic->IsOutBoardFiberx4(S)) return x - 19;
            return x >= PC ? x - PC + 1 : x + 1;
        }
        case 1:
            return r + 1;
        case 2:
            return rcv->GetRcvTypeString(S, x, r);
        case 3: {
            float t = 0;
            if (!CModuleDataStatusboard::Instance()->GetRcvTemperature(S, x, r, t))
                return QStringLiteral("--");
            return TemperatureText(t, g_pConfigData && g_pConfigData->IsEnableFahrenheit());
        }
        case 4:
            return (ok ? tr("正常   ") : tr("不合格   ")) + remark;
        case 5:
            return RunningTimeText(rcv->GetRunningTime(S, x, r));
        default:
            return QVariant();
    }
}
