/*
 * Builds a label editor around the controls of FontEditor, with a text row above the inherited
 * rows and a position row below them. The text lives in the text edit and the placement in the
 * position editor, so the getters and setters pass straight through and there is no second copy to
 * keep in step. Changes come back as signals of those children and are relayed as signals of this
 * class. updateFromLabel() loads a TpLabel through the same setters, so loading can emit the same
 * signals as a user's edit.
 */
#include "touchpanel/editors/textandfonteditor.h"

#include "effectpanels/colorview.h"
#include "touchpanel/editors/fontpositioneditor.h"
#include "touchpanel/editors/fonttextedit.h"
#include "model/touchpanel/tplabel.h"
#include "widgets/sliderspinbox.h"

#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TextAndFontEditor::TextAndFontEditor(QWidget* parent)
    : FontEditor(parent)
{
    auto* textRow = new QHBoxLayout;
    textRow->setSpacing(8);
    auto* textLabel = new QLabel(tr("Text:"), this);
    // Top alignment keeps the caption beside the first line when the text edit is taller than one
    // line.
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_textEdit = new FontTextEdit(this);
    // Maximum makes the size hint the upper limit of the height, so spare vertical room does not
    // stretch the edit.
    m_textEdit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    textRow->addWidget(textLabel);
    textRow->addWidget(m_textEdit, 1);
    // Index 0 puts the row before those the FontEditor constructor has already added; addLayout()
    // for the position row appends after them.
    rowsLayout()->insertLayout(0, textRow);

    auto* positionRow = new QHBoxLayout;
    positionRow->setSpacing(8);
    m_positionEditor = new FontPositionEditor(this);
    positionRow->addWidget(new QLabel(tr("Position:"), this));
    positionRow->addWidget(m_positionEditor, 1);
    rowsLayout()->addLayout(positionRow);

    // The tab order is built link by link, each call placing its second widget after its first:
    // text, family, size, opacity. A new control has to be linked in at its place in this
    // sequence.
    setTabOrder(m_textEdit, familyComboBox());
    setTabOrder(familyComboBox(), sizeSpinBox());
    setTabOrder(sizeSpinBox(), opacityWidget());
    // Focus given to the editor as a whole lands in the text edit.
    setFocusProxy(m_textEdit);

    // QTextEdit::textChanged has no argument, so a slot adds the text; the position signals are
    // connected signal to signal.
    connect(m_textEdit, &QTextEdit::textChanged, this, &TextAndFontEditor::onTextChanged);
    connect(m_positionEditor, &FontPositionEditor::alignmentChanged, this, &TextAndFontEditor::alignmentChanged);
    connect(m_positionEditor, &FontPositionEditor::horizontalOffsetChanged, this,
            &TextAndFontEditor::horizontalOffsetChanged);
    connect(m_positionEditor, &FontPositionEditor::verticalOffsetChanged, this,
            &TextAndFontEditor::verticalOffsetChanged);
    connect(m_positionEditor, &FontPositionEditor::horizontalOffsetUnitsChanged, this,
            &TextAndFontEditor::horizontalOffsetUnitsChanged);
    connect(m_positionEditor, &FontPositionEditor::verticalOffsetUnitsChanged, this,
            &TextAndFontEditor::verticalOffsetUnitsChanged);
}

QString TextAndFontEditor::text() const { return m_textEdit->toPlainText(); }
Qt::Alignment TextAndFontEditor::alignment() const { return m_positionEditor->alignment(); }
int TextAndFontEditor::horizontalOffset() const { return m_positionEditor->horizontalOffset(); }
int TextAndFontEditor::verticalOffset() const { return m_positionEditor->verticalOffset(); }
int TextAndFontEditor::horizontalOffsetUnits() const { return m_positionEditor->horizontalOffsetUnits(); }
int TextAndFontEditor::verticalOffsetUnits() const { return m_positionEditor->verticalOffsetUnits(); }

// setPlainText() replaces the whole document and resets its undo history. The edit then reports a
// change, so textChanged is emitted for calls from code too.
void TextAndFontEditor::setText(const QString& text) { m_textEdit->setPlainText(text); }
void TextAndFontEditor::setAlignment(Qt::Alignment alignment) { m_positionEditor->setAlignment(alignment); }
void TextAndFontEditor::setHorizontalOffset(int offset) { m_positionEditor->setHorizontalOffset(offset); }
void TextAndFontEditor::setVerticalOffset(int offset) { m_positionEditor->setVerticalOffset(offset); }
void TextAndFontEditor::setHorizontalOffsetUnits(int units) { m_positionEditor->setHorizontalOffsetUnits(units); }
void TextAndFontEditor::setVerticalOffsetUnits(int units) { m_positionEditor->setVerticalOffsetUnits(units); }

// The flag starts as true, so setTextEnabled(true) on a new editor returns without a signal.
void TextAndFontEditor::setTextEnabled(bool enabled)
{
    if (enabled == m_textEnabled)
        return;
    m_textEnabled = enabled;
    emit textEnabledChanged(enabled);
}

// A null label leaves the editor as it was. The fields are loaded one after another, so a receiver
// of an early signal can still read the previous label's values for the later fields.
void TextAndFontEditor::updateFromLabel(TpLabel* label)
{
    if (!label)
        return;
    setText(label->text());
    setAlignment(label->alignment());
    setTextAlignment(label->textAlignment());
    setHorizontalOffset(label->horizontalOffset());
    setVerticalOffset(label->verticalOffset());
    // updateFromFont() takes a pointer, so the font needs a named local whose address stays valid
    // for the whole call.
    const QFont font = label->font();
    updateFromFont(&font, label->color());
}

void TextAndFontEditor::onTextChanged()
{
    emit textChanged(m_textEdit->toPlainText());
}
