// The project archive and its XML, the version gate, the layout files and the
// monitoring section. Expected archive listings come from python3's zipfile.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>
#include <csignal>
#include <sys/resource.h>

#include "ConstantData.h"
#include "CustomProgressbar.h"
#include "Monitor/MonitorData.h"
#include "ProjectManagement.h"
#include "ProjectTestSupport.h"
#include "ProjectUndoRedo.h"
#include "SaveFiles.h"
#include "TestEnv.h"
#include "XmlDocumentReader.h"
#include "TileGroup.h"
#include "XmlDocumentStream.h"
#include "XmlDocumentWriter.h"

namespace {

std::string Home() {
    return fenxtest::HomeDir();
}

class ProjectFileTest : public DataLibraryTest {
protected:
    CProjectData* P() { return GetProjectData(); }
    QString Path(const char* name) { return QString::fromStdString(Home()) + "/" + name; }
    bool Load(const QString& path, QString* version = nullptr) {
        QString v;
        const bool ok = P()->LoadProjectFromFile(path.toUtf8().constData(), v, nullptr);
        if (version) *version = v;
        return ok;
    }
    // python3 lists the archive's entry names, one a line.
    std::string ZipNames(const QString& path) {
        std::string out;
        fenxtest::RunCommand(
            "python3 -c \"import zipfile,sys; "
            "print('\\n'.join(zipfile.ZipFile(sys.argv[1]).namelist()))\" '" +
                path.toStdString() + "'",
            &out);
        return out;
    }
    std::string ZipEntry(const QString& path, const char* entry) {
        std::string out;
        fenxtest::RunCommand(
            "python3 -c \"import zipfile,sys; "
            "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))\" '" +
                path.toStdString() + "' " + entry,
            &out);
        return out;
    }
    static QString Hex(char c) { return QString(32, QChar(c)); }

    // A project with two senders, nested groups, gamma, print form, three
    // parameter files and monitoring settings.
    void BuildProject() {
        for (int i = 0; i < 3; ++i) {
            QDir().mkpath(Path("types"));
            const QString src = Path("types/Cab") + QString::number(i) + ".rcvbp";
            fenxtest::WriteFile(src.toStdString(), "parameters " + std::to_string(i));
            SMD5 md5;
            md5.FromString(Hex('a' + i));
            AddProduct(md5, false, true, src);
            P()->AddParameterFileInfo(QString("Cab%1").arg(i), md5);
        }
        SMD5 gammaType;
        gammaType.FromString(Hex('a'));
        P()->AddRcvParamGamma(gammaType, 2.8f);
        P()->AddGroupInfo(QString::fromUtf8("左屏"));
        P()->GetPrintSetData()->bDesigner = true;
        P()->GetPrintSetData()->strDesigner = "Wei";
        P()->SetDemoSenderType(33);

        CSender* a = new CSender;
        a->SetSenderName("Left <&>");
        a->m_groupId = P()->GetSenderGroupID(0);
        a->SetPortCount(8);
        a->SetRecentPortIndex(3);
        a->SetNetSenderIP(0xC0A80A0Bu);  // above 2^31
        a->SetMonitorRenderArea(QRect(10, 20, 100, 50));
        a->m_printName = "Print";
        a->m_bBkImgShow = true;
        a->GetPort(2)->SetFlagLock(true);
        a->GetPort(4)->SetVisible(false);
        a->GetPort(1)->SetBeBackupDest(QUuid::createUuid(), 6);
        a->GetPort(1)->SetBeBackupDestIP(0xFFFFFFFEu, 6);
        P()->AddSender(a);
        CSender* b = new CSender;
        b->SetPortCount(4);
        P()->AddSender(b);
        P()->SetCurrentSender(1);

        SAddTileInfo info;
        info.senderId = a->GetId();
        info.portIndex = 0;
        info.x = 100;
        info.y = 50;
        info.columns = 3;
        info.rows = 2;
        info.tileWidth = 160;
        info.tileHeight = 90;
        info.tileType.FromString(Hex('b'));
        CPortProject& pp = a->GetPort(0)->m_portProject;
        pp.AddTile(info);
        // Nest a second group with the last tile inside the first.
        CTileGroup* top = pp.GetTileGroupSet()->GetDirectGroupByDirIndex(0);
        CTileGroup* sub = new CTileGroup;
        sub->GetRotateParam()->m_Angle = 30;
        top->GetSubGroupSet()->AddGroup(sub, false);
        top->SetID(top->GetID());
        pp.GetTileSet()->GetTile(5)->SetGroupId(sub->GetID());
        CTile* t0 = pp.GetTileSet()->GetTile(0);
        t0->SetBeMultiRcvsTile(true);
        t0->SetMultiRcvsSize(QSize(2, 1));
        const unsigned char line[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 9};
        t0->SetMultiRcvsLine(line);
        t0->GetTileRotateParam()->m_Center = CPointD(1234.5678, 7);
        pp.GetTileSet()->AutoConnection(enAutoNumberRowsFromTopLeft, 0);

        CMonitorInterfaceData mon;
        mon.SetIntervalTime(25);
        mon.GetReceiverSetting()->temperatureValue = 75;
        mon.GetReceiverSetting()->voltage2Max = 12.5;
        mon.GetMailSetting()->senderPassword = "s3cret-pass";
        mon.GetMailSetting()->receivers = {SMailInfo{"Ops", "ops@example.org"}};
        SInputSignalSetting in;
        in.senderType = 131076;
        in.slotNum = 3;
        in.bFormat = true;
        in.width = 1920;
        in.height = 1080;
        in.frequency = 50.0;
        in.typeName = "HDMI";
        mon.GetSenderSetting()->allInputVideos = {in};
        GetMonitorData()->SetInterfaceData(mon);
    }
};

TEST_F(ProjectFileTest, SaveAndOpenGiveTheSameProject) {
    BuildProject();
    const QString prj = Path("saved.prj");
    // Leftovers of earlier work must not end up in the archive.
    fenxtest::WriteFile(
        (CConstantData::GetProjectParamFileTemp() + "project/stale.txt").toStdString(), "x");
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr));
    EXPECT_EQ(ZipNames(prj),
              "project/0.rcvbp\nproject/1.rcvbp\nproject/2.rcvbp\nproject/new.prj\n");
    EXPECT_EQ(ZipEntry(prj, "project/1.rcvbp"), "parameters 1");

    CSender* a0 = P()->GetSender(0);
    const QUuid idA = a0->GetId();
    const QUuid oldTop =
        a0->GetPort(0)->m_portProject.GetTileGroupSet()->GetDirectGroupByDirIndex(0)->GetID();
    CProjectData before;
    before = *P();
    CMonitorInterfaceData monBefore;
    GetMonitorData()->GetInterfaceData(monBefore);

    P()->SetToDefault();
    GetMonitorData()->SetInterfaceData(CMonitorInterfaceData());
    QString version;
    ASSERT_TRUE(Load(prj, &version));
    EXPECT_TRUE(version.isEmpty());

    ASSERT_EQ(P()->GetSenderCount(), 2);
    CSender* a = P()->GetSender(0);
    EXPECT_EQ(a->GetId(), idA);
    EXPECT_EQ(a->GetSenderName(), QString("Left <&>"));
    EXPECT_EQ(a->GetPortCount(), 8);
    EXPECT_EQ(a->GetRecentPortIndex(), 3);
    EXPECT_EQ(a->GetNetSenderIP(), 0xC0A80A0Bu);
    EXPECT_EQ(a->GetMonitorRenderArea(), QRect(10, 20, 100, 50));
    EXPECT_EQ(a->m_printName, QString("Print"));
    EXPECT_TRUE(a->m_bBkImgShow);
    EXPECT_EQ(a->m_groupId, before.GetSender(0)->m_groupId);
    EXPECT_TRUE(a->GetPort(2)->IsFlagLock());
    EXPECT_FALSE(a->GetPort(4)->m_bVisible);
    EXPECT_TRUE(a->GetPort(1)->m_bBackupDest);
    EXPECT_EQ(a->GetPort(1)->m_backupSrcIP, 0xFFFFFFFEu);
    EXPECT_TRUE(a->GetPort(1)->m_backupSrcSenderId.isNull());  // the address link replaced it
    EXPECT_EQ(a->GetPort(3)->m_portColor, before.GetSender(0)->GetPort(3)->m_portColor);
    EXPECT_EQ(P()->GetCurSenderIndex(), 0);  // the document was empty before reading

    const CTileSet* tiles = a->GetPort(0)->m_portProject.GetTileSet();
    const CTileSet* old = before.GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
    ASSERT_EQ(tiles->GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const CTile* t = tiles->GetTile(i);
        const CTile* o = old->GetTile(i);
        EXPECT_EQ(t->GetPosition(), o->GetPosition()) << i;
        EXPECT_EQ(t->GetSize(), o->GetSize());
        EXPECT_EQ(t->GetConnectionIndex(), o->GetConnectionIndex());
        EXPECT_EQ(t->GetBeginRcvCnnt(), o->GetBeginRcvCnnt());
        EXPECT_TRUE(t->GetType() == o->GetType());
        EXPECT_EQ(t->GetSenderId(), idA);
        EXPECT_EQ(t->GetPortIndex(), 0);
        EXPECT_EQ(t->IsMultiRcvTile(), o->IsMultiRcvTile());
        EXPECT_EQ(t->GetMultiRcvsSize(), o->GetMultiRcvsSize());
        EXPECT_EQ(memcmp(t->GetMultiRcvsLine(), o->GetMultiRcvsLine(), 10), 0);
        EXPECT_TRUE(t->IsSelected(enLayoutDesignDlg));
    }
    EXPECT_DOUBLE_EQ(tiles->GetTile(0)->GetTileRotateParam()->m_Center.x(), 1234.57);
    const CTileGroupSet* groups = a->GetPort(0)->m_portProject.GetTileGroupSet();
    ASSERT_EQ(groups->GetDirectCount(), 1);
    const CTileGroup* top = groups->GetDirectGroupByDirIndex(0);
    EXPECT_NE(top->GetID(), oldTop);  // ids are renewed on reading
    EXPECT_TRUE(top->IsSelected(enLayoutDesignDlg));
    ASSERT_EQ(top->GetSubGroupCount(), 1);
    const CTileGroup* sub = top->GetSubGroupSet()->GetDirectGroupByDirIndex(0);
    EXPECT_FALSE(sub->IsSelected(enLayoutDesignDlg));
    EXPECT_EQ(sub->GetParentGroupID(), top->GetID());
    EXPECT_TRUE(sub->IsRotated());
    EXPECT_EQ(tiles->GetTile(0)->GetGroupId(), top->GetID());
    EXPECT_EQ(tiles->GetTile(5)->GetGroupId(), sub->GetID());
    EXPECT_EQ(top->GetRotateParam()->m_Center, CPointD(340, 140));

    EXPECT_EQ(P()->GetDemoSenderType(), 33);
    EXPECT_TRUE(*P()->GetPrintSetData() == *before.GetPrintSetData());
    ASSERT_EQ(P()->GetSenderGroupCount(), 1);
    EXPECT_EQ(P()->m_senderGroupArrays[0].groupName, QString::fromUtf8("左屏"));
    EXPECT_EQ(P()->GetSenderGroupID(0), before.GetSenderGroupID(0));
    float gamma = 0;
    SMD5 gammaType;
    gammaType.FromString(Hex('a'));
    EXPECT_EQ(P()->GetRcvParamGamma(gammaType, &gamma), 0u);
    EXPECT_FLOAT_EQ(gamma, 2.8f);
    ASSERT_EQ(P()->GetParamFileInfo().size(), 3);
    EXPECT_EQ(P()->GetParamFileInfo()[2]->fileName, QString("Cab2"));
    EXPECT_TRUE(P()->GetParamFileInfo()[2]->md5 == before.GetParamFileInfo()[2]->md5);
    EXPECT_EQ(
        fenxtest::ReadFile((CConstantData::GetProjectParamFileTemp() + "Cab2.rcvbp").toStdString()),
        "parameters 2");

    CMonitorInterfaceData monAfter;
    GetMonitorData()->GetInterfaceData(monAfter);
    EXPECT_FALSE(monAfter != monBefore);
    EXPECT_EQ(monAfter.GetMailSetting()->senderPassword, QString("s3cret-pass"));
}

TEST_F(ProjectFileTest, XmlFollowsTheFileFormat) {
    BuildProject();
    const QString prj = Path("format.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr));
    const std::string raw = ZipEntry(prj, "project/new.prj");
    ASSERT_EQ(raw.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    // The digest attribute holds 32 characters and one zero byte.
    EXPECT_NE(raw.find(std::string("Type=\"") + std::string(32, 'b') + std::string(1, '\0') + "\""),
              std::string::npos);
    EXPECT_EQ(raw.find("s3cret-pass"), std::string::npos);  // never in clear

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QByteArray::fromStdString(raw)));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QString("LedSetting"));
    QStringList order;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        order << e.tagName();
    EXPECT_EQ(order,
              (QStringList{"VersionSupport", "DemoModeInfo", "SenderTreeGroup", "TileTypeGamma",
                           "PrintFormData", "SenderLayout", "Monitor", "ParameterFile"}));
    const QDomElement version = root.firstChildElement("VersionSupport");
    EXPECT_EQ(version.attribute("MinimumVersion"), QString("4.5"));
    EXPECT_EQ(version.attribute("CurrentVersion"), QString("6"));
    const QDomElement layout = root.firstChildElement("SenderLayout");
    EXPECT_EQ(layout.attribute("SenderCount"), QString("2"));
    const QDomElement sender = layout.firstChildElement("Sender_1");
    EXPECT_EQ(sender.attribute("ID").size(), 36);
    EXPECT_EQ(sender.attribute("BelongGroup").size(), 38);
    EXPECT_EQ(sender.attribute("IPAddr"), QString("3232238091"));
    EXPECT_EQ(sender.attribute("MonitorRenderW"), QString("100"));
    EXPECT_FALSE(sender.firstChildElement("Port_8").isNull());
    EXPECT_TRUE(sender.firstChildElement("Port_9").isNull());
    const QDomElement port = sender.firstChildElement("Port_1");
    EXPECT_EQ(port.attribute("IsVisable"), QString("1"));
    EXPECT_EQ(sender.firstChildElement("Port_5").attribute("IsVisable"), QString("0"));
    EXPECT_EQ(sender.firstChildElement("Port_3").attribute("Lock"), QString("1"));
    EXPECT_EQ(
        port.attribute("PortColor"),
        QString::number(static_cast<qint32>(P()->GetSender(0)->GetPort(0)->m_portColor.rgba())));
    const QDomElement tiles = port.firstChildElement("TitleLayout");
    EXPECT_EQ(tiles.attribute("TileCount"), QString("6"));
    const QDomElement tile = tiles.firstChildElement("Tile_1");
    EXPECT_EQ(tile.attribute("Type"), Hex('b') + QChar(0));
    EXPECT_EQ(tile.attribute("GroupId").size(), 38);
    EXPECT_EQ(tile.attribute("MultiLine_0"), QString("1"));
    EXPECT_EQ(tile.attribute("MultiLine_9"), QString("0"));  // only the grid's two cards are set
    EXPECT_EQ(tile.attribute("RotateCenterX"), QString("1234.57"));
    EXPECT_EQ(tile.attribute("IsMultiCabinet"), QString("1"));
    const QDomElement groups = port.firstChildElement("TitleGroupLayout");
    EXPECT_EQ(groups.attribute("GroupCount"), QString("1"));
    EXPECT_EQ(groups.firstChildElement("TileGroup_1").attribute("GroupCount"), QString("1"));
    EXPECT_FALSE(
        groups.firstChildElement("TileGroup_1").firstChildElement("TileGroup_1_1").isNull());
    EXPECT_EQ(
        root.firstChildElement("TileTypeGamma").firstChildElement("Gamma_1").attribute("Gamma"),
        QString("2.8"));
    const QDomElement files = root.firstChildElement("ParameterFile");
    EXPECT_EQ(files.attribute("Count"), QString("3"));
    EXPECT_EQ(files.firstChildElement("File2").attribute("Name"), QString("Cab1"));
    EXPECT_EQ(files.firstChildElement("File2").attribute("Md5"), Hex('b') + QChar(0));
    const QDomElement monitor = root.firstChildElement("Monitor");
    EXPECT_EQ(monitor.attribute("RefreshDisTime"), QString("25"));
    EXPECT_EQ(monitor.attribute("ReceiverVoltage2Max"), QString("12.5"));
    EXPECT_EQ(monitor.attribute("SenderVideoInput"),
              QString("0,131076,0,3,0,HDMI,1,1920,1080,50;"));
    EXPECT_EQ(monitor.attribute("MailReceivers"), QString("Ops,ops@example.org;"));
    EXPECT_TRUE(monitor.attribute("MailSenderPassword").startsWith("enc1:"));
    EXPECT_EQ(root.firstChildElement("DemoModeInfo").attribute("DemoSenderType"), QString("33"));
    EXPECT_EQ(root.firstChildElement("PrintFormData").attribute("DesignerEnable"), QString("1"));
}

// The project names its device in the file and opens naming it; a file
// that names none (written before, or by a project never read from a
// device) opens naming none, whatever the project open before named.
TEST_F(ProjectFileTest, TheProjectsDeviceIsKeptInTheFile) {
    BuildProject();
    SProjectDevice device;
    device.known = true;
    device.ipAddr = 0x0200007Fu;
    device.method = 33;
    device.deviceClass = 2;
    device.deviceType = 40;
    device.senderNames = QStringList{"Hall <left>", ""};
    P()->SetProjectDevice(device);
    const QString named = Path("named.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(named, nullptr));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QByteArray::fromStdString(ZipEntry(named, "project/new.prj"))));
    const QDomElement e = doc.documentElement().firstChildElement("ProjectDevice");
    EXPECT_EQ(e.attribute("IPAddr"), QString("33554559"));
    EXPECT_EQ(e.attribute("Link"), QString("33"));
    EXPECT_EQ(e.attribute("Class"), QString("2"));
    EXPECT_EQ(e.attribute("Type"), QString("40"));
    EXPECT_EQ(e.attribute("SenderCount"), QString("2"));
    EXPECT_EQ(e.firstChildElement("Name_1").attribute("Text"), QString("Hall <left>"));

    P()->SetProjectDevice(SProjectDevice());
    const QString unnamed = Path("unnamed.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(unnamed, nullptr));
    ASSERT_TRUE(Load(named));
    EXPECT_TRUE(P()->GetProjectDevice().Same(device));
    ASSERT_TRUE(Load(unnamed));
    EXPECT_FALSE(P()->GetProjectDevice().known);
    EXPECT_TRUE(P()->GetID().isNull()) << "no set of the project before";
    P()->SetProjectDevice(device);
    P()->SetToDefault();
    EXPECT_FALSE(P()->GetProjectDevice().known) << "a new project names none";
}

// Two saves of one project are the same bytes, and the attributes stand in
// the file format's order, whatever the hash seed of the run; a port lists
// its cabinets before its groups. Orders read by python3.
TEST_F(ProjectFileTest, SavesAreDeterministicAndOrdered) {
    BuildProject();
    const QString one = Path("one.prj");
    const QString two = Path("two.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(one, nullptr));
    QThread::msleep(2100);  // past the two-second step of zip times
    ASSERT_TRUE(P()->SaveProjectToFile(two, nullptr));
    const std::string xml = ZipEntry(one, "project/new.prj");
    EXPECT_EQ(xml, ZipEntry(two, "project/new.prj"));
    EXPECT_TRUE(fenxtest::ReadFile(one.toStdString()) == fenxtest::ReadFile(two.toStdString()));

    fenxtest::WriteFile(Path("one.xml").toStdString(), xml);
    fenxtest::WriteFile(Path("order.py").toStdString(),
                        "import re, sys\n"
                        "import xml.etree.ElementTree as ET\n"
                        "t = open(sys.argv[1], encoding='utf-8').read()\n"
                        "for tag in ('Sender_1', 'Port_1'):\n"
                        "    m = re.search('<' + tag + '((?:\\\\s+\\\\w+=\"[^\"]*\")*)', t)\n"
                        "    print(' '.join(re.findall('(\\\\w+)=\"', m.group(1))))\n"
                        "root = ET.fromstring(t.replace(chr(0), ''))\n"
                        "port = root.find('SenderLayout/Sender_1/Port_1')\n"
                        "print(' '.join(c.tag for c in port))\n");
    std::string out;
    ASSERT_EQ(fenxtest::RunCommand("python3 '" + Path("order.py").toStdString() + "' '" +
                                       Path("one.xml").toStdString() + "' 2>&1",
                                   &out),
              0)
        << out;
    EXPECT_EQ(out,
              "SenderType DeviceClass bExportConfig ID Name BelongGroup PrintNameEnable PrintName "
              "BKImgShow BKImgAlpha BKImgStretch XOffset YOffset PortCount RecentPortIndex "
              "CanvasSizeWidth CanvasSizeHeight SignalFreq ColorDepth MonitorRenderX "
              "MonitorRenderY MonitorRenderW MonitorRenderH MonitorRenderPos MonitorRcvOffsetPtX "
              "MonitorRcvOffsetPtY IPAddr\n"
              "SenderGuid PortIndex IsBackupDest bkSenderId BkPortIndex BkSenderIP IsVisable Lock "
              "PortColor\n"
              "TitleLayout TitleGroupLayout\n");
}

// The save writes the document a piece at a time: the bytes are those of
// the whole text ordered at once, with tags, long values and characters of
// several bytes cut at every place by the pieces.
TEST_F(ProjectFileTest, PiecewiseWriteGivesTheWholeText) {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement("Root");
    doc.appendChild(root);
    for (int i = 0; i < 3000; ++i) {
        QDomElement e = doc.createElement(QString("Piece_%1").arg(i));
        CXmlDocumentWriter::SetAttribute(e, "Zeta", i);
        CXmlDocumentWriter::SetAttribute(e, "Alpha", QString("屏幕 é %1").arg(i));
        CXmlDocumentWriter::SetAttribute(e, "Mid",
                                         QString(i % 500 == 0 ? 20000 : i % 7, QChar(0x5C4F)));
        e.setAttribute("Unnoted", "x\"y<z");
        if (i % 3 == 0) e.appendChild(doc.createTextNode(QString("text %1 ü").arg(i)));
        root.appendChild(e);
    }
    const QByteArray whole = CXmlDocumentWriter::ToText(doc, 4).toUtf8();
    QByteArray written;
    {
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QTextStream out(&buffer);
        out.setCodec("UTF-8");
        CXmlDocumentWriter::Write(doc, 4, out);
    }
    EXPECT_GT(whole.size(), 200000);
    ASSERT_EQ(written.size(), whole.size());
    EXPECT_TRUE(written == whole);
    // The noted order stands in the file: Zeta, Alpha, Mid, then the DOM's.
    EXPECT_TRUE(written.contains("<Piece_1 Zeta=\"1\" Alpha=\""));
}

// Built twice, the same way: once written whole, once flushed port by port
// while it is built. Both give the same bytes, and flushed parts leave the
// tree. The elements have kinds of their own: the order noted for a kind
// holds for the whole process, and other cases note "Sender", "Port"...
namespace {
QDomProcessingInstruction Declaration(QDomDocument& doc) {
    return doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\"");
}

// doc holds its declaration already.
void StreamFixture(QDomDocument& doc, CXmlDocumentStream* stream) {
    QDomElement root = doc.createElement("LedSetting");
    doc.appendChild(root);
    CXmlDocumentWriter::SetAttribute(root, "Kind", "streamed");
    QDomElement head = doc.createElement("StreamHead");
    CXmlDocumentWriter::SetAttribute(head, "Zeta", "z & <q> \"\n\t");
    CXmlDocumentWriter::SetAttribute(head, "Alpha", QString("屏幕"));
    root.appendChild(head);
    QDomElement layout = doc.createElement("SenderLayout");
    CXmlDocumentWriter::SetAttribute(layout, "SenderCount", 2);
    root.appendChild(layout);
    for (int s = 1; s <= 2; ++s) {
        QDomElement sender = doc.createElement(QString("StreamSender_%1").arg(s));
        CXmlDocumentWriter::SetAttribute(sender, "PortCount", 3);
        CXmlDocumentWriter::SetAttribute(sender, "Name", QString("主控%1").arg(s));
        layout.appendChild(sender);
        for (int p = 1; p <= 3; ++p) {
            QDomElement port = doc.createElement(QString("StreamPort_%1").arg(p));
            CXmlDocumentWriter::SetAttribute(port, "PortIndex", p - 1);
            CXmlDocumentWriter::SetAttribute(port, "Lock", 0);
            sender.appendChild(port);
            QDomElement tiles = doc.createElement("TitleLayout");
            port.appendChild(tiles);
            for (int t = 1; t <= 4; ++t) {
                QDomElement tile = doc.createElement(QString("StreamTile_%1").arg(t));
                CXmlDocumentWriter::SetAttribute(tile, "X", t * 128);
                CXmlDocumentWriter::SetAttribute(tile, "Type", QString("ab") + QChar(0));
                tiles.appendChild(tile);
            }
            QDomElement note = doc.createElement("Note");
            note.appendChild(doc.createTextNode("two\nlines & <more>"));
            port.appendChild(note);
            if (stream) stream->Flush(port);
        }
        QDomElement tail = doc.createElement("SenderTail");  // after the flushed ports
        CXmlDocumentWriter::SetAttribute(tail, "Last", s);
        sender.appendChild(tail);
    }
    QDomElement monitor = doc.createElement("Monitor");
    CXmlDocumentWriter::SetAttribute(monitor, "RefreshDisTime", 25);
    root.appendChild(monitor);
    root.appendChild(doc.createElement("ParameterFile"));
}
}  // namespace

TEST_F(ProjectFileTest, StreamedWriteGivesTheWholeText) {
    QDomDocument plain;
    plain.appendChild(Declaration(plain));
    StreamFixture(plain, nullptr);
    const QString whole = CXmlDocumentWriter::ToText(plain, 4);
    ASSERT_TRUE(
        whole.contains("    <SenderLayout SenderCount=\"2\">\n        <StreamSender_1 PortCount"));

    QString streamed;
    QDomDocument doc;
    doc.appendChild(Declaration(doc));  // the stream shares a document that exists
    {
        QTextStream out(&streamed);
        CXmlDocumentStream stream(doc, 4, out);
        StreamFixture(doc, &stream);
        // Everything up to the last port is out already, and out of the tree.
        out.flush();
        EXPECT_TRUE(whole.startsWith(streamed));
        EXPECT_TRUE(streamed.endsWith("</StreamPort_3>\n"));
        const QDomElement sender2 = doc.documentElement()
                                        .firstChildElement("SenderLayout")
                                        .firstChildElement("StreamSender_2");
        EXPECT_TRUE(doc.documentElement().firstChildElement("StreamHead").isNull());
        EXPECT_TRUE(doc.documentElement()
                        .firstChildElement("SenderLayout")
                        .firstChildElement("StreamSender_1")
                        .isNull());
        EXPECT_TRUE(sender2.firstChildElement("StreamPort_1").isNull());
        EXPECT_FALSE(sender2.firstChildElement("SenderTail").isNull());
        stream.Finish();
    }
    EXPECT_EQ(streamed, whole);

    // Nothing flushed: the whole document as the plain writer gives it.
    QString unflushed;
    {
        QTextStream out(&unflushed);
        CXmlDocumentStream stream(plain, 4, out);
        stream.Finish();
    }
    EXPECT_EQ(unflushed, whole);
}

// A save that cannot finish leaves the previous file untouched.
TEST_F(ProjectFileTest, FailedSaveKeepsThePreviousFile) {
    BuildProject();
    const QString prj = Path("keep.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr));
    const std::string good = fenxtest::ReadFile(prj.toStdString());
    P()->GetSender(0)->SetSenderName("changed");
    {
        // The disk refuses the flush.
        fenxtest::CSyncRecorder failing(prj.toStdString(), EIO);
        EXPECT_FALSE(P()->SaveProjectToFile(prj, nullptr));
    }
    EXPECT_EQ(fenxtest::ReadFile(prj.toStdString()), good);
    EXPECT_EQ(QDir(QFileInfo(prj).absolutePath()).entryList({"keep.prj*"}, QDir::Files),
              QStringList{"keep.prj"});
    EXPECT_TRUE(P()->SaveProjectToFile(prj, nullptr));
    EXPECT_NE(fenxtest::ReadFile(prj.toStdString()), good);
}

// Regression: each killed save left "<file>.saving" or the archive's own
// temporary beside the project for good; then the next save took a person's
// own "<file>.saving", "<file>.part" or "<file>." + six characters for one
// and removed it. The next save of the file removes the program's own form
// only.
TEST_F(ProjectFileTest, NextSaveRemovesWhatKilledSavesLeft) {
    BuildProject();
    const QString prj = Path("stale.prj");
    ASSERT_TRUE(fenxtest::WriteFile((prj + fenxtest::kStaleSuffix).toStdString(), "left"));
    for (const char* n : {".bak", ".saving", ".saving.Ab12Cd", ".part", ".Xy34Zw"})
        ASSERT_TRUE(fenxtest::WriteFile((prj + n).toStdString(), "keep"));
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr));
    QStringList names = QDir(QFileInfo(prj).absolutePath()).entryList({"stale.prj*"}, QDir::Files);
    names.sort();
    EXPECT_EQ(names,
              (QStringList{"stale.prj", "stale.prj.Xy34Zw", "stale.prj.bak", "stale.prj.part",
                           "stale.prj.saving", "stale.prj.saving.Ab12Cd"}));
    EXPECT_EQ(fenxtest::ReadFile(prj.toStdString()).substr(0, 2), "PK") << "the archive itself";
}

// Another instance busy in the shared temporary folder: this save and load
// wait for it, then give up without touching the files.
TEST_F(ProjectFileTest, SaveAndLoadWaitForTheTemporaryFolder) {
    P()->AddSender(new CSender);
    const QString prj = Path("shared.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr));
    const std::string good = fenxtest::ReadFile(prj.toStdString());
    QLockFile other(CConstantData::GetProjectParamFileTemp() + "busy.lock");
    ASSERT_TRUE(other.tryLock(0));
    P()->GetSender(0)->SetSenderName("changed");
    EXPECT_FALSE(P()->SaveProjectToFile(prj, nullptr));
    EXPECT_EQ(fenxtest::ReadFile(prj.toStdString()), good);
    EXPECT_FALSE(Load(prj));
    EXPECT_EQ(P()->GetSender(0)->GetSenderName(), QString("changed"));
    other.unlock();
    ASSERT_TRUE(Load(prj));
    EXPECT_TRUE(P()->GetSender(0)->GetSenderName().isEmpty());
}

TEST_F(ProjectFileTest, KindsOfFileAndTheVersionGate) {
    const QString bad = Path("bad.prj");
    fenxtest::WriteFile(bad.toStdString(), "garbage");
    EXPECT_FALSE(Load(bad));
    fenxtest::WriteFile(bad.toStdString(), "<");
    EXPECT_FALSE(Load(bad));
    fenxtest::WriteFile(bad.toStdString(), " <?xml version=\"1.0\"?><LedSetting/>");
    EXPECT_FALSE(Load(bad));  // white space first
    fenxtest::WriteFile(bad.toStdString(), "\xEF\xBB\xBF<?xml version=\"1.0\"?><LedSetting/>");
    EXPECT_FALSE(Load(bad));  // byte-order mark first
    fenxtest::WriteFile(bad.toStdString(),
                        "<?xml version=\"1.0\"?><LedSetting><unclosed></LedSetting>");
    EXPECT_FALSE(Load(bad));
    EXPECT_FALSE(Load(Path("missing.prj")));
    fenxtest::WriteFile(bad.toStdString(), "PK\x03\x04 not really a zip");
    EXPECT_FALSE(Load(bad));

    struct Case {
        const char* attribute;
        bool ok;
    } cases[] = {{"MinimumVersion=\"6.1\"", true},
                 {"MinimumVersion=\"6.11\"", false},
                 {"MinimumVersion=\"6.2\"", false},
                 {"MinimumVersion=\"7\"", false},
                 {"MinimumVersion=\"abc\"", true},
                 {"", true},
                 // As 32-bit floats (python3's struct): 6.100001 and 6.10000105
                 // read as 6.1000009, not above 6.0 + 0.100001 (a double would
                 // put the second above it); 6.100002 and 6.105 are above.
                 {"MinimumVersion=\"6.100001\"", true},
                 {"MinimumVersion=\"6.10000105\"", true},
                 {"MinimumVersion=\"6.100002\"", false},
                 {"MinimumVersion=\"6.105\"", false}};
    for (const Case& c : cases) {
        P()->SetToDefault();
        P()->AddSender(new CSender);
        P()->GetSender(0)->SetSenderName("kept");
        const std::string xml = std::string(
                                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting>"
                                    "<SenderLayout SenderCount=\"1\"><Sender_1 Name=\"new\" "
                                    "PortCount=\"4\"/></SenderLayout><VersionSupport ") +
                                c.attribute + "/></LedSetting>";
        const QString path = Path("version.prj");
        fenxtest::WriteFile(path.toStdString(), xml);
        QString version;
        EXPECT_EQ(Load(path, &version), c.ok) << c.attribute;
        ASSERT_EQ(P()->GetSenderCount(), 1);
        // A refused file leaves the open project as it was.
        EXPECT_EQ(P()->GetSender(0)->GetSenderName(), QString(c.ok ? "new" : "kept"))
            << c.attribute;
        if (c.ok) {
            EXPECT_TRUE(version.isEmpty());
        } else {
            EXPECT_EQ(QString("MinimumVersion=\"%1\"").arg(version), QString(c.attribute));
        }
    }
}

// The caller's version text once came back emptied by every open: only a
// version refusal writes it.
TEST_F(ProjectFileTest, OnlyAVersionRefusalWritesTheVersionText) {
    const QString path = Path("gate.prj");
    const struct {
        const char* file;
        bool ok;
        const char* text;
    } cases[] = {
        {"<?xml version=\"1.0\"?><LedSetting><VersionSupport MinimumVersion=\"4.5\"/>"
         "</LedSetting>",
         true, "earlier"},
        {"<?xml version=\"1.0\"?><LedSetting><unclosed></LedSetting>", false, "earlier"},
        {"garbage", false, "earlier"},
        {"<?xml version=\"1.0\"?><LedSetting><VersionSupport MinimumVersion=\"6.5\"/>"
         "</LedSetting>",
         false, "6.5"},
    };
    for (const auto& c : cases) {
        fenxtest::WriteFile(path.toStdString(), c.file);
        QString text = "earlier";
        EXPECT_EQ(P()->LoadProjectFromFile(path.toUtf8().constData(), text, nullptr), c.ok)
            << c.file;
        EXPECT_EQ(text, QString(c.text)) << c.file;
    }
}

// Every kind of XML file the user opens refuses nesting far deeper than the
// program writes, without following it down; moderate nesting still reads.
TEST_F(ProjectFileTest, DeepNestingIsRefusedInEveryKindOfFile) {
    BuildProject();
    CSender* a = P()->GetSender(0);
    const int tilesBefore = a->GetPort(0)->m_portProject.GetTileSet()->GetCount();
    const auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<a>";
        for (int i = 0; i < depth; ++i) s += "</a>";
        return s;
    };
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // 25,000 open tags: under 100 KB, and never closed, as an attacker sends it.
    std::string deep;
    for (int i = 0; i < 25000; ++i) deep += "<a>";
    const QString bare = Path("deep.prj");
    fenxtest::WriteFile(bare.toStdString(), head + "<LedSetting>" + deep);
    EXPECT_FALSE(Load(bare));
    // 40,000 levels behind an encoding the depth count cannot read: what it
    // cannot read to its end is refused like a deep file (before, the count
    // stopped at the declaration and the DOM parser ran out of stack).
    std::string deeper;
    for (int i = 0; i < 40000; ++i) deeper += "<a>";
    fenxtest::WriteFile(
        bare.toStdString(),
        "<?xml version=\"1.0\" encoding=\"x-no-such-encoding\"?>\n<LedSetting>" + deeper);
    EXPECT_FALSE(Load(bare));
    // The same document inside an archive, packed by python3's zipfile.
    const QString zipped = Path("deep-archive.prj");
    fenxtest::WriteFile(Path("deep.xml").toStdString(), head + "<LedSetting>" + deep);
    ASSERT_EQ(
        fenxtest::RunCommand("python3 -c \"import zipfile,sys; "
                             "zipfile.ZipFile(sys.argv[1],'w').write(sys.argv[2],"
                             "'project/new.prj')\" '" +
                             zipped.toStdString() + "' '" + Path("deep.xml").toStdString() + "'"),
        0);
    EXPECT_FALSE(Load(zipped));
    const QString sprj = Path("deep.sprj");
    fenxtest::WriteFile(sprj.toStdString(), head + "<SenderLayout><SenderLayout>" + deep);
    EXPECT_EQ(P()->ImportSender(sprj, a->GetId(), false, false), 0u);
    const QString pprj = Path("deep.pprj");
    fenxtest::WriteFile(pprj.toStdString(), head + "<PortLayout><PortLayout>" + deep);
    P()->SetCurrentSender(0);
    a->SetRecentPortIndex(0);
    EXPECT_EQ(P()->ImportPort(pprj), 0u);
    ASSERT_EQ(P()->GetSenderCount(), 2);
    EXPECT_EQ(P()->GetSender(0)->GetSenderName(), QString("Left <&>"));
    EXPECT_EQ(a->GetPort(0)->m_portProject.GetTileSet()->GetCount(), tilesBefore);

    // A hundred levels of unknown elements are passed over as before.
    fenxtest::WriteFile(bare.toStdString(), head +
                                                "<LedSetting><SenderLayout SenderCount=\"1\">"
                                                "<Sender_1 Name=\"read\" PortCount=\"4\"/>"
                                                "</SenderLayout>" +
                                                nested(100) + "</LedSetting>");
    ASSERT_TRUE(Load(bare));
    EXPECT_EQ(P()->GetSender(0)->GetSenderName(), QString("read"));
}

// An archive with an entry that cannot be unpacked does not open at all: the
// entries after it, such as the parameter files, would be missing.
TEST_F(ProjectFileTest, ArchiveWithARefusedEntryOpensNothing) {
    P()->AddSender(new CSender);
    P()->GetSender(0)->SetSenderName("kept");
    const QString prj = Path("refused.prj");
    std::string out;
    ASSERT_EQ(fenxtest::RunCommand(
                  "python3 -c \"import zipfile,sys\n"
                  "with zipfile.ZipFile(sys.argv[1],'w') as z:\n"
                  "    z.writestr('project/new.prj', '<?xml version=\\\"1.0\\\"?><LedSetting>"
                  "<SenderLayout SenderCount=\\\"1\\\"><Sender_1 Name=\\\"new\\\" "
                  "PortCount=\\\"4\\\"/></SenderLayout></LedSetting>')\n"
                  "    z.writestr('../evil.txt', 'evil')\n"
                  "    z.writestr('project/0.rcvbp', 'parameters')\n\" '" +
                      prj.toStdString() + "' 2>&1",
                  &out),
              0)
        << out;
    EXPECT_FALSE(Load(prj));
    ASSERT_EQ(P()->GetSenderCount(), 1);
    EXPECT_EQ(P()->GetSender(0)->GetSenderName(), QString("kept"));
    EXPECT_FALSE(QFileInfo::exists(CConstantData::GetProjectParamFileTemp() + "unpacking"));
    EXPECT_FALSE(QFileInfo::exists(CConstantData::GetProjectParamFileTemp() + "evil.txt"));
}

// A demo flag reads as true only for the text "1".
TEST_F(ProjectFileTest, DemoFlagIsTrueOnlyForOne) {
    P()->AddSender(new CSender);
    const struct {
        const char* text;
        bool on;
    } cases[] = {{"1", true}, {"01", false}, {"2", false}, {"true", false}};
    for (const auto& c : cases) {
        const std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") +
                                "<LedSetting><DemoModeInfo DemoModeEnable=\"" + c.text +
                                "\" DemoSenderType=\"-5\"/></LedSetting>";
        const QString path = Path("demo.prj");
        fenxtest::WriteFile(path.toStdString(), xml);
        P()->SetDemoModeEnable(!c.on);
        ASSERT_TRUE(Load(path)) << c.text;
        EXPECT_EQ(P()->GetDemoModeEnable(), c.on) << c.text;
        EXPECT_EQ(P()->GetDemoSenderType(), -5);
    }
}

TEST_F(ProjectFileTest, BareXmlSectionsAndDefaults) {
    P()->AddRcvParamGamma(Md5('a'), 1.5f);
    P()->AddSender(new CSender);
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting>"
        "<DemoModeInfo DemoModeEnable=\"true\"/>"
        "<TileTypeGamma/>"
        "<SenderTreeGroup SenderGroupCount=\"3\"><SenderGroup_1 "
        "GroupGUID=\"{0c4e6f3a-1b2c-4d5e-8f90-a1b2c3d4e5f6}\" "
        "GroupName=\"A\" GroupExpand=\"1\"/><SenderGroup_3 GroupName=\"C\"/></SenderTreeGroup>"
        "<ParameterFile Count=\"2\"><File1 Name=\"../../etc/evil\" Md5=\"" +
        std::string(32, 'f') +
        "\"/></ParameterFile>"
        "<!-- passed over --><Unknown/>"
        "</LedSetting>";
    const QString path = Path("bare.prj");
    fenxtest::WriteFile(path.toStdString(), xml);
    ASSERT_TRUE(Load(path));
    EXPECT_FALSE(P()->GetDemoModeEnable());
    EXPECT_EQ(P()->GetDemoSenderType(), 0);
    float g = 0;
    EXPECT_EQ(P()->GetRcvParamGamma(Md5('a'), &g), 0u);  // no ItemCount: untouched
    ASSERT_EQ(P()->GetSenderGroupCount(), 2);
    EXPECT_EQ(P()->GetSenderGroupID(0).toString(),
              QString("{0c4e6f3a-1b2c-4d5e-8f90-a1b2c3d4e5f6}"));
    EXPECT_FALSE(P()->GetGroupExpand(P()->GetSenderGroupID(1)));
    EXPECT_EQ(P()->GetSenderCount(), 1);           // no sender section: senders kept
    ASSERT_EQ(P()->GetParamFileInfo().size(), 2);  // the missing File2 gives an empty entry
    const QString safe = P()->GetParamFileInfo()[0]->fileName;
    EXPECT_FALSE(safe.contains('/')) << safe.toStdString();
    EXPECT_TRUE(P()->GetParamFileInfo()[1]->md5.IsEmpty());
}

TEST_F(ProjectFileTest, TileAndGroupReadingRules) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting><SenderLayout SenderCount=\"3\">"
        "<Sender_1 ID=\"0c4e6f3a-1b2c-4d5e-8f90-a1b2c3d4e5f6\" PortCount=\"8\" "
        "IPAddr=\"4294967295\">"
        "<Port_1 IsVisable=\"2\"><TitleLayout TileCount=\"3\">"
        "<Tile_1 X=\"10\" Width=\"100\" Height=\"50\" index=\"0\" IsMultiCabinet=\"-1\" "
        "MultiRcvSizeX=\"2\" "
        "MultiLine_0=\"300\" RotateAngle=\"1e-05\" Type=\"" +
        std::string(31, 'a') +
        "\" SenderId=\"{11111111-2222-3333-4444-555555555555}\" PortIndex=\"9\"/>"
        "<Tile_3 X=\"20\" index=\"1\" RotateAngle=\"0.0002\" "
        "GroupId=\"{aaaaaaaa-0000-0000-0000-000000000001}\" Type=\"" +
        std::string(32, 'c') +
        "\"/>"
        "</TitleLayout><TitleGroupLayout GroupCount=\"2\"><TileGroup_1 "
        "GroupId=\"{aaaaaaaa-0000-0000-0000-000000000001}\" "
        "GroupCount=\"0\"/></TitleGroupLayout></Port_1>"
        "<Port_2 IsBackupDest=\"1\" BkPortIndex=\"3\"><TitleLayout "
        "TileCount=\"1\"><Tile_1/></TitleLayout></Port_2>"
        "</Sender_1><Sender_3 PortCount=\"4\"/></SenderLayout></LedSetting>";
    const QString path = Path("tiles.prj");
    // A port count no sender has leaves the new sender's count (all its
    // slots), and that many ports are read: the file's ports keep their
    // cabinets.
    {
        std::string seven = xml;
        seven.replace(seven.find("PortCount=\"8\""), 13, "PortCount=\"7\"");
        fenxtest::WriteFile(path.toStdString(), seven);
        ASSERT_TRUE(Load(path));
        ASSERT_EQ(P()->GetSenderCount(), 2);
        EXPECT_EQ(P()->GetSender(0)->GetPortCount(), SENDER_PORT_SLOTS);
        EXPECT_EQ(P()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet()->GetCount(), 2);
    }
    fenxtest::WriteFile(path.toStdString(), xml);
    ASSERT_TRUE(Load(path));
    ASSERT_EQ(P()->GetSenderCount(), 2);
    EXPECT_EQ(P()->GetSender(1)->m_index, 2);           // keeps its file numbering
    EXPECT_FALSE(P()->GetSender(1)->GetId().isNull());  // no ID stored: a fresh one, not null
    CSender* s = P()->GetSender(0);
    EXPECT_EQ(s->GetPortCount(), 8);
    EXPECT_EQ(s->GetNetSenderIP(), 4294967295u);
    EXPECT_TRUE(s->GetPort(0)->m_bVisible);  // "2" reads as shown
    EXPECT_TRUE(s->GetPort(5)->m_bVisible);  // absent element: as the sender made it
    const CTileSet* tiles = s->GetPort(0)->m_portProject.GetTileSet();
    ASSERT_EQ(tiles->GetCount(), 2);
    const CTile* t1 = tiles->GetTile(0);
    EXPECT_FALSE(t1->IsMultiRcvTile());                // -1: left at its default
    EXPECT_EQ(t1->GetMultiRcvsSize(), QSize(1, 1));    // Y missing: grid unchanged
    EXPECT_EQ(t1->GetMultiRcvsLine()[0], 44);          // 300 & 0xFF
    EXPECT_FALSE(t1->GetTileRotateParam()->m_bValid);  // 1e-05
    EXPECT_TRUE(t1->GetType().IsEmpty());              // 31 characters
    // Its id names no sender of the file: it takes the one it is stored under.
    EXPECT_EQ(t1->GetSenderId(), s->GetId());
    EXPECT_EQ(t1->GetPortIndex(), 0);  // the reader's port index
    const CTile* t3 = tiles->GetTile(1);
    EXPECT_TRUE(t3->GetTileRotateParam()->m_bValid);
    EXPECT_EQ(t3->GetType().ToString().left(32), QString(32, 'c'));
    EXPECT_EQ(t3->GetBeginRcvCnnt(), 1);
    const CTileGroupSet* groups = s->GetPort(0)->m_portProject.GetTileGroupSet();
    ASSERT_EQ(groups->GetDirectCount(), 2);  // the missing element gives an empty group
    EXPECT_EQ(t3->GetGroupId(), groups->GetDirectGroupByDirIndex(0)->GetID());
    EXPECT_TRUE(s->GetPort(1)->m_bBackupDest);
    EXPECT_EQ(s->GetPort(1)->m_backupSrcPortIndex, 3);
    EXPECT_EQ(s->GetPort(1)->m_portProject.GetTileSet()->GetCount(), 0);  // not read for a backup
}

// The section readers called one by one, on elements made here.
TEST_F(ProjectFileTest, SectionReadersOneByOne) {
    QDomDocument doc;
    auto parse = [&doc](const QString& xml) {
        EXPECT_TRUE(doc.setContent(xml));
        return doc.documentElement();
    };
    // No count: the groups stay as they were.
    P()->AddGroupInfo("kept");
    QDomElement groups =
        parse("<SenderTreeGroup><SenderGroup_1 GroupName=\"new\"/></SenderTreeGroup>");
    EXPECT_FALSE(P()->ReadSenderGroup(doc, &groups));
    ASSERT_EQ(P()->GetSenderGroupCount(), 1);
    // Of two children with one name the first counts.
    QDomElement gamma = parse(
        "<TileTypeGamma ItemCount=\"1\"><Gamma_1 Gamma=\"1.5\"/><Gamma_1 Gamma=\"2.5\"/>"
        "</TileTypeGamma>");
    ASSERT_TRUE(P()->ReadTileGamma(doc, &gamma));
    float g = 0;
    EXPECT_EQ(P()->GetRcvParamGamma(SMD5(), &g), 0u);
    EXPECT_FLOAT_EQ(g, 1.5f);
    // A null element leaves the monitoring settings alone.
    CMonitorInterfaceData before;
    before.SetIntervalTime(33);
    GetMonitorData()->SetInterfaceData(before);
    QDomElement none;
    EXPECT_FALSE(P()->ReadMonitorSet(doc, &none));
    CMonitorInterfaceData after;
    GetMonitorData()->GetInterfaceData(after);
    EXPECT_EQ(after.GetIntervalTime(), 33);

    // The port index handed in, or with -1 each tile's own; the centre is
    // shown only for "1".
    QDomElement port = parse(
        "<Port><TitleLayout TileCount=\"2\">"
        "<Tile_1 Width=\"10\" Height=\"10\" PortIndex=\"9\" RotateShowCenter=\"2\"/>"
        "<Tile_2 Width=\"10\" Height=\"10\" PortIndex=\"7\" RotateShowCenter=\"1\"/>"
        "</TitleLayout></Port>");
    CTileSet tiles;
    tiles.SetOwnerShip(true);  // as a port's set owns its tiles
    const QUuid sender = QUuid::createUuid();
    ASSERT_TRUE(P()->ReadTileSet(doc, QString(), &tiles, &port, sender, -1));
    ASSERT_EQ(tiles.GetCount(), 2);
    EXPECT_EQ(tiles.GetTile(0)->GetPortIndex(), 9);
    EXPECT_EQ(tiles.GetTile(1)->GetPortIndex(), 7);
    EXPECT_FALSE(tiles.GetTile(0)->GetTileRotateParam()->m_bShowCenter);
    EXPECT_TRUE(tiles.GetTile(1)->GetTileRotateParam()->m_bShowCenter);
    ASSERT_TRUE(P()->ReadTileSet(doc, QString(), &tiles, &port, sender, 5));
    EXPECT_EQ(tiles.GetTile(0)->GetPortIndex(), 5);
    EXPECT_EQ(tiles.GetTile(1)->GetPortIndex(), 5);
    tiles.DeleteAllTiles();

    // Top-level groups come back selected on the layout page, nested ones not;
    // a group reads as true only when it has sub-groups.
    QDomElement layout = parse(
        "<Port><TitleGroupLayout GroupCount=\"1\"><TileGroup_1 GroupCount=\"1\">"
        "<TileGroup_1_1 GroupCount=\"0\"/></TileGroup_1></TitleGroupLayout></Port>");
    CTileGroupSet set;
    EXPECT_FALSE(P()->ReadTileGroupSet(doc, QString(), &tiles, &set, &port));  // no group element
    ASSERT_TRUE(P()->ReadTileGroupSet(doc, QString(), &tiles, &set, &layout));
    ASSERT_EQ(set.GetDirectCount(), 1);
    CTileGroup* top = set.GetDirectGroupByDirIndex(0);
    EXPECT_TRUE(top->IsSelected(enLayoutDesignDlg));
    ASSERT_EQ(top->GetSubGroupSet()->GetDirectCount(), 1);
    CTileGroup* nested = top->GetSubGroupSet()->GetDirectGroupByDirIndex(0);
    EXPECT_FALSE(nested->IsSelected(enLayoutDesignDlg));
    EXPECT_EQ(nested->GetParentGroupID(), top->GetID());
    set.DeleteAll();
    QDomElement outer = layout.firstChildElement().firstChildElement();
    QDomElement inner = outer.firstChildElement();
    CTileGroup a, b;
    EXPECT_TRUE(P()->ReadSubTileGroup(doc, "TileGroup_1", &outer, &a, &tiles));
    a.GetSubGroupSet()->DeleteAll();
    EXPECT_FALSE(P()->ReadSubTileGroup(doc, "TileGroup_1_1", &inner, &b, &tiles));
}

// A bare document names parameter files but brings none: the temporary and
// product folders are left as they are, whatever an earlier archive left.
TEST_F(ProjectFileTest, BareXmlLeavesTheParameterFoldersAlone) {
    const QString temp = CConstantData::GetProjectParamFileTemp();
    const QString root = CProductDirectorySet::GetRootDir();
    QDir().mkpath(temp + "project");
    ASSERT_TRUE(fenxtest::WriteFile((temp + "project/0.rcvbp").toStdString(), "earlier archive"));
    ASSERT_TRUE(fenxtest::WriteFile((temp + "Mine.rcvbp").toStdString(), "mine"));
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting>"
        "<ParameterFile Count=\"1\"><File1 Name=\"Mine\" Md5=\"" +
        std::string(32, 'e') + "\"/></ParameterFile></LedSetting>";
    fenxtest::WriteFile(Path("names.prj").toStdString(), xml);
    ASSERT_TRUE(Load(Path("names.prj")));
    ASSERT_EQ(P()->GetParamFileInfo().size(), 1);
    EXPECT_EQ(fenxtest::ReadFile((temp + "Mine.rcvbp").toStdString()), "mine");
    EXPECT_FALSE(QFile::exists(root + "Mine.rcvbp"));
}

// The current sender keeps its place when the file still has it; the
// picture's opacity keeps its low 8 bits.
TEST_F(ProjectFileTest, ReadingSendersKeepsTheCurrentIndex) {
    auto project = [](int senders) {
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting>"
            "<SenderLayout SenderCount=\"" +
            std::to_string(senders) + "\">";
        for (int i = 1; i <= senders; ++i)
            xml += "<Sender_" + std::to_string(i) + " PortCount=\"4\" BKImgAlpha=\"300\"/>";
        return xml + "</SenderLayout></LedSetting>";
    };
    fenxtest::WriteFile(Path("three.prj").toStdString(), project(3));
    fenxtest::WriteFile(Path("two.prj").toStdString(), project(2));
    for (int i = 0; i < 3; ++i) P()->AddSender(new CSender);
    P()->SetCurrentSender(2);
    ASSERT_TRUE(Load(Path("three.prj")));
    EXPECT_EQ(P()->GetCurSenderIndex(), 2);
    EXPECT_EQ(P()->GetSender(0)->m_bkImgAlpha, 44);
    ASSERT_TRUE(Load(Path("two.prj")));
    EXPECT_EQ(P()->GetCurSenderIndex(), 0);
}

// Two sender elements with one id once gave two senders with that id: the
// second could never become current or be deleted by id.
TEST_F(ProjectFileTest, RepeatedSenderIdGetsAFreshOne) {
    const std::string id = "0c4e6f3a-1b2c-4d5e-8f90-a1b2c3d4e5f6";
    const std::string sender = "ID=\"" + id +
                               "\" PortCount=\"4\"><Port_1><TitleLayout "
                               "TileCount=\"1\"><Tile_1 Width=\"10\" Height=\"10\" SenderId=\"" +
                               id + "\"/></TitleLayout></Port_1>";
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting><SenderLayout SenderCount=\"2\">"
        "<Sender_1 " +
        sender + "</Sender_1><Sender_2 " + sender +
        "</Sender_2>"
        "</SenderLayout></LedSetting>";
    fenxtest::WriteFile(Path("twice.prj").toStdString(), xml);
    ASSERT_TRUE(Load(Path("twice.prj")));
    ASSERT_EQ(P()->GetSenderCount(), 2);
    const QUuid first = P()->GetSender(0)->GetId();
    const QUuid second = P()->GetSender(1)->GetId();
    EXPECT_EQ(first, QUuid::fromString(QString::fromStdString(id)));
    EXPECT_NE(second, first);
    EXPECT_FALSE(second.isNull());
    EXPECT_EQ(P()->GetScIndexByID(second), 1);
    EXPECT_EQ(P()->GetSender(1)->GetPort(0)->m_senderId, second);
    EXPECT_EQ(P()->GetSender(1)->GetPort(0)->m_portProject.GetTileSet()->GetTile(0)->GetSenderId(),
              second);
    EXPECT_EQ(P()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet()->GetTile(0)->GetSenderId(),
              first);
}

// Names, copies and folders left by an earlier project never stand in for
// the files of the project being opened.
TEST_F(ProjectFileTest, LoadingReplacesStaleParameterCopies) {
    BuildProject();
    const QString prj = Path("fresh.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr));
    const QString temp = CConstantData::GetProjectParamFileTemp();
    fenxtest::WriteFile((temp + "Cab1.rcvbp").toStdString(), "stale copy of another project");
    fenxtest::WriteFile((temp + "project/9.rcvbp").toStdString(), "stale numbered file");
    const QString root = CProductDirectorySet::GetRootDir();
    fenxtest::WriteFile((root + "Cab0.rcvbp").toStdString(), "already installed");
    P()->SetToDefault();
    ASSERT_TRUE(Load(prj));
    EXPECT_EQ(fenxtest::ReadFile((temp + "Cab1.rcvbp").toStdString()), "parameters 1");
    EXPECT_FALSE(QFile::exists(temp + "project/9.rcvbp"));
    EXPECT_EQ(fenxtest::ReadFile((root + "Cab0.rcvbp").toStdString()), "already installed");
    EXPECT_EQ(fenxtest::ReadFile((root + "Cab2.rcvbp").toStdString()), "parameters 2");
    // The product directory is read again: the project's types are products.
    EXPECT_NE(GetRuntimeData()->GetProductDirectorySet()->FindProductFromGuid(
                  CConstantData::GetMD5FromFile(root + "Cab2.rcvbp")),
              nullptr);
    const QString again = Path("again.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(again, nullptr));
    EXPECT_EQ(ZipEntry(again, "project/1.rcvbp"), "parameters 1");

    // An archive without the file of an entry: a copy of that name left by
    // another project is not taken for it.
    QFile::remove(temp + "Cab2.rcvbp");
    const QString lacking = Path("lacking.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(lacking, nullptr));
    EXPECT_EQ(ZipNames(lacking), "project/0.rcvbp\nproject/1.rcvbp\nproject/new.prj\n");
    fenxtest::WriteFile((temp + "Cab2.rcvbp").toStdString(), "another project's type");
    P()->SetToDefault();
    ASSERT_TRUE(Load(lacking));
    EXPECT_FALSE(QFile::exists(temp + "Cab2.rcvbp"));
}

TEST_F(ProjectFileTest, PortLayoutKeepsTheTargetsOwnState) {
    BuildProject();
    CSender* a = P()->GetSender(0);
    CSender* b = P()->GetSender(1);
    P()->SetCurrentSender(0);
    a->SetRecentPortIndex(0);
    const QString pprj = Path("port.pprj");
    ASSERT_TRUE(P()->ExportPort(pprj));

    P()->SetCurrentSender(1);
    b->SetRecentPortIndex(3);
    CPort* target = b->GetPort(3);
    target->SetPortColor(Qt::cyan);
    target->SetFlagLock(true);
    target->SetVisible(false);
    target->m_portProject.GetTileSet()->AddTile(MakeTile(0, 0, 5, 5));
    EXPECT_EQ(P()->ImportPort(pprj), 1u);
    EXPECT_EQ(target->m_portColor, QColor(Qt::cyan));
    EXPECT_TRUE(target->IsFlagLock());
    EXPECT_FALSE(target->m_bVisible);
    EXPECT_EQ(target->m_senderId, b->GetId());
    EXPECT_EQ(target->m_portIndex, 3);
    const CTileSet* tiles = target->m_portProject.GetTileSet();
    ASSERT_EQ(tiles->GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tiles->GetTile(i)->GetSenderId(), b->GetId()) << i;  // not the file's sender
        EXPECT_EQ(tiles->GetTile(i)->GetPortIndex(), 3);
    }
    EXPECT_EQ(target->m_portProject.GetTileGroupSet()->GetDirectCount(), 1);
    // A current port beyond the port count keeps its own slot index.
    b->SetPortCount(4);
    b->SetRecentPortIndex(6);
    b->GetPort(6)->SetPortColor(Qt::magenta);
    b->GetPort(0)->SetPortColor(Qt::yellow);
    EXPECT_EQ(P()->ImportPort(pprj), 1u);
    EXPECT_EQ(b->GetPort(6)->m_portColor, QColor(Qt::magenta));  // not port 0's colour
    EXPECT_EQ(b->GetPort(6)->m_portIndex, 6);
    EXPECT_EQ(b->GetPort(6)->m_portProject.GetTileSet()->GetTile(0)->GetPortIndex(), 6);
    b->SetRecentPortIndex(3);
    EXPECT_EQ(P()->ImportPort(Path("missing.pprj")), 0u);
    fenxtest::WriteFile(Path("empty.pprj").toStdString(), "<?xml version=\"1.0\"?><PortLayout/>");
    QString reason;
    EXPECT_EQ(P()->ImportPort(Path("empty.pprj"), &reason), 0u);  // no port in it: refused
    EXPECT_EQ(reason, QCoreApplication::translate("QObject", "该文件不是输出口布局文件。"));
    EXPECT_EQ(tiles->GetCount(), 6);
}

// Layout files were written in place: a write that failed half way (here a
// file-size limit standing in for a full disk) had already emptied the
// previous file.
TEST_F(ProjectFileTest, FailedLayoutExportKeepsThePreviousFile) {
    BuildProject();
    const QString sprj = Path("kept.sprj");
    const QString pprj = Path("kept.pprj");
    fenxtest::WriteFile(sprj.toStdString(), "previous sender layout");
    fenxtest::WriteFile(pprj.toStdString(), "previous port layout");
    P()->SetCurrentSender(0);
    P()->GetSender(0)->SetRecentPortIndex(0);
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit before = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit limit = {512, before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_FALSE(P()->ExportSender(sprj, P()->GetSender(0)->GetId()));
    EXPECT_FALSE(P()->ExportPort(pprj));
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(fenxtest::ReadFile(sprj.toStdString()), "previous sender layout");
    EXPECT_EQ(fenxtest::ReadFile(pprj.toStdString()), "previous port layout");
    EXPECT_EQ(QDir(Path("")).entryList({"kept.*"}, QDir::Files).size(), 2);  // no leftovers
}

// The largest sender the byte cap of the XML reader allows, all its
// cabinets on one port, exports and imports back: the node bound of the
// reader never refuses what the program writes.
TEST_F(ProjectFileTest, TheLargestSenderTheByteCapAllowsImportsBack) {
    BuildProject();
    CSender* a = P()->GetSender(0);
    CSender* b = P()->GetSender(1);
    CTileSet* tiles = a->GetPort(0)->m_portProject.GetTileSet();
    const auto fill = [&](int count) {
        a->GetPort(0)->m_portProject.ClearAllTiles();
        for (int i = 0; i < count; ++i) {
            CTile* t = MakeTile((i % 256) * 8, (i / 256) * 8, 8, 8);
            t->SetSenderId(a->GetId());
            tiles->AddTile(t);
        }
    };
    const QString sprj = Path("largest.sprj");
    fill(0);
    ASSERT_TRUE(P()->ExportSender(sprj, a->GetId()));
    const qint64 bare = QFileInfo(sprj).size();
    const qint64 cap = CXmlDocumentReader::m_ciMaxBytes;
    // Sized from a small export, aimed a little below the cap (a cabinet's
    // numbers grow longer with the count), so one large export lands within
    // 3 % under it: each export of that size is seconds of work.
    const qint64 window = cap / 33;
    int cabinets = 1000;
    qint64 size = 0;
    for (int round = 0; round < 4; ++round) {
        fill(cabinets);
        ASSERT_TRUE(P()->ExportSender(sprj, a->GetId()));
        size = QFileInfo(sprj).size();
        const double perCabinet = double(size - bare) / cabinets;
        if (size <= cap && size > cap - window) break;
        cabinets = int(double(cap - window / 2 - bare) / perCabinet);
    }
    ASSERT_LE(size, cap);
    EXPECT_GT(size, cap - window);
    // Far more nodes than the bound of a small document.
    EXPECT_GT(qint64(cabinets) * 30, CXmlDocumentReader::m_ciMaxNodes);
    EXPECT_EQ(P()->ImportSender(sprj, b->GetId(), false, false), 1u);
    EXPECT_EQ(b->GetPort(0)->m_portProject.GetTileSet()->GetCount(), cabinets);
}

TEST_F(ProjectFileTest, SenderLayoutImport) {
    BuildProject();
    CSender* a = P()->GetSender(0);
    CSender* b = P()->GetSender(1);
    const QString sprj = Path("sender.sprj");
    ASSERT_TRUE(P()->ExportSender(sprj, a->GetId()));
    EXPECT_FALSE(P()->ExportSender(sprj, QUuid::createUuid()));

    // A wrong file changes nothing.
    b->GetPort(0)->m_portProject.GetTileSet()->AddTile(MakeTile(0, 0, 5, 5));
    fenxtest::WriteFile(Path("wrong.sprj").toStdString(), "<?xml version=\"1.0\"?><Other/>");
    EXPECT_EQ(P()->ImportSender(Path("wrong.sprj"), b->GetId(), false, false), 0u);
    EXPECT_EQ(b->GetPort(0)->m_portProject.GetTileSet()->GetCount(), 1);
    EXPECT_EQ(P()->ImportSender(Path("missing.sprj"), b->GetId(), false, false), 0u);
    // Nor does a project file, whose root also has a "SenderLayout" child.
    b->SetCanvasSize(QSize(640, 480));
    b->SetOffset(QSize(7, 9));
    b->SetPortCount(6);
    ASSERT_TRUE(P()->SaveProjectToFile(Path("whole.prj"), nullptr));
    fenxtest::WriteFile(Path("whole.xml").toStdString(),
                        ZipEntry(Path("whole.prj"), "project/new.prj"));
    EXPECT_EQ(P()->ImportSender(Path("whole.xml"), b->GetId(), false, false), 0u);
    EXPECT_EQ(b->GetPortCount(), 6);
    EXPECT_EQ(b->GetCanvasSize(), QSize(640, 480));
    EXPECT_EQ(b->GetOffset(), QSize(7, 9));
    EXPECT_EQ(b->GetPort(0)->m_portProject.GetTileSet()->GetCount(), 1);

    b->SetSenderName("Right");
    b->SetPortCount(4);
    b->GetPort(2)->SetFlagLock(true);
    b->GetPort(2)->m_portProject.GetTileSet()->AddTile(MakeTile(0, 0, 5, 5));
    const QUuid idB = b->GetId();
    const QUuid groupB = b->m_groupId;
    EXPECT_EQ(P()->ImportSender(sprj, idB, true, false), 1u);
    EXPECT_EQ(b->GetId(), idB);
    EXPECT_EQ(b->GetSenderName(), QString("Right"));
    EXPECT_EQ(b->m_groupId, groupB);
    EXPECT_EQ(b->GetPortCount(), 8);
    EXPECT_EQ(b->m_printName, QString("Print"));
    EXPECT_EQ(b->GetNetSenderIP(), 0xC0A80A0Bu);
    EXPECT_EQ(b->GetPort(2)->m_portProject.GetTileSet()->GetCount(), 1);  // locked: kept
    const CTileSet* tiles = b->GetPort(0)->m_portProject.GetTileSet();
    ASSERT_EQ(tiles->GetCount(), 6);
    EXPECT_EQ(tiles->GetTile(0)->GetSenderId(), idB);
    EXPECT_TRUE(b->GetPort(1)->m_bBackupDest);
    EXPECT_EQ(P()->ImportSender(sprj, idB, false, true), 1u);
    EXPECT_EQ(b->m_groupId, a->m_groupId);
}

// A project saved under another user's key read as an empty password with
// no notice, and the next save stored the empty value over the stored one.
TEST_F(ProjectFileTest, AMailPasswordThatCannotBeOpenedHereIsKeptAndToldOnce) {
    P()->AddSender(new CSender);
    CMonitorInterfaceData settings;
    settings.GetMailSetting()->senderPassword = "s3cret-Pass";
    GetMonitorData()->SetInterfaceData(settings);
    const QString first = Path("first.prj"), again = Path("again.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(first, nullptr));
    auto stored = [](const QString& prj) {
        std::string raw;
        fenxtest::RunCommand(
            "python3 -c \"import zipfile,sys,re; z=zipfile.ZipFile(sys.argv[1]); "
            "x=z.read([n for n in z.namelist() if n.endswith('.prj')][0]).decode(); "
            "print(re.search(r'MailSenderPassword=\\\"([^\\\"]*)', x).group(1))\" '" +
                prj.toStdString() + "'",
            &raw);
        return raw;
    };
    const std::string value = stored(first);
    ASSERT_EQ(value.rfind("enc1:", 0), 0u) << value;
    EXPECT_FALSE(P()->TakeMailPasswordLost());

    // Another user: the key that protected it is not here.
    const QString key = CConstantData::GetSysConfigDir() + "ProjectSecret.key";
    ASSERT_TRUE(QFile::rename(key, key + ".mine"));
    ASSERT_TRUE(Load(first));
    CMonitorInterfaceData got;
    GetMonitorData()->GetInterfaceData(got);
    EXPECT_TRUE(got.GetMailSetting()->senderPassword.isEmpty()) << "never used to log in";
    EXPECT_TRUE(P()->TakeMailPasswordLost());
    EXPECT_FALSE(P()->TakeMailPasswordLost()) << "told once";
    ASSERT_TRUE(P()->SaveProjectToFile(again, nullptr));
    EXPECT_EQ(stored(again), value) << "the stored value goes back as it was";

    // Back with its own key, the saved-again file gives the password.
    ASSERT_TRUE(QFile::remove(key));
    ASSERT_TRUE(QFile::rename(key + ".mine", key));
    ASSERT_TRUE(Load(again));
    GetMonitorData()->GetInterfaceData(got);
    EXPECT_EQ(got.GetMailSetting()->senderPassword, QString("s3cret-Pass"));
    EXPECT_FALSE(P()->TakeMailPasswordLost());
}

TEST_F(ProjectFileTest, MonitoringSection) {
    P()->AddSender(new CSender);
    const QString prj = Path("monitor.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr));  // the default settings
    GetMonitorData()->SetInterfaceData(CMonitorInterfaceData());
    ASSERT_TRUE(Load(prj));
    CMonitorInterfaceData got;
    GetMonitorData()->GetInterfaceData(got);
    EXPECT_FALSE(got != CMonitorInterfaceData());
    EXPECT_TRUE(got.GetMailSetting()->bRecoverNotice);

    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting><Monitor "
        "ReceiverHumidityValue=\"75\" ReceiverTempValue=\"15\" MailSenderPassword=\"plain-old\" "
        "MailReceivers=\"A,a@x.org;B;\" "
        "SenderVideoInput=\"1,2,3,300,5,SDI,1,1920,1080,59.94;9,8\"/></LedSetting>";
    fenxtest::WriteFile(Path("plain.prj").toStdString(), xml);
    ASSERT_TRUE(Load(Path("plain.prj")));
    GetMonitorData()->GetInterfaceData(got);
    EXPECT_EQ(got.GetIntervalTime(), 0);
    EXPECT_EQ(got.GetReceiverSetting()->temperatureValue, 20);
    EXPECT_EQ(got.GetReceiverSetting()->humidityValue, 75);
    EXPECT_FALSE(got.GetReceiverSetting()->bMonitorPower1);
    EXPECT_DOUBLE_EQ(got.GetReceiverSetting()->voltage1Max, 0);
    EXPECT_FALSE(got.GetLineSetting()->bSelfBackup);
    EXPECT_EQ(got.GetMailSetting()->senderPort, 0);
    EXPECT_TRUE(got.GetMailSetting()->bRecoverNotice);
    EXPECT_EQ(got.GetMailSetting()->senderPassword, QString("plain-old"));  // an older file
    ASSERT_EQ(got.GetMailSetting()->receivers.size(), 2);
    EXPECT_EQ(got.GetMailSetting()->receivers[1].name, QString("B"));
    EXPECT_EQ(got.GetMailSetting()->receivers[1].address, QString("B"));
    const InputVideoArray& in = got.GetSenderSetting()->allInputVideos;
    ASSERT_EQ(in.size(), 2);
    EXPECT_EQ(in[0].slotNum, 44);  // 300 keeps its low 8 bits
    EXPECT_TRUE(in[0].bFormat);
    EXPECT_NEAR(in[0].frequency, 59.94, 1e-5);
    EXPECT_EQ(in[1].senderIndex, 9);
    EXPECT_EQ(in[1].senderType, 8);
    EXPECT_EQ(in[1].typeName, QString("8"));  // missing fields repeat the last one present

    // Saving again stores the password protected.
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr));
    std::string raw;
    fenxtest::RunCommand(
        "python3 -c \"import zipfile,sys; "
        "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read('project/new.prj'))\" '" +
            prj.toStdString() + "'",
        &raw);
    EXPECT_EQ(raw.find("plain-old"), std::string::npos);
    EXPECT_NE(raw.find("MailSenderPassword=\"enc1:"), std::string::npos);

    SSenderSetting s;
    P()->SetVideoInfoFromString(s, ";1,2,3,4,5,x,1,1,1,1;");
    EXPECT_TRUE(s.allInputVideos.isEmpty());  // an empty first piece ends the list
    P()->SetVideoInfoFromString(s, "1,2,3,4,5,x,2,1,1,1;1,2,3,4,5,x,0,1,1,1;");
    ASSERT_EQ(s.allInputVideos.size(), 2);
    EXPECT_TRUE(s.allInputVideos[0].bFormat);  // any number but 0
    EXPECT_FALSE(s.allInputVideos[1].bFormat);

    // Thresholds below 20 become 20.
    const struct {
        const char* text;
        int value;
    } thresholds[] = {{"15", 20}, {"19", 20}, {"20", 20}, {"21", 21}, {"75", 75}};
    for (const auto& c : thresholds) {
        QDomDocument d;
        QDomElement m = d.createElement("Monitor");
        m.setAttribute("ReceiverTempValue", c.text);
        m.setAttribute("ReceiverHumidityValue", c.text);
        ASSERT_TRUE(P()->ReadMonitorSet(d, &m));
        GetMonitorData()->GetInterfaceData(got);
        EXPECT_EQ(got.GetReceiverSetting()->temperatureValue, c.value) << c.text;
        EXPECT_EQ(got.GetReceiverSetting()->humidityValue, c.value) << c.text;
    }
    QDomDocument doc;
    EXPECT_FALSE(P()->ReadMonitorSet(doc, nullptr));
}

// A "%" in an input's type name once became a placeholder for the fields
// written after it.
TEST_F(ProjectFileTest, InputTypeNameWithPercentSigns) {
    CMonitorInterfaceData mon;
    SInputSignalSetting in;
    in.senderIndex = 2;
    in.slotNum = 3;
    in.bFormat = true;
    in.width = 1920;
    in.height = 1080;
    in.frequency = 59.94;
    in.typeName = "DP%1%8";
    mon.GetSenderSetting()->allInputVideos = {in};
    GetMonitorData()->SetInterfaceData(mon);
    EXPECT_EQ(P()->GetVideoInfoString(), QString("2,0,0,3,0,DP%1%8,1,1920,1080,59.94;"));
    const QString prj = Path("percent.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr));
    GetMonitorData()->SetInterfaceData(CMonitorInterfaceData());
    ASSERT_TRUE(Load(prj));
    CMonitorInterfaceData got;
    GetMonitorData()->GetInterfaceData(got);
    ASSERT_EQ(got.GetSenderSetting()->allInputVideos.size(), 1);
    EXPECT_EQ(got.GetSenderSetting()->allInputVideos[0].typeName, QString("DP%1%8"));
    EXPECT_EQ(got.GetSenderSetting()->allInputVideos[0].width, 1920);
}

// Counts far above the elements a file holds once meant two thousand million
// look-ups (and as many empty groups): the load hung. Only the elements
// present are read, a project keeps at most 255 senders, and missing group
// elements give at most 64 empty groups per level.
TEST_F(ProjectFileTest, CountsFarAboveTheElementsPresent) {
    const std::string big = "\"2147483647\"";
    std::string senders;
    for (int n = 1; n <= 256; ++n) senders += "<Sender_" + std::to_string(n) + "/>";
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting>"
        "<SenderTreeGroup SenderGroupCount=" +
        big +
        "><SenderGroup_2 GroupName=\"B\"/>"
        "</SenderTreeGroup>"
        "<TileTypeGamma ItemCount=" +
        big +
        "><Gamma_7 Gamma=\"2.2\"/></TileTypeGamma>"
        "<ParameterFile Count=" +
        big + "><File3 Name=\"Cab\" Md5=\"" + std::string(32, 'e') +
        "\"/></ParameterFile>"
        "<SenderLayout SenderCount=" +
        big +
        "><Sender_01/><Sender_5 PortCount=\"4\">"
        "<Port_1><TitleLayout TileCount=" +
        big +
        "><Tile_1 X=\"1\"/><Tile_01 X=\"5\"/>"
        "<Tile_9 X=\"9\"/></TitleLayout>"
        "<TitleGroupLayout GroupCount=" +
        big + "><TileGroup_1 GroupCount=" + big +
        "/>"
        "</TitleGroupLayout></Port_1></Sender_5></SenderLayout></LedSetting>";
    fenxtest::WriteFile(Path("counts.prj").toStdString(), xml);
    // Counts that claim more than the file holds build nothing ahead: a
    // reader that sized by them would run past the case's time-out.
    ASSERT_TRUE(Load(Path("counts.prj")));
    ASSERT_EQ(P()->GetSenderCount(), 1);  // "Sender_01" is not sender 1
    EXPECT_EQ(P()->GetSender(0)->m_index, 4);
    const CPortProject& pp = P()->GetSender(0)->GetPort(0)->m_portProject;
    ASSERT_EQ(pp.GetTileSet()->GetCount(), 2);
    EXPECT_EQ(pp.GetTileSet()->GetTile(1)->GetX(), 9);
    const CTileGroupSet* groups = pp.GetTileGroupSet();
    ASSERT_EQ(groups->GetDirectCount(), 1 + 64);
    EXPECT_EQ(groups->GetDirectGroupByDirIndex(0)->GetSubGroupSet()->GetDirectCount(), 64);
    EXPECT_EQ(P()->GetSenderGroupCount(), 1);
    ASSERT_EQ(P()->GetParamFileInfo().size(), 2);  // File1 missing: one empty entry, then File3
    EXPECT_TRUE(P()->GetParamFileInfo()[0]->md5.IsEmpty());
    EXPECT_EQ(P()->GetParamFileInfo()[1]->fileName, QString("Cab"));

    const std::string many =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting><SenderLayout "
        "SenderCount=\"256\">" +
        senders + "</SenderLayout></LedSetting>";
    fenxtest::WriteFile(Path("many.prj").toStdString(), many);
    ASSERT_TRUE(Load(Path("many.prj")));
    EXPECT_EQ(P()->GetSenderCount(), 255);
}

// Each piece of a packed text once copied the whole rest of the text again:
// a recipient list of some megabytes kept the reader busy for minutes, past
// the case's time-out (no clock here: a loaded machine is slow, not wrong).
TEST_F(ProjectFileTest, LongPackedTextsReadInOnePass) {
    QString receivers;
    QString inputs;
    const int kCount = 200000;
    for (int i = 0; i < kCount; ++i) {
        receivers += "n,a@x;";
        inputs += "1,2,3,4,5,t,1,6,7,8;";
    }
    SEmailSetting mail;
    P()->SetReceiversFromString(mail, receivers + ";tail,t@x;");
    SSenderSetting sender;
    P()->SetVideoInfoFromString(sender, inputs);
    ASSERT_EQ(mail.receivers.size(), kCount);  // the empty piece ends the list
    EXPECT_EQ(mail.receivers.last().address, QString("a@x"));
    ASSERT_EQ(sender.allInputVideos.size(), kCount);
    EXPECT_EQ(sender.allInputVideos.last().height, 7);
}

TEST_F(ProjectFileTest, RotationQuery) {
    EXPECT_FALSE(P()->HasTileRotated());
    CSender* s = OneSender();
    CTile* t = PlaceTile(s, 0, 0, 0, 10, 10);
    EXPECT_FALSE(P()->HasTileRotated());
    CTileGroup* g = new CTileGroup;
    CTileGroup* nested = new CTileGroup;
    g->GetSubGroupSet()->AddGroup(nested, false);
    s->GetPort(0)->m_portProject.GetTileGroupSet()->AddGroup(g, false);
    t->SetGroupId(nested->GetID());
    nested->GetRotateParam()->m_bValid = true;
    EXPECT_TRUE(P()->HasTileRotated());  // only a nested group is turned
    nested->GetRotateParam()->m_bValid = false;
    t->GetTileRotateParam()->m_bValid = true;  // rotation switched off in the settings
    EXPECT_TRUE(P()->HasTileRotated());
}

}  // namespace

namespace {

// Records what the project reader and writer report.
class RecordingProgress : public CCustomProgressbar {
public:
    void SetRangeValue(int percentage) override {
        reported.append(percentage);
        detectionStopped.append(GetRuntimeData()->GetStopAutoDetect());
    }
    QList<int> reported;
    // Whether the detection thread's rounds waited at each step.
    QList<bool> detectionStopped;
};

// The bar moves a port at a time (a wall on one sender was one step), while
// the work runs beside the GUI thread; what opens is the project saved: its
// document saved again is the same text.
TEST_F(ProjectFileTest, ProgressMovesPerPortAndTheOpenGivesTheSameProject) {
    for (int i = 0; i < 2; ++i) {
        CSender* s = new CSender;
        s->SetPortCount(4 - 2 * i);
        P()->AddSender(s);
        for (int port = 0; port < s->GetPortCount(); ++port) {
            SAddTileInfo info;
            info.senderId = s->GetId();
            info.portIndex = port;
            info.x = 100 * port;
            info.y = 50 * i;
            info.columns = info.rows = 1;  // no group, whose id a read renews
            info.tileWidth = info.tileHeight = 64;
            info.tileType.FromString(Hex('c'));
            s->GetPort(port)->m_portProject.AddTile(info);
        }
    }
    P()->SetCurrentSender(1);
    RecordingProgress progress;
    const QString prj = Path("progress.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(prj, &progress));
    // Six ports: 100 * k / 6 rounded.
    const QList<int> perPort{17, 33, 50, 67, 83, 100};
    EXPECT_EQ(progress.reported, perPort);
    const std::string text = ZipEntry(prj, "project/new.prj");
    ASSERT_FALSE(text.empty());

    P()->SetToDefault();
    progress.reported.clear();
    progress.detectionStopped.clear();
    QString version;
    ASSERT_TRUE(P()->LoadProjectFromFile(prj.toUtf8().constData(), version, &progress));
    // The open shows the bar at its start, before the document is scanned.
    EXPECT_EQ(progress.reported, QList<int>{0} + perPort);
    // The detections, which change the senders, wait while the worker runs.
    EXPECT_EQ(progress.detectionStopped, (QList<bool>{true, true, true, true, true, true, true}));
    EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
    ASSERT_EQ(P()->GetSenderCount(), 2);
    EXPECT_EQ(P()->GetSender(1)->GetPort(1)->m_portProject.GetTileSet()->GetCount(), 1);
    const QString again = Path("again.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(again, nullptr));
    EXPECT_EQ(ZipEntry(again, "project/new.prj"), text);

    // A refused file keeps the open project, also through the bar.
    fenxtest::WriteFile(Path("broken.prj").toStdString(),
                        "<?xml version=\"1.0\"?><LedSetting><Sen");
    EXPECT_FALSE(
        P()->LoadProjectFromFile(Path("broken.prj").toUtf8().constData(), version, &progress));
    EXPECT_EQ(P()->GetSenderCount(), 2);
}

TEST_F(ProjectFileTest, SavingAllStoredProjects) {
    CProjectManagement* m = GetProjectManagement();
    const char* names[] = {"Hall", "", "Stage/../Roof"};
    for (const char* name : names) {
        CProjectData d;
        d.SetID(QUuid::createUuid());
        d.SetDeviceSetName(name);
        d.AddSender(new CSender);
        m->AddProject(&d);
    }
    const QString folder = Path("all");
    QDir().mkpath(folder);
    CProjectManagement::SetFolderPicker([folder]() { return folder; });
    QProgressDialog dialog;
    ASSERT_TRUE(m->SaveMutiProject(&dialog));
    CProjectManagement::SetFolderPicker(nullptr);
    EXPECT_TRUE(QFile::exists(folder + "/Hall.prj"));
    // A name from the device never leaves the chosen folder.
    const QStringList files = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 2) << files.join(",").toStdString();
    EXPECT_FALSE(QFile::exists(Path("Roof.prj")));
    EXPECT_EQ(dialog.value(), 99);  // 3 x (100 div 3)
}

// The folders a save or an open empties first never hold the user's
// project: a save there is refused, and so is an open of a file there, which
// stays where it is.
TEST_F(ProjectFileTest, AProjectIsNeverKeptInTheFoldersTheProgramEmpties) {
    P()->AddSender(new CSender);
    const QString temp = QDir::cleanPath(CConstantData::GetProjectParamFileTemp());
    const QString saved = Path("kept.prj");
    ASSERT_TRUE(P()->SaveProjectToFile(saved, nullptr));
    ASSERT_TRUE(QFile::link(temp, Path("temp")));
    struct SCase {
        const char* what;
        QString path, folder;
    };
    const SCase cases[] = {
        {"the save's assembly folder", temp + "/project/x.prj", temp + "/project"},
        {"the open's unpacking folder", temp + "/unpacking/x.prj", temp + "/unpacking"},
        {"through a link", Path("temp") + "/project/sub/x.prj", temp + "/project"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QString reason;
        EXPECT_FALSE(P()->SaveProjectToFile(c.path, nullptr, &reason));
        EXPECT_EQ(reason, QCoreApplication::translate(
                              "QObject", "工程不能保存在程序的临时文件夹“%1”中，请选择其他位置。")
                              .arg(c.folder));
        EXPECT_FALSE(QFileInfo::exists(c.path));
        QDir().mkpath(QFileInfo(c.path).absolutePath());
        ASSERT_TRUE(QFile::copy(saved, c.path));
        QString version;
        reason.clear();
        EXPECT_FALSE(
            P()->LoadProjectFromFile(c.path.toUtf8().constData(), version, nullptr, &reason));
        EXPECT_EQ(reason,
                  QCoreApplication::translate("QObject",
                                              "工程文件在程序的临时文件夹“%1”中，打开它会删除它。"
                                              "请先把它复制到其他位置。")
                      .arg(c.folder));
        EXPECT_TRUE(QFileInfo(c.path).isFile());
        EXPECT_EQ(P()->GetSenderCount(), 1);
        QFile::remove(c.path);
    }
    EXPECT_TRUE(P()->SaveProjectToFile(saved, nullptr));
    EXPECT_TRUE(Load(saved));
}

// A project that cannot be saved (a folder stands where its file would go,
// or the whole folder cannot be made) fails the call and is named with its
// file and why; the others are still saved.
TEST_F(ProjectFileTest, SavingAllStoredProjectsNamesEachOneNotSaved) {
    CProjectManagement* m = GetProjectManagement();
    for (const char* name : {"Hall", "Stage"}) {
        CProjectData d;
        d.SetID(QUuid::createUuid());
        d.SetDeviceSetName(name);
        d.AddSender(new CSender);
        m->AddProject(&d);
    }
    const QString folder = Path("all");
    QDir().mkpath(folder + "/Hall.prj");
    QString picked = folder;
    CProjectManagement::SetFolderPicker([&picked]() { return picked; });
    EXPECT_FALSE(m->SaveMutiProject(nullptr));
    ASSERT_EQ(m->GetSaveFailures().size(), 1);
    EXPECT_EQ(m->GetSaveFailures()[0].name, QString("Hall"));
    EXPECT_EQ(m->GetSaveFailures()[0].path, folder + "/Hall.prj");
    EXPECT_EQ(
        m->GetSaveFailures()[0].reason,
        QCoreApplication::translate("QObject", "写入文件“%1”失败。").arg(folder + "/Hall.prj"));
    EXPECT_TRUE(QFileInfo(folder + "/Stage.prj").isFile());
    // Below a plain file no folder can be made, not even by root.
    ASSERT_TRUE(fenxtest::WriteFile(Path("plain").toStdString(), "x"));
    picked = Path("plain") + "/all";
    EXPECT_FALSE(m->SaveMutiProject(nullptr));
    const QString missing =
        QCoreApplication::translate("QObject", "文件夹“%1”不存在。").arg(picked);
    ASSERT_EQ(m->GetSaveFailures().size(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(m->GetSaveFailures()[i].reason, missing);
    // Cancelled: nothing is left over from the last call.
    picked.clear();
    EXPECT_FALSE(m->SaveMutiProject(nullptr));
    EXPECT_TRUE(m->GetSaveFailures().isEmpty());
    CProjectManagement::SetFolderPicker(nullptr);
}

// ---- every saved project opens again ----

// Fills `ports` ports of the sender with `each` cabinets of 8 x 8.
void FillPorts(CSender* s, int ports, int each) {
    for (int p = 0; p < ports; ++p) {
        CTileSet* tiles = s->GetPort(p)->m_portProject.GetTileSet();
        for (int i = 0; i < each; ++i) {
            CTile* t = new CTile;
            t->SetWidth(8);
            t->SetHeight(8);
            t->SetX((i % 128) * 8);
            t->SetY((i / 128) * 8);
            t->SetSenderId(s->GetId());
            t->SetPortIndex(p);
            tiles->AddTile(t);
        }
    }
}

int Cabinets(const CSender* s) {
    int n = 0;
    for (int p = 0; p < SENDER_PORT_SLOTS; ++p)
        n += const_cast<CSender*>(s)->GetPort(p)->m_portProject.GetTileSet()->GetCount();
    return n;
}

// Four senders of 13,000 cabinets saved as a document of 34.5 MB that the
// open refused ("The file is larger than 33554432 bytes."); one sender of
// 52,000 cabinets exported and could not be imported.
TEST_F(ProjectFileTest, ProjectsAndSendersPastTheDomReadersBoundOpenAgain) {
    for (int k = 0; k < 4; ++k) {
        CSender* s = new CSender;
        s->SetPortCount(16);
        FillPorts(s, 13, 1000);
        P()->AddSender(s);
    }
    P()->SetCurrentSender(0);
    const QString prj = Path("wall.prj");
    QString reason;
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr, &reason)) << reason.toStdString();
    EXPECT_TRUE(reason.isEmpty());
    const QString document = CConstantData::GetProjectParamFileTemp() + "project/new.prj";
    EXPECT_GT(QFileInfo(document).size(), CXmlDocumentReader::m_ciMaxBytes);
    QuarvelindData_Release();
    QuarvelindData_Init();
    QString version;
    ASSERT_TRUE(P()->LoadProjectFromFile(prj.toUtf8().constData(), version, nullptr, &reason))
        << reason.toStdString();
    ASSERT_EQ(P()->GetSenderCount(), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Cabinets(P()->GetSender(k)), 13000) << k;

    CSender* big = P()->GetSender(0);
    big->SetPortCount(80);
    big->ClearAllTiles();
    FillPorts(big, 52, 1000);
    ASSERT_EQ(Cabinets(big), 52000);
    const QString sprj = Path("big.sprj");
    ASSERT_TRUE(P()->ExportSender(sprj, big->GetId(), &reason)) << reason.toStdString();
    EXPECT_GT(QFileInfo(sprj).size(), CXmlDocumentReader::m_ciMaxBytes);
    CSender* other = P()->GetSender(1);
    EXPECT_EQ(P()->ImportSender(sprj, other->GetId(), false, false, &reason), 1u)
        << reason.toStdString();
    EXPECT_EQ(other->GetPortCount(), 80);
    EXPECT_EQ(Cabinets(other), 52000);
}

// A save its reader would refuse (a port past one document of the DOM
// reader, a character XML forbids) says so and keeps the user's file.
TEST_F(ProjectFileTest, SavesTheReaderWouldRefuseKeepThePreviousFile) {
    CSender* s = OneSender();
    const QString prj = Path("kept.prj");
    const QString pprj = Path("kept.pprj");
    const QString sprj = Path("kept.sprj");
    fenxtest::WriteFile(prj.toStdString(), "previous project");
    fenxtest::WriteFile(pprj.toStdString(), "previous port layout");
    fenxtest::WriteFile(sprj.toStdString(), "previous sender layout");
    const auto kept = [&] {
        EXPECT_EQ(fenxtest::ReadFile(prj.toStdString()), "previous project");
        EXPECT_EQ(fenxtest::ReadFile(pprj.toStdString()), "previous port layout");
        EXPECT_EQ(fenxtest::ReadFile(sprj.toStdString()), "previous sender layout");
    };
    // Bypassing the points where texts are set, as a reader of some other
    // file might.
    P()->GetPrintSetData()->strDesigner = QString("Hall") + QChar(0xFFFF) + "West";
    const QString named =
        QString::fromUtf8(u8"名称“Hall\uFFFDWest”含有无法保存的字符，未保存。请修改该名称。");
    QString reason;
    EXPECT_FALSE(P()->SaveProjectToFile(prj, nullptr, &reason));
    EXPECT_EQ(reason, named);
    P()->GetPrintSetData()->strDesigner = QString("Hall") + QChar(0xD800);
    EXPECT_FALSE(P()->SaveProjectToFile(prj, nullptr, &reason));
    EXPECT_EQ(reason,
              QString::fromUtf8(u8"名称“Hall\uFFFD”含有无法保存的字符，未保存。请修改该名称。"));
    P()->GetPrintSetData()->strDesigner.clear();
    s->m_printName = QString("A") + QChar(0xFFFE);
    EXPECT_FALSE(P()->ExportSender(sprj, s->GetId(), &reason));
    EXPECT_EQ(reason,
              QString::fromUtf8(u8"名称“A\uFFFD”含有无法保存的字符，未保存。请修改该名称。"));
    s->m_printName.clear();
    kept();

    // 52,000 cabinets on one port: some 35 MB in one part.
    FillPorts(s, 1, 52000);
    EXPECT_FALSE(P()->SaveProjectToFile(prj, nullptr, &reason));
    const QRegularExpression port(QString::fromUtf8(
        u8"^一个输出口的布局有([0-9]+)字节，多于能再次打开的33554432字节，未保存。$"));
    QRegularExpressionMatch m = port.match(reason);
    ASSERT_TRUE(m.hasMatch()) << reason.toStdString();
    EXPECT_GT(m.captured(1).toLongLong(), CXmlDocumentReader::m_ciMaxBytes);
    const QRegularExpression whole(
        QString::fromUtf8(u8"^文档有([0-9]+)字节，多于能再次打开的33554432字节，未保存。$"));
    EXPECT_FALSE(P()->ExportPort(pprj, &reason));
    m = whole.match(reason);
    ASSERT_TRUE(m.hasMatch()) << reason.toStdString();
    EXPECT_GT(m.captured(1).toLongLong(), CXmlDocumentReader::m_ciMaxBytes);
    kept();
    EXPECT_EQ(QDir(Path("")).entryList({"kept.*"}, QDir::Files).size(), 3);  // no leftovers
}

// A name pasted with a character XML forbids was written raw and the project
// never opened again ("Line 9: Unexpected ''."); halves of pairs came back
// changed. Such characters never enter a name.
TEST_F(ProjectFileTest, NamesAreCleanedWhereTheyAreSet) {
    const QChar ffff(0xFFFF), fffe(0xFFFE), high(0xD83D), low(0xDE00);
    const struct {
        QString given;
        QString kept;
    } cases[] = {
        {QString("Hall") + ffff + "West", "HallWest"},
        {QString("Hall") + fffe + "West", "HallWest"},
        {QString("a") + high + "b" + low, "ab"},
        {QString("a") + high + low + "b", QString("a") + high + low + "b"},  // a whole pair
        {QString("a\x01\tb\x7f"), "ab"},
        {QString("a") + QChar(0xFDD0) + "b", "ab"},
        {QString("a") + QChar(0xD83F) + QChar(0xDFFF) + "b", "ab"},  // U+1FFFF
        {QString::fromUtf8("模拟分组"), QString::fromUtf8("模拟分组")},
    };
    CSender* s = OneSender();
    const auto groupName = [&](int i) {
        SenderGroupArray groups;
        P()->GetAllSenderGroup(groups);
        return i < groups.size() ? groups[i].groupName : QString("none");
    };
    for (const auto& c : cases) {
        s->SetSenderName(c.given);
        EXPECT_EQ(s->GetSenderName(), c.kept) << c.kept.toStdString();
        P()->AddGroupInfo(c.given);
        EXPECT_EQ(groupName(P()->GetSenderGroupCount() - 1), c.kept);
        P()->SetGroupName(P()->GetSenderGroupID(0), c.given);
        EXPECT_EQ(groupName(0), c.kept);
    }
    // A cabinet type's name taken from its file's name.
    P()->AddParameterFileInfo(QString("Cab") + ffff + "X" + high, Md5('a'));
    EXPECT_EQ(P()->GetParamFileInfo()[0]->fileName, QString("Cab_X_"));

    s->SetSenderName(QString("Hall") + ffff + "West");
    const QString prj = Path("named.prj");
    QString reason;
    ASSERT_TRUE(P()->SaveProjectToFile(prj, nullptr, &reason)) << reason.toStdString();
    QuarvelindData_Release();
    QuarvelindData_Init();
    ASSERT_TRUE(Load(prj));
    EXPECT_EQ(P()->GetSender(0)->GetSenderName(), QString("HallWest"));
    EXPECT_EQ(P()->GetParamFileInfo()[0]->fileName, QString("Cab_X_"));
}

// Cabinets of -64 x -64 opened and were saved so; a width of 99999999999
// opened as 0; a cabinet whose sender id named no sender kept it. A negative
// size refuses the file; text that is no number reads as 0, as every other
// number does; a value past a limit is taken at the limit, as positions are.
TEST_F(ProjectFileTest, ImpossibleCabinetValuesAreRefusedOrPutRight) {
    const std::string a = "0c4e6f3a-1b2c-4d5e-8f90-a1b2c3d4e5f6";
    const std::string b = "1c4e6f3a-1b2c-4d5e-8f90-a1b2c3d4e5f6";
    const auto project = [&](const std::string& tile) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedSetting><SenderLayout "
               "SenderCount=\"2\"><Sender_1 ID=\"" +
               a + "\" PortCount=\"4\"><Port_1><TitleLayout TileCount=\"1\"><Tile_1 " + tile +
               "/></TitleLayout></Port_1></Sender_1><Sender_2 ID=\"" + b +
               "\" PortCount=\"4\"/></SenderLayout></LedSetting>";
    };
    const struct {
        std::string tile;
        const char* refusal;  // empty: read
        int x, y, width, height;
        std::string sender;
    } cases[] = {
        {"Width=\"-64\" Height=\"-64\"", u8"箱体的值Width=“-64”无效。", 0, 0, 0, 0, ""},
        {"Width=\"64\" Height=\"-1\"", u8"箱体的值Height=“-1”无效。", 0, 0, 0, 0, ""},
        {"Width=\"abc\" Height=\"64\" SenderId=\"" + a + "\"", "", 0, 0, 0, 64, a},
        {"Width=\"64\" Height=\"64\" X=\"1e3\" Y=\"7\" SenderId=\"" + a + "\"", "", 0, 7, 64, 64,
         a},
        {"Width=\"64\" Height=\"64\" X=\"9\" Y=\"abc\" SenderId=\"" + a + "\"", "", 9, 0, 64, 64,
         a},
        {"Width=\"99999999999\" Height=\"2000\" SenderId=\"" + a + "\"", "", 0, 0, 1024, 1024, a},
        {"Width=\"64\" Height=\"64\" X=\"-5\" Y=\"99999999999\"", "", 0, 16384 - 64, 64, 64, a},
        {"Width=\"64\" Height=\"64\" SenderId=\"nonsense\"", "", 0, 0, 64, 64, a},
        {"Width=\"64\" Height=\"64\" SenderId=\"99999999-1b2c-4d5e-8f90-a1b2c3d4e5f6\"", "", 0, 0,
         64, 64, a},
        // The id of another sender of the file stands.
        {"Width=\"64\" Height=\"64\" SenderId=\"" + b + "\"", "", 0, 0, 64, 64, b},
    };
    for (const auto& c : cases) {
        const QString path = Path("cabinet.prj");
        fenxtest::WriteFile(path.toStdString(), project(c.tile));
        QString version, reason;
        const bool read =
            P()->LoadProjectFromFile(path.toUtf8().constData(), version, nullptr, &reason);
        EXPECT_EQ(read, std::string(c.refusal).empty()) << c.tile;
        EXPECT_EQ(reason, QString::fromUtf8(c.refusal)) << c.tile;
        if (!read) continue;
        const CTile* t = P()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet()->GetTile(0);
        ASSERT_NE(t, nullptr) << c.tile;
        EXPECT_EQ(QRect(t->GetX(), t->GetY(), t->GetWidth(), t->GetHeight()),
                  QRect(c.x, c.y, c.width, c.height))
            << c.tile;
        EXPECT_EQ(t->GetSenderId(), QUuid::fromString(QString::fromStdString(c.sender))) << c.tile;
    }
    // The port layout file too, with the port left as it was.
    CSender* s = P()->GetSender(0);
    const QString pprj = Path("cabinet.pprj");
    fenxtest::WriteFile(pprj.toStdString(),
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PortLayout><PortLayout>"
                        "<TitleLayout TileCount=\"1\"><Tile_1 Width=\"-64\" Height=\"-64\"/>"
                        "</TitleLayout></PortLayout></PortLayout>");
    const int before = s->GetPort(s->GetRecentPortIndex())->m_portProject.GetTileSet()->GetCount();
    QString reason;
    EXPECT_EQ(P()->ImportPort(pprj, &reason), 0u);
    EXPECT_EQ(reason, QString::fromUtf8(u8"箱体的值Width=“-64”无效。"));
    EXPECT_EQ(s->GetPort(s->GetRecentPortIndex())->m_portProject.GetTileSet()->GetCount(), before);
}

// Regression: a port file whose cabinet count was damaged (the attribute's
// name misspelt) read the count as 0 and imported as a success with none of
// its cabinets. It is refused, naming the line; an empty port with no count
// still imports.
TEST_F(ProjectFileTest, APortFileWithADamagedCabinetCountIsRefusedNamingTheLine) {
    BuildProject();
    P()->SetCurrentSender(0);
    CSender* s = P()->GetSender(0);
    s->SetRecentPortIndex(0);
    const int before = s->GetPort(0)->m_portProject.GetTileSet()->GetCount();
    std::string tiles;
    for (int n = 1; n <= 4; ++n)
        tiles += "<Tile_" + std::to_string(n) + " X=\"" + std::to_string(64 * (n - 1)) +
                 "\" Y=\"0\" Width=\"64\" Height=\"64\"/>\n";
    struct Case {
        const char* what;
        const char* count;
        const char* refusal;
    } cases[] = {
        {"misspelt", "TileCuont=\"4\"", u8"第4行：箱体数TileCount=“”无效。"},
        {"not a number", "TileCount=\"four\"", u8"第4行：箱体数TileCount=“four”无效。"},
        {"negative", "TileCount=\"-4\"", u8"第4行：箱体数TileCount=“-4”无效。"},
    };
    const QString pprj = Path("count.pprj");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fenxtest::WriteFile(pprj.toStdString(),
                            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PortLayout>\n"
                                        "<PortLayout>\n<TitleLayout ") +
                                c.count + ">\n" + tiles +
                                "</TitleLayout>\n</PortLayout>\n</PortLayout>\n");
        QString reason;
        EXPECT_EQ(P()->ImportPort(pprj, &reason), 0u);
        EXPECT_EQ(reason, QString::fromUtf8(c.refusal));
        EXPECT_EQ(s->GetPort(0)->m_portProject.GetTileSet()->GetCount(), before);
    }
    fenxtest::WriteFile(pprj.toStdString(),
                        "<?xml version=\"1.0\"?>\n<PortLayout><PortLayout><TitleLayout/>"
                        "</PortLayout></PortLayout>");
    QString reason;
    EXPECT_EQ(P()->ImportPort(pprj, &reason), 1u) << reason.toStdString();
    EXPECT_EQ(s->GetPort(0)->m_portProject.GetTileSet()->GetCount(), 0);
}

// A project declared GBK with a damaged byte opened with U+FFFD in a sender
// name and no word, and a save kept it.
TEST_F(ProjectFileTest, AProjectNotInItsDeclaredEncodingIsRefused) {
    // "主控" in GBK, then a lead byte followed by a space.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<LedSetting>\n<SenderLayout "
        "SenderCount=\"1\">\n<Sender_1 Name=\"\xd6\xf7\xbf\xd8\xd6 \" PortCount=\"4\"/>\n"
        "</SenderLayout>\n</LedSetting>\n";
    const QString path = Path("gbk.prj");
    fenxtest::WriteFile(path.toStdString(), xml);
    QString version, reason;
    EXPECT_FALSE(P()->LoadProjectFromFile(path.toUtf8().constData(), version, nullptr, &reason));
    EXPECT_EQ(reason, QString::fromUtf8(u8"第4行：文件中有不属于其声明编码的文字。"));
    std::string good = xml;
    good.replace(good.find("\xd6 "), 2, "");
    fenxtest::WriteFile(path.toStdString(), good);
    ASSERT_TRUE(P()->LoadProjectFromFile(path.toUtf8().constData(), version, nullptr, &reason))
        << reason.toStdString();
    EXPECT_EQ(P()->GetSender(0)->GetSenderName(), QString::fromUtf8("主控"));
}

}  // namespace
