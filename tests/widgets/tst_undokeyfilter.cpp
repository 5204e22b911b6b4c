// The undo keys reach the window's Undo and Redo from its fields, except from a field that
// holds typed text not yet committed.

#include "support/testregistry.h"
#include "widgets/undokeyfilter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A window with the fields of an editor, Undo and Redo on an undo stack, and a stack that
// holds one command.
struct UndoKeyWindow
{
    QMainWindow window;
    QUndoStack stack;
    QSpinBox* spinBox = new QSpinBox;
    QLineEdit* lineEdit = new QLineEdit;
    QComboBox* combo = new QComboBox;
    QPlainTextEdit* text = new QPlainTextEdit;
    QTableWidget* table = new QTableWidget(2, 2);
    QMainWindow other;
    QLineEdit* otherEdit = new QLineEdit;

    UndoKeyWindow()
    {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        for (QWidget* field : std::initializer_list<QWidget*>{spinBox, lineEdit, combo, text, table})
            layout->addWidget(field);
        spinBox->setRange(0, 255);
        spinBox->setKeyboardTracking(false);
        combo->setEditable(true);
        window.setCentralWidget(central);
        auto* undo = new QAction(QStringLiteral("Undo"), &window);
        undo->setShortcut(QKeySequence::Undo);
        auto* redo = new QAction(QStringLiteral("Redo"), &window);
        redo->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
        window.addAction(undo);
        window.addAction(redo);
        QObject::connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
        QObject::connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
        qApp->installEventFilter(new UndoKeyFilter(&window));
        stack.push(new QUndoCommand(QStringLiteral("an edit")));
        other.setCentralWidget(otherEdit);
    }
};

} // namespace

class TestUndoKeyFilter : public QObject
{
    Q_OBJECT

    std::unique_ptr<UndoKeyWindow> m_w;

    QWidget* field(const QString& name) const
    {
        if (name == QLatin1String("spin box"))
            return m_w->spinBox;
        if (name == QLatin1String("line edit"))
            return m_w->lineEdit;
        if (name == QLatin1String("combo box"))
            return m_w->combo;
        return m_w->text;
    }

    // The field focused in the active window.
    void focus(QWidget* widget)
    {
        m_w->window.show();
        m_w->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_w->window));
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

private slots:
    void init() { m_w = std::make_unique<UndoKeyWindow>(); }
    void cleanup() { m_w.reset(); }

    void fields_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"spin box", "line edit", "combo box", "text edit"})
            QTest::newRow(name) << name;
    }

    // A field showing a value it was given (a slider's, the model's) passes the keys on.
    void fields()
    {
        QFETCH(QString, name);
        QWidget* widget = field(name);
        focus(widget);
        if (m_w->spinBox == widget)
            m_w->spinBox->setValue(17);
        else if (m_w->lineEdit == widget)
            m_w->lineEdit->setText(QStringLiteral("given"));
        else if (m_w->combo == widget)
            m_w->combo->setEditText(QStringLiteral("given"));
        QCOMPARE(m_w->stack.index(), 1);
        QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_w->stack.index(), 0);
        QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_w->stack.index(), 1);
    }

    void typedText_data() { fields_data(); }

    // Typed and not yet committed: the field's own text undo, the stack untouched. Committed
    // (Return in a one-line field, leaving any field): the window's undo again.
    void typedText()
    {
        QFETCH(QString, name);
        QWidget* widget = field(name);
        focus(widget);
        QTest::keyClicks(widget, QStringLiteral("42"));
        QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_w->stack.index(), 1);
        const bool multiLine = widget == m_w->text;
        if (multiLine)
            QCOMPARE(m_w->text->toPlainText(), QString());

        QTest::keyClicks(widget, QStringLiteral("42"));
        if (multiLine) {
            m_w->table->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_w->table));
            widget->setFocus();
        } else {
            QTest::keyClick(widget, Qt::Key_Return);
        }
        QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_w->stack.index(), 0);
        if (multiLine)
            QVERIFY(m_w->text->toPlainText().contains(QLatin1String("42")));
    }

    // A cell's open editor keeps the keys until it closes.
    void cellEditorKeepsTheKeys()
    {
        focus(m_w->table);
        m_w->table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cell")));
        m_w->table->setCurrentCell(0, 0);
        m_w->table->editItem(m_w->table->item(0, 0));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_w->stack.index(), 1);
    }

    // Another window's fields keep their own undo.
    void otherWindowsAreLeftAlone()
    {
        m_w->other.show();
        m_w->other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_w->other));
        m_w->otherEdit->setFocus();
        QTest::keyClicks(m_w->otherEdit, QStringLiteral("ab"));
        QTest::keyClick(m_w->otherEdit, Qt::Key_Return);
        QTest::keyClick(m_w->otherEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_w->stack.index(), 1);
        QVERIFY(m_w->otherEdit->text() != QLatin1String("ab"));
    }
};

NV_TEST_MAIN(TestUndoKeyFilter)
#include "tst_undokeyfilter.moc"
