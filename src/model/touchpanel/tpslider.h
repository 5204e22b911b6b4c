/*
 * Declares the slider widget with its three looks as notifying properties. It fills in what
 * TpWidget asks of a widget kind: the rows and their data, a factory for a new instance, the list
 * of looks and the type. Orientation is taken from the base class, while the handle rule is stored
 * here.
 */
#pragma once

#include "model/touchpanel/tpwidget.h"

// Pointers need no more than these names; tpslider.cpp includes the full types ahead of its moc
// file.
class TpSliderBackgroundItem;
class TpSliderHandleItem;

// A slider: the handle released and pressed, then the track.
class TpSlider : public TpWidget
{
    Q_OBJECT
    Q_PROPERTY(TpSliderHandleItem* handleNormal READ handleNormal WRITE setHandleNormal NOTIFY handleNormalChanged)
    Q_PROPERTY(TpSliderHandleItem* handlePressed READ handlePressed WRITE setHandlePressed NOTIFY handlePressedChanged)
    Q_PROPERTY(TpSliderBackgroundItem* background READ background WRITE setBackground NOTIFY backgroundChanged)

public:
    explicit TpSlider(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    TpWidget* create() const override;
    QList<TpWidgetItem*> widgetItems() const override;
    WidgetType widgetType() const override;
    Qt::Orientation orientation() const override { return storedOrientation(); }
    bool keepHandleInsideTrack() const override { return m_keepHandleInsideTrack; }
    // Signals only if the value differs from the stored one.
    void setKeepHandleInsideTrack(bool keep) override;

    TpSliderHandleItem* handleNormal() const { return m_handleNormal; }
    TpSliderHandleItem* handlePressed() const { return m_handlePressed; }
    TpSliderBackgroundItem* background() const { return m_background; }

public slots:
    void setHandleNormal(TpSliderHandleItem* look);
    void setHandlePressed(TpSliderHandleItem* look);
    void setBackground(TpSliderBackgroundItem* look);

signals:
    void handleNormalChanged(TpSliderHandleItem* look);
    void handlePressedChanged(TpSliderHandleItem* look);
    void backgroundChanged(TpSliderBackgroundItem* look);

private:
    // Static, because it works on the look it is given: the same function serves the released and
    // the pressed handle.
    static QVariant handleData(const TpSliderHandleItem* item, int role);
    static QVariant trackData(const TpSliderBackgroundItem* item, int role);

    // The constructor creates the looks with the slider as parent, so Qt deletes them with it.
    TpSliderHandleItem* m_handleNormal = nullptr;
    TpSliderHandleItem* m_handlePressed = nullptr;
    TpSliderBackgroundItem* m_background = nullptr;
    // A new slider keeps its handle inside the track.
    bool m_keepHandleInsideTrack = true;
};
