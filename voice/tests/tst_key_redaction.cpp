// SPDX-License-Identifier: GPL-3.0-or-later
// without_key: the speech key taken out of every message, whatever spelling an echo gives it.
#include "key_redaction.h"

#include <QtTest>

using namespace tolmerin;

class TestKeyRedaction : public QObject
{
    Q_OBJECT

private slots:
    void removes_the_key_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        struct Row
        {
            const char* name;
            const char* text;
            const char* key;
            const char* expected;
        };
        // clang-format off
        static const Row rows[] = {
            {"last-parameter",      "POST /r?client=chromium&lang=pa-IN&key=secret123 HTTP/1.1", "secret123", "POST /r?client=chromium&lang=pa-IN HTTP/1.1"},
            {"first-parameter",     "GET /r?key=secret123&lang=pa-IN",                           "secret123", "GET /r?&lang=pa-IN"},
            {"upper-case-name",     "/r?lang=pa-IN&KEY=secret123",                               "secret123", "/r?lang=pa-IN"},
            {"encoded-equals",      "/r?lang=pa-IN&key%3Dsecret123",                             "secret123", "/r?lang=pa-IN"},
            {"value-in-prose",      "the key secret123 is wrong",                                "secret123", "the key (key removed) is wrong"},
            {"value-upper-case",    "the key SECRET123 is wrong",                                "secret123", "the key (key removed) is wrong"},
            {"value-encoded",       "bad key a%2Fb%2Bc%3D",                                      "a/b+c=",    "bad key (key removed)"},
            {"value-encoded-lower", "bad key a%2fb%2bc%3d",                                      "a/b+c=",    "bad key (key removed)"},
            {"value-encoded-twice", "bad key a%252Fb%252Bc%253D",                                "a/b+c=",    "bad key (key removed)"},
            {"value-form-encoded",  "bad key a+b",                                               "a b",       "bad key (key removed)"},
            {"unknown-key",         "&key=other&x=1",                                            "secret123", "&x=1"},
            {"no-key-set",          "/r?lang=pa-IN&key=other",                                   "",          "/r?lang=pa-IN"},
            {"monkey-stays",        "monkey=banana",                                             "secret123", "monkey=banana"},
            {"nothing-to-remove",   "HTTP 500: Backend Error",                                   "secret123", "HTTP 500: Backend Error"},
        };
        // clang-format on
        for (const Row& row : rows)
            QTest::addRow("%s", row.name)
                << QString::fromUtf8(row.text) << QString::fromUtf8(row.key)
                << QString::fromUtf8(row.expected);
    }
    void removes_the_key()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(
            QString::fromStdString(without_key(text.toStdString(), key.toStdString())), expected);
    }
};

QTEST_GUILESS_MAIN(TestKeyRedaction)
#include "tst_key_redaction.moc"
