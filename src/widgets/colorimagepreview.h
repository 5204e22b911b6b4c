#pragma once

#include "widgets/imagepreview.h"

#include <QColor>

// The shape of an image filled with one colour.
class ColorImagePreview : public ImagePreview
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit ColorImagePreview(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

    // The image's shape in the colour, at the given size.
    QImage tinted(const QImage& scaled) const;

public slots:
    void setColor(const QColor& color);

signals:
    void colorChanged(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::red;
};
