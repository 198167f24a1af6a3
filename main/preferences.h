// SPDX-License-Identifier: GPL-3.0-or-later
// What the window remembers between runs: the target font, its geometry, the folders its dialogs
// used last, the speech service's address and the interface language. The service's key is never
// kept here (see SecretStore).
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>

class QSettings;

namespace tolmerin {

enum class DialogFolder
{
    Upload,
    Export,
    Document,
};

class Preferences
{
public:
    // Remembers for this run only and starts empty: the window as the program has it by default.
    Preferences();
    // The settings file at path (INI), read and written as the program goes.
    explicit Preferences(const QString& path);
    // The user's settings of this application, where the platform keeps them.
    static Preferences of_user();
    Preferences(Preferences&&) noexcept;
    Preferences& operator=(Preferences&&) noexcept;
    ~Preferences();

    QString target_label() const;
    void set_target_label(const QString& label);

    QByteArray window_geometry() const;
    void set_window_geometry(const QByteArray& geometry);

    // The folder the dialog used last, else the folder any dialog used last; empty at first.
    QString folder(DialogFolder dialog) const;
    void set_folder(DialogFolder dialog, const QString& folder);

    // Empty: the service's public address.
    QString speech_url() const;
    void set_speech_url(const QString& url);

    // "system", "en" or "pa" (interface_language.h); empty at first, which is "system".
    QString language() const;
    void set_language(const QString& language);

private:
    explicit Preferences(std::unique_ptr<QSettings> settings);
    QVariant value(const QString& key) const;
    void set_value(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> settings_; // null: nothing outlives the run
    std::map<QString, QVariant> session_; // the values when there is no settings file
};

} // namespace tolmerin
