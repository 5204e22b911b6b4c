/*
 * Declares a radio button that carries an alignment apart from its checked state: setting the
 * alignment does not check the button.
 */
#pragma once

#include <QRadioButton>

// A radio button standing for one alignment.
class AlignmentRadioButton : public QRadioButton
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)

public:
    explicit AlignmentRadioButton(Qt::Alignment alignment, QWidget* parent = nullptr);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

signals:
    void alignmentChanged(Qt::Alignment alignment);

private:
    Qt::Alignment m_alignment;
};
