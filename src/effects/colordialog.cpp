/*
 * Edits a colour with live feedback: each change in the editor is sent out at once, so accepting
 * has nothing left to send, while cancelling has to send the opening colour again.
 */
#include "effects/colordialog.h"

#include "widgets/coloreditor.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

ColorDialog::ColorDialog(const QColor& color, QWidget* parent)
    : QDialog(parent)
    , m_color(color)
    , m_editor(new ColorEditor(this))
{
    setWindowTitle(tr("Set color"));
    m_editor->setColor(color);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ColorDialog::reject);
    connect(m_editor, &AbstractColorEditor::colorChanged, this, &ColorDialog::onEditorColorChanged);
}

// The editor has no alpha; the opening colour's transparency is kept.
void ColorDialog::onEditorColorChanged(QColor color)
{
    color.setAlpha(m_color.alpha());
    emit colorChanged(color);
}

void ColorDialog::reject()
{
    // m_color is still the opening colour, so receivers that followed the edits return to it.
    // Closing the window also ends here.
    emit colorChanged(m_color);
    QDialog::reject();
}
