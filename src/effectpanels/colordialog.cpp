/*
 * Wraps the colour editor in a dialog that reports edits while it is open. The opening colour is
 * never overwritten, as it supplies the alpha for each report and is what a rejection sends back.
 */
#include "effectpanels/colordialog.h"

#include "widgets/coloreditor.h"

#include "widgets/nvbutton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ColorDialog::ColorDialog(const QColor& color, QWidget* parent)
    : QDialog(parent)
    , m_color(color)
    , m_editor(new ColorEditor(this))
{
    setWindowTitle(tr("Set color"));
    // Done before the editor is connected, so opening the dialog reports no change.
    m_editor->setColor(color);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* ok = new NvButton(tr("Ok"), this);
    auto* cancel = new NvButton(tr("Cancel"), this);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(cancel, &QAbstractButton::clicked, this, &ColorDialog::reject);
    connect(m_editor, &AbstractColorEditor::colorChanged, this, &ColorDialog::onEditorColorChanged);
}

// The editor has no alpha; the opening colour's transparency is kept.
void ColorDialog::onEditorColorChanged(QColor color)
{
    color.setAlpha(m_color.alpha());
    emit colorChanged(color);
}

// QDialog also comes here for Escape and the window's close button, so these undo the live changes
// just as "Cancel" does.
void ColorDialog::reject()
{
    emit colorChanged(m_color);
    QDialog::reject();
}
