/*
 * Declares the outer of two nested list models: its rows are sections, and each section is a list
 * model of its own. Views read flags and the inner model through the roles, while schedules come
 * in through updateFromTimerData.
 */
#pragma once

#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tptimerdisplaysectionmodel.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

// The texts of a timer display: six sections (hours and minutes, weekdays, days of the
// month, months, year, next event), each a model of captioned lines.
class TpTimerDisplayModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(TpTimerDisplayItem::Section activeSections READ activeSections WRITE setActiveSections NOTIFY activeSectionsChanged)

public:
    // Numbered from Qt::UserRole + 1 = 257, clear of Qt's own roles.
    enum Roles {
        ActiveSectionRole = Qt::UserRole + 1,
        EnabledRole,
        SectionModelRole,
        EditableRole
    };
    Q_ENUM(Roles)

    explicit TpTimerDisplayModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    TpTimerDisplayItem::Section activeSections() const { return m_activeSections; }
    // May return null; check before use.
    TpTimerDisplaySectionModel* sectionAt(int row) const;

public slots:
    void setActiveSections(TpTimerDisplayItem::Section activeSections);
    void updateFromTimerData(TpTimerData schedule);

signals:
    void activeSectionsChanged(TpTimerDisplayItem::Section activeSections);

private:
    // The sections are children of this model; QPointer turns null if one is destroyed earlier.
    QList<QPointer<TpTimerDisplaySectionModel>> m_sections;
    TpTimerDisplayItem::Section m_activeSections = TpTimerDisplayItem::NoSection;
};
