/*
 * Builds the controls for a running text effect and wires them to it. The constructor creates the
 * editors row by row from the effect's present values, hands them to the base panel, and connects
 * them last, so filling them in does not write back to the effect. After that most edits go
 * straight from a control's signal to a setter of the effect. The font and the moving direction
 * take a detour through this class, because a dialog result or a combo index has to be turned into
 * a value the effect accepts.
 */
#include "effectpanels/runningtexteffectpanel.h"

#include "effects/runningtexteffect.h"
#include "widgets/coloreditor.h"
#include "widgets/labelsliderdefault.h"
#include "widgets/nvbutton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

RunningTextEffectPanel::RunningTextEffectPanel(RunningTextEffect* effect, QWidget* parent)
    : MatrixDynamicEffectPanel(effect, parent)
    , m_effect(effect)
{
    using E = RunningTextEffect;
    auto* controls = new QWidget;
    auto* grid = new QGridLayout(controls);
    grid->setHorizontalSpacing(0);
    int row = 0;
    // The grid has six columns: a caption takes 0 to 2 and its editor 3 to 5. The row counter is
    // captured by reference, so each call moves the following widgets down by one. An empty
    // caption leaves the left half free.
    const auto addPair = [grid, &row](const QString& caption, QWidget* editor) {
        if (!caption.isEmpty())
            grid->addWidget(new QLabel(caption), row, 0, 1, 3);
        grid->addWidget(editor, row, 3, 1, 3);
        ++row;
    };
    m_textEdit = new QLineEdit;
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setText(effect->text());
    addPair(E::tr("Text:"), m_textEdit);

    auto* horizontal = new QRadioButton(E::tr("Horizontal"));
    auto* vertical = new QRadioButton(E::tr("Vertical"));
    horizontal->setObjectName(QStringLiteral("horizontalRadio"));
    vertical->setObjectName(QStringLiteral("verticalRadio"));
    // A button group is not a widget, so no layout adopts it; the panel has to be its parent. The
    // ids are the Qt::Orientation values themselves, which lets the effect read the orientation
    // from the id.
    m_orientationGroup = new QButtonGroup(this);
    m_orientationGroup->addButton(horizontal, Qt::Horizontal);
    m_orientationGroup->addButton(vertical, Qt::Vertical);
    (effect->textOrientation() == Qt::Vertical ? vertical : horizontal)->setChecked(true);
    grid->addWidget(new QLabel(E::tr("Text orientation:")), row, 0, 1, 2);
    grid->addWidget(horizontal, row, 2, 1, 2);
    grid->addWidget(vertical, row, 4, 1, 2);
    ++row;

    auto* spacing = new QSpinBox;
    spacing->setObjectName(QStringLiteral("spacingSpinBox"));
    // The range has to come before the value: a new QSpinBox ends at 99, so a spacing of 100 set
    // first would be cut to 99.
    spacing->setRange(0, 1000);
    spacing->setSingleStep(10);
    spacing->setValue(effect->letterSpacing());
    spacing->setSuffix(QStringLiteral("%"));
    addPair(E::tr("Spacing:"), spacing);

    auto* rotation = new QDoubleSpinBox;
    rotation->setObjectName(QStringLiteral("rotationSpinBox"));
    rotation->setRange(-360, 360);
    rotation->setSingleStep(1);
    rotation->setValue(effect->textAngle());
    addPair(E::tr("Rotation:"), rotation);

    m_movingCombo = new QComboBox;
    m_movingCombo->setObjectName(QStringLiteral("movingCombo"));
    m_movingCombo->addItem(E::tr("Left"), int(E::Left));
    m_movingCombo->addItem(E::tr("Right"), int(E::Right));
    m_movingCombo->addItem(E::tr("Up"), int(E::Up));
    m_movingCombo->addItem(E::tr("Down"), int(E::Down));
    // The entry is found by its stored direction, not its position, so the items can be reordered
    // without changing the meaning.
    m_movingCombo->setCurrentIndex(m_movingCombo->findData(int(effect->movingDirection())));
    addPair(E::tr("Moving direction:"), m_movingCombo);

    m_marginSpinBox = new QSpinBox;
    m_marginSpinBox->setObjectName(QStringLiteral("marginSpinBox"));
    m_marginSpinBox->setRange(-20, 99);
    m_marginSpinBox->setValue(effect->topMargin());
    addPair(E::tr("Margin:"), m_marginSpinBox);

    grid->addWidget(sizeWidget(MatrixDynamicEffect::tr("Width:"), MatrixDynamicEffect::tr("Height:")), row++, 0, 1,
                    6);

    auto* intervalLabel = new QLabel(E::tr("Interval:"));
    m_intervalSpinBox = new QSpinBox;
    m_intervalSpinBox->setRange(0, 99);
    m_intervalSpinBox->setValue(effect->interval());
    addPair(QString(), m_intervalSpinBox);
    // addPair has already moved on, so row - 1 is the row the spin box was placed in. Both widgets
    // are hidden explicitly and therefore stay hidden when their parent is shown, while the spin
    // box keeps its connections.
    grid->addWidget(intervalLabel, row - 1, 0, 1, 3);
    intervalLabel->hide();
    m_intervalSpinBox->hide();

    auto* fontButton = new NvButton(E::tr("Select font"), nullptr);
    fontButton->setObjectName(QStringLiteral("fontButton"));
    grid->addWidget(fontButton, row++, 0, 1, 6);

    auto* colours = new QTabWidget;
    auto* textColour = new ColorEditor;
    auto* backColour = new ColorEditor;
    textColour->setColor(effect->textColor());
    backColour->setColor(effect->backColor());
    colours->addTab(textColour, E::tr("Text color"));
    colours->addTab(backColour, E::tr("Back color"));
    grid->addWidget(colours, row++, 0, 1, 6);

    auto* speed = new LabelSliderDefault(E::tr("Speed:"));
    speed->setObjectName(QStringLiteral("speedSlider"));
    speed->setScaledValues(0.1f, 1.0f, 10.0f);
    speed->setScaledValue(effect->speed());
    grid->addWidget(speed, row++, 0, 1, 6);

    setControls(controls);

    connect(m_textEdit, &QLineEdit::textChanged, effect, &E::setText);
    // A switch of orientation fires this twice, once for the button that goes off and once for the
    // one that comes on, so the checked flag is needed to tell them apart.
    connect(m_orientationGroup, &QButtonGroup::idToggled, effect, QOverload<int, bool>::of(&E::setTextOrientation));
    connect(spacing, QOverload<int>::of(&QSpinBox::valueChanged), effect, &E::setLetterSpacing);
    connect(rotation, QOverload<double>::of(&QDoubleSpinBox::valueChanged), effect, &E::setTextAngle);
    connect(m_movingCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RunningTextEffectPanel::movingComboIndexChanged);
    connect(m_marginSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), effect, &E::setTopMargin);
    connect(m_intervalSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), effect, &E::setInterval);
    // Together with the line above this forms a circle, which ends because a QSpinBox stays silent
    // when the value it is given equals the one it holds.
    connect(effect, &E::intervalChanged, m_intervalSpinBox, &QSpinBox::setValue);
    connect(fontButton, &QPushButton::clicked, this, &RunningTextEffectPanel::openFontDialog);
    connect(textColour, &AbstractColorEditor::colorChanged, effect, &E::setTextColor);
    connect(backColour, &AbstractColorEditor::colorChanged, effect, &E::setBackColor);
    connect(speed, &LabelSliderDefault::scaledValueChanged, effect, &E::setSpeed);
    // The margin never goes below the grid.
    connect(heightSpinBox(), QOverload<int>::of(&QSpinBox::valueChanged), m_marginSpinBox, &QSpinBox::setMaximum);
}

void RunningTextEffectPanel::openFontDialog()
{
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, m_effect->font(), this, QString(), QFontDialog::MonospacedFonts);
    if (!ok)
        return;
    // This replaces the whole style strategy of the chosen font. Without antialiasing, glyph edges
    // are not blended into in-between colours. The cast is needed because combining the flags
    // yields an integer.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferQuality));
    m_effect->setFont(font);
}

void RunningTextEffectPanel::movingComboIndexChanged(int index)
{
    // A combo box reports -1 when nothing is selected, and then the effect keeps its direction.
    if (index == -1)
        return;
    bool ok = false;
    const int value = m_movingCombo->currentData().toInt(&ok);
    using E = RunningTextEffect;
    // The range check relies on the enumerators running without gaps from Left to Down. Data that
    // is not a number, or lies outside that range, falls back to Left.
    m_effect->setMovingDirection(ok && value >= E::Left && value <= E::Down ? E::MovingDirection(value) : E::Left);
}
