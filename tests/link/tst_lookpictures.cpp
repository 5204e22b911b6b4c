#include "support/testenv.h"

#include "editing/projectcloner.h"
#include "editing/slicedprojectcloner.h"
#include "link/upgrader_nv268.h"
#include "model/project.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "projectfile/touchpanellibraryfile.h"
#include "support/projectfixture.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpcolorpicker.h"
#include "model/touchpanel/tpcolorpickerdisplayitem.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tplogbook.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tplogbookpreviewitem.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The looks of the colour picker and the log book have a background whose picture the
// user chooses in their dialogs. The picture must reach every file and copy the program
// makes of a project, and each copy must hold pictures of its own.

namespace {

// The panel session's database is protected; reached through a member pointer.
struct LookPicturesPanelHooks : Upgrader_NV268
{
    static QSharedPointer<QByteArray> database(const Upgrader_NV268& s)
    {
        QSharedPointer<QByteArray> (Upgrader_NV268::*call)() const = &LookPicturesPanelHooks::projectDatabase;
        return (s.*call)();
    }
};

// The backgrounds of the colour picker's display and editor and of the log book's preview
// and full view among the widgets, in this order.
QList<TpBrush*> lookPicturesFills(const QList<QSharedPointer<TpWidget>>& widgets)
{
    QList<TpBrush*> fills;
    for (const QSharedPointer<TpWidget>& widget : widgets) {
        if (const auto picker = widget.objectCast<TpColorPicker>())
            fills << picker->displayItem()->background() << picker->editItem()->background();
    }
    for (const QSharedPointer<TpWidget>& widget : widgets) {
        if (const auto logBook = widget.objectCast<TpLogBook>())
            fills << logBook->logBookPreviewItem()->background() << logBook->logBookFullItem()->background();
    }
    return fills;
}

// The fills of the project's page of every widget type.
QList<TpBrush*> lookPicturesFills(const Project& project)
{
    for (const QSharedPointer<TpConfig>& config : project.getTpConfigModel()->configList()) {
        for (const QSharedPointer<TpPage>& page : config->pages()) {
            if (page->name() == QLatin1String("Widgets"))
                return lookPicturesFills(page->widgets());
        }
    }
    return {};
}

// What is wrong with the fills, or nothing: each shows the picture of its bytes, and the
// fills given one picture share one object.
QString lookPicturesFault(const QList<TpBrush*>& fills, const QList<QByteArray>& expected)
{
    if (fills.size() != expected.size())
        return QStringLiteral("%1 fills, not %2").arg(fills.size()).arg(expected.size());
    for (int i = 0; i < fills.size(); ++i) {
        const QSharedPointer<TpImageResource> image = fills.at(i)->image();
        if (!image)
            return QStringLiteral("fill %1 has no picture").arg(i);
        if (image->fileData() != expected.at(i))
            return QStringLiteral("fill %1 shows another picture").arg(i);
        if (fills.at(i)->imageUrl() != image->url())
            return QStringLiteral("fill %1 names another picture than it shows").arg(i);
        if (fills.at(i)->brushType() != 2)
            return QStringLiteral("fill %1 is no picture fill").arg(i);
        for (int j = 0; j < i; ++j) {
            if ((expected.at(j) == expected.at(i)) != (fills.at(j)->image() == image))
                return QStringLiteral("fills %1 and %2 do not share as they did").arg(j).arg(i);
        }
    }
    return QString();
}

// What is wrong with a copy's fills: they must show the source's pictures through objects
// of the copy's own, registered with the copy.
QString lookPicturesCopyFault(const Project& copy, const QList<TpBrush*>& source, const QList<QByteArray>& expected)
{
    const QList<TpBrush*> fills = lookPicturesFills(copy);
    const QString fault = lookPicturesFault(fills, expected);
    if (!fault.isEmpty())
        return fault;
    const QList<QSharedPointer<TpImageResource>> registered = copy.getImageResources()->images();
    for (int i = 0; i < fills.size(); ++i) {
        for (const TpBrush* original : source) {
            if (fills.at(i)->image() == original->image())
                return QStringLiteral("fill %1 shows the source's picture object").arg(i);
        }
        if (!registered.contains(fills.at(i)->image()))
            return QStringLiteral("fill %1's picture is not registered with the copy").arg(i);
    }
    return QString();
}

} // namespace

class TestLookPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Project*>(); }

    // The display and the preview share one picture, the editor and the full view have
    // their own. Every file written, by the source or by one of its copies, is read back
    // once no object holds the pictures any more, so only what the file keeps comes back.
    void everyFileAndCopyKeepsThePictures()
    {
        QTemporaryDir folder;
        const QByteArray shared = ProjectFixture::pictureFile(QColor(200, 40, 40));
        const QList<QByteArray> expected{shared, ProjectFixture::pictureFile(QColor(40, 200, 40)), shared,
                                         ProjectFixture::pictureFile(QColor(40, 40, 200))};
        QStringList urls;
        QStringList projectFiles;
        QSharedPointer<QByteArray> panelDatabase;
        // Each way's fault, so that one run names every way that loses a picture.
        QStringList faults;
        const auto note = [&faults](const QString& way, const QString& fault) {
            if (!fault.isEmpty())
                faults << way + QStringLiteral(": ") + fault;
        };
        const QString libraryFile = folder.filePath(QStringLiteral("widgets.wl"));
        {
            std::unique_ptr<Project> source = ProjectFixture::build(QStringLiteral("NV296"));
            const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*source);
            const QList<TpBrush*> fills = lookPicturesFills(page->widgets());
            QCOMPARE(fills.size(), expected.size());
            QList<QSharedPointer<TpImageResource>> pictures;
            for (int i = 0; i < fills.size(); ++i) {
                QSharedPointer<TpImageResource> picture =
                    TouchpanelImageResources::getInstance()->addImageIfNotExists(expected.at(i));
                QVERIFY(picture);
                fills.at(i)->setImage(picture);
                fills.at(i)->setBrushType(2);
                urls << picture->idUrl().toString();
            }
            const QString sourceFault = lookPicturesFault(fills, expected);
            QVERIFY2(sourceFault.isEmpty(), qPrintable(sourceFault));

            const auto save = [&](Project* project, const QString& name) {
                const QString path = folder.filePath(name + QStringLiteral(".cfg296"));
                ProjectSaver saver;
                const bool saved = saver.saveProject(project, path);
                if (saved)
                    projectFiles << path;
                return saved;
            };
            QVERIFY(save(source.get(), QStringLiteral("saved")));

            const std::unique_ptr<Project> cloned(ProjectCloner::cloned(source.get()));
            QVERIFY(cloned);
            note(QStringLiteral("cloned"), lookPicturesCopyFault(*cloned, fills, expected));
            QVERIFY(save(cloned.get(), QStringLiteral("cloned")));

            const QSharedPointer<Project> snapshot = ProjectCloner::snapshot(source.get());
            QVERIFY(snapshot);
            note(QStringLiteral("snapshot"), lookPicturesCopyFault(*snapshot, fills, expected));
            QVERIFY(save(snapshot.data(), QStringLiteral("snapshot")));

            SlicedProjectCloner slicer;
            QSignalSpy copied(&slicer, &SlicedProjectCloner::copied);
            QVERIFY(slicer.start(source.get()));
            QVERIFY(copied.count() == 1 || copied.wait(60000));
            QCOMPARE(copied.count(), 1);
            const std::unique_ptr<Project> sliced(copied.at(0).at(0).value<Project*>());
            QVERIFY(sliced);
            note(QStringLiteral("sliced"), lookPicturesCopyFault(*sliced, fills, expected));
            QVERIFY(save(sliced.get(), QStringLiteral("sliced")));

            // The panel's database is made from the upload's snapshot, as a send makes it.
            Upgrader_NV268 session;
            session.setUploadSource(snapshot, Upgrader::getProjectFileDb(snapshot.data()));
            panelDatabase = LookPicturesPanelHooks::database(session);
            QVERIFY(panelDatabase);

            QList<TouchpanelLibraryFile::Entry> entries;
            for (const QSharedPointer<TpWidget>& widget : page->widgets()) {
                if (widget->widgetType() == TpWidget::ColorPicker || widget->widgetType() == TpWidget::LogBook)
                    entries.append({QStringLiteral("Look %1").arg(entries.size()), widget});
            }
            QString error;
            QVERIFY2(TouchpanelLibraryFile::save(libraryFile, entries, &error), qPrintable(error));
        }
        // Nothing holds the pictures now: what comes back below comes from the files.
        for (const QString& url : qAsConst(urls))
            QVERIFY2(!TouchpanelImageResources::getInstance()->imageResourceFromUrl(url), qPrintable(url));

        for (const QString& path : qAsConst(projectFiles)) {
            ProjectReader reader;
            const std::unique_ptr<Project> read(reader.readProject(path));
            QVERIFY2(read, qPrintable(path));
            note(QFileInfo(path).completeBaseName() + QStringLiteral(" file"), lookPicturesFault(lookPicturesFills(*read), expected));
        }
        {
            ProjectReader reader;
            const std::unique_ptr<Project> read(reader.readProjectData(*panelDatabase, QStringLiteral("panel")));
            QVERIFY(read);
            note(QStringLiteral("panel database"), lookPicturesFault(lookPicturesFills(*read), expected));
        }
        for (const QString& url : qAsConst(urls))
            QVERIFY2(!TouchpanelImageResources::getInstance()->imageResourceFromUrl(url), qPrintable(url));
        QList<TouchpanelLibraryFile::Entry> read;
        QString error;
        QVERIFY2(TouchpanelLibraryFile::read(libraryFile, &read, &error), qPrintable(error));
        QList<QSharedPointer<TpWidget>> widgets;
        for (const TouchpanelLibraryFile::Entry& entry : qAsConst(read))
            widgets << entry.widget;
        note(QStringLiteral("widget library"), lookPicturesFault(lookPicturesFills(widgets), expected));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

NV_TEST_MAIN(TestLookPictures)
#include "tst_lookpictures.moc"
