#pragma once

#include <QString>

namespace session::dispatch {

// Tiles of the main screen.
enum Tile { Materials = 101, Paints = 102, InputData = 201 };

// The screen a main-screen tile opens for a product line; empty for none.
QString mainScreenTarget(int tile, const QString &mno);

} // namespace session::dispatch
