/*
 * Carries the values a shape's fill is drawn from. The abstract base gives colours, textures and
 * scales setters that do nothing and getters with neutral answers, and itself stores only
 * direction, progress and opacity. Each concrete class overrides the setter and getter pairs for
 * what it keeps, and also type() and createShader(), through which the scene graph picks its
 * shader. The setters only store and tell nobody, so the node that pushes a value must also mark
 * its material dirty for the change to be drawn.
 */
#pragma once

#include <QColor>
#include <QPointer>
#include <QSGMaterial>
#include <QSGTexture>
#include <QVector2D>

// The fill materials of the touch-panel shapes. One interface for every material, so a
// node may push every value into any of them; a material silently ignores what it does
// not keep. Every material blends and never merges with another.
class AbstractNvMaterial : public QSGMaterial
{
public:
    AbstractNvMaterial();

    // A distinct number per concrete class, 0 to 7 here, so code holding only the base pointer can
    // tell the kinds apart. A new material needs a number of its own.
    virtual int materialType() const = 0;

    // The empty setters pair with the fixed getters below: after setTexture(t) on a material that
    // keeps no texture, texture() still returns null.
    virtual void setTexture(QSGTexture*) { }
    virtual void setTexture2(QSGTexture*) { }
    virtual void setColor(const QColor&) { }
    virtual void setColor2(const QColor&) { }
    virtual void setTextureScale(const QVector2D&) { }
    virtual void setTexture2Scale(const QVector2D&) { }
    // Direction, progress and opacity are stored in the base, so they read back from every
    // material here, even a plain colour.
    virtual void setVertical(bool vertical) { m_vertical = vertical; }
    virtual void setProgress(double progress) { m_progress = progress; }
    virtual void setOpacity(double opacity) { m_opacity = opacity; }
    virtual void setImageOpacity(double) { }
    virtual void setImage2Opacity(double) { }

    virtual QSGTexture* texture() const { return nullptr; }
    virtual QSGTexture* texture2() const { return nullptr; }
    virtual QColor color() const { return Qt::black; }
    virtual QColor color2() const { return Qt::black; }
    virtual QVector2D textureScale() const { return QVector2D(1, 1); }
    // Reads back what setTexture2Scale() stores. The 2 stands at a different place in the two
    // names, so an override has to follow each spelling.
    virtual QVector2D textureScale2() const { return QVector2D(1, 1); }
    virtual bool vertical() const { return m_vertical; }
    virtual double progress() const { return m_progress; }
    virtual double opacity() const { return m_opacity; }
    virtual double imageOpacity() const { return 0; }
    virtual double image2Opacity() const { return 0; }

private:
    bool m_vertical = false;
    double m_progress = 0;
    double m_opacity = 1;
};

class ColorMaterial : public AbstractNvMaterial
{
public:
    int materialType() const override { return 0; }
    // The scene graph takes materials with the same type pointer to share one shader, so each
    // class must return a pointer of its own that stays the same for all its instances.
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    void setColor(const QColor& color) override { m_color = color; }
    QColor color() const override { return m_color; }

private:
    // Until a colour is set this material answers white, where the base getter would answer black.
    QColor m_color = Qt::white;
};

class ImageMaterial : public AbstractNvMaterial
{
public:
    int materialType() const override { return 1; }
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    void setTexture(QSGTexture* texture) override { m_texture = texture; }
    QSGTexture* texture() const override { return m_texture; }
    void setTextureScale(const QVector2D& scale) override { m_scale = scale; }
    QVector2D textureScale() const override { return m_scale; }

private:
    // The material does not own the texture. The pointer turns null when the texture is deleted,
    // so texture() then returns null and not a dangling address.
    QPointer<QSGTexture> m_texture;
    QVector2D m_scale = QVector2D(1, 1);
};

class TwoColorMaterial : public AbstractNvMaterial
{
public:
    int materialType() const override { return 2; }
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    void setColor(const QColor& color) override { m_color = color; }
    void setColor2(const QColor& color) override { m_color2 = color; }
    QColor color() const override { return m_color; }
    QColor color2() const override { return m_color2; }

private:
    // Both colours start as default-built QColor values, which are invalid until set; isValid() on
    // them is false.
    QColor m_color;
    QColor m_color2;
};

class TwoImageMaterial : public AbstractNvMaterial
{
public:
    int materialType() const override { return 3; }
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    void setTexture(QSGTexture* texture) override { m_texture = texture; }
    void setTexture2(QSGTexture* texture) override { m_texture2 = texture; }
    QSGTexture* texture() const override { return m_texture; }
    QSGTexture* texture2() const override { return m_texture2; }
    void setTextureScale(const QVector2D& scale) override { m_scale = scale; }
    void setTexture2Scale(const QVector2D& scale) override { m_scale2 = scale; }
    QVector2D textureScale() const override { return m_scale; }
    QVector2D textureScale2() const override { return m_scale2; }

private:
    QPointer<QSGTexture> m_texture;
    QPointer<QSGTexture> m_texture2;
    // Both scales start at (0, 0), not at the base's (1, 1), so a reader gets zero until the node
    // has pushed real scales.
    QVector2D m_scale = QVector2D(0, 0);
    QVector2D m_scale2 = QVector2D(0, 0);
};

// A colour in the first slot and a picture in the second. Setting the first texture falls through
// to the empty base setter, so the picture must come in through setTexture2().
class ColorImageMaterial : public AbstractNvMaterial
{
public:
    int materialType() const override { return 4; }
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    void setColor(const QColor& color) override { m_color = color; }
    QColor color() const override { return m_color; }
    void setTexture2(QSGTexture* texture) override { m_texture2 = texture; }
    QSGTexture* texture2() const override { return m_texture2; }
    void setTexture2Scale(const QVector2D& scale) override { m_scale2 = scale; }
    QVector2D textureScale() const override { return m_scale2; }
    QVector2D textureScale2() const override { return m_scale2; }
    void setImage2Opacity(double opacity) override { m_image2Opacity = opacity; }
    double image2Opacity() const override { return m_image2Opacity; }

private:
    QColor m_color;
    QPointer<QSGTexture> m_texture2;
    QVector2D m_scale2 = QVector2D(0, 0);
    // Starts at 0 and not at 1, so the node has to push an opacity as well as a texture.
    double m_image2Opacity = 0;
};

// The mirror of ColorImageMaterial: the picture is in the first slot and the colour in the second.
// After setColor(Qt::red), color() still answers the base's black; only setColor2() has an effect.
class ImageColorMaterial : public AbstractNvMaterial
{
public:
    int materialType() const override { return 5; }
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    void setTexture(QSGTexture* texture) override { m_texture = texture; }
    QSGTexture* texture() const override { return m_texture; }
    void setTextureScale(const QVector2D& scale) override { m_scale = scale; }
    QVector2D textureScale() const override { return m_scale; }
    void setImageOpacity(double opacity) override { m_imageOpacity = opacity; }
    double imageOpacity() const override { return m_imageOpacity; }
    // The colour over the picture is the second colour.
    void setColor2(const QColor& color) override { m_color = color; }
    QColor color2() const override { return m_color; }

private:
    QPointer<QSGTexture> m_texture;
    QVector2D m_scale = QVector2D(0, 0);
    double m_imageOpacity = 0;
    QColor m_color;
};

// Adds just the colour; the progress value and its direction are the ones the base stores.
class ColorProgressMaterial : public AbstractNvMaterial
{
public:
    int materialType() const override { return 6; }
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    void setColor(const QColor& color) override { m_color = color; }
    QColor color() const override { return m_color; }

private:
    QColor m_color = QColor(255, 255, 255, 255);
};

// Inherits the colour storage and adds a texture, so it keeps both. It must override type() and
// createShader() again, or the scene graph would treat it as its parent class. It keeps no scale,
// so textureScale() stays (1, 1).
class ImageProgressMaterial : public ColorProgressMaterial
{
public:
    int materialType() const override { return 7; }
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    void setTexture(QSGTexture* texture) override { m_texture = texture; }
    QSGTexture* texture() const override { return m_texture; }

private:
    QPointer<QSGTexture> m_texture;
};
