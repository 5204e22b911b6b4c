// The timer models behind the timer views: the five time models, the display model with
// its sections and the free-standing edit model.

#include "core/preferences.h"
#include "support/testenv.h"
#include "model/touchpanel/dayofmonthmodel.h"
#include "model/touchpanel/dayofweekmodel.h"
#include "model/touchpanel/hourmodel.h"
#include "model/touchpanel/minutemodel.h"
#include "model/touchpanel/monthmodel.h"
#include "model/touchpanel/tptimerdata.h"
#include "model/touchpanel/tptimerdisplaymodel.h"
#include "model/touchpanel/tptimereditmodel.h"
#include "support/testregistry.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

using ModelFactory = std::function<BaseTimeModel*()>;

// Reads through the QAbstractItemModel interface, so one helper serves all five time models. A
// model without rows gives an empty list, on which first() and last() must not be called.
QStringList timeModelTexts(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data(Qt::DisplayRole).toString());
    return texts;
}

// The pointer from sectionAt() is used unchecked, so the section must still exist. Line counts
// within the section, not over the whole display.
QString sectionTime(TpTimerDisplayModel& model, int section, int line)
{
    TpTimerDisplaySectionModel* lines = model.sectionAt(section);
    return lines->index(line).data(TpTimerDisplaySectionModel::TimeRole).toString();
}

} // namespace

// Lets a test data column carry a factory inside a QVariant. The macro has to stand at global
// scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(ModelFactory)

class TestTimeModels : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. English is set because month and weekday names are compared with
    // English texts below. The enum types are registered at run time because QSignalSpy can only
    // record signal arguments whose types the meta-type system knows.
    void initTestCase()
    {
        Preferences::getInstance()->setLanguage(QStringLiteral("en"));
        qRegisterMetaType<TpTimerDisplayItem::Section>();
        qRegisterMetaType<TpTimerEditItem::EditType>();
    }

    // Rows, first value and texts of each time model; none selected at start.
    void timeModelRows_data()
    {
        // A row carries a factory and not a model, so that each run of the test builds a fresh
        // model and owns it.
        QTest::addColumn<ModelFactory>("factory");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("minutes") << ModelFactory([] { return new MinuteModel; }) << 60 << "0" << "59";
        QTest::newRow("hours") << ModelFactory([] { return new HourModel; }) << 24 << "0" << "23";
        QTest::newRow("days") << ModelFactory([] { return new DayOfMonthModel; }) << 31 << "1" << "31";
        QTest::newRow("months") << ModelFactory([] { return new MonthModel; }) << 12 << "January" << "December";
        QTest::newRow("weekdays") << ModelFactory([] { return new DayOfWeekModel; }) << 7 << "Monday" << "Sunday";
    }
    void timeModelRows()
    {
        QFETCH(ModelFactory, factory);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The factory hands over a new object. The unique_ptr deletes it even when a failing check
        // returns early from the test.
        std::unique_ptr<BaseTimeModel> model(factory());
        QCOMPARE(model->rowCount(), rows);
        // The models are flat lists: a valid index taken as parent has no children.
        QCOMPARE(model->rowCount(model->index(0)), 0);
        const QStringList texts = timeModelTexts(*model);
        QCOMPARE(texts.first(), first);
        QCOMPARE(texts.last(), last);
        QVERIFY(model->dataList().isEmpty());
        // 257 is Qt::UserRole + 1, written as a number so that a shifted role enum is noticed
        // here. 258 is a role the model does not offer, and it must give an invalid QVariant
        // rather than a default value.
        QCOMPARE(model->roleNames(), (QHash<int, QByteArray> { { Qt::DisplayRole, "text" }, { 257, "selected" } }));
        QVERIFY(!model->index(0).data(257).toBool());
        QVERIFY(!model->index(0).data(258).isValid());
        QVERIFY(!model->data(QModelIndex(), Qt::DisplayRole).isValid());
    }

    // The edge cases of the time models, one row each.
    void timeModelEdges_data()
    {
        // The string picks the branch in timeModelEdges(), so a new row here needs a branch there
        // with exactly the same key.
        QTest::addColumn<QString>("edge");
        QTest::newRow("months into a schedule") << "months";
        QTest::newRow("weekdays from a schedule") << "weekdays";
        QTest::newRow("same flag") << "same";
        QTest::newRow("text role") << "text";
        QTest::newRow("invalid index") << "invalid";
        QTest::newRow("other fields kept") << "others";
    }
    void timeModelEdges()
    {
        QFETCH(QString, edge);
        if (edge == QLatin1String("months")) {
            MonthModel model;
            // Rows count from 0 but months from 1, so rows 0 and 11 must arrive in the schedule as
            // 1 and 12.
            QVERIFY(model.setData(model.index(0), true, BaseTimeModel::SelectedRole));
            QVERIFY(model.setData(model.index(11), true, BaseTimeModel::SelectedRole));
            TpTimerData schedule;
            model.updateTimerData(schedule);
            QCOMPARE(schedule.monthList(), (QList<int> { 1, 12 }));
            QCOMPARE(model.dataList(), (QList<int> { 1, 12 }));
        } else if (edge == QLatin1String("weekdays")) {
            DayOfWeekModel model;
            TpTimerData schedule;
            schedule.setDaysOfWeekList(QList<int> { 1, 7 });
            QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
            model.updateFromTimerData(schedule);
            // Days 1 and 7 belong to rows 0 and 6. The update is announced by a single dataChanged
            // whose range runs from row 0 to row 6, not by one signal per day.
            QCOMPARE(changed.count(), 1);
            QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
            QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 6);
            QCOMPARE(model.dataList(), (QList<int> { 1, 7 }));
            QVERIFY(model.index(0).data(BaseTimeModel::SelectedRole).toBool());
            QVERIFY(model.index(6).data(BaseTimeModel::SelectedRole).toBool());
        } else if (edge == QLatin1String("same")) {
            HourModel model;
            QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
            // No row is selected at the start, so false is already the stored value: setData()
            // returns false and stays silent. Only the change to true is announced, and its role
            // list names SelectedRole alone.
            QVERIFY(!model.setData(model.index(3), false, BaseTimeModel::SelectedRole));
            QCOMPARE(changed.count(), 0);
            QVERIFY(model.setData(model.index(3), true, BaseTimeModel::SelectedRole));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { BaseTimeModel::SelectedRole });
        } else if (edge == QLatin1String("text")) {
            // Texts are not stored: nothing changes and nothing is announced.
            MinuteModel model;
            QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
            QVERIFY(!model.setData(model.index(5), QStringLiteral("five"), Qt::DisplayRole));
            QCOMPARE(changed.count(), 0);
            QCOMPARE(model.index(5).data().toString(), QStringLiteral("5"));
        } else if (edge == QLatin1String("invalid")) {
            MinuteModel model;
            QVERIFY(!model.setData(QModelIndex(), true, BaseTimeModel::SelectedRole));
            QVERIFY(model.dataList().isEmpty());
        } else if (edge == QLatin1String("others")) {
            MinuteModel model;
            model.setData(model.index(30), true, BaseTimeModel::SelectedRole);
            TpTimerData schedule;
            schedule.setHourList(QList<int> { 8 });
            schedule.setUseYear(true);
            schedule.setYear(2030);
            schedule.setMinuteList(QList<int> { 1, 2 });
            // The selection replaces the minute list instead of being merged into it: 1 and 2 give
            // way to 30. Hours and year belong to other models and must come through untouched.
            model.updateTimerData(schedule);
            QCOMPARE(schedule.minuteList(), QList<int> { 30 });
            QCOMPARE(schedule.hourList(), QList<int> { 8 });
            QVERIFY(schedule.useYear());
            QCOMPARE(int(schedule.year()), 2030);
        }
    }

    // Follows the display model from its empty state through several schedules. The steps build on
    // each other: the same schedule object is extended, and the signal count is carried from one
    // update to the next.
    void displayModel()
    {
        TpTimerDisplayModel model;
        QCOMPARE(model.rowCount(), 6);
        QVERIFY(!model.index(5).data(TpTimerDisplayModel::EditableRole).toBool());
        for (int row = 0; row < 5; ++row)
            QVERIFY(model.index(row).data(TpTimerDisplayModel::EditableRole).toBool());
        // This role is known to the enum, but data() gives no value for it.
        QVERIFY(!model.index(0).data(TpTimerDisplayModel::ActiveSectionRole).isValid());
        QCOMPARE(model.roleNames().value(259), QByteArray("sectionModel"));
        // The role hands out the very object that sectionAt() returns, so the spy attached to it
        // below sees what the model does to its first section.
        auto* hours = model.index(0).data(TpTimerDisplayModel::SectionModelRole).value<TpTimerDisplaySectionModel*>();
        QCOMPARE(hours, model.sectionAt(0));
        QCOMPARE(hours->rowCount(), 2);
        QCOMPARE(hours->index(0).data(TpTimerDisplaySectionModel::LabelRole).toString(), QStringLiteral("Hours:"));
        QCOMPARE(hours->index(1).data(TpTimerDisplaySectionModel::SubsectionRole).toInt(), int(TpTimerDisplayItem::MinutesSubsection));
        // With no schedule applied, each line of all six sections shows the placeholder.
        for (int section = 0; section < 6; ++section) {
            for (int line = 0; line < model.sectionAt(section)->rowCount(); ++line)
                QCOMPARE(sectionTime(model, section, line), QStringLiteral("---"));
        }

        TpTimerData schedule;
        schedule.setHourList(QList<int> { 8, 20 });
        schedule.setMinuteList(QList<int> { 30 });
        schedule.setMonthList(QList<int> { 1, 3 });
        // The first section has two lines, hours and minutes. The first update changes both texts,
        // which gives two signals; repeating it with the same schedule must add none, so the count
        // stays at 2.
        QSignalSpy hourLines(hours, &QAbstractItemModel::dataChanged);
        model.updateFromTimerData(schedule);
        QCOMPARE(sectionTime(model, 0, 0), QStringLiteral("8, 20"));
        QCOMPARE(sectionTime(model, 0, 1), QStringLiteral("30"));
        QCOMPARE(sectionTime(model, 3, 0), TpTimerData::monthName(1) + QStringLiteral(", ") + TpTimerData::monthName(3));
        QCOMPARE(sectionTime(model, 4, 0), QStringLiteral("---"));
        QCOMPARE(sectionTime(model, 5, 0), QStringLiteral("---"));
        // The views are told which texts changed.
        QCOMPARE(hourLines.count(), 2);
        QCOMPARE(hourLines.at(0).at(2).value<QVector<int>>(), QVector<int> { TpTimerDisplaySectionModel::TimeRole });
        model.updateFromTimerData(schedule);
        QCOMPARE(hourLines.count(), 2);

        // Section 4 showed the placeholder as long as the year was not in use. It takes both the
        // flag and the number to show 2031.
        schedule.setUseYear(true);
        schedule.setYear(2031);
        model.updateFromTimerData(schedule);
        QCOMPARE(sectionTime(model, 4, 0), QStringLiteral("2031"));

        // Bits outside the listed range: an empty text, not "---".
        TpTimerData stray;
        // Bit 25 makes the hour mask non-zero, yet it stands for no hour from 0 to 23. The
        // placeholder is kept for an empty mask, so joining no hours leaves an empty string.
        stray.setHours(1u << 25);
        model.updateFromTimerData(stray);
        QCOMPARE(sectionTime(model, 0, 0), QString());
    }

    void displayModelSections()
    {
        TpTimerDisplayModel model;
        QSignalSpy active(&model, &TpTimerDisplayModel::activeSectionsChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // 63 has the six lowest bits set, as many as the model has rows. The cast is needed
        // because the value combines several sections. Setting it a second time must emit neither
        // signal.
        model.setActiveSections(TpTimerDisplayItem::Section(63));
        QCOMPARE(active.count(), 1);
        QCOMPARE(changed.count(), 1);
        model.setActiveSections(TpTimerDisplayItem::Section(63));
        QCOMPARE(active.count(), 1);
        QCOMPARE(changed.count(), 1);

        // Only a section's shown flag is stored.
        QVERIFY(!model.setData(model.index(1), true, TpTimerDisplayModel::EnabledRole));
        // The refused call before this one asked for the value already stored. False differs from
        // it, so the flag is written and the change spy goes from 1 to 2.
        QVERIFY(model.setData(model.index(1), false, TpTimerDisplayModel::EnabledRole));
        QVERIFY(!model.sectionAt(1)->enabled());
        QCOMPARE(changed.count(), 2);
        // The editable flag cannot be written through setData(): the call is refused, the flag
        // stays true and the spy stays at 2.
        QVERIFY(!model.setData(model.index(1), true, TpTimerDisplayModel::EditableRole));
        QVERIFY(model.sectionAt(1)->editable());
        QCOMPARE(changed.count(), 2);

        TpTimerDisplaySectionModel* hours = model.sectionAt(0);
        QVERIFY(!hours->setData(hours->index(0), QStringLiteral("x"), TpTimerDisplaySectionModel::LabelRole));
        QCOMPARE(hours->index(0).data(TpTimerDisplaySectionModel::LabelRole).toString(), QStringLiteral("Hours:"));

        // A section that is gone gives no values.
        delete model.sectionAt(2);
        // The row itself remains after the delete, but it answers with an invalid value and a null
        // pointer, so the model must not hold on to the freed address. The closing update has to
        // pass over the gap without a crash.
        QVERIFY(!model.index(2).data(TpTimerDisplayModel::EnabledRole).isValid());
        QVERIFY(model.index(2).data(TpTimerDisplayModel::SectionModelRole).value<TpTimerDisplaySectionModel*>() == nullptr);
        model.updateFromTimerData(TpTimerData());
    }

    // One model serves all timer fields, and its mode decides the rows: 60 minutes, 12 months, one
    // year row or 7 weekdays. A change of mode resets the model, so indexes fetched before
    // setMode() must not be used after it.
    void editModel()
    {
        TpTimerEditModel model;
        QCOMPARE(model.mode(), TpTimerEditItem::Minutes);
        QCOMPARE(model.rowCount(), 60);

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy mode(&model, &TpTimerEditModel::modeChanged);
        model.setMode(TpTimerEditItem::Months);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(mode.count(), 1);
        QCOMPARE(model.rowCount(), 12);
        // Every month starts checked here, unlike in MonthModel, where nothing is selected at the
        // start.
        for (int row = 0; row < 12; ++row)
            QVERIFY(model.index(row).data(TpTimerEditModel::CheckedRole).toBool());
        QCOMPARE(model.index(0).data().toString(), QLocale(QStringLiteral("en")).monthName(1));
        // Setting the current mode again must not reset the model, as a reset would make views
        // drop their state for nothing.
        model.setMode(TpTimerEditItem::Months);
        QCOMPARE(reset.count(), 1);

        model.setMode(TpTimerEditItem::Year);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data().toInt(), 2022);
        // For the single year row, the check mark is the use-year flag: it starts off, and
        // checking it turns useYear() on. The year number is text to setData(), which refuses 2040
        // and leaves 2022.
        QVERIFY(!model.index(0).data(TpTimerEditModel::CheckedRole).toBool());
        QVERIFY(model.setData(model.index(0), true, TpTimerEditModel::CheckedRole));
        QVERIFY(model.useYear());
        QVERIFY(!model.setData(model.index(0), 2040, Qt::DisplayRole));
        QCOMPARE(model.year(), 2022);

        model.setMode(TpTimerEditItem::DaysOfWeek);
        QCOMPARE(model.rowCount(), 7);
        // Row 6 is day 7, which QLocale counts as Sunday, with Monday as day 1.
        QCOMPARE(model.index(6).data().toString(), QLocale(QStringLiteral("en")).dayName(7));
        QVERIFY(model.flags(model.index(0)).testFlag(Qt::ItemIsEditable));
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);

        // The cast makes a mode for which the model has no rows. It must end up empty rather than
        // keep the seven weekday rows.
        model.setMode(TpTimerEditItem::EditType(7));
        QCOMPARE(model.rowCount(), 0);
    }
};

NV_TEST_GUILESS_MAIN(TestTimeModels)
#include "tst_timemodels.moc"
