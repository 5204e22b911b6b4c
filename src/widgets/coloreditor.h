#pragma once

#include "widgets/abstractcoloreditor.h"

#include <QIcon>

class ColorWheel;
class QTabWidget;

// Colour wheel, colour sliders and both side by side, each tab with the saved colours.
class ColorEditor : public AbstractColorEditor
{
    Q_OBJECT

public:
    explicit ColorEditor(QWidget* parent = nullptr);

    QColor getColor() const override;
    QTabWidget* getTabWidget() const { return m_tabs; }

public slots:
    void setColor(QColor color) override;

protected:
    void _addTab(QWidget* widget, QIcon icon, QString text, QString toolTip);

private:
    QTabWidget* m_tabs = nullptr;
    ColorWheel* m_wheel = nullptr;
};
