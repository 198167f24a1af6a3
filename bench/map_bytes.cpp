// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for whole-process conversion: copies a file (or standard input) to standard output
// through a 256-entry byte table, in the same 256 KB blocks tolmerin-convert reads. Timed beside
// tolmerin-convert on the same file, it shows what reading and writing alone cost.
#include <array>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::fprintf(stderr, "usage: map_bytes [FILE]\n");
        return 2;
    }
    std::FILE* input = argc == 2 ? std::fopen(argv[1], "rb") : stdin;
    if (input == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    // Swaps upper and lower case ASCII letters, so that the table does real work.
    std::array<unsigned char, 256> table {};
    for (unsigned byte = 0; byte < 256; ++byte) {
        const bool letter = (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z';
        table[byte] = static_cast<unsigned char>(letter ? byte ^ 0x20 : byte);
    }
    std::vector<unsigned char> block(256 * 1024);
    for (std::size_t count; (count = std::fread(block.data(), 1, block.size(), input)) > 0;) {
        for (std::size_t i = 0; i < count; ++i)
            block[i] = table[block[i]];
        if (std::fwrite(block.data(), 1, count, stdout) != count)
            return 1;
    }
    return std::ferror(input) || std::fflush(stdout) != 0 ? 1 : 0;
}
