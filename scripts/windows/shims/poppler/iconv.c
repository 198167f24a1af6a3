/* iconv between UTF-8 and UTF-16LE over Windows' own converters, one character at a time, so that
 * a conversion stops exactly where POSIX says: before the character that is invalid or does not
 * fit. */
#include "iconv.h"

#include <errno.h>
#include <string.h>
#include <strings.h>
#include <windows.h>

/* A direction: the length in bytes of the character that starts with the given bytes (0 if no
 * character can start so), and its conversion into at most 4 bytes (0 if it is invalid). */
struct direction
{
    size_t (*length)(const unsigned char* first, size_t available);
    size_t (*convert)(const char* in, size_t length, char* out);
};

static size_t utf8_length(const unsigned char* first, size_t available)
{
    (void)available;
    if (*first < 0x80)
        return 1;
    if (*first >= 0xC2 && *first < 0xE0)
        return 2;
    if (*first >= 0xE0 && *first < 0xF0)
        return 3;
    if (*first >= 0xF0 && *first < 0xF5)
        return 4;
    return 0;
}

/* A high surrogate needs the unit after it; Windows rejects the pair if that is no low one. */
static size_t utf16le_length(const unsigned char* first, size_t available)
{
    if (available < 2)
        return 2;
    return first[1] >= 0xD8 && first[1] < 0xDC ? 4 : 2;
}

static size_t utf8_to_utf16le(const char* in, size_t length, char* out)
{
    WCHAR units[2];
    const int count = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, in, (int)length, units, 2);
    memcpy(out, units, (size_t)count * sizeof(WCHAR));
    return (size_t)count * sizeof(WCHAR);
}

static size_t utf16le_to_utf8(const char* in, size_t length, char* out)
{
    WCHAR units[2];
    memcpy(units, in, length);
    return (size_t)WideCharToMultiByte(
        CP_UTF8, WC_ERR_INVALID_CHARS, units, (int)(length / sizeof(WCHAR)), out, 4, NULL, NULL);
}

static const struct direction from_utf8 = {utf8_length, utf8_to_utf16le};
static const struct direction from_utf16le = {utf16le_length, utf16le_to_utf8};

iconv_t iconv_open(const char* to_code, const char* from_code)
{
    if (!strcasecmp(to_code, "UTF-16LE") && !strcasecmp(from_code, "UTF-8"))
        return (iconv_t)&from_utf8;
    if (!strcasecmp(to_code, "UTF-8") && !strcasecmp(from_code, "UTF-16LE"))
        return (iconv_t)&from_utf16le;
    errno = EINVAL;
    return (iconv_t)-1;
}

size_t iconv(iconv_t cd, char** in, size_t* in_left, char** out, size_t* out_left)
{
    const struct direction* const direction = cd;
    if (!in || !*in)
        return 0;
    while (*in_left > 0) {
        const size_t length = direction->length((const unsigned char*)*in, *in_left);
        if (length == 0) {
            errno = EILSEQ;
            return (size_t)-1;
        }
        if (length > *in_left) {
            errno = EINVAL;
            return (size_t)-1;
        }
        char converted[4];
        const size_t size = direction->convert(*in, length, converted);
        if (size == 0) {
            errno = EILSEQ;
            return (size_t)-1;
        }
        if (size > *out_left) {
            errno = E2BIG;
            return (size_t)-1;
        }
        memcpy(*out, converted, size);
        *in += length;
        *in_left -= length;
        *out += size;
        *out_left -= size;
    }
    return 0;
}

int iconv_close(iconv_t cd)
{
    (void)cd;
    return 0;
}
