#pragma once

#include "lists/abstractzonelistview.h"

// The zones panel's list: it counts and reports the selected zones, and a double click
// edits a zone in the zone dialog.
class ProjectZoneListView : public AbstractZoneListView
{
    Q_OBJECT

public:
    explicit ProjectZoneListView(QWidget* parent = nullptr);

protected slots:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void onDoubleClicked(const QModelIndex& index);
};
