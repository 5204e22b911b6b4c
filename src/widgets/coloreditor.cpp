/*
 * Builds three tabs (a wheel, sliders, and both side by side) and wires them so that a colour
 * picked in one reaches the others. The first tab's wheel, m_wheel, is the hub: getColor and
 * setColor go to it, and its colorChanged is the one passed on as the editor's. Each slider set is
 * tied to its own wheel and the two wheels to each other. Each tab also gets its own saved-colour
 * widget, fed by the editor's signal.
 */
#include "widgets/coloreditor.h"

#include "widgets/colorsliderwidget.h"
#include "widgets/colorwheel.h"
#include "widgets/iconloader.h"
#include "widgets/saveloadcolorwidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

ColorEditor::ColorEditor(QWidget* parent) : AbstractColorEditor(parent)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget;
    grid->addWidget(m_tabs);

    m_wheel = new ColorWheel;
    auto* sliders = new ColorSliderWidget;
    auto* both = new QWidget;
    auto* bothLayout = new QHBoxLayout(both);
    bothLayout->setContentsMargins(0, 0, 0, 0);
    auto* wheel2 = new ColorWheel;
    auto* sliders2 = new ColorSliderWidget;
    bothLayout->addWidget(wheel2);
    bothLayout->addWidget(sliders2);

    // The echoes end because every view ignores the colour it already holds.
    connect(m_wheel, &ColorWheel::colorChanged, sliders, &ColorSliderWidget::setColor);
    connect(sliders, &ColorSliderWidget::colorChanged, m_wheel, &ColorWheel::setColor);
    connect(wheel2, &ColorWheel::colorChanged, sliders2, &ColorSliderWidget::setColor);
    // The second slider set has no direct link to the hub: its change runs through wheel2 to
    // m_wheel, and from there to the first sliders and the editor's signal.
    connect(sliders2, &ColorSliderWidget::colorChanged, wheel2, &ColorWheel::setColor);
    connect(m_wheel, &ColorWheel::colorChanged, wheel2, &ColorWheel::setColor);
    connect(wheel2, &ColorWheel::colorChanged, m_wheel, &ColorWheel::setColor);
    // Only m_wheel is forwarded. A drag on wheel2 changes m_wheel too, so forwarding both would
    // report one change twice.
    connect(m_wheel, &ColorWheel::colorChanged, this, &AbstractColorEditor::colorChanged);
    for (ColorWheel* wheel : {m_wheel, wheel2}) {
        connect(wheel, &ColorWheel::colorWheelPressed, this, &AbstractColorEditor::editorPressed);
        connect(wheel, &ColorWheel::colorWheelReleased, this, &AbstractColorEditor::editorReleased);
        connect(wheel, &ColorWheel::colorWheelMoved, this, &AbstractColorEditor::editorMoved);
    }
    for (ColorSliderWidget* widget : {sliders, sliders2}) {
        connect(widget, &ColorSliderWidget::sliderPressed, this, &AbstractColorEditor::editorPressed);
        connect(widget, &ColorSliderWidget::sliderReleased, this, &AbstractColorEditor::editorReleased);
        connect(widget, &ColorSliderWidget::sliderMoved, this, &AbstractColorEditor::editorMoved);
    }

    IconLoader* icons = IconLoader::getInstance();
    _addTab(m_wheel, icons->getIcon(QStringLiteral("color_wheel")), QString(), tr("Color wheel"));
    _addTab(sliders, icons->getIcon(QStringLiteral("color_sliders")), QString(), tr("Color sliders"));
    _addTab(both, icons->getIcon(QStringLiteral("color_ws")), QString(), tr("Color wheel and sliders"));
    setLayout(grid);
}

QColor ColorEditor::getColor() const
{
    // Holds for every tab, since changes made on the other views are passed on to this wheel.
    return m_wheel->getColor();
}

void ColorEditor::setColor(QColor color)
{
    m_wheel->setColor(color);
}

// Wraps the widget and a new saved-colour widget in one page. The layout and the tab widget take
// ownership of what they are given, so nothing here needs deleting.
void ColorEditor::_addTab(QWidget* widget, QIcon icon, QString text, QString toolTip)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* saved = new SaveLoadColorWidget;
    connect(this, &AbstractColorEditor::colorChanged, saved, &SaveLoadColorWidget::setColor);
    connect(saved, &SaveLoadColorWidget::colorChanged, this, &AbstractColorEditor::setColor);
    connect(saved, &SaveLoadColorWidget::editorReleased, this, &AbstractColorEditor::editorReleased);
    // Follows the connections, so a colorChanged sent from here would run setColor, which uses
    // m_wheel. The constructor must therefore create the wheel before it adds tabs.
    saved->setColor(Qt::black);
    layout->addWidget(widget);
    layout->addWidget(saved);
    const int index = m_tabs->addTab(page, icon, text);
    m_tabs->setTabToolTip(index, toolTip);
}
