#pragma once

#include "view/Bildorte.h"
#include "view/Navigation.h"

namespace umw {

// Mouse clicks with modifiers and the main frame's commands that change views. The widget and
// the menus call these; transitions they start want the view's transition tick.

// Shift + left press at (mx, my): aim at the object there, or copy the camera when there is none.
// orte: the view's last frame, whose deep stars count after every document object (the view
// turns to the star and picks it).
void zielKlick(Eingabe e, int mx, int my, const Bildorte* orte = nullptr);
// Shift + left release: a camera copied by a Shift press in another view moves here.
void kopieLoslassen(Eingabe e);
// Ctrl + left press: fly onto the object there, toward the direction object, or away; a deep star
// of orte there (no object the camera can sit on) is picked instead.
void flugKlick(Eingabe e, int mx, int my, const Bildorte* orte = nullptr);
// Shift + right click: "KameraVorn" while the camera sits on an object. Ctrl + right click:
// automatic view.
void vornKlick(Eingabe e);
void autoBildKlick(Eingabe e);

// "Ansicht kopieren", "Ansicht einfügen", "abhängige Ansicht".
void ansichtKopieren(Eingabe e);
void ansichtEinfuegen(Eingabe e);
void abhaengigVonKopie(Eingabe e);
// Commands on all views: "Abhängigkeit beenden", "DreiAnsichtsModus", "Ansicht mit Rückansicht",
// "Teleskopansichten". The last three also ask the window for their layout.
void alleAbhaengigkeitenBeenden(AnsichtenVerwaltung& ansichten);
void dreiAnsichtsModus(AnsichtenVerwaltung& ansichten);
void ansichtMitRueckansicht(AnsichtenVerwaltung& ansichten);
void teleskopansichten(AnsichtenVerwaltung& ansichten);

}  // namespace umw
