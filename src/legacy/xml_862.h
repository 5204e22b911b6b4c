#pragma once

#include <QList>
#include <QString>

class QTextStream;

// The small XML-like text that legacy NV862 configuration files carry their names in.
// Elements with child elements are nodes, elements with only a text value are leaves.
// Everything is held by value; lookups return pointers into the owning lists, valid
// until that list changes. The parser never fails: it leaves "@error" markers in the
// tree, which validate() finds.

class xml_attribute
{
public:
    xml_attribute() = default;
    xml_attribute(const QString& attrName, const QString& attrValue);
    // From name="value": the name is trimmed, the value is what lies between the first
    // two double quotes after the "=".
    explicit xml_attribute(QString& text);

    QString name;
    QString value;
};

class xml_any;

class xml_leaf
{
public:
    xml_leaf(const QString& leafName, const QString& leafValue, int leafLevel);
    // A negative level keeps the level of `other`. Attributes of equal name collapse.
    xml_leaf(const xml_leaf& other, int leafLevel);
    xml_leaf(const xml_leaf& other) : xml_leaf(other, -1) {}
    xml_leaf& operator=(const xml_leaf& other) = default;
    xml_leaf(xml_any* element, int leafLevel);
    // A leaf read from one complete line.
    xml_leaf(QString line, int leafLevel);

    QString* getAttr(const QString& attrName);
    QString* getAttr(const char* attrName) { return getAttr(QString::fromLatin1(attrName)); }
    xml_attribute* addAttr(const QString& attrName, const QString& attrValue);
    void clear() { attrs.clear(); }
    bool validate() const;

    QString name;
    QString value;
    QList<xml_attribute> attrs;
    int level = 0;
};

class xml_node
{
public:
    explicit xml_node(int nodeLevel = 0);
    // Deep copy; the cursor is not copied.
    xml_node(const xml_node& other);
    xml_node& operator=(const xml_node& other);
    xml_node(xml_any* element, int nodeLevel);

    QString* getAttr(const QString& attrName);
    QString* getValue(const QString& leafName, bool caseSensitive);
    xml_leaf* getLeaf(const QString& leafName, bool caseSensitive);
    xml_leaf* getLeaf(const QString& leafName, const QString& attrName, const QString& attrValue, bool caseSensitive);
    // Note: the flag ignores case here, the opposite sense of getValue and getLeaf.
    xml_node* getNode(const QString& nodeName, bool ignoreCase);
    xml_node* getNode(const char* nodeName, bool ignoreCase) { return getNode(QString::fromLatin1(nodeName), ignoreCase); }
    xml_node* getNode(int index);
    xml_node* getNode(const QString& nodeName, const QString& attrName, const QString& attrValue);
    // The next child of the same name as the one at the cursor.
    xml_node* getNext();

    xml_attribute* addAttr(const QString& attrName, const QString& attrValue);
    void removeAttr(const QString& attrName);
    xml_leaf* addLeaf(const QString& leafName, const QString& leafValue);
    void removeLeaf(const QString& leafName);
    xml_node* addNode(const QString& nodeName);
    xml_node* addNode(const xml_node& node);
    void removeNode(xml_node* child);
    void clear();

    bool validate() const;
    void relevel();
    // Shows the node as text in an information box.
    void show() const;

    QString name;
    QString comment;
    QList<xml_attribute> attrs;
    QList<xml_leaf> leaves;
    QList<xml_node> nodes;
    int level = 0;
    int cursor = -1;
};

class xml_any : public xml_node
{
public:
    explicit xml_any(int anyLevel = 0);

    // Reads the next element of this element's content from the stream; `line` holds
    // the not yet consumed rest of the current line. Null when nothing was read (the
    // result is only a flag: the element is already part of this one).
    xml_any* readText(QTextStream* stream, QString* line);

    // Deeper elements are not followed: a marker takes their place.
    static constexpr int maxDepth = 64;

    QString text;
    bool isNode = false;
};

void getAttrs(const QString& text, QList<xml_attribute>* list);

QString xmlEncode(QString text);
QString xmlDecode(QString text);

QTextStream& operator<<(QTextStream& stream, const xml_attribute& attribute);
QTextStream& operator<<(QTextStream& stream, const xml_leaf& leaf);
QTextStream& operator<<(QTextStream& stream, const xml_node& node);
QTextStream& operator<<(QTextStream& stream, const xml_any& any);
