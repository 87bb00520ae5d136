#include "app/Anwendung.h"
#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "app/ErzeugterText.h"
#include "script/Generatoren.h"

namespace umw::app {

void beispielLaden(CMainFrame& f, int) {
    if (!f.aenderungenSichern()) return;
    // The example is a new text without a file: "Speichern" must not write it over the user's script.
    f.anwendung().dateien.pfad.clear();
    f.anwendung().dateien.vorschlag = "Beispiel.umw";
    f.titelAktualisieren();
    erzeugtenTextEinsetzen(f, BEISPIEL_SKRIPT, Einsetzen::NeuerText);
}

}  // namespace umw::app
