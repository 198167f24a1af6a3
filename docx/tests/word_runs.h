// The runs of a Word part as the tests look at them: text and direct formatting, read with a plain
// XML reader of the tests' own.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct WordRun
{
    int paragraph; // its paragraph's place in the part, in order of starting
    QString text;
    QStringList fonts; // w:ascii, w:hAnsi, w:eastAsia, w:cs of w:rFonts; empty ones too
    bool bold = false;
    bool bold_cs = false;
    QString size; // w:sz, w:szCs
    QString size_cs;
};

QList<WordRun> word_runs(const QByteArray& part);
// The text of each paragraph that has runs, in order.
QStringList paragraph_texts(const QList<WordRun>& runs);
QList<WordRun> runs_with(const QList<WordRun>& runs, const QString& text);
