/*
 * Checks how touch-panel configurations are written to JSON by TpConfigJsonSaver and read back by
 * TpConfigJsonReader. The round-trip tests build objects, save them, read the record into a copy,
 * compare the two and mostly save the copy again to compare the documents. Other tests feed
 * hand-made records to the reader to pin down what it does with missing keys, wrong kinds, unknown
 * numbers and references that do not resolve. The helpers in the unnamed namespace go through Qt
 * properties by reflection, so a property added to a look joins the round-trip test without a
 * change here. References to project elements, pages, users and pictures are stored as numbers or
 * ids, so saver and reader must be given the same project for them to come back.
 */
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpbutton.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigjsonreader.h"
#include "model/touchpanel/tpconfigjsonsaver.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsmodel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpwidget.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QtTest>

// Every stored property of every look is given a value other than its default, written,
// read back and compared leaf by leaf; the key names are checked against the document
// layout written out here by hand.

namespace {

// Properties that the document does not carry: the clock's sub-items, the timer
// schedule, a dialog button's border width, and the brush URL that follows its picture.
bool notStored(const QString& path)
{
    // The names are compared with the last part of the path, so they match at any depth: a path
    // ending in `.imageUrl` is excluded as well as a plain `imageUrl`.
    static const QStringList leaves = { "calendar", "clock", "timerData", "borderWidth", "imageUrl", "image" };
    const QString leaf = path.section(QLatin1Char('.'), -1);
    if (leaves.contains(leaf))
        return true;
    // The states of a dialog button are read without opacity and shadow.
    return (path.contains(QLatin1String("Button.")) && (leaf == QLatin1String("opacity") || path.contains(".shadow")));
}

// Tells sub-objects, which walk() enters, from plain values, which it hands to the visitor.
bool isObject(const QMetaProperty& property)
{
    // The flag is set for pointers to classes derived from QObject; the masked bits turn into the
    // bool, so value types such as QColor or an enum give false.
    return QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject;
}

// Calls `visit(owner, property, path)` for every stored leaf property below `object`.
template <class Visit>
void walk(QObject* object, const QString& prefix, Visit visit)
{
    // The meta object of the actual class is used, not that of the static type, so the properties
    // of derived looks are found through a base pointer.
    const QMetaObject* meta = object->metaObject();
    // Property indexes count the base classes first. Starting after those of QObject leaves out
    // `objectName` but keeps what the classes between QObject and the actual one declare.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString path = prefix + QString::fromLatin1(property.name());
        // This has to come before the object test: an excluded object property is then not
        // entered, and its whole subtree is left out with it.
        if (notStored(path))
            continue;
        // An object property is entered but not visited itself, and a null child is passed over.
        // Its leaves get dotted paths, the name of the owner's property before the name of the
        // child's.
        if (isObject(property)) {
            if (QObject* child = property.read(object).value<QObject*>())
                walk(child, path + QLatin1Char('.'), visit);
            continue;
        }
        visit(object, property, path);
    }
}

// A value other than the default for every leaf, different from leaf to leaf.
void scramble(QObject* root)
{
    // The counter is raised before use, so the first leaf works with 4. It starts anew with each
    // call, which makes the values the same on every run.
    int n = 3;
    walk(root, QString(), [&n](QObject* owner, const QMetaProperty& property, const QString&) {
        // Counting happens for each visited leaf, also for those whose type does not use the
        // number, so a value depends on the position of the leaf in the walk.
        ++n;
        const QVariant current = property.read(owner);
        QVariant value;
        if (property.isEnumType()) {
            const QMetaEnum e = property.enumerator();
            // Takes the last enumerator declared, which is sure to be a value the enumeration
            // holds; adding the counter as for an int could leave its range.
            value = e.value(e.keyCount() - 1);
        } else {
            // Numbers are moved away from their current value instead of being set outright. For
            // the first leaf an int of 0 becomes 4 and a double of 0 becomes 4.25; the fraction
            // shows a double that was stored as a whole number, and a quarter is exact in binary.
            switch (current.userType()) {
            case QMetaType::Int: value = current.toInt() + n; break;
            case QMetaType::Double: value = current.toDouble() + n + 0.25; break;
            case QMetaType::Bool: value = !current.toBool(); break;
            case QMetaType::QString: value = QStringLiteral("text %1").arg(n); break;
            // The alpha of 200 makes the colour translucent, so a writer that dropped the alpha
            // channel would be noticed. The remainder keeps the red part within 0 to 255.
            case QMetaType::QColor: value = QColor(n % 256, 40, 80, 200); break;
            case QMetaType::QFont: {
                QFont font;
                font.setFamily(QStringLiteral("DejaVu Sans"));
                // A size in pixels, 14 for the first leaf. Sizes in points are covered separately
                // in fontsKeepTheirSize.
                font.setPixelSize(10 + n);
                font.setWeight(QFont::Bold);
                font.setItalic(true);
                font.setUnderline(true);
                value = font;
                break;
            }
            // A type not listed keeps its value. The return leaves only the lambda, so the walk
            // goes on with the next property.
            default: return;
            }
        }
        // QMetaProperty::write() returns false when the property cannot be written or the value
        // cannot be converted, and the message then names the property. Enum properties accept the
        // plain int prepared above.
        QVERIFY2(property.write(owner, value), property.name());
    });
}

// Turns the stored state of an object into a map from path to text, so that two objects can be
// compared without relying on their own comparison operators. It uses the same walk as scramble(),
// hence both cover the same properties.
QMap<QString, QString> leaves(QObject* root)
{
    QMap<QString, QString> values;
    walk(root, QString(), [&values](QObject* owner, const QMetaProperty& property, const QString& path) {
        const QVariant v = property.read(owner);
        QString text;
        // For an enum the variant's data is read as an int, which needs enumerations with an int
        // as underlying type. The invalid colour gets a marker of its own further down, because
        // its name alone would read like opaque black.
        if (property.isEnumType())
            text = QString::number(*static_cast<const int*>(v.constData()));
        else if (v.userType() == QMetaType::QColor)
            text = v.value<QColor>().name(QColor::HexArgb) + (v.value<QColor>().isValid() ? "" : " invalid");
        else if (v.userType() == QMetaType::QFont)
            text = v.value<QFont>().toString();
        else
            text = v.toString();
        values.insert(path, text);
    });
    return values;
}

// A project with two elements of every kind that actions can target; the status numbers
// are 5 and 9, so that a number is not mistaken for a row.
void fillTargetProject(Project& project)
{
    // Two of each, so that the tests can use position 1: a reference that wrongly fell back to the
    // first element would then be noticed. Position 2 is the first one out of range.
    for (int i = 0; i < 2; ++i) {
        project.addProjectScene(QSharedPointer<ProjectScene>::create());
        project.addProjectMask(QSharedPointer<ProjectMask>::create());
        project.addProjectProgram(QSharedPointer<ProjectProgram>::create(project.getDriverType()));
        project.addProjectMovie(QSharedPointer<ProjectMovie>::create(project.getDriverType(), true));
        project.addProjectSequence(QSharedPointer<ProjectSequence>::create());
        project.addProjectStatus(QSharedPointer<ProjectStatus>::create(i == 0 ? 5 : 9));
        project.addProjectEvent(QSharedPointer<ProjectEvent>::create());
        project.addProjectDelay(QSharedPointer<ProjectDelay>::create());
        project.addProjectZone(QSharedPointer<ProjectZone>::create());
    }
}

// (kind, position) of the element references as the project stores them; position -2
// stands for the global zone.
QSharedPointer<ProjectConfigElement> targetOf(Project& project, int kind, int position)
{
    // The global zone is not an entry in the list of zones, so it has no row of its own. The tests
    // use -2 for it, while the document stores id -1 with type 9.
    if (kind == ProjectConfigElement::Zone && position == -2)
        return project.globalZone();
    // For a status the position is its number, not its row: kind 6 with position 9 gives the
    // second status created by fillTargetProject().
    return project.getProjectConfigElementAt(position, ProjectConfigElement::Type(kind));
}

// The keys of a record in sorted order, to be compared with sorted(). As the lists must be equal,
// a missing key fails a test just as an additional one does.
QStringList keysOf(const QJsonObject& object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// Takes its list by value and sorts the copy, so the expected keys can be written in any order and
// the caller's list stays as it is.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

// The resource is registered from encoded file bytes, not from pixels, hence the detour over a PNG
// in memory. It goes into the one shared instance of TouchpanelImageResources, where a reader can
// find it again by its id.
QSharedPointer<TpImageResource> makeImage(QColor color)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before QImage::save() is given it; the encoded bytes end
    // up in `bytes`.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return TouchpanelImageResources::getInstance()->addImageIfNotExists(bytes);
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and the ending `_data`, or
// once if there is none. A failed check leaves the slot at once, so guards such as a null test or
// a size test stand before the lines that depend on them.
class TestTpConfigJson : public QObject
{
    Q_OBJECT

private slots:
    void everyWidgetTypeRoundTrips_data()
    {
        QTest::addColumn<int>("type");
        // The loop needs the widget types to be numbered without gaps from Button to LogBook,
        // which makes ten rows, 0 to 9. Each row is named after its enumerator, so a new type
        // between the two is tested without a change here.
        for (int type = TpWidget::Button; type <= TpWidget::LogBook; ++type)
            QTest::newRow(QMetaEnum::fromType<TpWidget::WidgetType>().valueToKey(type)) << type;
    }

    // Saves a widget whose looks differ from their defaults, reads it back and compares the copy
    // in three ways: property by property, by the operators of the looks, and by saving it again.
    void everyWidgetTypeRoundTrips()
    {
        QFETCH(int, type);
        Project project(QStringLiteral("NV515"));
        const QSharedPointer<TpWidget> widget = TpWidget::createShared(static_cast<TpWidget::WidgetType>(type));
        // The members of the widget itself are set by hand, because scramble() is applied only to
        // its looks. The four parts of the rectangle differ, so that exchanged coordinates or
        // sizes show.
        widget->setRect(QRectF(12, 34, 56, 78));
        widget->setOrientation(Qt::Vertical);
        widget->setKeepHandleInsideTrack(false);
        widget->setTheSameTextInAllStates(true);
        widget->shadow()->setEnabled(true);
        widget->shadow()->setColor(QColor(1, 2, 3, 4));
        widget->shadow()->setRadius(5);
        for (TpWidgetItem* item : widget->widgetItems())
            scramble(item);

        // The same saver serves for both writings; saveWidget() can be called on a const saver.
        const TpConfigJsonSaver saver(&project);
        const QJsonObject record = saver.saveWidget(widget.data());
        TpConfigJsonReader reader(&project);
        const QSharedPointer<TpWidget> copy = reader.readWidget(record);
        // readWidget() has to give a widget here; the lines below use `copy` without a further
        // test.
        QVERIFY(copy);
        QCOMPARE(copy->widgetType(), widget->widgetType());
        QCOMPARE(copy->rect(), widget->rect());
        QCOMPARE(copy->orientation(), widget->orientation());
        QCOMPARE(copy->keepHandleInsideTrack(), widget->keepHandleInsideTrack());
        QCOMPARE(copy->theSameTextInAllStates(), widget->theSameTextInAllStates());
        QVERIFY(copy->shadow()->sameAs(*widget->shadow()));
        // The action was left at its default, so this shows only that a default action comes back
        // equal. Actions with content are the subject of actionsRoundTrip.
        QCOMPARE(*copy->action(), *widget->action());
        const QList<TpWidgetItem*> before = widget->widgetItems();
        const QList<TpWidgetItem*> after = copy->widgetItems();
        // The equal count must be certain before the loop uses the indexes of `before` on `after`.
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            // The map of leaves finds a property that did not come back even if the operator does
            // not look at it; the next line then tests the operator itself.
            QCOMPARE(leaves(after[i]), leaves(before[i]));
            QVERIFY(*after[i] == *before[i]);
        }
        // Written again, the copy gives the same document.
        QCOMPARE(saver.saveWidget(copy.data()), record);
    }

    void actionsRoundTrip_data()
    {
        // `kind` only picks a case of the switch in the test; it is not the number of an action
        // type. The channel row, for example, is 3 here but action type 10 in the rows of
        // actionTypesMustFitTheirTargets.
        QTest::addColumn<int>("kind");
        QTest::newRow("none") << 0;
        QTest::newRow("move to a later page") << 1;
        QTest::newRow("return to menu") << 2;
        QTest::newRow("channel") << 3;
        QTest::newRow("log book") << 4;
    }

    void actionsRoundTrip()
    {
        QFETCH(int, kind);
        Project project(QStringLiteral("NV515"));
        TpConfig config;
        config.setName(QStringLiteral("Lobby"));
        // A new TpConfig already has one page. With the two added here there are three, so index 2
        // is the last one.
        config.addPage(QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr)));
        config.addPage(QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr)));
        const QSharedPointer<TpWidget> widget = TpWidget::createShared(TpWidget::Button);
        config.pageAt(0)->addWidget(widget);
        TpAction& action = *widget->action();
        switch (kind) {
        // The widget is on page 0 and its target is page 2, which comes later in the document. The
        // reader must therefore be able to connect an action with a page whose record follows that
        // of the widget.
        case 1: action.setMoveToPage(config.pageAt(2)); break;
        case 2: action.setReturnToMenu(); break;
        case 3: action.setDmxChannel(17); break;
        case 4: {
            // One entry with changed states and one left at its defaults, so that the order of the
            // entries and the default values are both compared.
            auto entry = QSharedPointer<TpLogSettingsItem>::create(static_cast<QObject*>(nullptr));
            entry->stateOn()->setText(QStringLiteral("on"));
            entry->stateOn()->setColor(Qt::red);
            entry->stateOff()->setEnabled(false);
            entry->stateOff()->setState(TpLogSettingsItemState::StateOff);
            action.setLogSettings({ entry, QSharedPointer<TpLogSettingsItem>::create(static_cast<QObject*>(nullptr)) });
            break;
        }
        default: break;
        }

        TpConfigJsonSaver saver(&project);
        const QJsonObject document = saver.saveConfig(&config);
        TpConfigJsonReader reader(&project);
        const QSharedPointer<TpConfig> copy = reader.readConfig(QJsonDocument(document));
        QVERIFY(copy);
        // The count is checked first, as the page indexes used below depend on it.
        QCOMPARE(copy->pageCount(), 3);
        const QSharedPointer<TpAction> read = copy->pageAt(0)->widgetAt(0)->action();
        QCOMPARE(read->type(), action.type());
        QCOMPARE(read->channel(), action.channel());
        // The copy has page objects of its own, so the pointers cannot be equal; the position of
        // the page within each configuration is compared instead.
        QCOMPARE(copy->indexOfPage(read->page()), config.indexOfPage(action.page()));
        QCOMPARE(read->logSettingsModel()->rowCount(), action.logSettingsModel()->rowCount());
        QVERIFY(*read->logSettingsModel() == *action.logSettingsModel());
        QCOMPARE(saver.saveConfig(copy.data()), document);
    }

    void elementTargetsRoundTrip_data()
    {
        // `type` is the number of the action type, the kinds are numbers of
        // ProjectConfigElement::Type with 0 for no element, and the positions are those targetOf()
        // takes. `stored` is the exact `elements` array expected in the document.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("firstKind");
        QTest::addColumn<int>("firstPosition");
        QTest::addColumn<int>("secondKind");
        QTest::addColumn<int>("secondPosition");
        QTest::addColumn<QJsonArray>("stored");
        const auto ref = [](int id, int type) { return QJsonObject { { "id", id }, { "type", type } }; };
        // An unused target is written as id -1 with type 0, not left out, so the array has two
        // entries in every row.
        const QJsonObject none = ref(-1, 0);
        // Read as follows: action type 3, first target of kind 7 (an event) at row 1, no second
        // target. This must be stored as id 1 with type 7, followed by the empty reference.
        QTest::newRow("send event") << 3 << 7 << 1 << 0 << 0 << QJsonArray { ref(1, 7), none };
        QTest::newRow("send event with value") << 4 << 7 << 0 << 0 << 0 << QJsonArray { ref(0, 7), none };
        QTest::newRow("control a scene") << 5 << 1 << 1 << 0 << 0 << QJsonArray { ref(1, 1), none };
        QTest::newRow("control a mask") << 5 << 2 << 0 << 0 << 0 << QJsonArray { ref(0, 2), none };
        QTest::newRow("control a show") << 5 << 4 << 1 << 0 << 0 << QJsonArray { ref(1, 4), none };
        // A status is stored by its number: id 9 stands for the second status, which is at row 1.
        QTest::newRow("control a status by number") << 5 << 6 << 9 << 0 << 0 << QJsonArray { ref(9, 6), none };
        QTest::newRow("event and program") << 6 << 7 << 0 << 3 << 1 << QJsonArray { ref(0, 7), ref(1, 3) };
        QTest::newRow("status") << 7 << 6 << 5 << 0 << 0 << QJsonArray { ref(5, 6), none };
        QTest::newRow("master of a zone") << 8 << 9 << 1 << 0 << 0 << QJsonArray { ref(1, 9), none };
        // The -2 of the test becomes id -1 in the document. Id -1 with type 9 thus means the
        // global zone, while with type 0 it means no element.
        QTest::newRow("master of the global zone") << 8 << 9 << -2 << 0 << 0 << QJsonArray { ref(-1, 9), none };
        QTest::newRow("speed of a program") << 9 << 3 << 0 << 0 << 0 << QJsonArray { ref(0, 3), none };
        QTest::newRow("event master of a scene") << 11 << 7 << 1 << 1 << 0 << QJsonArray { ref(1, 7), ref(0, 1) };
        QTest::newRow("event speed of a show") << 12 << 7 << 0 << 4 << 1 << QJsonArray { ref(0, 7), ref(1, 4) };
        QTest::newRow("time action") << 13 << 7 << 1 << 0 << 0 << QJsonArray { ref(1, 7), none };
    }

    void elementTargetsRoundTrip()
    {
        QFETCH(int, type);
        QFETCH(int, firstKind);
        QFETCH(int, firstPosition);
        QFETCH(int, secondKind);
        QFETCH(int, secondPosition);
        QFETCH(QJsonArray, stored);
        Project project(QStringLiteral("NV515"));
        fillTargetProject(project);
        // The configuration is held by a shared pointer because the project's model takes it as
        // such and shares it with the test.
        QSharedPointer<TpConfig> config(new TpConfig);
        project.getTpConfigModel()->addConfig(config);
        const QSharedPointer<TpWidget> widget = TpWidget::createShared(TpWidget::Button);
        config->pageAt(0)->addWidget(widget);
        TpAction& action = *widget->action();
        action.setType(static_cast<TpAction::ActionType>(type));
        const QSharedPointer<ProjectConfigElement> first = targetOf(project, firstKind, firstPosition);
        // Kind 0 gives a null pointer without asking the project.
        const QSharedPointer<ProjectConfigElement> second =
            secondKind ? targetOf(project, secondKind, secondPosition) : QSharedPointer<ProjectConfigElement>();
        // Without this guard a fixture that failed to resolve would give null on both sides, and
        // the comparison after reading would pass without testing anything.
        QVERIFY(first);
        action.setConfigElement(first);
        action.setConfigElement_2(second);

        TpConfigJsonSaver saver(&project);
        const QJsonObject document = saver.saveConfig(config.data());
        // The chain does not fail on a wrong document: a missing key or index gives an empty value
        // in Qt's JSON classes, and the comparison below then reports the difference.
        const QJsonObject record = document["pages"].toArray().at(0).toObject()["widgets"].toArray().at(0).toObject();
        QCOMPARE(record["action"].toObject()["elements"].toArray(), stored);

        TpConfigJsonReader reader(&project);
        const QSharedPointer<TpConfig> copy = reader.readConfig(QJsonDocument(document));
        const QSharedPointer<TpAction> read = copy->pageAt(0)->widgetAt(0)->action();
        QCOMPARE(int(read->type()), type);
        // Shared pointers are compared, so the reader must hand out the very elements the project
        // owns; equal copies would not do.
        QCOMPARE(read->configElement(), first);
        QCOMPARE(read->configElement_2(), second);
        QCOMPARE(saver.saveConfig(copy.data()), document);
    }

    // fillTargetProject() gives every kind used here the rows 0 and 1 and the status numbers 5 and
    // 9; each row of this table asks for something else.
    void elementReferencesThatDoNotResolve_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("resolves");
        QTest::newRow("scene row out of range") << 1 << 2 << false;
        QTest::newRow("negative scene row") << 1 << -1 << false;
        // Row 0 of the statuses exists, but no status has the number 0. The row shows that the
        // position is taken as a number for this kind.
        QTest::newRow("status number not in use") << 6 << 0 << false;
        QTest::newRow("status number beyond the family") << 6 << 100000 << false;
        // Zones are the exception: a row that does not exist gives the global zone instead of
        // nothing. This is also how the stored id -1 finds it.
        QTest::newRow("zone row out of range is the global zone") << 9 << 7 << true;
        QTest::newRow("touch-panel kind") << 10 << 0 << false;
        QTest::newRow("effect kind") << 14 << 0 << false;
        QTest::newRow("unknown kind") << 99 << 0 << false;
        QTest::newRow("negative kind") << -3 << 0 << false;
    }

    void elementReferencesThatDoNotResolve()
    {
        QFETCH(int, kind);
        QFETCH(int, position);
        QFETCH(bool, resolves);
        Project project(QStringLiteral("NV515"));
        fillTargetProject(project);
        // A log-book entry takes any kind; its element is the plain resolution.
        QJsonObject entry { { "elementType", kind }, { "elementIndex", position } };
        TpConfigJsonReader reader(&project);
        TpAction read;
        // readAction() fills an action that exists already, so one record can be tested without a
        // page or a widget around it.
        reader.readAction(QJsonObject { { "type", 14 }, { "logBookModel", QJsonArray { entry } } }, &read);
        // An entry whose element does not resolve is kept; only its element is null.
        QCOMPARE(read.logSettingsModel()->rowCount(), 1);
        const QSharedPointer<ProjectConfigElement> element = read.logSettingsModel()->items().at(0)->configElement();
        QCOMPARE(!element.isNull(), resolves);
        if (resolves)
            QCOMPARE(element, QSharedPointer<ProjectConfigElement>(project.globalZone()));

        // Without a project nothing is resolved.
        TpConfigJsonReader library(nullptr);
        TpAction fromLibrary;
        // Scene row 0 exists in the project above, so the null result here comes from the reader
        // having no project and not from a bad reference.
        entry["elementType"] = 1;
        entry["elementIndex"] = 0;
        library.readAction(QJsonObject { { "type", 14 }, { "logBookModel", QJsonArray { entry } } }, &fromLibrary);
        QVERIFY(!fromLibrary.logSettingsModel()->items().at(0)->configElement());
    }

    void logBookEntriesKeepTheirElements()
    {
        Project project(QStringLiteral("NV515"));
        fillTargetProject(project);
        TpConfig config;
        const QSharedPointer<TpWidget> widget = TpWidget::createShared(TpWidget::LogBook);
        config.pageAt(0)->addWidget(widget);
        auto onScene = QSharedPointer<TpLogSettingsItem>::create(static_cast<QObject*>(nullptr));
        onScene->setConfigElement(project.getProjectSceneAt(1));
        auto onStatus = QSharedPointer<TpLogSettingsItem>::create(static_cast<QObject*>(nullptr));
        // The status at row 0 has number 5, and that number, not the row, is expected as
        // `elementIndex` below.
        onStatus->setConfigElement(project.getProjectStatusAt(0));
        // An element of another project has no position here: written with position -1.
        Project other(QStringLiteral("NV515"));
        // Both projects are filled alike, so this one has an event at row 0 too. The expected -1
        // shows that the writer looks for the object itself, not for its row in the project it
        // came from.
        fillTargetProject(other);
        auto foreign = QSharedPointer<TpLogSettingsItem>::create(static_cast<QObject*>(nullptr));
        foreign->setConfigElement(other.getProjectEventAt(0));
        widget->action()->setLogSettings({ onScene, onStatus, foreign });

        TpConfigJsonSaver saver(&project);
        const QJsonObject document = saver.saveConfig(&config);
        const QJsonArray entries = document["pages"].toArray().at(0).toObject()["widgets"].toArray().at(0)
                                       .toObject()["action"].toObject()["logBookModel"].toArray();
        // The entries are written in the order of the model, which the indexes below rely on.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(keysOf(entries[0].toObject()), sorted({ "elementType", "elementIndex", "stateOn", "stateOff" }));
        QCOMPARE(keysOf(entries[0].toObject()["stateOff"].toObject()), sorted({ "enabled", "color", "text", "state" }));
        QCOMPARE(entries[0].toObject()["elementType"].toInt(), 1);
        QCOMPARE(entries[0].toObject()["elementIndex"].toInt(), 1);
        QCOMPARE(entries[1].toObject()["elementType"].toInt(), 6);
        QCOMPARE(entries[1].toObject()["elementIndex"].toInt(), 5);
        QCOMPARE(entries[2].toObject()["elementType"].toInt(), 7);
        QCOMPARE(entries[2].toObject()["elementIndex"].toInt(), -1);

        TpConfigJsonReader reader(&project);
        const QSharedPointer<TpConfig> copy = reader.readConfig(QJsonDocument(document));
        const QList<QSharedPointer<TpLogSettingsItem>> read =
            copy->pageAt(0)->widgetAt(0)->action()->logSettingsModel()->items();
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[0]->configElement(), QSharedPointer<ProjectConfigElement>(project.getProjectSceneAt(1)));
        QCOMPARE(read[1]->configElement(), QSharedPointer<ProjectConfigElement>(project.getProjectStatusAt(0)));
        // The foreign event is not replaced by the project's own event: -1 reads back as no
        // element, while the entry itself stays.
        QVERIFY(!read[2]->configElement());
    }

    void movePageTargetsUseTheProjectsList()
    {
        Project project(QStringLiteral("NV515"));
        QSharedPointer<TpConfig> first(new TpConfig);
        QSharedPointer<TpConfig> second(new TpConfig);
        second->addPage(QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr)));
        second->addPage(QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr)));
        // `first` has one page and is added ahead of `second`. Counted over all configurations,
        // the target page would be number 3; within its own configuration it is 2, so the two ways
        // of counting give different results.
        project.getTpConfigModel()->addConfig(first);
        project.getTpConfigModel()->addConfig(second);
        const QSharedPointer<TpWidget> widget = TpWidget::createShared(TpWidget::Button);
        second->pageAt(0)->addWidget(widget);
        widget->action()->setMoveToPage(second->pageAt(2));
        const QJsonObject document = TpConfigJsonSaver(&project).saveConfig(second.data());
        const QJsonObject action = document["pages"].toArray().at(0).toObject()["widgets"].toArray().at(0)
                                       .toObject()["action"].toObject();
        // The index within its own configuration, not a count over all configurations.
        QCOMPARE(action["pageId"].toInt(), 2);

        // A page of no configuration of the project, nor of the one written: no page.
        widget->action()->setPage(QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr)));
        // The action is saved even though its page cannot be found, and the index -1 marks the
        // lost target.
        const QJsonObject lost = TpConfigJsonSaver(&project).saveConfig(second.data());
        QCOMPARE(lost["pages"].toArray().at(0).toObject()["widgets"].toArray().at(0).toObject()["action"]
                     .toObject()["pageId"].toInt(),
                 -1);
    }

    // Compares the key names with lists written out by hand. A key renamed in saver and reader
    // alike would pass the round trips, yet documents stored before would no longer be understood;
    // only this test would notice.
    void documentUsesTheStoredKeyNames()
    {
        Project project(QStringLiteral("NV515"));
        TpConfig config;
        const QSharedPointer<TpPage> page = config.pageAt(0);
        // One widget of each type on a single page, so that all looks occur in one document.
        for (int type = TpWidget::Button; type <= TpWidget::LogBook; ++type)
            page->addWidget(TpWidget::createShared(static_cast<TpWidget::WidgetType>(type)));
        const QJsonObject root = TpConfigJsonSaver(&project).saveConfig(&config);

        QCOMPARE(keysOf(root), sorted({ "name", "pages" }));
        const QJsonObject pageRecord = root["pages"].toArray().at(0).toObject();
        QCOMPARE(keysOf(pageRecord),
                 sorted({ "name", "widgets", "backgroundColor", "imageUrl", "imageFillMode", "isPublic", "users" }));
        const QJsonArray widgets = pageRecord["widgets"].toArray();
        QCOMPARE(widgets.size(), 10);
        const QStringList widgetKeys = { "type", "x", "y", "width", "height", "orientation", "keepHandleInsideTrack",
                                         "theSameTextInAllStates", "shadow", "action", "widgetItems" };
        const QStringList shadow = { "enabled", "radius", "horizontalOffset", "verticalOffset", "color" };
        // `imageUrl` of a brush is left out by notStored(), so its presence is checked here and
        // its content in picturesAreStoredByTheirId.
        const QStringList brush = { "color", "brushType", "imageUrl" };
        const QStringList pen = { "color", "penType", "width" };
        const QStringList margins = { "top", "bottom", "left", "right", "topUnits", "bottomUnits", "leftUnits",
                                      "rightUnits", "theSame", "relative" };
        const QStringList label = { "color", "alignment", "horizontalOffset", "verticalOffset", "textAlignment",
                                    "enabled", "text", "font" };
        const QStringList value = { "color", "alignment", "horizontalOffset", "verticalOffset", "textAlignment",
                                    "enabled", "valueMode", "minValue", "maxValue", "textUnits", "controlMin",
                                    "controlMax", "precision", "trailingZeros", "font" };
        // A size in points adds its one key beside the pixel size -1.
        const auto fontKeys = [](const QJsonObject& record) {
            QStringList keys = { "family", "pixelSize", "bold", "italic", "overline", "strikeOut", "underline" };
            if (record["pixelSize"].toInt() == -1)
                keys << "pointSize";
            return keys;
        };
        // Maps the number of a look type to the keys that belong to it alone. The keys common to
        // all looks, `type`, `opacity` and `shadow`, are added where the lists are compared. The
        // names must match the document letter for letter.
        const QMap<int, QStringList> itemKeys = {
            { 1, { "background", "border", "radius", "radiusUnits", "geometryType", "margins", "label" } },
            { 2, { "background", "foreground", "border", "thickness", "radius", "radiusUnits", "padding",
                   "labelFontColor", "labelAlignment", "textLabel", "valueLabel", "margins" } },
            { 3, { "background", "border", "width", "height", "widthUnits", "heightUnits", "radius", "radiusUnits",
                   "text", "textColor", "textAlignment", "font", "label" } },
            { 4, { "background", "foreground", "border", "radius", "radiusUnits", "thickness", "startAngle",
                   "spanAngle", "marginsUnits", "roundedCorners", "backgroundMargins", "indicatorType", "padding",
                   "label", "valueText", "margins" } },
            { 5, { "background", "border", "margins", "label", "radius", "radiusUnits", "geometryType", "timeFormat",
                   "clockType", "clockDescription" } },
            { 6, { "background", "border", "label", "sectionBackground", "sectionBorder", "sectionLabel",
                   "sectionShadow", "name", "activeSections", "displayNextDate", "leftMargin", "leftMarginUnits",
                   "rightMaring", "rightMarginUnits", "gap", "gapUnits", "radius", "radiusUnits", "sectionRadius",
                   "sectionRadiusUnits", "hourFormat", "weekDayFormat", "monthFormat" } },
            { 7, { "background", "label", "buttonsLabel", "theme", "elementsRadius", "radiusUnits", "buttonColor" } },
            { 8, { "background", "border", "label", "color", "radius", "radiusUnits", "previewRadius",
                   "previewRadiusUnits" } },
            { 9, { "background", "label", "sendButton", "cancelButton" } },
            { 10, { "background", "border", "label", "newMessageLabel", "oldMessageLabel", "messageCounterLabel",
                    "backgroundRadius", "backgroundRadiusUnits", "leftMargin", "leftMarginUnits", "rightMargin",
                    "rightMarginUnits", "gap", "gapUnits", "format", "useCustomFormat", "customFormat", "fontFamily",
                    "messageFontSize" } },
            { 11, { "background", "nameLabel", "newMessageLabel", "oldMessageLabel", "fontFamily", "fontSize" } },
        };
        // Collects the look types met. There are ten widgets but eleven look types, as a widget
        // can have several looks; the count after the loops makes sure that no list in `itemKeys`
        // was left untested.
        QSet<int> seen;
        for (const QJsonValue& w : widgets) {
            const QJsonObject widget = w.toObject();
            QCOMPARE(keysOf(widget), sorted(widgetKeys));
            QCOMPARE(keysOf(widget["shadow"].toObject()), sorted(shadow));
            const QJsonObject action = widget["action"].toObject();
            QCOMPARE(keysOf(action), sorted({ "type", "elements", "pageId", "channelIndex", "logBookModel" }));
            QCOMPARE(keysOf(action["elements"].toArray().at(0).toObject()), sorted({ "id", "type" }));
            for (const QJsonValue& i : widget["widgetItems"].toArray()) {
                const QJsonObject item = i.toObject();
                const int type = item["type"].toInt();
                seen.insert(type);
                // A look type without a list in `itemKeys` gives an empty list here, so a look
                // with more than the common keys fails until its list is added.
                QCOMPARE(keysOf(item), sorted(itemKeys.value(type) + QStringList { "type", "opacity", "shadow" }));
                for (const QString& key : item.keys()) {
                    // For a value that is not an object this gives an empty object. That does no
                    // harm, as such keys match none of the branches below.
                    const QJsonObject nested = item[key].toObject();
                    // The order of the branches matters: `valueLabel` also ends in `abel` but has
                    // the keys of a value, so it must be tested before the general branch. The
                    // short ending covers both `label` and names such as `textLabel`.
                    if (key == "background" || key == "foreground" || key == "sectionBackground")
                        QCOMPARE(keysOf(nested), sorted(brush));
                    else if (key == "border" || key == "sectionBorder")
                        QCOMPARE(keysOf(nested), sorted(pen));
                    else if (key == "margins")
                        QCOMPARE(keysOf(nested), sorted(margins));
                    else if (key == "valueLabel" || key == "valueText")
                        QCOMPARE(keysOf(nested), sorted(value));
                    else if (key == "font")
                        QCOMPARE(keysOf(nested), sorted(fontKeys(nested)));
                    else if (key == "sendButton" || key == "cancelButton")
                        QCOMPARE(keysOf(nested), sorted({ "pressedState", "inactiveState" }));
                    else if (key.endsWith("abel") && key != "labelFontColor")
                        QCOMPARE(keysOf(nested), sorted(label));
                }
            }
        }
        QCOMPARE(seen.size(), 11);

        // A library document carries every widget key but the action.
        const QJsonObject library = TpConfigJsonSaver(nullptr).saveWidgetToLibrary(page->widgetAt(0).data()).object();
        QStringList withoutAction = widgetKeys;
        withoutAction.removeAll("action");
        QCOMPARE(keysOf(library), sorted(withoutAction));
    }

    void valuesAreWrittenInTheirStoredForm()
    {
        Project project(QStringLiteral("NV515"));
        TpConfigJsonSaver saver(&project);
        TpPage page;
        QJsonObject record = saver.savePage(&page);
        QCOMPARE(record["imageUrl"].toString(), QString());
        // The default background colour of a page, written with the alpha part first: ff for
        // opaque, then red, green and blue.
        QCOMPARE(record["backgroundColor"].toString(), QStringLiteral("#ff9fa9b0"));

        QColor red(Qt::red);
        red.setAlpha(128);
        // Alpha 128 is 80 in hexadecimal and stands before the colour, so half-transparent red
        // reads #80ff0000.
        QCOMPARE(TpConfigJsonSaver::colorToJson(red), QStringLiteral("#80ff0000"));

        QFont font(QStringLiteral("DejaVu Sans"));
        // The two weights lie on either side of the limit for bold: 63 is QFont::DemiBold and
        // counts as bold, 57 is QFont::Medium and does not. The document keeps only this flag, not
        // the weight itself.
        font.setWeight(63);
        QCOMPARE(TpConfigJsonSaver::fontToJson(font)["bold"].toBool(), true);
        font.setWeight(57);
        QCOMPARE(TpConfigJsonSaver::fontToJson(font)["bold"].toBool(), false);
        // An oblique font is stored as italic, as the document has no separate key for the slant.
        font.setStyle(QFont::StyleOblique);
        QCOMPARE(TpConfigJsonSaver::fontToJson(font)["italic"].toBool(), true);

        // clone() returns a plain pointer that the caller owns, hence the delete below. The shared
        // widget it was made from is gone at the end of this statement, so the clone must not
        // depend on it.
        TpWidget* button = TpWidget::createShared(TpWidget::Button)->clone();
        const QJsonObject action = saver.saveWidget(button)["action"].toObject();
        delete button;
        QCOMPARE(action["elements"].toArray().size(), 2);
        for (const QJsonValue& reference : action["elements"].toArray()) {
            // An action without targets still writes both references, in the form for no element.
            QCOMPARE(reference["id"].toInt(), -1);
            QCOMPARE(reference["type"].toInt(), 0);
        }
        QCOMPARE(action["logBookModel"].toArray().size(), 0);
        // toArray() gives an empty array for a missing key too, so the size alone would not show
        // that the key is there. This line makes sure that an empty array is really written.
        QVERIFY(action["logBookModel"].isArray());
    }

    void fontsKeepTheirSize_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QFont>("expected");
        QFont pixels(QStringLiteral("DejaVu Sans"));
        pixels.setPixelSize(31);
        QTest::newRow("pixels") << pixels << pixels;
        QFont points(QStringLiteral("DejaVu Sans"));
        // The half point is there to show a size that was cut to a whole number on the way.
        points.setPointSizeF(13.5);
        QTest::newRow("points survive") << points << points;
    }

    void fontsKeepTheirSize()
    {
        QFETCH(QFont, font);
        QFETCH(QFont, expected);
        TpConfigJsonReader reader(nullptr);
        const QFont read = reader.readFont(TpConfigJsonSaver::fontToJson(font));
        QVERIFY(reader.getProblems().isEmpty());
        // Both units are compared, since a font has only one of them and answers -1 for the other.
        // A size in points that came back as pixels would thus fail in both lines.
        QCOMPARE(read.pixelSize(), expected.pixelSize());
        QCOMPARE(read.pointSizeF(), expected.pointSizeF());
        QCOMPARE(read.family(), expected.family());
    }

    void readerTakesNeutralValues()
    {
        TpConfigJsonReader reader(nullptr);
        // A document without a size in points still reads the old way.
        QJsonObject font { { "family", "DejaVu Sans" }, { "pixelSize", -1 }, { "bold", false } };
        QCOMPARE(reader.readFont(font).pixelSize(), 12);
        QCOMPARE(reader.readFont(font).weight(), 50);
        QVERIFY(reader.getProblems().isEmpty());

        // A missing key is neutral without a word; a value of another kind is neutral too,
        // and noted, naming its key.
        const QJsonObject values { { "whole", 3 }, { "fraction", 2.5 }, { "text", "7" }, { "six", "#102030" },
                                   { "flag", true }, { "number flag", 1 }, { "real", 1.5 }, { "text real", "1.5" } };
        QCOMPARE(reader.intValue(values, "whole"), 3);
        QCOMPARE(reader.intValue(values, "missing"), 0);
        QCOMPARE(reader.boolValue(values, "flag"), true);
        QCOMPARE(reader.numberValue(values, "real"), 1.5);
        // colorValue() is static and so has no list of problems to write to; a missing colour is
        // simply an invalid one.
        QCOMPARE(TpConfigJsonReader::colorValue(values, "six"), QColor(0x10, 0x20, 0x30));
        QVERIFY(!TpConfigJsonReader::colorValue(values, "missing").isValid());
        QVERIFY(reader.getProblems().isEmpty());
        // There is no conversion between kinds: 2.5 does not become 2, the text "7" does not
        // become 7, and the number 1 is not taken as true.
        QCOMPARE(reader.intValue(values, "fraction"), 0);
        QCOMPARE(reader.intValue(values, "text"), 0);
        QCOMPARE(reader.boolValue(values, "number flag"), false);
        QCOMPARE(reader.numberValue(values, "text real"), 0.0);
        const QStringList problems = reader.getProblems();
        // One note for each of the four calls above. The calls before them must not have left any,
        // which the check for an empty list has made sure of.
        QCOMPARE(problems.size(), 4);
        // The pattern is tied to the start of the message. Without that `text` and `text real`, or
        // `flag` and `number flag`, could be confused.
        for (const char* key : {"fraction", "text", "number flag", "text real"})
            QVERIFY2(problems.filter(QRegularExpression(QStringLiteral("^%1 holds no").arg(QLatin1String(key)))).size() == 1,
                     qPrintable(problems.join(QLatin1Char('\n'))));

        // A document that is no object, like one that could not be parsed, gives a null pointer
        // and not an empty configuration.
        QVERIFY(!reader.readConfig(QJsonDocument(QJsonArray())));
        QVERIFY(!reader.readConfig(QJsonDocument::fromJson("not json")));
        const QSharedPointer<TpConfig> empty = reader.readConfig(QJsonDocument(QJsonObject()));
        QVERIFY(empty);
        // A new TpConfig starts with one page, but a configuration that is read has just the pages
        // of the document, here none.
        QCOMPARE(empty->pageCount(), 0);
    }

    void readerPairsLooksByPosition()
    {
        const QSharedPointer<TpWidget> source = TpWidget::createShared(TpWidget::BistableButton);
        // The cast needs every look of this widget type to be a TpItemRectangle. The radius 9
        // marks what came from the record, as opposed to the default.
        for (TpWidgetItem* item : source->widgetItems())
            static_cast<TpItemRectangle*>(item)->setRadius(9);
        QJsonObject record = TpConfigJsonSaver(nullptr).saveWidget(source.data());
        QJsonArray items = record["widgetItems"].toArray();
        // A record of another look type in the middle, and only two of three looks.
        QJsonObject wrong = items.at(1).toObject();
        // Only the number of the type is changed, so the record still holds radius 9; if it were
        // applied regardless of its type, the second look would show it.
        wrong["type"] = 2;
        items.replace(1, wrong);
        items.removeLast();
        record["widgetItems"] = items;
        const QSharedPointer<TpWidget> read = TpConfigJsonReader::readWidgetFromLibrary(record);
        const QList<TpWidgetItem*> looks = read->widgetItems();
        QCOMPARE(static_cast<TpItemRectangle*>(looks[0])->radius(), 9);
        // The wrong record is passed over but still uses up its place. The widget keeps its three
        // looks: the first is read, the second and the third, which has no record any more, stay
        // at their defaults.
        QCOMPARE(static_cast<TpItemRectangle*>(looks[1])->radius(), TpItemRectangle().radius());
        QCOMPARE(static_cast<TpItemRectangle*>(looks[2])->radius(), TpItemRectangle().radius());
    }

    void unknownWidgetTypesAreLeftOut()
    {
        QJsonArray widgets;
        // The types run from 0 to 9, so 10 is the first number beyond them and -1 the last one
        // before.
        widgets.append(QJsonObject { { "type", 10 } });
        widgets.append(QJsonObject { { "type", 5 }, { "x", 4 } });
        widgets.append(QJsonObject { { "type", -1 } });
        widgets.append(QJsonObject { { "x", 4 } });
        TpConfigJsonReader reader(nullptr);
        const QList<QSharedPointer<TpWidget>> read = reader.readWidgetList(widgets);
        // The record without a type reads type 0, a button.
        QCOMPARE(read.size(), 2);
        // The widgets that remain keep their order, but their indexes close up: the slider was
        // second in the array and is now first.
        QCOMPARE(read[0]->widgetType(), TpWidget::Slider);
        QCOMPARE(read[1]->widgetType(), TpWidget::Button);
    }

    // A stored number that is no value of its enumeration is named, with where it was
    // found, and the look keeps its default: never an enum holding what it cannot hold.
    void numbersOutsideTheirEnumerationAreNamed()
    {
        const QSharedPointer<TpWidget> clock = TpWidget::createShared(TpWidget::Clock);
        QJsonObject record = TpConfigJsonSaver(nullptr).saveWidget(clock.data());
        // Several numbers are put out of range at different levels: on the widget, on its first
        // look, on the action, on the page, and as the type of a second widget.
        record["orientation"] = 7;
        QJsonArray items = record["widgetItems"].toArray();
        QJsonObject look = items.at(0).toObject();
        look["clockType"] = 2;
        look["geometryType"] = 9;
        items.replace(0, look);
        record["widgetItems"] = items;
        record["action"] = QJsonObject { { "type", 77 } };
        QJsonArray widgets { record, QJsonObject { { "type", 99 } } };
        QJsonObject page { { "name", "P" }, { "imageFillMode", 9 }, { "widgets", widgets } };
        const QJsonDocument document(QJsonObject { { "name", "C" }, { "pages", QJsonArray { page } } });

        TpConfigJsonReader reader(nullptr);
        const QSharedPointer<TpConfig> config = reader.readConfig(document);
        QVERIFY(config);
        const QString problems = reader.getProblems().join(QLatin1Char('\n'));
        // Each message starts with the page, and the widget where there is one, counted from 0.
        // The test asks only whether the texts occur, so further messages, such as one for the
        // action type, do not disturb it.
        for (const char* expected : { "page 0: imageFillMode 9 unknown", "page 0, widget 0: orientation 7 unknown",
                                      "page 0, widget 0: clockType 2 unknown", "page 0, widget 0: geometryType 9 unknown",
                                      "page 0, widget 1: widget type 99 unknown, the widget is left out" })
            QVERIFY2(problems.contains(QLatin1String(expected)), qPrintable(problems));
        QCOMPARE(config->pageAt(0)->imageFillMode(), TpPage().imageFillMode());
        // The widget of unknown type is gone, while one with a bad value inside is kept.
        QCOMPARE(config->pageAt(0)->widgets().size(), 1);
        const QSharedPointer<TpWidget> read = config->pageAt(0)->widgets().at(0);
        QCOMPARE(read->orientation(), clock->orientation());
        // qobject_cast gives null if the look is not a clock look, so the check below guards the
        // two comparisons.
        const auto* background = qobject_cast<TpClockItem*>(read->widgetItems().at(0));
        QVERIFY(background);
        // The defaults are taken from a newly made look and not written as numbers, so the test
        // stays right if a default changes.
        QCOMPARE(background->clockType(), TpClockItem().clockType());
        QCOMPARE(background->geometryType(), TpClockItem().geometryType());

        // The action's type, and a log entry's state, in a record of their own.
        TpConfigJsonReader actions(nullptr);
        TpAction action;
        actions.readAction(QJsonObject { { "type", 77 } }, &action);
        QCOMPARE(action.type(), TpAction().type());
        QVERIFY2(actions.getProblems().join(QLatin1Char(' ')).contains(QLatin1String("type 77 unknown")),
                 qPrintable(actions.getProblems().join(QLatin1Char(' '))));
        const QJsonObject entry { { "elementType", 0 }, { "stateOn", QJsonObject { { "state", 5 } } } };
        TpLogSettingsModel model;
        // readWidgetItem() also takes the log model as its target, so the entries can be read
        // without an action around them.
        actions.readWidgetItem(QJsonObject { { "logBookModel", QJsonArray { entry } } }, &model);
        QVERIFY2(actions.getProblems().join(QLatin1Char(' ')).contains(QLatin1String("state 5 unknown")),
                 qPrintable(actions.getProblems().join(QLatin1Char(' '))));
    }

    void actionTypesMustFitTheirTargets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pageId");
        QTest::addColumn<int>("expected");
        // A missing target leaves the type, to be completed by the user; nothing is cast.
        QTest::newRow("page found") << 1 << 1 << 1;
        // The document has two pages, 0 and 1, so 2 is the first index beyond them. The type stays
        // 1 although there is no page to go to.
        QTest::newRow("page beyond the configuration") << 1 << 2 << 1;
        QTest::newRow("event without its event") << 3 << -1 << 3;
        QTest::newRow("status without its status") << 7 << -1 << 7;
        QTest::newRow("master without element") << 8 << -1 << 8;
        QTest::newRow("channel") << 10 << -1 << 10;
    }

    void actionTypesMustFitTheirTargets()
    {
        QFETCH(int, type);
        QFETCH(int, pageId);
        QFETCH(int, expected);
        Project project(QStringLiteral("NV515"));
        // Every row names scene 0 as first element, but this project has no scenes, so no element
        // can be resolved whatever the type.
        QJsonObject action { { "type", type }, { "pageId", pageId }, { "channelIndex", 4 },
                             { "elements", QJsonArray { QJsonObject { { "id", 0 }, { "type", 1 } } } } };
        QJsonObject widget { { "type", 0 }, { "action", action } };
        QJsonObject page { { "name", "p" }, { "widgets", QJsonArray { widget } } };
        // The second page is an empty record. It still counts as a page, which makes index 1 a
        // valid target.
        QJsonObject root { { "name", "c" }, { "pages", QJsonArray { page, QJsonObject() } } };
        TpConfigJsonReader reader(&project);
        const QSharedPointer<TpConfig> config = reader.readConfig(QJsonDocument(root));
        const QSharedPointer<TpAction> read = config->pageAt(0)->widgetAt(0)->action();
        QCOMPARE(int(read->type()), expected);
        QVERIFY(!read->configElement());
        // Only index 1 leads to a page; -1 and 2 both give null.
        QCOMPARE(read->page(), pageId == 1 ? config->pageAt(1) : QSharedPointer<TpPage>());
    }

    void targetsOfTheWrongKindAreDropped_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("firstKind");
        QTest::addColumn<int>("secondKind");
        QTest::addColumn<bool>("keepsFirst");
        QTest::addColumn<bool>("keepsSecond");
        // Kinds: 1 scene, 7 event, 9 zone.
        QTest::newRow("event action on a scene") << 3 << 1 << 0 << false << false;
        QTest::newRow("event action on an event") << 3 << 7 << 0 << true << false;
        QTest::newRow("control of a scene") << 5 << 1 << 0 << true << false;
        QTest::newRow("event and control, right kinds") << 6 << 7 << 1 << true << true;
        // Each target is judged in its own place: the two are not exchanged to make them fit, so
        // both are lost.
        QTest::newRow("event and control, swapped") << 6 << 1 << 7 << false << false;
        QTest::newRow("event master of a zone") << 11 << 7 << 9 << true << true;
        // Type 8 takes a single target, so the scene in the second place is dropped although it
        // exists and the zone before it is kept.
        QTest::newRow("master with a stray second target") << 8 << 9 << 1 << true << false;
    }

    void targetsOfTheWrongKindAreDropped()
    {
        QFETCH(int, type);
        QFETCH(int, firstKind);
        QFETCH(int, secondKind);
        QFETCH(bool, keepsFirst);
        QFETCH(bool, keepsSecond);
        Project project(QStringLiteral("NV515"));
        // One element of each kind used in the rows, so id 0 resolves for all of them. A target
        // that is missing afterwards was dropped for its kind.
        project.addProjectScene(QSharedPointer<ProjectScene>::create());
        project.addProjectEvent(QSharedPointer<ProjectEvent>::create());
        project.addProjectZone(QSharedPointer<ProjectZone>::create());
        QJsonArray elements;
        // Kind 0 becomes a JSON null instead of being left out, so the array has two entries in
        // every row and a place without a target is read as well.
        for (int kind : { firstKind, secondKind })
            elements.append(kind ? QJsonValue(QJsonObject { { "id", 0 }, { "type", kind } }) : QJsonValue());
        TpConfigJsonReader reader(&project);
        TpAction read;
        reader.readAction(QJsonObject { { "type", type }, { "elements", elements } }, &read);
        // Dropping a target does not change the type of the action.
        QCOMPARE(int(read.type()), type);
        QCOMPARE(!read.configElement().isNull(), keepsFirst);
        QCOMPARE(!read.configElement_2().isNull(), keepsSecond);
    }

    void targetKindsMustFitTheActionType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("fits");
        QTest::newRow("event on an event") << 3 << 7 << 0 << true;
        QTest::newRow("event on a scene") << 3 << 1 << 0 << false;
        QTest::newRow("time action on a scene") << 13 << 1 << 0 << false;
        QTest::newRow("status on a status") << 7 << 6 << 0 << true;
        QTest::newRow("status on an event") << 7 << 7 << 0 << false;
        QTest::newRow("control of a status") << 5 << 6 << 0 << true;
        QTest::newRow("control of a zone") << 5 << 9 << 0 << false;
        QTest::newRow("master of a zone") << 8 << 9 << 0 << true;
        QTest::newRow("master of a status") << 8 << 6 << 0 << false;
        // Type 11 needs both targets, here an event and a mask. The next row has no second one and
        // does not fit, although the reader itself would keep such an action with its type.
        QTest::newRow("event master") << 11 << 7 << 2 << true;
        QTest::newRow("event master without element") << 11 << 7 << 0 << false;
        QTest::newRow("event and control swapped") << 6 << 1 << 7 << false;
    }

    void targetKindsMustFitTheActionType()
    {
        QFETCH(int, type);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, fits);
        // Kind 0 stands for no element.
        const auto actionType = static_cast<TpAction::ActionType>(type);
        // The second argument is the place of the target, 0 or 1. A row fits only if both places
        // do, so a type with one target must accept kind 0 in the second place.
        QCOMPARE(TpConfigJsonReader::targetFits(actionType, 0, ProjectConfigElement::Type(first))
                     && TpConfigJsonReader::targetFits(actionType, 1, ProjectConfigElement::Type(second)),
                 fits);
    }

    void logBookEntriesMakeALogBookAction()
    {
        Project project(QStringLiteral("NV515"));
        QJsonObject entry { { "elementType", 0 }, { "elementIndex", -1 },
                            { "stateOn", QJsonObject { { "text", "up" }, { "enabled", true } } } };
        // The stored type is 0, yet an entry in the log book is enough to make the action a
        // log-book action.
        QJsonObject action { { "type", 0 }, { "logBookModel", QJsonArray { entry } } };
        TpConfigJsonReader reader(&project);
        TpAction read;
        reader.readAction(action, &read);
        QCOMPARE(read.type(), TpAction::LogBookAction);
        QCOMPARE(read.logSettingsModel()->items().at(0)->stateOn()->text(), QStringLiteral("up"));

        // The same action is read into a second time to show that nothing old remains: the record
        // has no `logBookModel`, so the entry set here must be gone.
        read.setLogSettings({ QSharedPointer<TpLogSettingsItem>::create(static_cast<QObject*>(nullptr)) });
        reader.readAction(QJsonObject { { "type", 2 } }, &read);
        QCOMPARE(read.logSettingsModel()->rowCount(), 0);
        QCOMPARE(read.type(), TpAction::ReturnToMenuAction);
    }

    void usersAreStoredByTheirIndex()
    {
        Project project(QStringLiteral("NV515"));
        const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
        QVERIFY(settings);
        const QSharedPointer<User> first = QSharedPointer<User>::create(QStringLiteral("a"), QStringLiteral("x"));
        const QSharedPointer<User> second = QSharedPointer<User>::create(QStringLiteral("b"), QStringLiteral("y"));
        const QSharedPointer<User> gone = QSharedPointer<User>::create(QStringLiteral("c"), QStringLiteral("z"));
        settings->addUser(first);
        settings->addUser(second);
        TpPage page;
        // The order differs from that of the settings and `gone` was not added to them. The
        // expected indexes are therefore 1 and 0, in the order of the page, with the unknown user
        // left out.
        page.setUsers({ second, gone, first });
        QJsonObject record = TpConfigJsonSaver(&project).savePage(&page);
        QCOMPARE(record["users"].toArray(), QJsonArray({ 1, 0 }));

        TpConfigJsonReader reader(&project);
        TpPage read;
        reader.readPage(record, &read);
        QCOMPARE(read.users(), QList<QSharedPointer<User>>({ second, first }));
        // Without the key the users stay; an empty list leaves none; unknown indexes drop.
        record.remove("users");
        // Reading goes into the page that already has two users, as only then can a missing key be
        // told from an empty list.
        reader.readPage(record, &read);
        QCOMPARE(read.users().size(), 2);
        // Neither 7 nor -1 is an index of a user. The key is present, though, so the old users are
        // replaced, and nothing is left.
        record["users"] = QJsonArray({ 7, -1 });
        reader.readPage(record, &read);
        QVERIFY(read.users().isEmpty());
    }

    void picturesAreStoredByTheirId()
    {
        // The picture is used twice, by the page and by the brush of a look, because the two are
        // stored in different records.
        const QSharedPointer<TpImageResource> image = makeImage(Qt::blue);
        TpPage page;
        page.setImage(image);
        const QSharedPointer<TpWidget> widget = TpWidget::createShared(TpWidget::StaticWidget);
        auto* look = static_cast<TpItemRectangle*>(widget->widgetItems().at(0));
        look->background()->setImage(image);
        page.addWidget(widget);
        const QJsonObject record = TpConfigJsonSaver(nullptr).savePage(&page);
        QCOMPARE(record["imageUrl"].toString(), image->idUrl().toString());

        TpPage read;
        TpConfigJsonReader reader(nullptr);
        reader.readPage(record, &read);
        // Neither saver nor reader has a project here. The id alone is enough to get the same
        // resource object back from the shared instance that makeImage() put it into.
        QCOMPARE(read.image(), image);
        QCOMPARE(static_cast<TpItemRectangle*>(read.widgetAt(0)->widgetItems().at(0))->background()->image(), image);
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so the moc file included below
// must be part of this unit; without it the meta-object code of the class would be undefined.
NV_TEST_MAIN(TestTpConfigJson)
#include "tst_tpconfigjson.moc"
