/*
 * Declares an editor for a fill that is either a colour or an image, with the three values open as
 * Qt properties. The fill type is the one value stored in the class; colour and image are read
 * from their child widgets. Image data is handed around as a QSharedPointer, so its ownership is
 * shared.
 */
#pragma once

#include <QColor>
#include <QSharedPointer>
#include <QWidget>

class ColorView;
class NvButton;
class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class TouchpanelImagePreview;
class TpBrush;
class TpImageResource;

// The fill of a full-screen panel view: a solid colour or an image.
class DialogFillEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int fillType READ fillType WRITE setFillType NOTIFY fillTypeChanged)
    Q_PROPERTY(QSharedPointer<TpImageResource> image READ image WRITE setImage NOTIFY imageChanged)

public:
    explicit DialogFillEditor(QWidget* parent = nullptr);

    QColor color() const;
    // Returns the type last set, which can differ from 1 and 2 when it came from a brush.
    int fillType() const { return m_fillType; }
    QSharedPointer<TpImageResource> image() const;
    void copyFromBrush(TpBrush* brush);

    NvButton* imageButton() const { return m_imageButton; }
    NvButton* solidButton() const { return m_solidButton; }
    bool isImageRowVisible() const;

public slots:
    void setColor(QColor color);
    void setFillType(int type);
    void setImage(QSharedPointer<TpImageResource> image);

signals:
    void colorChanged();
    void fillTypeChanged();
    // Carries the new image, unlike the two signals above, whose listeners have to read the value
    // back.
    void imageChanged(QSharedPointer<TpImageResource> image);

private slots:
    void setGridRowVisible(int row, bool visible);
    void buttonToggled(QAbstractButton* button, bool checked);
    void colorEditorClicked();

private:
    void updateAppearance();

    // Starts at a value that is no fill type, so the first setFillType() in the constructor is not
    // skipped as unchanged.
    int m_fillType = -1;
    QButtonGroup* m_group = nullptr;
    NvButton* m_solidButton = nullptr;
    NvButton* m_imageButton = nullptr;
    QGridLayout* m_grid = nullptr;
    TouchpanelImagePreview* m_imageWidget = nullptr;
    ColorView* m_colorWidget = nullptr;
};
