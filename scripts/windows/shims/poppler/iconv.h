// SPDX-License-Identifier: GPL-3.0-or-later
/* The iconv of POSIX for Poppler's C++ library on Windows, which has none: only between UTF-8 and
 * UTF-16LE, the two conversions poppler-cpp opens. iconv_open fails with EINVAL for any other. */
#ifndef TOLMERIN_ICONV_SHIM_H
#define TOLMERIN_ICONV_SHIM_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* iconv_t;

iconv_t iconv_open(const char* to_code, const char* from_code);
/* As POSIX: converts whole characters while they fit, then stops with E2BIG (output full), EILSEQ
 * (an invalid character, left unread) or EINVAL (the input ends inside a character). Stateless:
 * a call with no input does nothing. */
size_t iconv(iconv_t cd, char** in, size_t* in_left, char** out, size_t* out_left);
int iconv_close(iconv_t cd);

#ifdef __cplusplus
}
#endif

#endif
