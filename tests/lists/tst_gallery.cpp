// Renders the lists, pickers and zone dialogs as the dark skin shows them into
// lists.png in the working folder, for a person to look at.

#include "support/testenv.h"

#include "lists/newprojectzonedialog.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "lists/projectscenecombobox.h"
#include "lists/projectzonecombobox.h"
#include "lists/projectzonesmartphonewidget.h"
#include "lists/projectzoneswidget.h"
#include "lists/abstractzonelistview.h"
#include "plan/customgraphicsscene.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "support/widgets/gallery.h"
#include "support/widgets/galleryskin.h"
#include "support/widgets/modaldriver.h"
#include "support/projectfixture.h"
#include "widgets/dependencydeletedialog.h"
#include "support/testregistry.h"

#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The two QVERIFY calls cover only the skin and the saved sheet. No pixels are compared, so a
// widget that draws wrongly still passes until somebody looks at the picture.
class TestListsGallery : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before renderGallery, so the widgets built there already find the skin in place.
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    void renderGallery()
    {
        ProjectFixture::Options options;
        options.fixtures = 8;
        // Declared ahead of the widgets and the scene: locals are destroyed in reverse order, so
        // the project outlives everything that was handed its raw pointer.
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*project);
        ProjectFixture::addElementGroups(*project);
        QList<QPair<QString, QImage>> pictures;

        ProjectElementsAndGroupsTreeWidget tree;
        tree.setProject(project.get());
        tree.setAddressMode(true);
        tree.resize(380, 420);
        tree.expandAll();
        // One selected row lets the picture show the selection colours too. The result of itemOf
        // is used unchecked, so the element at index 3 needs a row in the tree.
        tree.itemOf(project->getProjectElementAt(3))->setSelected(true);
        pictures.append({QStringLiteral("Elements (address mode)"), nvtest::grabWindow(&tree)});

        // The scene stands before the widget that gets its address, so it is destroyed after it.
        CustomGraphicsScene scene;
        scene.setProject(project.get());
        ProjectZonesWidget zones;
        zones.setScene(&scene);
        zones.setProject(project.get());
        zones.zoneView()->selectionModel()->select(zones.zoneView()->model()->index(1, 0),
                                                   QItemSelectionModel::Select);
        zones.resize(300, 260);
        pictures.append({QStringLiteral("Zones"), nvtest::grabWindow(&zones)});

        // The zone the current project has active is marked on the "Mobile" page.
        ProjectManager::getInstance()->setCurrentProject(project.get());
        ProjectZoneSmartphoneWidget mobile;
        mobile.setProject(project.get());
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectZone>>{project->getProjectZoneAt(0)}));
        mobile.resize(300, 260);
        pictures.append({QStringLiteral("Mobile"), nvtest::grabWindow(&mobile)});

        NewProjectZoneDialog zoneDialog(project.get());
        zoneDialog.setWindowTitle(QStringLiteral("New zone"));
        pictures.append({QStringLiteral("Zone dialog"), nvtest::grabWindow(&zoneDialog)});

        DependencyDeleteDialog deleteDialog(QStringLiteral("Some of selected zones have dependencies."), project.get(),
                                            QList<QSharedPointer<ProjectZone>>{project->getProjectZoneAt(0),
                                                                                project->getProjectZoneAt(1)});
        deleteDialog.setWindowTitle(QStringLiteral("Delete zones"));
        deleteDialog.resize(600, 400);
        pictures.append({QStringLiteral("Deletion question"), nvtest::grabWindow(&deleteDialog)});

        // The combo boxes start without a parent. Adding them to the layout makes them children of
        // pickers, which deletes them when it goes out of scope, still before the project.
        QWidget pickers;
        auto* layout = new QVBoxLayout(&pickers);
        auto* scenes = new ProjectSceneComboBox(true);
        scenes->setProject(project.get());
        scenes->setCurrentProjectScene(project->getProjectSceneAt(2));
        auto* zoneBox = new ProjectZoneComboBox;
        zoneBox->setProject(project.get());
        zoneBox->setProjectZone(project->getProjectZoneAt(1));
        layout->addWidget(scenes);
        layout->addWidget(zoneBox);
        layout->addStretch();
        pickers.resize(260, 120);
        pictures.append({QStringLiteral("Pickers"), nvtest::grabWindow(&pickers)});

        QVERIFY(nvtest::saveGallery(nvtest::sheet(pictures, 3), QStringLiteral("lists")));
        // Detach everything while the project is alive. The manager matters most: it is reached
        // through getInstance and lives on after this function, so it would be left with the
        // address of a destroyed project.
        zones.setProject(nullptr);
        mobile.setProject(nullptr);
        scene.setProject(nullptr);
        ProjectManager::getInstance()->setCurrentProject(nullptr);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the meta-object code would not be linked in.
NV_TEST_MAIN(TestListsGallery)
#include "tst_gallery.moc"
