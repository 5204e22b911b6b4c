/*
 * Reads a small XML-like text into a tree of nodes and leaves, searches and edits that tree, and
 * writes it back as indented text. xml_any::readText() takes one element per call from a stream,
 * calls itself for child elements and copies the finished element into its parent as a leaf or a
 * node. The caller's line buffer travels through these calls and holds the text not yet used.
 * Broken input leaves "@error" leaves and attributes in the tree, so validate() has to be called
 * after reading. Each element stores its level, which the stream operators turn into indentation.
 */
#include "legacy/xml_862.h"

#include "core/userprompts.h"

#include <QCoreApplication>
#include <QRegExp>
#include <QTextStream>

#include <memory>

namespace {

const QString errorName = QStringLiteral("@error");
const QString rootName = QStringLiteral("@root");

// The part before the first `sep` (all of it when there is none).
QString before(const QString& text, const QString& sep)
{
    const int at = text.indexOf(sep);
    return at < 0 ? text : text.left(at);
}

// The part after the first `sep` (nothing when there is none).
QString after(const QString& text, const QString& sep)
{
    const int at = text.indexOf(sep);
    return at < 0 ? QString() : text.mid(at + sep.size());
}

int firstWhitespace(const QString& text)
{
    static const QRegExp whitespace(QStringLiteral("\\s"));
    return whitespace.indexIn(text);
}

// Reads an opening tag from `rest` (just after its "<"): name, self-closing mark and
// attributes. `rest` keeps what follows the tag's ">".
bool readTag(QString& rest, QString& name, QList<xml_attribute>& attrs)
{
    // For 'item id="5"/>tail' the result is the name item, the attribute id = 5, 'tail' left in
    // rest and true returned. The first ">" ends the tag, even between quotes, so attribute values
    // must not hold one.
    name = before(rest, QStringLiteral(">"));
    bool selfClosing = false;
    // The slash has to go first, or it would stay on the name or in the attribute text.
    if (name.endsWith(QLatin1Char('/'))) {
        selfClosing = true;
        name.chop(1);
    }
    const int space = firstWhitespace(name);
    if (space > 0) {
        getAttrs(name.mid(space + 1), &attrs);
        name = name.left(space);
    }
    if (rest.contains(QLatin1Char('>')))
        rest = after(rest, QStringLiteral(">"));
    return selfClosing;
}

QString indent(int level)
{
    return level > 0 ? QString(level, QLatin1Char(' ')) : QString();
}

bool sameName(const QString& a, const QString& b, bool caseSensitive)
{
    return QString::compare(a, b, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

bool attrsValid(const QList<xml_attribute>& attrs)
{
    for (const xml_attribute& attr : attrs) {
        if (attr.name == errorName)
            return false;
    }
    return true;
}

// Shared by nodes and leaves. An attribute of the same name, compared with case, gets the new
// value in place; otherwise a new one is appended.
template <typename Owner>
xml_attribute* addAttrTo(Owner& owner, const QString& attrName, const QString& attrValue)
{
    for (xml_attribute& attr : owner.attrs) {
        if (attr.name == attrName) {
            attr.value = attrValue;
            return &attr;
        }
    }
    owner.attrs.append(xml_attribute(attrName, attrValue));
    return &owner.attrs.last();
}

template <typename Owner>
QString* getAttrOf(Owner& owner, const QString& attrName)
{
    for (xml_attribute& attr : owner.attrs) {
        if (attr.name == attrName)
            return &attr.value;
    }
    return nullptr;
}

} // namespace

xml_attribute::xml_attribute(const QString& attrName, const QString& attrValue)
    : name(attrName)
    , value(attrValue)
{
}

xml_attribute::xml_attribute(QString& text)
    : name(before(text, QStringLiteral("=")).trimmed())
    , value(after(text, QStringLiteral("=")).section(QLatin1Char('"'), 1, 1))
{
}

xml_leaf::xml_leaf(const QString& leafName, const QString& leafValue, int leafLevel)
    : name(leafName)
    , value(leafValue)
    , level(leafLevel)
{
}

xml_leaf::xml_leaf(const xml_leaf& other, int leafLevel)
    : name(other.name)
    , value(other.value)
    , level(leafLevel < 0 ? other.level : leafLevel)
{
    for (const xml_attribute& attr : other.attrs)
        addAttr(attr.name, attr.value);
}

xml_leaf::xml_leaf(xml_any* element, int leafLevel)
    : name(element->name)
    , value(element->text)
    , level(leafLevel)
{
    for (const xml_attribute& attr : element->attrs)
        addAttr(attr.name, attr.value);
}

// Reads '<a x="1">5</a>' as name a, attribute x = 1 and value 5. A line without a tag leaves the
// name empty, which makes validate() fail.
xml_leaf::xml_leaf(QString line, int leafLevel)
    : level(leafLevel)
{
    line = line.trimmed();
    const int open = line.indexOf(QLatin1Char('<'));
    const int close = line.indexOf(QLatin1Char('>'));
    if (open < 0 || close < 0 || close < open)
        return;
    QString rest = after(line, QStringLiteral("<"));
    if (readTag(rest, name, attrs))
        return;
    value = before(rest, QStringLiteral("<"));
    const QString closing = before(after(rest, QStringLiteral("<")), QStringLiteral(">"));
    if (!closing.startsWith(QLatin1Char('/')) || closing.mid(1) != name)
        attrs.append(xml_attribute(errorName, QStringLiteral("unclosed")));
}

QString* xml_leaf::getAttr(const QString& attrName)
{
    return getAttrOf(*this, attrName);
}

xml_attribute* xml_leaf::addAttr(const QString& attrName, const QString& attrValue)
{
    return addAttrTo(*this, attrName, attrValue);
}

bool xml_leaf::validate() const
{
    return !name.isEmpty() && name != errorName && attrsValid(attrs);
}

xml_node::xml_node(int nodeLevel)
    : level(nodeLevel)
{
}

xml_node::xml_node(const xml_node& other)
{
    *this = other;
}

xml_node& xml_node::operator=(const xml_node& other)
{
    if (this == &other)
        return *this;
    // Build the copies first: `other` may live inside this node's own lists.
    QList<xml_attribute> newAttrs;
    QList<xml_leaf> newLeaves;
    QList<xml_node> newNodes;
    // Equal names collapse: the first one keeps its place and takes the last one's value.
    for (const xml_attribute& attr : other.attrs) {
        bool replaced = false;
        for (xml_attribute& mine : newAttrs) {
            if (mine.name == attr.name) {
                mine.value = attr.value;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            newAttrs.append(attr);
    }
    // Leaves are put one below the node whatever level they had; child nodes keep theirs.
    for (const xml_leaf& leaf : other.leaves)
        newLeaves.append(xml_leaf(leaf, other.level + 1));
    for (const xml_node& child : other.nodes)
        newNodes.append(child);
    name = other.name;
    comment = other.comment;
    level = other.level;
    attrs = newAttrs;
    leaves = newLeaves;
    nodes = newNodes;
    // The old cursor is an index into the replaced list and would point at an unrelated child.
    cursor = -1;
    return *this;
}

// Takes neither text nor isNode from the element, so readText() has to turn leftover text into a
// leaf before it calls this.
xml_node::xml_node(xml_any* element, int nodeLevel)
    : name(element->name)
    , comment(element->comment)
    , level(nodeLevel)
{
    for (const xml_attribute& attr : element->attrs)
        addAttr(attr.name, attr.value);
    for (const xml_leaf& leaf : element->leaves)
        leaves.append(xml_leaf(leaf, nodeLevel + 1));
    for (const xml_node& child : element->nodes)
        nodes.append(child);
}

QString* xml_node::getAttr(const QString& attrName)
{
    return getAttrOf(*this, attrName);
}

// Looks only at this node's own leaves, not at those of child nodes. Writing through the pointer
// changes the stored value.
QString* xml_node::getValue(const QString& leafName, bool caseSensitive)
{
    xml_leaf* leaf = getLeaf(leafName, caseSensitive);
    return leaf ? &leaf->value : nullptr;
}

xml_leaf* xml_node::getLeaf(const QString& leafName, bool caseSensitive)
{
    for (xml_leaf& leaf : leaves) {
        if (sameName(leaf.name, leafName, caseSensitive))
            return &leaf;
    }
    return nullptr;
}

// The flag covers the leaf name and the attribute value; the attribute name must match exactly. A
// leaf without the attribute is passed over.
xml_leaf* xml_node::getLeaf(const QString& leafName, const QString& attrName, const QString& attrValue,
                            bool caseSensitive)
{
    for (xml_leaf& leaf : leaves) {
        if (!sameName(leaf.name, leafName, caseSensitive))
            continue;
        const QString* found = leaf.getAttr(attrName);
        if (found && sameName(*found, attrValue, caseSensitive))
            return &leaf;
    }
    return nullptr;
}

// Returns the first match and leaves the cursor on it, so that getNext() can go on from there. A
// miss resets the cursor, which makes a following getNext() return null.
xml_node* xml_node::getNode(const QString& nodeName, bool ignoreCase)
{
    const QString wanted = ignoreCase ? nodeName.toUpper() : nodeName;
    for (int i = 0; i < nodes.size(); ++i) {
        if ((ignoreCase ? nodes.at(i).name.toUpper() : nodes.at(i).name) == wanted) {
            cursor = i;
            return &nodes[i];
        }
    }
    cursor = -1;
    return nullptr;
}

xml_node* xml_node::getNode(int index)
{
    if (index < 0 || index >= nodes.size())
        return nullptr;
    return &nodes[index];
}

// Compares with case. A getNext() afterwards follows the name alone and may return a child whose
// attribute differs.
xml_node* xml_node::getNode(const QString& nodeName, const QString& attrName, const QString& attrValue)
{
    for (int i = 0; i < nodes.size(); ++i) {
        if (nodes.at(i).name != nodeName)
            continue;
        const QString* found = nodes[i].getAttr(attrName);
        if (found && *found == attrValue) {
            cursor = i;
            return &nodes[i];
        }
    }
    cursor = -1;
    return nullptr;
}

// Continues a search begun by a getNode() that takes a name. With children a, b, a, getNode()
// finds child 0, this returns child 2 and then null, and a new getNode() is needed to start again.
// Names are compared with case even if getNode() ignored it. The cursor is an index, so children
// before it must not be removed during the walk.
xml_node* xml_node::getNext()
{
    if (cursor < 0 || cursor >= nodes.size()) {
        cursor = -1;
        return nullptr;
    }
    const QString current = nodes.at(cursor).name;
    for (int i = cursor + 1; i < nodes.size(); ++i) {
        if (nodes.at(i).name == current) {
            cursor = i;
            return &nodes[i];
        }
    }
    cursor = -1;
    return nullptr;
}

xml_attribute* xml_node::addAttr(const QString& attrName, const QString& attrValue)
{
    return addAttrTo(*this, attrName, attrValue);
}

void xml_node::removeAttr(const QString& attrName)
{
    for (int i = 0; i < attrs.size(); ++i) {
        if (attrs.at(i).name == attrName) {
            attrs.removeAt(i);
            return;
        }
    }
}

// A second call with the same name replaces the value and keeps the leaf's attributes. readText()
// appends to the list directly, so a tree that was read can hold several leaves of one name.
xml_leaf* xml_node::addLeaf(const QString& leafName, const QString& leafValue)
{
    for (xml_leaf& leaf : leaves) {
        if (leaf.name == leafName) {
            leaf.value = leafValue;
            return &leaf;
        }
    }
    leaves.append(xml_leaf(leafName, leafValue, level + 1));
    return &leaves.last();
}

void xml_node::removeLeaf(const QString& leafName)
{
    for (int i = 0; i < leaves.size(); ++i) {
        if (leaves.at(i).name == leafName) {
            leaves.removeAt(i);
            return;
        }
    }
}

// Unlike addLeaf() this appends in any case, so several children can share a name for getNext() to
// walk.
xml_node* xml_node::addNode(const QString& nodeName)
{
    xml_node child(level + 1);
    child.name = nodeName;
    nodes.append(child);
    return &nodes.last();
}

xml_node* xml_node::addNode(const xml_node& node)
{
    xml_node child(node);
    // Has to come before append(): the copy made there puts the leaves at child.level + 1. Nodes
    // deeper in the copy keep their old levels until relevel() runs.
    child.level = level + 1;
    nodes.append(child);
    return &nodes.last();
}

// Finds the child by its address, so only a pointer into this node's own list has an effect; it
// dangles afterwards.
void xml_node::removeNode(xml_node* child)
{
    for (int i = 0; i < nodes.size(); ++i) {
        if (&nodes[i] == child) {
            nodes.removeAt(i);
            return;
        }
    }
}

void xml_node::clear()
{
    attrs.clear();
    nodes.clear();
    leaves.clear();
    cursor = -1;
}

bool xml_node::validate() const
{
    if (name.isEmpty() || name == errorName || !attrsValid(attrs))
        return false;
    for (const xml_node& child : nodes) {
        if (!child.validate())
            return false;
    }
    for (const xml_leaf& leaf : leaves) {
        if (!leaf.validate())
            return false;
    }
    return true;
}

// Works down from this node's own level, which has to be right before the call.
void xml_node::relevel()
{
    for (xml_leaf& leaf : leaves)
        leaf.level = level + 1;
    for (xml_node& child : nodes) {
        child.level = level + 1;
        child.relevel();
    }
}

void xml_node::show() const
{
    QString text;
    QTextStream stream(&text);
    stream << xml_node(*this);
    UserPrompts::instance()->information(nullptr, QCoreApplication::translate("xml_node", "Preview: "), text);
}

xml_any::xml_any(int anyLevel)
    : xml_node(anyLevel)
{
}

// A call attaches at most one child to this element. A closing tag at the start of line belongs to
// this element itself: null is returned with line untouched, which ends the caller's loop and lets
// the caller match the tag. The recursion passes on the same stream and line, so each level goes
// on where the one below stopped.
xml_any* xml_any::readText(QTextStream* stream, QString* line)
{
    if (stream->status() != QTextStream::Ok)
        return nullptr;
    while (line->isEmpty() && !stream->atEnd())
        line->append(stream->readLine());
    if (line->trimmed().startsWith(QLatin1String("</")))
        return nullptr;

    auto element = std::make_unique<xml_any>(level + 1);
    const int markerLevel = level + 2;
    for (;;) {
        if (stream->atEnd())
            break;
        // Find the next tag, taking declarations and comments on the way.
        bool tag = false;
        // Looks at one line per round. Lines with "<?" and "<!" have to be sorted out first, since
        // they too can have "<" before ">" and would pass for a tag. Another line without a tag
        // leaves a marker, and the search goes on.
        while (!stream->atEnd()) {
            if (!line->isEmpty()) {
                if (line->startsWith(QLatin1String("<?"))) {
                    // declaration
                } else if (line->startsWith(QLatin1String("<!--"))) {
                    // The text goes to this element, not to the new one, and replaces an earlier
                    // comment. '<!-- abc -->' gives abc; without "-->" on the same line the
                    // comment becomes empty.
                    const int end = line->indexOf(QLatin1String("-->"));
                    const QString cut = end < 0 ? QString() : line->left(qMax(0, end - 1));
                    comment = cut.mid(4).trimmed();
                } else if (line->startsWith(QLatin1String("<!"))) {
                    // declaration
                } else {
                    const int open = line->indexOf(QLatin1Char('<'));
                    const int close = line->indexOf(QLatin1Char('>'));
                    if (open >= 0 && close >= 0 && open < close) {
                        tag = true;
                        break;
                    }
                    element->leaves.append(xml_leaf(errorName, QStringLiteral("invalid line"), markerLevel));
                }
            }
            *line = stream->readLine().trimmed();
        }
        // A tag first seen on the stream's last line is left unread.
        if (!tag || stream->atEnd())
            break;

        *line = after(*line, QStringLiteral("<"));
        // What follows a self-closing tag stays in line for the next sibling.
        if (readTag(*line, element->name, element->attrs))
            break;

        if (line->isEmpty())
            *line = stream->readLine();
        const QString trimmed = line->trimmed();
        if (trimmed.startsWith(QLatin1Char('<')) && !trimmed.startsWith(QLatin1String("</"))) {
            // readText() calls itself once per nesting level, so this limit also bounds the use of
            // the stack.
            if (element->level >= maxDepth) {
                // Too deep to follow: mark it and give up the rest of the text.
                element->leaves.append(xml_leaf(errorName, QStringLiteral("nested too deep"), markerLevel));
                line->clear();
                // With the stream at its end and line empty, the enclosing levels find nothing
                // more and return.
                stream->readAll();
            } else {
                while (element->readText(stream, line)) {
                }
            }
        } else if (line->contains(QLatin1Char('<'))) {
            const int open = line->indexOf(QLatin1Char('<'));
            element->text += line->left(open);
            *line = line->mid(open);
        } else {
            for (;;) {
                // readLine() drops the line end, so one is put back. The line 'one' followed by
                // 'two</a>' gives one, a line break and two; the last part is added after the
                // loop.
                element->text += *line + QStringLiteral("\r\n");
                if (stream->atEnd()) {
                    element->leaves.append(xml_leaf(errorName, QStringLiteral("unexpected EOF !"), markerLevel));
                    break;
                }
                *line = stream->readLine();
                if (line->contains(QLatin1Char('<')))
                    break;
            }
        }

        if (!line->contains(QLatin1String("</")))
            continue;  // the next tag found is taken as this element's own again
        element->text += before(*line, QStringLiteral("<"));
        const QString closing = before(after(*line, QStringLiteral("</")), QStringLiteral(">"));
        // On a mismatch line is kept, so the enclosing element still sees the closing tag. In
        // '<a>', '<b>', '</a>' on separate lines, b is marked unclosed and a then closes normally.
        if (closing == element->name)
            *line = after(*line, QStringLiteral(">"));
        else
            element->attrs.append(xml_attribute(errorName, QStringLiteral("unclosed")));
        break;
    }

    if (element->nodes.isEmpty() && element->leaves.isEmpty()) {
        if (element->text.isEmpty() && element->name.isEmpty() && element->attrs.isEmpty()
            && element->comment.isEmpty())
            return nullptr;
        leaves.append(xml_leaf(element.get(), level + 1));
    } else {
        // White space alone does not count, because the indentation before a closing tag ends up
        // in text as well. Real text becomes a leaf, as xml_node has no field for it.
        if (!element->text.trimmed().isEmpty()) {
            element->leaves.append(xml_leaf(QStringLiteral("value"), element->text, markerLevel));
            element->text.clear();
        }
        element->isNode = true;
        nodes.append(xml_node(element.get(), level + 1));
    }
    // Only a flag: the element's content now lives in this one.
    return this;
}

// 'id="5" n="x"' gives id = 5 and n = x. Each round cuts the text behind the second quote; with
// fewer quotes nothing is left, so the loop ends on any input. Equal names are not merged here.
void getAttrs(const QString& text, QList<xml_attribute>* list)
{
    QString rest = text.trimmed();
    while (!rest.isEmpty()) {
        const QString name = before(rest, QStringLiteral("="));
        const QString value = rest.section(QLatin1Char('"'), 1, 1);
        list->append(xml_attribute(name, value));
        rest = rest.section(QLatin1Char('"'), 2).trimmed();
    }
}

// The ampersand goes first, or those in "&lt;" and "&gt;" would be doubled as well: a<b&c becomes
// a&lt;b&&c. The stream operators do not call this, so text has to be encoded before it is put
// into the tree.
QString xmlEncode(QString text)
{
    text.replace(QLatin1String("&"), QLatin1String("&&"));
    text.replace(QLatin1String("<"), QLatin1String("&lt;"));
    text.replace(QLatin1String(">"), QLatin1String("&gt;"));
    return text;
}

// readText() stores text as it stands, so whoever uses a value has to call this.
QString xmlDecode(QString text)
{
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    return text;
}

QTextStream& operator<<(QTextStream& stream, const xml_attribute& attribute)
{
    if (!attribute.name.isEmpty() || !attribute.value.isEmpty())
        stream << attribute.name.trimmed() << "=\"" << attribute.value << '"';
    return stream;
}

namespace {

// Level 1, name a and value 5 give ' <a>5</a>'; an empty value gives ' <a/>'.
void writeLeaf(QTextStream& stream, int level, const QString& name, const QList<xml_attribute>& attrs,
               const QString& value)
{
    stream << indent(level) << '<' << name.trimmed();
    for (const xml_attribute& attr : attrs)
        stream << ' ' << attr;
    if (!value.isEmpty())
        stream << '>' << value << "</" << name.trimmed() << '>';
    else
        stream << "/>";
    stream << Qt::endl;
}

} // namespace

QTextStream& operator<<(QTextStream& stream, const xml_leaf& leaf)
{
    writeLeaf(stream, leaf.level, leaf.name, leaf.attrs, leaf.value);
    return stream;
}

QTextStream& operator<<(QTextStream& stream, const xml_node& node)
{
    // Attributes do not count as content: a node with nothing else is written as one self-closing
    // tag, and a root with nothing else is not written at all.
    const bool empty = node.comment.isEmpty() && node.leaves.isEmpty() && node.nodes.isEmpty();
    const bool root = node.name == rootName;
    const QString pad = indent(node.level);
    if (root) {
        if (empty)
            return stream;
    } else {
        stream << pad << '<' << node.name.trimmed();
        for (const xml_attribute& attr : node.attrs)
            stream << ' ' << attr;
        if (empty) {
            stream << "/>" << Qt::endl;
            return stream;
        }
        stream << '>' << Qt::endl;
    }
    // Comes right after the opening tag because readText() gives a comment to the element whose
    // content it is reading.
    if (!node.comment.isEmpty())
        stream << pad << " <!-- " << node.comment << " -->" << Qt::endl;
    for (const xml_leaf& leaf : node.leaves)
        stream << leaf;
    for (const xml_node& child : node.nodes)
        stream << child;
    if (!root)
        stream << pad << "</" << node.name.trimmed() << '>' << Qt::endl;
    return stream;
}

QTextStream& operator<<(QTextStream& stream, const xml_any& any)
{
    // The cast picks the xml_node overload; passing any itself would call this operator again
    // without end. The text member is not written for a node.
    if (any.isNode)
        return stream << xml_node(static_cast<const xml_node&>(any));
    writeLeaf(stream, any.level, any.name, any.attrs, any.text);
    return stream;
}
