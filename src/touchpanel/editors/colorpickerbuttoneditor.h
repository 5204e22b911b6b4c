#pragma once

#include <QColor>
#include <QWidget>

class ColorView;

// The three colours of a button of the panel's colour dialog: fill, contour and text.
class ColorPickerButtonEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QColor contourColor READ contourColor WRITE setContourColor NOTIFY contourColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)

public:
    explicit ColorPickerButtonEditor(QWidget* parent = nullptr);

    QColor fillColor() const;
    QColor contourColor() const;
    QColor textColor() const;

    ColorView* fillView() const { return m_fill; }

public slots:
    void setFillColor(QColor color);
    void setContourColor(QColor color);
    void setTextColor(QColor color);

signals:
    void fillColorChanged(QColor color);
    void contourColorChanged(QColor color);
    void textColorChanged(QColor color);

private:
    ColorView* m_fill = nullptr;
    ColorView* m_contour = nullptr;
    ColorView* m_text = nullptr;
};
