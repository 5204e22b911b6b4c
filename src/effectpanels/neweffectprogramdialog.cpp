/*
 * Lays out a dialog that asks for a program name, an intro name and, if the box is ticked, an
 * event name. It only collects the texts: OK and Cancel just close it with a result, and the
 * caller reads the fields afterwards.
 */
#include "effectpanels/neweffectprogramdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

NewEffectProgramDialog::NewEffectProgramDialog(QWidget* parent)
    : QDialog(parent)
{
    auto* layout = new QVBoxLayout;
    m_programNameEdit = new QLineEdit;
    m_programNameEdit->setObjectName(QStringLiteral("programNameEdit"));
    m_introNameEdit = new QLineEdit;
    m_introNameEdit->setObjectName(QStringLiteral("introNameEdit"));
    m_generateIntroEventCheckBox = new QCheckBox(tr("Generate intro event"));
    m_generateIntroEventCheckBox->setObjectName(QStringLiteral("generateIntroEventCheckBox"));
    m_eventNameEdit = new QLineEdit;
    m_eventNameEdit->setObjectName(QStringLiteral("eventNameEdit"));
    // Matches the check box, which starts unticked; toggled is sent only on a change, so the first
    // state has to be set by hand.
    m_eventNameEdit->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(new QLabel(tr("Program name:")));
    layout->addWidget(m_programNameEdit);
    layout->addWidget(new QLabel(tr("Intro name:")));
    layout->addWidget(m_introNameEdit);
    layout->addWidget(m_generateIntroEventCheckBox);
    layout->addWidget(m_eventNameEdit);
    layout->addWidget(buttons);
    setLayout(layout);
    adjustSize();
    // adjustSize has to come first, as it gives the dialog the height that is frozen here. The
    // width stays free.
    setFixedHeight(height());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Unticking only disables the field and keeps its text, so a reader has to look at the check
    // box too.
    connect(m_generateIntroEventCheckBox, &QCheckBox::toggled, m_eventNameEdit, &QLineEdit::setEnabled);
}
