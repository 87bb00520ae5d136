#pragma once

#include "files/Konfiguration.h"

namespace umw {

class CumlaufrechenwerkDoc;

// The document's share of the configuration: the run and display settings it holds itself.
// The other keys (3D display, smooth camera, textures, views) belong to the window program and
// stay as they are in both directions.
void konfigurationAusDokument(const CumlaufrechenwerkDoc& doc, Konfiguration& k);
void konfigurationInsDokument(const Konfiguration& k, CumlaufrechenwerkDoc& doc);

// Reads a configuration file into k, the views and the document. Keys the file lacks keep the document's
// current values (k takes them first). Returns the German error text, empty on success; a
// faulty line keeps the settings read before it, as the file reader does.
std::string konfigurationFuerDokumentLesen(const std::string& pfad, Konfiguration& k, AnsichtenVerwaltung& ansichten,
                                           CumlaufrechenwerkDoc& doc);

}  // namespace umw
