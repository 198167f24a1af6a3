// SPDX-License-Identifier: GPL-3.0-or-later
#include "interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The embedded .qm files; a static library's resources are registered by hand.
static void register_translations()
{
    Q_INIT_RESOURCE(translations);
}

namespace tolmerin {

namespace {

// Qt's own words in the window (its message boxes' buttons, the panes' context menus), which Qt
// looks up through every installed translator by context and text. Listed so that lupdate keeps
// them in the window's translation: Debian ships no Qt translation for Punjabi.
[[maybe_unused]] constexpr const char* QT_WORDS[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
};

// Punjabi for a Punjabi locale in Gurmukhi or with no script (pa_IN); Shahmukhi (pa_PK) readers
// are better served by English than by a script they may not read.
bool system_asks_for_punjabi()
{
    const QLocale system = QLocale::system();
    for (const QString& name : system.uiLanguages()) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English)
            return false;
        if (wanted.language() == QLocale::Punjabi)
            return wanted.script() != QLocale::ArabicScript;
    }
    return false;
}

QString qt_translations_folder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

void install(QCoreApplication& application, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString language_key(InterfaceLanguage language)
{
    switch (language) {
    case InterfaceLanguage::English:
        return QStringLiteral("en");
    case InterfaceLanguage::Punjabi:
        return QStringLiteral("pa");
    case InterfaceLanguage::System:
        break;
    }
    return QStringLiteral("system");
}

InterfaceLanguage language_of_key(const QString& key)
{
    if (key == QLatin1String("en"))
        return InterfaceLanguage::English;
    if (key == QLatin1String("pa"))
        return InterfaceLanguage::Punjabi;
    return InterfaceLanguage::System;
}

void install_interface_language(QCoreApplication& application, InterfaceLanguage language)
{
    const bool punjabi = language == InterfaceLanguage::Punjabi
        || (language == InterfaceLanguage::System && system_asks_for_punjabi());
    if (!punjabi)
        return;
    register_translations();
    // Qt's own first, so that the window's words win where both translate one text. Debian ships
    // none for Punjabi; a Qt that has them gives its dialogs' buttons in Punjabi too.
    install(application, QStringLiteral("qtbase_pa"), qt_translations_folder());
    install(application, QStringLiteral("tolmerin_pa"), QStringLiteral(":/translations"));
}

} // namespace tolmerin
