// The "Touchpanel" 1.0 QML module: one registration, made once, holds the model types and
// the views' types alike; the value-type registry of the start-up adds none of them.

#include "services/metatyperegistry.h"
#include "model/touchpanel/geometryenums.h"
#include "model/touchpanel/minutemodel.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tptimerdata.h"
#include "model/touchpanel/tpwidget.h"
#include "touchpanel/workspace/colorwheelitem.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "support/testregistry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml>
#include <QtTest>

#include <memory>

class TestTouchpanelQmlTypes : public QObject
{
    Q_OBJECT

private slots:
    // The start-up order of the program: value types first, then the module. Only the
    // module's own registration gives its names, the model's and the views' alike.
    void startUpRegistersTheModuleOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("config") << "TpConfigCpp";
        QTest::newRow("page list") << "TpPageListModelCpp";
        QTest::newRow("brush") << "TpBrush";
        QTest::newRow("timer data") << "TpTimerData";
        QTest::newRow("geometry") << "GeometryEnums";
        QTest::newRow("colour wheel") << "ColorWheelItem";
    }

    void startUpRegistersTheModuleOnce()
    {
        QFETCH(QString, name);
        const QByteArray qmlName = name.toLatin1();
        MetaTypeRegistry::registerAll();
        if (!m_moduleRegistered)
            QCOMPARE(qmlTypeId("Touchpanel", 1, 0, qmlName.constData()), -1);
        TouchpanelQmlTypes::registerTypes();
        m_moduleRegistered = true;
        const int id = qmlTypeId("Touchpanel", 1, 0, qmlName.constData());
        QVERIFY(id >= 0);
        // A second start-up registers nothing anew.
        TouchpanelQmlTypes::registerTypes();
        MetaTypeRegistry::registerAll();
        QCOMPARE(qmlTypeId("Touchpanel", 1, 0, qmlName.constData()), id);
    }

    void moduleTypesAreCreatable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        // Model types, once also registered by the value-type registry, and view types. A
        // TpConfig is made in C++ only: its constructor takes C++ ownership, which makes QML
        // data for it that a document-made instance would lose when Qt puts in its own.
        QTest::newRow("brush") << "TpBrush" << TpBrush::staticMetaObject.className();
        QTest::newRow("minutes") << "MinuteModel" << MinuteModel::staticMetaObject.className();
        QTest::newRow("colour wheel") << "ColorWheelItem" << ColorWheelItem::staticMetaObject.className();
    }

    void moduleTypesAreCreatable()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        TouchpanelQmlTypes::registerTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import Touchpanel 1.0\n%1 {}\n").arg(name).toUtf8(), QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    }

    // Uncreatable types still give their enums to the documents, and refuse creation with
    // their own reason.
    void uncreatableTypesGiveTheirEnums_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("enumValue");
        QTest::addColumn<int>("value");
        QTest::newRow("timer data") << "TpTimerData" << "TpTimerData.SunsetMode" << int(TpTimerData::SunsetMode);
        QTest::newRow("geometry") << "GeometryEnums" << "GeometryEnums.EllipseType" << int(GeometryEnums::EllipseType);
        QTest::newRow("widget") << "TpWidget" << "TpWidget.Clock" << int(TpWidget::Clock);
    }

    void uncreatableTypesGiveTheirEnums()
    {
        QFETCH(QString, name);
        QFETCH(QString, enumValue);
        QFETCH(int, value);
        TouchpanelQmlTypes::registerTypes();
        QQmlEngine engine;

        QQmlComponent reader(&engine);
        reader.setData(QStringLiteral("import QtQml 2.12\nimport Touchpanel 1.0\nQtObject { property int value: %1 }\n")
                           .arg(enumValue)
                           .toUtf8(),
                       QUrl());
        std::unique_ptr<QObject> object(reader.create());
        QVERIFY2(object, qPrintable(reader.errorString()));
        QCOMPARE(object->property("value").toInt(), value);

        QQmlComponent creator(&engine);
        creator.setData(QStringLiteral("import Touchpanel 1.0\n%1 {}\n").arg(name).toUtf8(), QUrl());
        QVERIFY(creator.isError());
        QVERIFY2(creator.errorString().contains(name + QStringLiteral(" is an uncreatable type")),
                 qPrintable(creator.errorString()));
    }

private:
    bool m_moduleRegistered = false;
};

NV_TEST_MAIN(TestTouchpanelQmlTypes)
#include "tst_touchpanelqmltypes.moc"
