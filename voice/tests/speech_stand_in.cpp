// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech_stand_in.h"

#include <FLAC/stream_decoder.h>
#include <QTcpSocket>
#include <QTimer>
#include <cstring>
#include <memory>

namespace {

struct FlacReading
{
    const QByteArray* data;
    qint64 offset = 0;
    qint64 samples = 0;
    unsigned rate = 0;
};

FLAC__StreamDecoderReadStatus read_bytes(
    const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* bytes, void* state)
{
    auto* reading = static_cast<FlacReading*>(state);
    const qint64 left = reading->data->size() - reading->offset;
    if (left <= 0) {
        *bytes = 0;
        return FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
    }
    *bytes = std::min<size_t>(*bytes, size_t(left));
    std::memcpy(buffer, reading->data->constData() + reading->offset, *bytes);
    reading->offset += qint64(*bytes);
    return FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
}

FLAC__StreamDecoderWriteStatus count_samples(
    const FLAC__StreamDecoder*, const FLAC__Frame* frame, const FLAC__int32* const[], void* state)
{
    auto* reading = static_cast<FlacReading*>(state);
    reading->samples += frame->header.blocksize;
    reading->rate = frame->header.sample_rate;
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void ignore_error(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) { }

// The number of samples in a FLAC stream, or -1 when it does not decode.
qint64 decoded_samples(const QByteArray& body, unsigned& rate)
{
    const std::unique_ptr<FLAC__StreamDecoder, decltype(&FLAC__stream_decoder_delete)> decoder(
        FLAC__stream_decoder_new(), &FLAC__stream_decoder_delete);
    FlacReading reading {&body};
    if (FLAC__stream_decoder_init_stream(decoder.get(), read_bytes, nullptr, nullptr, nullptr,
            nullptr, count_samples, nullptr, ignore_error, &reading)
        != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return -1;
    const bool decoded = FLAC__stream_decoder_process_until_end_of_stream(decoder.get())
        && FLAC__stream_decoder_get_state(decoder.get()) == FLAC__STREAM_DECODER_END_OF_STREAM;
    rate = reading.rate;
    return decoded && reading.samples > 0 ? reading.samples : -1;
}

} // namespace

SpeechStandIn::SpeechStandIn()
{
    if (!server_.listen(QHostAddress::LocalHost))
        qFatal("the speech stand-in cannot listen: %s", qPrintable(server_.errorString()));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            auto* received = new QByteArray;
            connect(socket, &QTcpSocket::disconnected, socket, [socket, received] {
                delete received;
                socket->deleteLater();
            });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
                received->append(socket->readAll());
                const int end_of_head = received->indexOf("\r\n\r\n");
                if (end_of_head < 0)
                    return;
                const QList<QByteArray> lines = received->left(end_of_head).split('\n');
                qint64 length = 0;
                QByteArray content_type;
                for (const QByteArray& line : lines) {
                    const int colon = line.indexOf(':');
                    const QByteArray name = line.left(colon).trimmed().toLower();
                    const QByteArray value = line.mid(colon + 1).trimmed();
                    if (name == "content-length")
                        length = value.toLongLong();
                    else if (name == "content-type")
                        content_type = value;
                }
                if (received->size() < end_of_head + 4 + length)
                    return;
                Request request;
                const QUrl target(QString::fromLatin1(lines.first().split(' ').value(1)));
                request.path = target.path();
                request.query = QUrlQuery(target);
                request.content_type = content_type;
                request.flac_samples = decoded_samples(
                    received->mid(end_of_head + 4, int(length)), request.flac_rate);
                requests << request;
                serve(socket, *received);
                received->clear();
                emit request_received();
            });
        }
    });
}

QString SpeechStandIn::url() const
{
    return QStringLiteral("http://127.0.0.1:%1/speech-api/v2/recognize").arg(server_.serverPort());
}

QByteArray SpeechStandIn::result(const QString& transcript)
{
    QByteArray body = "{\"result\":[]}\n";
    if (!transcript.isEmpty())
        body += "{\"result\":[{\"alternative\":[{\"transcript\":\"" + transcript.toUtf8()
            + "\",\"confidence\":0.93}],\"final\":true}],\"result_index\":0}\n";
    return body;
}

void SpeechStandIn::serve(QTcpSocket* socket, const QByteArray& request)
{
    Answer answer = answers.isEmpty() ? Answer {200, result(QString())} : answers.takeFirst();
    if (answer.echo)
        answer.body = "Bad request: " + request;
    if (answer.endless) {
        socket->write("HTTP/1.1 200 Answer\r\nContent-Type: application/json\r\n"
                      "Connection: close\r\n\r\n");
        const QByteArray chunk(64 * 1024, ' ');
        const auto feed = [socket, chunk] {
            if (socket->bytesToWrite() < chunk.size())
                socket->write(chunk);
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, feed);
        feed();
        return;
    }
    QTimer::singleShot(answer.delay_ms, socket, [socket, answer] {
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n"
            + "Content-Type: application/json; charset=utf-8\r\nConnection: close\r\n"
            + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n"
            + answer.body);
        socket->disconnectFromHost();
    });
}
