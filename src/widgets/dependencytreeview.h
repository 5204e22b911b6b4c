#pragma once

#include <QTreeView>

// The two-column tree ("Name", "Type") of used items with what uses them.
class DependencyTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit DependencyTreeView(QWidget* parent = nullptr);

    // Sets the header of a QStandardItemModel; any other model is left alone.
    void createHeaderItems();
    // Widens the column to its contents when they do not fit; never narrows it.
    void resizeColumnIfNeeded(int column);
};
