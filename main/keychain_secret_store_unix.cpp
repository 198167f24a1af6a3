// SPDX-License-Identifier: GPL-3.0-or-later
// The key in the system keychain through QtKeychain: the Secret Service on Linux.
#include "keychain_secret_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QtGlobal>
#include <memory>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <qt6keychain/keychain.h>
#else
#include <qt5keychain/keychain.h>
#endif

namespace tolmerin {

namespace {

const QString kEntry = QStringLiteral("speech-service-key");

// Runs job to its end: the keychain answers asynchronously, perhaps after asking the user to
// unlock it, so the events go on meanwhile.
void run(QKeychain::Job& job)
{
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.setAutoDelete(false);
    // Never the settings file in the clear, whatever the platform lacks.
    job.setInsecureFallback(false);
    job.start();
    if (!finished)
        loop.exec();
}

QString failure_of(const QKeychain::Job& job)
{
    return QCoreApplication::translate("SecretStore", "The system keychain cannot be used (%1)")
        .arg(job.errorString());
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : service_(std::move(service))
{ }

QString KeychainSecretStore::key()
{
    if (!failure_.isEmpty())
        return session_.key();
    QKeychain::ReadPasswordJob job(service_);
    job.setKey(kEntry);
    run(job);
    if (job.error() == QKeychain::NoError)
        return job.textData();
    if (job.error() != QKeychain::EntryNotFound)
        failure_ = failure_of(job);
    return QString();
}

void KeychainSecretStore::set_key(const QString& key)
{
    if (failure_.isEmpty()) {
        std::unique_ptr<QKeychain::Job> job;
        if (key.isEmpty()) {
            job = std::make_unique<QKeychain::DeletePasswordJob>(service_);
        } else {
            auto write = std::make_unique<QKeychain::WritePasswordJob>(service_);
            write->setTextData(key);
            job = std::move(write);
        }
        job->setKey(kEntry);
        run(*job);
        if (job->error() == QKeychain::NoError
            || (key.isEmpty() && job->error() == QKeychain::EntryNotFound))
            return;
        failure_ = failure_of(*job);
    }
    session_.set_key(key);
}

} // namespace tolmerin
