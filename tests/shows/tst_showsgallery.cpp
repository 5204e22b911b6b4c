// Renders the show editor (a three-layer show with markers, a generated sound and the
// overview) and the element and show parameters panels into showeditor.png.

#include "support/testenv.h"

#include "model/movielayerslist.h"
#include "model/moviemarkerslist.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "shows/movieelementparamswidget.h"
#include "shows/movietimelinewidget.h"
#include "shows/projectmovieparamswidget.h"
#include "support/projectfixture.h"
#include "support/widgets/gallery.h"
#include "support/widgets/galleryskin.h"
#include "showtesthelpers.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>


// Fills one show in memory, hands it to the editor and to both parameter panels, grabs each widget
// as an image and saves the images on one sheet. The widgets share the project and one undo stack,
// and the show gets its scenes, markers and sound before a widget receives it. The checks cover
// the skin, the sound file and the saving; none of them looks at the pixels.
class TestShowsGallery : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, Qt Test skips the other test methods, so nothing is rendered without the
    // skin.
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    void renderGallery()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addShows(*project);
        QSharedPointer<ProjectMovie> show = showtest::fixtureShow(*project);
        show->setLayers(QSharedPointer<MovieLayersList>::create(3));
        show->setLengthMs(20000);
        for (int layer = 0; layer < 3; ++layer) {
            // Starts step by 1500 ms a layer and 6000 ms a scene: layer 1 gets 2000, 8000 and
            // 14000. The latest start is 500 + 3000 + 12000 = 15500, inside the 20000 ms of the
            // show.
            for (int i = 0; i < 3; ++i)
                showtest::addScene(*project, show->layer(layer), 500 + layer * 1500 + i * 6000);
        }
        show->markers()->addMarker(MovieTime(4000));
        show->markers()->addMarker(MovieTime(12500));
        show->layer(1)->elementAtIndex(1)->setSelected(true);

        // Declared before the widgets and so destroyed after them: the sound file stays on disk as
        // long as the editor can read it.
        QTemporaryDir folder;
        const QString wave = folder.filePath(QStringLiteral("swell.wav"));
        QVERIFY(showtest::writeWave(wave, 12));
        show->setAudioFileName(wave);

        QUndoStack stack;
        QList<QPair<QString, QImage>> pictures;
        MovieTimelineWidget editor;
        editor.setProject(project.get());
        editor.setUndoStack(&stack);
        editor.setPreviewScene(project->previewScene());
        editor.resize(900, 360);
        editor.setMovie(show);
        editor.layersWidget()->setCursor(MovieTime(7000));
        pictures.append({QStringLiteral("Show editor"), nvtest::grabWindow(&editor)});

        MovieElementParamsWidget elementParams;
        elementParams.setUndoStack(&stack);
        elementParams.setProject(project.get());
        elementParams.setMovie(show);
        pictures.append({QStringLiteral("Element parameters"), nvtest::grabWindow(&elementParams)});

        ProjectMovieParamsWidget params;
        params.setUndoStack(&stack);
        params.setProject(project.get());
        params.setProjectMovie(show);
        pictures.append({QStringLiteral("Show parameters"), nvtest::grabWindow(&params)});

        QVERIFY(nvtest::saveGallery(nvtest::sheet(pictures, 2), QStringLiteral("showeditor")));
    }
};

NV_TEST_MAIN(TestShowsGallery)
#include "tst_showsgallery.moc"
