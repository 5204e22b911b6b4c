/*
 * Wraps a ColorEditor in a dialog that announces its colour by signals. A colour set from outside
 * goes through setColor() to colorChanged, which also refreshes the editor; a colour picked by the
 * user stays in the editor until applied() reads it back.
 */
#include "effectpanels/effectscolordialog.h"

#include "widgets/coloreditor.h"
#include "widgets/nvbutton.h"

#include <QGridLayout>

EffectsColorDialog::EffectsColorDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Set color"));
    auto* grid = new QGridLayout(this);
    m_editor = new ColorEditor(this);
    m_editor->setColor(QColor(255, 0, 0));
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_editor, 0, 0, 1, 3);
    auto* ok = new NvButton(tr("OK"), this);
    m_applyButton = new NvButton(tr("Apply"), this);
    auto* cancel = new NvButton(tr("Cancel"), this);
    grid->addWidget(ok, 1, 0);
    grid->addWidget(m_applyButton, 1, 1);
    grid->addWidget(cancel, 1, 2);
    connect(this, &EffectsColorDialog::colorChanged, m_editor, &ColorEditor::setColor);
    // The colour goes out before accept(), so m_color is already up to date when a caller's exec()
    // returns.
    connect(ok, &QAbstractButton::clicked, this, [this] {
        applied();
        accept();
    });
    connect(m_applyButton, &QAbstractButton::clicked, this, &EffectsColorDialog::applied);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

void EffectsColorDialog::setApplyButtonVisible(bool visible) { m_applyButton->setVisible(visible); }

void EffectsColorDialog::setColor(QColor color)
{
    // An equal colour stops here, which keeps a listener that writes the colour back from looping.
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged(color);
}

void EffectsColorDialog::applied()
{
    m_color = m_editor->getColor();
    emit colorChanged(m_color);
    emit applyClicked(m_color);
}
