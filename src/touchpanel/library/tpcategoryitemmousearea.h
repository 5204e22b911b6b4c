#pragma once

#include <QPoint>
#include <QQuickItem>

#include <functional>

class QDrag;
class QMouseEvent;
class TpWidget;

// The drag source over a library tile: a left press followed by a move of more than three
// pixels drags the tile's widget, handed over inside the process as "TpWidget" data.
class TpCategoryItemMouseArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(TpWidget* widget READ widget WRITE setWidget NOTIFY widgetChanged)

public:
    static const QString m_mimeFormat;

    explicit TpCategoryItemMouseArea(QQuickItem* parent = nullptr);

    TpWidget* widget() const { return m_widget; }
    void setWidget(TpWidget* widget);

    // Runs a drag and gives its result; by default QDrag::exec, modal. Tests look at
    // the drag in its place.
    using DragRunner = std::function<Qt::DropAction(QDrag*)>;
    static void setDragRunner(DragRunner runner);

signals:
    void widgetChanged();
    void pressed(QMouseEvent* mouse);
    void clicked(QMouseEvent* mouse);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startDrag();

    TpWidget* m_widget = nullptr;
    QPoint m_pressPosition;
    QPoint m_currentPosition;
    bool m_pressed = false;
};
