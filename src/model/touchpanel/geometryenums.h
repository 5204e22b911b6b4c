#pragma once

#include <QObject>

// Carries the shape of a rectangle look for the views; never instantiated by them.
class GeometryEnums : public QObject
{
    Q_OBJECT

public:
    enum GeometryType {
        RectangleType = 0,
        EllipseType = 1
    };
    Q_ENUM(GeometryType)

    explicit GeometryEnums(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};
