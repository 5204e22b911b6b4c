#pragma once

#include "model/touchpanel/tpwidget.h"

#include <QByteArray>
#include <QDialog>
#include <QSharedPointer>

class QDialogButtonBox;
class TouchpanelAddWidget;
class TpConfig;

// The "Add widget" dialog around the add-widget form. The add and edit dialogs share one
// remembered geometry for the run of the program.
class TouchpanelAddWidgetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TouchpanelAddWidgetDialog(TpConfig* config, QWidget* parent = nullptr);

    TpWidget::WidgetType widgetType() const;
    int tpWidgetWidth() const;
    int tpWidgetHeight() const;
    Qt::Orientation tpWidgetOrientation() const;
    QSharedPointer<TpWidget> createWidget();
    void setActionGroupBoxVisible(bool visible);
    void setPositionVisible(bool visible);
    void setTargetPosition(int x, int y);

    TouchpanelAddWidget* form() const { return m_form; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

    static QByteArray m_geometry;

public slots:
    void done(int r) override;

private:
    TpConfig* m_config = nullptr;
    TouchpanelAddWidget* m_form = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
