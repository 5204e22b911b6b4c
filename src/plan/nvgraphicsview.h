#pragma once

#include <QGraphicsView>

// The view of the plan scene.
class NvGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    NvGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);
    ~NvGraphicsView() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
