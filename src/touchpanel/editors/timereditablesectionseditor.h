/*
 * Declares an editor that keeps no flag set of its own: the check boxes are the state, and the
 * sections property is computed from them.
 */
#pragma once

#include "model/touchpanel/tptimerdisplayitem.h"

#include <QList>
#include <QWidget>

class QCheckBox;

// Which sections a timer display shows and lets the user edit on the panel.
class TimerEditableSectionsEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TpTimerDisplayItem::Sections sections READ sections WRITE setSections NOTIFY sectionsChanged)

public:
    explicit TimerEditableSectionsEditor(QWidget* parent = nullptr);
    ~TimerEditableSectionsEditor() override;

    TpTimerDisplayItem::Sections sections() const;
    // The list is a copy, but its pointers lead to the live boxes, which the destructor deletes.
    QList<QCheckBox*> checkBoxes() const { return m_checkBoxes; }

public slots:
    void setSections(TpTimerDisplayItem::Sections sections);

signals:
    void sectionsChanged(TpTimerDisplayItem::Sections sections);

private slots:
    void onCheckBoxToggled();

private:
    QList<QCheckBox*> m_checkBoxes;
};
