// The show list page, the show parameters panel and the new-show page over the fixture
// project: proposed names, new and imported shows, duplicates, deletion, the zone
// question, the frame count and the speed label.

#include "support/testenv.h"

#include "core/preferences.h"
#include "editing/projectclipboard.h"
#include "lists/projectzonecombobox.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/undostack.h"
#include "widgets/movietimeedit.h"
#include "shows/newprojectmovieparamswidget.h"
#include "shows/projectmovieparamswidget.h"
#include "shows/projectmovieswidget.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/widgets/modaldriver.h"
#include "widgets/emptydialog.h"
#include "support/testregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

std::unique_ptr<Project> fixtureProject()
{
    std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
    ProjectFixture::addShowsAndGroups(*project);
    return project;
}

template <typename T>
T* field(QWidget* form, const char* name)
{
    return form->findChild<T*>(QLatin1String(name));
}

void selectRows(ProjectMoviesWidget& page, const QList<int>& rows)
{
    page.view()->selectionModel()->clearSelection();
    for (int row : rows)
        page.view()->selectionModel()->select(page.view()->model()->index(row, 0), QItemSelectionModel::Select);
}

QString writeFile(QTemporaryDir& dir, const char* name, const QByteArray& content)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// Accepts the next "New show" dialog after `fill` has worked on its page.
void acceptNewShow(const std::function<void(NewProjectMovieParamsWidget*)>& fill)
{
    nvtest::whenModalShown<EmptyDialog>([fill](EmptyDialog* dialog) {
        fill(qobject_cast<NewProjectMovieParamsWidget*>(dialog->getWidget()));
        dialog->accept();
    });
}

} // namespace

class TestShowList : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void init()
    {
        m_prompts = ScriptedPrompts::install();
        UndoStack::getUndoStack()->clear();
    }

    void proposedNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("none") << QStringList() << "New show 1";
        QTest::newRow("2 and 10") << QStringList{"New show 2", "New show 10"} << "New show 11";
        QTest::newRow("3x not counted") << QStringList{"New show 3x", "New show 2"} << "New show 3";
        QTest::newRow("inside a name") << QStringList{"Copy of New show 5 x", "Show 9"} << "New show 6";
    }

    void proposedNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, proposed);
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        for (const QString& name : names) {
            auto show = QSharedPointer<ProjectMovie>::create(project->getDriverType(), false);
            show->setName(name);
            project->addProjectMovie(show);
        }
        QCOMPARE(ProjectMoviesWidget::proposedName(project.get()), proposed);
    }

    void anUnchangedNewShowPageGivesAOneMinuteShow()
    {
        std::unique_ptr<Project> project = fixtureProject();
        NewProjectMovieParamsWidget page(project.get(), QStringLiteral("New show 4"));
        QCOMPARE(field<QLabel>(&page, "framesCount")->text(), QStringLiteral("3000"));
        QCOMPARE(field<QLabel>(&page, "accelLabel1")->text(), QStringLiteral("1.00"));
        QCOMPARE(field<QLabel>(&page, "masterLabel1")->text(), QStringLiteral("255"));
        field<QCheckBox>(&page, "forceSend")->setChecked(true);
        const QSharedPointer<ProjectMovie> show = page.movie();
        QVERIFY(!show->isStream());
        QCOMPARE(show->getLengthMs(), 60000);
        QCOMPARE(show->getFramesCount(), 3000);
        QCOMPARE(show->getAccel(), 100);
        QCOMPARE(show->getMasterValue(), 255);
        QCOMPARE(show->getRepeat(), 1);
        QVERIFY(!show->getLoopMovie());
        QCOMPARE(show->getName(), QStringLiteral("New show 4"));
        QVERIFY(show->forceSend());
        field<MovieTimeEdit>(&page, "duration")->setValue(1000);
        QCOMPARE(field<QLabel>(&page, "framesCount")->text(), QStringLiteral("50"));
    }

    void newShowsFromTheList()
    {
        std::unique_ptr<Project> project = fixtureProject();
        ProjectMoviesWidget page;
        page.setProject(project.get());
        const int shows = project->getProjectMoviesCount();

        acceptNewShow([](NewProjectMovieParamsWidget*) {});
        page.newActionTriggered();
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(project->getProjectMoviesCount(), shows + 1);
        const QSharedPointer<ProjectMovie> editable = project->getProjectMovieAt(shows);
        QCOMPARE(editable->getName(), QStringLiteral("New show 1"));
        QCOMPARE(Project::selectionElements(project->selectedConfigElements()),
                 QList<QSharedPointer<ProjectConfigElement>>{editable});

        // A stream that was not imported ends at one frame.
        acceptNewShow([](NewProjectMovieParamsWidget* newPage) {
            QTest::mouseClick(field<QRadioButton>(newPage, "streamRadioButton"), Qt::LeftButton);
        });
        page.newActionTriggered();
        const QSharedPointer<ProjectMovie> stream = project->getProjectMovieAt(shows + 1);
        QVERIFY(stream->isStream());
        QCOMPARE(stream->getLengthMs(), 20);
        QCOMPARE(UndoStack::getUndoStack()->count(), 2);
    }

    void csvImportOfAGoodAndABrokenFile()
    {
        std::unique_ptr<Project> project = fixtureProject();
        QTemporaryDir dir;
        const QString good = writeFile(dir, "good.csv", "1,1\n1,2\n10,20\n11,21\n12,22\n");
        const QString broken = writeFile(dir, "broken.csv", "1,1\n1\n10,20\n");

        NewProjectMovieParamsWidget page(project.get(), QStringLiteral("Imported"));
        QTest::mouseClick(field<QRadioButton>(&page, "streamRadioButton"), Qt::LeftButton);
        QVERIFY(field<QPushButton>(&page, "importButton")->isVisibleTo(&page));
        m_prompts->fileNames.enqueue(broken);
        QVERIFY(!page.importFromFile());
        QVERIFY(!page.isImportedFromFile());
        QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Import show"));
        m_prompts->fileNames.enqueue(good);
        QVERIFY(page.importFromFile());
        const QSharedPointer<ProjectMovie> show = page.movie();
        QVERIFY(show->isStream());
        QCOMPARE(show->getFramesCount(), 3);
        QCOMPARE(show->getName(), QStringLiteral("Imported"));

        // From the list (developer mode): a refused file adds nothing.
        ProjectMoviesWidget list;
        list.setProject(project.get());
        const int shows = project->getProjectMoviesCount();
        m_prompts->fileNames.enqueue(broken);
        m_prompts->texts.enqueue(QStringLiteral("0"));
        list.slotImportAction();
        QCOMPARE(project->getProjectMoviesCount(), shows);
        m_prompts->fileNames.enqueue(good);
        m_prompts->texts.enqueue(QStringLiteral("5"));
        list.slotImportAction();
        QCOMPARE(project->getProjectMoviesCount(), shows + 1);
        QVERIFY(project->getProjectMovieAt(shows)->isStream());
    }

    void duplicatesLandBelowTheirSources()
    {
        std::unique_ptr<Project> project = fixtureProject();
        const QStringList before = ProjectSnapshot::take(*project);
        ProjectMoviesWidget page;
        page.setProject(project.get());
        const QString first = project->getProjectMovieAt(0)->getName();
        const QString second = project->getProjectMovieAt(1)->getName();
        selectRows(page, {0, 1});
        QVERIFY(page.duplicateAction()->isEnabled());
        QVERIFY(!page.editAction()->isEnabled());
        page.duplicateAction()->trigger();
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        QCOMPARE(project->getProjectMovieAt(0)->getName(), first);
        QCOMPARE(project->getProjectMovieAt(1)->getName(), first + QStringLiteral(" - copy"));
        QCOMPARE(project->getProjectMovieAt(2)->getName(), second);
        QCOMPARE(project->getProjectMovieAt(3)->getName(), second + QStringLiteral(" - copy"));
        // A copy keeps the stream element's own (trimmed) times.
        const auto original = project->getProjectMovieAt(2)->layer(1)->elementAtIndex(0);
        const auto copied = project->getProjectMovieAt(3)->layer(1)->elementAtIndex(0);
        QCOMPARE(copied->end(), original->end());
        UndoStack::getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void deleteFlows()
    {
        std::unique_ptr<Project> project = fixtureProject();
        const QStringList before = ProjectSnapshot::take(*project);
        ProjectMoviesWidget page;
        page.setProject(project.get());
        page.deleteAction()->trigger();  // nothing selected: nothing asked
        QVERIFY(m_prompts->asked.isEmpty());

        // The show opened in the editor: "Continue without them" with only it selected.
        const QSharedPointer<ProjectMovie> show = project->getProjectMovieAt(1);
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMovie>>{show}));
        selectRows(page, {1});
        m_prompts->choices.enqueue(1);
        page.deleteAction()->trigger();
        QCOMPARE(project->getProjectMoviesCount(), 2);
        QCOMPARE(m_prompts->asked.size(), 1);  // the opened-to-edit question only
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Some shows are opened to edit. Continue without them?"));

        // "Deselect items": the unused edited show goes after the plain warning, and leaves
        // the opened elements.
        m_prompts->choices.enqueue(0);
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        page.deleteAction()->trigger();
        QCOMPARE(project->getProjectMoviesCount(), 1);
        QVERIFY(Project::selectionElements(project->selectedConfigElements()).isEmpty());
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        QCOMPARE(UndoStack::getUndoStack()->text(0), QStringLiteral("removing shows with dependencies"));
        UndoStack::getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void copyPutsTheShowsOnTheClipboard()
    {
        std::unique_ptr<Project> project = fixtureProject();
        ProjectMoviesWidget page;
        page.setProject(project.get());
        selectRows(page, {0});
        page.copyAction()->trigger();
        QCOMPARE(ProjectClipboard::getInstance()->getMovies(),
                 QList<QSharedPointer<ProjectMovie>>{project->getProjectMovieAt(0)});
    }

    void theParametersPanelFollowsTheShow()
    {
        std::unique_ptr<Project> project = fixtureProject();
        ProjectMovieParamsWidget panel;
        panel.setUndoStack(UndoStack::getUndoStack());
        panel.setProject(project.get());
        const QSharedPointer<ProjectMovie> stream = project->getProjectMovieAt(0);
        stream->setFramesCount(3000);
        panel.setProjectMovie(stream);
        QCOMPARE(field<QLabel>(&panel, "framesCount")->text(), QStringLiteral("3000"));
        QCOMPARE(field<MovieTimeEdit>(&panel, "duration")->value(), 60000);
        QVERIFY(!field<MovieTimeEdit>(&panel, "duration")->isEnabled());
        QVERIFY(field<QPushButton>(&panel, "exportCSVButton")->isVisibleTo(&panel));
        QVERIFY(!field<QPushButton>(&panel, "genStreamButton")->isVisibleTo(&panel));
        stream->setAccel(100);
        QCOMPARE(field<QLabel>(&panel, "accelLabel1")->text(), QStringLiteral("1.00"));
        // The name once committed, and the loop, each one undo step.
        const QString name = stream->getName();
        field<QLineEdit>(&panel, "nameEdit")->selectAll();
        QTest::keyClicks(field<QLineEdit>(&panel, "nameEdit"), QStringLiteral("Renamed"));
        QCOMPARE(stream->getName(), name);
        QTest::keyClick(field<QLineEdit>(&panel, "nameEdit"), Qt::Key_Return);
        QCOMPARE(stream->getName(), QStringLiteral("Renamed"));
        QTest::mouseClick(field<QCheckBox>(&panel, "loopCheckBox"), Qt::LeftButton);
        QVERIFY(stream->getLoopMovie());
        QVERIFY(!field<QSpinBox>(&panel, "repeatSpinBox")->isEnabled());
        QCOMPARE(UndoStack::getUndoStack()->count(), 2);
        UndoStack::getUndoStack()->undo();
        UndoStack::getUndoStack()->undo();
        QCOMPARE(stream->getName(), name);
        QVERIFY(!stream->getLoopMovie());
        QCOMPARE(field<QLineEdit>(&panel, "nameEdit")->text(), name);
        QVERIFY(!field<QCheckBox>(&panel, "loopCheckBox")->isChecked());
        UndoStack::getUndoStack()->clear();
    }

    void theZoneQuestion()
    {
        std::unique_ptr<Project> project = fixtureProject();
        const QStringList before = ProjectSnapshot::take(*project);
        ProjectMovieParamsWidget panel;
        panel.setUndoStack(UndoStack::getUndoStack());
        panel.setProject(project.get());
        // The stream plays on the first zone's smartphone page.
        const QSharedPointer<ProjectMovie> stream = project->getProjectMovieAt(0);
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(1);
        const QSharedPointer<ProjectZone> original = stream->getProjectZone();
        const int items = project->getProjectZoneAt(0)->smartphoneZone()->getItemsCount();
        panel.setProjectMovie(stream);
        auto* zones = field<ProjectZoneComboBox>(&panel, "zoneComboBox");

        m_prompts->buttons.enqueue(UserPrompts::No);
        zones->setProjectZone(zone);
        QCOMPARE(stream->getProjectZone(), original);
        QCOMPARE(zones->getCurrentProjectZone(), original);
        QCOMPARE(UndoStack::getUndoStack()->count(), 0);

        // A zone dropped on the panel asks the same, then removes the item in one step.
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        NvMimeData data;
        data.setZones({zone});
        const QPoint centre = panel.rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &drop);
        QVERIFY(drop.isAccepted());
        QStringList asked;
        for (const auto& question : m_prompts->asked)
            asked.append(question.title + QLatin1Char('/') + question.text);
        QVERIFY2(stream->getProjectZone() == zone, qPrintable(asked.join(QLatin1String(" | "))));
        QCOMPARE(project->getProjectZoneAt(0)->smartphoneZone()->getItemsCount(), items - 1);
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        QCOMPARE(UndoStack::getUndoStack()->text(0), QStringLiteral("Set show zone"));
        QCOMPARE(m_prompts->asked.size(), 2);
        UndoStack::getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // Two zones are refused.
        NvMimeData two;
        two.setZones({zone, original ? original : project->getProjectZoneAt(0)});
        QVERIFY(!panel.checkForDragMimeData(&two));
    }
};

NV_TEST_MAIN(TestShowList)
#include "tst_showlist.moc"
