#include "Artwork.h"

#include <QtGlobal>

// The resources live in a static library: the linker would drop them unless something
// references their initialiser.
static void InitArtResources() { Q_INIT_RESOURCE(art); }

void InitArtwork() { InitArtResources(); }
