#pragma once

// Messages of the number readers; every reader of user text (scripts, configuration, orbit files,
// catalogues, dialogs) reports the same words.
namespace umw::meldung {

inline constexpr const char* KEINE_ZAHL = "Parameter kann nicht in eine Zahl umgewandelt werden";
inline constexpr const char* SEXAGESIMAL_FALSCH =
    "unvollständige oder falsche Sexagesimalzahl\r\n erwartetes Format: xxh xxm xx.xs oder xx° xx' xx.x\"";
inline constexpr const char* VORZEICHEN_FALSCH =
    "falsche Vorzeichensetzung in Sexagesimalzahl\r\n es steht ein Minuszeichen vor dem höchstwertigen Teil einer "
    "Sexagesimalzahl,\r\n der von Null verschieden ist";
inline constexpr const char* NICHT_GANZZAHLIG = "Grad, Stunde oder Minute sind nicht ganzzahlig";
inline constexpr const char* WERTEBEREICH = "Wertebereich von Grad, Stunde, Minute oder Sekunde wurde überschritten";
inline constexpr const char* KEINE_GANZZAHL = "Parameter ist keine Ganzzahl";
// printf formats; the floating-point ones take a long double, the integer ones an int.
inline constexpr const char* UNTERE_GRENZE_FORMAT = "Parameter muß größer oder gleich der unteren Grenze  %LG sein";
inline constexpr const char* OBERE_GRENZE_FORMAT = "Parameter muß kleiner oder gleich der oberen Grenze  %LG sein";
inline constexpr const char* UNTERE_GRENZE_GANZ_FORMAT = "Parameter muß größer oder gleich der unteren Grenze  %i sein";
inline constexpr const char* OBERE_GRENZE_GANZ_FORMAT = "Parameter muß kleiner oder gleich der oberen Grenze  %i sein";

}  // namespace umw::meldung
