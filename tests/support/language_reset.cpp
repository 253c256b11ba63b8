// Linked into the test programs that have localisation: every test starts in
// German, the language a new game shows, with no language forced.
#include "i18n/i18n.h"
#include "support/shared_state.h"

namespace {

bool const kAdded = testsupport::addSharedStateReset([] {
    if (i18n::languageForced()) i18n::forceLanguage("");
    if (i18n::currentLanguage() != "de") i18n::setLanguage("de");
});

}  // namespace
