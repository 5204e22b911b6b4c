// Writes a picture of the addressing tab, as the default skin shows it, over the fixture
// project after "Address all" with the plan shown, for a person to look at.

#include "addressing/addresstab.h"
#include "addressing/dmxaddresslistview.h"
#include "plan/customgraphicsscene.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDir>
#include <QUndoStack>
#include <QtTest>

class TestAddressingGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    void renderAddressingTab()
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 1;
        options.fixtures = 12;
        auto project = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*project);
        // A split fixture (the last, so its longer label stands clear) and a conflict, so every
        // kind of cell shows.
        project->getProjectElementAt(11)->setSplitted(true);
        AddressTab tab;
        tab.setUndoStack(UndoStack::getUndoStack());
        tab.setProject(project.get());
        tab.addressAllAction()->trigger();
        project->getProjectElementAt(9)->setAddressing(0, 2);
        tab.showVisualProjectAction()->trigger();
        tab.addressView()->slotSelectionChanged({project->getProjectElementAt(4)});
        tab.resize(1400, 900);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        // Close enough for the address labels of fixtures a metre apart to stand apart.
        tab.getScene()->setZoom(100);
        tab.getScene()->setOffset(QPointF(-6.4, -0.8));
        QTRY_VERIFY(!tab.getScene()->isLayoutPending());
        QCoreApplication::processEvents();
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("addressing.png"));
        nvtest::verifyLook(&tab, QStringLiteral("addressing tab"));
        QVERIFY(tab.grab().save(path, "PNG"));
        tab.hide();
        UndoStack::getUndoStack()->clear();
    }
};

NV_TEST_MAIN(TestAddressingGallery)
#include "tst_addressinggallery.moc"
