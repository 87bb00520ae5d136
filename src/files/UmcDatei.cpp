#include "files/UmcDatei.h"

#include <filesystem>
#include <limits>
#include <new>
#include <utility>

#include "files/Dateien.h"
#include "files/KonfigurationDokument.h"
#include "files/UmcFormat.h"
#include "files/UmcLeser.h"
#include "model/Konstanten.h"
#include "sim/Bahnen.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/Meldungen.h"

namespace umw {

namespace {

massekoerper* koerperNamens(const CumlaufrechenwerkDoc& doc, const std::string& name) {
    // The first body of the name, unlike the script's lookups (the last): files have relied on it.
    if (name.empty()) return nullptr;
    for (const auto& k : doc.koerper)
        if (k->name == name) return k.get();
    return nullptr;
}

// Hands the objects read over to the document. Everything that can fail (the memory for the
// longer lists) happens before the first object moves, so the document gets all or nothing.
void uebernehmen(CumlaufrechenwerkDoc& doc, UmcInhalt& inhalt) {
    const std::size_t ersterNeuer = doc.koerper.size();
    Objektanzahlen n;
    n.koerper = inhalt.koerper.size();
    n.sterne = inhalt.sterne.size();
    n.himmelsObjekte = inhalt.himmelsObjekte.size();
    n.linien = inhalt.linien.size();
    n.boegen = inhalt.boegen.size();
    n.texte = inhalt.texte.size();
    n.spurPunkte = inhalt.spurPunkte.size();
    if (!doc.platzSchaffen(n)) throw std::bad_alloc();
    for (auto& k : inhalt.koerper)
        if (k->bewegungsArt == BEWEGUNG_INTEGRIERT && k->ephemeriden == nullptr) k->ephemeridenAnlegen();

    // With the room made none of these can fail.
    for (auto& o : inhalt.linien) (void)doc.linieHinzufuegen(std::move(o));
    for (auto& o : inhalt.boegen) (void)doc.bogenHinzufuegen(std::move(o));
    for (auto& o : inhalt.texte) (void)doc.textHinzufuegen(std::move(o));
    for (auto& o : inhalt.sterne) (void)doc.sternHinzufuegen(std::move(o));
    for (auto& o : inhalt.himmelsObjekte) (void)doc.himmelsObjektHinzufuegen(std::move(o));
    for (auto& o : inhalt.spurPunkte) (void)doc.spurPunktHinzufuegen(std::move(o));
    for (auto& k : inhalt.koerper) {
        (void)doc.koerperHinzufuegen(std::move(k));
        // A merge-load in a later batch must not stop the running timer; opening stops it anyway.
        doc.uebersetzt = true;
    }

    // Targets by name. Bodies that were there before keep the targets they have; one left
    // unresolved by an earlier file may find its target among the new bodies.
    for (std::size_t i = 0; i < doc.koerper.size(); ++i) {
        massekoerper& k = *doc.koerper[i];
        if (k.steuerModus != 3) continue;
        const bool neu = i >= ersterNeuer;
        if (neu || k.zielKoerper == nullptr) k.zielKoerper = koerperNamens(doc, k.zielName);
        if (neu || k.swingByKoerper == nullptr) k.swingByKoerper = koerperNamens(doc, k.swingByName);
    }
}

// Reads bytes that came from pfad into the document: appending, or in place of its content
// (ersetzen). Only a file read in full touches the document: a damaged or foreign one leaves it as it was.
UmcErgebnis bytesInDokument(CumlaufrechenwerkDoc& doc, const std::string& pfad, const std::string& bytes,
                            bool ersetzen) {
    UmcErgebnis e;
    e.geoeffnet = true;
    if (bytes.empty()) return e;
    try {
        UmcInhalt inhalt;
        switch (umcLesen(bytes, inhalt)) {
            case UmcStatus::UngueltigerKopf:
                e.meldung = MELDUNG_UMC_UNGUELTIG;
                return e;
            case UmcStatus::NeuereVersion:
                e.meldung = MELDUNG_UMC_NEUERE_VERSION;
                return e;
            case UmcStatus::Gelesen:
                break;
        }
        if (ersetzen) doc.inhaltLoeschen();
        uebernehmen(doc, inhalt);
        e.einstellungen = std::move(inhalt.einstellungen);
    } catch (const UmcFormatFehler& f) {
        e.geoeffnet = false;
        e.meldung = "Datei „" + pfad + "“ ist beschädigt oder unvollständig: " + f.what();
    } catch (const std::bad_alloc&) {
        e.geoeffnet = false;
        e.meldung = MELDUNG_KEIN_SPEICHER;
    }
    return e;
}

// The file's bytes, but only its first ones when they are not the header of a translated
// simulation: reading them is enough to refuse it, however large the file.
std::string umcDateiLesen(const std::string& pfad, std::string& bytes) {
    const std::size_t kopf = 4 + UMC_KOPF.size();
    if (std::string m = dateiAnfangLesen(pfad, bytes, kopf); !m.empty()) return m;
    if (bytes.size() < kopf || bytes.compare(4, UMC_KOPF.size(), UMC_KOPF) != 0) return {};
    return dateiLesen(pfad, bytes);
}

// For opening: an empty file is as damaged as one cut after its first bytes (only the merge-load
// reads nothing from it).
std::string umcGanzLesen(const std::string& pfad, std::string& bytes) {
    if (std::string m = umcDateiLesen(pfad, bytes); !m.empty()) return m;
    if (bytes.empty()) return "Datei „" + pfad + "“ ist beschädigt oder unvollständig: " + std::string(UMC_DATEIENDE);
    return {};
}

}  // namespace

UmcErgebnis umcPruefen(const std::string& pfad) {
    std::string bytes;
    UmcErgebnis e;
    e.meldung = umcGanzLesen(pfad, bytes);
    if (!e.meldung.empty()) return e;
    // Read into a document of its own, which takes the same paths as the real open.
    CumlaufrechenwerkDoc probe;
    e = bytesInDokument(probe, pfad, bytes, true);
    e.einstellungen.reset();
    return e;
}

UmcErgebnis uebersetzteSimulationLesen(CumlaufrechenwerkDoc& doc, const std::string& pfad) {
    std::string bytes;
    UmcErgebnis e;
    e.meldung = umcGanzLesen(pfad, bytes);
    // A file that cannot be read, or not in full, costs the current simulation nothing.
    if (!e.meldung.empty()) return e;
    e = bytesInDokument(doc, pfad, bytes, true);
    if (e.einstellungen) einstellungenAnwenden(doc, *e.einstellungen);
    return e;
}

bool laufNachOeffnenVorbereiten(CumlaufrechenwerkDoc& doc) {
    if (!doc.uebersetzt || doc.koerper.empty()) return false;
    bool bahnKoerper = false;
    double sonnenMasse = GM_SONNE / GRAVITATION;
    for (const auto& k : doc.koerper) {
        if (k->bewegungsArt == BEWEGUNG_INTEGRIERT && k->ephemeriden == nullptr) k->ephemeridenAnlegen();
        if (k->bewegungsArt != BEWEGUNG_INTEGRIERT) bahnKoerper = true;
        if (k->art == ART_SONNE && k->bewegungsArt == BEWEGUNG_THEORIE && k->masse > 0) sonnenMasse = k->masse;
    }
    // The file keeps neither the force law nor the perturbers' mass ratios; the commands that
    // create theory and element bodies always choose the heliocentric law.
    doc.heliozentrisch = bahnKoerper;
    if (doc.heliozentrisch) {
        for (massekoerper* t : doc.theorieKoerper) {
            if (t->massenVerhaeltnis > 0) continue;
            t->massenVerhaeltnis = t->masse > 0 ? sonnenMasse / t->masse : std::numeric_limits<double>::infinity();
        }
    }
    // At the start date (the file's instant, or the present for a file without it) theory and
    // element bodies stand where their commands would put them.
    doc.datenBerechnen();
    const KoerperZeiger alle = zeigerVon(doc.koerper);
    alleAusTheorie(alle, doc.weltDatum.jd, 0);
    alleAusElementen(alle, doc.weltDatum.jd, 0);
    return doc.laufVorbereiten();
}

UmcErgebnis uebersetzteSimulationOeffnen(CumlaufrechenwerkDoc& doc, const std::string& pfad, Konfiguration& k,
                                         AnsichtenVerwaltung& ansichten, const std::string& programmOrdner) {
    UmcErgebnis e = uebersetzteSimulationLesen(doc, pfad);
    // Nothing read (a foreign or newer file): the simulation stays as it was.
    if (!e.geoeffnet || !e.meldung.empty()) return e;
    if (!programmOrdner.empty()) {
        const std::string ini = (std::filesystem::path(programmOrdner) / KONFIGURATIONSDATEI).string();
        (void)konfigurationFuerDokumentLesen(ini, k, ansichten, doc);
    }
    // The simulation's own clock and settings before those of the configuration.
    if (e.einstellungen) einstellungenAnwenden(doc, *e.einstellungen);
    laufNachOeffnenVorbereiten(doc);
    return e;
}

UmcErgebnis uebersetzteSimulationDazuLaden(CumlaufrechenwerkDoc& doc, const std::string& pfad) {
    std::string bytes;
    UmcErgebnis e;
    e.meldung = umcDateiLesen(pfad, bytes);
    if (!e.meldung.empty()) return e;
    return bytesInDokument(doc, pfad, bytes, false);
}

std::string dokumentSpeichern(const CumlaufrechenwerkDoc& doc, const std::string& pfad) {
    try {
        // Streamed: a simulation with a large catalogue need not fit in memory twice.
        return dateiAtomarSchreiben(pfad, [&doc](const Stueckschreiber& schreiben) { umcSchreiben(doc, schreiben); });
    } catch (const std::bad_alloc&) {
        return MELDUNG_KEIN_SPEICHER;
    }
}

std::string uebersetzteSimulationSpeichern(const CumlaufrechenwerkDoc& doc, const std::string& pfad) {
    if (doc.laeuft) return MELDUNG_UMC_SPEICHERN_LAEUFT;
    return dokumentSpeichern(doc, pfad);
}

std::string umcNamenVorschlag(const std::string& titel) {
    return namenVorschlag(titel, ".umc");
}

}  // namespace umw
