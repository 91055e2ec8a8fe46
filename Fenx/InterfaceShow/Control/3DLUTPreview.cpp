/*
 * Draws a cube with a picture on each of its six faces and turns it as the mouse drags. The
 * pictures are held as QImage from the start and become textures once initializeGL has a context;
 * SetTexture can swap one of them before or after that. The rotation angles link input and
 * drawing: rotateBy changes them and asks for a repaint, and paintGL builds its matrix from them
 * anew. Work on GL objects outside the GL callbacks has to make the context current first.
 */
#include "3DLUTPreview.h"

#include <QDebug>
#include <QMatrix4x4>
#include <QMouseEvent>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QSurfaceFormat>
#include <algorithm>

namespace {
QString FacePath(int face) {
    return QString(":/Control/3DLUT/side%1.svg").arg(face + 1);
}

// Per face, four vertices: position signs, then texture corner (0 or 1).
const int kCorners[6][4][5] = {
    {{-1, -1, +1, 0, 0}, {+1, -1, +1, 0, 1}, {+1, +1, +1, 1, 1}, {-1, +1, +1, 1, 0}},
    {{+1, +1, -1, 0, 0}, {-1, +1, -1, 1, 0}, {-1, +1, +1, 1, 1}, {+1, +1, +1, 0, 1}},
    {{+1, -1, +1, 0, 1}, {+1, -1, -1, 0, 0}, {+1, +1, -1, 1, 0}, {+1, +1, +1, 1, 1}},
    {{-1, -1, -1, 0, 0}, {-1, -1, +1, 0, 1}, {-1, +1, +1, 1, 1}, {-1, +1, -1, 1, 0}},
    {{+1, -1, +1, 0, 1}, {-1, -1, +1, 1, 1}, {-1, -1, -1, 1, 0}, {+1, -1, -1, 0, 0}},
    {{+1, -1, -1, 0, 0}, {-1, -1, -1, 1, 0}, {-1, +1, -1, 1, 1}, {+1, +1, -1, 0, 1}},
};

const char* const kVertexShader =
    "attribute highp vec4 vertex;\n"
    "attribute mediump vec4 texCoord;\n"
    "varying mediump vec4 texc;\n"
    "uniform mediump mat4 matrix;\n"
    "void main(void)\n"
    "{\n"
    "    gl_Position = matrix * vertex;\n"
    "    texc = texCoord;\n"
    "}\n";
const char* const kFragmentShader =
    "uniform sampler2D texture;\n"
    "varying mediump vec4 texc;\n"
    "void main(void)\n"
    "{\n"
    "    gl_FragColor = texture2D(texture, texc.st);\n"
    "}\n";

// The caller owns the texture and must have the context current.
QOpenGLTexture* MakeTexture(const QImage& image) {
    auto* t = new QOpenGLTexture(image, QOpenGLTexture::GenerateMipMaps);
    t->setBorderColor(1, 0, 0, 1);
    t->setWrapMode(QOpenGLTexture::ClampToEdge);
    return t;
}
}  // namespace

C3DLUTPreview::C3DLUTPreview(QWidget* parent) : QOpenGLWidget(parent) {
    setStyleSheet("QWidget{background:transparent;}");
    // Composited above the siblings, so that the transparent clear shows the
    // page behind.
    setAttribute(Qt::WA_AlwaysStackOnTop);
    // The clear's alpha of 0 needs a frame buffer with alpha.
    QSurfaceFormat f = format();
    f.setAlphaBufferSize(8);
    setFormat(f);
    for (int i = 0; i < 6; ++i) m_images[i] = QImage(FacePath(i));
}

C3DLUTPreview::~C3DLUTPreview() {
    // This has to happen here, because the base class destructor takes the context with it.
    FreeGLObjects();
}

void C3DLUTPreview::FreeGLObjects() {
    // No context means that initializeGL has not run, so there is no GL object to free.
    if (!context()) return;
    makeCurrent();
    for (QOpenGLTexture*& t : m_textures) {
        delete t;
        t = nullptr;
    }
    m_vbo.destroy();
    delete m_pProgram;
    m_pProgram = nullptr;
    doneCurrent();
}

QSize C3DLUTPreview::sizeHint() const {
    return QSize(200, 200);
}

QSize C3DLUTPreview::minimumSizeHint() const {
    return QSize(50, 50);
}

void C3DLUTPreview::rotateBy(int x, int y, int z) {
    m_xRot += x;
    m_yRot += y;
    m_zRot += z;
    update();
}

void C3DLUTPreview::SetTexture(const QImage& image, int face) {
    if (face < 0 || face >= 6) return;
    m_images[face] = image;
    // Before initializeGL the image is just kept, and makeGLObject uploads it later. A null image
    // removes the texture, and paintGL then skips that face.
    if (context() && m_vbo.isCreated()) {
        makeCurrent();
        delete m_textures[face];
        m_textures[face] = image.isNull() ? nullptr : MakeTexture(image);
        doneCurrent();
    }
    update();
}

// At 0.25 per axis the corners lie 0.25 x sqrt(3) = 0.433 from the centre, inside paintGL's view
// of 0.5 either way, so no turn clips the cube. Texture coordinates of 0.05 and 0.95 leave out the
// outer twentieth of the picture on each side.
QVector<float> C3DLUTPreview::Geometry() {
    QVector<float> out;
    out.reserve(120);
    for (const auto& face : kCorners)
        for (const auto& v : face) {
            for (int a = 0; a < 3; ++a) out << 0.25f * float(v[a]);
            out << (v[3] ? 0.95f : 0.05f) << (v[4] ? 0.95f : 0.05f);
        }
    return out;
}

void C3DLUTPreview::makeGLObject() {
    for (int i = 0; i < 6; ++i)
        m_textures[i] = m_images[i].isNull() ? nullptr : MakeTexture(m_images[i]);
    const QVector<float> data = Geometry();
    m_vbo.create();
    m_vbo.bind();
    m_vbo.allocate(data.constData(), int(data.size() * int(sizeof(float))));
}

void C3DLUTPreview::initializeGL() {
    // Has to come before the first gl call made through this class, since it resolves those
    // functions.
    initializeOpenGLFunctions();
    makeGLObject();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_pProgram = new QOpenGLShaderProgram;
    m_pProgram->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    m_pProgram->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    // Locations take effect at link time, and paintGL relies on 0 and 1.
    m_pProgram->bindAttributeLocation("vertex", 0);
    m_pProgram->bindAttributeLocation("texCoord", 1);
    m_bLinked = m_pProgram->link();
    if (!m_bLinked) qDebug() << "shaderProgram link failed!" << m_pProgram->log();
    m_pProgram->bind();
    m_pProgram->setUniformValue("texture", 0);
}

void C3DLUTPreview::resizeGL(int w, int h) {
    const int side = std::min(w, h);
    // A widget of 300 by 200 gives a side of 200 at x 50, y 0.
    m_viewport = QRect((w - side) / 2, (h - side) / 2, side, side);
    glViewport(m_viewport.x(), m_viewport.y(), side, side);
}

void C3DLUTPreview::paintGL() {
    // The widget sets a full viewport before every paint; keep the square.
    const qreal ratio = devicePixelRatioF();
    // The stored square is in logical pixels, the GL viewport in device pixels.
    glViewport(int(m_viewport.x() * ratio), int(m_viewport.y() * ratio),
               int(m_viewport.width() * ratio), int(m_viewport.height() * ratio));
    glClearColor(float(m_clearColor.redF()), float(m_clearColor.greenF()),
                 float(m_clearColor.blueF()), 0.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!m_pProgram) return;
    QMatrix4x4 m;
    m.ortho(-0.5f, 0.5f, -0.5f, 0.5f, 0.f, 20.f);
    // Puts the cube in the middle of the depth range of 0 to 20.
    m.translate(0.f, 0.f, -10.f);
    // The call made last acts on the vertices first: they turn about z, then y, then x.
    m.rotate(m_xRot / 16.f, 1.f, 0.f, 0.f);
    m.rotate(m_yRot / 16.f, 0.f, 1.f, 0.f);
    m.rotate(m_zRot / 16.f, 0.f, 0.f, 1.f);
    m_pProgram->bind();
    m_pProgram->setUniformValue("matrix", m);
    m_vbo.bind();
    m_pProgram->enableAttributeArray(0);
    m_pProgram->enableAttributeArray(1);
    m_pProgram->setAttributeBuffer(0, GL_FLOAT, 0, 3, 5 * int(sizeof(float)));
    m_pProgram->setAttributeBuffer(1, GL_FLOAT, 3 * int(sizeof(float)), 2, 5 * int(sizeof(float)));
    for (int i = 0; i < 6; ++i) {
        if (!m_textures[i]) continue;
        m_textures[i]->bind();
        glDrawArrays(GL_TRIANGLE_FAN, i * 4, 4);
    }
}

void C3DLUTPreview::mousePressEvent(QMouseEvent* event) {
    // Without this the first move would turn the cube by the distance from an old position.
    m_lastPos = event->pos();
}

void C3DLUTPreview::mouseMoveEvent(QMouseEvent* event) {
    const int dx = event->x() - m_lastPos.x();
    const int dy = event->y() - m_lastPos.y();
    if (event->buttons() & Qt::LeftButton) {
        // One pixel adds 8 sixteenths, half a degree. With both buttons down the left one wins.
        rotateBy(8 * dy, 8 * dx, 0);
    } else if (event->buttons() & Qt::RightButton) {
        rotateBy(8 * dy, 0, 8 * dx);
    }
    m_lastPos = event->pos();
}

// A release after a drag gives clicked() too, whichever button it was.
void C3DLUTPreview::mouseReleaseEvent(QMouseEvent*) {
    emit clicked();
}
