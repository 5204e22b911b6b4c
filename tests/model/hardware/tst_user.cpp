/*
 * Checks User on three sides: the MD5 password hash, the permission bits with the all-zones flag,
 * and what a copy carries over. The later tests use passwordToHash() as their yardstick, so
 * passwordHash() ties its results to fixed digests, one run per data row. Every test builds its
 * own User objects, so no state passes between them.
 */
#include "model/hardware/projectzone.h"
#include "model/hardware/user.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

class TestUser : public QObject
{
    Q_OBJECT

private slots:
    // Digests from the RFC 1321 test suite, and from `printf '%s' … | md5sum` for UTF-8 text.
    void passwordHash_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("empty") << "" << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
        QTest::newRow("a") << "a" << QByteArray("0cc175b9c0f1b6a831c399e269772661");
        QTest::newRow("abc") << "abc" << QByteArray("900150983cd24fb0d6963f7d28e17f72");
        QTest::newRow("message digest") << "message digest" << QByteArray("f96b697d7cb7938d525a2f31aaf161d0");
        QTest::newRow("utf-8") << QString::fromUtf8("zażółć") << QByteArray("884c73f2b5319ab2bbda84aacb14ec68");
    }

    void passwordHash()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, hex);
        const QByteArray hash = User::passwordToHash(password);
        // The hash is the raw 16-byte digest and not its 32-character hex text, hence toHex()
        // before the comparison with the row.
        QCOMPARE(hash.size(), 16);
        QCOMPARE(hash.toHex(), hex);
        QCOMPARE(User("admin", password).getPasswordHash(), hash);
    }

    void defaultUserHasNoHash()
    {
        User user;
        QVERIFY(user.getPasswordHash().isEmpty());
        QVERIFY(user.getUsername().isEmpty());
        QCOMPARE(int(user.getPermissions()), 0);
    }

    void allZonesBit()
    {
        User user;
        // Clearing all zones must take away 0x40 alone, so 0x7F becomes 0x3F. Setting it from no
        // bits must give 0x40 and nothing else.
        user.setPermissions(User::UserPermissions(0x7F));
        user.setAllZones(false);
        QCOMPARE(int(user.getPermissions()), 0x3F);
        QVERIFY(!user.hasAllZones());
        user.setPermissions({});
        user.setAllZones(true);
        QCOMPARE(int(user.getPermissions()), 0x40);
        QVERIFY(user.hasAllZones());
    }

    void passwordChangeNeedsTheOldPassword()
    {
        User user("operator", "secret");
        QVERIFY(!user.setPassword("new", "wrong"));
        QCOMPARE(user.getPasswordHash(), User::passwordToHash("secret"));
        QVERIFY(user.setPassword("new", "secret"));
        QCOMPARE(user.getPasswordHash(), User::passwordToHash("new"));

        User fresh;
        // A user without a hash accepts a null old password, so a first password can be set.
        QVERIFY(fresh.setPassword("first", QString()));
        QCOMPARE(fresh.getPasswordHash(), User::passwordToHash("first"));
    }

    void copySharesZones()
    {
        auto zone = QSharedPointer<ProjectZone>::create();
        User user("a", "b");
        user.setAllowedZones({zone});
        // The same zone twice: the list is kept as given, so the copy reports two entries.
        user.setAllowedMasterZones({zone, zone});
        const User copy = user;
        QCOMPARE(copy.getAllowedZones().value(0), zone);
        QCOMPARE(copy.getAllowedMasterZones().size(), 2);
        QCOMPARE(copy.getPasswordHash(), user.getPasswordHash());
    }
};

NV_TEST_MAIN(TestUser)
#include "tst_user.moc"
