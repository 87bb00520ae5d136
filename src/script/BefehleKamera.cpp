#include "script/Uebersetzung.h"

namespace umw {

// Placeholder until this command group lands.
bool kameraBefehl(int, Uebersetzung&) {
    return false;
}

}  // namespace umw
