// umw-praezession JD0 JD: reads lines "RA[h] DE[°]" from standard input and writes them precessed
// from the mean equinox of JD0 to that of JD with the program's own routine, so that generated
// data (the constellation boundaries) agree exactly with what "Bogen" does in the other direction.

#include <cstdio>
#include <cstdlib>

#include "astro/Rahmen.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: umw-praezession JD0 JD < Eingabe\n");
        return 2;
    }
    char* ende0 = nullptr;
    char* ende1 = nullptr;
    const double jd0 = std::strtod(argv[1], &ende0);
    const double jd = std::strtod(argv[2], &ende1);
    if (*ende0 != '\0' || *ende1 != '\0') {
        std::fprintf(stderr, "umw-praezession: JD0 und JD müssen Zahlen sein\n");
        return 2;
    }
    double ra = 0, de = 0;
    int gelesen = 0;
    while ((gelesen = std::scanf("%lf %lf", &ra, &de)) == 2) {
        const umw::Aequatorial a = umw::praezession(ra, de, jd0, jd);
        std::printf("%.9f %.9f\n", a.rektaszension, a.deklination);
    }
    if (gelesen != EOF) {
        std::fprintf(stderr, "umw-praezession: Eingabe ist kein Zahlenpaar\n");
        return 2;
    }
    return 0;
}
