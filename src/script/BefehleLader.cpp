#include "script/Uebersetzung.h"

namespace umw {

// Placeholder until this command group lands.
bool ladeBefehl(int, Uebersetzung&) { return false; }

}  // namespace umw
