// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences.h"

#include <QSettings>

namespace tolmerin {

namespace {

QString folder_key(DialogFolder dialog)
{
    switch (dialog) {
    case DialogFolder::Upload:
        return QStringLiteral("folders/upload");
    case DialogFolder::Export:
        return QStringLiteral("folders/export");
    case DialogFolder::Document:
        return QStringLiteral("folders/document");
    }
    return QString();
}

const QString kLastFolder = QStringLiteral("folders/last");
const QString kTargetLabel = QStringLiteral("window/targetFont");
const QString kGeometry = QStringLiteral("window/geometry");
const QString kSpeechUrl = QStringLiteral("speech/url");
const QString kLanguage = QStringLiteral("interface/language");

} // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const QString& path)
    : Preferences(std::make_unique<QSettings>(path, QSettings::IniFormat))
{ }

Preferences::Preferences(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings))
{ }

Preferences Preferences::of_user()
{
    // ~/.config/Tolmerin/Tolmerin.conf; on Windows the registry under HKCU\Software\Tolmerin.
    return Preferences(
        std::make_unique<QSettings>(QStringLiteral("Tolmerin"), QStringLiteral("Tolmerin")));
}

Preferences::Preferences(Preferences&&) noexcept = default;
Preferences& Preferences::operator=(Preferences&&) noexcept = default;
Preferences::~Preferences() = default;

QVariant Preferences::value(const QString& key) const
{
    if (settings_)
        return settings_->value(key);
    const auto found = session_.find(key);
    return found == session_.end() ? QVariant() : found->second;
}

void Preferences::set_value(const QString& key, const QVariant& value)
{
    if (settings_)
        settings_->setValue(key, value);
    else
        session_[key] = value;
}

QString Preferences::target_label() const
{
    return value(kTargetLabel).toString();
}

void Preferences::set_target_label(const QString& label)
{
    set_value(kTargetLabel, label);
}

QByteArray Preferences::window_geometry() const
{
    return value(kGeometry).toByteArray();
}

void Preferences::set_window_geometry(const QByteArray& geometry)
{
    set_value(kGeometry, geometry);
}

QString Preferences::folder(DialogFolder dialog) const
{
    const QString own = value(folder_key(dialog)).toString();
    return own.isEmpty() ? value(kLastFolder).toString() : own;
}

void Preferences::set_folder(DialogFolder dialog, const QString& folder)
{
    set_value(folder_key(dialog), folder);
    set_value(kLastFolder, folder);
}

QString Preferences::speech_url() const
{
    return value(kSpeechUrl).toString();
}

void Preferences::set_speech_url(const QString& url)
{
    set_value(kSpeechUrl, url);
}

QString Preferences::language() const
{
    return value(kLanguage).toString();
}

void Preferences::set_language(const QString& language)
{
    set_value(kLanguage, language);
}

} // namespace tolmerin
