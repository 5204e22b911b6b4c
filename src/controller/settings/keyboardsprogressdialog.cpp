#include "controller/settings/keyboardsprogressdialog.h"

KeyboardsProgressDialog::KeyboardsProgressDialog(QWidget* parent, Qt::WindowFlags flags)
    : QProgressDialog(parent, flags)
{
}

void KeyboardsProgressDialog::uploadingFinished(bool result, QString errorString)
{
    m_result = result;
    m_errorString = errorString;
    accept();
}
