/*
 * Fixed German message texts shared by the body, sky-object, rocket and mission command handlers,
 * which pass them to Uebersetzung::fehler when a command is refused. Each is an inline constexpr
 * pointer, so including the header in several files defines no duplicate symbols.
 */
#pragma once

// Messages of the body, sky-object, rocket and mission commands.
namespace umw::koerpermeldung {

inline constexpr const char* NEUDEFINITION = "unerlaubte Neudefinition";
inline constexpr const char* DOPPELTER_STERN = "Doppelte Sterndefinition";
inline constexpr const char* DOPPELTES_HIMMELSOBJEKT = "Doppelte HimmelsObjektdefinition";
inline constexpr const char* UNBEKANNTER_PLANET = "unbekannter Planet";
inline constexpr const char* UEBER_LICHTGESCHWINDIGKEIT =
    "resultierende Geschwindigkeit ist größer als Lichtgeschwindigkeit";
// The names accepted are decided by sonnenSystemEintrag, not by this text, so the wording must be
// kept in step with that table.
inline constexpr const char* SONNENSYSTEM_NAME =
    "Parameter darf nur Sonne, einer der 9 Planeten, einer der 4 Galileischen Jupitermonde oder der Mond der "
    "Erde sein";
inline constexpr const char* HIMMELSOBJEKT_TYP =
    "Parameter darf folgende Werte haben: KugelSternhaufen, OffenerSternhaufen, Galaxie, PlanetarischerNebel, "
    "DiffuserNebel, Allgemein";

inline constexpr const char* UNBEKANNTE_RAKETE = "unbekannte Rakete";
// Reported when the named body exists but no Rakete command has marked it as a rocket.
inline constexpr const char* KEINE_RAKETE = "Befehl Rakete vorher nicht aufgerufen";
inline constexpr const char* UNBEKANNTER_ZIELPLANET = "unbekannter Zielplanet";
inline constexpr const char* UNBEKANNTER_SWINGBYPLANET = "unbekannter SwingByplanet";
inline constexpr const char* RAKETE_IST_ZIEL = "Rakete und Zielplanet sind identisch";
inline constexpr const char* KOERPER_IDENTISCH = "mindestens 2 Massekörper sind identisch";
inline constexpr const char* RICHTUNG_ZU_KLEIN = "Richtungsvektor kleiner als 1e-10";
// Reported when the fuel is at least the body's whole mass, for example fuel 1000 against mass
// 1000.
inline constexpr const char* TREIBSTOFF_ZU_GROSS = "Treibstoffmasse größer oder gleich der Gesamtmasse";

}  // namespace umw::koerpermeldung
