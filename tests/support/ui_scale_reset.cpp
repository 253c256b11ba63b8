// Linked into the test programs that have the interface: every test starts
// at the interface size a new player has.
#include "game/gui/ui_scale.h"
#include "support/shared_state.h"

namespace {

bool const kAdded = testsupport::addSharedStateReset([] { game::UiScale::globalScaleFactor = 1.0f; });

}  // namespace
