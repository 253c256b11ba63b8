// The German-word check of the debug text report: finds a word only German
// writes inside a text put together from several parts.
#pragma once

#include <string>

namespace i18n {

// The first word of a drawn text that only German writes: a word of three or
// more Latin letters that the German texts hold as written and none of the
// current language's texts holds in any case. Empty when there is none,
// while German is current and for a language without a catalogue.
std::string germanWordIn(std::string const& text);

}  // namespace i18n
