// SPDX-License-Identifier: GPL-3.0-or-later
// A local stand-in of the web speech service for tests, on 127.0.0.1: it checks each request as
// the real service would take it (language, content type, a body that decodes as FLAC) and
// answers in the service's format. It runs on the thread that creates it, in its event loop.
#pragma once

#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrlQuery>

class SpeechStandIn : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        int delay_ms = 0;
        bool echo = false; // the body is "Bad request: " and the whole request, head and body
        bool endless = false; // the body never ends, as fast as the client takes it
    };
    struct Request
    {
        QString path;
        QUrlQuery query;
        QByteArray content_type;
        qint64 flac_samples = -1; // -1: the body is no FLAC stream
        unsigned flac_rate = 0;
    };

    SpeechStandIn();

    // The recognise address, to set as TOLMERIN_SPEECH_URL.
    QString url() const;

    // The service's answer carrying transcript, or no result at all when it is empty.
    static QByteArray result(const QString& transcript);

    QList<Answer> answers; // taken one per request; when none is left, an empty result
    QList<Request> requests;

signals:
    void request_received();

private:
    void serve(QTcpSocket* socket, const QByteArray& request);

    QTcpServer server_;
};
