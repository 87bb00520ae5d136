#include "script/Uebersetzung.h"

namespace umw {

// Placeholder until this command group lands.
bool einstellungsBefehl(int, Uebersetzung&) { return false; }

}  // namespace umw
