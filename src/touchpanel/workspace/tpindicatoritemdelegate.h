/*
 * Keeps the look of a circular indicator as Qt properties that QML can bind to. A setter given an
 * equal value returns at once; otherwise it stores the value, schedules a repaint and emits the
 * change signal. The painting itself reads the stored fields, so nothing needs to call paint()
 * directly and the properties can be set in any order.
 */
#pragma once

#include "model/touchpanel/tpindicatoritem.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>

// Paints a circular indicator in its bounding square: a filled disc, a track arc over the
// span and a progress arc over the span times the progress, both starting at the bottom
// turned by the start angle and running clockwise.
class TpIndicatorItemDelegate : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(int fillType READ fillType WRITE setFillType NOTIFY fillTypeChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QString backgroundUrl READ backgroundUrl WRITE setBackgroundUrl NOTIFY backgroundUrlChanged)
    Q_PROPERTY(int borderType READ borderType WRITE setBorderType NOTIFY borderTypeChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int foregroundType READ foregroundType WRITE setForegroundType NOTIFY foregroundTypeChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
    Q_PROPERTY(int thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(double spanAngle READ spanAngle WRITE setSpanAngle NOTIFY spanAngleChanged)
    Q_PROPERTY(int backgroundMargins READ backgroundMargins WRITE setBackgroundMargins NOTIFY backgroundMarginsChanged)
    Q_PROPERTY(bool roundedCorners READ roundedCorners WRITE setRoundedCorners NOTIFY roundedCornersChanged)
    Q_PROPERTY(TpIndicatorItem::IndicatorType indicatorType READ indicatorType WRITE setIndicatorType NOTIFY indicatorTypeChanged)

public:
    explicit TpIndicatorItemDelegate(QQuickItem* parent = nullptr);

    // Qt may call this on the render thread, so it reads the fields and changes none of them.
    void paint(QPainter* painter) override;

    double progress() const { return m_progress; }
    int fillType() const { return m_fillType; }
    QColor fillColor() const { return m_fillColor; }
    QString backgroundUrl() const { return m_backgroundUrl; }
    int borderType() const { return m_borderType; }
    QColor borderColor() const { return m_borderColor; }
    int borderWidth() const { return m_borderWidth; }
    int foregroundType() const { return m_foregroundType; }
    QColor foregroundColor() const { return m_foregroundColor; }
    int thickness() const { return m_thickness; }
    double startAngle() const { return m_startAngle; }
    double spanAngle() const { return m_spanAngle; }
    int backgroundMargins() const { return m_backgroundMargins; }
    bool roundedCorners() const { return m_roundedCorners; }
    TpIndicatorItem::IndicatorType indicatorType() const { return m_indicatorType; }

public slots:
    void setProgress(double progress);
    void setFillType(int fillType);
    void setFillColor(QColor fillColor);
    void setBackgroundUrl(QString backgroundUrl);
    void setBorderType(int borderType);
    void setBorderColor(QColor borderColor);
    void setBorderWidth(int borderWidth);
    void setForegroundType(int foregroundType);
    void setForegroundColor(QColor foregroundColor);
    void setThickness(int thickness);
    void setStartAngle(double startAngle);
    void setSpanAngle(double spanAngle);
    void setBackgroundMargins(int backgroundMargins);
    void setRoundedCorners(bool roundedCorners);
    void setIndicatorType(TpIndicatorItem::IndicatorType indicatorType);

signals:
    // Carries the stored value after clamping: setProgress(1.5) announces 1.
    void progressChanged(double progress);
    void fillTypeChanged(int fillType);
    void fillColorChanged(QColor fillColor);
    void backgroundUrlChanged(QString backgroundUrl);
    void borderTypeChanged(int borderType);
    void borderColorChanged(QColor borderColor);
    void borderWidthChanged(int borderWidth);
    void foregroundTypeChanged(int foregroundType);
    void foregroundColorChanged(QColor foregroundColor);
    void thicknessChanged(int thickness);
    void startAngleChanged(double startAngle);
    void spanAngleChanged(double spanAngle);
    void backgroundMarginsChanged(int backgroundMargins);
    void roundedCornersChanged(bool roundedCorners);
    void indicatorTypeChanged(TpIndicatorItem::IndicatorType indicatorType);

private:
    // Fraction of the span that the progress arc covers, held within 0 to 1 by setProgress(); the
    // default covers the full span.
    double m_progress = 1.0;
    // 1 paints a disc in m_fillColor, 2 a disc filled with the image that m_backgroundUrl names;
    // with other values no disc is painted.
    int m_fillType = 1;
    // With fill type 2 only the alpha counts, as the opacity of the image.
    QColor m_fillColor = Qt::white;
    QString m_backgroundUrl;
    int m_borderType = 0;
    // Colour of the track arc, which spans the full range whatever the progress.
    QColor m_borderColor = Qt::white;
    // Pen width of the track arc, and of the progress arc too while m_thickness is 0 or less.
    int m_borderWidth = 5;
    int m_foregroundType = 0;
    // Colour of the progress arc.
    QColor m_foregroundColor = Qt::white;
    // Pen width of the progress arc when above 0. The wider of the two pens sets the inset shared
    // by the disc and both arcs.
    int m_thickness = 5;
    // Degrees clockwise from the bottom, so 90 starts at the left.
    double m_startAngle = 0.0;
    // Degrees covered by the track; 180 at progress 0.5 gives a progress arc of 90 degrees.
    double m_spanAngle = 360.0;
    int m_backgroundMargins = 0;
    // Gives both arcs round ends instead of flat ones.
    bool m_roundedCorners = false;
    TpIndicatorItem::IndicatorType m_indicatorType = TpIndicatorItem::RectangleIndicator;
};
