#include "button_keys.h"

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
    {"start",   "Start dictation",                        "F8",             false},
    {"stop",    "Stop dictation",                         "Shift+F8",       false},
    {"pause",   "Pause or resume dictation",              "F9",             false},
    {"upload",  "Upload a PDF, Word document or image",   "Ctrl+O",         true},
    {"convert", "Convert the source now",                 "F5",             false},
    {"verify",  "Check that the conversion reads back",   "F7",             false},
    {"diff",    "Show Diff",                              "Shift+F7",       false},
    {"copyL",   "Copy the source text",                   "Ctrl+Shift+L",   false},
    {"clear",   "Clear both panes; Ctrl+Z brings the source back", "Ctrl+Shift+Del", false},
    {"copyR",   "Copy the converted text with its font",  "Ctrl+Shift+C",   false},
    {"export",  "Export the converted text to Word",      "Ctrl+S",         true},
};
// clang-format on

} // namespace

void assign_button_keys(QWidget* window)
{
    for (const ButtonKey& row : BUTTON_KEYS) {
        auto* button = window->findChild<QPushButton*>(QLatin1String(row.object_name));
        const QKeySequence key(QString::fromLatin1(row.key), QKeySequence::PortableText);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            QLatin1String(row.action), key.toString(QKeySequence::NativeText)));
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
