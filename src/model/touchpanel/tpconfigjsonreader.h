#pragma once

#include "model/projectconfigelement.h"
#include "model/touchpanel/tpaction.h"

#include <QColor>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

class Project;
class TpBrush;
class TpConfig;
class TpDialogButtonItem;
class TpItemMargin;
class TpItemRectangle;
class TpLabel;
class TpLogSettingsModel;
class TpPage;
class TpPen;
class TpShadow;
class TpSliderValue;
class TpWidget;
class TpWidgetItem;
class User;

// Rebuilds touch-panel configurations and library widgets from their JSON documents.
// Tolerant of what older documents lack: a missing key takes a neutral value; only a root
// that is not an object is refused. What a document holds and the reader does not
// understand is noted (getProblems): a key of another type than its value (text where a
// number is kept, a fraction where a whole number is), a number that is no value of the
// enumeration its key holds (the default of what is read is kept), a reference to an
// element, page or user that does not exist, and a widget of an unknown type, which is
// left out.
class TpConfigJsonReader
{
public:
    explicit TpConfigJsonReader(Project* project);

    QSharedPointer<TpConfig> readConfig(const QJsonDocument& document);
    QList<QSharedPointer<TpPage>> readPageList(const QJsonArray& pages);
    void readPage(const QJsonObject& record, TpPage* page);
    QList<QSharedPointer<TpWidget>> readWidgetList(const QJsonArray& widgets);
    // Null for a record whose type is no widget type.
    QSharedPointer<TpWidget> readWidget(const QJsonObject& record);
    // `problems`, when given, receives what the record's read noted.
    static QSharedPointer<TpWidget> readWidgetFromLibrary(const QJsonObject& record, QStringList* problems = nullptr);

    void readWidgetItem(const QJsonObject& record, TpWidgetItem* item);
    void readWidgetItem(const QJsonObject& record, TpLabel* label);
    void readWidgetItem(const QJsonObject& record, TpSliderValue* value);
    void readWidgetItem(const QJsonObject& record, TpItemRectangle* rectangle);
    void readWidgetItem(const QJsonObject& record, TpDialogButtonItem* button);
    void readWidgetItem(const QJsonObject& action, TpLogSettingsModel* model);
    void readAction(const QJsonObject& record, TpAction* action);

    void readShadow(const QJsonObject& record, TpShadow* shadow);
    void readBrush(const QJsonObject& record, TpBrush* brush);
    void readPen(const QJsonObject& record, TpPen* pen);
    void readMargins(const QJsonObject& record, TpItemMargin* margins);
    QFont readFont(const QJsonObject& record);

    // Neutral-valued reads of one key; a key present with a value of another kind is noted.
    int intValue(const QJsonObject& record, const QString& key);
    double numberValue(const QJsonObject& record, const QString& key);
    bool boolValue(const QJsonObject& record, const QString& key);
    static QString stringValue(const QJsonObject& record, const QString& key);
    static QColor colorValue(const QJsonObject& record, const QString& key);
    static QJsonObject objectValue(const QJsonObject& record, const QString& key);
    static QJsonArray arrayValue(const QJsonObject& record, const QString& key);

    // What the reads so far left out or changed, each with the record it was found in:
    // "page 1, widget 3: orientation 7 unknown, the default kept".
    QStringList getProblems() const { return m_problems; }

    // Whether an element of this kind may stand in the given target slot (0 or 1) of an
    // action of this type; Unknown stands for no element.
    static bool targetFits(TpAction::ActionType type, int slot, ProjectConfigElement::Type kind);

private:
    // The value of `key` when it is a value of Enum; false, with a problem noted, when the
    // key holds another number. A missing key gives false without a note.
    template <typename Enum>
    bool enumValue(const QJsonObject& record, const QString& key, Enum* value);
    void note(const QString& reason);
    void readLabelStyle(const QJsonObject& record, QObject* label);
    void readKeys(const QJsonObject& record, QObject* item, int itemType);
    // The element a reference names; none for kind Unknown, noted when it names nothing.
    QSharedPointer<ProjectConfigElement> resolveElement(int kind, int position);
    QSharedPointer<User> userAt(int index) const;

    Project* m_project;
    QList<QSharedPointer<TpPage>> m_pages;
    QStringList m_problems;
    // Where the read is: the page and widget positions, -1 outside any.
    int m_page = -1;
    int m_widget = -1;
};
