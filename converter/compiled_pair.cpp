// SPDX-License-Identifier: GPL-3.0-or-later
#include "compiled_pair.h"

#include "compositions.h"
#include "registry.h"

#include <iterator>
#include <mutex>
#include <optional>

namespace tolmerin {

namespace {

constexpr std::size_t kRegistered = std::size(fontConvertorConfigs);

std::optional<std::size_t> registered_index(std::string_view name)
{
    for (std::size_t i = 0; i < kRegistered; ++i) {
        if (fontConvertorConfigs[i].name == name)
            return i;
    }
    return std::nullopt;
}

} // namespace

CompiledPair::CompiledPair(const FontConfig& to_cfg, const FontConfig& from_cfg)
    : mapper(get_mapper(to_cfg, from_cfg, compositions, moveAcrossChaSet))
    , matcher(mapper)
{ }

const CompiledPair* compiled_pair(std::string_view to_font, std::string_view from_font)
{
    const std::optional<std::size_t> to = registered_index(to_font);
    const std::optional<std::size_t> from = registered_index(from_font);
    if (!to || !from)
        return nullptr;
    static std::once_flag built[kRegistered][kRegistered];
    // Never destroyed, so that a thread still converting while the program exits finds its pair.
    static const CompiledPair* pairs[kRegistered][kRegistered] = {};
    std::call_once(built[*to][*from], [&] {
        pairs[*to][*from] = new CompiledPair(
            fontConvertorConfigs[*to].config, fontConvertorConfigs[*from].config);
    });
    return pairs[*to][*from];
}

} // namespace tolmerin
