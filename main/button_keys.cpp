// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_keys.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace tolmerin {

namespace {

struct ButtonKey
{
    const char* object_name;
    const char* action;
    const char* key; // in QKeySequence's portable text
    bool key_is_the_menus; // the File menu's action holds the key; a second holder would void it
};

// clang-format off
constexpr ButtonKey BUTTON_KEYS[] = {
    {"start",   QT_TRANSLATE_NOOP("ButtonKeys", "Start dictation"),                        "F8",             false},
    {"stop",    QT_TRANSLATE_NOOP("ButtonKeys", "Stop dictation"),                         "Shift+F8",       false},
    {"pause",   QT_TRANSLATE_NOOP("ButtonKeys", "Pause or resume dictation"),              "F9",             false},
    {"upload",  QT_TRANSLATE_NOOP("ButtonKeys", "Upload a PDF, Word document or image"),   "Ctrl+O",         true},
    {"convert", QT_TRANSLATE_NOOP("ButtonKeys", "Convert the source now"),                 "F5",             false},
    {"verify",  QT_TRANSLATE_NOOP("ButtonKeys", "Check that the conversion reads back"),   "F7",             false},
    {"diff",    QT_TRANSLATE_NOOP("ButtonKeys", "Show Diff"),                              "Shift+F7",       false},
    {"copyL",   QT_TRANSLATE_NOOP("ButtonKeys", "Copy the source text"),                   "Ctrl+Shift+L",   false},
    {"clear",   QT_TRANSLATE_NOOP("ButtonKeys", "Clear both panes; Ctrl+Z brings the source back"), "Ctrl+Shift+Del", false},
    {"copyR",   QT_TRANSLATE_NOOP("ButtonKeys", "Copy the converted text with its font"),  "Ctrl+Shift+C",   false},
    {"export",  QT_TRANSLATE_NOOP("ButtonKeys", "Export the converted text to Word"),      "Ctrl+S",         true},
};
// clang-format on

} // namespace

void assign_button_keys(QWidget* window)
{
    for (const ButtonKey& row : BUTTON_KEYS) {
        auto* button = window->findChild<QPushButton*>(QLatin1String(row.object_name));
        const QKeySequence key(QString::fromLatin1(row.key), QKeySequence::PortableText);
        button->setToolTip(
            QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("ButtonKeys", row.action),
                key.toString(QKeySequence::NativeText)));
        if (row.key_is_the_menus)
            continue;
        // A shortcut of the window, not of the button: a button's own is reset by each setText.
        auto* shortcut = new QShortcut(key, window);
        // animateClick does nothing for a disabled button, as a click would.
        QObject::connect(
            shortcut, &QShortcut::activated, button, [button] { button->animateClick(); });
    }
}

} // namespace tolmerin
