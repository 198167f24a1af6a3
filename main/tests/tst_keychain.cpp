// SPDX-License-Identifier: GPL-3.0-or-later
// The speech service's key in the real system keychain, or, where none can be reached, kept for
// the session. TOLMERIN_KEYCHAIN says which of the two this run must find: "present" or "absent".
#include "keychain_secret_store.h"

#include <QCoreApplication>
#include <QtTest>

using namespace tolmerin;

namespace {

// A service name of this run's own, so that no real key is touched.
QString test_service()
{
    return QStringLiteral("Tolmerin test %1").arg(QCoreApplication::applicationPid());
}

} // namespace

class TestKeychain : public QObject
{
    Q_OBJECT

private slots:
    void a_saved_key_is_read_back_by_another_store_and_can_be_removed()
    {
        if (qEnvironmentVariable("TOLMERIN_KEYCHAIN") != QLatin1String("present"))
            QSKIP("this run has no Secret Service");
        KeychainSecretStore saving(test_service());
        QVERIFY(saving.key().isEmpty());
        saving.set_key(QStringLiteral("Secret/123+Ab"));
        QCOMPARE(saving.session_only_reason(), QString());
        QCOMPARE(KeychainSecretStore(test_service()).key(), QStringLiteral("Secret/123+Ab"));
        saving.set_key(QString());
        QCOMPARE(KeychainSecretStore(test_service()).key(), QString());
        QCOMPARE(saving.session_only_reason(), QString());
    }

    void without_a_keychain_the_key_lasts_for_the_session()
    {
        if (qEnvironmentVariable("TOLMERIN_KEYCHAIN") != QLatin1String("absent"))
            QSKIP("this run has a Secret Service");
        KeychainSecretStore store(test_service());
        QVERIFY(store.key().isEmpty());
        QVERIFY(store.session_only_reason().startsWith("The system keychain cannot be used"));
        store.set_key(QStringLiteral("Secret/123+Ab"));
        QCOMPARE(store.key(), QStringLiteral("Secret/123+Ab"));
        QCOMPARE(KeychainSecretStore(test_service()).key(), QString());
    }
};

QTEST_MAIN(TestKeychain)
#include "tst_keychain.moc"
