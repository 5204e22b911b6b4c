#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/newnamedentitydialog.h"
#include "widgets/nvspinbox.h"
#include "widgets/passworddialog.h"
#include "widgets/selectiondialog.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
template <typename T>
T* part(QWidget* dialog, const char* name)
{
    // Searches all levels below the dialog by object name and type. A missing part ends the whole
    // run, so callers can use the result without a null check, but renaming a part in a dialog
    // breaks these tests.
    T* found = dialog->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

void clickOk(QDialogButtonBox* box) { QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton); }
} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompts* m_prompts = nullptr;

private slots:
    // Runs before each data row as well as each test function, which is why the tests can expect
    // exactly one recorded message.
    void init() { m_prompts = ScriptedPrompts::install(); }
    void cleanup() { UserPrompts::install(nullptr); }

    void passwordChecks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::newRow("both empty") << "" << "" << "Password cannot be empty.";
        // The check for an empty password comes before the comparison: the two fields differ here
        // too, yet the message is not the one about a mismatch.
        QTest::newRow("only confirmation") << "" << "secret" << "Password cannot be empty.";
        QTest::newRow("letter case") << "Secret" << "secret" << "Password mismatch.";
        // The comparison is exact: neither letter case nor blanks at the end are forgiven.
        QTest::newRow("trailing blank") << "secret" << "secret " << "Password mismatch.";
        QTest::newRow("same") << "s3cr3t" << "s3cr3t" << "";
    }

    void passwordChecks()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        PasswordDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Change password"));
        QCOMPARE(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::keyClicks(dialog.passwordEdit(), first);
        QTest::keyClicks(dialog.confirmationEdit(), second);
        clickOk(dialog.buttonBox());
        if (message.isEmpty()) {
            QCOMPARE(accepted.count(), 1);
            QVERIFY(m_prompts->asked.isEmpty());
            QCOMPARE(dialog.password(), first);
            return;
        }
        QCOMPARE(accepted.count(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Critical);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Error"));
        QCOMPARE(m_prompts->asked.first().text, message);
        // A refused OK leaves both fields as typed, so the user can correct them.
        QCOMPARE(dialog.passwordEdit()->text(), first);
        QCOMPARE(dialog.confirmationEdit()->text(), second);
    }

    void passwordCancel()
    {
        PasswordDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(rejected.count(), 1);
    }

    void selectionRanges()
    {
        SelectionDialog dialog(2, 1, 10, 1, 10, QStringLiteral("element"));
        auto* fromSpinBox = part<NvSpinBox>(&dialog, "fromSpinBox");
        auto* toSpinBox = part<NvSpinBox>(&dialog, "toSpinBox");
        QCOMPARE(part<QLabel>(&dialog, "labelElementName")->text(), QStringLiteral("element"));
        QCOMPARE(fromSpinBox->minimum(), 1);
        // The two ends may not meet: with 1 to 10 chosen, the start stops at 10 - 1 = 9 and the
        // end begins at 1 + 1 = 2.
        QCOMPARE(fromSpinBox->maximum(), 9);
        QCOMPARE(toSpinBox->minimum(), 2);
        QCOMPARE(toSpinBox->maximum(), 10);
        const SelectionParameters initial = dialog.getParameters();
        QCOMPARE(initial.every, 2);
        QCOMPARE(initial.from, 1);
        QCOMPARE(initial.to, 10);
        QCOMPARE(initial.mode, 0);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        fromSpinBox->setFocus();
        // Selecting the old text first makes the typed 5 replace the 1 instead of being inserted
        // beside it.
        fromSpinBox->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(fromSpinBox->findChild<QLineEdit*>(), QStringLiteral("5"));
        QCOMPARE(dialog.from(), 5);
        // The adjustment runs once the change has been handled.
        QCOMPARE(toSpinBox->minimum(), 2);
        // Spins the event loop until the end's minimum has followed the new start: 5 + 1 = 6.
        QTRY_COMPARE(toSpinBox->minimum(), 6);

        auto* invert = part<QRadioButton>(&dialog, "invSelectionRadioButton");
        // A radio button reacts only within its indicator and caption, so the click goes near the
        // left edge; the centre of a stretched button could miss.
        QTest::mouseClick(invert, Qt::LeftButton, Qt::NoModifier, QPoint(8, invert->height() / 2));
        QCOMPARE(dialog.getMode(), SelectionDialog::Invert);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        clickOk(part<QDialogButtonBox>(&dialog, "buttonBox"));
        QCOMPARE(accepted.count(), 1);
        QVERIFY(m_prompts->asked.isEmpty());
        const SelectionParameters chosen = dialog.getParameters();
        QCOMPARE(chosen.from, 5);
        QCOMPARE(chosen.mode, int(SelectionDialog::Invert));
    }

    void selectionOutOfRange()
    {
        SelectionDialog dialog(1, 1, 10, 1, 10, QString());
        QCOMPARE(part<QLabel>(&dialog, "labelElementName")->text(), QStringLiteral("channel"));
        // A start above the end is refused, and so is a list with a single value. A longer list
        // gives its first two values as the range: 3 and 8 are taken and 99 is ignored, as the
        // message below shows.
        QVERIFY(!dialog.setRange(5, 3));
        QVERIFY(!dialog.setRange(QList<int>{4}));
        QVERIFY(dialog.setRange(QList<int>{3, 8, 99}));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        clickOk(part<QDialogButtonBox>(&dialog, "buttonBox"));
        // The selection from 1 to 10 reaches beyond 3 to 8, so OK raises the message and the
        // dialog is not accepted.
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("Out of range.\nAllowed range: (3, 8)"));
        dialog.setMode(SelectionDialog::Deselect);
        QVERIFY(part<QRadioButton>(&dialog, "deselectRadioButton")->isChecked());
    }

    void selectionOfOneRow()
    {
        // A list of a single row: the range from 1 to 1 is accepted.
        SelectionDialog dialog(1, 1, 1, 1, 1, QStringLiteral("step"));
        // The gap of one between start and end can't be kept here, as 1 + 1 would lie past the
        // last row.
        QCOMPARE(dialog.from(), 1);
        QCOMPARE(dialog.to(), 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        clickOk(part<QDialogButtonBox>(&dialog, "buttonBox"));
        QCOMPARE(accepted.count(), 1);
        QVERIFY(m_prompts->asked.isEmpty());
    }

    void newItemName()
    {
        NewNamedEntityDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New scene"));
        QCOMPARE(part<QLabel>(&dialog, "nameLabel")->text(), QStringLiteral("Name:"));
        auto* extra = new QLineEdit;
        dialog.setWidget(extra);
        QCOMPARE(dialog.getWidget(), extra);
        // The extra widget goes between the name field at 1 and the description label, which it
        // pushes to 3.
        QCOMPARE(dialog.layout()->indexOf(extra), 2);
        QCOMPARE(dialog.layout()->indexOf(part<QLineEdit>(&dialog, "nameEdit")), 1);
        QCOMPARE(dialog.layout()->indexOf(part<QLabel>(&dialog, "descriptionLabel")), 3);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        clickOk(part<QDialogButtonBox>(&dialog, "buttonBox"));
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Warning);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Empty name"));
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("Empty name is not allowed."));

        // A single blank counts as a name: it is not trimmed, neither for the check nor in
        // getName().
        QTest::keyClicks(part<QLineEdit>(&dialog, "nameEdit"), QStringLiteral(" "));
        part<QTextEdit>(&dialog, "descriptionEdit")->setFocus();
        QTest::keyClicks(part<QTextEdit>(&dialog, "descriptionEdit"), QStringLiteral("Front wash"));
        clickOk(part<QDialogButtonBox>(&dialog, "buttonBox"));
        // The count covers both clicks on OK, so the refused one added nothing.
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dialog.getName(), QStringLiteral(" "));
        QCOMPARE(dialog.getDescription(), QStringLiteral("Front wash"));
    }

    void newItemEmptyAllowed()
    {
        NewNamedEntityDialog dialog;
        dialog.setAllowEmptyName(true);
        dialog.setName(QString());
        dialog.setDescription(QStringLiteral("x"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // A line edit passes Return on to the dialog, which presses its default button, so this
        // accepts without a click.
        QTest::keyClick(part<QLineEdit>(&dialog, "nameEdit"), Qt::Key_Return);
        QCOMPARE(accepted.count(), 1);
        QVERIFY(m_prompts->asked.isEmpty());
    }
};

NV_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
