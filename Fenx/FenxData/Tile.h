#pragma once
// One cabinet of the LED wall as it lies on the layout canvas.
#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QUuid>

#include "FenxDataExport.h"
#include "PointEx.h"
#include "MD5.h"

class CTileSet;

// Rotation of a cabinet or of a cabinet group.
struct FENXDATA_EXPORT SRotateParam {
    bool m_bValid = false;
    bool m_bShowCenter = false;
    CPointD m_Center{-100, -100};
    CPointD m_LeftTop{-100, -100};
    double m_Angle = 0;
    double m_Width = 0;
    double m_Height = 0;

    bool operator==(const SRotateParam& o) const;
    bool operator!=(const SRotateParam& o) const { return !(*this == o); }
    // Takes the other's angle, centre and rectangle; m_bValid is the caller's.
    void CopyGeometry(const SRotateParam& o) {
        m_bShowCenter = o.m_bShowCenter;
        m_Center = o.m_Center;
        m_LeftTop = o.m_LeftTop;
        m_Angle = o.m_Angle;
        m_Width = o.m_Width;
        m_Height = o.m_Height;
    }
};

// Removes floating-point noise: a value closer than 0.000001 to a whole number
// becomes that number.
FENXDATA_EXPORT double SnapToWhole(double c);

// Turns the rectangle (leftTop, width, height) first by angleAtCorner about its
// own left-top corner, then by angle about center; corners LT, RT, RB, LB.
FENXDATA_EXPORT void CalcRectRotatePointF(CPointD center, double angle, CPointD leftTop,
                                          double width, double height, double angleAtCorner,
                                          CPointD* out);

// Position of the rotation handle drawn beside a rectangle.
FENXDATA_EXPORT QPointF GetRotatePoint(SRotateParam* param, double angle, double scale);

constexpr int TILE_MAX_RCVS = 10;

class FENXDATA_EXPORT CTile {
public:
    CTile();
    CTile(const CTile& other);
    CTile& operator=(const CTile& other);
    virtual ~CTile();

    bool operator==(const CTile& other) const;
    bool operator!=(const CTile& other) const { return !(*this == other); }

    void SetSenderId(QUuid id) { m_senderId = id; }
    QUuid GetSenderId() const { return m_senderId; }
    void SetPortIndex(int index) { m_portIndex = index; }
    int GetPortIndex() const { return m_portIndex; }

    bool SetX(int x);
    bool SetY(int y);
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int SetWidth(int width);
    int SetHeight(int height);
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetRight() const { return m_x + m_width; }
    int GetBottom() const { return m_y + m_height; }
    QSize GetSize() const { return QSize(m_width, m_height); }
    QPoint GetPosition() const { return QPoint(m_x, m_y); }
    void Offset(int dx, int dy);

    bool IsSelected(int page) const;
    void SetSelected(bool on, int page, int pos);
    bool IsRcvSelected(int pos) const;
    void SetRcvSelected(int pos, bool on);

    void SetType(SMD5 type);
    SMD5 GetType() const { return m_type; }
    void SetGroupId(QUuid id) { m_groupId = id; }
    QUuid GetGroupId() const { return m_groupId; }

    void SetBeMultiRcvsTile(bool on);
    bool IsMultiRcvTile() const { return m_bMultiRcvTile; }
    bool SetBeMultiFixedLine(bool on);
    bool IsMultiFixedLine() const { return m_bMultiFixedLine; }
    bool SetMultiRcvsOrdered(bool on);
    bool IsMultiRcvsOrdered() const { return m_bMultiRcvsOrdered; }
    // A grid of more than TILE_MAX_RCVS cards (or a negative one) is refused
    // and the tile becomes a 1 x 1 grid, so the card arrays are never overrun.
    void SetMultiRcvsSize(QSize size);
    QSize GetMultiRcvsSize() const { return m_multiRcvsSize; }
    int GetMultiRcvsCount() const;
    void SetMultiRcvsLine(const unsigned char* line);
    unsigned char* GetMultiRcvsLine() { return m_multiRcvsLine; }
    const unsigned char* GetMultiRcvsLine() const { return m_multiRcvsLine; }
    QRect GetMultiRcvRect(int pos) const;
    QRect GetMultiRcvRelativeRect(int pos) const;
    void SetMultiRcvDemarcateIndex(int index) { m_multiRcvDemarcateIndex = index; }
    int GetMultiRcvDemarcateIndex() const { return m_multiRcvDemarcateIndex; }

    void SetConnectionIndex(int n, CTileSet* set);
    int GetConnectionIndex() const { return m_connectionIndex; }
    bool HasSetConnectIndex() const { return m_connectionIndex >= 0; }
    void SetBeginRcvCnnt(int n) { m_beginRcvCnnt = n; }
    int GetBeginRcvCnnt() const { return m_beginRcvCnnt; }

    void SetTileRotateParam(SRotateParam* param);
    SRotateParam* GetTileRotateParam() const { return m_pRotateParam; }
    bool IsTileRotated() const;
    void GetRotateArea(CPointD* out) const;
    QPoint GetCenter() const;
    QRect GetBound() const;

    bool IsTileVisible() const { return m_bTileVisible; }
    void SetTileVisible(bool on) { m_bTileVisible = on; }
    QColor GetTileShowColor() const { return m_tileShowColor; }
    void SetTileShowColor(QColor color) { m_tileShowColor = color; }
    int GetTileGamutStatus() const { return m_tileGamutStatus; }
    void SetTileGamutStatus(int status) { m_tileGamutStatus = status; }

private:
    void CopyFrom(const CTile& other);
    QRect CardRect(int pos, bool relative) const;

    QUuid m_senderId;
    int m_portIndex = -1;
    int m_connectionIndex = -1;
    int m_beginRcvCnnt = -1;
    SMD5 m_type;
    QUuid m_groupId;
    unsigned int m_selectFlags = 0;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_bMultiRcvTile = false;
    bool m_bMultiFixedLine = false;
    QSize m_multiRcvsSize{1, 1};
    bool m_bMultiRcvsOrdered = true;
    int m_multiRcvDemarcateIndex = -1;
    SRotateParam* m_pRotateParam = nullptr;
    unsigned char m_multiRcvsLine[TILE_MAX_RCVS] = {};
    bool m_rcvSelected[TILE_MAX_RCVS] = {};
    bool m_bTileVisible = true;
    QColor m_tileShowColor{160, 163, 173, 200};
    int m_tileGamutStatus = 0;
};

// Selection bit of a page; 0 for a page without one.
FENXDATA_EXPORT unsigned int TilePageSelectBit(int page);
