/*
 * Drives the users page and its dialogs with widget events on fixture projects, then checks the
 * stored users, the table cells and the prompts that were asked. A test builds a project, hands it
 * to the page, queues its answers and then triggers an action or double-clicks a cell. Message
 * boxes and text questions are answered from queues in the scripted prompts, while dialogs are
 * answered by handlers registered for the next modal window. Answers must be in place before the
 * trigger, because the checks that follow it expect the whole exchange to be over.
 */
#include "controller/settings/centeralignedcheckbox.h"
#include "controller/settings/changepassworddialog.h"
#include "controller/settings/newuserdialog.h"
#include "controller/settings/permissionsdialog.h"
#include "controller/settings/userssubtab.h"
#include "controller/settings/userzonedialog.h"
#include "controller/settings/userzonemodel.h"
#include "images/sendgate.h"
#include "model/hardware/projectzone.h"
#include "settingstest.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

using namespace settingstest;

namespace {

// Returns the stored user itself, so a setter called on the result changes the project. The index
// matches the table row: the tests read user 1 back from row 1.
QSharedPointer<User> userAt(const Project& project, int index)
{
    return project.getSystemSettings()->getUserAt(index);
}

// The marker text keeps a missing item apart from an item with empty text. A user without
// permissions has an empty cell, and a check for that must fail if the cell was not created at
// all.
QString userCell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// Finds the fields by child order: name, password, confirmation. Creating the line edits in
// another order in the dialog would put these texts into the wrong fields.
void fillNewUser(NewUserDialog* dialog, const QString& name, const QString& password, const QString& confirmation)
{
    const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
    edits.at(0)->setText(name);
    edits.at(1)->setText(password);
    edits.at(2)->setText(confirmation);
}

// Expects a dialog with a standard button box that has an Ok button; the result of the search is
// used without a null check.
QPushButton* okOf(QDialog* dialog)
{
    return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// Column 1 holds the Enable box and column 2 the Master box; the row after the last zone is
// "Select all zones". Gives null if the cell holds no such widget.
QCheckBox* zoneBox(UserZoneDialog* dialog, int row, int column)
{
    // The check box sits inside a holder widget placed on the cell. That is why the zone test asks
    // the box's parent whether the cell is enabled.
    auto* holder = qobject_cast<CenterAlignedCheckBox*>(
        dialog->view()->indexWidget(dialog->model()->index(row, column)));
    return holder ? holder->checkBox() : nullptr;
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each of them and
// around each data row. The prompts pointer is the state shared between slots; projects and pages
// are built anew inside each test.
class TestUsers : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

    // Matches the exact action text, so a changed label ends the run here with the missing text in
    // the message. The return after qFatal() is there for the compiler, as qFatal() does not come
    // back.
    QAction* action(UsersSubTab& page, const QString& text)
    {
        for (QAction* a : page.actions()) {
            if (a->text() == text)
                return a;
        }
        qFatal("no action %s", qPrintable(text));
        return nullptr;
    }

    // Shows the page at a fixed size and waits for the window, since doubleClick() aims at cell
    // positions. A window that is not exposed in time gives a warning and the test goes on.
    static void showPage(UsersSubTab& page)
    {
        page.resize(900, 400);
        page.show();
        if (!QTest::qWaitForWindowExposed(&page))
            qWarning("page not exposed");
    }

    // The cell must have an item, as its rectangle gives the click position. Events go to the
    // viewport because item views take mouse input there and visualItemRect() uses viewport
    // coordinates.
    void doubleClick(UsersSubTab& page, int row, int column)
    {
        QTableWidget* table = page.table();
        const QPoint centre = table->visualItemRect(table->item(row, column)).center();
        // A double click follows the press of its first click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // The column counts as well as the row: pasting permissions with the current cell in column 0
    // leaves the user as it was, while column 1 works.
    void select(UsersSubTab& page, int row, int column)
    {
        page.table()->setCurrentCell(row, column);
    }

    // Answers the new-user dialog and then the permissions dialog.
    void scriptAdd(const QString& name, const QString& password, std::function<void(PermissionsDialog*)> permissions)
    {
        // Captures by value, because the handler runs after scriptAdd() has returned and its
        // parameters are gone.
        onNextDialog<NewUserDialog>([=](NewUserDialog* dialog) {
            fillNewUser(dialog, name, password, password);
            // The second handler has to be registered before Ok is clicked, since accepting the
            // first dialog is what leads to the permissions dialog. An empty function registers
            // nothing.
            if (permissions) {
                onNextDialog<PermissionsDialog>([=](PermissionsDialog* shown) { permissions(shown); });
            }
            QTest::mouseClick(okOf(dialog), Qt::LeftButton);
        });
    }

private slots:
    // Fresh prompts for each test and data row, so counts of asked prompts start from zero.
    void init() { m_prompts = ScriptedPrompts::install(); }
    void cleanup()
    {
        // A handler can be left over when its dialog was not opened, for instance the permissions
        // handler after a refused name. Dropping it here keeps it from answering a dialog of the
        // next test.
        cancelPendingModals();
        UserPrompts::install(nullptr);
    }

    void tableShowsTheUsers()
    {
        auto built = project(QStringLiteral("NV515"));
        ProjectFixture::addCrossReferences(*built);
        // Sets all seven permission bits on the second user, so row 1 shows all seven labels while
        // row 0 shows an empty permissions cell.
        const QSharedPointer<User> all = userAt(*built, 1);
        all->setPermissions(User::UserPermissions(0x7F));
        // Taken after the permissions are set and before the page gets the project, so the
        // comparison below shows that displaying a project does not alter it.
        const QStringList before = ProjectSnapshot::take(*built);
        UsersSubTab page;
        page.resize(1003 + 60, 400);
        page.show();
        page.setProject(built.get());
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
        QTableWidget* table = page.table();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(userCell(table, 0, 0), QStringLiteral("User 1"));
        QCOMPARE(userCell(table, 0, 1), QString());
        QCOMPARE(userCell(table, 0, 2), QStringLiteral("Zone 1, Zone 2, ") + built->globalZone()->getName());
        QCOMPARE(userCell(table, 1, 1), QStringLiteral("Login, Editable scenes, Read configuration, Write configuration, "
                                                   "Users admin, Firmware upgrade, All zones"));
        // With the all-zones permission the cell shows this fixed text in place of a list of zone
        // names.
        QCOMPARE(userCell(table, 1, 2), QStringLiteral("All zones and zone masters"));
        QCOMPARE(table->item(1, 2)->toolTip(), QStringLiteral("All zones and zone masters"));
        // The positions checked here are part of what is tested: inserting or reordering actions
        // breaks the indexes 1 and 3 below.
        QCOMPARE(page.actions().size(), 8);
        QCOMPARE(page.actions().at(3)->toolTip(), QStringLiteral("Change password"));
        QCOMPARE(page.getDeleteUserAction(), page.actions().at(1));

        // Taking the project away must empty the table, not leave rows of users that the page no
        // longer has.
        page.setProject(nullptr);
        QCOMPARE(table->rowCount(), 0);
        page.actions().at(0)->trigger(); // nothing without a project
        QVERIFY(m_prompts->asked.isEmpty());
    }

    void addUserLimitAndNames_data()
    {
        // An empty refusal marks a name that is accepted. Reserved names and duplicates are
        // compared without regard to case, so "user 2" clashes with the fixture's "User 2". Blanks
        // are not trimmed: " ADMIN" passes and is stored with its blank.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("reserved") << "admin" << "Username admin is not available.";
        QTest::newRow("reserved, any case") << "Provider" << "Username Provider is not available.";
        QTest::newRow("reserved maker name") << "NolvexA" << "Username NolvexA is not available.";
        QTest::newRow("duplicate") << "user 2" << "User user 2 already exists.";
        QTest::newRow("leading blank is not reserved") << " ADMIN" << "";
        QTest::newRow("new name") << "Operator" << "";
    }

    // Goes through both dialogs for an accepted name. For a refused one the new-user dialog is
    // still accepted, but a warning follows and the project must equal its snapshot.
    void addUserLimitAndNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        auto built = project(QStringLiteral("NV515"));
        UsersSubTab page;
        showPage(page);
        page.setProject(built.get());
        const QStringList before = ProjectSnapshot::take(*built);
        scriptAdd(name, QStringLiteral("pässwörd"), [](PermissionsDialog* dialog) {
            // The all box ticks every permission, then unticking Login must also untick the all
            // box, since the set is no longer complete.
            clickBox(dialog->allBox());
            clickBox(dialog->permissionBox(User::LoginAllowed));
            QVERIFY(!dialog->allBox()->isChecked());
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        action(page, QStringLiteral("Add user"))->trigger();
        if (!refusal.isEmpty()) {
            QCOMPARE(m_prompts->asked.size(), 1);
            QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Warning"));
            QCOMPARE(m_prompts->asked.last().text, refusal);
            QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
            // Waits until no modal window is open, so that none is carried into the next data row.
            QTRY_VERIFY(!QApplication::activeModalWidget());
            return;
        }
        // The fixture starts with two users, so the new one is the third, at index 2.
        QCOMPARE(built->getSystemSettings()->getUsersCount(), 3);
        const QSharedPointer<User> added = userAt(*built, 2);
        QCOMPARE(added->getUsername(), name);
        // All seven bits are 0x7F; without Login, which is bit 0x01, 0x7E remains.
        QCOMPARE(int(added->getPermissions()), 0x7E);
        // The digest is taken over the UTF-8 bytes and stored raw, not as hex text. The umlauts
        // matter: "ä" is two bytes in UTF-8 and one in Latin-1, so another encoding would give a
        // different digest.
        QCOMPARE(added->getPasswordHash(),
                 QCryptographicHash::hash(QStringLiteral("pässwörd").toUtf8(), QCryptographicHash::Md5));
        QCOMPARE(userCell(page.table(), 2, 0), name);
    }

    void addUserStopsAtTheMaximum()
    {
        auto built = project(QStringLiteral("NV517"));
        // Added straight to the settings, past the page, to bring the fixture's two users to the
        // limit of 3.
        built->getSystemSettings()->addUser(QSharedPointer<User>(new User(QStringLiteral("Third"), QStringLiteral("x"))));
        UsersSubTab page;
        showPage(page);
        page.setProject(built.get());
        bool opened = false;
        // Rejects whatever modal window appears, so that an unwanted dialog makes the test fail at
        // the flag instead of blocking it.
        onNextModal([&opened](QWidget* modal) {
            opened = true;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        action(page, QStringLiteral("Add user"))->trigger();
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Reached maximum users number of 3."));
        // Lets queued events run first, so a dialog opened with a delay would still be noticed by
        // the check below.
        QCoreApplication::processEvents();
        QVERIFY(!opened);
        QCOMPARE(built->getSystemSettings()->getUsersCount(), 3);
    }

    // Cancelling the second dialog does not undo the first: the user stays in the project, with no
    // permission bits set.
    void cancelledPermissionsStillAddTheUser()
    {
        auto built = project(QStringLiteral("NV296"));
        UsersSubTab page;
        showPage(page);
        page.setProject(built.get());
        scriptAdd(QStringLiteral("Night"), QStringLiteral("pw"), [](PermissionsDialog* dialog) { dialog->reject(); });
        action(page, QStringLiteral("Add user"))->trigger();
        QCOMPARE(built->getSystemSettings()->getUsersCount(), 3);
        QCOMPARE(int(userAt(*built, 2)->getPermissions()), 0);
    }

    void renaming_data()
    {
        // The stored column is the name expected afterwards, which is still "User 1" when the
        // change is refused. A user's own name is left out of the duplicate check, so changing
        // just its case is allowed.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("own name") << "User 1" << "User 1" << "";
        QTest::newRow("only the case") << "USER 1" << "USER 1" << "";
        QTest::newRow("another user's") << "user 2" << "User 1" << "User user 2 already exists.";
        QTest::newRow("reserved") << "Admin" << "User 1" << "Username Admin is not available.";
        // The account every upload writes for the touch panels.
        QTest::newRow("the panels' account") << "panel" << "User 1" << "Username panel is not available.";
        // An empty string is an answer and is stored as the name. It differs from the null QString
        // used further down, which stands for a cancelled question.
        QTest::newRow("empty") << "" << "" << "";
    }

    void renaming()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        auto built = project(QStringLiteral("NV515"));
        UsersSubTab page;
        showPage(page);
        page.setProject(built.get());
        select(page, 0, 1);
        m_prompts->texts.enqueue(name);
        action(page, QStringLiteral("Change user name"))->trigger();
        // The question must start from the current name, not from an empty field.
        QCOMPARE(m_prompts->offeredTexts.last(), QStringLiteral("User 1"));
        QCOMPARE(userAt(*built, 0)->getUsername(), stored);
        // The name asked for, and a refusal when there is one.
        QCOMPARE(m_prompts->asked.size(), refusal.isEmpty() ? 1 : 2);
        if (!refusal.isEmpty())
            QCOMPARE(m_prompts->asked.last().text, refusal);

        // Cancelled: nothing changes. A double-click on the name asks the same.
        m_prompts->texts.enqueue(QString());
        doubleClick(page, 0, 0);
        // The second offered text proves that the double-click did ask. The unchanged name below
        // would also hold if nothing had happened.
        QCOMPARE(m_prompts->offeredTexts.size(), 2);
        QCOMPARE(userAt(*built, 0)->getUsername(), stored);
    }

    // A controller keeps the first 16 bytes of a name's UTF-8: names alike there are one
    // account on it, with two passwords and two sets of rights.
    void namesAlikeOnAControllerClash_data()
    {
        // The other name belongs to user 2, and user 1 is renamed to the second one. In the
        // accented row 15 letters take 15 bytes and the 16th is the first byte of the last letter,
        // 0xC3 for both "é" and "è". In the "ı" row that letter takes 2 bytes and A to N take 14,
        // so the differing digits fall at byte 17 and are cut off. Upper-casing before the cut
        // would turn "ı" into the one-byte "I" and pull the digits inside the 16.
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same first 16 bytes") << "ABCDEFGHIJKLMNOPQRSTUV" << "ABCDEFGHIJKLMNOPXYZ" << true;
        QTest::newRow("a whole 16 and a longer") << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNOPQ" << true;
        QTest::newRow("letter case aside") << "ABCDEFGHIJKLMNOPQRSTUV" << "abcdefghijklmnopxyz" << true;
        // Both cut inside their last letter, to the same first byte of it.
        QTest::newRow("cut inside a letter") << QString::fromUtf8("ABCDEFGHIJKLMNO\u00e9")
                                             << QString::fromUtf8("ABCDEFGHIJKLMNO\u00e8") << true;
        // The upper case of "ı" is one byte shorter: compared as kept, the cut does not move.
        QTest::newRow("a letter whose cases differ in length")
            << QString::fromUtf8("\u0131ABCDEFGHIJKLMN1") << QString::fromUtf8("\u0131abcdefghijklmn2") << true;
        // The first 15 letters agree and the 16th is P against Q, the last place where a
        // difference still counts.
        QTest::newRow("differs at byte 16") << "ABCDEFGHIJKLMNOPQRSTUV" << "ABCDEFGHIJKLMNOQ" << false;
        QTest::newRow("short names") << "Stage" << "Stage 2" << false;
    }

    void namesAlikeOnAControllerClash()
    {
        QFETCH(QString, other);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        auto built = project(QStringLiteral("NV515"));
        // Set directly on the user before the page gets the project, so the name does not pass
        // through the page's own checks.
        userAt(*built, 1)->setUsername(other);
        UsersSubTab page;
        showPage(page);
        page.setProject(built.get());
        select(page, 0, 1);
        m_prompts->texts.enqueue(name);
        action(page, QStringLiteral("Change user name"))->trigger();
        QCOMPARE(userAt(*built, 0)->getUsername(), refused ? QStringLiteral("User 1") : name);
        // The question for the name is one prompt; a refusal adds a second.
        QCOMPARE(m_prompts->asked.size(), refused ? 2 : 1);
        if (refused)
            QCOMPARE(m_prompts->asked.last().text,
                     QStringLiteral("User %1 would be the same account as user %2 on a controller, which keeps only "
                                    "the first 16 bytes of a name (16 letters without accents). Choose a name that "
                                    "differs within them.")
                         .arg(name, other));
        // Holds for refused and accepted rows alike: whatever names the page leaves behind, the
        // send check must list no users.
        QVERIFY(SendGate::check(built.get()).users.isEmpty());
    }

    // Asks twice on the same selection. Cancel must leave both the users and the selected row as
    // they were, since the second trigger selects nothing anew.
    void deleteAsksFirst()
    {
        auto built = project(QStringLiteral("NV515"));
        const QSharedPointer<User> second = userAt(*built, 1);
        UsersSubTab page;
        showPage(page);
        page.setProject(built.get());
        select(page, 0, 0);
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        page.getDeleteUserAction()->trigger();
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Are you sure you want to delete selected user: User 1"));
        QCOMPARE(built->getSystemSettings()->getUsersCount(), 2);
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        page.getDeleteUserAction()->trigger();
        QCOMPARE(built->getSystemSettings()->getUsersCount(), 1);
        // Compares pointers, so the remaining user must be the same object, moved from index 1 to
        // 0, and not a copy with equal values.
        QCOMPARE(userAt(*built, 0), second);
        QCOMPARE(page.table()->rowCount(), 1);
    }

    void passwordIsStoredAsItsDigest()
    {
        auto built = project(QStringLiteral("NV515"));
        UsersSubTab page;
        showPage(page);
        page.setProject(built.get());
        // The current cell is in the zones column; the password action goes by the row, as the
        // label checked in the dialog shows.
        select(page, 1, 2);
        onNextDialog<ChangePasswordDialog>([](ChangePasswordDialog* dialog) {
            QVERIFY(dialog->findChildren<QLabel*>().first()->text() == QStringLiteral("User 2:"));
            const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
            // Fills the edits at index 1 and 2, the password and its confirmation; the one at
            // index 0 is left alone.
            edits.at(1)->setText(QStringLiteral("Zürich ü"));
            edits.at(2)->setText(QStringLiteral("Zürich ü"));
            QTest::mouseClick(okOf(dialog), Qt::LeftButton);
        });
        action(page, QStringLiteral("Change password"))->trigger();
        // The text has a blank and two umlauts, so the digest matches just when the password is
        // hashed untrimmed and as UTF-8.
        QCOMPARE(userAt(*built, 1)->getPasswordHash(),
                 QCryptographicHash::hash(QStringLiteral("Zürich ü").toUtf8(), QCryptographicHash::Md5));
        QVERIFY(m_prompts->asked.isEmpty());
    }

    void dialogRefusals_data()
    {
        // The rows fix which message wins when several apply. A new user with an empty name hears
        // about the name first, then about passwords that differ, then about an empty one. The
        // change dialog turns this round: "p" with an empty confirmation is reported as empty, not
        // as different. The titles differ too, "Error" against "Password". An empty message marks
        // input that is accepted.
        QTest::addColumn<bool>("newUser");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("new: no name, passwords differ") << true << "" << "a" << "b" << "Error" << "Username can't be empty!";
        QTest::newRow("new: empty password, confirmation given") << true << "n" << "" << "x" << "Error"
                                                                 << "Passwords don't match!";
        QTest::newRow("new: both empty") << true << "n" << "" << "" << "Error" << "Password can't be empty!";
        QTest::newRow("new: blanks are a name") << true << "  " << " p " << " p " << "" << "";
        QTest::newRow("change: confirmation empty") << false << "" << "p" << "" << "Password"
                                                    << "Password can't be empty!";
        QTest::newRow("change: differ") << false << "" << "p" << "q" << "Password" << "Passwords don't match!";
        QTest::newRow("change: fine") << false << "" << "p" << "p" << "" << "";
    }

    void dialogRefusals()
    {
        QFETCH(bool, newUser);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, title);
        QFETCH(QString, message);
        std::unique_ptr<QDialog> dialog;
        if (newUser) {
            auto* created = new NewUserDialog;
            fillNewUser(created, name, password, confirmation);
            dialog.reset(created);
        } else {
            auto* created = new ChangePasswordDialog;
            const QList<QLineEdit*> edits = created->findChildren<QLineEdit*>();
            edits.at(1)->setText(password);
            edits.at(2)->setText(confirmation);
            dialog.reset(created);
        }
        // Opened with show() and not exec(), so the click is handled at once and the test goes on
        // to read the result.
        dialog->show();
        QTest::mouseClick(okOf(dialog.get()), Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY(m_prompts->asked.isEmpty());
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            if (newUser) {
                // The cast is valid because the same flag chose the type created above. The values
                // come back with their blanks, as in "  " and " p ".
                QCOMPARE(static_cast<NewUserDialog*>(dialog.get())->getName(), name);
                QCOMPARE(static_cast<NewUserDialog*>(dialog.get())->getPass(), password);
            }
        } else {
            QCOMPARE(m_prompts->asked.size(), 1);
            QCOMPARE(m_prompts->asked.last().icon, UserPrompts::Icon::Critical);
            QCOMPARE(m_prompts->asked.last().title, title);
            QCOMPARE(m_prompts->asked.last().text, message);
            // A refusal must keep the dialog open, so that the input can be corrected.
            QVERIFY(dialog->isVisible());
        }
    }

    void copyAndPaste()
    {
        auto built = project(QStringLiteral("NV515"));
        ProjectFixture::addCrossReferences(*built);
        // Gives the two users different permissions to copy from and to, so a paste that does
        // nothing cannot pass unnoticed.
        userAt(*built, 0)->setPermissions(User::LoginAllowed | User::ReadConfig);
        UsersSubTab page;
        showPage(page);
        page.setProject(built.get());

        // Pasting before copying clears the permissions.
        select(page, 1, 1);
        // Gives the user a permission to lose; without it the zero below would prove nothing. The
        // page is new, so nothing has been copied yet.
        userAt(*built, 1)->setPermissions(User::WriteConfig);
        action(page, QStringLiteral("Paste permissions"))->trigger();
        QCOMPARE(int(userAt(*built, 1)->getPermissions()), 0);

        select(page, 0, 1);
        action(page, QStringLiteral("Copy permissions"))->trigger();
        select(page, 1, 0); // wrong column: nothing
        action(page, QStringLiteral("Paste permissions"))->trigger();
        QCOMPARE(int(userAt(*built, 1)->getPermissions()), 0);
        select(page, 1, 1);
        action(page, QStringLiteral("Paste permissions"))->trigger();
        QCOMPARE(userAt(*built, 1)->getPermissions(), User::LoginAllowed | User::ReadConfig);
        QCOMPARE(userCell(page.table(), 1, 1), QStringLiteral("Login, Read configuration"));

        select(page, 0, 2);
        action(page, QStringLiteral("Copy zones"))->trigger();
        select(page, 1, 2);
        action(page, QStringLiteral("Paste zones"))->trigger();
        QCOMPARE(userAt(*built, 1)->getAllowedZones(), userAt(*built, 0)->getAllowedZones());

        // Zones copied in another project are not pasted into this one.
        auto other = project(QStringLiteral("NV515"));
        // The same page is kept, so what was copied from the first project is still at hand when
        // the second one is shown.
        page.setProject(other.get());
        select(page, 0, 2);
        action(page, QStringLiteral("Paste zones"))->trigger();
        QVERIFY(userAt(*other, 0)->getAllowedZones().isEmpty());
        // The counterpart of the check above: once zones are copied inside this project, pasting
        // works again, so changing projects does not block it for good.
        const QList<QSharedPointer<ProjectZone>> own{other->getProjectZoneAt(1)};
        userAt(*other, 1)->setAllowedZones(own);
        select(page, 1, 2);
        action(page, QStringLiteral("Copy zones"))->trigger();
        select(page, 0, 2);
        action(page, QStringLiteral("Paste zones"))->trigger();
        QCOMPARE(userAt(*other, 0)->getAllowedZones(), own);
    }

    void permissionsDialog()
    {
        PermissionsDialog dialog;
        dialog.show();
        dialog.setPermissions(User::UserPermissions(0x7F));
        for (User::UserPermission bit : PermissionsDialog::permissionOrder())
            QVERIFY(dialog.permissionBox(bit)->isChecked());
        // Setting all permissions from code ticks the single boxes but leaves the all box
        // unticked. The first click below therefore ticks it and the second clears everything,
        // which gives 0.
        QVERIFY(!dialog.allBox()->isChecked());
        clickBox(dialog.allBox());
        clickBox(dialog.allBox());
        QCOMPARE(int(dialog.getPermissions()), 0);
        // Equal minimum and maximum sizes mean that the dialog cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    void zoneDialog()
    {
        auto built = project(QStringLiteral("NV296"));
        ProjectFixture::Options options;
        const QSharedPointer<ProjectZone> zone1 = built->getProjectZoneAt(0);
        const QSharedPointer<ProjectZone> zone2 = built->getProjectZoneAt(1);
        const QSharedPointer<User> user = userAt(*built, 0);
        // The user is also allowed the global zone, which the dialog does not list: the 3 rows are
        // two zones and "Select all zones".
        user->setAllowedZones({zone1, built->globalZone()});
        user->setAllowedMasterZones({zone1});

        UserZoneDialog dialog(built.get(), user);
        // Checks the model's consistency whenever it signals a change, so the clicks below test
        // that as well and a violation fails the test.
        QAbstractItemModelTester tester(dialog.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("User 1 - zone configuration"));
        QCOMPARE(dialog.model()->rowCount(), 3);
        QCOMPARE(dialog.model()->index(2, 0).data().toString(), QStringLiteral("Select all zones"));
        QVERIFY(zoneBox(&dialog, 0, 1)->isChecked());
        QVERIFY(zoneBox(&dialog, 0, 2)->isChecked());
        // A zone that is not allowed has its Master cell disabled, and one unticked zone is enough
        // to leave "Select all zones" unticked.
        QVERIFY(!zoneBox(&dialog, 1, 2)->parentWidget()->isEnabled());
        QVERIFY(!zoneBox(&dialog, 2, 1)->isChecked());

        // Unticking Enable keeps the master box as it was but takes the zone out of both lists.
        clickBox(zoneBox(&dialog, 0, 1));
        QVERIFY(!zoneBox(&dialog, 0, 2)->parentWidget()->isEnabled());
        QVERIFY(zoneBox(&dialog, 0, 2)->isChecked());
        QVERIFY(dialog.getUserZones().isEmpty());
        QVERIFY(dialog.getUserZonesMaster().isEmpty());

        // Select-all Master marks every zone, but only allowed zones become master zones.
        clickBox(zoneBox(&dialog, 2, 2));
        QVERIFY(zoneBox(&dialog, 1, 2)->isChecked());
        QVERIFY(dialog.getUserZonesMaster().isEmpty());
        // Both zones become master zones at once here, because their Master marks were kept while
        // the zones were not allowed.
        clickBox(zoneBox(&dialog, 2, 1));
        QCOMPARE(dialog.getUserZones(), QList<QSharedPointer<ProjectZone>>({zone1, zone2}));
        QCOMPARE(dialog.getUserZonesMaster(), QList<QSharedPointer<ProjectZone>>({zone1, zone2}));
        // Taking out zone 2 also unticks "Select all zones" and removes the zone from the master
        // list, although its Master box was not clicked.
        clickBox(zoneBox(&dialog, 1, 1));
        QVERIFY(!zoneBox(&dialog, 2, 1)->isChecked());
        QCOMPARE(dialog.getUserZonesMaster(), QList<QSharedPointer<ProjectZone>>({zone1}));

        // Accepted through the page: the lists come back, the global zone's right stays.
        UsersSubTab page;
        // The dialog above was not accepted and wrote nothing to the user. The page's dialog thus
        // starts from zone 1 alone, and the click on row 1 ticks zone 2 instead of clearing it.
        showPage(page);
        page.setProject(built.get());
        onNextDialog<UserZoneDialog>([](UserZoneDialog* shown) {
            clickBox(zoneBox(shown, 1, 1));
            QTest::mouseClick(shown->okButton(), Qt::LeftButton);
        });
        doubleClick(page, 0, 2);
        // The dialog returns just the listed zones, so the page has to keep the global zone
        // itself. Zone 2 is allowed but not a master zone, as its Master box was left unticked.
        QCOMPARE(user->getAllowedZones(), QList<QSharedPointer<ProjectZone>>({zone1, zone2, built->globalZone()}));
        QCOMPARE(user->getAllowedMasterZones(), QList<QSharedPointer<ProjectZone>>({zone1}));
        QCOMPARE(userCell(page.table(), 0, 2),
                 QStringLiteral("Zone 1, Zone 2, ") + built->globalZone()->getName());

        // A user with every zone opens no zone dialog.
        user->setPermissions(User::AllZones);
        bool opened = false;
        onNextModal([&opened](QWidget* modal) {
            opened = true;
            qobject_cast<QDialog*>(modal)->reject();
        });
        // The permission was set on the user directly, so the table is refreshed before the cell
        // is clicked.
        page.refreshTable();
        doubleClick(page, 0, 2);
        QCoreApplication::processEvents();
        QVERIFY(!opened);
    }

    void permissionsByDoubleClick()
    {
        auto built = project(QStringLiteral("NV515"));
        userAt(*built, 1)->setPermissions(User::UpgradeFirmware);
        UsersSubTab page;
        showPage(page);
        page.setProject(built.get());
        // Starts from the stored permission and adds one, so the result must hold both bits:
        // existing rights survive an edit.
        onNextDialog<PermissionsDialog>([](PermissionsDialog* shown) {
            QCOMPARE(shown->windowTitle(), QStringLiteral("User 2"));
            QVERIFY(shown->permissionBox(User::UpgradeFirmware)->isChecked());
            clickBox(shown->permissionBox(User::EditableScenes));
            QTest::mouseClick(shown->okButton(), Qt::LeftButton);
        });
        doubleClick(page, 1, 1);
        QCOMPARE(userAt(*built, 1)->getPermissions(), User::UpgradeFirmware | User::EditableScenes);
        // The labels follow the fixed permission order, not the order of setting: "Editable
        // scenes" comes first although it was added last.
        QCOMPARE(userCell(page.table(), 1, 1), QStringLiteral("Editable scenes, Firmware upgrade"));
    }
};

// The moc output is included after this because a class with Q_OBJECT is declared in a .cpp file;
// without it the class has no meta-object code to link.
NV_TEST_MAIN(TestUsers)
#include "tst_users.moc"
