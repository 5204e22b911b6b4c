/*
 * Edits the look of a button through four rows of controls: font, colour, theme and corner radius.
 * Each value is stored in its control, so setters write to the control and its signal is passed
 * on, whether the user or code made the change. The theme is the exception to plain forwarding:
 * two checkable buttons form an exclusive group whose ids are the theme enum values, and a slot
 * turns their toggles into one themeChanged.
 */
#include "touchpanel/editors/timerbuttoneditor.h"

#include "effectpanels/colorview.h"
#include "touchpanel/editors/wholefontcombobox.h"
#include "widgets/nvspinbox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TimerButtonEditor::TimerButtonEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    m_fontBox = new WholeFontComboBox(this);
    m_colorView = new ColorView(Qt::white, this);
    m_colorView->setFixedSize(50, 22);
    // A QButtonGroup is exclusive by default, so checking one theme button unchecks the other, and
    // a click on the checked one does not clear it.
    m_themeGroup = new QButtonGroup(this);
    auto* dark = new QPushButton(tr("Dark"), this);
    auto* light = new QPushButton(tr("Light"), this);
    auto* themes = new QHBoxLayout;
    for (QPushButton* button : {dark, light}) {
        button->setCheckable(true);
        themes->addWidget(button);
    }
    // The enum values serve as button ids, which lets theme() cast checkedId() straight back and
    // setTheme() find a button by its theme.
    m_themeGroup->addButton(dark, TpTimerEditItem::DarkTheme);
    m_themeGroup->addButton(light, TpTimerEditItem::LightTheme);
    m_radius = new NvSpinBox(this);
    // Wide enough for any radius a look can carry.
    m_radius->setRange(0, 1000);
    m_radiusUnits = new QComboBox(this);
    m_radiusUnits->setMinimumWidth(50);
    // The order counts: radiusUnits() and setRadiusUnits() use the row index, not the item data,
    // so px must stay at row 0 and % at row 1 to agree with the data stored beside them.
    m_radiusUnits->addItem(QStringLiteral("px"), 0);
    m_radiusUnits->addItem(QStringLiteral("%"), 1);
    auto* radius = new QHBoxLayout;
    radius->addWidget(m_radius);
    radius->addWidget(m_radiusUnits);
    grid->addWidget(new QLabel(tr("Font:"), this), 0, 0);
    grid->addWidget(m_fontBox, 0, 1);
    grid->addWidget(new QLabel(tr("Color:"), this), 1, 0);
    grid->addWidget(m_colorView, 1, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Theme:"), this), 2, 0);
    grid->addLayout(themes, 2, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Radius:"), this), 3, 0);
    grid->addLayout(radius, 3, 1, Qt::AlignLeft);
    // Column 2 holds no widgets; giving it the stretch lets it take the spare width, so labels and
    // controls stay together on the left.
    grid->setColumnStretch(2, 1);

    connect(m_themeGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &TimerButtonEditor::themeButtonToggled);
    // Gives the group a checked button from the start, without which checkedId() would be -1 and
    // theme() would cast that. The slot already runs for this call, but no outside receiver can be
    // connected yet.
    light->setChecked(true);
    connect(m_fontBox, &WholeFontComboBox::wholeFontChanged, this, &TimerButtonEditor::currentFontChanged);
    connect(m_colorView, &ColorView::colorChanged, this, &TimerButtonEditor::colorChanged);
    connect(m_colorView, &ColorView::clicked, this, &TimerButtonEditor::colorEditorClicked);
    connect(m_radius, QOverload<int>::of(&QSpinBox::valueChanged), this, &TimerButtonEditor::radiusChanged);
    connect(m_radiusUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TimerButtonEditor::radiusUnitsChanged);
}

QFont TimerButtonEditor::currentFont() const { return m_fontBox->wholeFont(); }
QColor TimerButtonEditor::color() const { return m_colorView->color(); }
int TimerButtonEditor::radius() const { return m_radius->value(); }
// With no row selected the index is -1, so a caller that passes an index outside 0 to 1 to
// setRadiusUnits() reads back -1.
int TimerButtonEditor::radiusUnits() const { return m_radiusUnits->currentIndex(); }

TpTimerEditItem::Theme TimerButtonEditor::theme() const
{
    return static_cast<TpTimerEditItem::Theme>(m_themeGroup->checkedId());
}

QAbstractButton* TimerButtonEditor::themeButton(TpTimerEditItem::Theme theme) const
{
    return m_themeGroup->button(theme);
}

void TimerButtonEditor::setCurrentFont(const QFont& font) { m_fontBox->setWholeFont(font); }
void TimerButtonEditor::setColor(QColor color) { m_colorView->setColor(color); }
void TimerButtonEditor::setRadius(int radius) { m_radius->setValue(radius); }
void TimerButtonEditor::setRadiusUnits(int units) { m_radiusUnits->setCurrentIndex(units); }

// A theme without a button in the group is ignored and the current choice stays. Setting the theme
// that is already checked emits nothing.
void TimerButtonEditor::setTheme(TpTimerEditItem::Theme theme)
{
    if (QAbstractButton* button = m_themeGroup->button(theme))
        button->setChecked(true);
}

void TimerButtonEditor::colorEditorClicked()
{
    m_colorView->openColorDialog();
}

// A switch from light to dark toggles both buttons, so this slot runs twice. Skipping the
// unchecked one leaves a single themeChanged, with DarkTheme.
void TimerButtonEditor::themeButtonToggled(QAbstractButton* button, bool checked)
{
    if (!checked)
        return;
    emit themeChanged(button == m_themeGroup->button(TpTimerEditItem::DarkTheme) ? TpTimerEditItem::DarkTheme
                                                                                : TpTimerEditItem::LightTheme);
}
