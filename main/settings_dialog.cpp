// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog.h"

#include "interface_language.h"
#include "preferences.h"
#include "secret_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <speech_recognizer.h>

namespace tolmerin {

namespace {

QLabel* make_note(const QString& text, const char* object_name)
{
    auto* note = new QLabel(text);
    note->setObjectName(QLatin1String(object_name));
    note->setWordWrap(true);
    return note;
}

bool is_web_address(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

} // namespace

SettingsDialog::SettingsDialog(Preferences& preferences, SecretStore& secrets, QWidget* parent)
    : QDialog(parent)
    , preferences_(preferences)
    , secrets_(secrets)
{
    setWindowTitle(tr("Settings"));
    const bool key_saved = !secrets_.key().isEmpty();

    url_ = new QLineEdit(preferences_.speech_url());
    url_->setObjectName(QStringLiteral("speechUrl"));
    url_->setPlaceholderText(QString::fromLatin1(kDefaultSpeechUrl));
    // Wide enough to show the public address whole.
    url_->setMinimumWidth(url_->fontMetrics().horizontalAdvance(url_->placeholderText()) + 24);
    url_->setAccessibleName(tr("Speech service address"));
    url_->setAccessibleDescription(
        tr("Where dictation sends its recordings; empty for the public service"));
    key_ = new QLineEdit;
    key_->setObjectName(QStringLiteral("speechKey"));
    key_->setEchoMode(QLineEdit::Password);
    key_->setPlaceholderText(
        key_saved ? tr("saved; type a new key to replace it") : tr("none saved"));
    key_->setAccessibleName(tr("Speech service key"));
    key_->setAccessibleDescription(key_->placeholderText());
    forget_ = new QCheckBox(tr("Forget the saved key"));
    forget_->setObjectName(QStringLiteral("forgetKey"));
    forget_->setEnabled(key_saved);

    auto* form = new QFormLayout;
    form->addRow(tr("Speech service &address:"), url_);
    form->addRow(tr("Speech service &key:"), key_);
    form->addRow(QString(), forget_);
    language_ = new QComboBox;
    language_->setObjectName(QStringLiteral("language"));
    // Each language by its own name, so that whoever cannot read the present one finds theirs.
    language_->addItem(tr("System"), language_key(InterfaceLanguage::System));
    language_->addItem(QStringLiteral("English"), language_key(InterfaceLanguage::English));
    language_->addItem(QStringLiteral("ਪੰਜਾਬੀ"), language_key(InterfaceLanguage::Punjabi));
    language_->setCurrentIndex(
        language_->findData(language_key(language_of_key(preferences_.language()))));
    language_->setAccessibleName(tr("Language"));
    form->addRow(tr("&Language:"), language_);
    // The window's texts are set as it is built, so a new language shows from the next start.
    form->addRow(QString(),
        make_note(
            tr("A new language takes effect the next time Tolmerin starts."), "languageNote"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The keychain's own words (a D-Bus error, say) are for whoever looks into it: behind Details.
    if (const QString reason = secrets_.session_only_reason(); !reason.isEmpty()) {
        layout->addWidget(make_note(tr("\u26A0\uFE0F No system keychain is running: a key entered "
                                       "here is kept for this session only."),
            "sessionOnly"));
        QLabel* details = make_note(reason, "sessionOnlyDetails");
        details->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details->hide();
        auto* show_details = new QPushButton(tr("&Details"));
        show_details->setObjectName(QStringLiteral("sessionOnlyShowDetails"));
        show_details->setCheckable(true);
        connect(show_details, &QPushButton::toggled, details, &QLabel::setVisible);
        layout->addWidget(show_details, 0, Qt::AlignLeft);
        layout->addWidget(details);
    }
    if (qEnvironmentVariableIsSet("TOLMERIN_SPEECH_URL")
        || qEnvironmentVariableIsSet("TOLMERIN_SPEECH_KEY"))
        layout->addWidget(make_note(tr("TOLMERIN_SPEECH_URL or TOLMERIN_SPEECH_KEY is set in the "
                                       "environment and overrides these settings."),
            "environment"));
    problem_ = make_note(QString(), "problem");
    problem_->hide();
    layout->addWidget(problem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    layout->addWidget(buttons);
}

void SettingsDialog::accept()
{
    const QString url = url_->text().trimmed();
    if (!url.isEmpty() && !is_web_address(url)) {
        problem_->setText(tr("\u26A0\uFE0F \"%1\" is no http or https address.").arg(url));
        problem_->show();
        url_->setFocus();
        return;
    }
    preferences_.set_speech_url(url);
    preferences_.set_language(language_->currentData().toString());
    const QString key = key_->text().trimmed();
    if (!key.isEmpty())
        secrets_.set_key(key);
    else if (forget_->isChecked())
        secrets_.set_key(QString());
    QDialog::accept();
}

} // namespace tolmerin
