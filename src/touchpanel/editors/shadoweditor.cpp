/*
 * Builds a form for the parts of a shadow and passes each input's change signal on as its own. The
 * inputs hold the values, so getters and setters go straight to them, and setParameters fills them
 * from a shadow object. The opacity field never writes to the colour; the two are joined only in
 * the result of colorWithOpacity.
 */
#include "touchpanel/editors/shadoweditor.h"

#include "effectpanels/colorview.h"
#include "model/touchpanel/tpshadow.h"
#include "widgets/sliderspinbox.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

ShadowEditor::ShadowEditor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShadowEditor"));
    auto* grid = new QGridLayout(this);
    m_colorView = new ColorView(Qt::white, this);
    m_colorView->setObjectName(QStringLiteral("colorWidget"));
    m_colorView->setFixedSize(50, 22);
    m_horizontalSpinBox = new QSpinBox(this);
    m_horizontalSpinBox->setObjectName(QStringLiteral("horizontalSpinBox"));
    m_verticalSpinBox = new QSpinBox(this);
    m_verticalSpinBox->setObjectName(QStringLiteral("verticalSpinBox"));
    // The two offsets are set up alike and start at 10 px. This runs before the connections, so no
    // offset signal is emitted during construction.
    for (QSpinBox* box : {m_horizontalSpinBox, m_verticalSpinBox}) {
        box->setRange(0, 1000);
        box->setValue(10);
        box->setSuffix(tr(" px"));
    }
    m_opacityEditor = new SliderSpinBox(this);
    m_opacityEditor->setObjectName(QStringLiteral("opacityEditor"));
    m_opacityEditor->setRange(0, 100);
    m_opacityEditor->setSuffix(tr(" %"));
    m_opacityEditor->setFocusPolicy(Qt::TabFocus);
    m_radiusSpinBox = new QSpinBox(this);
    m_radiusSpinBox->setObjectName(QStringLiteral("radiusSpinBox"));
    m_radiusSpinBox->setRange(0, 99);

    grid->addWidget(new QLabel(tr("Color"), this), 0, 0);
    grid->addWidget(m_colorView, 0, 1);
    grid->addWidget(new QLabel(tr("x"), this), 1, 0);
    grid->addWidget(m_horizontalSpinBox, 1, 1);
    grid->addWidget(new QLabel(tr("y"), this), 1, 2);
    grid->addWidget(m_verticalSpinBox, 1, 3);
    // The stretching spacers in this row and the radius row take up spare width and height.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);
    grid->addWidget(new QLabel(tr("Opacity"), this), 2, 0);
    // Spans columns 1 to 3, so the field ends level with the y box above it.
    grid->addWidget(m_opacityEditor, 2, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Radius"), this), 3, 0);
    grid->addWidget(m_radiusSpinBox, 3, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 3);
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    // Focus runs from x to y, opacity and radius; the colour view is not part of this chain.
    setTabOrder(m_horizontalSpinBox, m_verticalSpinBox);
    setTabOrder(m_verticalSpinBox, m_opacityEditor);
    setTabOrder(m_opacityEditor, m_radiusSpinBox);
    // Giving focus to the editor as a whole puts it in the x box.
    setFocusProxy(m_horizontalSpinBox);

    connect(m_colorView, &ColorView::colorChanged, this, &ShadowEditor::colorChanged);
    connect(m_colorView, &ColorView::clicked, this, &ShadowEditor::onColorClicked);
    connect(m_horizontalSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ShadowEditor::horizontalOffsetChanged);
    connect(m_verticalSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &ShadowEditor::verticalOffsetChanged);
    connect(m_opacityEditor, &SliderSpinBox::valueChanged, this, &ShadowEditor::opacityChanged);
    connect(m_radiusSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &ShadowEditor::radiusChanged);
}

QColor ShadowEditor::color() const
{
    return m_colorView->color();
}

int ShadowEditor::horizontalOffset() const
{
    return m_horizontalSpinBox->value();
}

int ShadowEditor::verticalOffset() const
{
    return m_verticalSpinBox->value();
}

int ShadowEditor::opacity() const
{
    return m_opacityEditor->value();
}

int ShadowEditor::radius() const
{
    return m_radiusSpinBox->value();
}

void ShadowEditor::setColor(QColor color)
{
    m_colorView->setColor(color);
}

// The box clamps to 0 to 1000, so 1200 becomes 1000.
void ShadowEditor::setHorizontalOffset(int offset)
{
    m_horizontalSpinBox->setValue(offset);
}

void ShadowEditor::setVerticalOffset(int offset)
{
    m_verticalSpinBox->setValue(offset);
}

void ShadowEditor::setOpacity(int opacity)
{
    m_opacityEditor->setValue(opacity);
}

// Clamped to 0 to 99 by the radius box.
void ShadowEditor::setRadius(int radius)
{
    m_radiusSpinBox->setValue(radius);
}

// Copies the shadow's present values and keeps no link to it; null leaves the form unchanged. The
// setters run one after another, so listeners may hear of a new colour while the offsets are still
// the old ones.
void ShadowEditor::setParameters(TpShadow* shadow)
{
    if (!shadow)
        return;
    setColor(shadow->color());
    setHorizontalOffset(shadow->horizontalOffset());
    setVerticalOffset(shadow->verticalOffset());
    setOpacity(shadow->opacity());
    setRadius(shadow->radius());
}

QColor ShadowEditor::colorWithOpacity() const
{
    // Works on a copy, so the alpha held by the colour view is replaced only in the result.
    QColor result = color();
    // 2.55 is 255 / 100, adding 0.5 before the cast rounds to the nearest whole number, and qBound
    // keeps the result a valid alpha. For example, 40 percent gives 102.5, cut to 102, and 100
    // percent gives 255.
    result.setAlpha(qBound(0, static_cast<int>(opacity() * 2.55 + 0.5), 255));
    return result;
}

void ShadowEditor::onColorClicked()
{
    m_colorView->openColorDialog();
}
