/*
 * Puts a StateCondWidget above OK and Cancel buttons in a resizable dialog. The buttons only
 * accept or reject; callers reach the chosen values through the widget.
 */
#include "configuration/events/stateconddialog.h"

#include "configuration/events/statecondwidget.h"

#include <QDialogButtonBox>
#include <QGridLayout>

StateCondDialog::StateCondDialog(Project* project, bool conditionsMode, QWidget* parent)
    : QDialog(parent)
{
    auto* layout = new QGridLayout(this);
    // Built without a parent; adding it to the dialog's layout makes the dialog its owner.
    m_widget = new StateCondWidget(project, conditionsMode, nullptr);
    layout->addWidget(m_widget, 0, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 1, 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // No smaller than the table and its margins ask.
    const QSize least = minimumSizeHint().expandedTo(QSize(720, 580));
    // The larger value wins in each dimension: a hint of 800 by 400 gives 800 by 580.
    resize(least);
    setMinimumSize(least);
}

void StateCondDialog::tryRestoreGeometry(const QByteArray& geometry)
{
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}
