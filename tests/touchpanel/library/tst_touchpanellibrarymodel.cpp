/*
 * Runs the touch panel library model against real library files: reading, saving, filing by
 * category, the modified flag, and the copy kept aside when the user's library could not be read
 * whole. The tests share one model and one project, whose page lends a sample widget per type
 * through widgetOf. Library files go to the user library path or to a temporary directory, and a
 * test that writes to the user path also removes its files, because later tests look at the same
 * directory.
 */
#include "core/clock.h"
#include "core/preferences.h"
#include "model/project.h"
#include "projectfile/touchpanellibraryfile.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "touchpanel/library/touchpanellibrarycategorymodel.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "touchpanel/library/tplibwidget.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The library model is one per run: each test leaves it empty of entries again.
class TestTouchpanelLibraryModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        m_page = ProjectFixture::addTouchpanelWidgets(*m_project);
        m_model = TouchpanelLibraryModel::getInstance();
    }

    // Qt Test calls this after each test function and after each data row, so the next one starts
    // without entries. Removing an entry sets the modified flag, which is why tests that need a
    // clear flag first save or read a library.
    void cleanup()
    {
        for (const QSharedPointer<TpLibWidget>& entry : m_model->widgets())
            m_model->removeWidget(entry);
        QVERIFY(m_model->widgets().isEmpty());
    }

    // Before any read of the user's library: its entries are not in the model, so a save
    // would drop them all. Runs first, while nothing has read the user library yet.
    void userLibraryNeverReadIsLeftAlone()
    {
        const QString path = userLibraryPath();
        writeLibrary(path, {{QStringLiteral("mine"), widgetOf(TpWidget::Button)}});
        const QByteArray before = bytes(path);
        QVERIFY(!m_model->saveUserLibrary());
        // bytes() gives an empty array for a missing file, so this fails if the save altered the
        // file and also if it deleted it.
        QCOMPARE(bytes(path), before);
        QVERIFY(QFile::remove(path));
    }

    void userLibraryReadNotWhole_data()
    {
        QTest::addColumn<QString>("damage");
        // Names stand in sorted order, because the test sorts what it collects before comparing.
        QTest::addColumn<QStringList>("read"); // the entries the model got
        // The damaged widget keeps its place as an entry: "second" is still expected by name, so
        // the model holds three entries, not two.
        QTest::newRow("one damaged widget") << "row" << QStringList({"first", "second", "third"});
        QTest::newRow("no library at all") << "text" << QStringList();
    }

    // A user library not read whole is kept aside at the save, with the user told where;
    // the file written then holds what the model has, and later saves keep nothing more.
    void userLibraryReadNotWhole()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, read);
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        // The name of the kept file carries the time of the save, so the clock is fixed: 3
        // February 2026, 04:05:06 turns into the suffix 20260203-040506 checked below.
        auto* clock = new ManualClock(QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
        Clock::install(clock);
        const QString path = userLibraryPath();
        writeLibrary(path, {{QStringLiteral("first"), widgetOf(TpWidget::Button)},
                            {QStringLiteral("second"), widgetOf(TpWidget::Slider)},
                            {QStringLiteral("third"), widgetOf(TpWidget::Clock)}});
        if (damage == QLatin1String("row")) {
            // The file stays a valid database here; only the stored widget of one row is
            // overwritten.
            runSql(path, QStringLiteral("UPDATE Tp_Widget SET json = X'0000001000' WHERE name = 'second'"));
        } else {
            // WriteOnly truncates, so nothing of the database is left. The file object ends with
            // this block, which flushes and closes it before the bytes are read back.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("not a widget library\n").repeated(100));
        }
        // Taken after the damage, since the copy kept aside must match the damaged file byte for
        // byte.
        const QByteArray before = bytes(path);

        // False means "not read whole", not "nothing read": in the row case the three entries are
        // in the model all the same.
        QVERIFY(!m_model->readUserLibrary());
        QVERIFY(m_model->userLibraryUnreadable());
        QStringList names;
        for (const QSharedPointer<TpLibWidget>& entry : m_model->widgets())
            names << entry->name();
        names.sort();
        QCOMPARE(names, read);

        // Unlike in the first test the save goes ahead, because a read has been tried and the old
        // file can be moved out of harm's way first.
        QVERIFY(m_model->saveUserLibrary());
        const QString kept = path + QStringLiteral(".unreadable-20260203-040506");
        QCOMPARE(bytes(kept), before);
        QCOMPARE(prompts->asked.size(), 1);
        QVERIFY(prompts->asked.first().text.contains(kept));
        QList<TouchpanelLibraryFile::Entry> written;
        QVERIFY(TouchpanelLibraryFile::read(path, &written, nullptr));
        // Three entries in the row case and none in the text case, where the new file is an empty
        // library that still reads without error.
        QCOMPARE(written.size(), read.size());

        prompts->asked.clear();
        // With the time moved on, a second kept copy would get a name of its own and show up in
        // the count of matching files below.
        clock->advance(1000);
        QVERIFY(m_model->saveUserLibrary());
        QVERIFY(prompts->asked.isEmpty());
        QCOMPARE(QDir(QFileInfo(path).path()).entryList({QStringLiteral("widgetlibrary.wl.unreadable-*")}).size(), 1);
        QVERIFY(QFile::remove(kept));
        QVERIFY(QFile::remove(path));
        Clock::install(nullptr);
        ScriptedPrompts::install();
    }

    // The counterpart to the damaged library: one that was read whole is overwritten without a
    // question and without a copy. One entry read and one added make the two that are written.
    void wholeUserLibraryIsSavedInPlace()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const QString path = userLibraryPath();
        writeLibrary(path, {{QStringLiteral("first"), widgetOf(TpWidget::Button)}});
        QVERIFY(m_model->readUserLibrary());
        QVERIFY(!m_model->userLibraryUnreadable());
        // The second argument makes the entry editable; a protected one would not reach the user's
        // file.
        m_model->addWidget(widgetOf(TpWidget::Slider), true, QStringLiteral("added"));
        QVERIFY(m_model->saveUserLibrary());
        QVERIFY(prompts->asked.isEmpty());
        QCOMPARE(QDir(QFileInfo(path).path()).entryList({QStringLiteral("widgetlibrary.wl.unreadable-*")}),
                 QStringList());
        QList<TouchpanelLibraryFile::Entry> written;
        QVERIFY(TouchpanelLibraryFile::read(path, &written, nullptr));
        QCOMPARE(written.size(), 2);
        QVERIFY(QFile::remove(path));
        ScriptedPrompts::install();
    }

    void categoriesAndRoles()
    {
        // Colour pickers and log books have a place only in developer mode.
        const bool developer = Preferences::getInstance()->isDeveloper();
        // The two categories of developer mode make the difference between 10 and 8 rows; the rows
        // checked by index below are the same in both modes.
        QCOMPARE(m_model->rowCount(), developer ? 10 : 8);
        QCOMPARE(m_model->data(m_model->index(0)).toString(), QStringLiteral("Monostable buttons"));
        QCOMPARE(m_model->data(m_model->index(3)).toString(), QStringLiteral("Indicator lights"));
        QCOMPARE(m_model->data(m_model->index(7)).toString(), QStringLiteral("Timers"));
        // Row 20 is past the end in either mode, and the answer must be an invalid QVariant.
        QVERIFY(!m_model->data(m_model->index(20)).isValid());

        m_model->addWidget(widgetOf(TpWidget::Slider), true, QStringLiteral("mine"));
        // CategoryRole hands out the category's own list model, so the library is a list of lists:
        // row 5 leads to the sliders and their rows.
        TouchpanelLibraryCategoryModel* sliders =
            m_model->data(m_model->index(5), TouchpanelLibraryModel::CategoryRole).value<TouchpanelLibraryCategoryModel*>();
        QVERIFY(sliders);
        QCOMPARE(sliders->widgetType(), int(TpWidget::Slider));
        const QModelIndex row = sliders->index(0);
        QCOMPARE(sliders->data(row, TouchpanelLibraryCategoryModel::WidgetNameRole).toString(), QStringLiteral("mine"));
        QCOMPARE(sliders->data(row, TouchpanelLibraryCategoryModel::EditableRole).toBool(), true);
        QCOMPARE(sliders->data(row, TouchpanelLibraryCategoryModel::WidgetTypeRole).toInt(), int(TpWidget::Slider));
        // The entry holds the very widget that was passed in, not a clone; widgetOf returns the
        // same object on each call, so the pointers can be compared.
        QCOMPARE(sliders->data(row, TouchpanelLibraryCategoryModel::WidgetModelRole).value<TpWidget*>(),
                 widgetOf(TpWidget::Slider).data());
        // The category model answers its own roles only, while the library model gives the
        // category name for the default role.
        QVERIFY(!sliders->data(row, Qt::DisplayRole).isValid());
        QCOMPARE(sliders->roleNames().value(TouchpanelLibraryCategoryModel::LibWidgetRole), QByteArray("libWidget"));
    }

    void filingSortsWithoutCase()
    {
        // Entries go in as b, A, c and are listed as A, b, c, so the library's add files each by
        // name instead of at the end.
        for (const char* name : {"b", "A", "c"})
            m_model->addWidget(widgetOf(TpWidget::Button), false, QString::fromLatin1(name));
        QStringList names;
        for (const auto& entry : m_model->category(TpWidget::Button)->widgets())
            names.append(entry->name());
        QCOMPARE(names, QStringList({"A", "b", "c"}));

        // The category's own add appends without sorting and leaves the flag alone.
        m_model->saveLibrary(m_dir.filePath(QStringLiteral("clear.wl")));
        // The three adds set the flag and the save clears it, which gives the check after the next
        // add a known start.
        QVERIFY(!m_model->modified());
        // By name "a0" belongs between "A" and "b"; finding it last shows that this add skips the
        // sorting.
        m_model->category(TpWidget::Button)->addWidget(widgetOf(TpWidget::Button), true, QStringLiteral("a0"));
        QCOMPARE(m_model->category(TpWidget::Button)->widgets().last()->name(), QStringLiteral("a0"));
        QVERIFY(!m_model->modified());
    }

    void modifiedFlag()
    {
        QVERIFY(m_model->saveLibrary(m_dir.filePath(QStringLiteral("clear.wl"))));
        QVERIFY(!m_model->modified());
        // A null widget and a null entry are both ignored, so neither counts as a change.
        m_model->addWidget(QSharedPointer<TpWidget>(), true, QStringLiteral("none"));
        m_model->addWidget(QSharedPointer<TpLibWidget>());
        QVERIFY(!m_model->modified());
        // Removal sets the flag even for an entry the library does not hold.
        m_model->removeWidget(QSharedPointer<TpLibWidget>(new TpLibWidget));
        QVERIFY(m_model->modified());

        // Reading adds rows and leaves the flag clear.
        TouchpanelLibraryFile::save(m_dir.filePath(QStringLiteral("two.wl")),
                                    {{QStringLiteral("x"), widgetOf(TpWidget::Clock)},
                                     {QStringLiteral("y"), widgetOf(TpWidget::Clock)}},
                                    nullptr);
        QVERIFY(m_model->readLibrary(m_dir.filePath(QStringLiteral("two.wl"))));
        QCOMPARE(m_model->category(TpWidget::Clock)->rowCount(), 2);
        // The flag was set by the removal above, so a clear flag here shows that a successful read
        // resets it.
        QVERIFY(!m_model->modified());
    }

    void retranslateRestoresNames()
    {
        TouchpanelLibraryCategoryModel* clocks = m_model->category(TpWidget::Clock);
        // The spy starts before the renaming, so the single signal expected below covers both
        // setName and retranslateModel.
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        clocks->setName(QStringLiteral("Other"));
        m_model->retranslateModel();
        QCOMPARE(clocks->name(), QStringLiteral("Clocks"));
        QCOMPARE(changed.count(), 1);
        // Argument 1 is the bottom right index: one signal reaches down to the last category
        // instead of one signal for each row.
        QCOMPARE(changed.first().at(1).toModelIndex().row(), m_model->rowCount() - 1);
    }

    void copyHasItsOwnWidget()
    {
        QSharedPointer<TpLibWidget> entry(new TpLibWidget);
        entry->setName(QStringLiteral("n"));
        entry->setEditable(true);
        // A clone keeps the page's button, which other tests borrow, out of this test.
        entry->setWidget(QSharedPointer<TpWidget>(widgetOf(TpWidget::Button)->clone(true)));
        const QSharedPointer<TpLibWidget> copy = entry->copySharedPtr();
        QCOMPARE(copy->name(), QStringLiteral("n"));
        QVERIFY(copy->editable());
        copy->widget()->setWidth(17);
        QVERIFY(entry->widget()->width() != 17);
    }

    // Only editable entries reach the user's file; entries without a category (colour
    // pickers outside developer mode) stay in the library unseen and are written back.
    void editableSaveKeepsHiddenEntries()
    {
        // Developer mode gives colour pickers and log books a category, and the count of visible
        // entries below would no longer be 2.
        if (Preferences::getInstance()->isDeveloper())
            QFAIL("the test runs outside developer mode");
        const QString path = m_dir.filePath(QStringLiteral("user.wl"));
        TouchpanelLibraryFile::save(path,
                                    {{QStringLiteral("picker"), widgetOf(TpWidget::ColorPicker)},
                                     {QStringLiteral("book"), widgetOf(TpWidget::LogBook)},
                                     {QStringLiteral("button"), widgetOf(TpWidget::Button)}},
                                    nullptr);
        // Read in as editable, the entries qualify for the editable save further down.
        QVERIFY(m_model->readLibrary(path, true));
        m_model->addWidget(widgetOf(TpWidget::Slider), false, QStringLiteral("protected"));
        // Counts what the categories show: the button and the protected slider. The picker and the
        // book are in the library but in no category.
        int visible = 0;
        for (TouchpanelLibraryCategoryModel* category : m_model->categories())
            visible += category->rowCount();
        QCOMPARE(visible, 2);

        const QString out = m_dir.filePath(QStringLiteral("out.wl"));
        QVERIFY(m_model->saveLibrary(out, TouchpanelLibraryModel::EditableWidgets));
        QList<TouchpanelLibraryFile::Entry> read;
        QVERIFY(TouchpanelLibraryFile::read(out, &read, nullptr));
        QStringList names;
        for (const auto& entry : read)
            names.append(entry.name);
        names.sort();
        // The slider is left out as protected; the two hidden entries are written although no
        // category lists them.
        QCOMPARE(names, QStringList({"book", "button", "picker"}));
    }

    void failuresAreReportedAndKeepTheFlag()
    {
        m_model->addWidget(widgetOf(TpWidget::Button), true, QStringLiteral("b"));
        QVERIFY(m_model->modified());
        const QString bad = m_dir.filePath(QStringLiteral("bad.wl"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'x'));
        // Closed by hand, because the object lives on to the end of the test and the data must be
        // on disk before the read.
        file.close();
        QVERIFY(!m_model->readLibrary(bad));
        QVERIFY(!m_model->lastError().isEmpty());
        // A successful read would have cleared the flag; a failed one must leave it, or the
        // unsaved entry would look saved.
        QVERIFY(m_model->modified());
        QCOMPARE(m_model->widgets().size(), 1);
    }

    void embeddedLibraryLoads()
    {
        QVERIFY2(m_model->readEmbeddedLibrary(), qPrintable(m_model->lastError()));
        QVERIFY(m_model->category(TpWidget::Button)->rowCount() > 0);
        QVERIFY(m_model->category(TpWidget::Slider)->rowCount() > 0);
        for (const QSharedPointer<TpLibWidget>& entry : m_model->widgets())
            QVERIFY(!entry->editable());
        QVERIFY(!m_model->modified());
    }

private:
    // Makes the directory as well, since QFile creates a file but not the folders above it.
    static QString userLibraryPath()
    {
        const QString path = Preferences::getInstance()->getUserWidgetLibraryPath();
        QDir().mkpath(QFileInfo(path).path());
        return path;
    }

    // A file that cannot be opened gives an empty array, so a comparison with real content fails
    // instead of passing unnoticed.
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // QVERIFY2 returns from this helper only: the failure is recorded, but the calling test runs
    // on.
    static void writeLibrary(const QString& path, const QList<TouchpanelLibraryFile::Entry>& entries)
    {
        QString error;
        QVERIFY2(TouchpanelLibraryFile::save(path, entries, &error), qPrintable(error));
    }

    static void runSql(const QString& path, const QString& sql)
    {
        {
            // The inner block ends the life of the query and the connection object before
            // removeDatabase, which otherwise warns that the connection is still in use. The
            // connection has a name of its own, so the default one is not touched.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    }

    // Returns the first widget of the type on the page, shared and not copied, or null if there is
    // none. A test that wants to change the widget has to clone it.
    QSharedPointer<TpWidget> widgetOf(TpWidget::WidgetType type) const
    {
        for (const QSharedPointer<TpWidget>& widget : m_page->widgets()) {
            if (widget->widgetType() == type)
                return widget;
        }
        return {};
    }

    // Declared before the page, so that the page pointer is released first when the members are
    // destroyed.
    std::unique_ptr<Project> m_project;
    QSharedPointer<TpPage> m_page;
    TouchpanelLibraryModel* m_model = nullptr;
    QTemporaryDir m_dir;
};

// The moc file is included below because the class with Q_OBJECT is defined in a source file, not
// in a header.
NV_TEST_MAIN(TestTouchpanelLibraryModel)
#include "tst_touchpanellibrarymodel.moc"
