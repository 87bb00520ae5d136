#pragma once

class QWidget;

namespace umw::app {

class CMainFrame;

// Commands that open a dialog or act on the views, one function each in a file of its own.
// The id is the command's number in the table.

// Settings dialogs.
void zeitEingeben(CMainFrame& f, int id);
void rechenschrittweiteEingeben(CMainFrame& f, int id);
void beobachtungsortEingeben(CMainFrame& f, int id);
void koordinatenEinstellen(CMainFrame& f, int id);
void optionenEinstellen(CMainFrame& f, int id);
void anzeigefilterEinstellen(CMainFrame& f, int id);
void farbenEinstellen(CMainFrame& f, int id);
// Script generators.
void beispielLaden(CMainFrame& f, int id);
void planetenbefehleErzeugen(CMainFrame& f, int id);
void linienUebernehmen(CMainFrame& f, int id);
void linienzaehlerZuruecksetzen(CMainFrame& f, int id);
// Catalogue import.
void katalogEinlesen(CMainFrame& f, int id);
// Content of the properties pane.
QWidget* eigenschaftenFensterErstellen(CMainFrame& f, QWidget* eltern);

// Navigation menu, horizon mode, camera objects.
void navigationsBefehl(CMainFrame& f, int id);
bool navigationMoeglich(const CMainFrame& f, int id);
void kameraobjekteWaehlen(CMainFrame& f, int id);
// View commands of the "Ansicht" menu and the toolbar's display switches.
void ansichtsBefehl(CMainFrame& f, int id);
bool ansichtsBefehlMarkiert(const CMainFrame& f, int id);
// Camera recorder.
void kamerarecorderBefehl(CMainFrame& f, int id);
bool kamerarecorderMarkiert(const CMainFrame& f, int id);

}  // namespace umw::app
