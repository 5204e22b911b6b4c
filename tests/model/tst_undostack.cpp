/*
 * Checks that the undo stack is one shared object and that deleting it is noticed, so that asking
 * for it afterwards gives null and not a dangling pointer.
 */
#include "model/undostack.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QUndoStack>
#include <QtTest>

class TestUndoStack : public QObject
{
    Q_OBJECT

private slots:
    void undoStackIsOneAndForgetsADeletedStack()
    {
        UndoStack* instance = UndoStack::getInstance();
        QUndoStack* stack = UndoStack::getUndoStack();
        QVERIFY(stack);
        QCOMPARE(UndoStack::getUndoStack(), stack);
        QCOMPARE(UndoStack::getInstance(), instance);

        // QUndoStack accepts a limit only while it is empty, so this must come before the pushes.
        stack->setUndoLimit(30);
        for (int i = 0; i < 31; ++i)
            stack->push(new QUndoCommand(QString::number(i)));
        // The 31st push drops the oldest command, "0", which leaves "1" at the bottom.
        QCOMPARE(stack->count(), 30);
        QCOMPARE(stack->text(0), QString("1"));

        delete stack;
        QVERIFY(!UndoStack::getUndoStack());
        QCOMPARE(UndoStack::getInstance(), instance);
    }
};

NV_TEST_MAIN(TestUndoStack)
#include "tst_undostack.moc"
