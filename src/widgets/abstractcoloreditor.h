#pragma once

#include <QColor>
#include <QWidget>

// What every colour editor offers: a colour in, a colour out, and signals around a gesture.
class AbstractColorEditor : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractColorEditor(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual QColor getColor() const = 0;

public slots:
    virtual void setColor(QColor color) = 0;

signals:
    void colorChanged(QColor color);
    void editorPressed();
    void editorMoved();
    void editorReleased();
};
