// Turns the coefficient tables (TSV, one header line) into C++ arrays, so the
// numbers are compiled in exactly as printed and never retyped.
// Usage: umw_tabellen_generator <output.cpp> <table.tsv>...
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> zerlegen(const std::string& zeile) {
    std::vector<std::string> zellen;
    std::string zelle;
    std::istringstream s(zeile);
    while (std::getline(s, zelle, '\t')) zellen.push_back(zelle);
    if (!zeile.empty() && zeile.back() == '\t') zellen.emplace_back();
    return zellen;
}

std::string literal(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The cell as a double literal, or NAN when it is not a number.
std::string zahl(const std::string& text) {
    if (text.empty()) return "NAN";
    errno = 0;
    char* ende = nullptr;
    const double w = std::strtod(text.c_str(), &ende);
    if (errno != 0 || *ende != '\0' || !std::isfinite(w)) return "NAN";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", w);
    return buf;
}

std::string tabellenName(const std::string& pfad) {
    std::string n = pfad.substr(pfad.find_last_of("/\\") + 1);
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".tsv") == 0) n.resize(n.size() - 4);
    return n;
}

std::string bezeichner(const std::string& name) {
    std::string b;
    for (char c : name) b += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Aufruf: " << argv[0] << " <ausgabe.cpp> <tabelle.tsv>...\n";
        return 2;
    }
    std::ostringstream out;
    out << "// Generated from the coefficient tables; do not edit.\n"
           "#include <cmath>\n\n#include \"astro/Tabellen.h\"\n\nnamespace umw {\nnamespace {\n\n";
    std::vector<std::string> eintraege;
    for (int a = 2; a < argc; ++a) {
        std::ifstream ein(argv[a]);
        if (!ein) {
            std::cerr << "Tabelle nicht lesbar: " << argv[a] << "\n";
            return 1;
        }
        std::string zeile;
        std::vector<std::vector<std::string>> zeilen;
        while (std::getline(ein, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            if (zeile.empty()) continue;
            zeilen.push_back(zerlegen(zeile));
        }
        if (zeilen.empty()) {
            std::cerr << "Tabelle leer: " << argv[a] << "\n";
            return 1;
        }
        const std::size_t spalten = zeilen[0].size();
        for (std::size_t z = 1; z < zeilen.size(); ++z) {
            if (zeilen[z].size() > spalten) {
                std::cerr << argv[a] << ": Zeile " << z + 1 << " hat zu viele Spalten\n";
                return 1;
            }
            zeilen[z].resize(spalten);
        }
        const std::string name = tabellenName(argv[a]);
        const std::string id = bezeichner(name);
        out << "const char* const kopf_" << id << "[] = {";
        for (const auto& k : zeilen[0]) out << literal(k) << ", ";
        out << "};\nconst double werte_" << id << "[] = {\n";
        for (std::size_t z = 1; z < zeilen.size(); ++z) {
            out << "   ";
            for (const auto& c : zeilen[z]) out << " " << zahl(c) << ",";
            out << "\n";
        }
        out << "};\nconst char* const texte_" << id << "[] = {\n";
        for (std::size_t z = 1; z < zeilen.size(); ++z) {
            out << "   ";
            for (const auto& c : zeilen[z]) out << " " << literal(c) << ",";
            out << "\n";
        }
        out << "};\n\n";
        eintraege.push_back("    {" + literal(name) + ", " + std::to_string(spalten) + ", " +
                            std::to_string(zeilen.size() - 1) + ", kopf_" + id + ", werte_" + id + ", texte_" + id +
                            "},\n");
    }
    out << "}  // namespace\n\nconst Tabelle ASTRO_TABELLEN[] = {\n";
    for (const auto& e : eintraege) out << e;
    out << "};\nconst int ASTRO_TABELLEN_ANZAHL = " << eintraege.size() << ";\n\n}  // namespace umw\n";

    // Write only on change so an unchanged table set does not rebuild the library.
    const std::string neu = out.str();
    {
        std::ifstream alt(argv[1], std::ios::binary);
        if (alt) {
            std::ostringstream s;
            s << alt.rdbuf();
            if (s.str() == neu) return 0;
        }
    }
    std::ofstream datei(argv[1], std::ios::binary);
    datei << neu;
    return datei ? 0 : 1;
}
