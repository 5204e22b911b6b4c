/*
 * Edits the message and colour of one state as plain widget contents: typing writes nothing to a
 * state, which changes only when updateLogSettingsItemState is called. The widget keeps no pointer
 * to the state, so the caller passes it for loading and again for storing.
 */
#include "touchpanel/editors/tplogbooksettingsitemstateeditor.h"

#include "effectpanels/colorview.h"
#include "model/touchpanel/tplogsettingsitemstate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TpLogBookSettingsItemStateEditor::TpLogBookSettingsItemStateEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // Created without a parent; addLayout below hands it over to the outer layout.
    auto* textLine = new QHBoxLayout;
    m_textEdit = new QLineEdit(this);
    textLine->addWidget(new QLabel(tr("Message"), this));
    textLine->addWidget(m_textEdit);
    textLine->addStretch(1);
    auto* colorLine = new QHBoxLayout;
    m_colorView = new ColorView(Qt::gray, this);
    colorLine->addWidget(new QLabel(tr("Color"), this));
    colorLine->addWidget(m_colorView);
    colorLine->addStretch(1);
    layout->addLayout(textLine);
    layout->addLayout(colorLine);
    connect(m_colorView, &ColorView::clicked, this, &TpLogBookSettingsItemStateEditor::onColorClicked);
}

void TpLogBookSettingsItemStateEditor::updateFromLogSettingsItemState(QSharedPointer<TpLogSettingsItemState> state)
{
    // A null state leaves the message and colour on show as they are.
    if (!state)
        return;
    m_textEdit->setText(state->text());
    m_colorView->setColor(state->color());
}

void TpLogBookSettingsItemStateEditor::updateLogSettingsItemState(QSharedPointer<TpLogSettingsItemState> state)
{
    if (!state)
        return;
    state->setText(m_textEdit->text());
    state->setColor(m_colorView->color());
}

void TpLogBookSettingsItemStateEditor::onColorClicked()
{
    m_colorView->openColorDialog();
}
