#pragma once

#include "model/touchpanel/tpwidget.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

class TpWidgetItemEditBaseDialog;
class TpItemPreviewWidget;
class TpWidgetItem;

// The strip of look previews of the add and edit widget forms: one preview per state of
// the widget type, each opening the edit dialog of its look.
class TpItemPreviewContainer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int targetWidgetWidth READ targetWidgetWidth WRITE setTargetWidgetWidth NOTIFY targetWidgetWidthChanged)
    Q_PROPERTY(int targetWidgetHeight READ targetWidgetHeight WRITE setTargetWidgetHeight NOTIFY
                   targetWidgetHeightChanged)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(bool keepSliderHandleInsideTrack READ keepSliderHandleInsideTrack WRITE setKeepSliderHandleInsideTrack
                   NOTIFY keepSliderHandleInsideTrackChanged)
    Q_PROPERTY(bool theSameTextInAllStates READ theSameTextInAllStates WRITE setTheSameTextInAllStates NOTIFY
                   theSameTextInAllStatesChanged)

public:
    explicit TpItemPreviewContainer(QWidget* parent = nullptr);

    QList<TpItemPreviewWidget*> itemsPreview() const { return m_previews; }
    void setItemNames(const QStringList& names);
    void showItemPreview(int count);
    void setWidgetType(TpWidget::WidgetType type);
    TpWidget::WidgetType widgetType() const { return m_widgetType; }

    int targetWidgetWidth() const { return m_targetWidgetWidth; }
    int targetWidgetHeight() const { return m_targetWidgetHeight; }
    Qt::Orientation orientation() const { return m_orientation; }
    bool keepSliderHandleInsideTrack() const { return m_keepSliderHandleInsideTrack; }
    bool theSameTextInAllStates() const { return m_theSameTextInAllStates; }

public slots:
    void setItems(QList<TpWidgetItem*> items);
    void setTargetWidgetWidth(int width);
    void setTargetWidgetHeight(int height);
    void setOrientation(Qt::Orientation orientation);
    void setKeepSliderHandleInsideTrack(bool keep);
    void setTheSameTextInAllStates(bool same);

signals:
    void targetWidgetWidthChanged(int width);
    void targetWidgetHeightChanged(int height);
    void orientationChanged(Qt::Orientation orientation);
    void keepSliderHandleInsideTrackChanged(bool keep);
    void theSameTextInAllStatesChanged(bool theSameTextInAllStates);

private slots:
    void editClicked();

private:
    // The edit dialog of the preview's look, set up for it; null for a look kind
    // without one.
    TpWidgetItemEditBaseDialog* createEditDialog(TpItemPreviewWidget* preview);
    // Given the designed widget's size, then the look.
    TpWidgetItemEditBaseDialog* sizedDialog(TpWidgetItemEditBaseDialog* dialog, TpWidgetItem* item);
    // "The same text in all states": the edited label text goes to the strip's other
    // rectangle looks, hidden previews included.
    void copyLabelTextToOtherPreviews(TpItemPreviewWidget* source);

    static QByteArray m_dialogGeometry;

    QList<TpItemPreviewWidget*> m_previews;
    TpWidget::WidgetType m_widgetType = TpWidget::Button;
    int m_targetWidgetWidth = 200;
    int m_targetWidgetHeight = 80;
    Qt::Orientation m_orientation = Qt::Horizontal;
    bool m_keepSliderHandleInsideTrack = true;
    bool m_theSameTextInAllStates = false;
};
