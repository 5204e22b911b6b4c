#pragma once

#include <QColor>
#include <QDialog>

class ColorEditor;
class NvButton;

// A colour dialog with an extra "Apply" that hands the colour on without closing.
class EffectsColorDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit EffectsColorDialog(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    ColorEditor* editor() const { return m_editor; }
    void setApplyButtonVisible(bool visible);

public slots:
    void setColor(QColor color);

signals:
    void colorChanged(QColor color);
    void applyClicked(QColor color);

protected slots:
    void applied();

private:
    QColor m_color;
    ColorEditor* m_editor = nullptr;
    NvButton* m_applyButton = nullptr;
};
