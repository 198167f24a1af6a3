// SPDX-License-Identifier: GPL-3.0-or-later
// The key in the Windows Credential Manager: a generic credential "<service>/speech-service-key"
// of this user on this machine, its blob the key in UTF-8.
#include "keychain_secret_store.h"

#include <QCoreApplication>
#include <string>
#include <windows.h>
// After windows.h, whose types it uses.
#include <wincred.h>

namespace tolmerin {

namespace {

const QString kEntry = QStringLiteral("speech-service-key");

std::wstring target_of(const QString& service)
{
    return (service + QLatin1Char('/') + kEntry).toStdWString();
}

QString failure_of(DWORD error)
{
    return QCoreApplication::translate("SecretStore", "The system keychain cannot be used (%1)")
        .arg(qt_error_string(int(error)));
}

// ERROR_SUCCESS once written, else the system's error.
DWORD write_credential(std::wstring& target, const QString& key)
{
    QByteArray blob = key.toUtf8();
    CREDENTIALW credential {};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = target.data();
    credential.CredentialBlobSize = DWORD(blob.size());
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(blob.data());
    // Kept across logons on this machine, never roaming to others.
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    const DWORD error = CredWriteW(&credential, 0) ? ERROR_SUCCESS : GetLastError();
    SecureZeroMemory(blob.data(), std::size_t(blob.size()));
    return error;
}

DWORD delete_credential(const std::wstring& target)
{
    return CredDeleteW(target.c_str(), CRED_TYPE_GENERIC, 0) ? ERROR_SUCCESS : GetLastError();
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : service_(std::move(service))
{ }

QString KeychainSecretStore::key()
{
    if (!failure_.isEmpty())
        return session_.key();
    PCREDENTIALW credential = nullptr;
    if (!CredReadW(target_of(service_).c_str(), CRED_TYPE_GENERIC, 0, &credential)) {
        const DWORD error = GetLastError();
        if (error != ERROR_NOT_FOUND)
            failure_ = failure_of(error);
        return QString();
    }
    const QString key = QString::fromUtf8(reinterpret_cast<const char*>(credential->CredentialBlob),
        int(credential->CredentialBlobSize));
    CredFree(credential);
    return key;
}

void KeychainSecretStore::set_key(const QString& key)
{
    if (failure_.isEmpty()) {
        std::wstring target = target_of(service_);
        const DWORD error
            = key.isEmpty() ? delete_credential(target) : write_credential(target, key);
        if (error == ERROR_SUCCESS || (key.isEmpty() && error == ERROR_NOT_FOUND))
            return;
        failure_ = failure_of(error);
    }
    session_.set_key(key);
}

} // namespace tolmerin
