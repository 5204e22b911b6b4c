#pragma once

#include <QScrollArea>

// Asks for all the room there is, so the report opens as large as the screen allows.
class ModbusRaportScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit ModbusRaportScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
