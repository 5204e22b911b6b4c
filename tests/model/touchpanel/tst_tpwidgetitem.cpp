/*
 * Checks the look classes of the touch panel widgets with Qt Test: their equality, copying,
 * default values, change signals and lists of brushes, fonts and pens. The free helpers turn a
 * look into dotted property paths such as shadow.color, and resolve() finds the same property
 * again on another instance, so one path can be changed in a source look and checked in its
 * copies. The table in allKinds() feeds the data-driven tests, several of which pick its entries
 * by position. Most remaining tests build a look or record directly and check a single rule of its
 * setters, assignment or ownership. SignalWatch counts only what is emitted after it is built, so
 * it has to exist before the copy it observes.
 */
#include "support/testenv.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpcolorpickerdisplayitem.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tplogbookpreviewitem.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tptimeredititem.h"
#include "model/touchpanel/tptimeredititemelementbutton.h"
#include "model/touchpanel/tpwidget.h"
#include "support/testregistry.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// The looks are compared and copied property by property, so these tests walk the
// meta-object: every leaf property of a look (records included, to any depth) is changed
// one at a time, and equality and both copies must follow.

namespace {

using ItemFactory = std::function<TpWidgetItem*()>;

// One property that is not itself an object, together with the object to read it from. The owner
// pointer is borrowed from the look that was walked and dies with it, so tests carry only the path
// from one instance to another.
struct Leaf
{
    QObject* owner;
    QMetaProperty property;
    QString path;
};

// The default label font at another pixel size.
QFont labelFont(int pixelSize)
{
    QFont font = TpLabelBase::defaultFont();
    font.setPixelSize(pixelSize);
    return font;
}

// Decides between branch and leaf for all the walkers here: a pointer to a QObject class is
// descended into, while anything else, shared pointers to pictures included, counts as a value.
bool isObjectProperty(const QMetaProperty& property)
{
    return QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject;
}

// Reads a child through the generic QObject pointer, so the walkers need not know the record
// classes. Except for collectFills(), the callers use the result without a null check, so the
// object properties of a look under test must be set.
QObject* childOf(QObject* owner, const QMetaProperty& property)
{
    return property.read(owner).value<QObject*>();
}

// Depth-first walk that appends leaves in property order. There is no guard against cycles, so the
// object properties must form a tree; a property pointing back to its parent would recurse without
// end.
void collectLeaves(QObject* object, const QString& prefix, QList<Leaf>& leaves)
{
    const QMetaObject* meta = object->metaObject();
    // Starting after QObject's own properties leaves out objectName, which is not part of a look's
    // appearance.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString path = prefix + QString::fromLatin1(property.name());
        if (isObjectProperty(property))
            collectLeaves(childOf(object, property), path + ".", leaves);
        else
            leaves.append({ object, property, path });
    }
}

// Follows a dotted path from the root and returns the object that holds the last part. For
// "shadow.color", step 0 moves from the look to its shadow, and step 1 is the last part, so the
// colour property is stored and the shadow returned. An unknown name returns null and leaves
// leafProperty untouched.
QObject* resolve(QObject* root, const QString& path, QMetaProperty* leafProperty)
{
    QObject* object = root;
    const QStringList parts = path.split('.');
    for (int i = 0; i < parts.size(); ++i) {
        const int index = object->metaObject()->indexOfProperty(parts.at(i).toLatin1());
        if (index < 0)
            return nullptr;
        const QMetaProperty property = object->metaObject()->property(index);
        if (i == parts.size() - 1) {
            *leafProperty = property;
            return object;
        }
        object = childOf(object, property);
    }
    return nullptr;
}

// Gives the number behind an enum or flags value, whether the variant holds a plain int or the
// enum type itself.
int enumValue(const QVariant& value)
{
    // convert() changes the variant in place even when it fails, so it works on a duplicate and
    // the original storage stays intact for the fallback below.
    QVariant asInt = value;
    if (asInt.convert(QMetaType::Int))
        return asInt.toInt();
    // Reached when no conversion to int is known for the type. The raw storage is read as an int,
    // which holds only for enums and flags as wide as an int.
    return *static_cast<const int*>(value.constData());
}

// Hands out the same picture on each call, so tests can compare by pointer. The first call creates
// it and it lives until the program ends.
QSharedPointer<TpImageResource> testPicture()
{
    static QSharedPointer<TpImageResource> picture = QSharedPointer<TpImageResource>::create(static_cast<QObject*>(nullptr));
    return picture;
}

// A value of the leaf's type that differs from the current one.
QVariant otherValue(const QMetaProperty& property, const QVariant& current)
{
    // Enums come first because their type ids are not among the cases of the switch below; the new
    // value is returned as a plain int, which QMetaProperty::write() accepts for an enum property.
    if (property.isEnumType()) {
        const QMetaEnum meta = property.enumerator();
        const int now = enumValue(current);
        // Toggling one key gives a different value whether or not it was set, provided that the
        // last key is not zero. With a last key of 32, a current value of 63 would become 31, and
        // 31 would become 63.
        if (meta.isFlag())
            return now ^ meta.value(meta.keyCount() - 1);
        // Compares values rather than key positions, so a second name for the current value is
        // passed over. An enum with just one distinct value ends in the invalid variant, which
        // changeLeaf() reports as a failure.
        for (int k = 0; k < meta.keyCount(); ++k) {
            if (meta.value(k) != now)
                return meta.value(k);
        }
        return QVariant();
    }
    // The ids of these two custom types are handed out at run time and cannot be case labels, so
    // they are tested before the switch.
    const int type = property.userType();
    if (type == qMetaTypeId<QSharedPointer<TpImageResource>>())
        return QVariant::fromValue(testPicture());
    if (type == qMetaTypeId<TpTimerData>()) {
        TpTimerData data = current.value<TpTimerData>();
        data.setYear(data.year() + 1);
        return QVariant::fromValue(data);
    }
    switch (type) {
    case QMetaType::Int:
        return current.toInt() + 3;
    case QMetaType::Double:
        // The step ignores the range that makes sense for a property: an opacity of 1.0 becomes
        // 2.5. A setter that limited its value back to the current one would make changeLeaf()
        // fail.
        return current.toDouble() + 1.5;
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::QString:
        return current.toString() + "x";
    case QMetaType::QUrl:
        return QUrl("qrc:/other.png");
    case QMetaType::QColor:
        // Two candidates are needed so that a leaf which already has the first colour still
        // changes.
        return current.value<QColor>() == QColor(12, 34, 56) ? QColor(65, 43, 21) : QColor(12, 34, 56);
    case QMetaType::QFont: {
        QFont font = current.value<QFont>();
        // A font sized in points reports a pixel size of -1 and gets 17 here, as happens for a
        // default-constructed QFont. A label font of 24 pixels becomes 29.
        font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() + 5 : 17);
        return font;
    }
    default:
        // A leaf of a type not handled above cannot be changed, and the tests then fail on its
        // path. A new property type in a look therefore needs its own branch here instead of
        // slipping through unchecked.
        return QVariant();
    }
}

// Unwraps enums, pictures and timer data before comparing, since QVariant's own comparison is not
// dependable for custom types without registered comparators. Pictures are equal only when both
// sides share the same object, not when their contents match.
bool sameValue(const QMetaProperty& property, const QVariant& a, const QVariant& b)
{
    if (property.isEnumType())
        return enumValue(a) == enumValue(b);
    if (property.userType() == qMetaTypeId<QSharedPointer<TpImageResource>>())
        return a.value<QSharedPointer<TpImageResource>>() == b.value<QSharedPointer<TpImageResource>>();
    if (property.userType() == qMetaTypeId<TpTimerData>())
        return a.value<TpTimerData>() == b.value<TpTimerData>();
    return a == b;
}

// The first leaf path whose values differ, outside the paths skipped; empty when none.
QString firstDifference(QObject* a, QObject* b, const QStringList& skipped, const QString& prefix = QString())
{
    // The properties come from the first object and are used to read the second as well, so both
    // must be of the same class.
    const QMetaObject* meta = a->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString path = prefix + QString::fromLatin1(property.name());
        // Skipped paths are matched whole, unlike the prefixes of startsWithAny(). Naming "shadow"
        // drops the entire record because the check comes before the descent, whereas "calendar."
        // with its dot would skip nothing.
        if (skipped.contains(path))
            continue;
        if (isObjectProperty(property)) {
            const QString inner = firstDifference(childOf(a, property), childOf(b, property), skipped, path + ".");
            if (!inner.isEmpty())
                return inner;
        } else if (!sameValue(property, property.read(a), property.read(b))) {
            return path;
        }
    }
    return QString();
}

// Every notify signal of every object of a look, to tell which ones a copy fires.
struct SignalWatch
{
    // The spies are held by shared pointer because QSignalSpy cannot be copied, which the elements
    // of a QList must allow.
    QList<QPair<QString, std::shared_ptr<QSignalSpy>>> spies;

    explicit SignalWatch(QObject* object, const QString& prefix = QString())
    {
        watch(object, prefix);
    }

    // Object properties get a spy of their own besides the spies on their contents. A copy that
    // swapped the shadow object instead of filling it would thus show up as "shadow", not merely
    // as "shadow.color".
    void watch(QObject* object, const QString& prefix)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QString path = prefix + QString::fromLatin1(property.name());
            spies.append({ path, std::make_shared<QSignalSpy>(object, property.notifySignal()) });
            if (isObjectProperty(property))
                watch(childOf(object, property), path + ".");
        }
    }

    // Lists paths in the order the properties were walked, not in the order of emission, and names
    // a path once however often its signal fired. Callers that compare the list sort it first.
    QStringList fired() const
    {
        QStringList paths;
        for (const auto& spy : spies) {
            if (spy.second->count() > 0)
                paths << spy.first;
        }
        return paths;
    }
};

// One row of the table of looks: how to build a fresh one, and which leaves are exempt from
// equality or from copying. The factory returns an unparented object that the caller must delete.
struct Kind
{
    const char* name;
    ItemFactory make;
    QStringList notCompared; // leaf path prefixes that equality ignores
    QStringList notCopied;   // leaf path prefixes that the copies leave alone
};

// The order is part of the contract: defaults_data() and setImageByBrushIndex_data() address the
// entries as k[0] to k[10], and otherKindsGiveOnlyOpacityAndShadow_data() relies on the rectangle
// at 0 and the clock at 4. Add new kinds at the end.
QList<Kind> allKinds()
{
    // The trailing dots matter. "clock." exempts what lies inside the clock's face, while a bare
    // "clock" would also match clockType and clockDescription and stop the test from demanding
    // that equality sees them.
    QStringList clockParts;
    clockParts << "calendar." << "clock.";
    return {
        { "rectangle", [] { return new TpItemRectangle; }, {}, {} },
        { "slider track", [] { return new TpSliderBackgroundItem; }, {}, {} },
        { "slider handle", [] { return new TpSliderHandleItem; }, {}, {} },
        { "indicator", [] { return new TpIndicatorItem; }, {}, {} },
        { "clock", [] { return new TpClockItem; }, clockParts, {} },
        { "timer display", [] { return new TpTimerDisplayItem; }, {}, {} },
        { "timer edit", [] { return new TpTimerEditItem; }, { "timerData" }, { "timerData" } },
        { "colour picker display", [] { return new TpColorPickerDisplayItem; }, {}, {} },
        { "colour picker edit", [] { return new TpColorPickerEditItem; }, {}, {} },
        { "log book preview", [] { return new TpLogBookPreviewItem; }, {}, {} },
        { "log book full", [] { return new TpLogBookFullItem; }, {}, {} },
    };
}

// An empty list matches nothing, so a kind without exemptions is checked in full. A list holding
// one empty string matches any path, which is how tests ask leafPaths() for all leaves.
bool startsWithAny(const QString& path, const QStringList& prefixes)
{
    for (const QString& prefix : prefixes) {
        if (path == prefix || path.startsWith(prefix))
            return true;
    }
    return false;
}

// Returns plain strings, so the result stays usable after the look is gone and can be applied to
// other instances of the same class.
QStringList leafPaths(QObject* item, const QStringList& prefixes)
{
    QList<Leaf> leaves;
    collectLeaves(item, QString(), leaves);
    QStringList paths;
    for (const Leaf& leaf : leaves) {
        if (startsWithAny(leaf.path, prefixes))
            paths << leaf.path;
    }
    return paths;
}

// Changes one leaf to a different value and tells whether that worked. An unknown path, an
// unsupported type or a refused write gives false.
bool changeLeaf(QObject* root, const QString& path)
{
    QMetaProperty property;
    QObject* owner = resolve(root, path, &property);
    if (!owner)
        return false;
    const QVariant before = property.read(owner);
    const QVariant value = otherValue(property, before);
    if (!value.isValid() || !property.write(owner, value))
        return false;
    // Reading back catches a setter that accepts the write but keeps the old value; without this a
    // test could go on with two looks that do not differ at all.
    return !sameValue(property, property.read(owner), before);
}

// The fills a look holds, found through its properties rather than its own list: its
// brushes and those of the looks inside it (a dialog button's states), to any depth. A
// brush of a part that is no look (a clock's face and calendar) is no fill of the file's.
void collectFills(QObject* object, QList<TpBrush*>& fills, QSet<QObject*>& seen)
{
    // The set of visited objects ends the recursion when properties share an object or point back
    // to one already walked, and null parts are dropped here too.
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    const QMetaObject* meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!isObjectProperty(property))
            continue;
        QObject* part = childOf(object, property);
        if (auto* brush = qobject_cast<TpBrush*>(part)) {
            // Only the direct holder decides: a brush on a clock's calendar is reached but not
            // counted, because the calendar is no look. The walk still goes through such parts, so
            // a look further down contributes its brushes.
            if (qobject_cast<TpWidgetItem*>(object) && !fills.contains(brush))
                fills.append(brush);
        } else {
            collectFills(part, fills, seen);
        }
    }
}

} // namespace

// Lets a factory travel through a QTest data column. The macro specialises a template of Qt's
// global namespace, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ItemFactory)

class TestTpWidgetItem : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other test functions, so the types are known by the time
    // the first spy is made.
    void initTestCase()
    {
        // Signal argument types, so that the spies can record them.
        qRegisterMetaType<Qt::Alignment>();
        qRegisterMetaType<GeometryEnums::GeometryType>();
        qRegisterMetaType<TpSliderValue::ValueMode>();
        qRegisterMetaType<TpIndicatorItem::IndicatorType>();
        qRegisterMetaType<TpClockItem::ClockType>();
        qRegisterMetaType<TpClockItem::ClockDescription>();
        qRegisterMetaType<TpTimerDisplayItem::Sections>();
        qRegisterMetaType<TpTimerDisplayItem::HourFormat>();
        qRegisterMetaType<TpTimerDisplayItem::WeekDayFormat>();
        qRegisterMetaType<TpTimerDisplayItem::MonthFormat>();
        qRegisterMetaType<TpTimerEditItem::Theme>();
        qRegisterMetaType<TpTimerData>();
        qRegisterMetaType<QSharedPointer<TpImageResource>>();
    }

    void everyLeafIsComparedAndCopied_data()
    {
        QTest::addColumn<ItemFactory>("make");
        QTest::addColumn<QStringList>("notCompared");
        QTest::addColumn<QStringList>("notCopied");
        for (const Kind& kind : allKinds())
            QTest::newRow(kind.name) << kind.make << kind.notCompared << kind.notCopied;
    }

    // Takes one leaf at a time and builds new looks for each, so that exactly the path under test
    // separates source and targets. For "shadow.color" the source gets another colour, equality
    // must notice, and then the silent copy, the notifying copy and copy() must each carry it
    // over. Leaves exempted by the row are checked the other way round: equality must ignore them,
    // or the copies must leave them.
    void everyLeafIsComparedAndCopied()
    {
        QFETCH(ItemFactory, make);
        QFETCH(QStringList, notCompared);
        QFETCH(QStringList, notCopied);

        std::unique_ptr<TpWidgetItem> probe(make());
        const QStringList paths = leafPaths(probe.get(), { QString() });
        // These two guard the walk itself: with an empty list of paths the loop would pass without
        // testing anything. One is a direct leaf, the other proves that records are descended
        // into.
        QVERIFY(paths.contains("opacity"));
        QVERIFY(paths.contains("shadow.color"));

        for (const QString& path : paths) {
            std::unique_ptr<TpWidgetItem> source(make());
            std::unique_ptr<TpWidgetItem> silent(make());
            std::unique_ptr<TpWidgetItem> notified(make());
            QVERIFY2(*source == *silent, qPrintable(path));
            QVERIFY2(changeLeaf(source.get(), path), qPrintable("cannot change " + path));

            const bool compared = !startsWithAny(path, notCompared);
            const bool copied = !startsWithAny(path, notCopied);
            // Comparing the result with the flag tests both directions, so a leaf listed as not
            // compared fails the test if equality does react to it.
            QVERIFY2((*source != *silent) == compared, qPrintable("equality and " + path));

            // Each watch is built just before its copy; built afterwards, it would have nothing to
            // report.
            const SignalWatch silentWatch(silent.get());
            silent->copyFromOther(*source);
            const SignalWatch notifiedWatch(notified.get());
            notified->copyFromOtherNotify(*source);
            std::unique_ptr<TpWidgetItem> copy(source->copy());
            QVERIFY(copy);
            // The duplicate must have the exact class of the source, not a base class such as the
            // rectangle look for a clock. It must also have no parent, since the unique pointer is
            // its owner.
            QCOMPARE(copy->metaObject(), source->metaObject());
            QVERIFY(!copy->parent());

            for (TpWidgetItem* target : { silent.get(), notified.get(), copy.get() }) {
                // Holds even for a leaf that is not copied, because timerData, the only such
                // entry, is exempt from equality as well. A leaf that is compared but not copied
                // would fail here.
                QVERIFY2(*target == *source, qPrintable("copy of " + path));
                const QString difference = firstDifference(source.get(), target, notCopied);
                QVERIFY2(difference.isEmpty(), qPrintable("after changing " + path + ", " + difference + " differs"));
                // With nothing skipped, the untouched leaf has to appear as a difference; if none
                // is found, the copy took a value it should have left alone.
                if (!copied)
                    QVERIFY2(!firstDifference(source.get(), target, {}).isEmpty(), qPrintable(path + " was copied"));
            }

            // The notifying copy signals exactly the changed value (a brush's picture also
            // moves its URL); the silent copy never signals the look's own fields.
            // Looks nested in a look (the states of dialog buttons) are assigned, which
            // copies their own plain fields without signals.
            QMetaProperty leafProperty;
            QObject* owner = resolve(source.get(), path, &leafProperty);
            // The direct owner decides. A state's own radius belongs to a nested look and is
            // expected to stay quiet, while "sendButton.pressedState.background.color" belongs to
            // a brush, whose signal is expected.
            const bool nestedLookField = owner != source.get() && qobject_cast<TpWidgetItem*>(owner);
            QStringList expected;
            if (copied && !nestedLookField)
                expected << path;
            // Cutting five characters removes "image" but keeps the dot, so "background.image"
            // becomes "background.imageUrl".
            if (path.endsWith(".image"))
                expected << path.left(path.size() - 5) + "imageUrl";
            QStringList fired = notifiedWatch.fired();
            fired.sort();
            expected.sort();
            QVERIFY2(fired == expected, qPrintable(path + " fired: " + fired.join(", ")));
            // A path without a dot is a field of the look itself and must stay quiet. Signals from
            // records, such as "shadow.color", are allowed in the silent copy too.
            for (const QString& fired : silentWatch.fired())
                QVERIFY2(fired.contains('.'), qPrintable("silent copy signalled " + fired));
        }
    }

    void otherKindsGiveOnlyOpacityAndShadow_data()
    {
        QTest::addColumn<ItemFactory>("make");
        QTest::addColumn<ItemFactory>("makeOther");
        const QList<Kind> kinds = allKinds();
        for (int i = 0; i < kinds.size(); ++i) {
            // The clock is a rectangle look, but the rectangle must not take a clock.
            const Kind& other = i == 0 ? kinds.at(4) : kinds.at(0);
            // Pairs each kind with a look of a different class: the rectangle receives a clock,
            // and the others receive a rectangle.
            QTest::newRow(kinds.at(i).name) << kinds.at(i).make << other.make;
        }
    }

    // Copying between different kinds may carry over only what all looks have in common. The
    // targets are compared with an untouched look of their own kind, so a field taken by mistake
    // shows up by its path.
    void otherKindsGiveOnlyOpacityAndShadow()
    {
        QFETCH(ItemFactory, make);
        QFETCH(ItemFactory, makeOther);
        std::unique_ptr<TpWidgetItem> other(makeOther());
        // Changing all leaves of the source first makes sure that whatever leaks into a target
        // differs from the target's default and is noticed.
        for (const QString& path : leafPaths(other.get(), { QString() }))
            QVERIFY2(changeLeaf(other.get(), path), qPrintable(path));

        std::unique_ptr<TpWidgetItem> fresh(make());
        std::unique_ptr<TpWidgetItem> silent(make());
        std::unique_ptr<TpWidgetItem> notified(make());
        silent->copyFromOther(*other);
        notified->copyFromOtherNotify(*other);
        for (TpWidgetItem* target : { silent.get(), notified.get() }) {
            QVERIFY(*target != *other);
            QCOMPARE(target->opacity(), other->opacity());
            QVERIFY(target->shadow()->sameAs(*other->shadow()));
            QCOMPARE(firstDifference(fresh.get(), target, { "opacity", "shadow" }), QString());
        }
    }

    // The base class can be created on its own, but it has no kind, its copy() returns null, and
    // its record lists are empty. Code that copies looks through the base class has to expect that
    // null.
    void plainItem()
    {
        TpWidgetItem item;
        QCOMPARE(item.itemType(), TpWidgetItem::Unknown);
        QVERIFY(!item.copy());
        QVERIFY(item.images().isEmpty() && item.fonts().isEmpty() && item.brushes().isEmpty() && item.pens().isEmpty());
        // A look compares only with looks of its own type.
        TpItemRectangle rectangle;
        QVERIFY(rectangle != item);
    }

    // Each row names a kind, a dotted path and the value a new look must have there. Enum values
    // are given as ints, because defaults() compares enums by number.
    void defaults_data()
    {
        QTest::addColumn<ItemFactory>("make");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("expected");
        const QList<Kind> k = allKinds();
        // The tag joins kind and path, as in "rectangle shadow.color", so a failing row names its
        // property directly.
        auto row = [](const Kind& kind, const char* path, const QVariant& expected) {
            QTest::addRow("%s %s", kind.name, path) << kind.make << QString(path) << expected;
        };
        // QVariant does not take a Qt::GlobalColor, so the named colours are wrapped in QColor
        // before they are passed as expected values.
        const QColor gray(Qt::gray), white(Qt::white), black(Qt::black);
        row(k[0], "opacity", 1.0);
        row(k[0], "shadow.color", black);
        row(k[0], "shadow.horizontalOffset", 10);
        row(k[0], "shadow.verticalOffset", 10);
        row(k[0], "shadow.radius", 0);
        row(k[0], "shadow.enabled", false);
        row(k[0], "background.color", gray);
        row(k[0], "background.brushType", 1);
        row(k[0], "border.color", gray);
        row(k[0], "border.penType", 0);
        row(k[0], "border.width", 0);
        row(k[0], "radius", 0);
        row(k[0], "geometryType", int(GeometryEnums::RectangleType));
        row(k[0], "label.font", TpLabelBase::defaultFont());
        row(k[0], "label.color", white);
        row(k[0], "label.alignment", int(Qt::AlignCenter));
        row(k[0], "label.textAlignment", int(Qt::AlignLeft));
        row(k[0], "label.text", QString());
        row(k[0], "label.enabled", true);
        row(k[0], "margins.theSame", false);
        row(k[1], "thickness", 20);
        row(k[1], "foreground.brushType", 0);
        row(k[1], "foreground.color", gray);
        row(k[1], "border.color", white);
        row(k[1], "border.width", 1);
        row(k[1], "labelAlignment", int(Qt::AlignCenter));
        row(k[1], "valueLabel.mode", int(TpSliderValue::PercentageMode));
        row(k[1], "valueLabel.minValue", 0.0);
        row(k[1], "valueLabel.maxValue", 255.0);
        row(k[1], "valueLabel.controlMin", 0);
        row(k[1], "valueLabel.controlMax", 255);
        row(k[1], "valueLabel.precision", 2);
        row(k[1], "valueLabel.trailingZeros", false);
        row(k[1], "valueLabel.enabled", true);
        row(k[2], "width", 25);
        row(k[2], "height", 25);
        row(k[2], "radius", 12);
        row(k[2], "font", QFont());
        row(k[2], "textColor", white);
        row(k[3], "indicatorType", int(TpIndicatorItem::RectangleIndicator));
        row(k[3], "thickness", 10);
        row(k[3], "startAngle", 0.0);
        row(k[3], "spanAngle", 360.0);
        row(k[3], "roundedCorners", true);
        row(k[3], "foreground.brushType", 1);
        row(k[4], "timeFormat", QString("hh:mm:ss"));
        row(k[4], "clockType", int(TpClockItem::DigitalClockType));
        row(k[4], "clockDescription", int(TpClockItem::FullClockDescription));
        row(k[4], "calendar.background.color", QColor(Qt::darkYellow));
        row(k[4], "clock.background.color", QColor(Qt::darkGreen));
        row(k[4], "calendar.radiusUnits", 1);
        row(k[4], "clock.visible", true);
        row(k[4], "background.color", gray);
        row(k[5], "activeSections", 63);
        row(k[5], "gap", 16);
        row(k[5], "label.color", QColor(0xa0, 0xa0, 0xa0));
        row(k[5], "label.font", labelFont(32));
        row(k[5], "sectionLabel.color", white);
        row(k[5], "sectionLabel.font", labelFont(32));
        row(k[5], "background.brushType", 0);
        row(k[5], "border.penType", 0);
        row(k[5], "sectionBackground.brushType", 0);
        row(k[5], "sectionBorder.penType", 1);
        row(k[5], "hourFormat", int(TpTimerDisplayItem::HourFormat24));
        row(k[6], "theme", int(TpTimerEditItem::LightTheme));
        row(k[6], "buttonColor", QColor());
        row(k[6], "background.color", gray);
        row(k[6], "label.color", black);
        row(k[6], "label.font", labelFont(22));
        row(k[6], "buttonsLabel.color", white);
        row(k[6], "buttonsLabel.font", labelFont(22));
        row(k[6], "shadow.color", black);
        row(k[7], "color", QColor(Qt::red));
        row(k[7], "label.text", QString("EDIT COLOR"));
        row(k[7], "label.color", black);
        row(k[7], "background.color", white);
        row(k[8], "background.color", QColor(0x50, 0x50, 0x50));
        row(k[8], "label.text", QString("Edit color"));
        row(k[8], "label.font", labelFont(80));
        row(k[8], "sendButton.inactiveState.label.text", QString("SEND"));
        row(k[8], "sendButton.pressedState.label.text", QString("SEND"));
        row(k[8], "cancelButton.pressedState.label.text", QString("CANCEL"));
        row(k[8], "cancelButton.inactiveState.label.color", white);
        row(k[8], "cancelButton.inactiveState.label.font", labelFont(32));
        row(k[8], "sendButton.pressedState.background.brushType", 0);
        row(k[8], "sendButton.borderWidth", 0);
        row(k[9], "background.color", gray);
        row(k[9], "background.brushType", 1);
        row(k[9], "border.color", gray);
        row(k[9], "border.width", 0);
        row(k[9], "border.penType", 0);
        row(k[9], "label.font", labelFont(20));
        row(k[9], "format", QString());
        row(k[9], "useCustomFormat", false);
        row(k[9], "messageFontSize", 12);
        row(k[10], "fontSize", 12);
        row(k[10], "fontFamily", QString());
    }

    void defaults()
    {
        QFETCH(ItemFactory, make);
        QFETCH(QString, path);
        QFETCH(QVariant, expected);
        std::unique_ptr<TpWidgetItem> item(make());
        QMetaProperty property;
        QObject* owner = resolve(item.get(), path, &property);
        QVERIFY(owner);
        const QVariant actual = property.read(owner);
        // The variant read from an enum property may hold the enum type while the expected one
        // holds an int, so both are reduced to ints before comparing.
        if (property.isEnumType())
            QCOMPARE(enumValue(actual), expected.toInt());
        else
            QCOMPARE(actual, expected);
    }

    void labelFontDefault()
    {
        TpLabel label;
        QCOMPARE(label.font().family(), QString("Ubuntu"));
        QCOMPARE(label.font().pixelSize(), 24);
        // fontPtr() points at the label's own font rather than a duplicate: writing through it is
        // visible in font().
        label.fontPtr()->setPixelSize(30);
        QCOMPARE(label.font().pixelSize(), 30);
    }

    // Every fill of every look of every widget type is in the look's list of brushes, the
    // list its pictures are taken from: a save, a copy and a send find a look's pictures
    // there, and a fill left out loses its picture or keeps the source's.
    void everyFillIsListed()
    {
        // isObjectProperty() judges by the registered type of a property, so these pointer types
        // are registered before the walk that has to descend into them.
        qRegisterMetaType<TpBrush*>();
        qRegisterMetaType<TpDialogButtonItem*>();
        qRegisterMetaType<TpClockSubItem*>();
        QSet<int> itemTypes;
        const QMetaEnum widgetTypes = QMetaEnum::fromType<TpWidget::WidgetType>();
        for (int w = 0; w < widgetTypes.keyCount(); ++w) {
            const QSharedPointer<TpWidget> widget = TpWidget::createShared(TpWidget::WidgetType(widgetTypes.value(w)));
            QVERIFY2(widget, widgetTypes.key(w));
            for (TpWidgetItem* item : widget->widgetItems()) {
                const QString where = QStringLiteral("%1, %2").arg(QLatin1String(widgetTypes.key(w)),
                                                                     QLatin1String(item->metaObject()->className()));
                itemTypes.insert(item->itemType());
                QList<TpBrush*> fills;
                QSet<QObject*> seen;
                collectFills(item, fills, seen);
                QVERIFY2(!fills.isEmpty(), qPrintable(where));
                const QList<TpBrush*> listed = item->brushes();
                for (TpBrush* fill : qAsConst(fills))
                    QVERIFY2(listed.contains(fill), qPrintable(where + QStringLiteral(": a fill is not listed")));
                // The fills are free of duplicates and were each found in the list, so equal sizes
                // prove that the list holds exactly these brushes, once each. A repeated or
                // foreign brush would make it longer.
                QCOMPARE(listed.size(), fills.size());

                // Each position of the list takes its own picture and shows it.
                QList<QSharedPointer<TpImageResource>> pictures;
                // A separate picture for each position is essential: with one shared picture, two
                // indexes mapped to each other's brushes would go unnoticed. All are set before
                // any is read, so a later call that overwrites an earlier brush is caught as well.
                for (int i = 0; i < listed.size(); ++i) {
                    pictures << QSharedPointer<TpImageResource>::create(static_cast<QObject*>(nullptr));
                    item->setImage(pictures.last(), i);
                }
                QCOMPARE(item->images(), pictures);
                for (int i = 0; i < listed.size(); ++i)
                    QVERIFY2(listed.at(i)->image() == pictures.at(i), qPrintable(where));
            }
        }
        // Every kind of look was seen, so a kind added later is walked too.
        const QMetaEnum kinds = QMetaEnum::fromType<TpWidgetItem::ItemType>();
        for (int k = 0; k < kinds.keyCount(); ++k) {
            // Unknown is left out because it is the kind of the bare base class, as plainItem()
            // shows.
            if (kinds.value(k) != TpWidgetItem::Unknown)
                QVERIFY2(itemTypes.contains(kinds.value(k)), kinds.key(k));
        }
    }

    // The fixed order in which files store a look's records.
    void recordLists()
    {
        // The lists are compared by pointer, so the test fixes which record stands at which
        // position, not merely how many there are or what they contain.
        TpItemRectangle rectangle;
        QCOMPARE(rectangle.brushes(), QList<TpBrush*>() << rectangle.background());
        QCOMPARE(rectangle.pens(), QList<TpPen*>() << rectangle.border());
        QCOMPARE(rectangle.fonts(), QList<QFont*>() << rectangle.label()->fontPtr());

        TpSliderBackgroundItem track;
        QCOMPARE(track.brushes(), QList<TpBrush*>() << track.background() << track.foreground());
        QCOMPARE(track.fonts(), QList<QFont*>() << track.textLabel()->fontPtr() << track.valueLabel()->fontPtr());

        TpSliderHandleItem handle;
        QCOMPARE(handle.fonts(), QList<QFont*>() << handle.label()->fontPtr());

        TpIndicatorItem indicator;
        QCOMPARE(indicator.brushes(), QList<TpBrush*>() << indicator.background() << indicator.foreground());
        // The value text comes before the label here, whereas the slider track lists its text
        // label before its value label. The order has to be looked up per look.
        QCOMPARE(indicator.fonts(), QList<QFont*>() << indicator.valueText()->fontPtr() << indicator.label()->fontPtr());
        QCOMPARE(indicator.pens(), QList<TpPen*>() << indicator.border());

        TpClockItem clock;
        // The brushes of the calendar and the clock face are not listed, although the clock holds
        // both parts.
        QCOMPARE(clock.brushes(), QList<TpBrush*>() << clock.background());

        TpTimerDisplayItem display;
        QCOMPARE(display.brushes(), QList<TpBrush*>() << display.background() << display.sectionBackground());
        QCOMPARE(display.pens(), QList<TpPen*>() << display.border() << display.sectionBorder());
        QCOMPARE(display.fonts(), QList<QFont*>() << display.label()->fontPtr() << display.sectionLabel()->fontPtr());
        // The sections' fill keeps its picture like the background's.
        const QSharedPointer<TpImageResource> section = testPicture();
        display.sectionBackground()->setImage(section);
        // images() has one entry per brush, and a brush without a picture gives a null pointer
        // instead of being left out. Positions therefore agree with those of brushes(): null for
        // the background, then the section's picture.
        QCOMPARE(display.images(), QList<QSharedPointer<TpImageResource>>() << QSharedPointer<TpImageResource>() << section);

        TpTimerEditItem edit;
        QCOMPARE(edit.brushes(), QList<TpBrush*>() << edit.background());
        QVERIFY(edit.pens().isEmpty());
        // Only the font of the main label is listed; the buttons' label has a font too, but it
        // does not appear here.
        QCOMPARE(edit.fonts(), QList<QFont*>() << edit.label()->fontPtr());
        QCOMPARE(edit.images(), QList<QSharedPointer<TpImageResource>>() << QSharedPointer<TpImageResource>());

        // The background first, as in the item record; the dialog buttons' states after,
        // in the record's order.
        TpColorPickerDisplayItem pickerDisplay;
        QCOMPARE(pickerDisplay.brushes(), QList<TpBrush*>() << pickerDisplay.background());
        TpColorPickerEditItem pickerEdit;
        QCOMPARE(pickerEdit.brushes(), QList<TpBrush*>()
                                           << pickerEdit.background()
                                           << pickerEdit.sendButton()->pressedState()->background()
                                           << pickerEdit.sendButton()->inactiveState()->background()
                                           << pickerEdit.cancelButton()->pressedState()->background()
                                           << pickerEdit.cancelButton()->inactiveState()->background());
        TpLogBookPreviewItem preview;
        QCOMPARE(preview.brushes(), QList<TpBrush*>() << preview.background());
        TpLogBookFullItem full;
        QCOMPARE(full.brushes(), QList<TpBrush*>() << full.background());
        // The element type is spelled out because the four addresses have different pointer types,
        // from which the loop could not deduce a common one. These looks list no fonts or pens
        // even though some of them have labels or a border.
        for (TpWidgetItem* item : std::initializer_list<TpWidgetItem*> { &pickerDisplay, &pickerEdit, &preview, &full }) {
            QVERIFY(item->fonts().isEmpty());
            QVERIFY(item->pens().isEmpty());
            item->setImage(testPicture(), 0);
            QCOMPARE(item->images().first(), testPicture());
        }
        QCOMPARE(pickerDisplay.background()->image(), testPicture());
        QCOMPARE(full.background()->imageUrl(), testPicture()->url());
    }

    void setImageByBrushIndex_data()
    {
        QTest::addColumn<ItemFactory>("make");
        QTest::addColumn<int>("brushes");
        const QList<Kind> k = allKinds();
        QTest::newRow("rectangle") << k[0].make << 1;
        QTest::newRow("slider track") << k[1].make << 2;
        QTest::newRow("slider handle") << k[2].make << 1;
        QTest::newRow("indicator") << k[3].make << 2;
        QTest::newRow("clock") << k[4].make << 1;
        QTest::newRow("timer display") << k[5].make << 2;
        QTest::newRow("timer edit") << k[6].make << 1;
        QTest::newRow("colour picker display") << k[7].make << 1;
        QTest::newRow("colour picker edit") << k[8].make << 5;
        QTest::newRow("log book preview") << k[9].make << 1;
        QTest::newRow("log book full") << k[10].make << 1;
    }

    // Tries one index below the range and three from zero up. With two brushes, 0 and 1 are taken
    // while -1 and 2 must change nothing; with one brush, 1 is already out of range.
    void setImageByBrushIndex()
    {
        QFETCH(ItemFactory, make);
        QFETCH(int, brushes);
        QSharedPointer<TpImageResource> picture(new TpImageResource(QByteArray()));
        for (int index = -1; index <= 2; ++index) {
            std::unique_ptr<TpWidgetItem> item(make());
            QCOMPARE(item->brushes().size(), brushes);
            item->setImage(picture, index);
            const bool takes = index >= 0 && index < brushes;
            for (int b = 0; b < item->brushes().size(); ++b) {
                TpBrush* brush = item->brushes().at(b);
                QCOMPARE(brush->image() == picture, takes && b == index);
                // Works because the picture's URL differs from that of a new brush even though the
                // picture has no data. A brush that was not addressed must keep its own URL.
                QCOMPARE(brush->imageUrl() == picture->url(), takes && b == index);
            }
            if (takes)
                QCOMPARE(item->images().at(index), picture);
        }
    }

    // The URL follows the picture, but not the other way round: setImage() updates both,
    // setImageUrl() touches the URL alone, and assignment derives the URL from the picture it
    // takes over.
    void brushImageCarriesItsUrl()
    {
        TpBrush brush;
        QSignalSpy imageSpy(&brush, &TpBrush::imageChanged);
        QSignalSpy urlSpy(&brush, &TpBrush::imageUrlChanged);
        QSharedPointer<TpImageResource> picture(new TpImageResource(QByteArray("junk")));
        brush.setImage(picture);
        // Setting the same picture again must not signal, hence the single count for both calls.
        brush.setImage(picture);
        QCOMPARE(imageSpy.count(), 1);
        // An undecodable picture has the bare prefix as its URL.
        QCOMPARE(brush.imageUrl(), QUrl("image://panel_texture/"));
        QCOMPARE(urlSpy.count(), 1);

        // The URL alone leaves the picture.
        brush.setImageUrl(QUrl("qrc:/elsewhere.png"));
        QCOMPARE(brush.image(), picture);

        // Assigning a brush whose URL has no picture behind it leaves no URL.
        TpBrush urlOnly(Qt::blue, 2, QUrl("image://panel_texture/abc"));
        // The source has a URL but no picture, so the target loses its earlier picture and ends up
        // with an empty URL, while colour and brush type are taken over.
        brush = urlOnly;
        QVERIFY(!brush.image());
        QCOMPARE(brush.imageUrl(), QUrl());
        QCOMPARE(brush.color(), QColor(Qt::blue));
        QCOMPARE(brush.brushType(), 2);
    }

    void settersSignalOnlyChanges()
    {
        TpWidgetItem item;
        QSignalSpy opacitySpy(&item, &TpWidgetItem::opacityChanged);
        // Opacity is compared with a tolerance: a difference of 1e-13 at 1.0 counts as no change.
        item.setOpacity(1.0 + 1e-13);
        QCOMPARE(opacitySpy.count(), 0);
        item.setOpacity(0.5);
        QCOMPARE(opacitySpy.count(), 1);
        QCOMPARE(opacitySpy.at(0).at(0).toDouble(), 0.5);

        TpSliderValue value;
        QSignalSpy minSpy(&value, &TpSliderValue::minValueChanged);
        value.setMinValue(0.0);
        QCOMPARE(minSpy.count(), 0);
        // The smallest value has no such tolerance near zero, so even 1e-300 counts as different
        // from 0.0.
        value.setMinValue(1e-300);
        QCOMPARE(minSpy.count(), 1);

        TpIndicatorItem indicator;
        QSignalSpy spanSpy(&indicator, &TpIndicatorItem::spanAngleChanged);
        // Doubles near 360 lie about 5.7e-14 apart, so the added 1e-12 does yield another number.
        // The angle setter must report it, although relative to 360 it is a far smaller step than
        // the one opacity ignores.
        indicator.setSpanAngle(360.0 + 1e-12);
        QCOMPARE(spanSpy.count(), 1);

        // A record setter swaps the pointer only; the old record stays with the look.
        TpItemRectangle rectangle;
        TpBrush* old = rectangle.background();
        QSignalSpy backgroundSpy(&rectangle, &TpItemRectangle::backgroundChanged);
        TpBrush replacement;
        rectangle.setBackground(&replacement);
        rectangle.setBackground(&replacement);
        QCOMPARE(backgroundSpy.count(), 1);
        QCOMPARE(old->parent(), &rectangle);
        // The replacement is a local declared after the rectangle and so is destroyed first.
        // Putting the old brush back keeps the rectangle from being left with a pointer to a dead
        // object.
        rectangle.setBackground(old);
    }

    void penAndMarginHelpers()
    {
        TpPen pen;
        QSignalSpy colorSpy(&pen, &TpPen::colorChanged);
        QSignalSpy widthSpy(&pen, &TpPen::widthChanged);
        // White and width 1 are already the values of a new pen, so setting them together with the
        // type must leave those two signals quiet.
        pen.setParameters(Qt::white, 1, 1);
        QCOMPARE(colorSpy.count(), 0);
        QCOMPARE(widthSpy.count(), 0);
        QCOMPARE(pen.penType(), 1);

        TpItemMargin margins;
        // The order is left, top, right, bottom, the same as in QMargins. Four different numbers
        // make any swap of sides visible.
        margins.setMargins(1, 2, 3, 4);
        QCOMPARE(margins.leftMargin(), 1);
        QCOMPARE(margins.topMargin(), 2);
        QCOMPARE(margins.rightMargin(), 3);
        QCOMPARE(margins.bottomMargin(), 4);
        QCOMPARE(margins.margins(), QMargins(1, 2, 3, 4));
        margins.setMargins(QMargins(5, 6, 7, 8));
        QCOMPARE(margins.margins(), QMargins(5, 6, 7, 8));
        margins.setMarginsUnits(1, 0, 1, 0);
        QCOMPARE(margins.leftMarginUnits(), 1);
        QCOMPARE(margins.topMarginUnits(), 0);
        QCOMPARE(margins.rightMarginUnits(), 1);
    }

    void shadowOpacity_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("percent");
        QTest::newRow("opaque") << 255 << 100;
        QTest::newRow("half") << 128 << 50;
        QTest::newRow("clear") << 0 << 0;
        // An alpha of 2 is 0.78 percent of 255 and must give 1, where cutting off the fraction
        // would give 0. In the same way 128 is 50.2 percent and gives 50.
        QTest::newRow("rounds up") << 2 << 1;
    }

    void shadowOpacity()
    {
        QFETCH(int, alpha);
        QFETCH(int, percent);
        TpShadow shadow;
        QColor color(Qt::black);
        color.setAlpha(alpha);
        shadow.setColor(color);
        QCOMPARE(shadow.opacity(), percent);
    }

    // Without trailing zeros the expected texts match general number format with as many
    // significant digits as the whole part has, plus the precision. 33.3333333 with precision 2
    // gets 2 + 2 = 4 digits and reads "33.33". With trailing zeros the precision is the fixed
    // number of decimals, so 12.5 reads "12.50".
    void displayValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<bool>("trailingZeros");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimals kept") << 12.5 << 2 << false << "12.5";
        QTest::newRow("whole") << 100.0 << 2 << false << "100";
        QTest::newRow("cut to precision") << 33.3333333 << 2 << false << "33.33";
        QTest::newRow("small") << 0.05 << 2 << false << "0.05";
        QTest::newRow("smaller") << 0.001 << 2 << false << "0.001";
        QTest::newRow("rounded to whole") << 127.5 << 0 << false << "128";
        // Five whole digits and precision 0 leave five significant digits. Rounding gives 100000,
        // which needs six, so general format switches to the exponent form.
        QTest::newRow("exponent") << 99999.6 << 0 << false << "1e+05";
        QTest::newRow("zero") << 0.0 << 2 << false << "0";
        // The minus sign must not count as a digit: one whole digit plus precision 2 gives three
        // digits, as for the positive number.
        QTest::newRow("negative like positive") << -3.14159265 << 2 << false << "-3.14";
        QTest::newRow("negative whole") << -127.5 << 0 << false << "-128";
        QTest::newRow("negative small") << -0.05 << 2 << false << "-0.05";
        QTest::newRow("trailing zeros") << 12.5 << 2 << true << "12.50";
        QTest::newRow("trailing zeros none") << 7.0 << 0 << true << "7";
        QTest::newRow("trailing zeros negative") << -2.0 << 3 << true << "-2.000";
        // The precision is the largest int, so adding the number of whole digits to it would
        // overflow. The expected text is the one for a thousand significant digits.
        QTest::newRow("huge precision") << 1.5 << 2147483647 << false << QString::number(1.5, 'g', 1000);
    }

    void displayValue()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(bool, trailingZeros);
        QFETCH(QString, text);
        TpSliderValue slider;
        QCOMPARE(slider.displayValue(value, precision, trailingZeros), text);
        // Leaving out the last argument must mean the same as passing false.
        if (!trailingZeros)
            QCOMPARE(slider.displayValue(value, precision), text);
    }

    void clockSubItemsAreReplacedLater()
    {
        TpClockItem clock;
        // A QPointer turns null when its object is deleted, which makes the moment of deletion
        // observable below.
        QPointer<TpClockSubItem> old = clock.calendar();
        QSignalSpy spy(&clock, &TpClockItem::calendarChanged);
        // Setting the current part again must do nothing; if it scheduled the old part for
        // deletion, the clock would lose the part it still uses.
        clock.setCalendar(old);
        QCOMPARE(spy.count(), 0);
        auto* replacement = new TpClockSubItem(&clock);
        clock.setCalendar(replacement);
        QCOMPARE(spy.count(), 1);
        QVERIFY(old); // still alive until the event loop runs
        // The test function does not return to an event loop, so the pending deletion is delivered
        // by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        QCOMPARE(clock.calendar(), replacement);

        // Sub-looks differ in colour only: the clocks stay equal.
        TpClockItem other;
        other.clock()->background()->setColor(Qt::cyan);
        QVERIFY(clock == other);
    }

    // A null source must be accepted and leave the look as it was; a real one is copied, including
    // values inside nested parts such as the border width of a button.
    void copyFromPointer()
    {
        TpColorPickerEditItem pickerEdit;
        pickerEdit.copyFromOtherPtr(nullptr);
        TpColorPickerEditItem pickerSource;
        pickerSource.sendButton()->setBorderWidth(4);
        pickerEdit.copyFromOtherPtr(&pickerSource);
        QCOMPARE(pickerEdit.sendButton()->borderWidth(), 4);

        TpLogBookFullItem full;
        full.copyFromOtherPtr(nullptr);
        TpLogBookFullItem fullSource;
        fullSource.setFontSize(30);
        full.copyFromOtherPtr(&fullSource);
        QCOMPARE(full.fontSize(), 30);

        TpTimerEditItem edit;
        edit.copyFromOtherPtr(nullptr);
        QVERIFY(edit == TpTimerEditItem());
    }

    // Assignment is not uniform across the classes. The rectangle takes its own fields silently
    // while its label signals; a dialog button signals its own field; the timer edit look signals
    // its theme but keeps its opacity and its schedule. For the other classes only equality after
    // the assignment is checked.
    void assignmentOperators()
    {
        TpItemRectangle rectangle, source;
        source.setOpacity(0.25);
        source.setRadius(7);
        source.label()->setText("On");
        QSignalSpy radiusSpy(&rectangle, &TpItemRectangle::radiusChanged);
        QSignalSpy textSpy(rectangle.label(), &TpLabel::textChanged);
        // The label is a record that is assigned in its turn and signals its text, whereas the
        // radius is a plain field of the look and changes without a signal.
        rectangle = source;
        QVERIFY(rectangle == source);
        QCOMPARE(radiusSpy.count(), 0);
        QCOMPARE(textSpy.count(), 1);

        TpDialogButtonItem button, buttonSource;
        buttonSource.setBorderWidth(3);
        buttonSource.pressedState()->setRadius(5);
        QSignalSpy widthSpy(&button, &TpDialogButtonItem::borderWidthChanged);
        button = buttonSource;
        QCOMPARE(widthSpy.count(), 1);
        QVERIFY(button == buttonSource);
        // Shows that equality of buttons reaches into their states, so a radius changed deep
        // inside is enough to tell them apart.
        buttonSource.inactiveState()->setRadius(9);
        QVERIFY(button != buttonSource);

        TpTimerEditItem edit, editSource;
        editSource.setTheme(TpTimerEditItem::DarkTheme);
        editSource.setOpacity(0.5);
        TpTimerData schedule;
        schedule.setYear(2030);
        editSource.setTimerData(schedule);
        QSignalSpy themeSpy(&edit, &TpTimerEditItem::themeChanged);
        // Equality is not used as the check here, because the opacity of the two looks still
        // differs after the assignment.
        edit = editSource;
        QCOMPARE(themeSpy.count(), 1);
        QCOMPARE(edit.opacity(), 1.0); // the base part stays
        QCOMPARE(edit.timerData(), TpTimerData());

        TpTimerDisplayItem display, displaySource;
        displaySource.setGap(3);
        displaySource.sectionShadow()->setRadius(4);
        display = displaySource;
        QVERIFY(display == displaySource);

        TpLogBookPreviewItem preview, previewSource;
        previewSource.setCustomFormat("yyyy");
        previewSource.newMessageLabel()->setEnabled(false);
        preview = previewSource;
        QVERIFY(preview == previewSource);

        TpColorPickerDisplayItem pickerDisplay, pickerDisplaySource;
        pickerDisplaySource.setColor(Qt::green);
        pickerDisplay = pickerDisplaySource;
        QVERIFY(pickerDisplay == pickerDisplaySource);

        TpTimerEditItemElementButton element, elementSource;
        elementSource.label()->setText("12");
        QVERIFY(element != elementSource);
        element = elementSource;
        QVERIFY(element == elementSource);
    }

    void timerSchedule()
    {
        TpTimerEditItem edit;
        QSignalSpy spy(&edit, &TpTimerEditItem::timerDataChanged);
        // An equal schedule counts as no change even though it is a different object, since the
        // comparison is by value.
        edit.setTimerData(TpTimerData());
        QCOMPARE(spy.count(), 0);
        TpTimerData schedule;
        schedule.setYear(2031);
        edit.setTimerData(schedule);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<TpTimerData>(), schedule);
        // Each of these accepts a null model and must leave the schedule set above as it is.
        edit.updateFromMinuteModel(nullptr);
        edit.updateFromHourModel(nullptr);
        edit.updateFromDayOfMonthModel(nullptr);
        edit.updateFromMonthModel(nullptr);
        edit.updateFromDayOfWeekModel(nullptr);
        QCOMPARE(edit.timerData(), schedule);
    }

    void recordsDieWithTheirLook()
    {
        auto* full = new TpLogBookFullItem;
        // The list holds guarded pointers because the records must be examined after the look is
        // gone; plain pointers could not tell whether they were deleted.
        QList<QPointer<QObject>> records { full->background(), full->nameLabel(), full->newMessageLabel(),
                                           full->oldMessageLabel(), full->shadow() };
        // The look owns its records, so deleting it must delete them too, and each guarded pointer
        // then reads as null.
        delete full;
        for (const QPointer<QObject>& record : records)
            QVERIFY(!record);
    }
};

// The test class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be
// included at the end, where the class is already complete.
NV_TEST_MAIN(TestTpWidgetItem)
#include "tst_tpwidgetitem.moc"
