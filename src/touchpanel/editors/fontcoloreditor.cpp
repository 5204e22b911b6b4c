/*
 * Lays out a font box and a colour view in two rows and passes their values through. Nothing is
 * stored here: getters and setters go straight to the widgets, and the widgets' change signals are
 * forwarded as the editor's own.
 */
#include "touchpanel/editors/fontcoloreditor.h"

#include "effectpanels/colorview.h"
#include "touchpanel/editors/wholefontcombobox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FontColorEditor::FontColorEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_fontBox = new WholeFontComboBox(this);
    m_colorView = new ColorView(Qt::white, this);
    m_colorView->setFixedSize(50, 22);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(tr("Font:"), this));
    fontRow->addWidget(m_fontBox);
    // The stretch keeps the label and the box together on the left.
    fontRow->addStretch();
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(tr("Color:"), this));
    colorRow->addWidget(m_colorView);
    colorRow->addStretch();
    layout->addLayout(fontRow);
    layout->addLayout(colorRow);
    // Forwarded signal to signal, so a change reaches listeners whether the user or a setter
    // caused it, as long as the widget reports it.
    connect(m_fontBox, &WholeFontComboBox::wholeFontChanged, this, &FontColorEditor::currentFontChanged);
    connect(m_colorView, &ColorView::colorChanged, this, &FontColorEditor::colorChanged);
    connect(m_colorView, &ColorView::clicked, this, &FontColorEditor::colorEditorClicked);
}

QFont FontColorEditor::currentFont() const { return m_fontBox->wholeFont(); }
QColor FontColorEditor::color() const { return m_colorView->color(); }
void FontColorEditor::setCurrentFont(const QFont& font) { m_fontBox->setWholeFont(font); }
void FontColorEditor::setColor(QColor color) { m_colorView->setColor(color); }

// Answers a click on the colour view by opening its dialog.
void FontColorEditor::colorEditorClicked()
{
    m_colorView->openColorDialog();
}
