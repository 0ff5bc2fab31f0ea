#pragma once

#include <vector>

namespace concentration {

// The concentrations a panel can correct.
enum class Additive { Colour, Matting, Filler, Aluminium, Pearl, AluminiumPearl };

// The panels of a finish, in screen order: Solid colour, matting agent and
// filler; Metallic colour, aluminium, pearl, aluminium plus pearl, matting
// agent and filler.
inline std::vector<Additive> panelsOf(bool solid) {
    if (solid)
        return {Additive::Colour, Additive::Matting, Additive::Filler};
    return {Additive::Colour,         Additive::Aluminium, Additive::Pearl,
            Additive::AluminiumPearl, Additive::Matting,   Additive::Filler};
}

} // namespace concentration
