#pragma once

#include <QColor>
#include <QWidget>

// The colour swatch; its owner opens the colour dialog on a click.
class ColorView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool showAlpha READ showAlpha WRITE setShowAlpha NOTIFY showAlphaChanged)

public:
    explicit ColorView(QWidget* parent = nullptr);
    explicit ColorView(QColor color, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QColor color() const { return m_color; }
    bool showAlpha() const { return m_showAlpha; }

public slots:
    void setColor(QColor color);
    void setShowAlpha(bool showAlpha);
    // Edits the colour in a modal dialog, live; Cancel brings the opening colour back.
    void openColorDialog();

signals:
    void clicked();
    void colorChanged(QColor color);
    void showAlphaChanged(bool showAlpha);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QColor m_color = Qt::white;
    bool m_showAlpha = false;
};
