// SPDX-License-Identifier: GPL-3.0-or-later
// The key in the system keychain: the Secret Service on Linux (through QtKeychain), the Credential
// Manager on Windows. When the keychain cannot be reached the key is kept for the session only.
#pragma once

#include "secret_store.h"

namespace tolmerin {

class KeychainSecretStore : public SecretStore
{
public:
    // The key is the keychain's entry "speech-service-key" of service.
    explicit KeychainSecretStore(QString service = QStringLiteral("Tolmerin"));

    QString key() override;
    void set_key(const QString& key) override;
    QString session_only_reason() const override { return failure_; }

private:
    QString service_;
    QString failure_; // why the keychain is not used; empty while it is
    SessionSecretStore session_; // once the keychain failed
};

} // namespace tolmerin
