#include "CustomizeConfigData.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "ConstantData.h"

CCustomizeConfigData::CCustomizeConfigData() {
    LoadVandrickConfig();
}

void CCustomizeConfigData::LoadVandrickConfig() {
    QFile file(CConstantData::GetSysConfigDir() + "CustomizeConfig.json");
    if (!file.open(QIODevice::ReadOnly)) return;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "CustomizeConfig.json:" << error.errorString();
        return;
    }
    const QJsonObject top = doc.object();
    if (!top.contains("Vandrick")) return;
    // A key missing from the edition object reads as false or 0 on purpose.
    const QJsonObject edition = top.value("Vandrick").toObject();
    m_bSupportJapanese = edition.value("SupportJapanese").toBool();
    m_bSupportResetNetworkCable = edition.value("SupportResetNetworkCable").toBool();
    m_resetNetworkCableTime = edition.value("ResetNetworkCableTime").toInt();
}
