#include "script/Uebersetzung.h"

namespace umw {

// Placeholder until this command group lands.
bool raketenBefehl(int, Uebersetzung&) { return false; }

}  // namespace umw
