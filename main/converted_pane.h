// SPDX-License-Identifier: GPL-3.0-or-later
// The target pane: shows the converted text with its kept stretches in the Latin face and what the
// target has no code for marked, read-only, and copies a selection (Ctrl+C, the context menu,
// drag) with both flavours of Copy Converted.
#pragma once

#include "converted_text.h"

#include <QTextEdit>
#include <string>

namespace tolmerin {

class ConvertedPane : public QTextEdit
{
    Q_OBJECT

public:
    explicit ConvertedPane(QWidget* parent = nullptr);

    // Makes the content converted, as a whole insertion into an empty pane would, by editing only
    // the stretch that differs; face names the target font on the clipboard. The characters in
    // the face that lacking holds, which the target has no code for, are marked where they stand.
    void show_converted(const ConvertedText& converted, const QString& face,
        const std::u32string& lacking = std::u32string());
    void set_face(const QString& face);
    const QString& face() const { return _face; }
    // The direction the lines run in, which copies of a selection keep too.
    void set_text_direction(Qt::LayoutDirection direction);
    Qt::LayoutDirection text_direction() const;

    // The text between from and to as the pane holds it, every character kept; to -1 is the end.
    ConvertedText converted(int from = 0, int to = -1) const;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString _face;
};

} // namespace tolmerin
