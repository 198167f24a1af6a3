#include "sample_text.h"

namespace {

// clang-format off
constexpr std::u32string_view kParagraph =
    U"ਅੱਜ ਸਵੇਰੇ ਮੀਂਹ ਪੈ ਰਿਹਾ ਸੀ ਅਤੇ ਸੜਕਾਂ ਉੱਤੇ ਪਾਣੀ ਖੜ੍ਹਾ ਸੀ। "
    U"ਸਕੂਲ ਦੇ ਬੱਚਿਆਂ ਨੇ ਪ੍ਰਿੰਸੀਪਲ ਨੂੰ ਫੁੱਲ ਭੇਟ ਕੀਤੇ, ਤੇ ਪ੍ਰੀਖਿਆ ੧੫ ਮਾਰਚ ੨੦੨੭ ਨੂੰ ਹੋਵੇਗੀ। "
    U"ਕਿਸਾਨਾਂ ਨੇ ਇਸ ਸਾਲ ਕਣਕ ਦੀ ਚੰਗੀ \u0A2B\u0A3Cਸਲ ਵੱਢੀ ਅਤੇ ਮੰਡੀ ਵਿੱਚ ੩੪੦ ਕੁਇੰਟਲ ਵੇਚੀ। "
    U"ਬਾ\u0A1C\u0A3Cਾਰ ਵਿੱਚ ਸਬ\u0A1C\u0A3Cੀਆਂ ਦੇ ਭਾਅ ਬਹੁਤ ਵਧ ਗਏ ਹਨ; ਲੋਕ ਪਰੇਸ਼ਾਨ ਹਨ! "
    U"ਮੈਂ ਕੱਲ੍ਹ \u0A36ਹਿਰ ਜਾ ਕੇ ਕਿਤਾਬਾਂ \u0A59ਰੀਦਾਂਗਾ? ਕ੍ਰਿਪਾ ਕਰਕੇ ਆਪਣਾ ਫ਼ਾਰਮ ਧਿਆਨ ਨਾਲ ਭਰੋ। "
    U"ਪੰਜਾਬੀ ਭਾਸ਼ਾ ਗੁਰਮੁਖੀ ਲਿਪੀ ਵਿੱਚ ਲਿਖੀ ਜਾਂਦੀ ਹੈ, ਅਤੇ ਇਸ ਦੇ ੩੫ ਅੱਖਰ ਹਨ॥\n";
constexpr std::u32string_view kLetterLines =
    U"ਸ੍ਰੀਮਾਨ Harpreet Kaur ਜੀ, ਤੁਹਾਡੀ ਚਿੱਠੀ ਮਿਤੀ 25/12/2026 ਮਿਲੀ।\n"
    U"ਕ੍ਰਿਪਾ ਕਰਕੇ ਆਪਣਾ ਫ਼ਾਰਮ harpreet.kaur@example.com ਉੱਤੇ ਭੇਜੋ, ਹਵਾਲਾ ਨੰਬਰ PB-2026/117।\n"
    U"ਦਫ਼ਤਰ Ludhiana District Office ਵਿੱਚ ਸੋਮਵਾਰ ਨੂੰ ਮੀਟਿੰਗ ਹੋਵੇਗੀ, ਸਮਾਂ 10:30 AM।\n"
    U"ਧੰਨਵਾਦ ਸਹਿਤ, Gurpreet Singh Sandhu, Deputy Director (Admin)\n\n";
// clang-format on

} // namespace

std::u32string sample_punjabi_text(std::size_t code_points)
{
    std::u32string text;
    text.reserve(code_points + kParagraph.size());
    while (text.size() < code_points)
        text += kParagraph;
    text.resize(code_points);
    return text;
}

std::u32string sample_mixed_letter(std::size_t code_points)
{
    std::u32string text;
    text.reserve(code_points + kLetterLines.size() + kParagraph.size());
    while (text.size() < code_points) {
        text += kLetterLines;
        text += kParagraph;
    }
    text.resize(code_points);
    return text;
}
