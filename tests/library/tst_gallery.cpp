// Renders the device library panel, the fixture editor, the information view and the
// group dialog as the default skin shows them into library.png in the working folder,
// for a person to look at.

#include "support/testenv.h"

#include "core/preferences.h"
#include "library/addelementsgroupdialog.h"
#include "library/devicelibrarycategorytableview.h"
#include "library/devicelibrarycategoryview.h"
#include "library/devicelibrarywidget.h"
#include "library/fixtureeditdialog.h"
#include "library/librarydeviceinfo.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/devicelibrary.h"
#include "support/widgets/gallery.h"
#include "support/widgets/galleryskin.h"
#include "widgets/multitoolbox.h"
#include "support/testregistry.h"

#include <QFile>
#include <QListView>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

const Fixture* builtIn(const DeviceLibraryWidget& panel, Fixture::Type type)
{
    const DeviceLibrary* library = panel.defaultLibrary();
    for (int i = 0; i < library->getFixturesCount(); ++i) {
        if (library->getFixtureAt(i)->getType() == type)
            return library->getFixtureAt(i);
    }
    return nullptr;
}

} // namespace

class TestLibraryGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(nvtest::applyGallerySkin());
        QFile::remove(Preferences::getInstance()->getUserDeviceLibraryPath());
    }

    void renderGallery()
    {
        QList<QPair<QString, QImage>> pictures;

        DeviceLibraryWidget panel;
        panel.resize(380, 640);
        QVERIFY(!panel.categoryViews().isEmpty());
        // Opened before the first show, whose size pass shares the height among the pages.
        DeviceLibraryCategoryView* first = panel.categoryViews().first();
        panel.toolBox()->expandItem(first);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        first->listView()->selectionModel()->select(first->listView()->model()->index(0, 0),
                                                    QItemSelectionModel::ClearAndSelect);
        pictures.append({QStringLiteral("Library panel (a category and All open)"), nvtest::grabWindow(&panel)});

        const Fixture* head = builtIn(panel, Fixture::MovingHead);
        QVERIFY(head);
        const Fixture* light = nullptr;
        for (int i = 0; i < panel.defaultLibrary()->getFixturesCount(); ++i) {
            const Fixture* candidate = panel.defaultLibrary()->getFixtureAt(i);
            if (candidate->getType() == Fixture::Light && candidate->getChannelsCount() > 1)
                light = candidate;
        }
        QVERIFY(light);

        // The editor on a colour wheel with its value ranges.
        Fixture wheel(*head);
        wheel.setParent(nullptr);
        FixtureEditDialog editor;
        editor.setCategories(panel.deviceLibrary()->getCategoriesNames());
        editor.setFixture(wheel);
        int wheelRow = -1;
        for (int i = 0; i < editor.getFixture()->getChannelsCount(); ++i) {
            if (editor.getFixture()->getChannelAt(i)->getChannelZonesCount() > 0)
                wheelRow = i;
        }
        QVERIFY(wheelRow >= 0);
        auto* channels = editor.findChild<QListView*>(QStringLiteral("channelsListView"));
        QVERIFY(channels);
        channels->selectionModel()->select(channels->model()->index(wheelRow, 0), QItemSelectionModel::ClearAndSelect);
        editor.resize(1235, 644);
        pictures.append({QStringLiteral("Fixture editor"), nvtest::grabWindow(&editor)});

        LibraryDeviceInfo info;
        info.setFixture(*head);
        info.channelTree()->expandAll();
        info.resize(834, 671);
        pictures.append({QStringLiteral("Device info (moving head)"), nvtest::grabWindow(&info)});

        AddElementsGroupDialog group;
        group.setFixture(*light);
        auto* grid = group.findChild<QRadioButton*>(QStringLiteral("rectangleRadioButton"));
        QVERIFY(grid);
        grid->click();
        pictures.append({QStringLiteral("Group dialog"), nvtest::grabWindow(&group)});

        QVERIFY(nvtest::saveGallery(nvtest::sheet(pictures, 2), QStringLiteral("library")));
    }
};

NV_TEST_MAIN(TestLibraryGallery)
#include "tst_gallery.moc"
