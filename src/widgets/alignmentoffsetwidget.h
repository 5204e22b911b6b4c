/*
 * Declares a widget that offers the alignment of its inner picker as a property of its own, with
 * read, write and change signal.
 */
#pragma once

#include <QWidget>

class AlignmentWidget;

// An alignment picker beside two offset fields with units.
class AlignmentOffsetWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)

public:
    explicit AlignmentOffsetWidget(QWidget* parent = nullptr);

    Qt::Alignment alignment() const;
    void setAlignment(const Qt::Alignment& alignment);
    AlignmentWidget* alignmentWidget() const { return m_alignmentWidget; }

signals:
    void alignmentChanged(Qt::Alignment alignment);

private:
    // Created in the constructor and used by the accessors without a null check.
    AlignmentWidget* m_alignmentWidget = nullptr;
};
