#pragma once
// The small turning cube of the 3D LUT page: six textured faces drawn with
// OpenGL, turned about three axes in sixteenths of a degree. It knows
// nothing of look-up tables; the page hands it the face pictures.
#include <QColor>
#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPoint>
#include <QRect>

#include "ControlExport.h"

class QOpenGLShaderProgram;
class QOpenGLTexture;

class CONTROL_EXPORT C3DLUTPreview : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit C3DLUTPreview(QWidget* parent);
    ~C3DLUTPreview() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void rotateBy(int x, int y, int z);
    // Face 0 to 5; another index is ignored.
    void SetTexture(const QImage& image, int face);

    int XRot() const { return m_xRot; }
    int YRot() const { return m_yRot; }
    int ZRot() const { return m_zRot; }
    // The picture a face shows, as last handed over.
    QImage FaceImage(int face) const { return face >= 0 && face < 6 ? m_images[face] : QImage(); }
    QRect Viewport() const { return m_viewport; }
    bool Linked() const { return m_bLinked; }
    // The 24 vertices, five floats each: position, then texture coordinates.
    static QVector<float> Geometry();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void makeGLObject();
    void FreeGLObjects();

    QOpenGLBuffer m_vbo{QOpenGLBuffer::VertexBuffer};
    QOpenGLTexture* m_textures[6] = {};
    QImage m_images[6];
    QOpenGLShaderProgram* m_pProgram = nullptr;
    QColor m_clearColor = Qt::black;
    int m_xRot = 0;
    int m_yRot = 0;
    int m_zRot = 0;
    QPoint m_lastPos;
    QRect m_viewport;
    bool m_bLinked = false;
};
