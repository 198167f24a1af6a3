// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the benchmarks' Punjabi text to standard output as UTF-8, whole paragraphs or lines, at
// least the given number of megabytes, for timing tolmerin-convert as a whole process on large
// files: the prose, or with "corpus" the short verse-like lines of the large collections.
#include "sample_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utf8.h>

int main(int argc, char** argv)
{
    const bool corpus = argc == 3 && std::strcmp(argv[2], "corpus") == 0;
    if (argc != 2 && !corpus) {
        std::fprintf(stderr, "usage: write_sample_text MEGABYTES [corpus]\n");
        return 2;
    }
    const std::size_t wanted = std::strtoull(argv[1], nullptr, 10) << 20;
    std::u32string paragraphs
        = corpus ? sample_corpus_lines(1 << 20) : sample_punjabi_text(1 << 20);
    paragraphs.resize(paragraphs.rfind(U'\n') + 1);
    const std::string block = tolmerin::encode_utf8(paragraphs);
    for (std::size_t written = 0; written < wanted; written += block.size()) {
        if (std::fwrite(block.data(), 1, block.size(), stdout) != block.size())
            return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
