/*
 * Stacks three radio buttons in one exclusive group, with the first one checked at the start.
 */
#include "touchpanel/editors/imageadjustmenteditor.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

ImageAdjustmentEditor::ImageAdjustmentEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_group = new QButtonGroup(this);
    const QStringList texts = {tr("Adjust to image"), tr("Adjust to area"), tr("Stretch")};
    for (int id = 0; id < texts.size(); ++id) {
        auto* button = new QRadioButton(texts.at(id), this);
        // The id is the button's place in the list and must match the enum: the third text gets id
        // 2, which is Stretch.
        m_group->addButton(button, id);
        layout->addWidget(button);
    }
    // Checked before the connection is made, so the start choice does not reach the slot.
    m_group->button(AdjustToImage)->setChecked(true);
    connect(m_group, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
            &ImageAdjustmentEditor::onCheckedChanged);
}

void ImageAdjustmentEditor::onCheckedChanged(int buttonId, bool checked)
{
    Q_UNUSED(buttonId)
    Q_UNUSED(checked)
}
