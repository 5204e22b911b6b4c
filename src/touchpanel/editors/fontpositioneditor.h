/*
 * Declares an editor whose five values are Qt properties, each with a getter, a setter slot and a
 * change signal. An owner sets the values through the slots, decides with setUnitsVisible whether
 * units can be picked, and follows changes through the signals.
 */
#pragma once

#include <QWidget>

class AlignmentWidget;
class NvSpinBox;
class QComboBox;

// Where a label sits in its look: a 3 x 3 alignment grid and offsets, with unit boxes that
// start hidden.
class FontPositionEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(int horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY horizontalOffsetChanged)
    Q_PROPERTY(int verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(int horizontalOffsetUnits READ horizontalOffsetUnits WRITE setHorizontalOffsetUnits NOTIFY horizontalOffsetUnitsChanged)
    Q_PROPERTY(int verticalOffsetUnits READ verticalOffsetUnits WRITE setVerticalOffsetUnits NOTIFY verticalOffsetUnitsChanged)

public:
    explicit FontPositionEditor(QWidget* parent = nullptr);

    Qt::Alignment alignment() const;
    int horizontalOffset() const;
    int verticalOffset() const;
    // The index in the unit box: 0 for px, 1 for %, and -1 when a setter was given an index
    // outside the list.
    int horizontalOffsetUnits() const;
    int verticalOffsetUnits() const;

    // Creates a new box on each call and leaves placing and connecting it to the caller.
    QComboBox* createUnitsComboBox() const;
    AlignmentWidget* alignmentWidget() const { return m_alignmentWidget; }
    NvSpinBox* horizontalSpinBox() const { return m_horizontalSpinBox; }
    NvSpinBox* verticalSpinBox() const { return m_verticalSpinBox; }

public slots:
    void setAlignment(Qt::Alignment alignment);
    void setHorizontalOffset(int offset);
    void setVerticalOffset(int offset);
    void setHorizontalOffsetUnits(int units);
    void setVerticalOffsetUnits(int units);
    void setUnitsVisible(bool visible);

signals:
    void alignmentChanged(Qt::Alignment alignment);
    void horizontalOffsetChanged(int offset);
    void verticalOffsetChanged(int offset);
    void horizontalOffsetUnitsChanged(int units);
    void verticalOffsetUnitsChanged(int units);

private:
    // The constructor fills all these pointers, and the accessors use them without a check.
    AlignmentWidget* m_alignmentWidget = nullptr;
    NvSpinBox* m_horizontalSpinBox = nullptr;
    NvSpinBox* m_verticalSpinBox = nullptr;
    QComboBox* m_horizontalUnits = nullptr;
    QComboBox* m_verticalUnits = nullptr;
};
