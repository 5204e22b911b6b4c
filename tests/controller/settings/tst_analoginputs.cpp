/*
 * Works the analog input editors as a user would, by typing, clicking and choosing entries, and
 * checks what arrives in the input objects behind them. The tests go from the editor of one or
 * more inputs, through the table of ranges, to the page that lists built-in and external inputs.
 * Inputs are shared with the widget through setChannels, so an edit can be read straight from the
 * test's own pointers. Lines and addresses count from 0 in those objects and from 1 in the spin
 * boxes and labels. Questions to the user are answered from a scripted queue that is set up anew
 * for each test.
 */
#include "controller/settings/analoginputsconfigwidget.h"
#include "controller/settings/analoginputssubtab.h"
#include "controller/settings/analoginputwidget.h"
#include "controller/settings/multirangeanaloginputwidget.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/driver.h"
#include "settingstest.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/nvbutton.h"
#include "widgets/pagewidget.h"
#include "support/testregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

using namespace settingstest;

namespace {

using Input = QSharedPointer<AnalogInputConfig>;
using Pairs = QList<QPair<int, int>>;

// Both arguments count from 0: address 9 appears as channel 10 in the editor.
Input valueInput(int line, int address)
{
    auto input = Input::create();
    input->setMode(AnalogInputConfig::Value);
    input->setOutDmxLine(line);
    input->setOutAddress(address);
    return input;
}

// Both bounds belong to the range. Without a name the zone keeps the one it was created with.
QSharedPointer<AnalogInputZoneConfig> range(int from, int to, const QString& name = QString())
{
    auto zone = QSharedPointer<AnalogInputZoneConfig>::create();
    zone->setFrom(from);
    zone->setTo(to);
    if (!name.isEmpty())
        zone->setName(name);
    return zone;
}

// The order of the pairs becomes the order of the table rows. An empty list gives an input in
// range mode that has no range yet.
Input multirange(const Pairs& bounds)
{
    auto input = Input::create();
    input->setMode(AnalogInputConfig::Multirange);
    for (const auto& b : bounds)
        input->addMultizone(range(b.first, b.second, QStringLiteral("R")));
    return input;
}

} // namespace

class TestAnalogInputs : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;

    // The caller owns the widget, which has no parent. The project stays in m_project because the
    // widget gets a plain pointer to it, so the widget has to go before cleanup() frees the
    // project. It is shown because a child's isVisible() is false while its window is hidden.
    AnalogInputWidget* editor(const QString& family = QStringLiteral("NV296"), bool analog = false)
    {
        m_project = project(family);
        auto* widget = new AnalogInputWidget(analog, false);
        widget->setAllowMultiple(true);
        widget->setProject(m_project.get());
        widget->show();
        return widget;
    }

private slots:
    // Runs before each test, so no scripted answer is left over from the one before.
    void init() { ScriptedPrompts::install(); }
    // Runs after a failed test too, so the scripted prompts do not stay installed. The widgets,
    // local to the test, are gone by then and the project can be freed.
    void cleanup()
    {
        UserPrompts::install(nullptr);
        m_project.reset();
    }

    // The editor.

    void emptyAndMixedSelections()
    {
        std::unique_ptr<AnalogInputWidget> widget(editor());
        QVERIFY(!widget->isEnabled());
        QCOMPARE(child<QComboBox>(widget.get(), "functionCombo")->currentIndex(), -1);

        auto onOff = Input::create();
        onOff->setMode(AnalogInputConfig::OnOff);
        auto value = valueInput(0, 3);
        QSignalSpy changed(widget.get(), &AnalogInputWidget::changed);
        // Inputs in different modes have no common function, so the combo box shows none, and
        // settings that belong to one mode are disabled.
        widget->setChannels({onOff, value});
        QVERIFY(widget->isEnabled());
        QCOMPARE(child<QComboBox>(widget.get(), "functionCombo")->currentIndex(), -1);
        QVERIFY(!child<QComboBox>(widget.get(), "mergeCombo")->isEnabled());
        QVERIFY(!child<QSpinBox>(widget.get(), "hystLoSpinBox")->isEnabled());
        // The keys go to a box that must not take them: the address stays 3 and no change is
        // reported.
        typeValue(child<QSpinBox>(widget.get(), "channelSpinBox"), QStringLiteral("77"));
        QCOMPARE(value->getOutAddress(), 3);
        QCOMPARE(changed.count(), 0);

        // Choosing a mode writes it to both.
        auto* function = child<QComboBox>(widget.get(), "functionCombo");
        function->setCurrentIndex(function->findText(QStringLiteral("Value")));
        QCOMPARE(onOff->getMode(), AnalogInputConfig::Value);
        // One signal for the whole selection, not one per input.
        QCOMPARE(changed.count(), 1);
    }

    void mergeModes()
    {
        std::unique_ptr<AnalogInputWidget> widget(editor());
        auto a = valueInput(0, 1);
        auto b = valueInput(0, 2);
        // The other input keeps its default merge mode, so the two differ and the box shows no
        // entry until one is chosen for both.
        b->setMergeMode(AnalogInputConfig::Multiply);
        widget->setChannels({a, b});
        auto* merge = child<QComboBox>(widget.get(), "mergeCombo");
        QCOMPARE(merge->currentIndex(), -1);
        merge->setCurrentIndex(merge->findText(QStringLiteral("Average")));
        QCOMPARE(a->getMergeMode(), AnalogInputConfig::AverageMerge);
        QCOMPARE(b->getMergeMode(), AnalogInputConfig::AverageMerge);
        QCOMPARE(merge->currentText(), QStringLiteral("Average"));
    }

    // The editor sums up several outputs as one line, one start channel and an increment mark. A
    // line index of -1 means the inputs are on different lines.
    void outputSummary_data()
    {
        QTest::addColumn<Pairs>("outputs");
        QTest::addColumn<int>("lineIndex");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("inc");
        QTest::newRow("two lines") << Pairs({{1, 3}, {0, 7}}) << -1 << 8 << false;
        // The lowest address, 4, gives channel 5 whatever the order of the inputs. Distinct
        // addresses tick the box even with gaps between them.
        QTest::newRow("one line, distinct") << Pairs({{0, 9}, {0, 20}, {0, 4}}) << 0 << 5 << true;
        // Two inputs on one address do not increment, so the box stays clear and the shared
        // address 9 shows as channel 10.
        QTest::newRow("same address") << Pairs({{0, 9}, {0, 9}}) << 0 << 10 << false;
        // A single input counts as incrementing.
        QTest::newRow("second line") << Pairs({{1, 100}}) << 1 << 101 << true;
    }

    void outputSummary()
    {
        QFETCH(Pairs, outputs);
        QFETCH(int, lineIndex);
        QFETCH(int, channel);
        QFETCH(bool, inc);
        std::unique_ptr<AnalogInputWidget> widget(editor());
        QList<Input> inputs;
        for (const auto& output : outputs)
            inputs.append(valueInput(output.first, output.second));
        widget->setChannels(inputs);
        QCOMPARE(child<QComboBox>(widget.get(), "lineCombo")->currentIndex(), lineIndex);
        QCOMPARE(child<QSpinBox>(widget.get(), "channelSpinBox")->value(), channel);
        QCOMPARE(child<QCheckBox>(widget.get(), "incCheckBox")->isChecked(), inc);
    }

    void hysteresisLevels()
    {
        std::unique_ptr<AnalogInputWidget> widget(editor(QStringLiteral("NV515")));
        auto a = Input::create();
        auto b = Input::create();
        for (const Input& input : {a, b})
            input->setMode(AnalogInputConfig::OnOff);
        a->setHystLo(50);
        b->setHystLo(60);
        widget->setChannels({a, b});
        auto* low = child<QSpinBox>(widget.get(), "hystLoSpinBox");
        // The levels 50 and 60 differ, so the box is blank rather than showing one of them.
        QCOMPARE(low->text(), QString());
        typeValue(low, QStringLiteral("70"));
        QCOMPARE(a->hystLvlLo(), 70);
        QCOMPARE(b->hystLvlLo(), 70);
        // Typing the low level leaves the high one at its default of 170.
        QCOMPARE(a->hystLvlHi(), 170);

        // Voltages beside the levels of an analog input.
        std::unique_ptr<AnalogInputWidget> analog(editor(QStringLiteral("NV515"), true));
        auto c = Input::create();
        c->setMode(AnalogInputConfig::OnOff);
        analog->setChannels({c});
        // The 0 to 255 scale stands for 0 to 10 V: the default low level 85 gives 85 / 25.5 = 3.33
        // V, and the high level 170 gives 6.67 V.
        QCOMPARE(child<QLabel>(analog.get(), "voltLoLabel")->text(), QStringLiteral("3.33 V"));
        QCOMPARE(child<QLabel>(analog.get(), "voltHiLabel")->text(), QStringLiteral("6.67 V"));
        // The low level has to stay below the high one: 170 - 1 = 169.
        QCOMPARE(child<QSpinBox>(analog.get(), "hystLoSpinBox")->maximum(), 169);
    }

    // Three inputs start at channel 511, which is address 510. The first two take 510 and 511, the
    // last address of a line, and the third is left over. The expected pairs are line and address,
    // and the flag tells whether the overflow note shows.
    void incrementingFromTheLastChannels_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<Pairs>("expected");
        QTest::addColumn<bool>("note");
        // The third input moves on to the first address of the second line, so nothing is left
        // unplaced and no note appears.
        QTest::newRow("NV296 spills into line 2") << "NV296" << Pairs({{0, 510}, {0, 511}, {1, 0}})
                                                  << false;
        // Elsewhere the last input does not fit and keeps its output.
        QTest::newRow("NV515 stops at the last channel") << "NV515"
                                                         << Pairs({{0, 510}, {0, 511}, {0, 2}})
                                                         << true;
    }

    void incrementingFromTheLastChannels()
    {
        QFETCH(QString, family);
        QFETCH(Pairs, expected);
        QFETCH(bool, note);
        std::unique_ptr<AnalogInputWidget> widget(editor(family));
        // Consecutive addresses, so the increment box comes up ticked and the one channel set
        // below is spread over all three inputs.
        const QList<Input> inputs{valueInput(0, 0), valueInput(0, 1), valueInput(0, 2)};
        widget->setChannels(inputs);
        QVERIFY(child<QCheckBox>(widget.get(), "incCheckBox")->isChecked());
        auto* channel = child<QSpinBox>(widget.get(), "channelSpinBox");
        // The limit is the end of the line even for three inputs; it is not lowered to 510 to make
        // them fit.
        QCOMPARE(channel->maximum(), 512);
        channel->setValue(511);
        for (int i = 0; i < inputs.size(); ++i) {
            QCOMPARE(inputs.at(i)->outDmxLine(), expected.at(i).first);
            QCOMPARE(inputs.at(i)->getOutAddress(), expected.at(i).second);
        }
        QCOMPARE(child<QLabel>(widget.get(), "overflowLabel")->isVisible(), note);
    }

    void multirangeOnlyWhereOffered()
    {
        std::unique_ptr<AnalogInputWidget> widget(editor(QStringLiteral("NV517")));
        auto* function = child<QComboBox>(widget.get(), "functionCombo");
        QVERIFY(function->findText(QStringLiteral("Multirange")) >= 0);
        // A family name for which the range mode is not offered. Changing the project must take
        // the entry out of a list that has already been filled.
        Project other(QStringLiteral("NV999"));
        widget->setProject(&other);
        QCOMPARE(function->findText(QStringLiteral("Multirange")), -1);
        // The local project is destroyed before the widget, which was declared earlier, so it is
        // detached first.
        widget->setProject(nullptr);
    }

    // The range table.

    void overlapWarning_data()
    {
        QTest::addColumn<Pairs>("ranges");
        QTest::addColumn<QString>("warning");
        // Numbers count rows from 1. The third range touches neither of the others and is not
        // named.
        QTest::newRow("two of three") << Pairs({{0, 100}, {50, 150}, {200, 255}})
                                      << "Ranges 1, 2 are overlapping!";
        // A long run of neighbouring numbers is shortened to a span, while a pair is written out
        // with a comma.
        QTest::newRow("seven full") << Pairs({{0, 255}, {0, 255}, {0, 255}, {0, 255}, {0, 255},
                                                                 {0, 255}, {0, 255}})
                                    << "Ranges 1-7 are overlapping!";
        // 5-15 overlaps 0-10, and 8-9 lies inside both. The rows in between are clear, so the
        // numbers are listed singly.
        QTest::newRow("first, third, sixth") << Pairs({{0, 10}, {20, 30}, {5, 15}, {40, 50},
                                                                          {60, 70}, {8, 9}})
                                             << "Ranges 1, 3, 6 are overlapping!";
        // The value 100 belongs to both ranges, because bounds are inclusive. In the next case the
        // second starts at 101 and there is no warning.
        QTest::newRow("touching") << Pairs({{0, 100}, {100, 200}}) << "Ranges 1, 2 are overlapping!";
        QTest::newRow("adjacent") << Pairs({{0, 100}, {101, 200}}) << "";
    }

    void overlapWarning()
    {
        QFETCH(Pairs, ranges);
        QFETCH(QString, warning);
        MultirangeAnalogInputWidget table(true);
        table.show();
        table.setChannels({multirange(ranges)});
        QVERIFY(table.isEnabled());
        QCOMPARE(table.table()->rowCount(), ranges.size());
        QCOMPARE(table.isWarningShown(), !warning.isEmpty());
        // The text is compared only when a warning is due; for the clear case the hidden state
        // above is the whole check.
        if (!warning.isEmpty())
            QCOMPARE(table.warning()->text(), warning);
    }

    void addingAndNaming()
    {
        MultirangeAnalogInputWidget table(true);
        table.show();
        auto empty = multirange({});
        table.setChannels({empty});
        // With no range yet, the new one covers the full scale from 0 to 255 and takes number 1.
        table.addAction()->trigger();
        QCOMPARE(empty->getMultizonesCount(), 1);
        QCOMPARE(empty->getMultizone(0)->getName(), QStringLiteral("Range 1"));
        QCOMPARE(empty->getMultizone(0)->getFrom(), 0);
        QCOMPARE(empty->getMultizone(0)->getTo(), 255);

        // Into the gap before the selected row.
        auto gap = multirange({{0, 49}, {100, 149}});
        table.setChannels({gap});
        // The new range goes in front of the selected row and fills what is free there: after 49
        // and before 100, so 50 to 99. The selected range moves on to index 2.
        table.table()->selectRow(1);
        table.addAction()->trigger();
        QCOMPARE(gap->getMultizonesCount(), 3);
        QCOMPARE(gap->getMultizone(1)->getFrom(), 50);
        QCOMPARE(gap->getMultizone(1)->getTo(), 99);
        QCOMPARE(gap->getMultizone(2)->getFrom(), 100);
        QCOMPARE(table.table()->rowCount(), 3);

        // Between touching ranges: still a range that ends where it starts or later.
        auto touching = multirange({{0, 99}, {100, 200}});
        table.setChannels({touching});
        table.table()->selectRow(1);
        table.addAction()->trigger();
        // Nothing is free between 99 and 100, so the exact place is left open; the bounds just may
        // not be reversed.
        QVERIFY(touching->getMultizone(1)->getFrom() <= touching->getMultizone(1)->getTo());

        auto named = Input::create();
        named->setMode(AnalogInputConfig::Multirange);
        named->addMultizone(range(0, 10, QStringLiteral("Range 2")));
        named->addMultizone(range(20, 30, QStringLiteral("Treble Range 7")));
        table.setChannels({named});
        table.addAction()->trigger();
        // The number follows the highest one ending an existing name, even in "Treble Range 7": 7
        // + 1 = 8. Counting the ranges would have given 3.
        QCOMPARE(named->getMultizone(2)->getName(), QStringLiteral("Range 8"));

        // Typing a name renames at once; the voltage column follows the bounds.
        auto* name = qobject_cast<QLineEdit*>(table.table()->cellWidget(0, 0));
        // The typed letter is added at the end of the name and reaches the range without Enter or
        // a change of focus.
        QTest::keyClicks(name, QStringLiteral("x"));
        QCOMPARE(named->getMultizone(0)->getName(), QStringLiteral("Range 2x"));
        auto* from = qobject_cast<QSpinBox*>(table.table()->cellWidget(0, 1));
        auto* to = qobject_cast<QSpinBox*>(table.table()->cellWidget(0, 2));
        // The upper bound is raised first. The range is 0 to 10, so a lower bound of 50 would lie
        // above its end if it were set before.
        to->setValue(100);
        from->setValue(50);
        QCOMPARE(named->getMultizone(0)->getFrom(), 50);
        // 255 steps make 10 V: 50 / 25.5 = 1.96 and 100 / 25.5 = 3.92.
        QCOMPARE(table.table()->item(0, 3)->text(), QStringLiteral("1.96 - 3.92 V"));

        // The table shows the ranges of one input; with two selected it is emptied and disabled.
        table.setChannels({named, gap});
        QVERIFY(!table.isEnabled());
        QCOMPARE(table.table()->rowCount(), 0);
    }

    void deletingAsksFirst()
    {
        // init() installed this object, which is what makes the cast valid.
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        MultirangeAnalogInputWidget table(false);
        table.show();
        auto input = multirange({{0, 10}, {20, 30}, {40, 50}});
        table.setChannels({input});
        // The answer has to be queued before the action is triggered, since the question is asked
        // and answered inside that call.
        prompts->buttons.enqueue(UserPrompts::Cancel);
        table.removeAction()->trigger();
        QCOMPARE(prompts->asked.last().title, QStringLiteral("Confirm delete ranges"));
        QCOMPARE(input->getMultizonesCount(), 3);
        prompts->buttons.enqueue(UserPrompts::Ok);
        table.removeAction()->trigger();
        QCOMPARE(input->getMultizonesCount(), 2);
        // No row was selected, so the last range went: 0-10 and 20-30 remain.
        QCOMPARE(input->getMultizone(1)->getFrom(), 20);
        table.table()->selectRow(0);
        prompts->buttons.enqueue(UserPrompts::Ok);
        table.removeAction()->trigger();
        QCOMPARE(input->getMultizonesCount(), 1);
        // With row 0 selected, that range is removed instead, and 20-30 moves up to index 0.
        QCOMPARE(input->getMultizone(0)->getFrom(), 20);
        QCOMPARE(table.table()->rowCount(), 1);
    }

    // The analog inputs page.

    void addingExternalInputs()
    {
        auto built = project(QStringLiteral("NV515"));
        const QSharedPointer<AnalogModule> external =
            built->getSystemSettings()->getMasterDriver()->getExternalAnalogInputs();
        for (int i = 0; i < 3; ++i)
            external->addInput();
        // Moves the third input from address 2 to 3, which leaves a gap at 2 for the add button to
        // find.
        external->setInputAddress(external->getInputAtIndex(2), 3);
        QCOMPARE(external->addresses(), QList<int>({0, 1, 3}));
        // Taken before the page sees the project. Showing the page must not change a stored value,
        // and the comparison names the first one that did.
        const QStringList before = ProjectSnapshot::take(*built);
        AnalogInputsSubTab page;
        page.resize(900, 700);
        page.show();
        page.setProject(built.get());
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
        QCOMPARE(page.builtInList()->inputCount(), 4);
        QCOMPARE(page.builtInList()->pages().at(0)->getLabel(), QStringLiteral("Input 1"));
        // The address of a built-in input is fixed, so its editor has no box for it.
        QVERIFY(!page.builtInList()->editors().at(0)->findChild<QSpinBox*>(QStringLiteral("addressSpinBox")));

        QTest::mouseClick(page.addButton(), Qt::LeftButton);
        QCOMPARE(external->inputsCount(), 4);
        // The new input takes the free address 2, shown as "Input 3", and not the one after the
        // highest. It is still appended as the last page, behind "Input 4".
        QCOMPARE(page.externalList()->pages().last()->getLabel(), QStringLiteral("Input 3"));
        // Ends only if each click adds an input. At 64 the module is full and the button must turn
        // itself off.
        while (external->inputsCount() < 64)
            QTest::mouseClick(page.addButton(), Qt::LeftButton);
        QVERIFY(!page.addButton()->isEnabled());
        QTest::mouseClick(page.removeButton(), Qt::LeftButton);
        QCOMPARE(external->inputsCount(), 63);
        QCOMPARE(page.externalList()->pages().size(), 63);
        // One removal makes room again, so the button comes back.
        QVERIFY(page.addButton()->isEnabled());
    }

    void readdressing()
    {
        auto built = project(QStringLiteral("NV296"));
        const QSharedPointer<AnalogModule> external =
            built->getSystemSettings()->getMasterDriver()->getExternalAnalogInputs();
        // The three inputs take the addresses 0, 1 and 2, so the first can move only past the
        // third.
        for (int i = 0; i < 3; ++i)
            external->addInput();
        AnalogInputsSubTab page;
        page.show();
        page.setProject(built.get());
        AnalogInputWidget* first = page.externalList()->editors().at(0);
        auto* address = child<QSpinBox>(first, "addressSpinBox");
        QCOMPARE(address->maximum(), 256);
        typeValue(address, QStringLiteral("3")); // address 2, taken
        // Typed 3 means address 2, which the third input holds. The edit goes on to the next free
        // address, 3, and the box then corrects itself to 4.
        QCOMPARE(external->getAddressAtIndex(0), 3);
        QCOMPARE(address->value(), 4);
        // The page title follows the address that was really taken, not the number typed.
        QCOMPARE(page.externalList()->pages().at(0)->getLabel(), QStringLiteral("Input 4"));

        // An edit in the editor reaches the input it shows.
        auto* function = child<QComboBox>(first, "functionCombo");
        function->setCurrentIndex(function->findText(QStringLiteral("On/Off")));
        QCOMPARE(external->getInputAtIndex(0)->getMode(), AnalogInputConfig::OnOff);
    }
};

NV_TEST_MAIN(TestAnalogInputs)
#include "tst_analoginputs.moc"
