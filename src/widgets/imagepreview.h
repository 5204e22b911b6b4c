#pragma once

#include <QImage>
#include <QWidget>

class QUrl;

// One image scaled to fit, centred.
class ImagePreview : public QWidget
{
    Q_OBJECT

public:
    explicit ImagePreview(QWidget* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    void setImage(const QUrl& url);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The image scaled into the widget and the point where it is drawn.
    QImage scaledImage(QPoint* at) const;

private:
    QImage m_image;
};
