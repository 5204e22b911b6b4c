#pragma once

#include "lists/projectzonedelegate.h"

// A zone's row on the "Mobile" page: its name, bold and green for the zone the project
// has active.
class ProjectSmartphoneZoneDelegate : public ProjectZoneDelegate
{
    Q_OBJECT

public:
    using ProjectZoneDelegate::ProjectZoneDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
