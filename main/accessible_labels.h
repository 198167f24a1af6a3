// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers hear for the window's controls: each label's words without its symbol, and
// one description a control. A control missing from the table has no description.
#pragma once

#include <QString>

class QPushButton;

namespace tolmerin {

struct ControlDescription
{
    const char* object_name;
    const char* description;
};

// The descriptions in English; control_description gives them in the interface's language.
// clang-format off
inline constexpr ControlDescription CONTROL_DESCRIPTIONS[] = {
    {"start",        QT_TRANSLATE_NOOP("ControlDescriptions", "Listen to the microphone and type each spoken phrase into the source pane")},
    {"stop",         QT_TRANSLATE_NOOP("ControlDescriptions", "Stop listening to the microphone")},
    {"pause",        QT_TRANSLATE_NOOP("ControlDescriptions", "Pause or resume listening")},
    {"upload",       QT_TRANSLATE_NOOP("ControlDescriptions", "Read a Word, PDF or image file into the source pane")},
    {"cancelRead",   QT_TRANSLATE_NOOP("ControlDescriptions", "Stop reading the file; the source pane stays as it was")},
    {"readProgress", QT_TRANSLATE_NOOP("ControlDescriptions", "How much of the file has been read")},
    {"convert",      QT_TRANSLATE_NOOP("ControlDescriptions", "Convert the source pane into the target font now")},
    {"verify",       QT_TRANSLATE_NOOP("ControlDescriptions", "Check that the converted text converts back to the same Gurmukhi letters")},
    {"diff",         QT_TRANSLATE_NOOP("ControlDescriptions", "Check the round trip and report whether the letters differ")},
    {"copyL",        QT_TRANSLATE_NOOP("ControlDescriptions", "Copy the text of the source pane to the clipboard")},
    {"clear",        QT_TRANSLATE_NOOP("ControlDescriptions", "Empty both panes")},
    {"copyR",        QT_TRANSLATE_NOOP("ControlDescriptions", "Copy the converted text to the clipboard together with its font")},
    {"export",       QT_TRANSLATE_NOOP("ControlDescriptions", "Save the converted text as a Word document set in the target font")},
    {"source",       QT_TRANSLATE_NOOP("ControlDescriptions", "Unicode Gurmukhi to convert: typed, dictated or read from a file")},
    {"target",       QT_TRANSLATE_NOOP("ControlDescriptions", "The source text converted into the target font")},
    {"font",         QT_TRANSLATE_NOOP("ControlDescriptions", "The font encoding the source text is converted into")},
    {"status",       QT_TRANSLATE_NOOP("ControlDescriptions", "What the program did last")},
};
// clang-format on

// label without a leading symbol and its blank: "🎤 Start" gives "Start", "Ready" stays.
QString label_words(const QString& label);

// The description of the control named object_name, empty when the table has none.
QString control_description(const QString& object_name);

// Sets the button's text and names it by the text's words, so the name follows the text.
void set_button_label(QPushButton* button, const QString& label);

} // namespace tolmerin
