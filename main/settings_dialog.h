// SPDX-License-Identifier: GPL-3.0-or-later
// Settings: the speech service's address and key, and the interface language. The key goes to the
// secret store, is never shown once saved, and can be replaced or forgotten.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tolmerin {

class Preferences;
class SecretStore;

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    SettingsDialog(Preferences& preferences, SecretStore& secrets, QWidget* parent = nullptr);

    // Saves what was entered and closes; an address that is no http(s) address is refused.
    void accept() override;

private:
    Preferences& preferences_;
    SecretStore& secrets_;
    QLineEdit* url_ = nullptr;
    QLineEdit* key_ = nullptr;
    QCheckBox* forget_ = nullptr;
    QComboBox* language_ = nullptr;
    QLabel* problem_ = nullptr;
};

} // namespace tolmerin
