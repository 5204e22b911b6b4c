/*
 * Renders a text moving across the matrix into a grid of images, one per step. The constructor
 * builds the controls and connects them to setters; a setter stores its value and calls
 * recalculate, which redraws the complete animation. That picks the single pass or the repeating
 * form by the interval. Both measure the text with the painter, ask beginSteps for room, and then
 * per step clear the pixmap, move and rotate the painter, draw, and store the image. Measuring and
 * drawing must use the same font and spacing, or the step count no longer fits the text.
 */
#include "effectpanels/runningtexteffect.h"

#include "effectpanels/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "widgets/coloreditor.h"
#include "widgets/labelsliderdefault.h"
#include "widgets/nvbutton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Halves towards minus infinity, where plain integer division would round towards zero: 5 gives 2
// and -5 gives -3, not -2. Offsets thus round the same way on both sides of zero.
int floorHalf(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

} // namespace

RunningTextEffect::RunningTextEffect(QObject* parent)
    : MatrixDynamicEffect(parent)
{
    setName(tr("Running text"));
    m_font = QFont(QStringLiteral("Courier New"), 10);
    m_font.setFixedPitch(true);
    m_font.setStyleStrategy(QFont::NoAntialias);
    // Uses m_textOrientation and m_letterSpacing as initialised, before any control exists.
    applySpacingToFont();

    m_controlsWidget = new QWidget;
    auto* grid = new QGridLayout(m_controlsWidget);
    grid->setHorizontalSpacing(0);
    int row = 0;
    // Puts the caption in columns 0 to 2 and the editor in 3 to 5, then advances row, which is
    // captured by reference and shared with the code below.
    const auto addPair = [grid, &row](const QString& caption, QWidget* editor) {
        if (!caption.isEmpty())
            grid->addWidget(new QLabel(caption), row, 0, 1, 3);
        grid->addWidget(editor, row, 3, 1, 3);
        ++row;
    };
    m_textEdit = new QLineEdit;
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    addPair(tr("Text:"), m_textEdit);

    auto* horizontal = new QRadioButton(tr("Horizontal"));
    auto* vertical = new QRadioButton(tr("Vertical"));
    horizontal->setObjectName(QStringLiteral("horizontalRadio"));
    vertical->setObjectName(QStringLiteral("verticalRadio"));
    m_orientationGroup = new QButtonGroup(this);
    // The button ids are the Qt::Orientation values themselves, which lets setTextOrientation cast
    // an id straight back.
    m_orientationGroup->addButton(horizontal, Qt::Horizontal);
    m_orientationGroup->addButton(vertical, Qt::Vertical);
    horizontal->setChecked(true);
    grid->addWidget(new QLabel(tr("Text orientation:")), row, 0, 1, 2);
    grid->addWidget(horizontal, row, 2, 1, 2);
    grid->addWidget(vertical, row, 4, 1, 2);
    ++row;

    auto* spacing = new QSpinBox;
    spacing->setObjectName(QStringLiteral("spacingSpinBox"));
    spacing->setRange(0, 1000);
    spacing->setSingleStep(10);
    spacing->setValue(100);
    spacing->setSuffix(QStringLiteral("%"));
    addPair(tr("Spacing:"), spacing);

    auto* rotation = new QDoubleSpinBox;
    rotation->setObjectName(QStringLiteral("rotationSpinBox"));
    rotation->setRange(-360, 360);
    rotation->setSingleStep(1);
    rotation->setValue(0);
    addPair(tr("Rotation:"), rotation);

    m_movingCombo = new QComboBox;
    m_movingCombo->setObjectName(QStringLiteral("movingCombo"));
    // The direction travels as item data, so the entries can be reordered or translated without
    // affecting the slot that reads them.
    m_movingCombo->addItem(tr("Left"), int(Left));
    m_movingCombo->addItem(tr("Right"), int(Right));
    m_movingCombo->addItem(tr("Up"), int(Up));
    m_movingCombo->addItem(tr("Down"), int(Down));
    m_movingCombo->setCurrentIndex(0);
    addPair(tr("Moving direction:"), m_movingCombo);

    m_marginSpinBox = new QSpinBox;
    m_marginSpinBox->setObjectName(QStringLiteral("marginSpinBox"));
    m_marginSpinBox->setRange(-20, 99);
    m_marginSpinBox->setValue(0);
    addPair(tr("Margin:"), m_marginSpinBox);

    grid->addWidget(getSizeWidget(MatrixDynamicEffect::tr("Width:"), MatrixDynamicEffect::tr("Height:")), row++, 0,
                    1, 6);

    auto* intervalLabel = new QLabel(tr("Interval:"));
    m_intervalSpinBox = new QSpinBox;
    m_intervalSpinBox->setRange(0, 99);
    m_intervalSpinBox->setValue(m_interval);
    addPair(QString(), m_intervalSpinBox);
    // addPair has already advanced row, so row - 1 puts the label beside the spin box it belongs
    // to. The label is added by hand to keep a pointer for hiding it.
    grid->addWidget(intervalLabel, row - 1, 0, 1, 3);
    intervalLabel->hide();
    m_intervalSpinBox->hide();

    auto* fontButton = new NvButton(tr("Select font"), nullptr);
    fontButton->setObjectName(QStringLiteral("fontButton"));
    grid->addWidget(fontButton, row++, 0, 1, 6);

    auto* colours = new QTabWidget;
    auto* textColour = new ColorEditor;
    auto* backColour = new ColorEditor;
    textColour->setColor(m_textColor);
    backColour->setColor(m_backColor);
    colours->addTab(textColour, tr("Text color"));
    colours->addTab(backColour, tr("Back color"));
    grid->addWidget(colours, row++, 0, 1, 6);

    auto* speed = new LabelSliderDefault(tr("Speed:"));
    speed->setObjectName(QStringLiteral("speedSlider"));
    speed->setScaledValues(0.1f, 1.0f, 10.0f);
    speed->setScaledValue(1.0f);
    grid->addWidget(speed, row++, 0, 1, 6);

    buildParamsPanel(m_controlsWidget);

    connect(m_textEdit, &QLineEdit::textChanged, this, &RunningTextEffect::setText);
    connect(m_orientationGroup, &QButtonGroup::idToggled, this,
            QOverload<int, bool>::of(&RunningTextEffect::setTextOrientation));
    connect(spacing, QOverload<int>::of(&QSpinBox::valueChanged), this, &RunningTextEffect::setLetterSpacing);
    connect(rotation, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &RunningTextEffect::setTextAngle);
    connect(m_movingCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RunningTextEffect::movingComboIndexChanged);
    connect(m_marginSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &RunningTextEffect::setTopMargin);
    connect(m_intervalSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &RunningTextEffect::setInterval);
    connect(this, &RunningTextEffect::intervalChanged, m_intervalSpinBox, &QSpinBox::setValue);
    connect(fontButton, &QPushButton::clicked, this, &RunningTextEffect::openFontDialog);
    connect(textColour, &AbstractColorEditor::colorChanged, this, &RunningTextEffect::setTextColor);
    connect(backColour, &AbstractColorEditor::colorChanged, this, &RunningTextEffect::setBackColor);
    connect(speed, &LabelSliderDefault::scaledValueChanged, this, &RunningTextEffect::setSpeed);
    // The margin cannot exceed the height. With a margin of 12, lowering the height to 10 cuts the
    // margin to 10, and that change in turn calls setTopMargin.
    connect(m_heightSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_marginSpinBox, &QSpinBox::setMaximum);

    m_iconName = QStringLiteral("ef_text_n");
    // The size has to be known before the text is set: setText fires textChanged, which is already
    // connected and triggers the first rendering with m_size.
    m_size = QSize(m_widthSpinBox->value(), m_heightSpinBox->value());
    m_textEdit->setText(QStringLiteral("TEXT"));
}

RunningTextEffect::~RunningTextEffect() = default;

// Letter spacing in the font works along the line, so it applies to horizontal text. Vertical text
// keeps 100 here and uses m_letterSpacing for the distance between its letters when drawing.
void RunningTextEffect::applySpacingToFont()
{
    m_font.setLetterSpacing(QFont::PercentageSpacing,
                            m_textOrientation == Qt::Horizontal ? m_letterSpacing : 100);
}

void RunningTextEffect::setText(QString text)
{
    m_text = text;
    recalculate();
}

void RunningTextEffect::setTextColor(QColor color)
{
    m_textColor = color;
    recalculate();
}

void RunningTextEffect::setBackColor(QColor color)
{
    m_backColor = color;
    recalculate();
}

// The new font replaces the old one together with its letter spacing, so the spacing has to be
// applied again before drawing.
void RunningTextEffect::setFont(QFont font)
{
    m_font = font;
    applySpacingToFont();
    recalculate();
}

void RunningTextEffect::setLetterSpacing(int spacing)
{
    m_letterSpacing = spacing;
    applySpacingToFont();
    recalculate();
}

void RunningTextEffect::setTextAngle(double angle)
{
    m_textAngle = angle;
    recalculate();
}

void RunningTextEffect::setTextOrientation(int buttonId, bool checked)
{
    // A switch reports both the button released and the one pressed; dropping the released one
    // avoids a second rendering. Ids that are not an orientation are ignored, which keeps the cast
    // below valid.
    if (!checked || (buttonId != Qt::Horizontal && buttonId != Qt::Vertical))
        return;
    setTextOrientation(Qt::Orientation(buttonId));
}

void RunningTextEffect::setTextOrientation(Qt::Orientation orientation)
{
    m_textOrientation = orientation;
    applySpacingToFont();
    recalculate();
}

void RunningTextEffect::setMovingDirection(RunningTextEffect::MovingDirection direction)
{
    if (direction == m_movingDirection)
        return;
    m_movingDirection = direction;
    recalculate();
}

// Index -1 means that nothing is selected, and the direction stays as it was. Data that is not a
// number, or lies outside Left to Down, falls back to Left; the test relies on these being the
// lowest and highest directions.
void RunningTextEffect::movingComboIndexChanged(int index)
{
    if (index == -1)
        return;
    bool ok = false;
    const int value = m_movingCombo->currentData().toInt(&ok);
    setMovingDirection(ok && value >= Left && value <= Down ? MovingDirection(value) : Left);
}

void RunningTextEffect::openFontDialog()
{
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, m_font, getParamsWidget(), QString(), QFontDialog::MonospacedFonts);
    if (!ok)
        return;
    // The dialog's font does not carry the required strategy, so smoothing is turned off again.
    // Combining the flags gives an int, hence the cast back.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferQuality));
    setFont(font);
}

void RunningTextEffect::setInterval(int interval)
{
    // Ends the loop between spin box and effect: the emitted signal sets the spin box, whose own
    // signal would come back here with the same value.
    if (interval == m_interval)
        return;
    m_interval = interval;
    emit intervalChanged(interval);
    recalculate();
}

// The comparison sends NaN to 0.1 as well as zero and negative speeds, so beginSteps never divides
// by zero. A step then lasts between 1 s at speed 0.1 and 0.01 s at speed 10.
void RunningTextEffect::setSpeed(float speed)
{
    // One step lasts 0.1 s divided by the speed.
    m_speed = speed >= 0.1f ? speed : 0.1f;
    recalculate();
}

void RunningTextEffect::setTopMargin(int margin)
{
    m_topMargin = margin;
    recalculate();
}

void RunningTextEffect::recalculate()
{
    if (m_interval == 0)
        recalculateSingle();
    else
        recalculateRepeat();
}

// Gives 0 for an empty text. Letters are measured one by one, as they are drawn one by one.
int RunningTextEffect::maxLetterWidth(const QString& text, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QChar c : text)
        widest = std::max(widest, metrics.horizontalAdvance(c));
    return widest;
}

QRect RunningTextEffect::verticalTextRect(QPainter* painter, const QString& text, int spacing) const
{
    if (text.isEmpty())
        return QRect();
    const QFontMetrics metrics = painter->fontMetrics();
    // Adding 0.5 before floor rounds to the nearest pixel. With a line spacing of 16 and 50% the
    // step is 8, and four letters are 3 * 8 + 16 = 40 high: the last letter keeps its full line
    // whatever the spacing. The rectangle is centred on the origin, so it can be rotated about its
    // middle.
    const int step = int(std::floor(double(spacing) / 100.0 * metrics.lineSpacing() + 0.5));
    const int h = (text.size() - 1) * step + metrics.lineSpacing();
    const int w = metrics.maxWidth();
    return QRect(-(w / 2), -(h / 2), w, h);
}

void RunningTextEffect::drawVerticalText(QPainter* painter, const QString& text, QRect rect, int spacing) const
{
    if (text.isEmpty())
        return;
    painter->save();
    const QFontMetrics metrics = painter->fontMetrics();
    // Must stay the same formula as in verticalTextRect, or the drawn column no longer matches the
    // measured one.
    const int step = int(std::floor(double(spacing) / 100.0 * metrics.lineSpacing() + 0.5));
    // Moves to the top of the centred column, for a height of 40 to y -20. Each letter is then
    // centred on x 0 and the painter moves down one step; save and restore hide these moves from
    // the caller.
    painter->translate(0, std::floor(-rect.height() / 2.0));
    for (const QChar c : text) {
        const QRect box = painter->boundingRect(QRect(), Qt::AlignHCenter | Qt::AlignTop, QString(c));
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString(c));
        painter->translate(0, step);
    }
    painter->restore();
}

// The caller may draw only if this returns true. A refused grid returns before the step count and
// length change, while a count of zero or less stores that count and clears the values. The length
// follows from the steps: 40 steps at speed 2 last 40 * 0.1 / 2 = 2 s.
bool RunningTextEffect::beginSteps(int steps)
{
    if (steps > 0 && !acceptGrid(m_size, steps))
        return false;
    m_stepsCount = steps;
    m_length = float(double(steps) * 0.1 / double(m_speed));
    if (steps <= 0) {
        clearValues();
        return false;
    }
    return reservePaintedGrid();
}

void RunningTextEffect::storeStep(int step, const QPixmap& pixmap) { m_grid.storeImage(step, pixmap.toImage()); }

// Has to run before the text is measured, because the painter's metrics and bounding rectangles
// depend on the font set here.
void RunningTextEffect::preparePainter(QPainter& painter) const
{
    // Every pixel is text or background: no smoothing.
    painter.setFont(m_font);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// One pixmap serves for all steps, so the fill also wipes the previous step. It must come before
// any translation. The save at the end is matched by the restore in the caller's loop; without the
// pair, the moves and rotations would add up from step to step.
void RunningTextEffect::beginStep(QPainter& painter) const
{
    painter.fillRect(QRect(QPoint(0, 0), m_size), m_backColor);
    QPen pen(m_textColor, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.save();
}

void RunningTextEffect::recalculateSingle()
{
    const int width = m_size.width();
    const int height = m_size.height();
    QPixmap pixmap(m_size);
    QPainter painter(&pixmap);
    preparePainter(painter);
    const bool horizontal = m_textOrientation == Qt::Horizontal;
    const QRect textRect = horizontal ? painter.boundingRect(QRect(), Qt::AlignCenter, m_text)
                                      : verticalTextRect(&painter, m_text, m_letterSpacing);
    // A rotated text needs the room of its bounding box: 40 by 16 turned by 90 degrees takes 16 by
    // 40.
    const QRect extent =
        m_textAngle != 0.0 || std::isnan(m_textAngle) ? QTransform().rotate(m_textAngle).mapRect(textRect) : textRect;
    const int bw = extent.width();
    const int bh = extent.height();
    const bool sideways = m_movingDirection == Left || m_movingDirection == Right;
    // The path runs from just outside one edge to the last visible pixel at the other. A text 40
    // wide on a matrix 20 wide takes 60 steps: moving left, p goes from 20, where nothing is
    // visible, to -39, where one column remains.
    if (!beginSteps(sideways ? width + bw : height + bh))
        return;
    for (int i = 0; i < m_stepsCount; ++i) {
        int p = 0;
        switch (m_movingDirection) {
        case Left: p = width - i; break;
        case Right: p = i - bw; break;
        case Up: p = height - i; break;
        case Down: p = i - bh; break;
        }
        beginStep(painter);
        // The text is drawn around its centre, so half its extent is added to p to make p its left
        // or top edge. Horizontal text moving sideways is lifted by a positive margin; text moving
        // up or down is shifted right by it.
        if (horizontal && sideways)
            painter.translate(floorHalf(bw) + p, floorHalf(height) - m_topMargin);
        else if (sideways)
            painter.translate(floorHalf(bw) + p, m_topMargin);
        else
            painter.translate(floorHalf(width) + m_topMargin, floorHalf(bh) + p);
        painter.rotate(m_textAngle);
        if (horizontal)
            painter.drawText(textRect, Qt::AlignCenter, m_text);
        else
            drawVerticalText(&painter, m_text, verticalTextRect(&painter, m_text, m_letterSpacing), m_letterSpacing);
        painter.restore();
        storeStep(i, pixmap);
    }
}

void RunningTextEffect::recalculateRepeat()
{
    const int width = m_size.width();
    const int height = m_size.height();
    QPixmap pixmap(m_size);
    QPainter painter(&pixmap);
    preparePainter(painter);
    const QFontMetrics metrics(m_font);
    const double d = double(metrics.lineSpacing() * m_letterSpacing) / 100.0;
    const bool horizontal = m_textOrientation == Qt::Horizontal;
    // Unlike in the single pass, the horizontal rectangle starts at x 0 instead of being centred
    // on it, so the offsets below work from its edges.
    const QRect textRect =
        horizontal ? painter.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignVCenter, m_text)
                   : QRect(0, 0, maxLetterWidth(m_text, metrics), int((m_text.size() + 1) * d));
    const QRect extent =
        m_textAngle != 0.0 || std::isnan(m_textAngle) ? QTransform().rotate(m_textAngle).mapRect(textRect) : textRect;
    const int left = extent.left();
    const int top = extent.top();
    const int w = extent.width();
    const int h = extent.height();
    const bool sideways = m_movingDirection == Left || m_movingDirection == Right;
    // Sideways the interval adds empty steps after the text. Unrotated, with a width of 40 and an
    // interval of 5, there are 45 steps; moving left, the text has gone at step 40 and steps 40 to
    // 44 show background.
    if (!beginSteps(sideways ? left + w + m_interval : h))
        return;
    for (int i = 0; i < m_stepsCount; ++i) {
        int p = 0;
        switch (m_movingDirection) {
        case Left: p = -i; break;
        case Right: p = i - w; break;
        case Up: p = height - i; break;
        case Down: p = i - h; break;
        }
        beginStep(painter);
        // Subtracting left and top puts the corner of the rotated box at p. Turned by 90 degrees,
        // a rectangle from 0,-8 sized 40 by 16 has its left at -8, so 8 is added.
        if (sideways)
            painter.translate(p - left, -top - m_topMargin);
        else
            painter.translate(m_topMargin - left, p - top);
        painter.rotate(m_textAngle);
        if (horizontal) {
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_text);
        } else {
            // y is a baseline, so the first letter starts one line down instead of above the top
            // edge.
            double y = metrics.lineSpacing();
            const int c = sideways ? 0 : floorHalf(width);
            for (const QChar ch : m_text) {
                painter.drawText(QPointF(c - metrics.horizontalAdvance(ch) / 2, y), QString(ch));
                // Dropping the fraction keeps the letters on whole pixels: from 16 with d 12.5 the
                // baselines are 16, 28 and 40.
                y = std::trunc(y + d);
            }
        }
        painter.restore();
        storeStep(i, pixmap);
    }
}
