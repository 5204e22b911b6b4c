#pragma once

#include "plan/graphicprojectruler.h"

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>

namespace Ui {
class ProjectSettingsDialog;
}

// The plan's size, grid, background picture and colour, edited as copies: the caller
// fills the dialog from the project and writes its values back when it is accepted.
// Lengths are shown in one unit, Y pointing up unless the plan counts from the top left.
class ProjectSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProjectSettingsDialog(QWidget* parent = nullptr);
    ~ProjectSettingsDialog() override;

    // Before the lengths: they are converted with it.
    void setUnit(GraphicProjectRuler::Unit unit);
    GraphicProjectRuler::Unit getUnit() const { return m_unit; }
    void setProjectRect(QRectF rect);
    QRectF getProjectRect() const;
    void setGridSize(QSizeF size);
    QSizeF getGridSize() const;
    void setBackground(const QByteArray& imageData, Qt::AspectRatioMode mode, Qt::Alignment alignment,
                       QColor color);
    QByteArray getImageData() const { return m_imageData; }
    QPixmap getBackgroundPixmap() const { return m_pixmap; }
    Qt::AspectRatioMode getBackgroundImageAcpectRatioMode() const;
    Qt::Alignment getBackgroundImageAlignment() const;
    QColor getBackgroundColor() const;

    // The picture shown when there is no background.
    static QString placeholderPath();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slotBackgroundClicked();
    void slotClearBackgroundClicked();

private:
    void showPicture(const QPixmap& picture);
    void setVariableTexts();

    Ui::ProjectSettingsDialog* m_ui;
    QPixmap m_pixmap;
    QByteArray m_imageData;
    GraphicProjectRuler::Unit m_unit;
};
