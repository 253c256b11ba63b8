// Text look-up with placeholders: a catalogue text (any language) or a text
// of the input, expanded with up to four pairs from the input. Any input
// expands without harm. Pairs are applied one after the other, and a later
// pair also fills placeholders that an earlier value brought in; values
// that are plain numbers (what the screens mostly pass) bring none, so then
// the result must be the text with each "{{name}}" replaced in one pass by
// the first pair of that name.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "i18n/i18n.h"
#include "i18n/i18n_data.h"

namespace {

std::string expected(std::string const& text, std::vector<i18n::Arg> const& args) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "{{") == 0) {
            std::size_t close = text.find("}}", i + 2);
            if (close != std::string::npos) {
                std::string name = text.substr(i + 2, close - i - 2);
                bool replaced = false;
                for (auto const& [n, value] : args) {
                    if (name == n) {
                        out += value;
                        i = close + 2;
                        replaced = true;
                        break;
                    }
                }
                if (replaced) continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size < 3) return 0;
    auto const& languages = i18n::languages();
    i18n::setLanguage(languages[data[0] % languages.size()].code);
    // Fields after the three leading bytes: the text, then name and value
    // of each pair; names are letters only, as in the catalogues.
    auto fields = fuzz::split(fuzz::text(data + 3, size - 3), '\x1f', 9);
    std::string key;
    if (data[1] < 128) {
        key = i18n_data::kAllKeys[(data[1] << 8 | data[2]) % i18n_data::kKeyCount];
    } else {
        key = "fuzz.text" + std::to_string(data[2]);  // its first fallback sticks: 256 texts at most
    }
    std::vector<std::string> names(4);
    std::vector<i18n::Arg> args;
    for (std::size_t p = 0; p < 4 && !fields[1 + 2 * p].empty(); ++p) {
        for (char c : fields[1 + 2 * p]) {
            unsigned char u = static_cast<unsigned char>(c);
            names[p] += std::isalpha(u) ? c : static_cast<char>('a' + u % 26);
        }
        args.emplace_back(names[p].c_str(), fields[2 + 2 * p]);
    }
    std::string const& text = i18n::tr(key.c_str(), fields[0].c_str());
    std::string got = i18n::tr(key.c_str(), fields[0].c_str(), args);
    bool numbers = true;
    for (auto const& arg : args) {
        for (char c : arg.second) numbers &= std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    }
    if (numbers) {
        std::string want = expected(text, args);
        fuzz::check(got == want, "placeholder expansion", "text: " + text + "\ngot:  " + got + "\nwant: " + want);
    }
    return 0;
}
