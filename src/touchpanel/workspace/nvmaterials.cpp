/*
 * Supplies the GLSL programs of the materials and uploads their uniforms. NV_MATERIAL_TYPE ties a
 * material class to a shader class; the renderer creates the shader, then calls updateState() to
 * load the matrix, the opacity and, through update(), the values held by the material. In the
 * shaders that draw two parts, color() and texture() belong to the part beyond the progress,
 * color2() and texture2() to the part up to it.
 */
#include "touchpanel/workspace/nvmaterials.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSGMaterialShader>

namespace {

// The position in this null-terminated list is the attribute index, so the order must match
// indices 0 and 1 in NvAttributeSet.
const char* const nvAttributeNames[] = { "vertex", "uv", nullptr };

// Vertices supply two components; OpenGL fills in z = 0 and w = 1 for the matrix product.
const char* const nvPlainVertexShader =
    "uniform highp mat4 matrix;\n"
    "attribute highp vec4 vertex;\n"
    "attribute highp vec2 uv;\n"
    "varying highp vec2 coords;\n"
    "void main() {\n"
    "    coords = uv;\n"
    "    gl_Position = matrix * vertex;\n"
    "}\n";

// A scale of 2 makes the coordinates end at 0.5, so half the picture spans the shape. At 0.5 they
// reach 2, and the edge clamping set by ImageShader covers the rest. Neither component may be 0.
const char* const nvScaledVertexShader =
    "uniform highp mat4 matrix;\n"
    "uniform highp vec2 imageScale;\n"
    "attribute highp vec4 vertex;\n"
    "attribute highp vec2 uv;\n"
    "varying highp vec2 coords;\n"
    "void main() {\n"
    "    coords = vec2(uv.x / imageScale.x, uv.y / imageScale.y);\n"
    "    gl_Position = matrix * vertex;\n"
    "}\n";

// Differs from the plain shader in the varying's name: uvFrag must match the one read by the two
// progress fragments.
const char* const nvProgressVertexShader =
    "uniform highp mat4 matrix;\n"
    "attribute highp vec4 vertex;\n"
    "attribute highp vec2 uv;\n"
    "varying highp vec2 uvFrag;\n"
    "void main() {\n"
    "    uvFrag = uv;\n"
    "    gl_Position = matrix * vertex;\n"
    "}\n";

// The progress coordinate: vertically it grows from the bottom of the shape.
#define NV_PROGRESS_T(uv) "    highp float t = vertical ? 1.0 - " uv ".y : " uv ".x;\n"

// The colour arrives already multiplied by its alpha, see ColorShader, so only the opacity is left
// to apply.
const char* const nvColorFragment =
    "uniform lowp float opacity;\n"
    "uniform highp vec4 color;\n"
    "varying highp vec2 coords;\n"
    "void main() {\n"
    "    gl_FragColor = color * opacity;\n"
    "}\n";

const char* const nvImageFragment =
    "uniform lowp float opacity;\n"
    "uniform lowp float imageOpacity;\n"
    "uniform sampler2D sampler;\n"
    "varying highp vec2 coords;\n"
    "void main() {\n"
    "    gl_FragColor = texture2D(sampler, coords) * opacity * imageOpacity;\n"
    "}\n";

const char* const nvTwoColorFragment =
    "uniform lowp float opacity;\n"
    "uniform highp vec4 color;\n"
    "uniform highp vec4 color_2;\n"
    "uniform highp float progress;\n"
    "uniform bool vertical;\n"
    "varying highp vec2 coords;\n"
    "void main() {\n"
    NV_PROGRESS_T("coords")
    "    if (t > progress)\n"
    "        gl_FragColor = vec4(color.rgb * color.a, color.a) * opacity;\n"
    "    else\n"
    "        gl_FragColor = vec4(mix(color.rgb, color_2.rgb, color_2.a) * color.a, color.a) * opacity;\n"
    "}\n";

// In the filled part the second picture is weighted by its alpha: where c2.a is 0 the first
// picture stays, where it is 1 the second replaces it.
const char* const nvTwoImageFragment =
    "uniform lowp float opacity;\n"
    "uniform sampler2D sampler;\n"
    "uniform sampler2D sampler_2;\n"
    "uniform highp float progress;\n"
    "uniform bool vertical;\n"
    "varying highp vec2 coords;\n"
    "void main() {\n"
    NV_PROGRESS_T("coords")
    "    highp vec4 c1 = texture2D(sampler, coords);\n"
    "    if (t > progress) {\n"
    "        gl_FragColor = c1 * opacity;\n"
    "    } else {\n"
    "        highp vec4 c2 = texture2D(sampler_2, coords);\n"
    "        gl_FragColor = (c2 * c2.a + c1 * (1.0 - c2.a)) * opacity;\n"
    "    }\n"
    "}\n";

// Declares no imageOpacity, so that name in ColorImageShader resolves to -1 here.
const char* const nvColorImageFragment =
    "uniform lowp float opacity;\n"
    "uniform highp vec4 color;\n"
    "uniform sampler2D sampler;\n"
    "uniform highp float progress;\n"
    "uniform bool vertical;\n"
    "varying highp vec2 coords;\n"
    "void main() {\n"
    NV_PROGRESS_T("coords")
    "    if (t > progress) {\n"
    "        gl_FragColor = color * opacity;\n"
    "    } else {\n"
    "        highp vec4 c = texture2D(sampler, coords);\n"
    "        gl_FragColor = (c * c.a + color * (1.0 - c.a)) * opacity;\n"
    "    }\n"
    "}\n";

// Here color is the fill and tints the picture by its alpha. The alpha of the filled part is
// imageOpacity, not that of the texel, so it also covers transparent areas of the picture.
const char* const nvImageColorFragment =
    "uniform lowp float opacity;\n"
    "uniform highp vec4 color;\n"
    "uniform sampler2D sampler;\n"
    "uniform highp float progress;\n"
    "uniform bool vertical;\n"
    "uniform lowp float imageOpacity;\n"
    "varying highp vec2 coords;\n"
    "void main() {\n"
    NV_PROGRESS_T("coords")
    "    highp vec4 c = texture2D(sampler, coords);\n"
    "    if (t > progress)\n"
    "        gl_FragColor = c * imageOpacity * opacity;\n"
    "    else\n"
    "        gl_FragColor = vec4(mix(c.rgb, color.rgb, color.a) * imageOpacity, imageOpacity) * opacity;\n"
    "}\n";

// Beyond the progress the smoothstep from progress down to progress - 0.05 is 0: the
// rest is transparent and the filled part ends with a hard edge.
#define NV_PROGRESS_FADE \
    "    highp float s = clamp((t - progress) / -0.05, 0.0, 1.0);\n" \
    "    highp float f = s * s * (3.0 - 2.0 * s);\n"

// At progress 0 every fragment is discarded before the edge is computed; otherwise t equal to
// progress already counts as unfilled.
const char* const nvColorProgressFragment =
    "uniform lowp float opacity;\n"
    "uniform highp vec4 color;\n"
    "uniform highp float progress;\n"
    "uniform bool vertical;\n"
    "varying highp vec2 uvFrag;\n"
    "void main() {\n"
    "    if (progress == 0.0)\n"
    "        discard;\n"
    NV_PROGRESS_T("uvFrag")
    NV_PROGRESS_FADE
    "    if (t >= progress)\n"
    "        gl_FragColor = color * f * opacity * color.a;\n"
    "    else\n"
    "        gl_FragColor = color * opacity * color.a;\n"
    "}\n";

const char* const nvImageProgressFragment =
    "uniform lowp float opacity;\n"
    "uniform sampler2D sampler;\n"
    "uniform highp float progress;\n"
    "uniform bool vertical;\n"
    "varying highp vec2 uvFrag;\n"
    "void main() {\n"
    "    if (progress == 0.0)\n"
    "        discard;\n"
    NV_PROGRESS_T("uvFrag")
    NV_PROGRESS_FADE
    "    highp vec4 c = texture2D(sampler, uvFrag);\n"
    "    if (t >= progress)\n"
    "        gl_FragColor = c * f * opacity;\n"
    "    else\n"
    "        gl_FragColor = c * opacity;\n"
    "}\n";

// The components stay unmultiplied by alpha; ColorShader does its own conversion instead of using
// this.
QVector4D nvColorVector(const QColor& color)
{
    return QVector4D(float(color.redF()), float(color.greenF()), float(color.blueF()), float(color.alphaF()));
}

// The common part of every shader: sources, attribute names, the matrix and the
// render opacity. Uniforms are looked up once per compiled program.
class NvMaterialShader : public QSGMaterialShader
{
public:
    // The strings are kept as pointers, so they must outlive the shader, as literals do. The order
    // of uniforms defines the numbers that update() passes to uniform().
    NvMaterialShader(const char* vertex, const char* fragment, QVector<const char*> uniforms)
        : m_vertex(vertex)
        , m_fragment(fragment)
        , m_names(std::move(uniforms))
    {
    }

    const char* vertexShader() const override { return m_vertex; }
    const char* fragmentShader() const override { return m_fragment; }
    const char* const* attributeNames() const override { return nvAttributeNames; }

    void initialize() override
    {
        // Clearing keeps the indices aligned with m_names if this runs again. A name the program
        // lacks still takes its slot, as -1, so later ones do not shift.
        m_ids.clear();
        for (const char* name : qAsConst(m_names))
            m_ids.append(program()->uniformLocation(name));
        m_matrixId = program()->uniformLocation("matrix");
        m_opacityId = program()->uniformLocation("opacity");
    }

    void updateState(const RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override
    {
        // A program keeps its uniform values between draws, so matrix and opacity are sent again
        // only when flagged as changed.
        if (state.isMatrixDirty())
            program()->setUniformValue(m_matrixId, state.combinedMatrix());
        if (state.isOpacityDirty() && !ownOpacity())
            program()->setUniformValue(m_opacityId, state.opacity());
        // The previous material is not compared, so update() has to send the values it depends on
        // each time. The cast holds because the renderer hands a shader materials of the type that
        // created it.
        update(*static_cast<AbstractNvMaterial*>(newMaterial));
    }

protected:
    // Returning true leaves the opacity uniform to update(), which must then call
    // setOpacityUniform().
    virtual bool ownOpacity() const { return false; }
    virtual void update(const AbstractNvMaterial& material) = 0;

    int uniform(int i) const { return m_ids.at(i); }
    void setOpacityUniform(float opacity) { program()->setUniformValue(m_opacityId, opacity); }
    void setProgressUniforms(const AbstractNvMaterial& material, int progressId, int verticalId)
    {
        program()->setUniformValue(progressId, float(material.progress()));
        program()->setUniformValue(verticalId, material.vertical() ? 1 : 0);
    }

    // Selects the unit, points the sampler at it and binds the texture, or no texture.
    void bindSampler(int unit, int samplerId, QSGTexture* texture, bool resetSampler = false)
    {
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        // The unit has to be selected first, because binding affects the active unit.
        gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        if (texture) {
            program()->setUniformValue(samplerId, unit);
            texture->bind();
        } else {
            if (resetSampler)
                program()->setUniformValue(samplerId, 0);
            // Unbinds whatever an earlier material left on this unit, so that it is not sampled
            // here.
            gl->glBindTexture(GL_TEXTURE_2D, 0);
        }
    }

private:
    const char* m_vertex;
    const char* m_fragment;
    QVector<const char*> m_names;
    QVector<int> m_ids;
    int m_matrixId = -1;
    int m_opacityId = -1;
};

class ColorShader : public NvMaterialShader
{
public:
    ColorShader() : NvMaterialShader(nvPlainVertexShader, nvColorFragment, { "color" }) { }

protected:
    void update(const AbstractNvMaterial& material) override
    {
        // Premultiplied from the 8-bit components, in integers.
        const QColor c = material.color();
        const int a = c.alpha();
        // Red 100 at alpha 128 becomes 12800 / 255 = 50 by integer division, sent as 50 / 255.
        program()->setUniformValue(uniform(0), QVector4D(float(c.red() * a / 255) / 255.f, float(c.green() * a / 255) / 255.f,
                                                         float(c.blue() * a / 255) / 255.f, float(a) / 255.f));
    }
};

class ImageShader : public NvMaterialShader
{
public:
    ImageShader() : NvMaterialShader(nvScaledVertexShader, nvImageFragment, { "imageOpacity", "sampler", "imageScale" }) { }

protected:
    void update(const AbstractNvMaterial& material) override
    {
        // The material's own opacity; the fragment shader multiplies it with the inherited one.
        program()->setUniformValue(uniform(0), float(material.opacity()));
        program()->setUniformValue(uniform(2), material.textureScale());
        QSGTexture* texture = material.texture();
        bindSampler(0, uniform(1), texture, true);
        if (texture) {
            // Set after the bind, since these calls act on the bound texture and bind() applies
            // the texture's own settings. GL_LINEAR for minifying leaves mipmaps unused here.
            QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        }
    }
};

class TwoColorShader : public NvMaterialShader
{
public:
    TwoColorShader() : NvMaterialShader(nvPlainVertexShader, nvTwoColorFragment, { "color", "color_2", "progress", "vertical" }) { }

protected:
    void update(const AbstractNvMaterial& material) override
    {
        program()->setUniformValue(uniform(0), nvColorVector(material.color()));
        program()->setUniformValue(uniform(1), nvColorVector(material.color2()));
        setProgressUniforms(material, uniform(2), uniform(3));
    }
};

class TwoImageShader : public NvMaterialShader
{
public:
    TwoImageShader() : NvMaterialShader(nvPlainVertexShader, nvTwoImageFragment, { "sampler", "sampler_2", "progress", "vertical" }) { }

protected:
    void update(const AbstractNvMaterial& material) override
    {
        // Unit 1 goes first so that unit 0 is the active one afterwards, as the scene graph
        // expects.
        bindSampler(1, uniform(1), material.texture2());
        bindSampler(0, uniform(0), material.texture());
        setProgressUniforms(material, uniform(2), uniform(3));
    }
};

class ColorImageShader : public NvMaterialShader
{
public:
    ColorImageShader() : ColorImageShader(nvColorImageFragment) { }

protected:
    // Shared with ImageColorShader, so the uniform list serves both fragments; index 4 is used by
    // that subclass alone.
    explicit ColorImageShader(const char* fragment)
        : NvMaterialShader(nvPlainVertexShader, fragment, { "color", "sampler", "progress", "vertical", "imageOpacity" })
    {
    }

    void update(const AbstractNvMaterial& material) override
    {
        program()->setUniformValue(uniform(0), nvColorVector(material.color()));
        bindSampler(0, uniform(1), material.texture2(), true);
        setProgressUniforms(material, uniform(2), uniform(3));
    }
};

class ImageColorShader : public ColorImageShader
{
public:
    ImageColorShader() : ColorImageShader(nvImageColorFragment) { }

protected:
    void update(const AbstractNvMaterial& material) override
    {
        // The roles are swapped against the base class: the picture is the ground and color2() the
        // fill, though the uniform is still named color.
        program()->setUniformValue(uniform(0), nvColorVector(material.color2()));
        bindSampler(0, uniform(1), material.texture(), true);
        setProgressUniforms(material, uniform(2), uniform(3));
        program()->setUniformValue(uniform(4), float(material.imageOpacity()));
    }
};

class ColorProgressShader : public NvMaterialShader
{
public:
    ColorProgressShader() : NvMaterialShader(nvProgressVertexShader, nvColorProgressFragment, { "color", "progress", "vertical" }) { }

protected:
    void update(const AbstractNvMaterial& material) override
    {
        // With one part to draw, the fill itself comes from color(), unlike in the shaders with
        // two parts.
        program()->setUniformValue(uniform(0), nvColorVector(material.color()));
        setProgressUniforms(material, uniform(1), uniform(2));
    }
};

// Its transparency follows the alpha of its colour only, never the inherited opacity.
class ImageProgerssShader : public NvMaterialShader
{
public:
    ImageProgerssShader() : NvMaterialShader(nvProgressVertexShader, nvImageProgressFragment, { "sampler", "progress", "vertical" }) { }

protected:
    bool ownOpacity() const override { return true; }
    void update(const AbstractNvMaterial& material) override
    {
        // Goes to the uniform that updateState() skipped; a colour at alpha 0.5 draws the picture
        // at half strength.
        setOpacityUniform(float(material.color().alphaF()));
        bindSampler(0, uniform(0), material.texture(), true);
        setProgressUniforms(material, uniform(1), uniform(2));
    }
};

} // namespace

AbstractNvMaterial::AbstractNvMaterial()
{
    // Without the flag the renderer may treat the shape as opaque and draw it unblended, losing
    // its transparency.
    setFlag(QSGMaterial::Blending);
}

// The static gives each material class a type address of its own. The renderer compares these
// addresses to choose the program and to batch, so two classes sharing one could be drawn with the
// wrong shader. The renderer owns the object that createShader() returns.
#define NV_MATERIAL_TYPE(Material, Shader)               \
    QSGMaterialType* Material::type() const              \
    {                                                    \
        static QSGMaterialType type;                     \
        return &type;                                    \
    }                                                    \
    QSGMaterialShader* Material::createShader() const    \
    {                                                    \
        return new Shader;                               \
    }

// The shader named second must be one whose update() reads the values that the material carries.
NV_MATERIAL_TYPE(ColorMaterial, ColorShader)
NV_MATERIAL_TYPE(ImageMaterial, ImageShader)
NV_MATERIAL_TYPE(TwoColorMaterial, TwoColorShader)
NV_MATERIAL_TYPE(TwoImageMaterial, TwoImageShader)
NV_MATERIAL_TYPE(ColorImageMaterial, ColorImageShader)
NV_MATERIAL_TYPE(ImageColorMaterial, ImageColorShader)
NV_MATERIAL_TYPE(ColorProgressMaterial, ColorProgressShader)
NV_MATERIAL_TYPE(ImageProgressMaterial, ImageProgerssShader)
