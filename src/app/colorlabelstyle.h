#pragma once

#include <QColor>
#include <QCommonStyle>

// Draws the text of every label that uses it in one colour, whatever the label's palette
// says, so the status bar's labels follow its background.
class ColorLabelStyle : public QCommonStyle
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit ColorLabelStyle(const QColor& color = QColor());

    QColor color() const { return m_color; }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

public slots:
    void setColor(QColor newColor);

signals:
    void colorChanged(QColor color);

private:
    QColor m_color;
};
