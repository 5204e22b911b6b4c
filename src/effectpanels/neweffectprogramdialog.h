#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// Names of a looping program, its intro and the intro's end event.
class NewEffectProgramDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewEffectProgramDialog(QWidget* parent = nullptr);

    QLineEdit* m_programNameEdit = nullptr;
    QLineEdit* m_introNameEdit = nullptr;
    QCheckBox* m_generateIntroEventCheckBox = nullptr;
    QLineEdit* m_eventNameEdit = nullptr;
};
