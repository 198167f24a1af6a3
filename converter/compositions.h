// SPDX-License-Identifier: GPL-3.0-or-later
// The composition table: groups of alternatives, each alternative a sequence of glyph slots, where
// every alternative of a group stands for the same text. The order of a group's alternatives
// matters: the first one an encoding can write is that encoding's form of the group.
#pragma once

#include "fixed_list.h"
#include "slot_tables.h"

namespace tolmerin {

inline constexpr std::size_t kMaxAlternativeLength = 4;
inline constexpr std::size_t kMaxGroupSize = 11;

using Alternative = FixedList<Slot, kMaxAlternativeLength>;
using CompositionGroup = FixedList<Alternative, kMaxGroupSize>;

// clang-format off

// Subjoined consonants (virama and a consonant) and their legacy glyphs: the pieces that a moved
// vowel sign I passes over.
inline constexpr CompositionGroup moveAcrossChaSet[] = {
    /*  0 */ CompositionGroup{{66}, {67}, {118, 26}},
    /*  1 */ CompositionGroup{{69}, {70}, {118, 53}},
    /*  2 */ CompositionGroup{{72}, {118, 32}},
    /*  3 */ CompositionGroup{{73}, {118, 37}},
    /*  4 */ CompositionGroup{{74}, {75}, {118, 55}},
    /*  5 */ CompositionGroup{{76}, {118, 52, 118, 52}},
    /*  6 */ CompositionGroup{{77}, {118, 42}},
    /*  7 */ CompositionGroup{{78}, {118, 46}},
    /*  8 */ CompositionGroup{{71}, {69, 63}, {69, 64}, {63, 118, 53}, {64, 118, 53}},
};

// Three glyph forms of the ik onkar sign.
inline constexpr CompositionGroup ikOnkarVersion1{{0}, {1, 2}, {1}, {127, 9}};
inline constexpr CompositionGroup ikOnkarVersion2{{3}, {4, 5}, {4}, {127, 10}};
inline constexpr CompositionGroup ikOnkarVersion3{{6}};
inline constexpr CompositionGroup ikOnkarExtraForms{{7}, {8}};

inline constexpr CompositionGroup furtherCompositions[] = {
    /* 13 */ CompositionGroup{{127}, {128}},
    /* 14 */ CompositionGroup{{85}, {86}},
    /* 15 */ CompositionGroup{{99}, {100}},
    /* 16 */ CompositionGroup{{97}, {98}},
    /* 17 */ CompositionGroup{{109}, {110}},
    /* 18 */ CompositionGroup{{111}, {112}},
    /* 19 */ CompositionGroup{{94}, {95}},
    /* 20 */ CompositionGroup{{79}, {118, 52}},
    /* 21 */ CompositionGroup{{92}, {90, 85}},
    /* 22 */ CompositionGroup{{18}, {17, 94}},
    /* 23 */ CompositionGroup{{18, 85}, {17, 96}},
    /* 24 */ CompositionGroup{{22}, {97, 21}, {98, 21}},
    /* 25 */ CompositionGroup{{23}, {21, 99}},
    /* 26 */ CompositionGroup{{12}, {11, 103}},
    /* 27 */ CompositionGroup{{14}, {11, 106}},
    /* 28 */ CompositionGroup{{15}, {16}},
    /* 29 */ CompositionGroup{{15}, {16}, {9}, {10}},
    /* 30 */ CompositionGroup{{24}, {21, 109}, {21, 110}},
    /* 31 */ CompositionGroup{{19}, {17, 111}, {17, 112}},
    /* 32 */ CompositionGroup{{20}, {17, 117}, {17, 115}},
    /* 33 */ CompositionGroup{{62}, {54, 63}},
    /* 34 */ CompositionGroup{{57}, {25, 63}},
    /* 35 */ CompositionGroup{{58}, {28, 63}},
    /* 36 */ CompositionGroup{{59}, {29, 63}},
    /* 37 */ CompositionGroup{{60}, {34, 63}},
    /* 38 */ CompositionGroup{{61}, {48, 63}},
    /* 39 */ CompositionGroup{{124}, {120, 120}, {125}},
    /* 40 */ CompositionGroup{{106}, {107}, {108}},
    /* 41 */ CompositionGroup{{103}, {104}, {105}},
    /* 42 */ CompositionGroup{{120}, {122}, {123}, {121}},
    /* 43 */ CompositionGroup{{96}, {94, 85}},
    /* 44 */ CompositionGroup{{90}, {91}},
    /* 45 */ CompositionGroup{{89}, {90}, {91}, {88}},
    /* 46 */ CompositionGroup{{0}, {1, 2}, {1}},
    /* 47 */ CompositionGroup{{63}, {64}},
    /* 48 */ CompositionGroup{{82}, {83}, {84}, {81}},
    /* 49 */ CompositionGroup{{147}, {46, 106, 82}, {46, 82, 106}, {148, 82}},
    /* 50 */ CompositionGroup{{148}, {46, 106}},
    /* 51 */ CompositionGroup{{154}, {155}, {156}, {157}, {158}},
    /* 52 */ CompositionGroup{{68}, {118, 26, 106}},
    /* 53 */ CompositionGroup{{101}, {102}, {99, 85}, {100, 85}},
    /* 54 */ CompositionGroup{{113}, {114}},
    /* 55 */ CompositionGroup{{115}, {116}, {117}},
    /* 56 */ CompositionGroup{{168}, {169}},
    /* 57 */ CompositionGroup{{170}, {171}},
    /* 58 */ CompositionGroup{{173}, {174}},
    /* 59 */ CompositionGroup{{152}, {153}},
    /* 60 */ CompositionGroup{{161}, {162}},
    /* 61 */ CompositionGroup{{163}, {164}, {165}},
    /* 62 */ CompositionGroup{{149}, {53, 103}, {53, 104}},
    /* 63 */ CompositionGroup{{179}, {27, 69}, {27, 118, 53}},
    /* 64 */ CompositionGroup{{12}, {11, 103}},
    /* 65 */ CompositionGroup{{180}, {54, 106}, {54, 107}},
    /* 66 */ CompositionGroup{{181}, {54, 103}, {54, 104}},
    /* 67 */ CompositionGroup{{182}, {54, 82}, {83}},
    /* 68 */ CompositionGroup{{183}, {43, 103}, {43, 104}},
    /* 69 */ CompositionGroup{{184}, {32, 103}, {32, 104}},
    /* 70 */ CompositionGroup{{185}, {186}, {26, 111}},
    /* 71 */ CompositionGroup{{13}, {12, 85}, {11, 103, 85}},
};

// clang-format on

inline constexpr std::size_t kCompositionCount = 72;

namespace detail {
constexpr CompositionGroup join_alternatives(std::initializer_list<CompositionGroup> groups)
{
    CompositionGroup joined;
    for (const CompositionGroup& group : groups) {
        for (const Alternative& alternative : group)
            joined.push_back(alternative);
    }
    return joined;
}

constexpr std::array<CompositionGroup, kCompositionCount> join_compositions()
{
    std::array<CompositionGroup, kCompositionCount> table {};
    std::size_t next = 0;
    for (const CompositionGroup& group : moveAcrossChaSet)
        table[next++] = group;
    table[next++] = ikOnkarVersion1;
    table[next++] = ikOnkarVersion2;
    table[next++] = ikOnkarVersion3;
    table[next++]
        = join_alternatives({ikOnkarVersion1, ikOnkarVersion2, ikOnkarVersion3, ikOnkarExtraForms});
    for (const CompositionGroup& group : furtherCompositions)
        table[next++] = group;
    if (next != kCompositionCount)
        throw std::length_error("composition table has the wrong number of groups");
    return table;
}
} // namespace detail

inline constexpr std::array<CompositionGroup, kCompositionCount> compositions
    = detail::join_compositions();

} // namespace tolmerin
