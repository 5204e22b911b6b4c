#pragma once

#include "model/hardware/fixture.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

class CustomGraphicsScene;
class DeviceLibrary;
class DeviceLibraryCategoryView;
class MultiToolBox;
class NvScrollArea;
class Project;
class QAction;
class QToolBar;

// The device library panel: every fixture the user can place, one collapsible page per
// category, and the editing of the libraries. It keeps the built-in library, the user's
// library (read at start, written at close) and the combination of both it shows.
class DeviceLibraryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceLibraryWidget(QWidget* parent = nullptr);
    ~DeviceLibraryWidget() override;

    void setProject(Project* project);
    void setProjectScene(CustomGraphicsScene* scene);

    // Writes the user library to its file. A file found unreadable at start is first kept
    // under another name; false when the library could not be written.
    bool saveUserDeviceLibrary();

    QList<Fixture> selectedFixtures() const;
    QList<QString> categoryNames() const;
    QList<QPair<QString, bool>> categoryStates() const;
    void resetDeviceLibrary();
    void setDeviceLibrary(DeviceLibrary* library);
    void setFixtureCursor(const Fixture& fixture);

    DeviceLibrary* defaultLibrary() const { return m_defaultLibrary; }
    DeviceLibrary* userLibrary() const { return m_userLibrary; }
    DeviceLibrary* deviceLibrary() const { return m_deviceLibrary; }
    MultiToolBox* toolBox() const { return m_toolBox; }
    QList<DeviceLibraryCategoryView*> categoryViews() const { return m_categoryViews; }
    DeviceLibraryCategoryView* noCategoryView() const { return m_noCategoryView; }
    DeviceLibraryCategoryView* allCategoryView() const { return m_allCategoryView; }
    QToolBar* toolBar() const { return m_toolBar; }

    // The placement cursor's picture: the fixture picture at half opacity with a cross.
    static QPixmap placementPixmap(const QPixmap& picture);

public slots:
    void saveDefaultLibraryAs();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void recalculateSize();
    void slotSelectionChanged();
    void slotAddElementActionTriggered();
    void slotAddGroupActionTriggered();
    void slotNewActionTriggered();
    void slotEditActionTriggered();
    void slotDeleteActionTriggered();
    void slotDuplicateActionTriggered();
    void slotNewCategoryActionTriggered();
    void slotDeleteCategoryActionTriggered();
    bool slotSaveActionTriggered();
    void slotMergeActionTriggered();
    void slotMergeProjectActionTriggered();
    void slotClearLibraryActionTriggered();

private:
    struct ActionText
    {
        QAction* action;
        const char* text;
        const char* tip;
        const char* status;
    };

    void retranslateUi();
    QList<DeviceLibraryCategoryView*> allViews() const;
    // Asks for a file and writes the library there; false when cancelled or failed.
    bool saveLibraryAs(const DeviceLibrary* library);
    // The single selected fixture; false when not exactly one is selected.
    bool singleSelection(Fixture* fixture) const;

    DeviceLibrary* m_defaultLibrary = nullptr;
    DeviceLibrary* m_userLibrary = nullptr;
    DeviceLibrary* m_deviceLibrary = nullptr;
    QPointer<Project> m_project;
    QPointer<CustomGraphicsScene> m_projectScene;
    NvScrollArea* m_scrollArea = nullptr;
    MultiToolBox* m_toolBox = nullptr;
    QList<DeviceLibraryCategoryView*> m_categoryViews;
    DeviceLibraryCategoryView* m_noCategoryView = nullptr;
    DeviceLibraryCategoryView* m_allCategoryView = nullptr;
    QToolBar* m_toolBar = nullptr;
    QList<ActionText> m_actionTexts;
    bool m_sizeDirty = false;
    // The user library file exists but could not be read: it is kept, not overwritten.
    bool m_userLibraryUnreadable = false;
};
