#pragma once
// What the managers of both shaped-cabinet wirings share: the wiring
// settings, the owned lists and card tables, and the steps of the block
// that do not depend on the wiring beyond its tag. Reading the body and
// building the tables stay with each wiring.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "ResultCode.h"
#include "ShapeModuleBlock.h"

template <class TRoutes, class TRects, class TTables, uint8_t kWiring>
class CShapeModuleWiringManager {
public:
    int GetScanNum() const { return m_scanNum; }
    void SetScanNum(int v) { m_scanNum = v; }
    int GetChannalNum() const { return m_channelNum; }
    void SetChannalNum(int v) { m_channelNum = v; }
    uint8_t GetSendType() const { return m_sendType; }
    void SetSendType(uint8_t v) { m_sendType = v; }
    uint8_t GetBCDAsClock() const { return m_bcdAsClock; }
    void SetBCDAsClock(uint8_t v) { m_bcdAsClock = v; }
    uint8_t GetOutputExtendEx() const { return m_outputExtendEx; }
    void SetOutputExtendEx(uint8_t v) { m_outputExtendEx = v; }
    int GetDataGroupCount() const { return m_dataGroupCount; }
    void SetDataGroupCount(int v) { m_dataGroupCount = v; }
    // The code the next saved block carries; turns nothing.
    void SetCabinetRotationAngle(uint8_t code) { m_rotation = code; }
    uint8_t GetCabinetRotationAngle() const { return m_rotation; }

    // Empties both lists and the card tables; settings stay.
    void DeleteAllShapeData() {
        m_routes->DeleteShapedRouteInfoVec();
        m_rects->DeleteShapedRectInfoVec();
        m_tables->DeleteAllScanPtrVec();
    }
    void ResetRectIndexByType() {
        for (int i = 0; i < m_routes->GetRouteInfoCount(); ++i) {
            const auto* r = m_routes->QueryRouteInfoByIndex(i);
            if (r->IsInited()) m_rects->ResetRectIndex(r->GetTypeIndex());
        }
    }

    // Plain block length: route and rectangle bytes + 49.
    int GetNeedBlockLen() const {
        return shapeblock::NeedLength(int64_t(m_routes->GetRouteInfoBufLen()) +
                                      m_rects->GetRectInfoBufLen());
    }
    uint32_t SaveBufToBuffer(uint8_t* buffer, int& length) const {
        if (!buffer || length < shapeblock::kHeadLen + 1) return RC_BAD_IMAGE;
        const int64_t routeBytes = m_routes->GetRouteInfoBufLen();
        const int64_t rectBytes = m_rects->GetRectInfoBufLen();
        if (routeBytes + rectBytes + shapeblock::kMinLen > INT_MAX) return RC_BAD_IMAGE;
        std::vector<uint8_t> body(static_cast<size_t>(routeBytes + rectBytes));
        if (!body.empty()) {
            m_routes->SaveRouteInfoToBuffer(body.data(), static_cast<int>(routeBytes));
            m_rects->SaveRectInfoToBuffer(body.data() + routeBytes, static_cast<int>(rectBytes));
        }
        return shapeblock::Save(kWiring, static_cast<uint32_t>(m_routes->GetValidRouteInfoCount()),
                                static_cast<uint32_t>(m_rects->GetValidRectInfoCount()), m_rotation,
                                body, buffer, length);
    }
    // Steps before the body: length, CRC, wiring and kind; gives the
    // working length and whether the body is compressed.
    uint32_t LoadHeadFromBuffer(const uint8_t* buffer, int& length, bool& compressed) const {
        if (!buffer || length < shapeblock::kHeadLen + 1) return RC_BAD_IMAGE;
        shapeblock::SHead head;
        const uint32_t rc = shapeblock::LoadHead(buffer, length, kForeignWiring, head);
        if (rc != RC_OK) return rc;
        length = head.workLength;
        compressed = head.compressed;
        return RC_OK;
    }

protected:
    // A block of the other wiring is refused.
    static constexpr uint8_t kForeignWiring =
        kWiring == shapeblock::kParallel ? shapeblock::kSerial : shapeblock::kParallel;

    CShapeModuleWiringManager()
        : m_routes(std::make_unique<TRoutes>()),
          m_rects(std::make_unique<TRects>()),
          m_tables(std::make_unique<TTables>()) {}
    ~CShapeModuleWiringManager() = default;

    // Rectangle and route records need a buffer even when there are none.
    static const uint8_t* NonNull(const std::vector<uint8_t>& v) {
        static const uint8_t kNone = 0;
        return v.empty() ? &kNone : v.data();
    }
    static int ClampLength(int64_t n) {
        return static_cast<int>(std::min<int64_t>(std::max<int64_t>(n, 0), INT_MAX));
    }

    // The checked head and the plain body of a block of this wiring, with
    // counts that fit an int.
    uint32_t LoadBodyFromBuffer(const uint8_t* buffer, int length, shapeblock::SHead& head,
                                std::vector<uint8_t>& body) const {
        if (!buffer || length < shapeblock::kHeadLen + 1) return RC_BAD_IMAGE;
        uint32_t rc = shapeblock::LoadHead(buffer, length, kForeignWiring, head);
        if (rc != RC_OK) return rc;
        if ((rc = shapeblock::Body(buffer, length, head, body)) != RC_OK) return rc;
        if (head.routes > INT_MAX || head.rects > INT_MAX) return RC_BAD_IMAGE;
        return RC_OK;
    }
    // Settings (not the rotation code) and deep copies of lists and tables.
    void CopyShared(const CShapeModuleWiringManager& src) {
        m_scanNum = src.m_scanNum;
        m_channelNum = src.m_channelNum;
        m_sendType = src.m_sendType;
        m_bcdAsClock = src.m_bcdAsClock;
        m_outputExtendEx = src.m_outputExtendEx;
        m_dataGroupCount = src.m_dataGroupCount;
        m_routes->Copy(src.m_routes.get());
        m_rects->Copy(src.m_rects.get());
        m_tables->Copy(src.m_tables.get());
    }

    int m_scanNum = 16;
    int m_channelNum = 16;
    uint8_t m_sendType = 0;
    uint8_t m_bcdAsClock = 0;
    uint8_t m_outputExtendEx = 0;
    int m_dataGroupCount = 0;
    uint8_t m_rotation = 0;
    std::unique_ptr<TRoutes> m_routes;
    std::unique_ptr<TRects> m_rects;
    std::unique_ptr<TTables> m_tables;
};
