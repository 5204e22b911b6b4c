// Pictures of the effects panel (the gradient effect with its parameters and player, the
// rising and falling pages, the plasma parameters, the grid effects' pages), of the
// still-image effect's and the animation panel's forms, and of the gradient dialog.

#include "configuration/configtab.h"
#include "effectpanels/effectpanelfactory.h"
#include "effectpanels/effectswidget.h"
#include "effectpanels/gifeffectwidget.h"
#include "effects/imageeffect.h"
#include "effectpanels/gradienteditdialog.h"
#include "effectpanels/gradienteditwidget.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

// Renders the effects panel page by page, then the picture forms and the gradient dialog, and
// saves each as a PNG. File names are relative, so the pictures land in the working directory. The
// checks confirm that the right page was selected and that each file could be written; they do not
// compare pixels. The skin is applied once beforehand so that the pictures share one look.
class TestEffectsGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    void effectsPanel()
    {
        ProjectFixture::Options options;
        options.fixtures = 24;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        QUndoStack stack;
        ConfigTab tab;
        tab.setProject(project.get());
        EffectsWidget panel;
        // The panel is attached to a tab that already has its project, and gets its undo stack
        // before its own project.
        tab.attachEffectsPanel(&panel);
        panel.setUndoStack(&stack);
        panel.setProject(project.get());
        panel.resize(420, 1000);
        // The gradient effect is the page a new panel opens with, so it is grabbed before any
        // selection and is absent from the table below.
        QVERIFY(nvtest::grabShown(&panel).save(QStringLiteral("effects-gradient.png")));
        // Each entry pairs the exact combo text with an output file, so renaming an effect means
        // updating its entry here.
        const struct
        {
            const char* name;
            const char* file;
        } pages[] = {{"Rising falling effect", "effects-risingfalling.png"},
                     {"Plasma", "effects-plasma.png"},
                     {"Flame", "effects-flame.png"},
                     {"Running text", "effects-runningtext.png"},
                     {"Matrix", "effects-matrix.png"},
                     {"Circles", "effects-circles.png"},
                     {"Metaballs", "effects-metaballs.png"},
                     {"Chaser generator", "effects-chaser.png"},
                     {"Scene Program Merger", "effects-merger.png"},
                     {"Reverse program", "effects-reverse.png"},
                     {"Image", "effects-image.png"}};
        for (const auto& page : pages) {
            panel.effectsCombo()->setCurrentIndex(panel.effectsCombo()->findText(QLatin1String(page.name)));
            // An unknown name makes findText() return -1, which clears the selection. The current
            // text then differs and the test fails with the name of the missing page.
            QVERIFY2(panel.effectsCombo()->currentText() == QLatin1String(page.name), page.name);
            QVERIFY(nvtest::grabShown(&panel).save(QLatin1String(page.file)));
        }
        // Effects are stopped while the project is still attached; then panel and tab release it
        // before the locals are destroyed.
        panel.stopAllEffects();
        panel.setProject(nullptr);
        tab.setProject(nullptr);
    }

    void pictureForms()
    {
        // The directory and the picture in it are deleted when the function ends, so the file
        // exists for as long as the effect and its form are in use.
        QTemporaryDir dir;
        // A tiny plain picture is enough, since the form just needs a file that loads.
        QImage picture(8, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = dir.filePath(QStringLiteral("sunset.png"));
        QVERIFY(picture.save(path));
        ImageEffect image;
        QVERIFY(image.setFile(path));
        image.hide();
        QWidget* form = EffectPanelFactory::panelFor(&image);
        form->resize(380, 160);
        QVERIFY(nvtest::grabShown(form).save(QStringLiteral("effects-imageeffect.png")));

        // Declared ahead of the panel, so it outlives the panel on each way out of the function.
        std::unique_ptr<Project> project = ProjectFixture::build(ProjectFixture::Options());
        GifEffectWidget panel;
        panel.setProject(project.get());
        panel.resize(400, 360);
        QVERIFY(nvtest::grabShown(&panel).save(QStringLiteral("effects-gifpanel.png")));
        panel.setProject(nullptr);
    }

    void gradientDialog()
    {
        GradientEditDialog dialog;
        // The title is set by the caller here, as the dialog is opened on its own.
        dialog.setWindowTitle(QStringLiteral("RGB gradient"));
        dialog.resize(520, 420);
        QVERIFY(nvtest::grabShown(&dialog).save(QStringLiteral("effects-gradientdialog.png")));
    }
};

NV_TEST_MAIN(TestEffectsGallery)
#include "tst_effectsgallery.moc"
