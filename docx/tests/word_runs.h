// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of a Word part as the tests look at them: text and direct formatting, read with a plain
// XML reader of the tests' own; a part that does not parse gives no runs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct WordRun
{
    int paragraph; // its paragraph's place in the part, in order of starting
    QString text; // w:tab as a tab, w:br and w:cr as a line feed
    QStringList fonts; // w:ascii, w:hAnsi, w:eastAsia, w:cs of w:rFonts; empty ones too
    bool bold = false;
    bool bold_cs = false;
    QString size; // w:sz, w:szCs
    QString size_cs;
};

QList<WordRun> word_runs(const QByteArray& part);
// The runs of the part named part in the Word file at path, taken from the zip by the program's own
// package reader; none, with a warning, when the file cannot be read.
QList<WordRun> word_runs_in_file(const QString& path, const QString& part = "word/document.xml");
// "face|text" of each run: the face when w:ascii, w:hAnsi, w:eastAsia and w:cs all name it, else
// the four joined by commas.
QStringList faces_and_texts(const QList<WordRun>& runs);
// The text of each paragraph that has runs, in order.
QStringList paragraph_texts(const QList<WordRun>& runs);
QList<WordRun> runs_with(const QList<WordRun>& runs, const QString& text);
