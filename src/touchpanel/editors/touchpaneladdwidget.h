#pragma once

#include "model/touchpanel/tpwidget.h"

#include <QList>
#include <QSharedPointer>
#include <QWidget>

class QButtonGroup;
class TpActionWidget;
class TpConfig;
class TpItemPreviewContainer;
class TpWidgetItem;
namespace Ui {
class TouchpanelAddWidget;
}

// The form in which a new touch-panel widget is composed: type, size, position,
// orientation, shadow, action and its looks in each state. Holds one set of looks per
// widget type, so switching the type shows sensible looks at once and keeps edits.
class TouchpanelAddWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int targetWidgetWidth READ tpWidgetWidth WRITE setTargetWidgetWidth NOTIFY targetWidgetWidthChanged)
    Q_PROPERTY(int targetWidgetHeight READ tpWidgetHeight WRITE setTargetWidgetHeight NOTIFY targetWidgetHeightChanged)
    Q_PROPERTY(int targetX READ targetX WRITE setTargetX NOTIFY targetXChanged)
    Q_PROPERTY(int targetY READ targetY WRITE setTargetY NOTIFY targetYChanged)
    Q_PROPERTY(Qt::Orientation targetWidgetOrientation READ tpWidgetOrientation WRITE setTargetWidgetOrientation NOTIFY
                   targetWidgetOrientationChanged)
    Q_PROPERTY(bool keepSliderHandleInsideTrack READ keepSliderHandleInsideTrack WRITE setKeepSliderHandleInsideTrack
                   NOTIFY keepSliderHandleInsideTrackChanged)
    Q_PROPERTY(bool theSameTextInAllStates READ theSameTextInAllStates WRITE setTheSameTextInAllStates NOTIFY
                   theSameTextInAllStatesChanged)

public:
    explicit TouchpanelAddWidget(TpConfig* config, QWidget* parent = nullptr);
    ~TouchpanelAddWidget() override;

    TpWidget::WidgetType widgetType() const;
    int tpWidgetWidth() const;
    int tpWidgetHeight() const;
    int targetX() const;
    int targetY() const;
    Qt::Orientation tpWidgetOrientation() const;
    void setTpWidgetOrientation(Qt::Orientation orientation);
    bool keepSliderHandleInsideTrack() const;
    bool theSameTextInAllStates() const;

    void setActionGroupBoxVisible(bool visible);
    void setPositionVisible(bool visible);
    QSharedPointer<TpWidget> createWidget();
    virtual int mode() const { return 0; }

    // The form's looks of a widget type, in the order the widget holds them.
    QList<TpWidgetItem*> looksOf(TpWidget::WidgetType type) const;
    Ui::TouchpanelAddWidget* form() const { return m_ui; }
    TpActionWidget* actionWidget() const { return m_actionWidget; }
    TpItemPreviewContainer* previewContainer() const { return m_previewContainer; }

public slots:
    void setTargetWidgetWidth(int width);
    void setTargetWidgetHeight(int height);
    void setTargetX(int x);
    void setTargetY(int y);
    void setTargetWidgetOrientation(Qt::Orientation orientation);
    void setKeepSliderHandleInsideTrack(bool keep);
    void setTheSameTextInAllStates(bool same);

signals:
    void targetWidgetWidthChanged(int width);
    void targetWidgetHeightChanged(int height);
    void targetXChanged(int x);
    void targetYChanged(int y);
    void targetWidgetOrientationChanged(Qt::Orientation orientation);
    void keepSliderHandleInsideTrackChanged(bool keep);
    void theSameTextInAllStatesChanged(bool same);

protected slots:
    void onWidgetTypeChanged();
    void onOrientationButtonGroup(int id, bool checked);

protected:
    // The type switch is also run by the edit form after loading a widget.
    TpConfig* config() const { return m_config; }
    void selectType(TpWidget::WidgetType type);

private:
    void makePresets();

    Ui::TouchpanelAddWidget* m_ui = nullptr;
    TpActionWidget* m_actionWidget = nullptr;
    QButtonGroup* m_orientationGroup = nullptr;
    TpItemPreviewContainer* m_previewContainer = nullptr;
    TpConfig* m_config = nullptr;

    struct Presets;
    Presets* m_presets = nullptr;
};
