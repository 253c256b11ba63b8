// Texts of any built-in language, looked up by key whatever language is
// current (old saves may name things in any of them).
#pragma once

#include <string_view>

namespace i18n {

// The text the catalogue of language code holds for key; null when there is
// no catalogue of that code or it lacks the key. The text lives as long as
// the process.
char const* catalogueText(std::string_view code, std::string_view key);

}  // namespace i18n
