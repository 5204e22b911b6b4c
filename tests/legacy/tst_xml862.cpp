/*
 * Checks the legacy XML tree by building small trees in memory or parsing short texts, then
 * comparing lookup results, the exact text the stream operator writes and the answer of
 * validate(). In the parser rows, parse() feeds a text line by line into a root named @root, and
 * written() turns the resulting tree back into indented text. Indentation follows the node level,
 * one space per level, and the root sits at level -1 so that its children start in the first
 * column. Expected strings are compared character by character, so line ends, indents and marker
 * wording are all fixed here.
 */
#include "legacy/xml_862.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QTextStream>
#include <QtTest>

namespace {

QString written(const xml_node& node)
{
    // A QTextStream over a QString appends straight to the string, so the text is complete at the
    // return without a flush.
    QString text;
    QTextStream stream(&text);
    stream << node;
    return text;
}

// Parses as the legacy reader does: the first non-blank line starts the document.
xml_any parse(QString text)
{
    // The parameter is taken by value because QTextStream needs a pointer to a modifiable string
    // that outlives it.
    QTextStream stream(&text);
    xml_any root(-1);
    root.name = QStringLiteral("@root");
    QString line;
    // The line starts out null, which counts as blank, so the loop reads at least once unless the
    // text is empty. A text of blank lines ends through atEnd().
    while (line.trimmed().isEmpty() && !stream.atEnd())
        line = stream.readLine();
    // The work happens in the condition. The same line variable goes into each call by pointer, so
    // what one call leaves in it is where the next one starts.
    while (root.readText(&stream, &line)) {
    }
    return root;
}

xml_node nodeNamed(const QString& name, int level)
{
    xml_node node(level);
    node.name = name;
    return node;
}

} // namespace

// Qt Test runs the private slots; one whose name ends in _data supplies the rows for its namesake,
// so the two names must stay paired. The class is declared in a .cpp, which is why the generated
// .moc is included after it.
class TestXml862 : public QObject
{
    Q_OBJECT

private slots:
    void lookupsFollowTheirCaseRules()
    {
        xml_node root = nodeNamed(QStringLiteral("@root"), -1);
        root.addNode(QStringLiteral("project"));
        root.addLeaf(QStringLiteral("name"), QStringLiteral("n"));
        root.leaves.first().addAttr(QStringLiteral("nr"), QStringLiteral("7"));

        // The flags have opposite senses: true makes getNode ignore case, while true makes
        // getValue and getLeaf demand it. A failed getNode also puts the cursor back to -1.
        QVERIFY(root.getNode("PROJECT", true));
        QCOMPARE(root.cursor, 0);
        QVERIFY(!root.getNode("PROJECT", false));
        QCOMPARE(root.cursor, -1);
        QVERIFY(root.getValue(QStringLiteral("Name"), false));
        QCOMPARE(*root.getValue(QStringLiteral("Name"), false), QStringLiteral("n"));
        QVERIFY(!root.getValue(QStringLiteral("Name"), true));
        // Name, attribute and attribute value must all match. The two lookups below spell the leaf
        // name correctly, so they fail on the value 8 and on the attribute id alone.
        QVERIFY(root.getLeaf(QStringLiteral("NAME"), QStringLiteral("nr"), QStringLiteral("7"), false));
        QVERIFY(!root.getLeaf(QStringLiteral("name"), QStringLiteral("nr"), QStringLiteral("8"), true));
        QVERIFY(!root.getLeaf(QStringLiteral("name"), QStringLiteral("id"), QStringLiteral("7"), true));
        QVERIFY(!root.getNode(-1));
        QVERIFY(!root.getNode(1));
        QCOMPARE(root.getNode(0)->name, QStringLiteral("project"));
        QCOMPARE(root.getNode(0)->level, 0);
    }

    void nextWalksChildrenOfTheSameName()
    {
        xml_node node;
        for (const char* name : {"scene", "mask", "scene"})
            node.addNode(QString::fromLatin1(name));
        node.nodes[2].addAttr(QStringLiteral("nr"), QStringLiteral("2"));

        // getNode leaves the cursor at the hit, and getNext goes on from there with the same name:
        // from 0 it skips mask at 1 and stops at 2. When nothing is left it returns null and
        // resets the cursor, and a further call stays null.
        QCOMPARE(node.getNode("scene", false), &node.nodes[0]);
        QCOMPARE(node.cursor, 0);
        QCOMPARE(node.getNext(), &node.nodes[2]);
        QCOMPARE(node.cursor, 2);
        QVERIFY(!node.getNext());
        QCOMPARE(node.cursor, -1);
        QVERIFY(!node.getNext());

        QCOMPARE(node.getNode(QStringLiteral("scene"), QStringLiteral("nr"), QStringLiteral("2")), &node.nodes[2]);
        QCOMPARE(node.cursor, 2);
        // The cursor is not copied: the source stands at 2, the copy starts at -1 with all three
        // children.
        const xml_node copy(node);
        QCOMPARE(copy.cursor, -1);
        QCOMPARE(copy.nodes.size(), 3);
    }

    void addingAndCopyingMergesByName()
    {
        xml_node node(0);
        xml_leaf* leaf = node.addLeaf(QStringLiteral("a"), QStringLiteral("1"));
        leaf->addAttr(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(leaf->level, 1);
        // Adding a name that exists overwrites the value of that leaf and leaves its attributes
        // alone: a goes from 1 to 2 and keeps k.
        node.addLeaf(QStringLiteral("a"), QStringLiteral("2"));
        QCOMPARE(node.leaves.size(), 1);
        QCOMPARE(node.leaves.first().value, QStringLiteral("2"));
        QCOMPARE(*node.leaves.first().getAttr("k"), QStringLiteral("v"));

        xml_leaf twice(QStringLiteral("b"), QString(), 3);
        // Appending to attrs directly allows the duplicate x. Copying merges by name with the last
        // value winning, and the level -1 passed to the copy means that the source's level 3 is
        // kept.
        twice.attrs << xml_attribute(QStringLiteral("x"), QStringLiteral("first"))
                    << xml_attribute(QStringLiteral("x"), QStringLiteral("second"));
        const xml_leaf copy(twice, -1);
        QCOMPARE(copy.attrs.size(), 1);
        QCOMPARE(copy.attrs.first().value, QStringLiteral("second"));
        QCOMPARE(copy.level, 3);

        QString text = QStringLiteral(" nr = \"12\" ");
        const xml_attribute parsed(text);
        QCOMPARE(parsed.name, QStringLiteral("nr"));
        QCOMPARE(parsed.value, QStringLiteral("12"));
    }

    void validateFindsMarkersAtAnyDepth()
    {
        xml_node root = nodeNamed(QStringLiteral("@root"), -1);
        root.addNode(QStringLiteral("a"))->addNode(QStringLiteral("b"))->addLeaf(QStringLiteral("c"), QStringLiteral("1"));
        QVERIFY(root.validate());
        // The marker leaf lies under root, a, b and d, so validate() has to descend all the way.
        // Removing d makes the tree valid again, which shows that the result is worked out afresh
        // on each call.
        root.nodes[0].nodes[0].addNode(QStringLiteral("d"))->addLeaf(QStringLiteral("@error"), QStringLiteral("x"));
        QVERIFY(!root.validate());
        root.nodes[0].nodes[0].removeNode(&root.nodes[0].nodes[0].nodes[0]);
        QVERIFY(root.validate());
        // An attribute named @error counts as a marker just like a leaf does, and so does a node
        // with an empty name, tried below once the attribute is gone.
        root.nodes[0].addAttr(QStringLiteral("@error"), QStringLiteral("unclosed"));
        QVERIFY(!root.validate());
        root.nodes[0].removeAttr(QStringLiteral("@error"));
        root.nodes[0].addNode(QString());
        QVERIFY(!root.validate());
    }

    void writer_data()
    {
        // The number picks the branch in writer() that builds the tree. A named attribute with an
        // empty value is still written, as b="", and a root named @root writes no tag of its own.
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("expected");
        QTest::newRow("scene example") << 0 << QStringLiteral(" <scene nr=\"3\">\n  <!-- c -->\n  <x>5</x>\n </scene>\n");
        QTest::newRow("attributes only") << 1 << QStringLiteral("<n a=\"1\" b=\"\"/>\n");
        QTest::newRow("silent root") << 2 << QStringLiteral("<a/>\n<b/>\n");
        QTest::newRow("empty root") << 3 << QString();
        QTest::newRow("empty value, empty attribute") << 4 << QStringLiteral("<x />\n");
    }
    void writer()
    {
        QFETCH(int, tree);
        QFETCH(QString, expected);
        // A leaf is streamed directly, since written() takes a node. The default attribute leaves
        // nothing but the space before the slash.
        if (tree == 4) {
            xml_leaf leaf(QStringLiteral("x"), QString(), 0);
            leaf.attrs << xml_attribute();
            QString text;
            QTextStream stream(&text);
            stream << leaf;
            QCOMPARE(text, expected);
            return;
        }
        xml_node node;
        if (tree == 0) {
            node = nodeNamed(QStringLiteral("scene"), 1);
            node.addAttr(QStringLiteral("nr"), QStringLiteral("3"));
            node.comment = QStringLiteral("c");
            node.addLeaf(QStringLiteral("x"), QStringLiteral("5"));
        } else if (tree == 1) {
            node = nodeNamed(QStringLiteral("n"), 0);
            node.addAttr(QStringLiteral("a"), QStringLiteral("1"));
            node.addAttr(QStringLiteral("b"), QString());
        } else {
            node = nodeNamed(QStringLiteral("@root"), -1);
            if (tree == 2) {
                node.addNode(QStringLiteral("a"));
                node.addNode(QStringLiteral("b"));
            }
        }
        QCOMPARE(written(node), expected);
    }

    void escapes_data()
    {
        QTest::addColumn<bool>("encode");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // An ampersand is doubled rather than written as an entity. Decoding must therefore turn
        // &lt; into < before it halves &&: the other way round, &&lt; would become &lt; and then a
        // single <.
        QTest::newRow("encode") << true << "a<b&c" << "a&lt;b&&c";
        QTest::newRow("decode") << false << "a&lt;b&&c" << "a<b&c";
        QTest::newRow("decode order") << false << "&&lt;" << "&<";
        QTest::newRow("greater") << false << "x&gt;y" << "x>y";
    }
    void escapes()
    {
        QFETCH(bool, encode);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(encode ? xmlEncode(in) : xmlDecode(in), out);
    }

    void parser_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("valid");
        const QString five = QStringLiteral("<project>\n <scene nr=\"1\">\n  <name>A&lt;B</name>\n </scene>\n</project>\n");
        QTest::newRow("five lines") << five << five << true;
        QTest::newRow("self-closing and empty")
                << "<r>\n <a/>\n <b></b>\n <c x=\"1\"/>\n</r>\n"
                << "<r>\n <a/>\n <b/>\n <c x=\"1\"/>\n</r>\n" << true;
        // Lines of a text are joined with a carriage return and line feed although the input has
        // bare line feeds, and the break right after the opening tag is dropped.
        QTest::newRow("text over lines") << "<r>\n<a>\none\ntwo</a>\n</r>\n"
                                         << "<r>\n <a>one\r\ntwo</a>\n</r>\n" << true;
        QTest::newRow("blank text kept") << "<r>\n<a>\n  </a>\n</r>\n" << "<r>\n <a>  </a>\n</r>\n" << true;
        QTest::newRow("two on a line") << "<r>\n<a>1</a><b>2</b>\n</r>\n" << "<r>\n <a>1</a>\n <b>2</b>\n</r>\n" << true;
        QTest::newRow("comment inside") << "<r>\n<!-- note -->\n<a>1</a>\n</r>\n"
                                        << "<r>\n <!-- note -->\n <a>1</a>\n</r>\n" << true;
        QTest::newRow("comment on top") << "<!-- top -->\n<r>\n<a>1</a>\n</r>\n"
                                        << " <!-- top -->\n<r>\n <a>1</a>\n</r>\n" << true;
        QTest::newRow("declarations") << "<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<r>\n<a>1</a>\n</r>\n"
                                      << "<r>\n <a>1</a>\n</r>\n" << true;
        // The stray text itself is lost. The marker goes to the element that follows, so leaf b
        // becomes a node with its text in a value leaf; if nothing follows, a node without a name
        // carries the marker.
        QTest::newRow("invalid line") << "<r>\n<a>1</a>\nstray\n<b>2</b>\n</r>\n"
                                      << "<r>\n <a>1</a>\n <b>\n  <@error>invalid line</@error>\n  <value>2</value>\n </b>\n</r>\n"
                                      << false;
        QTest::newRow("invalid line, nothing after") << "<r>\n<a>1</a>\nstray\n</r>\n"
                                                     << "<r>\n <a>1</a>\n <>\n  <@error>invalid line</@error>\n </>\n</r>\n"
                                                     << false;
        // One wrong closing tag marks both a and the r around it.
        QTest::newRow("unclosed") << "<r>\n<a>1</b>\n</r>\n"
                                  << "<r @error=\"unclosed\">\n <a @error=\"unclosed\">1</a>\n</r>\n" << false;
        // Text read before the end is kept in the value leaf next to the marker. In the row after
        // this one, an element on a last line without a line break does not reach the tree, and r
        // counts as unclosed.
        QTest::newRow("end inside text")
                << "<r>\n<a>\ntext"
                << "<r>\n <a>\n  <@error>unexpected EOF !</@error>\n  <value>text\r\n</value>\n </a>\n</r>\n" << false;
        QTest::newRow("tag on the last line") << "<r>\n<a>1</a>\n<b>2</b>"
                                              << "<r @error=\"unclosed\">\n <a>1</a>\n</r>\n" << false;
    }
    void parser()
    {
        QFETCH(QString, text);
        QFETCH(QString, tree);
        QFETCH(bool, valid);
        const xml_any root = parse(text);
        QCOMPARE(written(root), tree);
        QCOMPARE(root.validate(), valid);
    }

    void parsedLevelsAndAttributes()
    {
        xml_any root = parse(QStringLiteral("<project>\n <scene nr=\"1\">\n  <name>A&lt;B</name>\n </scene>\n</project>\n"));
        xml_node* project = root.getNode("project", false);
        QVERIFY(project);
        QCOMPARE(project->level, 0);
        xml_node* scene = project->getNode("scene", false);
        QCOMPARE(scene->level, 1);
        QCOMPARE(*scene->getAttr(QStringLiteral("nr")), QStringLiteral("1"));
        QCOMPARE(scene->leaves.first().level, 2);
        // Parsing keeps the value escaped; decoding is left to the caller.
        QCOMPARE(*scene->getValue(QStringLiteral("name"), true), QStringLiteral("A&lt;B"));

        // Inside a parsed tag the blank before the equals sign stays in the name, unlike in the
        // attribute constructor tested above, which trims it.
        xml_any spaced = parse(QStringLiteral("<r>\n<a nr =\"1\">x</a>\n</r>\n"));
        xml_leaf& a = spaced.nodes[0].leaves[0];
        QVERIFY(!a.getAttr("nr"));
        QCOMPARE(a.attrs.first().name, QStringLiteral("nr "));

        const xml_leaf line(QStringLiteral("  <n k=\"v\">text</n>  "), 4);
        QCOMPARE(line.name, QStringLiteral("n"));
        QCOMPARE(line.value, QStringLiteral("text"));
        QCOMPARE(line.attrs.size(), 1);
        // A closing tag of another name makes the leaf invalid, and a line without a proper tag
        // gives a leaf with an empty name.
        const xml_leaf mismatched(QStringLiteral("<n>text</m>"), 0);
        QVERIFY(!mismatched.validate());
        const xml_leaf none(QStringLiteral("> no tag <"), 0);
        QVERIFY(none.name.isEmpty());
    }

    void deepNestingGivesAMarker()
    {
        QString text;
        // Opening and closing tags balance, so only the depth can make this tree invalid. The
        // limit lies somewhere below 5000; its exact value is not fixed here.
        const int depth = 5000;
        for (int i = 0; i < depth; ++i)
            text += QStringLiteral("<a>\n");
        for (int i = 0; i < depth; ++i)
            text += QStringLiteral("</a>\n");
        const xml_any root = parse(text);
        QVERIFY(!root.validate());
        QVERIFY(written(root).contains(QStringLiteral("<@error>nested too deep</@error>")));
    }

    void showGoesThroughThePrompts()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        xml_node node = nodeNamed(QStringLiteral("n"), 0);
        node.addLeaf(QStringLiteral("x"), QStringLiteral("1"));
        // The preview text equals what the stream operator writes for the node, and it arrives as
        // a single prompt.
        node.show();
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().title, QStringLiteral("Preview: "));
        QCOMPARE(prompts->asked.first().text, QStringLiteral("<n>\n <x>1</x>\n</n>\n"));
        UserPrompts::install(nullptr);
    }
};

NV_TEST_GUILESS_MAIN(TestXml862)
#include "tst_xml862.moc"
