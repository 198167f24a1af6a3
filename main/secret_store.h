// SPDX-License-Identifier: GPL-3.0-or-later
// Where the speech service's key is kept: the system keychain, or, without one, this session's
// memory. Never the settings file.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tolmerin {

class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The saved key; empty when none is saved or the store cannot be read.
    virtual QString key() = 0;
    // Saves key, replacing the one saved; an empty key removes it.
    virtual void set_key(const QString& key) = 0;
    // Empty while keys outlive the session; else why they do not, in a sentence for the user.
    virtual QString session_only_reason() const = 0;
};

// Keeps the key in memory for as long as it lives.
class SessionSecretStore : public SecretStore
{
public:
    QString key() override { return key_; }
    void set_key(const QString& key) override { key_ = key; }
    QString session_only_reason() const override
    {
        return QCoreApplication::translate("SecretStore", "No system keychain is in use");
    }

private:
    QString key_;
};

} // namespace tolmerin
