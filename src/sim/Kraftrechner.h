#pragma once

#include <vector>

#include "model/Listen.h"

namespace umw {

// Evaluates a force law over the integration thread's bodies. Keeps its scratch arrays between calls,
// so steady-state steps allocate nothing; one object per thread.
class Kraftrechner {
public:
    // Acceleration at the current positions into ax, ay, az of every body with bewegungsArt 2; under the
    // N-body law also its kraft. Nothing moves.
    // stoererWieZuletzt: the perturbers stand where the last evaluation saw them (the caller knows).
    void beschleunigungen(const KoerperZeiger& koerper, const KoerperZeiger& stoerer, bool heliozentrisch,
                          bool stoererWieZuletzt = false);
    // A further Runge-Kutta stage of the same step: the same bodies with the same kinds of motion as
    // the last call, the integrated ones moved. stoererBewegt: the perturbers were placed anew since.
    void weitereStufe(const KoerperZeiger& stoerer, bool heliozentrisch, bool stoererBewegt);
    // The bodies with bewegungsArt 2 of the last evaluation, in array order.
    const KoerperZeiger& bewegte() const { return bewegt_; }

private:
    void nKoerper();
    enum class Stoerer { VERGLEICHEN, NEU, BLEIBEN };
    void heliozentrisch(const KoerperZeiger& stoerer, Stoerer stand);

    KoerperZeiger liste_;            // the bodies of the last call
    std::vector<char> integriert_;  // their kind of motion then
    KoerperZeiger bewegt_;
    KoerperZeiger ruhend_;
    std::vector<double> x_, y_, z_, masse_, radius_, fx_, fy_, fz_;
    std::vector<double> sx_, sy_, sz_, sMu_;
    std::vector<double> sVerhaeltnis_;  // the mass ratio sMu_ was computed from
    double indirekt_[3] = {0, 0, 0};    // indirect term of the perturbers in sx_ ... sMu_
    bool indirektGueltig_ = false;
    bool stoererIntegriert_ = false;  // some perturber is integrated itself: it moves at every stage
    const KoerperZeiger* letzteStoerer_ = nullptr;  // the list sx_ ... came from
};

}  // namespace umw
