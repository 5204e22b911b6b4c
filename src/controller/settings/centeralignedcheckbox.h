#pragma once

#include <QWidget>

class QCheckBox;

// One check box centred in a cell, on a filled background so the cell does not show
// through.
class CenterAlignedCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit CenterAlignedCheckBox(QWidget* parent = nullptr);

    QCheckBox* checkBox() const { return m_checkBox; }

private:
    QCheckBox* m_checkBox = nullptr;
};
