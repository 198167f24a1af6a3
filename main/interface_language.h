// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the window: English, Punjabi in Gurmukhi, or whichever of the two the system's
// locale asks for. Qt's own translations of its dialogs come with Punjabi where the system has
// them.
#pragma once

#include <QString>

class QCoreApplication;

namespace tolmerin {

enum class InterfaceLanguage
{
    System,
    English,
    Punjabi,
};

// The word a setting keeps the choice under ("system", "en", "pa"), and back; an unknown word is
// System.
QString language_key(InterfaceLanguage language);
InterfaceLanguage language_of_key(const QString& key);

// Installs the translators of language on application, which keeps them. Only once, before the
// window is built: the window's texts are set as it is made.
void install_interface_language(QCoreApplication& application, InterfaceLanguage language);

} // namespace tolmerin
