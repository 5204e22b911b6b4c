/*
 * Shows one radio button for each row of a constant table and translates between the checked
 * button and an orientation. setOrientation checks a button, and the resulting toggle is reported
 * as orientationChanged, just like a click. The table and m_buttons share one order, which the
 * text update relies on.
 */
#include "effectpanels/orientationparamswidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QRadioButton>

namespace {
// One radio button: object name, untranslated text, place in the grid and the orientation it
// stands for. The text is only marked for translation here, under the same context that tr uses in
// retranslate.
struct Cell
{
    const char* name;
    const char* text;
    int row;
    int column;
    AbstractOrientationDynamicEffect::Orientation orientation;
};

// "Diagonal /" runs the same way as in the gradient effect's panel.
const Cell kCells[] = {
    {"horizontalRadio", QT_TRANSLATE_NOOP("OrientationParamsWidget", "Horizontal"), 0, 0,
     AbstractOrientationDynamicEffect::Horizontal},
    {"diagonal2Radio", QT_TRANSLATE_NOOP("OrientationParamsWidget", "Diagonal /"), 0, 1,
     AbstractOrientationDynamicEffect::Diagonal1},
    {"verticalRadio", QT_TRANSLATE_NOOP("OrientationParamsWidget", "Vertical"), 1, 0,
     AbstractOrientationDynamicEffect::Vertical},
    {"diagonal1Radio", QT_TRANSLATE_NOOP("OrientationParamsWidget", "Diagonal \\"), 1, 1,
     AbstractOrientationDynamicEffect::Diagonal2},
    {"circularRadio", QT_TRANSLATE_NOOP("OrientationParamsWidget", "Circular"), 2, 0,
     AbstractOrientationDynamicEffect::Circular},
    {"radialRadio", QT_TRANSLATE_NOOP("OrientationParamsWidget", "Radial"), 2, 1,
     AbstractOrientationDynamicEffect::Radial},
};
} // namespace

OrientationParamsWidget::OrientationParamsWidget(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("OrientationParamsWidget"));
    resize(204, 127);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    for (const Cell& cell : kCells) {
        auto* button = new QRadioButton(this);
        button->setObjectName(QLatin1String(cell.name));
        grid->addWidget(button, cell.row, cell.column);
        m_buttons.append({button, cell.orientation});
    }
    // Takes up spare height below the three rows, so the buttons stay together at the top.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    // Checked before the signals are connected, so building the widget does not announce an
    // orientation.
    m_buttons.first().first->setChecked(true);
    retranslate();
    for (const auto& entry : qAsConst(m_buttons))
        connect(entry.first, &QRadioButton::toggled, this, &OrientationParamsWidget::radioToggled);
}

QRadioButton* OrientationParamsWidget::button(AbstractOrientationDynamicEffect::Orientation orientation) const
{
    for (const auto& entry : m_buttons) {
        if (entry.second == orientation)
            return entry.first;
    }
    // Callers must expect null for an orientation that is not in the table; setOrientation then
    // leaves the selection as it is.
    return nullptr;
}

void OrientationParamsWidget::retranslate()
{
    setWindowTitle(tr("GroupBox"));
    setTitle(tr("Orientation"));
    // Button i takes the text of table row i, so buttons must be added in table order and for
    // every row.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i).first->setText(tr(kCells[i].text));
}

void OrientationParamsWidget::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void OrientationParamsWidget::setOrientation(AbstractOrientationDynamicEffect::Orientation orientation)
{
    if (QRadioButton* radio = button(orientation))
        radio->setChecked(true);
}

void OrientationParamsWidget::radioToggled()
{
    // A change toggles two buttons, the old one off and the new one on, so this runs for both. It
    // looks for the checked button instead of the sender, and receivers may get the same
    // orientation twice.
    for (const auto& entry : qAsConst(m_buttons)) {
        if (entry.first->isChecked())
            emit orientationChanged(entry.second);
    }
}
