// The generic dialog: its content above the button box, the buttons it offers and which
// of them takes the keyboard focus.

#include "support/testenv.h"
#include "widgets/emptydialog.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestEmptyDialog : public QObject
{
    Q_OBJECT

private slots:
    void contentAndAnswers()
    {
        EmptyDialog dialog;
        auto* edit = new QLineEdit;
        dialog.setWidget(edit);
        QCOMPARE(dialog.getWidget(), static_cast<QWidget*>(edit));
        // The dialog becomes the parent of the widget it is given and deletes it with itself, so
        // the test does not free the line edit.
        QCOMPARE(edit->parentWidget(), static_cast<QWidget*>(&dialog));
        QCOMPARE(dialog.getButtonBox()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        dialog.show();
        QTest::mouseClick(dialog.getButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The same dialog is shown again, and the second answer replaces the first result.
        dialog.show();
        QTest::mouseClick(dialog.getButtonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void buttonsAndFocus()
    {
        EmptyDialog dialog;
        dialog.setWidget(new QLineEdit);
        // This replaces OK and Cancel. The default button is chosen afterwards because it has to
        // be in the box by then.
        dialog.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(dialog.getButtonBox()->standardButtons(), QDialogButtonBox::Yes | QDialogButtonBox::No);
        dialog.setDefaultButton(QDialogButtonBox::No);
        dialog.show();
        dialog.activateWindow();
        // The application has no focus widget until one of its windows is active, so the focus is
        // compared only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(dialog.getButtonBox()->button(QDialogButtonBox::No)));

        // A button the box does not have changes nothing.
        dialog.setDefaultButton(QDialogButtonBox::Ok);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(dialog.getButtonBox()->button(QDialogButtonBox::No)));
        // Space presses the focused button. No has the role NoRole, which QDialogButtonBox reports
        // as rejected.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

NV_TEST_MAIN(TestEmptyDialog)
#include "tst_emptydialog.moc"
