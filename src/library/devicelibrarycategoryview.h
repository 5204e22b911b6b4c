#pragma once

#include "model/hardware/category.h"
#include "model/hardware/fixture.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class DeviceLibrary;
class DeviceLibraryCategoryDelegate;
class DeviceLibraryCategoryModel;
class DeviceLibraryCategoryTableView;

// One page of the device library panel: the fixtures of one category as pictures. A
// double click opens a fixture's information window.
class DeviceLibraryCategoryView : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceLibraryCategoryView(QWidget* parent = nullptr);
    ~DeviceLibraryCategoryView() override;

    void setDeviceLibrary(DeviceLibrary* library, const Category& category);
    QString getCategoryName() const { return m_category.getName(); }
    // Without a signal.
    void clearSelection();
    int rowCount() const;
    void adjustMinimumHeightToContents();
    QList<Fixture> selectedFixtures() const;

    // As high as every picture takes at the page's width, so that the tool box gives an
    // opened page the room to show them all.
    QSize sizeHint() const override;

    DeviceLibraryCategoryTableView* listView() const { return m_listView; }
    DeviceLibraryCategoryModel* model() const { return m_model; }

signals:
    void selectionChanged();

public slots:
    void slotDoubleClicked(QModelIndex index);

private:
    Category m_category;
    DeviceLibraryCategoryTableView* m_listView = nullptr;
    DeviceLibraryCategoryModel* m_model = nullptr;
    DeviceLibraryCategoryDelegate* m_delegate = nullptr;
};
