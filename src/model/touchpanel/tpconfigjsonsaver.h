/*
 * Turns a touch-panel configuration, its pages, widgets and looks into nested JSON objects, with
 * one save method for each level. The looks are described by the tables of itemKeys, which pair a
 * JSON key with a property and a KeyKind, and writeKeys takes such a table to fill one record.
 * Page targets are looked up in the configuration being written, so the saver carries state
 * between calls.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"

#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSharedPointer>
#include <QString>

// Named here only through pointers, references or QSharedPointer, so declarations are enough;
// TpWidgetItem is included because its nested ItemType cannot be declared ahead.
class Project;
class ProjectConfigElement;
class TpAction;
class TpBrush;
class TpConfig;
class TpDialogButtonItem;
class TpItemMargin;
class TpLabel;
class TpLogSettingsModel;
class TpPage;
class TpPen;
class TpShadow;
class TpSliderValue;
class TpWidget;
class User;

// Writes touch-panel configurations and library widgets as JSON documents.
class TpConfigJsonSaver
{
public:
    // How a key of a look record is stored.
    enum KeyKind {
        IntKey,
        NumberKey,
        BoolKey,
        StringKey,
        ColorKey,
        BrushKey,
        PenKey,
        MarginsKey,
        LabelKey,
        SliderValueKey,
        ShadowKey,
        FontKey,
        DialogButtonKey
    };

    // Both names are bare pointers that the table does not own, so they must outlive every list
    // returned, as string literals do.
    struct ItemKey
    {
        const char* key;
        const char* property;
        KeyKind kind;
    };

    // The keys of each look type, in the order they are written; shared with the reader.
    static QList<ItemKey> itemKeys(TpWidgetItem::ItemType type);

    explicit TpConfigJsonSaver(Project* project);

    // The one non-const method, and so the only one that can set m_config after construction; the
    // const methods work with whatever it holds, which is null on a new saver.
    QJsonObject saveConfig(const TpConfig* config);
    QJsonObject savePage(const TpPage* page) const;
    QJsonObject saveWidget(const TpWidget* widget) const;
    QJsonDocument saveWidgetToLibrary(const TpWidget* widget) const;
    QJsonObject saveWidgetItem(const TpWidgetItem* item) const;

    // The overloads with a parent put the value into it under key; those without one return the
    // object and leave its place to the caller.
    void tpItemToJson(QJsonObject& parent, const TpShadow* shadow, const QString& key) const;
    void tpItemToJson(QJsonObject& parent, const TpBrush* brush, const QString& key) const;
    void tpItemToJson(QJsonObject& parent, const TpPen* pen, const QString& key) const;
    void tpItemToJson(QJsonObject& parent, const TpItemMargin* margins, const QString& key) const;
    void tpItemToJson(QJsonObject& parent, const TpLabel* label, const QString& key) const;
    void tpItemToJson(QJsonObject& parent, const TpSliderValue* value, const QString& key) const;
    void tpItemToJson(QJsonObject& parent, const TpDialogButtonItem* button, const QString& key) const;
    void tpItemToJson(QJsonObject& parent, const TpAction* action, const QString& key) const;
    void tpItemToJson(QJsonObject& parent, const QSharedPointer<TpLogSettingsModel>& model, const QString& key) const;
    QJsonObject tpItemToJson(const TpBrush* brush) const;
    QJsonObject tpItemToJson(const TpPen* pen) const;

    static QJsonObject fontToJson(const QFont& font);
    static void fontToJson(QJsonObject& parent, const QFont& font, const QString& key);
    static QString colorToJson(const QColor& color);

private:
    QJsonObject shadowToJson(const TpShadow* shadow) const;
    QJsonObject labelStyleToJson(const QObject* label) const;
    QJsonObject elementReference(const QSharedPointer<ProjectConfigElement>& element) const;
    QPair<int, int> elementPair(const QSharedPointer<ProjectConfigElement>& element) const;
    int pageIndex(const QSharedPointer<TpPage>& page) const;
    int userIndex(const QSharedPointer<User>& user) const;
    void writeKeys(QJsonObject& record, const QObject* item, const QList<ItemKey>& keys) const;

    // Not owned: the class declares no destructor, so the project has to outlive the saver.
    Project* m_project;
    // The configuration being written; page targets are looked up in it.
    const TpConfig* m_config = nullptr;
};
