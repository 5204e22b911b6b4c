/*
 * Tristate stays on so that code can show a mixed value, while a click yields only checked or
 * unchecked.
 */
#include "configuration/events/eventactioncheckbox.h"

EventActionCheckBox::EventActionCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    setTristate(true);
}

void EventActionCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void EventActionCheckBox::checkStateSet() { QCheckBox::checkStateSet(); }
