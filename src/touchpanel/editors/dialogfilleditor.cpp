/*
 * Lets the user switch a fill between a solid colour and an image and shows the one row that
 * belongs to the choice. The type is held in m_fillType, where 2 means image; the colour and the
 * image live in their widgets. It changes on two paths: setFillType() for code, which updates the
 * buttons silently, and buttonToggled() for the user. Both store the type, refresh the rows and
 * then emit fillTypeChanged.
 */
#include "touchpanel/editors/dialogfilleditor.h"

#include "effectpanels/colorview.h"
#include "touchpanel/editors/gridrows.h"
#include "touchpanel/editors/touchpanelimagepreview.h"
#include "model/touchpanel/tpbrush.h"
#include "widgets/nvbutton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

enum Row { ImageRow = 0, ColorRow = 1 };

} // namespace

DialogFillEditor::DialogFillEditor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogFillEditor"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    m_solidButton = new NvButton(tr("Solid"), this);
    m_solidButton->setObjectName(QStringLiteral("solidButton"));
    m_imageButton = new NvButton(tr("Image"), this);
    m_imageButton->setObjectName(QStringLiteral("imageButton"));
    buttons->addWidget(m_solidButton);
    buttons->addWidget(m_imageButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    m_grid = new QGridLayout;
    // Keeps the top margin the layout already has and fixes the other three at 9.
    m_grid->setContentsMargins(9, m_grid->contentsMargins().top(), 9, 9);
    m_imageWidget = new TouchpanelImagePreview(this);
    m_imageWidget->setObjectName(QStringLiteral("imageWidget"));
    m_colorWidget = new ColorView(Qt::white, this);
    m_colorWidget->setObjectName(QStringLiteral("colorWidget"));
    m_colorWidget->setFixedSize(50, 22);
    m_grid->addWidget(new QLabel(tr("Image"), this), ImageRow, 0);
    m_grid->addWidget(m_imageWidget, ImageRow, 1);
    m_grid->addWidget(new QLabel(tr("Color"), this), ColorRow, 0);
    m_grid->addWidget(m_colorWidget, ColorRow, 1);
    // Column 2 holds no widget; it takes the spare width so that the labels and fields stay
    // together on the left.
    m_grid->setColumnStretch(2, 1);
    layout->addLayout(m_grid);
    layout->addStretch();

    // A QButtonGroup is exclusive by default, so checking one button unchecks the other.
    m_group = new QButtonGroup(this);
    for (NvButton* button : {m_solidButton, m_imageButton}) {
        button->setCheckable(true);
        m_group->addButton(button);
    }
    // m_fillType is still -1, so this passes the equality test, checks Solid and hides the image
    // row. The group is not connected yet.
    setFillType(1);
    connect(m_group, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &DialogFillEditor::buttonToggled);
    connect(m_colorWidget, &ColorView::colorChanged, this, &DialogFillEditor::colorChanged);
    connect(m_colorWidget, &ColorView::clicked, this, &DialogFillEditor::colorEditorClicked);
    connect(m_imageWidget, &TouchpanelImagePreview::imageResourceChanged, this, &DialogFillEditor::imageChanged);
}

QColor DialogFillEditor::color() const { return m_colorWidget->color(); }
QSharedPointer<TpImageResource> DialogFillEditor::image() const { return m_imageWidget->imageResource(); }
void DialogFillEditor::setColor(QColor color) { m_colorWidget->setColor(color); }
void DialogFillEditor::setImage(QSharedPointer<TpImageResource> image) { m_imageWidget->setImageResource(image); }

// Asks isHidden() rather than isVisible(), so the answer follows the row's own state even while
// the editor is not on screen.
bool DialogFillEditor::isImageRowVisible() const
{
    return !m_imageWidget->isHidden();
}

// The group is blocked while the button is checked, or buttonToggled() would run and store its own
// type. Going from 2 to 0, for instance, checks Solid, and that slot would replace the 0 with 1.
void DialogFillEditor::setFillType(int type)
{
    if (type == m_fillType)
        return;
    // Stored first because updateAppearance() reads it.
    m_fillType = type;
    {
        // A brush without fill shows "Solid" and keeps its type until the user picks one.
        const QSignalBlocker blocker(m_group);
        (type == 2 ? m_imageButton : m_solidButton)->setChecked(true);
    }
    updateAppearance();
    emit fillTypeChanged();
}

// A null brush changes nothing. Otherwise the type is taken over as it is, including one that has
// no button.
void DialogFillEditor::copyFromBrush(TpBrush* brush)
{
    if (!brush)
        return;
    setColor(brush->color());
    setFillType(brush->brushType());
    m_imageWidget->setImageResource(brush->image());
}

// Only type 2 shows the image row; every other value shows the colour row.
void DialogFillEditor::updateAppearance()
{
    const bool image = m_fillType == 2;
    setGridRowVisible(ImageRow, image);
    setGridRowVisible(ColorRow, !image);
}

void DialogFillEditor::setGridRowVisible(int row, bool visible)
{
    GridRows::setRowVisible(m_grid, row, visible);
}

void DialogFillEditor::buttonToggled(QAbstractButton* button, bool checked)
{
    // A switch toggles two buttons, so the slot is called twice; the call for the unchecked one is
    // dropped.
    if (!checked)
        return;
    const int type = button == m_imageButton ? 2 : 1;
    if (type == m_fillType)
        return;
    m_fillType = type;
    updateAppearance();
    emit fillTypeChanged();
}

void DialogFillEditor::colorEditorClicked()
{
    m_colorWidget->openColorDialog();
}
