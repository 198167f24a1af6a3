// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech_recognizer.h"

#include "flac_encoder.h"
#include "key_redaction.h"
#include "speech_error.h"

#include <QString>
#include <curl/curl.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace tolmerin {

namespace {

struct CurlDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// More than any transcript needs; a service that sends more is cut off there.
constexpr std::size_t kLargestAnswerBytes = 512 * 1024;

struct Answer
{
    std::string body;
    bool too_large = false;
};

size_t collect(char* data, size_t size, size_t count, void* out)
{
    auto* answer = static_cast<Answer*>(out);
    if (answer->body.size() + size * count > kLargestAnswerBytes) {
        answer->too_large = true;
        return 0; // ends the transfer
    }
    answer->body.append(data, size * count);
    return size * count;
}

int abandon_when_asked(void* give_up, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(give_up)->load() ? 1 : 0;
}

std::string escaped(CURL* curl, const std::string& text)
{
    const std::unique_ptr<char, decltype(&curl_free)> value(
        curl_easy_escape(curl, text.c_str(), int(text.size())), &curl_free);
    return value ? value.get() : std::string();
}

[[noreturn]] void request_failed(const std::string& message)
{
    throw SpeechError(SpeechError::Kind::RequestFailed, message);
}

[[noreturn]] void not_its_json()
{
    request_failed("the recognition service answered something that is not its JSON");
}

using Json = nlohmann::json;

// The member name of value, or null when value is no object or has none.
const Json& member(const Json& value, const char* name)
{
    static const Json null;
    if (!value.is_object())
        return null;
    const auto found = value.find(name);
    return found != value.end() ? *found : null;
}

// The first element of value, or null when value is no array or is empty.
const Json& first(const Json& value)
{
    static const Json null;
    return value.is_array() && !value.empty() ? value.front() : null;
}

std::string string_of(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The service's own words from an error answer, else its first line.
std::string service_message(const std::string& body)
{
    const Json document = Json::parse(body, nullptr, false);
    const std::string message = string_of(member(member(document, "error"), "message"));
    if (!message.empty())
        return message;
    return QString::fromStdString(body.substr(0, std::min(body.find('\n'), std::size_t(200))))
        .trimmed()
        .toStdString();
}

} // namespace

SpeechServiceSettings SpeechServiceSettings::from_environment(const SpeechServiceSettings& saved)
{
    const QByteArray url = qgetenv("TOLMERIN_SPEECH_URL");
    const QByteArray key = qgetenv("TOLMERIN_SPEECH_KEY");
    SpeechServiceSettings settings = saved;
    if (!url.isEmpty())
        settings.url = url.toStdString();
    else if (settings.url.empty())
        settings.url = kDefaultSpeechUrl;
    if (!key.isEmpty())
        settings.key = key.toStdString();
    return settings;
}

SpeechRecognizer::SpeechRecognizer(SpeechServiceSettings settings, const std::atomic<bool>& give_up)
    : settings_(std::move(settings))
    , give_up_(give_up)
{ }

std::string SpeechRecognizer::recognize(const Clip& clip, const std::string& language)
{
    try {
        return exchange(clip, language);
    } catch (const SpeechError& error) {
        throw SpeechError(error.kind(), without_key(error.what(), settings_.key));
    }
}

std::string SpeechRecognizer::exchange(const Clip& clip, const std::string& language)
{
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialized != CURLE_OK)
        request_failed(std::string("cannot start libcurl: ") + curl_easy_strerror(initialized));
    const std::string flac = encode_flac(clip);
    const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        request_failed("cannot start an HTTP exchange");
    std::string url = settings_.url + "?client=chromium&lang=" + escaped(curl.get(), language);
    if (!settings_.key.empty())
        url += "&key=" + escaped(curl.get(), settings_.key);
    const std::unique_ptr<curl_slist, HeaderListDeleter> headers(
        curl_slist_append(nullptr, "Content-Type: audio/x-flac; rate=16000"));
    Answer answer;
    char error[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, flac.data());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(flac.size()));
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, "Tolmerin");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kRequestTimeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, abandon_when_asked);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &give_up_);

    const CURLcode result = curl_easy_perform(curl.get());
    if (result == CURLE_ABORTED_BY_CALLBACK)
        throw SpeechError(SpeechError::Kind::Abandoned, "dictation was abandoned");
    if (answer.too_large)
        request_failed("the answer is too large (more than "
            + std::to_string(kLargestAnswerBytes / 1024) + " KiB)");
    if (result != CURLE_OK)
        request_failed("recognition request failed: "
            + std::string(*error ? error : curl_easy_strerror(result)));
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != 200)
        request_failed("recognition request failed: HTTP " + std::to_string(status) + ": "
            + service_message(answer.body));
    const std::string transcript = transcript_of(answer.body);
    if (transcript.empty())
        throw SpeechError(SpeechError::Kind::Unintelligible, "no words were recognized");
    return transcript;
}

std::string transcript_of(const std::string& answer)
{
    std::size_t start = 0;
    while (start < answer.size()) {
        const std::size_t end = std::min(answer.find('\n', start), answer.size());
        const std::string_view line(answer.data() + start, end - start);
        start = end + 1;
        if (line.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos)
            continue;
        const Json document = Json::parse(line, nullptr, false);
        const Json& results = member(document, "result");
        if (!results.is_array())
            not_its_json();
        if (results.empty())
            continue;
        // A result without alternatives heard nothing; anything else in their place is no
        // answer of the service's, however deep its arrays go.
        const Json& alternatives = member(results.front(), "alternative");
        if (!alternatives.is_array())
            not_its_json();
        const Json& transcript = member(first(alternatives), "transcript");
        if (!alternatives.empty() && !transcript.is_string())
            not_its_json();
        return string_of(transcript);
    }
    return std::string();
}

} // namespace tolmerin
